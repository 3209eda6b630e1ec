#pragma once

#include <QString>
#include <QList>
#include <QStringList>

#include <vector>

class KVBaza;
class SortedStringList;
class TDaneOsoby;
class TMiejsce;
class TRodzina;
class TWidok;
class TZdjecie;

// The values the database already uses for a field, offered by the record
// editors' drop-down lists; example values for hiding names; the rows a list
// selects after a record is deleted; saving the tree shown in the tree
// window into the list of saved trees.

// Record kinds of CollectFieldValues.
namespace ZbieranieRodzaj {
constexpr int OsobyPlci = 0;  // persons of the given sex
constexpr int Osoby = -1;     // all persons (any kind not listed here)
constexpr int Multimedia = 2; // multimedia items, then group photos
constexpr int KartyGrobow = 3;
constexpr int Miejsca = 4;
constexpr int Zwiazki = 5;     // display texts
constexpr int Zrodla = 10;     // display texts
constexpr int Odwolania = 100; // citation field texts
} // namespace ZbieranieRodzaj

// Adds the non-empty texts of the field of every record of the kind, in list
// order (list filters do not apply), with the list's own add: a sorted list
// without repeats ends with distinct values in order, a plain list keeps
// every occurrence (and is sorted afterwards for kinds 2 and 4).
//  - persons: with kind 0 only those of the given sex; with the filter on only
//    those whose display text of the filter field, in upper case, equals the
//    text (callers pass it in upper case);
//  - grave cards: a card named like the text (when not empty) is skipped.
void CollectFieldValues(const KVBaza& baza, int fieldId, SortedStringList& lista, bool wyczysc, int rodzaj,
                        int plec = -1, bool filtr = false, int filtrFieldId = -1, const QString& tekst = {});
void CollectFieldValues(const KVBaza& baza, int fieldId, QStringList& lista, bool wyczysc, int rodzaj, int plec = -1,
                        bool filtr = false, int filtrFieldId = -1, const QString& tekst = {});

// The categories of multimedia items and group photos as the program
// offers them (the item editor's and the photo properties' lists, the list
// popup's "Dodaj do kategorii" and the multimedia filter's "Należące do
// kategorii"): those in use, with [Ustawienia] DolaczKategorie also the seven
// stock ones (texts 401 to 407, first letter in capitals), each once without
// regard to letter case (the first met wins), sorted.
QStringList ListaKategorii(const KVBaza& baza);

// The values of several person fields gathered in one pass over the persons
// (a person editor opening offers about ten lists; a pass each over a large
// database was most of its time). For each field: its distinct non-empty
// texts in the order they first occur in list order, of all persons and of
// the women and of the men alone. Adding a field's texts in this order to a
// SortedStringList gives what CollectFieldValues gives for the field with
// kind Osoby (or OsobyPlci and the sex): a repeat of a text already added is
// never inserted anyway, and the first of the case variants still wins.
class PersonFieldValues
{
public:
    PersonFieldValues() = default;
    PersonFieldValues(const KVBaza& baza, const QList<int>& fieldIds);
    // Sex 0 or 1: the persons of that sex; anything else: all persons. A
    // field not gathered gives an empty list.
    const QStringList& Values(int fieldId, int plec = -1) const;
    // Adds the texts to the sorted list.
    void AddTo(SortedStringList& lista, int fieldId, int plec = -1) const;

private:
    struct Field
    {
        int id = 0;
        QStringList all, women, men;
    };
    std::vector<Field> m_fields;
};

// Empties the list (whatever the flag says) and fills it with the names of all
// places, sorted.
void FillMiejscaList(const KVBaza& baza, SortedStringList& lista, bool wyczysc);
void FillMiejscaList(const KVBaza& baza, QStringList& lista, bool wyczysc);
// Adds the non-empty kind of every event.
void FillZdarzeniaTypy(const KVBaza& baza, SortedStringList& lista, bool wyczysc);
void FillZdarzeniaTypy(const KVBaza& baza, QStringList& lista, bool wyczysc);

// A value of the person field taken at random from the women (or the men) of
// the database, each distinct value equally likely; "XXX" when fewer than
// three distinct values are there. Placeholder surnames are never offered.
QString GetPrzykladoweNazwisko(const KVBaza& baza, int fieldId, bool kobieta);

// The id of the nearest visible record before the given one in list order
// (found by its id); -1 when none is visible before it or it is not listed.
int FindPrevVisibleOsoba(const KVBaza& baza, const TDaneOsoby* osoba);
int FindPrevVisibleZwiazek(const KVBaza& baza, const TRodzina* zwiazek);
int FindPrevVisibleZdjecie(const KVBaza& baza, const TZdjecie* zdjecie);
int FindPrevVisibleMiejsce(const KVBaza& baza, const TMiejsce* miejsce);

// Stores the working view under the id: the saved view of that id (a new
// one, with a new id and today as its creation date, which the working view
// takes too, when there is none) gets every view parameter of the working
// view but its creation date, and today as its update date. The database is
// marked modified and its view list changed. Under -100 (the defaults of new
// trees) only the layout and graphic settings are kept: name, family, label,
// hidden branches and header text are emptied.
void SaveWidok(KVBaza& baza, int idWidoku, TWidok& widok);
