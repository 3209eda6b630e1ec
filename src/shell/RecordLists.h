#pragma once

// The record lists of the main window without their widgets: the texts of
// tab captions, status labels and header bars, the quick-search patterns and
// searches, column alignment and the storing of column sets, colour marks and
// the rows of each list as a table model.

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>

#include "model/KV_OpisOsoby.h"

#include <functional>
#include <vector>

class KVBaza;
class KVSortSettings;
class TDaneOsoby;
struct RaportItem;

namespace orma::lists {

// Roles of the list models beyond Qt's own.
enum Role {
    IdRole = Qt::UserRole + 1, // the record id (int), -1 for a row whose record is gone
    MarkRole,                  // the colour mark (0x00BBGGRR, 0 none) of persons and unions
    FieldRole,                 // header: the column's field id
    SortImageRole,             // header: 14 ascending arrow, 15 descending, -1 none
};

// The arrow image of a column header: 14 ascending, 15 descending, -1 none.
int GetObrazekKolumny(const KVSortSettings& sort, int fieldId);

// "Sortuj wg.  [Nazwisko] + [Imię]": the surname, then the given name, both
// ascending, as the only keys; whatever keys were set before are dropped.
void SortujWgNazwiskaIImienia(KVSortSettings& sort);

// The format of the person descriptions in the fixed column beside the
// persons list: the display-scope format, which is the first format of the
// program's list until the display-scope dialog keeps one of its own.
KV_OpisOsoby FormatOpisuStalejKolumny();

// The caption cut before its first "[" and trimmed, then " [count]".
QString LicznikZakladki(const QString& caption, int count);
// "Liczba pozycji: total", or "Wyszukano: shown z total" while narrowed.
QString StatusListy(int shown, int total);
// The header bar: the caption cut before a "[" past its start, then " [set]"
// unless the set name is empty.
QString NazwaZestawuNaPasku(const QString& caption, const QString& set);

// Column alignment of a field in list kind `lista` (1 to 8).
Qt::Alignment WyrownanieKolumny(int lista, int fieldId, bool idJakoLiczba);

// Fields of the list kind that a search compares whole.
bool PoleDokladne(int lista, int fieldId);
// The pattern of a search edit: "*" with "Zawiera", the text and "*"; an
// exact field takes the text alone.
QString WzorWyszukiwania(const QString& text, bool zawiera, bool dokladne);

// The quick searches of the lists on the database. Each starts from the
// list's filter when it is in force, else from every record.
void WyszukajOsoby(KVBaza& baza, int fieldId, const QString& wzor, const QString& dane, bool daneZawiera);
void WyszukajZwiazki(KVBaza& baza, int fieldId, const QString& wzor, const QString& dane, bool daneZawiera);
// obiekt: tag of the object filter (0 all, 1..6 owner kind, -1 no owner, 7 the
// category `kategoria`, 8 living, 9 dead persons); maska: eight "0"/"1".
void WyszukajZdjecia(KVBaza& baza, int fieldId, const QString& wzor, int obiekt, const QString& kategoria,
                     const QString& maska);

// Colour marks: a stored mark (0x00BBGGRR) as a colour and back.
QColor KolorZnacznika(int mark);
int WartoscZnacznika(const QColor& color);
// The basic colours of the mark entries 10 to 13; -1 for other codes.
int KolorPodstawowy(int code);
// The quick filter of a "show marked" entry (codes 100 to 107, 2000 + i with
// the used colours): field and pattern; false for any other code.
bool FiltrOznaczenia(int code, const QStringList& uzyteKolory, int& fieldId, QString& wzor);
// Sets the mark of the persons (lista 2) or unions (lista 4) with these ids;
// marks the database modified when any id was given. Returns the number of
// records changed.
int OznaczKolorem(KVBaza& baza, int lista, const QList<int>& ids, int mark);

// Stores the columns as shown (caption, field id, width in shown order) as
// the named set of the list kind; the row-number column is left out.
void ZapiszZestawKolumn(int lista, const QString& nazwa, const QList<RaportItem>& kolumny);
// Loads the named set of the list kind (defaults for a missing or damaged
// file) and records the field id of each list column; column 0 is the hidden
// one. Returns the columns to show, "LP" first.
QList<RaportItem> WczytajZestawKolumn(int lista, const QString& nazwa);

// One column of a list model.
struct Kolumna
{
    QString caption;
    int fieldId = -1;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The rows of one record list: the visible records in list order, each held
// by its position in the database's list and its id, so a row finds its
// record at once and paints empty once the record is gone. Refresh() takes
// the visible records anew; nothing else walks the list.
class RecordListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RecordListModel(int lista, QObject* parent = nullptr);

