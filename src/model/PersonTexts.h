#pragma once

#include <QString>

class TDaneOsoby;

// Short texts of a person that the model's own texts and the database
// services share: surname forms, the id text, the privacy test, the
// data-quality index and the address line.

// The text in capitals (locale upper case) when capitals are wanted and the
// setting NazwiskoDozeLitery is on, else unchanged.
QString FormatNazwisko(const QString& nazwisko, bool duzeLitery);
// The maiden name, in capitals when NazwiskoDozeLitery is on.
QString GetRodoweText(const TDaneOsoby& osoba);
// The user identifier (with "Id: ") when the program shows user identifiers,
// else the system id ("-" for none, with "ID: ").
QString GetOsobaIdText(const TDaneOsoby& osoba, bool zPrefiksem);

// Hidden by the privacy rules: a restricted-data mark, or, while the website
// generator runs with living persons treated as restricted, not deceased.
bool IsOsobaHidden(const TDaneOsoby& osoba);
bool IsOsobaVisible(const TDaneOsoby& osoba);

// The share (0 to 1) of the person's filled key fields among those that apply.
double ComputeGQI(const TDaneOsoby& osoba);
// ComputeGQI × 100 with one decimal in the user's number format, with
// "GQI: " before and "%" after it as asked.
QString GetGQIText(const TDaneOsoby& osoba, bool zPrefiksem, bool zSufiksem);

// 1 the street, 2 the house number, any other part both joined by a blank.
QString GetUlicaText(const TDaneOsoby& osoba, int czesc);
