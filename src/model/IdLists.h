#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Ids of records another record links to, in order; repeats allowed.
using IdList = QList<int>;

// The comma text of the ids ("5,12,5"); with all false only the ids inside the
// active id scope of the database in use are written.
QString IdListToCommaText(const IdList& ids, bool all);
// Replaces the list's content with the ids of a comma text. Items are split as
// the comma texts of settings and files always were (commas, blanks, quoted
// items); with sorted set they are taken in text order without repeats.
// An item that is not a whole number (an empty one too) is skipped, so one
// damaged entry does not cost the ids around it.
void CommaTextToIdList(const QString& text, IdList& ids, bool sorted);
// Splits a comma text into its items (see CommaTextToIdList).
QStringList SplitCommaText(const QString& text);

// The value in decimal when it is greater than the limit, else the placeholder.
QString IntToStrAbove(int value, int limit, const QString& placeholder);
// Years of a duration or age: "?" unknown (-99999 or negative), "<1" for 0.
QString YearsToText(int years, bool absolute);
// Only the digits, "," and "." of the text, in their order.
QString KeepNumberChars(const QString& text);
// -1 when the hide option is on and the record is hidden, else the id.
int IdOrHidden(int id, bool hideOption, bool hidden);
