#pragma once

#include <QString>

class KVData;

// The plain stored form of a date, which the publishing program's
// publication carries (KVData::ToStoredText gives it while that program
// runs): a qualifier word and a blank before a date that is no range, the
// first part as "dd-MM-yyyy", "MM-yyyy" or "yyyy", a range's second part
// after " - "; empty for an empty date. FromStoredText reads it back.
QString ToPlainStoredText(const KVData& data);
