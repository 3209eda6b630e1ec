#pragma once

#include <QString>

#include "editors/UnionOperations.h"

class KVBaza;

// The new-union dialog's state and its three ways of making a union for a
// person (TFormTworzNowyZwiazek shows it). Each way that makes the union
// returns true: the dialog then closes. A way that does not complete leaves
// Utworzono off and the dialog open.
class NewUnion
{
public:
    int IdOsoby = -1;
    int PlecOsoby = 2;
    QString NazwiskoOsoby;
    QString RodoweOsoby;
    int Tryb = -1; // 1 with a new person, 2 with a person from the database, 3 without a spouse
    int IdPartnera = -1;
    bool Utworzono = false;
    int NowyZwiazekId = -1;

    void Ustaw(int idOsoby, int plec, const QString& nazwisko, const QString& rodowe);
    // "Związek z nową osobą".
    bool ZNowaOsoba(KVBaza& baza, const OknaOsob& okna);
    // "Związek z osobą, która jest już w bazie danych".
    bool ZOsobaZBazy(KVBaza& baza, const OknaOsob& okna);
    // "Związek bez określenia współmałżonka".
    bool BezWspolmalzonka(KVBaza& baza);
    // The creating step of the chosen way.
    void ZapiszDane(KVBaza& baza);
};
