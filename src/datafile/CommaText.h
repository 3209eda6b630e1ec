#pragma once

#include <QString>
#include <QStringList>

// The comma text of a list of texts, the form SplitCommaText reads back: the
// items joined by commas; an item that is empty or holds a blank, a control
// character, a comma or a double quote is enclosed in double quotes, each
// double quote inside it doubled.
QString ListToCommaText(const QStringList& items);
