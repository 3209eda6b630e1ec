#pragma once

#include <QString>
#include <QStringList>

#include <span>

#include "model/IdLists.h"

class TDaneOsoby;
class TRodzina;

// Short texts of a person that the model's own texts and the database
// services share: surname forms, the id text, the relation word, the privacy
// test, the data-quality index, the zodiac sign, the labels of the
// all-in-one family graph, the website's tree links and the address line.

// ---- names and ids ------------------------------------------------------------

// The text in capitals (locale upper case) when capitals are wanted and the
// setting NazwiskoDozeLitery is on, else unchanged.
QString FormatNazwisko(const QString& nazwisko, bool duzeLitery);
// The maiden name, in capitals when NazwiskoDozeLitery is on.
QString GetRodoweText(const TDaneOsoby& osoba);
// The maiden name is given and differs from the surname, letter case counted.
bool HasInneRodowe(const TDaneOsoby& osoba);
// The prefix, "z d.", a blank and the maiden name when HasInneRodowe; else "".
QString GetRodoweZdText(const TDaneOsoby& osoba, const QString& prefiks);
// The given names, a blank and the surname (capitals as set), trimmed.
QString GetOsobaImieNazwisko(const TDaneOsoby& osoba);
// The given names with the "z d." part; when the person has no other maiden
// name, GetOsobaImieNazwisko.
QString GetOsobaNazwaPelna(const TDaneOsoby& osoba);
// The user identifier (with "Id: ") when the program shows user identifiers,
// else the system id ("-" for none, with "ID: ").
QString GetOsobaIdText(const TDaneOsoby& osoba, bool zPrefiksem);
// The relation word of lists of children (kind 1: "syn"/"córka") and siblings
// (kind 2: "brat"/"siostra") between prefix and suffix; persons of unknown
// sex get the male word, other kinds an empty word. Empty altogether while
// gDolaczOznaczenieDzieciRodzenstwa is off.
QString GetRelacjaText(const TDaneOsoby& osoba, int rodzaj, const QString& prefiks, const QString& sufiks);

// ---- privacy --------------------------------------------------------------------

// Hidden by the privacy rules: a restricted-data mark, or, where the living
// are kept back as the restricted are (a website run's option), not deceased.
bool IsOsobaHidden(const TDaneOsoby& osoba, bool zyjaceJakZastrzezone = false);
bool IsOsobaVisible(const TDaneOsoby& osoba, bool zyjaceJakZastrzezone = false);

// ---- data quality ---------------------------------------------------------------

// The share (0 to 1) of the person's filled key fields among those that apply.
double ComputeGQI(const TDaneOsoby& osoba);
// ComputeGQI × 100 with one decimal in the user's number format, with
// "GQI: " before and "%" after it as asked.
QString GetGQIText(const TDaneOsoby& osoba, bool zPrefiksem, bool zSufiksem);

// ---- zodiac ---------------------------------------------------------------------

// One sign: its code, its text id (the text holds the name, "," and the
// Latin name) and the first and last birth day it covers. Capricorn runs
// over the turn of the year.
struct ZodiacSign
{
    int code;
    int textId;
    int fromMonth, fromDay;
    int toMonth, toDay;
};
// The twelve signs in table order (Aries first).
std::span<const ZodiacSign> ZodiacSigns();
// The sign of a day of the year: the first row of the table that covers it;
// null for a month outside 1 to 12.
const ZodiacSign* FindZodiacSign(int month, int day);
// Clears the person's zodiac field; for a birth date (or the baptism date
// standing in for it) with day, month and year, stores the sign's name there,
// sets the code and returns the name. Otherwise "" and the code untouched.
QString GetZnakZodiaku(TDaneOsoby& osoba, int* kod = nullptr);

// ---- all-in-one family graph ---------------------------------------------------

// The lines of a person node (surname; given names; "z d." line; birth date;
// death date), CR LF between them. Missing maiden name and dates keep their
// line as one no-break space, so every node has the same lower lines.
QString GetOsobaLabelGraphviz(const TDaneOsoby& osoba);
// What the label of a person kept back shows: the names without the dates,
// or only "(dane zastrzeżone)" where the surname stands; the lower lines
// stay, so the label has the lines of every other.
enum class EtykietaUkrytej { Imiona, Tekst };
QString GetOsobaLabelGraphviz(const TDaneOsoby& osoba, EtykietaUkrytej ukrycie);
// "oo" and the wedding date when there is one; a union whose data are kept
// back shows "oo" alone.
QString GetZwiazekLabelGraphviz(const TRodzina& zwiazek, bool bezDaty = false);

// ---- address --------------------------------------------------------------------

// 1 the street, 2 the house number, any other part both joined by a blank.
QString GetUlicaText(const TDaneOsoby& osoba, int czesc);
// Sets the street (1) or the house number (2); other parts change nothing.
// Returns the text.
QString SetUlicaText(TDaneOsoby& osoba, int czesc, const QString& text);
