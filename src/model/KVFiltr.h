#pragma once

#include <QString>

class FilterLookups;
class TDaneOsoby;

// A saved list filter: up to four field conditions joined by AND or OR, plus
// yes/no switches and three-way choices (0 no restriction, 1 yes, 2 no). The
// database holds one for persons, one for unions and one for multimedia items;
// each list reads its own fields of it. The person evaluation is here; unions
// (TRodzina::MatchesFiltr) and multimedia items (TZdjecie::MatchesFiltr)
// evaluate themselves with the same conditions (KVFiltrConditions.h).
class KVFiltr
{
public:
    KVFiltr();
    // Every field but Name back to its reset value; a new preset identity.
    void Reset();

    // The person passes the filter. RodzicChrzestny and Single are left to
    // the applying of the filter to the whole list, which knows every union
    // and godparent at once. Lookups answer the questions about the rest of
    // the database (the database in use when none is given).
    static bool Matches(TDaneOsoby& osoba, const KVFiltr& filtr, FilterLookups* lookups = nullptr);
    // The person's field against a condition value: negative, 0 or positive
    // as the person's value sorts below, equal to or above it; -100 when the
    // field's date cannot be compared; 0 for a field without a rule.
    static int MatchesCondition(TDaneOsoby& osoba, int fieldId, const QString& wartosc);

    QString Sekcja; // preset identity: the section of the preset file
    QString Name;

    int Kol1 = -1;
    int Oper1 = 0;
    QString War1;
    int Kol2 = -1;
    int Oper2 = 0;
    QString War2;
    int Kol3 = -1;
    int Oper3 = 0;
    QString War3;
    int Kol4 = -1;
    int Oper4 = 0;
    QString War4;

    bool Kobiety = true;
    bool Men = true;
    bool Nieznana = true;
    int Zmarla = 0;
    bool BlednaDataZgonu = false;
    int BrakRodzicow = 0;
    int RodzicChrzestny = 0;
    int BrakWspolmalzonkow = 0;
    int WiecejNizJedenZwiazek = 0;
    int Rocznice = 0;
    int ZdjecieDomyslne = 0;
    int Multimdia = 0;
    int Zrodla = 0;
    int Dokumentacja = 0;
    int Zdarzenia = 0;
    int Notatki = 0;
    int Opis = 0;
    int KartaGrobu = 0;
    int Zadania = 0;
    int Komentarze = 0;
    int Monografie = 0;
    int Single = 0;
    int PierwszaZyje = 0;
    int DrugaZyje = 0;
    int BrakDzieci = 0;
    int ZwiazkiNiepelne = 0;
    bool BledneZwiazki = false;
    bool DzieciStatusAdopcja = false;
    bool DzieciStatusWatpliwe = false;
    bool BrakRodziciowMaz = false;
    bool BrakRodziciowZona = false;
    bool BrakInnychZwiazkowMaz = false;
    bool BrakInnychZwiazkowZona = false;
    int Prywatne = 0;
    bool Domyslne = false;
    int BrakPowiazaniaZPlikiem = 0;
    int DaneKompletne = 0;
    bool Valid = false;      // the filter is in force
    bool OperatorAnd = true; // conditions joined by AND (else OR)

private:
    struct Bare
    {
    };
    explicit KVFiltr(Bare) {} // members at their reset values, no identity yet
};
