#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class KVBaza;

// The task list window's rows without the window: the object, status and
// search filters, the sort by a column, the count line, adding and deleting,
// and the one-time import of the legacy task grid.
class TaskList
{
public:
    // Texts of a row, by the columns' sort tags: 0 LP, 1 Data, 2 Temat,
    // 3 Dotyczy, 4 Uwagi, 5 Priorytet, 6 Status.
    struct Wiersz
    {
        int id = -1;
        QStringList teksty;
    };

    // "Wszystkie", "Do wykonania", then the five status texts.
    static QStringList StatusyFiltra();

    // SetFiltrObiektu: kind 0 (all tasks), 1 person or 2 union and its id.
    void SetFiltrObiektu(int rodzaj, int id);
    // OdswiezListeZadan: the rows that pass the filters, in the current sort.
    void Wypelnij(const KVBaza& baza);
    // A click on a sortable column: the same column flips the direction,
    // another one sorts ascending; the rows sorted and renumbered.
    void KliknietoKolumne(int tag);
    void Sortuj();

    // "Liczba pozycji: " with the rows, and " z " (text 478) and the matching
    // tasks when they differ.
    QString Etykieta() const;
    // Rows and matching tasks differ: "Usuń filtr" is enabled.
    bool FiltrUkrywa() const { return Wiersze.size() != Pasujace; }
    // The row of the task, or -1.
    int WierszZadania(int id) const;

    // "Dodaj": a new task concerning the filter object; its id.
    int Dodaj(KVBaza& baza) const;
    // "Usuń" of the row (after the yes to text 54): the task removed; the id
    // of the row above to select (-1: the first row).
    int Usun(KVBaza& baza, int wiersz) const;
    // The window's caption: "Lista zadań", or "Lista zadań dla: " and the
    // filter object.
    QString Tytul() const;

    // The legacy import, once per database: sets the flag (without marking
    // the database modified) and appends a task per data row that the reader
    // gives for the configuration folder's "todoList.bin". Nothing in the
    // viewer edition or when done before. The number of tasks added.
    static int WczytajStaraListeZadan(KVBaza& baza, const std::function<QList<QStringList>(const QString&)>& czytnik);
    // The rows of the legacy grid file. Its binary layout is the grid
    // control's own and not known here, so no rows are read from it.
    static QList<QStringList> CzytajSiatkeZadan(const QString& plik);

    int FiltrRodzaj = 0;
    int FiltrId = -1;
    int StatusFiltr = 1; // "Do wykonania"
    QString Szukaj;
    int KolumnaSortu = 1; // "Data"
    bool Malejaco = true;
    QList<Wiersz> Wiersze;
    int Pasujace = 0;
};
