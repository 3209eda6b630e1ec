#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "chart/ObiektGraficzny.h"
#include "chart/TElementZwiazek.h"

class StructureTreeNode;
class TDaneOsoby;
class TElement;
class TUstawiniaWidoku;

// The owned, ordered list of elements below or above an element. Elements
// are held by value (copying the list copies every subtree), but each one
// stays at its address while the list grows, because the elements below and
// above it keep a pointer to it as their parent element.
class ElementList
{
public:
    ElementList();
    ~ElementList();
    ElementList(const ElementList& inna);
    ElementList& operator=(const ElementList& inna);
    ElementList(ElementList&& inna) noexcept;
    ElementList& operator=(ElementList&& inna) noexcept;

    int size() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }
    TElement& operator[](int i) { return *m_items[static_cast<size_t>(i)]; }
    const TElement& operator[](int i) const { return *m_items[static_cast<size_t>(i)]; }
    TElement& back() { return *m_items.back(); }
    // A new element with the defaults, appended and returned.
    TElement& Append();
    void clear();

    template <class Item, class Base>
    class Iterator
    {
    public:
        explicit Iterator(Base it)
            : m_it(it)
        {
        }
        Item& operator*() const { return **m_it; }
        Item* operator->() const { return m_it->get(); }
        Iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return m_it != o.m_it; }
        bool operator==(const Iterator& o) const { return m_it == o.m_it; }

    private:
        Base m_it;
    };
    using Storage = std::vector<std::unique_ptr<TElement>>;
    using iterator = Iterator<TElement, Storage::iterator>;
    using const_iterator = Iterator<const TElement, Storage::const_iterator>;
    iterator begin() { return iterator(m_items.begin()); }
    iterator end() { return iterator(m_items.end()); }
    const_iterator begin() const { return const_iterator(m_items.begin()); }
    const_iterator end() const { return const_iterator(m_items.end()); }

private:
    Storage m_items;
};

// The stored fields of a chart element. They live in a base of TElement so
// that TElement's copy and move can take them all at once and then point the
// elements below and above at the new place.
struct TElementPola
{
    // Roles.
    static constexpr int RolaPotomek = 1; // built on the descendant side (siblings too)
    static constexpr int RolaPrzodek = 2; // an ancestor couple
    static constexpr int RolaKorzen = 10; // the view's root element
    // Kinds.
    static constexpr int RodzajPara = 0;  // couple box: the two partners of one union
    static constexpr int RodzajOsoba = 1; // person box with the person's union entries
    // Directions.
    static constexpr int StronaPrzodkow = 1; // built upwards
    static constexpr int StronaPotomkow = 2; // built downwards

    bool Zaznaczony = false; // the view's selected element
    int Id = 0;              // person id (person box) or union id (couple box)
    double PenX = 0;         // current point of the linear structure's line drawing
    double PenY = 0;
    // Couple box whose husband's (wife's) parents are already drawn elsewhere:
    // the union id of that other couple box, to which a connector leads instead.
    int PowtorzeniRodziceMeza = -1;
    int PowtorzeniRodziceZony = -1;
    int IndeksZwiazku = -1;               // descendant: the parent's union entry it comes through
    int IndeksDziecka = -1;               // descendant: position in that union's child list
    std::vector<TElementZwiazek> Zwiazki; // person box: one entry per union, in building order
    int KursorZwiazku = -1;               // last entry returned by NextVisibleZwiazek
    TElementZwiazek Para;                 // couple box: the union; its box part is the wife's half
    // Ancestor couple: the person (of the box below) whose parents it shows;
    // descendant: the parent person.
    int IdDziecka = -1;
    int IdZwiazkuRodzicow = -1; // descendant and sibling: the union it is a child of
    int Rola = RolaPotomek;
    bool Zbudowany = false;  // made by the last build
    bool Widoczny = true;    // hidden elements and all below them are not drawn
    bool Powtorzony = false; // the person is shown elsewhere; not expanded again
    bool Adopcja = false;    // the child entry is an adoption
    bool Watpliwe = false;   // doubtful membership (or a doubtful parent)
    int Rodzaj = RodzajOsoba;
    ObiektGraficzny Osoba;                      // the person's half, or the husband's half of a couple
    StructureTreeNode* Wezel = nullptr;         // node of the person part in the tree window
    StructureTreeNode* WezelTrafiony = nullptr; // node of the part last hit by HitTest
    int WierszLiniowy = -1;                     // row of the last linear-structure drawing
    // What the element and everything below and above it may draw (boxes,
    // connectors, labels), from the last layout; the drawing skips branches
    // far from the window by it while the view's extents are current.
    ChartRect ZasiegGalezi;
    bool Narysowany = false;    // reached by the last drawing
    int Pokolenie = -1;         // generation distance from the root
    int Strona = -1;            // StronaPrzodkow / StronaPotomkow; -1 root and siblings
    ElementList Dzieci;         // below: the children of all the person's unions
    ElementList Rodzice;        // above: ancestor couples
    TElement* Rodzic = nullptr; // the element whose list holds this one
    // Ancestor couples built for a partner of the root: the mark and that partner's id.
    bool PrzodekWspolmalzonka = false;
    int IdWspolmalzonka = -1;
};

