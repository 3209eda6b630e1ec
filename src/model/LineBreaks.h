#pragma once

#include <QString>

// Multi-line texts of the data file (task notes, title-page texts) end their
// lines with CR LF; files edited elsewhere may hold bare LFs. A text without
// any CR LF pair gets every LF turned into CR LF; a text that holds one is
// taken to be in the program's own form and left as it is.
QString WithCrLfLineBreaks(const QString& text);
