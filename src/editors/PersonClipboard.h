#pragma once

#include <QList>
#include <QString>
#include <optional>

class TDaneOsoby;

// The person text of the clipboard: "KV_DANE_OSOBA", then per non-empty
// field the lines "##%%##", the field id, the value (a value with line breaks
// runs over several lines) and "%%##%%". Nothing else in the program writes or
// reads it; the person editor copies one person's data to another with it.

// The first line of a person text.
inline constexpr const char* PersonTextHeader = "KV_DANE_OSOBA";

// The field ids a person text never carries: the default picture and the
// godparents' ids name records of one database and mean nothing in another.
bool IsPersonTextExcluded(int fieldId);

// The text of the person's fields in catalogue order, every line (the last
// too) ending with carriage return and line feed.
QString EncodePersonText(const TDaneOsoby& osoba);

// True when the text, trimmed and split into lines, has more than one line
// and its first line is exactly the header.
bool IsPersonText(const QString& text);

struct PersonTextField
{
    int fieldId = -1;
    QString value;
};

// The fields of a person text, read whole before anything is applied: no
// value when the text is not a person text or a record's id line is empty or
// not a number, so a damaged text never changes half a person. Ids the text
// must not carry are left out.
std::optional<QList<PersonTextField>> DecodePersonText(const QString& text);

// Sets the decoded fields into the person by field id (unknown ids change nothing).
void ApplyPersonText(TDaneOsoby& osoba, const QList<PersonTextField>& pola);
