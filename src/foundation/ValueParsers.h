#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Lenient conversions of stored or typed text into numbers and yes/no values,
// each with a fallback, as every reader of stored data needs them.

// A bound of this value means "no such bound".
constexpr int NoBound = -999999;

// The text as a 32-bit integer: optional leading spaces, an optional sign, then
// decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X";
// nothing may follow. A blank text, a text that is no such number (overflow
// included) or a value outside a given bound gives the default.
int parseIntBounded(const QString& text, int def, int lower = NoBound, int upper = NoBound);

// The text as a 32-bit integer read as far as it goes: a blank text gives the
// default; a whole number in the form parseIntBounded takes gives its value;
// any other text gives the value of its leading digits after leading blanks
// and an optional sign ("7x" 7, " -12abc" -12), 0 when it has none ("abc"),
// held within the 32-bit range. A damaged stored number so keeps what can be
// read of it instead of falling back to the field's default.
int parseIntLeading(const QString& text, int def);

// True exactly for "+", "t", "T", "tak", "Tak", "TAK", "yes", "Yes", "YES",
// "y", "Y" (nothing trimmed, nothing else counts: not "1", not "true").
bool parseBool(const QString& text);

// The text as a decimal number with the user's decimal separator; when that
// fails, once more with every "." made ","; else the default. A blank text
// gives the default.
double parseFloat(const QString& text, double def);

// The conversions the ones above are built on, shared with the other readers
// of typed numbers. Both fail (false, *value untouched) rather than guess.
//
// A whole 32-bit number in the form parseIntBounded describes.
bool tryParseInt32(const QString& text, int* value);
// A decimal number with the given decimal separator: optional surrounding
// spaces, a sign, digits with at most one separator, an optional exponent; no
// thousands separators; only values within +/-1.7e308.
bool tryParseDecimal(const QString& text, QChar decimalSeparator, double* value);
// The decimal separator of the user's locale (QLocale()).
QChar userDecimalSeparator();

// Texts grouped under a record id or, when there is none, under a name: the
// godparents report gathers the godchildren of each godparent with it.
struct _KV_RCH_Item
{
    int Id = -1;        // record id of what the entry stands for; -1: known by its name
    QString Nazwa;      // display name given when the entry was created
    QStringList Teksty; // texts added to the entry, in the order added
};

// Entries in the order of creation. No two entries share an id other than -1,
// and no two entries known by name share a name (compared exactly).
struct __KV_RCH_Lista
{
    QList<_KV_RCH_Item> Items;
};

// Adds the text to the entry of the id (id other than -1; the name plays no
// part in finding it) or of the name (id -1, name compared exactly); a new
// entry is appended when there is none. An id of -1 with an empty name does
// nothing.
void RchListAddText(__KV_RCH_Lista& list, int id, const QString& name, const QString& text);
int RchListCount(const __KV_RCH_Lista& list);
// The entry at the index (from 0), or nullptr outside the list.
_KV_RCH_Item* RchListItem(__KV_RCH_Lista& list, int index);
const _KV_RCH_Item* RchListItem(const __KV_RCH_Lista& list, int index);

bool RchItemIsByName(const _KV_RCH_Item& item);
void RchItemAddText(_KV_RCH_Item& item, const QString& text);
// Ordinal order of the names: UTF-16 code units compared one by one, a shorter
// prefix first, letter case significant.
bool RchItemNameLess(const _KV_RCH_Item& a, const _KV_RCH_Item& b);
