#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class KVBaza;
class TDaneOsoby;
class TKartaGrobu;
class TRodzina;

// The genealogical sheets: RTF templates (korvex_1 person, korvex_2 union,
// korvex_3 grave card) filled with a record's data, one file per record,
// written in Windows-1250.

struct OpcjeArkuszy
{
    enum Zakres { WybranaOsoba, Wszystko, WszystkieOsoby, WszystkieZwiazki, WybranyZwiazek };
    Zakres zakres = Wszystko;
    int idOsoby = -1;
    int idZwiazku = -1;
    bool arkuszeRodziny = true; // "dla każdego związku utwórz arkusze z danymi męża, żony i dzieci"
    bool kartyGrobow = false;   // "do każdej osoby dołącz kartę grobu"
    bool opisOsob = true;       // "dane osób ... wyświetlaj jako opis osoby"
};

// A data value as RTF text: backslash and braces escaped, characters that
// Windows-1250 lacks as \uN?, line breaks as \line.
QString RtfTekst(const QString& wartosc);

// What a person's sheet looks up once rather than at every tag: the union
// the person is a child of and the first grave card that lists the person.
struct KontekstOsoby
{
    TRodzina* rodzice = nullptr;
    int idKarty = -1;
};
// The context from the database (for a single sheet).
KontekstOsoby KontekstZBazy(KVBaza& baza, const TDaneOsoby& osoba);

// The tag handlers: the replacement of one tag for the record (already RTF text).
QString TagOsoby(KVBaza& baza, TDaneOsoby& osoba, const KontekstOsoby& kontekst, const QString& tag, bool opisOsob);
QString TagZwiazku(KVBaza& baza, TRodzina& zwiazek, const QString& tag, bool opisOsob);
// A grave card's sheet from its template: both passes.
QString WypelnijKarte(KVBaza& baza, TKartaGrobu& karta, const QString& szablon, bool opisOsob);

struct WynikArkuszy
{
    QStringList pliki; // written, in order
    QString blad;      // why the run stopped early; empty when it ran through
};

// One run: the sheets of the scope into the folder, the templates read once
// from folderSzablonow ("korvex_N_<jezyk>.rtf"). postep(n, max) after each
// record visited.
WynikArkuszy GenerujArkusze(KVBaza& baza, const OpcjeArkuszy& opcje, const QString& folder,
                            const QString& folderSzablonow, const QString& jezyk,
                            const std::function<void(int, int)>& postep = {});
