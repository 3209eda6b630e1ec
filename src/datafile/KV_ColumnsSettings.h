#pragma once

#include <QList>
#include <QString>

#include <array>

#include "datafile/RaportWydruk.h"
#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/TextOrder.h"

// Column sets of the record lists: a named, ordered list of columns (field
// id, width, caption) for one kind of list, stored with the other sets of
// that kind as sections of one INI file in the column-set folder
// (gFolderKolumn + list name + file suffix). The row number column ("LP",
// field id -1) is never stored; the record id column has the field id 99999.

// List kinds (the main window's list numbers).
namespace ListaRodzaj {
constexpr int Zdjecia = 1;
constexpr int Osoby = 2;
constexpr int Widoki = 3;
constexpr int Zwiazki = 4;
constexpr int ZdjeciaGrupowe = 5;
constexpr int Zrodla = 6;
constexpr int KartyGrobow = 7;
constexpr int Miejsca = 8;
} // namespace ListaRodzaj

// Field ids of the two columns every set has.
constexpr int KolumnaLp = -1;
constexpr int KolumnaId = 99999;

// "zdjecia", "osoby", "widoki", "zwiazki", "zdjeciagrupowe", "zrodla",
// "kartygrobow", "miejsca" for kinds 1 to 8; empty for any other kind.
QString GetListName(int rodzaj);

// The column settings of the program: the file suffix of the column-set
// files, the names of the stored sets of one kind, the working column list,
// and per list kind the chosen set with the field id shown in each column of
// the main window's list.
class KV_ColumnsSettings
{
public:
    // The set chosen for one list kind and the field ids of its list columns
    // (column 0 included).
    struct Wybor
    {
        QString Nazwa = QStringLiteral("*");
        QList<int> Atrybuty;
    };
    static constexpr int LiczbaRodzajow = 10; // kinds 0 to 9

    // The chosen set of the kind becomes the name (kinds outside 0 to 9: nothing).
    void SetColumn(int rodzaj, const QString& nazwa);
    // The entry of the kind; an entry with "*" and no columns outside 0 to 9.
    const Wybor& GetColumn(int rodzaj) const;
    // The field id shown in the list column; -1 for a column never set.
    int GetAtrybutKolumny(int rodzaj, int kolumna) const;
    // Records the field id of a list column; the list grows with the set, so
    // a set of any number of columns fits.
    void SetAtrybutKolumny(int rodzaj, int kolumna, int atrybut);

    QString Sufiks;                 // "_Kolumny.ini" (Polish interface) or "_Kolumny_en.ini"
    SortedStringList NazwyZestawow; // stored set names of one kind, filled by ListColumnSets
    RaportWydruk Kolumny;           // the working column list

private:
    std::array<Wybor, LiczbaRodzajow> m_wybrane;
};

// The one column settings object of the program.
KV_ColumnsSettings& ProgramColumnsSettings();

// The column-set file of a list name: gFolderKolumn + list name + suffix.
QString ColumnSetFileName(const KV_ColumnsSettings& settings, const QString& nazwaListy);

// Writes the working column list as the set (its section is replaced); the
// row number column is left out.
void SaveColumnSet(KV_ColumnsSettings& settings, int rodzaj, const QString& nazwa, const QString& nazwaListy);
// Fills the set names with the sets of the list's file, "*" always among them.
void ListColumnSets(KV_ColumnsSettings& settings, int rodzaj, const QString& nazwaListy);
// Fills the working column list from the set: "LP" first, then the stored
// columns in file order; a set the file lacks loads "*" (which becomes the
// chosen set of the kind); an empty set gives "ID" and the kind's default
// columns; a set without "ID" gets it after "LP" while AddIDToList is on.
void LoadColumnSet(KV_ColumnsSettings& settings, int rodzaj, const QString& nazwa, const QString& nazwaListy);

// The position of the first column with the field id, or -1.
int FindKolumna(const QList<RaportItem>& kolumny, int fieldId);
// Inserts a column right after the first column with the field id `poId`;
// nothing when there is none.
void InsertKolumnaPo(QList<RaportItem>& kolumny, int poId, const QString& caption, int fieldId, int width);

// The columns a list of the kind may show (caption and field id); kinds
// outside 1 to 8 leave the list unchanged.
void GetListColumns(FieldList& lista, int rodzaj);
// The caption of a field in a list of the kind; empty for other kinds.
QString GetListFieldName(int rodzaj, int fieldId);
// Appends the kind's default columns.
void FillListDefaultColumns(QList<RaportItem>& kolumny, int rodzaj);