// One box of a chart: a person box (a person with an entry per union) or a
// couple box (the two partners of one union). It owns its union entries,
// its couple record, its parts, and the elements below (children) and above
// (ancestor couples) it, so the whole chart is one tree hanging from the
// view's root element.
//
// A part is named by "which": 0 the person part; 1 the second part, that is
// the couple record's box of a couple box, or the box of union entry
// "index" of a person box.
class TElement : public TElementPola
{
public:
    TElement() = default;
    TElement(const TElement& inny);
    TElement& operator=(const TElement& inny);
    TElement(TElement&& inny) noexcept;
    TElement& operator=(TElement&& inny) noexcept;
    ~TElement() = default;

    bool IsZwiazek() const { return Rodzaj == RodzajPara; }

    // ---- parts and entries --------------------------------------------------------
    ObiektGraficzny* GetObiektGraficzny(int ktora, int indeks);
    const ObiektGraficzny* GetObiektGraficzny(int ktora, int indeks) const;
    // No range check: callers keep the index below the entry count.
    TElementZwiazek& GetZwiazek(int indeks) { return Zwiazki[static_cast<size_t>(indeks)]; }
    const TElementZwiazek& GetZwiazek(int indeks) const { return Zwiazki[static_cast<size_t>(indeks)]; }
    // All entries, or only the visible ones.
    int CountZwiazki(bool wszystkie) const;
    // The part's caption; node and person record of the part (both none and
    // an empty text for a part that does not exist).
    QString GetPartNode(int ktora, int indeks, StructureTreeNode** wezel, TDaneOsoby** osoba) const;
    int CountDzieci() const;
    // Parents that show the husband's or wife's parents of this element's couple record.
    int CountRodzice(bool wszystkie) const;
    // The next visible entry after the cursor (from the start with the flag),
    // moving the cursor to it; none after the last, the cursor left alone.
    TElementZwiazek* NextVisibleZwiazek(bool pierwszy);
    TElementZwiazek* NextZwiazek(bool pierwszy) { return NextVisibleZwiazek(pierwszy); }
    TElementZwiazek* FindZwiazekById(int idZwiazku);
    // 1-based position among the visible entries of the first visible entry
    // naming the person as partner or second id; 0 when none.
    int FindZwiazekIndex(int idOsoby) const;
    // Box widths of the entries at positions below the count (invisible ones
    // left out unless all are asked for).
    int SumZwiazkiWidth(int liczba, bool wszystkie, const TUstawiniaWidoku& ustawienia) const;

    // ---- geometry ------------------------------------------------------------------
    int GetFullWidth(const TUstawiniaWidoku& ustawienia) const;
    int GetSzerokosc(const TUstawiniaWidoku& ustawienia) const { return GetFullWidth(ustawienia); }
    // Settings may be none: then the union entry height is the person part's height.
    int GetFullHeight(const TUstawiniaWidoku* ustawienia) const;
    int GetWysokosc(const TUstawiniaWidoku& ustawienia) const { return GetFullHeight(&ustawienia); }
    ChartRect GetBoxRect(const TUstawiniaWidoku& ustawienia) const;
    // True when the point lies on the element (edges included); the hit node
    // becomes the node of the part hit.
    bool HitTest(int x, int y, const TUstawiniaWidoku& ustawienia);
    // Box kind of a part's style: 8 without a person (10 with the flag);
    // with a person 10 with the flag outside the fan view, else by sex: 0 man,
    // 2 woman, 9 unknown.
    int GetStylCzesci(const TUstawiniaWidoku& ustawienia, bool flaga, const ObiektGraficzny& czesc) const;

private:
    void PrzepnijPotomne();
};

// The box kind of a part's style (the element drawing's name for GetStylCzesci).
int RodzajStyluCzesci(const TElement& element, const TUstawiniaWidoku& ustawienia, bool flaga,
                      const ObiektGraficzny& czesc);
// True unless the view's photo mode is 3 ("brak").
bool HasPoleZdjecia(const TUstawiniaWidoku& ustawienia);
