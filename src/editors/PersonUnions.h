#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "editors/UnionOperations.h"

class KVBaza;
class TRodzina;

// A person's unions dialog (TFormZwiazkiOsoby shows it): the person's unions
// in the order of the person's list, the children of the selected one, and
// the operations on them, each of which changes the database at once and
// ends by filling the lists anew.
class PersonUnions
{
public:
    struct WierszZwiazku
    {
        int idZwiazku = -1;
        QString wspolmalzonek; // or "Brak współmałżonka" alone
        QString slub;
        QString zakonczenie;
    };
    struct Przyciski
    {
        bool edytuj = false, edytujWsp = false, dolaczNowa = false, dolaczZListy = false, usunWsp = false, usun = false,
             gora = false, dol = false;
    };

    int IdOsoby = -1;
    int PlecOsoby = 2;
    QString NazwiskoOsoby;
    QString RodoweOsoby;
    QString Tytul; // PanelTytul
    QList<WierszZwiazku> Zwiazki;
    int Wybrany = -1; // the selected union row
    QList<WierszDziecka> Dzieci;
    int KolumnaWatpliwych = 0;
    Przyciski Stan;

    OknaOsob Osoby;
    // The new-union dialog prepared for the person and shown: the new
    // union's id, -1 when none was made.
    std::function<int(int idOsoby, int plec, const QString& nazwisko, const QString& rodowe)> nowyZwiazek;
    // The union editor on a union, single on, shown modally.
    std::function<void(int idZwiazku)> edytorZwiazku;

    void FillZwiazki(KVBaza& baza, int idOsoby, int wybierz);
    // Selecting a union row (-1 none): buttons and children.
    void Wybierz(KVBaza& baza, int wiersz);
    int WybranyZwiazekId() const;

    void Dodaj(KVBaza& baza);
    void Edytuj(KVBaza& baza);
    void Usun(KVBaza& baza);
    void Przesun(KVBaza& baza, bool wGore);
    void UsunWsp(KVBaza& baza);
    void DolaczNowaOsobe(KVBaza& baza);
    void DolaczMalzonka(KVBaza& baza);
    void EdytujWsp(KVBaza& baza);

private:
    TRodzina* WybranyZwiazek(KVBaza& baza) const;
};
