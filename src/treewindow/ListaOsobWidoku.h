#pragma once

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "foundation/Globals.h" // SzerokosciKolumnOsob: the remembered column widths of the run

class ObiektGraficzny;
class StrukturaDrzewa;
class TDaneOsoby;
class TElement;
class TWidokChart;

// The tree window's persons list: one row per person part the structure
// tree shows (or per person of an all-in-one graph), 17 columns, sorted by
// column tag through precomputed keys so that large charts sort quickly.
// Colours and marks are model roles; the window only shows them.
class ListaOsobModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int LiczbaKolumn = 17;
    // Column tags (the sort criteria) and default widths, in column order.
    static const std::array<int, LiczbaKolumn> Tagi;
    static const std::array<int, LiczbaKolumn> DomyslneSzerokosci;
    // Scopes of "Zakres danych".
    static constexpr int ZakresOpis = 0;
    static constexpr int ZakresPodstawowe = 1;
    static constexpr int ZakresWidok = 2;
    // The mark of a row whose element the last drawing placed (picture 14).
    static constexpr int RolaNarysowany = Qt::UserRole + 1;

    struct Wiersz
    {
        TElement* element = nullptr; // the element the row comes from (none in an all-in-one view)
        TDaneOsoby* osoba = nullptr; // the row's person, none for "-" rows
        int grupa = 0;               // 0 own person, 5 couple partner, 10 + i union entry i's partner
        std::array<QString, LiczbaKolumn> teksty;
        // Sort keys, built once per fill.
        int kluczUr = -2;
        int kluczZg = -2;
        std::optional<QCollatorSortKey> kluczTekstu;
    };

    explicit ListaOsobModel(QObject* parent = nullptr);

    // Refills the rows in one reset: the structure tree's walk (a person of a
    // two-direction view once), or the graph's written persons of an
    // all-in-one view. With a sort column the rows are sorted again.
    void Wypelnij(TWidokChart& widok, const StrukturaDrzewa& struktura);
    void Wyczysc();
    // Rows made elsewhere (a list built without a chart), in one reset.
    void UstawWiersze(std::vector<Wiersz> wiersze);
    // The column header's click: a column of tag 0 or 1 only drops the sort
    // mark; the same column again reverses, another starts ascending. "LP"
    // runs 1 to n in the new order.
    void KliknietoKolumne(int kolumna);
    // Sorts by the column with the direction and renumbers "LP".
    void Sortuj(int kolumna, bool rosnaco);
    int KolumnaSortowania() const { return m_kolumnaSortowania; }
    bool Rosnaco() const { return m_rosnaco; }
    // Captions of columns 10 to 16 from the view.
    void UstawNaglowki(const TWidokChart& widok);
    // Rewrites "ID/Ident." to "Miejsce zg." of a row from its (edited) person,
    // "Opis osoby" in the display-scope format.
    void OdswiezWiersz(int wiersz);

    const Wiersz& WierszAt(int i) const { return m_wiersze[static_cast<size_t>(i)]; }
    // The row's box part (none in an all-in-one view or without a part).
    ObiektGraficzny* Czesc(int wiersz) const;
    // The person of the row: from the element and group, or the row's own.
    static TDaneOsoby* OsobaWiersza(const Wiersz& w);
    QString Tekst(int wiersz, int kolumna) const { return WierszAt(wiersz).teksty[static_cast<size_t>(kolumna)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The comparison of two rows for a tag (negative: a first), ascending.
    int Porownaj(const Wiersz& a, const Wiersz& b, int tag) const;

private:
    void dodajWierszElementu(TElement& element, int numer, bool czescZwiazku, int indeksZwiazku);
    void dodajWierszOsoby(TDaneOsoby* osoba, int numer);
    void wypelnijDaneOsoby(Wiersz& w, int formatOpisu, bool formatWidoku);
    void kluczeSortowania(int tag);

    std::vector<Wiersz> m_wiersze;
    std::array<QString, LiczbaKolumn> m_naglowki;
    TWidokChart* m_widok = nullptr;
    int m_kolumnaSortowania = -1;
    bool m_rosnaco = true;
    int m_tagKluczy = -1;
};

// The widths of the columns for a scope: the current widths above 0 (from
// column 1 on) become the remembered ones first, so a column narrowed to 0
// comes back at its last visible width. liczbaLiniiZwiazku: the view's
// union-description lines (0 to 2).
QList<int> SzerokosciZakresu(int zakres, const QList<int>& biezace, int liczbaLiniiZwiazku);