    int Lista() const { return m_lista; }
    void SetBaza(KVBaza* baza) { m_baza = baza; }
    KVBaza* Baza() const { return m_baza; }

    // Column 0 is the hidden one; the rest as given.
    void SetKolumny(const QList<Kolumna>& kolumny);
    const QList<Kolumna>& Kolumny() const { return m_kolumny; }
    // Header arrows from the sort settings (nullptr: none).
    void SetSortSettings(const KVSortSettings* sort) { m_sort = sort; }
    // The pictures of images 14 and 15.
    void SetArrows(const QIcon& up, const QIcon& down)
    {
        m_arrowUp = up;
        m_arrowDown = down;
    }

    // Takes the visible records again. Returns the number shown.
    int Refresh();
    int Total() const;
    int IdOfRow(int row) const;
    // The row of the record, -1 when it is not shown.
    int RowOfId(int id) const;
    // The record ids of the rows shown, in order.
    QList<int> Ids() const;
    // The person of a row of the persons list; nullptr in other lists and
    // for a row whose person is gone.
    TDaneOsoby* OsobaWiersza(int row) const;
    // Bytes the model holds for its rows.
    size_t RowMemory() const { return m_rows.capacity() * sizeof(Entry); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The row's text colour for a stored file state (multimedia, group
    // photos): given by the owner of the model with the row's record
    // (TZdjecie, ZG_Zdjecie); an invalid colour leaves the list's text colour.
    using FileColour = std::function<QColor(const void* record)>;
    void SetFileColour(FileColour f) { m_fileColour = std::move(f); }
    // Repaints the rows of the record.
    void RepaintId(int id);
    // Asks the text colours of every row again (the view paints those shown).
    void RepaintColours();

private:
    // The record behind an entry, or nullptr when it is gone.
    void* Record(int row) const;
    QString Text(void* record, int fieldId) const;
    int Mark(void* record) const;

    int m_lista;
    KVBaza* m_baza = nullptr;
    const KVSortSettings* m_sort = nullptr;
    QList<Kolumna> m_kolumny;
    struct Entry
    {
        int index; // position in the database's list when taken
        int id;
    };
    std::vector<Entry> m_rows;
    FileColour m_fileColour;
    QIcon m_arrowUp;
    QIcon m_arrowDown;
};

// The fixed column beside the persons list: one row for each row of the
// list, holding the row's person described in FormatOpisuStalejKolumny().
// It follows the list's rows, so it is empty while the list is, and it asks
// for a description only when its row is painted.
class OpisyOsobModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit OpisyOsobModel(RecordListModel* osoby, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The description; background and text colour as the list's row.
    QVariant data(const QModelIndex& index, int role) const override;
    // The column's header is blank (not the section's number).
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    RecordListModel* m_osoby;
    // Taken again whenever the list is refreshed (the id option may change).
    KV_OpisOsoby m_opis;
};

} // namespace orma::lists

namespace orma::lists {

// One group of the grouped multimedia list.
struct GrupaMultimediow
{
    QString naglowek; // header
    QString podtytul; // subtitle (owner kind name in the owner mode)
    int id = 0;       // position in the sorted keys plus one
    QList<int> ids;   // the items' ids, in list order
};

// Grouping modes of the multimedia list.
enum TrybGrupowania { BezGrup = 0, WgObiektu = 1, WgPliku = 2, WgPlikuWiecejNizJeden = 3, WgKategorii = 4 };

// The groups of the visible multimedia items, in the order of their keys
// (letter case ignored; keys equal but for case share one group). The owner
// and file modes also put the listed items into the database's id scope,
// so a list export of the group view covers exactly them.
QList<GrupaMultimediow> GrupujMultimedia(KVBaza& baza, int tryb);

} // namespace orma::lists
