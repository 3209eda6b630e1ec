#pragma once

#include <QString>

class KVBaza;

// One saved tree view of the database drawn as the publication's PDF of a
// tree: a working copy built from the view's settings on the data as the
// privacy filter left it, at scale 100 (a fan as an ancestors chart), laid
// out and written on one page of the chart's size, through the PDF output
// the call chooses. The saved view is only read. True when the PDF was
// written; false, with no file, for an unknown view or one without a central
// person, and when the PDF output failed (the old file then stays).
bool ZapiszWidokPDF(KVBaza& baza, const QString& plik, int idWidoku);
