#pragma once

#include <QString>

// The viewer edition keeps the pictures of its data below the program folder
// and its data file names them relative to that folder. A relative stored
// path therefore becomes the program folder followed by the path ("\" read
// as "/"), whatever it holds ("[#]" included: the viewer never resolves the
// portable form). An absolute path ("/", "\" or a drive letter at the start)
// and a web address already say where the file is and come back unchanged,
// as does an empty path (no picture).
QString ViewerEditionPath(const QString& stored, const QString& programFolder);
