#pragma once

#include <QString>

class QCollator;

// Order of texts in lists and sorts: the interface language's collation
// (Polish, or English when the English interface is in force).
// Case-sensitive: "a" and "A" differ, as the lists have always sorted them.
int CompareText(const QString& a, const QString& b);
// The same collation ignoring letter case (field lists, sorted name lists).
int CompareTextNoCase(const QString& a, const QString& b);
// The collator behind CompareText, for callers that build sort keys once per sort.
const QCollator& TextCollator();
// A collator of the caller's own that orders as TextCollator (a copy would
// share its collation engine).
QCollator OwnTextCollator();
// CompareText with a collator of the calling thread's own, for sorts that
// compare on several threads at once (a collator is not to be used by
// several threads at once).
int CompareTextOnThisThread(const QString& a, const QString& b);
