/*
 * Elements of the chart tree: copying and moving whole subtrees, finding the parts of a box,
 * measuring it and testing a point against it. Each element owns the lists of elements below and
 * above it, and those point back through Rodzic, so each copy or move ends by redirecting these
 * links. Measuring and hit testing share one layout choice: the second parts lie either beside the
 * person part or stacked under it. In the fan mode the width covers the person part alone.
 */
#include "chart/TElement.h"

#include "model/TUstawiniaWidoku.h"

#include <algorithm>

namespace {

constexpr int TrybWachlarz = 4;

// Orientation 3 still stacks the union entries under the person; 4 and above put them side by side
// in a row.
bool isRowLayout(const TUstawiniaWidoku& u)
{
    return u.OrientacjaGrafuDrzewa > 3;
}

} // namespace

// ---- ElementList ----------------------------------------------------------------

ElementList::ElementList() = default;
// Defaulted here because destroying the owned pointers needs the complete TElement, which the
// header defines only after the list.
ElementList::~ElementList() = default;
ElementList::ElementList(ElementList&& inna) noexcept = default;
ElementList& ElementList::operator=(ElementList&& inna) noexcept = default;

// Each element's copy constructor copies its own subtree in turn. The new top-level elements still
// name the source's parent element until the owner of this list redirects them.
ElementList::ElementList(const ElementList& inna)
{
    m_items.reserve(inna.m_items.size());
    for (const auto& e : inna.m_items)
        m_items.push_back(std::make_unique<TElement>(*e));
}

ElementList& ElementList::operator=(const ElementList& inna)
{
    if (this != &inna) {
        // The full copy is made before the old elements are destroyed, so a failed allocation
        // leaves this list as it was.
        ElementList kopia(inna);
        m_items = std::move(kopia.m_items);
    }
    return *this;
}

// The new element's Rodzic is null and has to be set by the caller; PrzepnijPotomne leaves null
// links alone.
TElement& ElementList::Append()
{
    m_items.push_back(std::make_unique<TElement>());
    return *m_items.back();
}

void ElementList::clear()
{
    m_items.clear();
}

// ---- TElement: copies keep the tree's links -------------------------------------

TElement::TElement(const TElement& inny)
    : TElementPola(inny)
{
    // The base copy has duplicated both lists, but their elements still point to the source.
    PrzepnijPotomne();
}

TElement& TElement::operator=(const TElement& inny)
{
    if (this != &inny) {
        TElementPola::operator=(inny);
        PrzepnijPotomne();
    }
    return *this;
}

TElement::TElement(TElement&& inny) noexcept
    : TElementPola(std::move(inny))
{
    PrzepnijPotomne();
}

TElement& TElement::operator=(TElement&& inny) noexcept
{
    if (this != &inny) {
        TElementPola::operator=(std::move(inny));
        PrzepnijPotomne();
    }
    return *this;
}

// One level is enough: deeper elements point to heap objects that a move leaves in place, and in a
// copy each nested element has already redirected its own lists. This element's own Rodzic stays
// as taken from the source.
void TElement::PrzepnijPotomne()
{
    // The elements directly below and above name this one as their parent
    // element (an ancestor couple of the last generation the limit allows
    // names none, and keeps none).
    for (TElement& d : Dzieci) {
        if (d.Rodzic)
            d.Rodzic = this;
    }
    for (TElement& r : Rodzice) {
        if (r.Rodzic)
            r.Rodzic = this;
    }
}

// ---- parts and entries ----------------------------------------------------------

ObiektGraficzny* TElement::GetObiektGraficzny(int ktora, int indeks)
{
    return const_cast<ObiektGraficzny*>(static_cast<const TElement*>(this)->GetObiektGraficzny(ktora, indeks));
}

const ObiektGraficzny* TElement::GetObiektGraficzny(int ktora, int indeks) const
{
    if (ktora == 0)
        return &Osoba;
    if (ktora != 1)
        return nullptr;
    // A couple box has a single second part, so the index is ignored.
    if (IsZwiazek())
        return &Para.Obiekt;
    if (indeks >= 0 && indeks < static_cast<int>(Zwiazki.size()))
        return &Zwiazki[static_cast<size_t>(indeks)].Obiekt;
    return nullptr;
}

int TElement::CountZwiazki(bool wszystkie) const
{
    if (wszystkie)
        return static_cast<int>(Zwiazki.size());
    int n = 0;
    for (const TElementZwiazek& z : Zwiazki) {
        if (z.Widoczny)
            ++n;
    }
    return n;
}

QString TElement::GetPartNode(int ktora, int indeks, StructureTreeNode** wezel, TDaneOsoby** osoba) const
{
    StructureTreeNode* w = nullptr;
    const ObiektGraficzny* czesc = nullptr;
    if (ktora == 0) {
        w = Wezel;
        czesc = &Osoba;
    } else if (ktora == 1 && IsZwiazek()) {
        w = Para.Wezel;
        czesc = &Para.Obiekt;
    } else if (ktora == 1 && indeks >= 0 && indeks < static_cast<int>(Zwiazki.size())) {
        w = Zwiazki[static_cast<size_t>(indeks)].Wezel;
        czesc = &Zwiazki[static_cast<size_t>(indeks)].Obiekt;
    }
    // Both outputs are optional, and when given they are written even for a part that does not
    // exist, so no old value survives.
    if (wezel)
        *wezel = w;
    if (osoba)
        *osoba = czesc ? czesc->Osoba : nullptr;
    return czesc ? czesc->Podpis : QString();
}

int TElement::CountDzieci() const
{
    int n = 0;
    for (const TElement& d : Dzieci) {
        if (d.Widoczny)
            ++n;
    }
    return n;
}

int TElement::CountRodzice(bool wszystkie) const
{
    int n = 0;
    for (const TElement& r : Rodzice) {
        // The -1 test comes first because unset partner ids are also -1: with IdDrugi at -1, a
        // parent without a child id would otherwise be counted.
        if (r.IdDziecka == -1 || (r.IdDziecka != Para.IdPartnera && r.IdDziecka != Para.IdDrugi))
            continue;
        if (wszystkie || r.Widoczny)
            ++n;
    }
    return n;
}

// The cursor is stored in the element, so two nested walks over the same element disturb each
// other. With entries visible, hidden, visible, the calls true, false, false give entry 0, entry 2
// and null.
TElementZwiazek* TElement::NextVisibleZwiazek(bool pierwszy)
{
    const int start = pierwszy ? 0 : KursorZwiazku + 1;
    for (int i = std::max(start, 0); i < static_cast<int>(Zwiazki.size()); ++i) {
        if (Zwiazki[static_cast<size_t>(i)].Widoczny) {
            KursorZwiazku = i;
            return &Zwiazki[static_cast<size_t>(i)];
        }
    }
    return nullptr;
}

TElementZwiazek* TElement::FindZwiazekById(int idZwiazku)
{
    for (TElementZwiazek& z : Zwiazki) {
        if (z.IdZwiazku == idZwiazku)
            return &z;
    }
    return nullptr;
}

// The result is not an index into Zwiazki: with the second of three entries hidden, the third one
// gives 2.
int TElement::FindZwiazekIndex(int idOsoby) const
{
    int pozycja = 0;
    for (const TElementZwiazek& z : Zwiazki) {
        if (!z.Widoczny)
            continue;
        ++pozycja;
        if (z.IdPartnera == idOsoby || z.IdDrugi == idOsoby)
            return pozycja;
    }
    return 0;
}

int TElement::SumZwiazkiWidth(int liczba, bool wszystkie, const TUstawiniaWidoku& u) const
{
    int suma = 0;
    // The limit counts hidden entries too. For widths 100, 80 (hidden) and 60, a count of 2 gives
    // 100, or 180 when all are asked for.
    const int n = std::min(liczba, static_cast<int>(Zwiazki.size()));
    for (int i = 0; i < n; ++i) {
        const TElementZwiazek& z = Zwiazki[static_cast<size_t>(i)];
        if (wszystkie || z.Widoczny)
            suma += z.Obiekt.GetWidth(&u);
    }
    return suma;
}

// ---- geometry -----------------------------------------------------------------------

int TElement::GetFullWidth(const TUstawiniaWidoku& u) const
{
    const int w = Osoba.GetWidth(&u);
    if (u.Tryb == TrybWachlarz || !isRowLayout(u))
        return w;
    if (IsZwiazek())
        return w + Para.Obiekt.GetWidth(&u);
    int suma = w;
    for (const TElementZwiazek& z : Zwiazki) {
        if (z.Widoczny)
            suma += z.Obiekt.GetWidth(&u);
    }
    return suma;
}

// With a person height of 40, an entry height of 30 and two visible entries, a stacked person box
// is 40 + 2 * 30 = 100 high and one in a row is 30. A couple box is 80 stacked and 40 in a row.
int TElement::GetFullHeight(const TUstawiniaWidoku* u) const
{
    const int p = Osoba.Height;
    const int e = u ? u->GetWysokoscRamki() : p;
    if (u) {
        const bool wiersze = isRowLayout(*u);
        if (!wiersze && IsZwiazek())
            return 2 * p;
        if (wiersze && !IsZwiazek())
            return e;
        if (wiersze && IsZwiazek())
            return p;
    }
    return p + CountZwiazki(false) * e;
}

ChartRect TElement::GetBoxRect(const TUstawiniaWidoku& u) const
{
    const int x = Osoba.GetLeft();
    const int y = Osoba.GetTop();
    return {x, y, x + GetFullWidth(u), y + GetFullHeight(&u)};
}

bool TElement::HitTest(int x, int y, const TUstawiniaWidoku& u)
{
    // Cleared first, so a miss does not leave the node of an earlier hit.
    WezelTrafiony = nullptr;
    const bool wachlarz = u.Tryb == TrybWachlarz;
    const bool wiersze = isRowLayout(u);
    const int X = Osoba.GetLeft();
    const int Y = Osoba.GetTop();
    const int szerokoscOsoby = Osoba.GetWidth(&u);
    int W = szerokoscOsoby;
    const int H = GetFullHeight(&u);
    if (IsZwiazek() && wiersze && !wachlarz)
        W += Para.Obiekt.GetWidth(&u);

    // Entries are tested before the person because in the stacked layout the full height H covers
    // them too, and the person would take their hits. A point on a shared edge therefore goes to
    // the entry. Hidden entries take no space.
    if (!IsZwiazek()) {
        const int e = u.GetWysokoscRamki();
        int ex = wiersze ? X + W : X;
        int ey = wiersze ? Y : Y + Osoba.Height;
        for (TElementZwiazek& z : Zwiazki) {
            if (!z.Widoczny)
                continue;
            const int ew = z.Obiekt.GetWidth(&u);
            if (x >= ex && x <= ex + ew && y >= ey && y <= ey + e) {
                WezelTrafiony = z.Wezel;
                return true;
            }
            if (wiersze)
                ex += ew;
            else
                ey += e;
        }
    }

    if (x >= X && x <= X + W && y >= Y && y <= Y + H) {
        WezelTrafiony = Wezel;
        if (IsZwiazek() && !wachlarz) {
            // The dividing edge belongs to the first half: stacked with a person height of 40, H
            // is 80, so Y + 40 still hits the first partner and Y + 41 the second.
            const bool drugaPolowa = wiersze ? x > X + szerokoscOsoby : y > Y + H / 2;
            if (drugaPolowa)
                WezelTrafiony = Para.Wezel;
        }
        return true;
    }

    if (IsZwiazek() && Para.IdZwiazku != -1 && wachlarz) {
        const int x2 = Para.Obiekt.GetLeft();
        const int y2 = Para.Obiekt.GetTop();
        return x >= x2 && x <= x2 + Para.Obiekt.GetWidth(&u) && y >= y2 && y <= y2 + H;
    }
    return false;
}

int TElement::GetStylCzesci(const TUstawiniaWidoku& u, bool flaga, const ObiektGraficzny& czesc) const
{
    if (!czesc.Osoba)
        return flaga ? 10 : 8;
    // In the fan the flag matters only for parts without a person record, which are handled above.
    if (flaga && u.Tryb != TrybWachlarz)
        return 10;
    switch (czesc.Plec) {
    case 1:
        return 0;
    case 0:
        return 2;
    default:
        return 9;
    }
}

int RodzajStyluCzesci(const TElement& element, const TUstawiniaWidoku& u, bool flaga, const ObiektGraficzny& czesc)
{
    return element.GetStylCzesci(u, flaga, czesc);
}

// The test is by exclusion, so a newly added mode counts as having the photo field unless it is
// excluded here.
bool HasPoleZdjecia(const TUstawiniaWidoku& u)
{
    return u.ZdjeciaType != 3;
}
