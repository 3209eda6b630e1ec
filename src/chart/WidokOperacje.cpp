/*
 * Finds, shows, hides, highlights and marks the elements of a chart, a tree of TElement nodes that
 * branches through Dzieci and Rodzice from Korzen, with further roots in Rodzenstwo. The public
 * functions take an optional element: given one they work on its branch, and given null they start
 * from the view's roots. Recursive helpers in the unnamed namespaces do the walking and keep no
 * state of their own; results go into the elements, the view, the database or a caller's range.
 * Hit tests and centring read rectangles and the Narysowany flag left by drawing, so they need a
 * drawn chart. Marking and group changes follow Widoczny, so visibility has to be settled before
 * them.
 */
#include "chart/WidokOperacje.h"

#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"
#include "datafile/RecordTextServices.h"
#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/ZestawParametrow.h"

#include <algorithm>
#include <cmath>

namespace {

// The TypZob value of a view drawn as boxes. The code here treats every other value as the linear
// structure, with one row per person.
constexpr int TypZobRamki = 1;

bool isRoot(const TElement& e)
{
    return e.Rola == TElementPola::RolaKorzen;
}

// The view's own database wins over the global one. Both can be null, so callers test the result
// before using it.
KVBaza* bazaWidoku(const TWidokChart& widok)
{
    return widok.Baza ? widok.Baza : gBaza;
}

// Does nothing without a callback or a tree node. ustawiony is only ever raised to true here, so
// one flag can gather the result of several calls.
void setImage(const ObrazyWezlow* obrazy, StructureTreeNode* wezel, bool widoczny, bool& ustawiony)
{
    if (!obrazy || !obrazy->ustaw || !wezel)
        return;
    obrazy->ustaw(wezel, widoczny ? obrazy->pokazany : obrazy->ukryty);
    ustawiony = true;
}

// Every box part that shows a person, with the person: the person part, the
// partner of each union entry (visible ones only, when asked) and the wife's
// half of a couple box.
template <class Fn>
void forEachPersonPart(TElement& e, bool tylkoWidoczneWpisy, Fn fn)
{
    // Parts are passed on even when their Osoba is null, so each callback has to check that
    // pointer itself.
    fn(e.Osoba);
    // A couple box has exactly two halves and its union entries are not walked; tylkoWidoczneWpisy
    // has no effect on it.
    if (e.IsZwiazek()) {
        fn(e.Para.Obiekt);
        return;
    }
    for (TElementZwiazek& z : e.Zwiazki) {
        if (z.Widoczny || !tylkoWidoczneWpisy)
            fn(z.Obiekt);
    }
}

// Every element from the element through its children and parents, and at
// the top level the further roots.
template <class Fn>
void walkAll(TElement& e, Fn& fn)
{
    // The element comes before its children and parents. fn is taken by reference, so one functor
    // object serves the whole recursion. It must not add or remove elements, because the loops of
    // the levels above are still running over those lists.
    fn(e);
    for (TElement& d : e.Dzieci)
        walkAll(d, fn);
    for (TElement& r : e.Rodzice)
        walkAll(r, fn);
}
template <class Fn>
void walkView(TWidokChart& widok, TElement* element, Fn fn)
{
    // A given element limits the walk to its own branch; the further roots are visited only when
    // the whole view is walked.
    if (element) {
        walkAll(*element, fn);
        return;
    }
    walkAll(widok.Korzen, fn);
    for (TElement& r : widok.Rodzenstwo)
        walkAll(r, fn);
}

// ---- hit test ------------------------------------------------------------------------------

bool hitLinear(TElement& e, int x, int y)
{
    // Cleared before the test, so a miss does not leave the node of an earlier hit behind. On a
    // hit it tells the caller which of the element's rows was struck: the person, the second half
    // or a union entry.
    e.WezelTrafiony = nullptr;
    if (e.Osoba.ProstokatWiersza.Contains(x, y)) {
        e.WezelTrafiony = e.Wezel;
        return true;
    }
    if (e.IsZwiazek()) {
        if (e.Para.Obiekt.ProstokatWiersza.Contains(x, y)) {
            e.WezelTrafiony = e.Para.Wezel;
            return true;
        }
        return false;
    }
    for (TElementZwiazek& z : e.Zwiazki) {
        if (z.Widoczny && z.Obiekt.ProstokatWiersza.Contains(x, y)) {
            e.WezelTrafiony = z.Wezel;
            return true;
        }
    }
    return false;
}

// Depth first, the element before its children and the children before its parents, so where areas
// overlap the first in that order wins. A hidden or missed element does not end the search: its
// relatives are still tried.
TElement* findAt(TWidokChart& widok, TElement& e, int x, int y)
{
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    if (widok.Widok.TypZob == TypZobRamki) {
        // Boxes must also be drawn, and the order of the conditions keeps HitTest from running on
        // an element that is hidden or has no drawn box.
        if (e.Widoczny && e.Narysowany && e.HitTest(x, y, u))
            return &e;
    } else if (e.Widoczny && hitLinear(e, x, y)) {
        return &e;
    }
    for (TElement& d : e.Dzieci) {
        if (TElement* t = findAt(widok, d, x, y))
            return t;
    }
    for (TElement& r : e.Rodzice) {
        if (TElement* t = findAt(widok, r, x, y))
            return t;
    }
    return nullptr;
}

// ---- visibility ------------------------------------------------------------------------------

bool setBranch(TElement& e, bool elementFlag, bool unionsFlag, int unionIndex, bool parentsFlag, bool childrenFlag,
               bool visible, const ObrazyWezlow* obrazy)
{
    bool ustawiony = false;
    if (elementFlag) {
        // A root element is never hidden or shown here. The image below therefore follows
        // e.Widoczny and not the requested value, so a root's node keeps matching its real state.
        if (!isRoot(e))
            e.Widoczny = visible;
        setImage(obrazy, e.Wezel, e.Widoczny, ustawiony);
        if (e.IsZwiazek())
            setImage(obrazy, e.Para.Wezel, e.Widoczny, ustawiony);
    }
    if (unionsFlag) {
        for (int i = 0; i < static_cast<int>(e.Zwiazki.size()); ++i) {
            // -1 means every union entry; with unionIndex 1 only the second entry changes.
            if (unionIndex != -1 && unionIndex != i)
                continue;
            TElementZwiazek& z = e.GetZwiazek(i);
            z.Widoczny = visible;
            setImage(obrazy, z.Wezel, visible, ustawiony);
            // Raised even when no image callback was given, so a changed union entry counts by
            // itself.
            ustawiony = true;
        }
    }
    if (childrenFlag) {
        for (TElement& d : e.Dzieci)
            ustawiony = setBranch(d, true, true, -1, true, true, visible, obrazy) || ustawiony;
    }
    if (parentsFlag) {
        for (TElement& r : e.Rodzice)
            ustawiony = setBranch(r, true, true, -1, true, true, visible, obrazy) || ustawiony;
    }
    return ustawiony;
}

// Visibility runs down the children: a person shows only if the parent element shows and the
// person's sex is asked for, so a hidden person hides all descendants whose Plec is 0 or 1. With
// mezczyzni true and kobiety false, a daughter's sons vanish while a son's sons stay. Parents are
// not walked.
bool bySex(TElement& e, bool rodzicWidoczny, bool mezczyzni, bool kobiety, const ObrazyWezlow* obrazy)
{
    bool ustawiony = false;
    // A root stays visible whatever its sex, otherwise the whole tree below it would go. A Plec
    // other than 0 or 1 leaves the flag as it was.
    if (isRoot(e))
        e.Widoczny = true;
    else if (e.Osoba.Plec == 0)
        e.Widoczny = rodzicWidoczny && kobiety;
    else if (e.Osoba.Plec == 1)
        e.Widoczny = rodzicWidoczny && mezczyzni;
    setImage(obrazy, e.Wezel, e.Widoczny, ustawiony);
    for (TElementZwiazek& z : e.Zwiazki) {
        // Partners follow the person they are listed under; their own sex is not looked at.
        z.Widoczny = e.Widoczny;
        setImage(obrazy, z.Wezel, z.Widoczny, ustawiony);
    }
    for (TElement& d : e.Dzieci)
        ustawiony = bySex(d, e.Widoczny, mezczyzni, kobiety, obrazy) || ustawiony;
    return ustawiony;
}

// Changes union entries only, never the elements, and goes down through children. The result says
// whether there was any entry at all, with or without tree nodes to update.
bool spouses(TElement& e, bool widoczne, const ObrazyWezlow* obrazy)
{
    bool byly = false;
    for (TElementZwiazek& z : e.Zwiazki) {
        z.Widoczny = widoczne;
        bool ustawiony = false;
        setImage(obrazy, z.Wezel, widoczne, ustawiony);
        byly = true;
    }
    for (TElement& d : e.Dzieci)
        byly = spouses(d, widoczne, obrazy) || byly;
    return byly;
}

// ---- highlights ---------------------------------------------------------------------------

// Part types: 1 the person of a person box, 2 a partner, 3 a couple half.
bool highlighted(const ObiektGraficzny& czesc, quint16 filtr, int typ)
{
    if (!czesc.Osoba)
        return false;
    const auto on = [filtr](int n) { return (filtr & (1u << n)) != 0; };
    bool anyKind = false;
    for (int n = 1; n <= 7; ++n)
        anyKind = anyKind || on(n);
    // With none of the seven bits set each group would pass and everybody would be highlighted, so
    // an empty filter is answered here. Bit 0 alone counts as empty.
    if (!anyKind)
        return false;
    const bool kind = !(on(7) || on(1) || on(2)) || (on(7) && typ == 1) || (on(1) && typ == 2) || (on(2) && typ == 3);
    const TDaneOsoby& o = *czesc.Osoba;
    const bool sex = !(on(3) || on(4)) || (on(4) && o.IsMezczyzna()) || (on(3) && o.IsKobieta());
    const bool life = !(on(5) || on(6)) || (on(5) && !o.Zmarla) || (on(6) && o.Zmarla);
    return kind && sex && life;
}

// ---- searches ------------------------------------------------------------------------------

int partnerInUnion(const TWidokChart& widok, const TElementZwiazek& z, int idOsoby)
{
    const TRodzina* u = z.Zwiazek;
    if (!u) {
        if (KVBaza* b = bazaWidoku(widok))
            u = b->FindZwiazek(z.IdZwiazku);
    }
    if (!u)
        return -1;
    if (u->Maz == idOsoby)
        return u->Zona;
    if (u->Zona == idOsoby)
        return u->Maz;
    return -1;
}

// Ignores visibility, so people in hidden elements are found too.
bool contains(const TWidokChart& widok, const TElement& e, int idOsoby, bool zPartnerami)
{
    // A couple element's Id is the number of its union, so both spouses are compared through their
    // own fields, whatever zPartnerami says.
    if (e.IsZwiazek()) {
        if (e.Para.IdPartnera == idOsoby || e.Para.IdDrugi == idOsoby)
            return true;
    } else {
        if (e.Id == idOsoby)
            return true;
        if (zPartnerami) {
            for (const TElementZwiazek& z : e.Zwiazki) {
                if (partnerInUnion(widok, z, e.Id) == idOsoby)
                    return true;
            }
        }
    }
    for (const TElement& d : e.Dzieci) {
        if (contains(widok, d, idOsoby, zPartnerami))
            return true;
    }
    for (const TElement& r : e.Rodzice) {
        if (contains(widok, r, idOsoby, zPartnerami))
            return true;
    }
    return false;
}

// Finds another person's element that lists the same union, such as the other spouse drawn
// elsewhere. Only visible, drawn person boxes count, and the search goes through children, not
// parents.
TElement* sameUnion(TElement& e, int idZwiazku, int idOsoby)
{
    if (e.Widoczny && e.Narysowany && !e.IsZwiazek() && e.Id != idOsoby) {
        for (const TElementZwiazek& z : e.Zwiazki) {
            if (z.IdZwiazku == idZwiazku)
                return &e;
        }
    }
    for (TElement& d : e.Dzieci) {
        if (TElement* t = sameUnion(d, idZwiazku, idOsoby))
            return t;
    }
    return nullptr;
}

// Keeps for each generation the largest union count of any one person, not the sum. Depth starts
// at 1 and is stored at index depth - 1: persons with 1 and 3 unions at depth 2 leave 3 at index
// 1. Couple boxes add no count, but their children still lie one level deeper.
void countUnions(std::vector<int>& liczby, const TElement& e, size_t glebokosc)
{
    if (!e.IsZwiazek()) {
        // Generations skipped so far, such as those made of couple boxes, are filled with 0.
        if (liczby.size() < glebokosc)
            liczby.resize(glebokosc, 0);
        liczby[glebokosc - 1] = std::max(liczby[glebokosc - 1], e.CountZwiazki(false));
    }
    for (const TElement& d : e.Dzieci)
        countUnions(liczby, d, glebokosc + 1);
}

// Right-trimmed caption of a person field; none for no attribute.
QString attributeCaption(int idPola)
{
    if (idPola < 0)
        return QString();
    QString t = TDaneOsoby::GetFieldName(idPola);
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

} // namespace

TElement* FindElementAt(TWidokChart& widok, TElement* element, int x, int y)
{
    if (element)
        return findAt(widok, *element, x, y);
    if (TElement* t = findAt(widok, widok.Korzen, x, y))
        return t;
    for (TElement& r : widok.Rodzenstwo) {
        if (TElement* t = findAt(widok, r, x, y))
            return t;
    }
    return nullptr;
}

namespace {

// The row rectangle of the element's last drawn row: its union entry's or
// second half's when the row was one of those, else the person part's.
ChartRect rowRectOf(const TElement& e)
{
    ChartRect r = e.Osoba.ProstokatWiersza;
    const auto later = [&r](const ChartRect& c) {
        // Empty rectangles are passed over, and the lowest row wins: with the person at top 48 and
        // partners at 72 and 96, the row at 96 is returned.
        if (!c.IsEmpty() && c.top > r.top)
            r = c;
    };
    if (e.IsZwiazek())
        later(e.Para.Obiekt.ProstokatWiersza);
    for (const TElementZwiazek& z : e.Zwiazki)
        later(z.Obiekt.ProstokatWiersza);
    return r;
}

} // namespace

void CenterOnElement(TWidokChart& widok, const TElement& element)
{
    // An element that was not drawn has no current rectangle to centre on, so the scroll position
    // stays as it was.
    if (!element.Narysowany)
        return;
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    if (widok.Widok.TypZob != TypZobRamki) {
        // Onto the rectangle the linear structure drew the element's row in
        // (rows are 24 apart below the caption row and the top offset).
        const ChartRect r = rowRectOf(element);
        widok.ScrollX = 0;
        // Rows are centred without the scale. A row with top 480 and height 24 in a window 600
        // high gives 480 + 12 - 300 = 192. A row near the top gives a negative value, which is not
        // clamped here.
        widok.ScrollY = r.top + r.Height() / 2 - u.WysokoscOkna / 2;
        return;
    }
    const double skala = u.Skala / 100.0;
    const ChartRect r = element.GetBoxRect(u);
    // The window size is in pixels and the box in chart units, so the window is divided by the
    // scale first. At Skala 50 a window 800 wide covers 1600 units; a box with left 1000 and width
    // 200 gives 1100 - 800 = 300.
    widok.ScrollX = static_cast<int>(std::trunc(r.left + r.Width() / 2 - u.SzerokoscOkna / skala * 0.5));
    widok.ScrollY = static_cast<int>(std::trunc(r.top + r.Height() / 2 - u.WysokoscOkna / skala * 0.5));
}

bool CenterOnAllInOne(TWidokChart& widok, int idOsoby)
{
    const KVDrzewo& graf = widok.Graf;
    const KVDrzewoSettings& s = graf.Ustawienia;
    // A negative idOsoby means the first highlighted person of the graph, or the view's own person
    // when none is highlighted.
    const int id = idOsoby >= 0 ? idOsoby : s.Wyroznione.empty() ? widok.Widok.cIdOsoby : s.Wyroznione.front();
    // The first node of that person is used if several carry the same Id. When none does, the
    // function returns false and leaves the scroll position alone.
    for (const KVDrzewoItem& n : graf.Osoby) {
        if (!n.person || n.person->Id != id)
            continue;
        const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
        // The lower limit of 1 percent keeps the divisions below from dividing by zero.
        const double skala = std::max(u.Skala, 1) / 100.0;
        widok.ScrollX =
            static_cast<int>(std::trunc(n.GetPdfX(s) + n.GetPdfWidth() / 2 - u.SzerokoscOkna / skala * 0.5));
        widok.ScrollY =
            static_cast<int>(std::trunc(n.GetPdfY(s) + n.GetPdfHeight() / 2 - u.WysokoscOkna / skala * 0.5));
        return true;
    }
    return false;
}

// With no element the same flags and unionIndex are applied to the main root and to each further
// root in turn.
bool SetBranchVisible(TWidokChart& widok, TElement* element, bool elementFlag, bool unionsFlag, int unionIndex,
                      bool parentsFlag, bool childrenFlag, bool visible, const ObrazyWezlow* obrazy)
{
    if (element)
        return setBranch(*element, elementFlag, unionsFlag, unionIndex, parentsFlag, childrenFlag, visible, obrazy);
    bool ustawiony =
        setBranch(widok.Korzen, elementFlag, unionsFlag, unionIndex, parentsFlag, childrenFlag, visible, obrazy);
    for (TElement& r : widok.Rodzenstwo)
        ustawiony =
            setBranch(r, elementFlag, unionsFlag, unionIndex, parentsFlag, childrenFlag, visible, obrazy) || ustawiony;
    return ustawiony;
}

bool PokazWgPlci(TWidokChart& widok, TElement* element, bool rodzicWidoczny, bool mezczyzni, bool kobiety,
                 const ObrazyWezlow* obrazy)
{
    if (element)
        return bySex(*element, rodzicWidoczny, mezczyzni, kobiety, obrazy);
    bool ustawiony = bySex(widok.Korzen, rodzicWidoczny, mezczyzni, kobiety, obrazy);
    for (TElement& r : widok.Rodzenstwo)
        ustawiony = bySex(r, true, mezczyzni, kobiety, obrazy) || ustawiony;
    return ustawiony;
}

bool PokazWspolmalzonkow(TWidokChart& widok, TElement* element, bool widoczne, const ObrazyWezlow* obrazy)
{
    if (element)
        return spouses(*element, widoczne, obrazy);
    bool byly = spouses(widok.Korzen, widoczne, obrazy);
    for (TElement& r : widok.Rodzenstwo)
        byly = spouses(r, widoczne, obrazy) || byly;
    return byly;
}

// Writes the flag on every part walked, true or false, so highlights from an earlier filter go out
// in the same pass. Hidden elements are updated too and are right when shown later.
void ZaznaczGrupy(TWidokChart& widok, TElement* element)
{
    const quint16 filtr = widok.Widok.Ustawienia.Wyroznienia;
    walkView(widok, element, [filtr](TElement& e) {
        if (e.IsZwiazek()) {
            e.Osoba.Wyrozniony = highlighted(e.Osoba, filtr, 3);
            e.Para.Obiekt.Wyrozniony = highlighted(e.Para.Obiekt, filtr, 3);
            return;
        }
        e.Osoba.Wyrozniony = highlighted(e.Osoba, filtr, 1);
        for (TElementZwiazek& z : e.Zwiazki)
            z.Obiekt.Wyrozniony = highlighted(z.Obiekt, filtr, 2);
    });
}

bool ContainsOsoba(TWidokChart& widok, const TElement* element, int idOsoby, bool zPartnerami)
{
    // With no element the search covers the tree of the main root.
    return contains(widok, element ? *element : widok.Korzen, idOsoby, zPartnerami);
}

TElement* ZnajdzTenSamZwiazek(TWidokChart& widok, TElement* element, int idZwiazku, int idOsoby)
{
    if (element)
        return sameUnion(*element, idZwiazku, idOsoby);
    if (TElement* t = sameUnion(widok.Korzen, idZwiazku, idOsoby))
        return t;
    for (TElement& r : widok.Rodzenstwo) {
        if (TElement* t = sameUnion(r, idZwiazku, idOsoby))
            return t;
    }
    return nullptr;
}

// Collects the numbers of visible persons and unions, with the persons' pictures and events, into
// the given range, or into the database's own range when none is given.
void MarkOsobyWidoku(TWidokChart& widok, TElement* element, const std::function<bool(const TDaneOsoby&)>& pokazana,
                     ZakresId* zakres)
{
    KVBaza* baza = bazaWidoku(widok);
    if (!baza)
        return;
    const auto dodaj = [baza, zakres](int id) {
        if (zakres)
            zakres->Dodaj(id);
        else
            baza->AddToZakres(id);
    };
    walkView(widok, element, [&dodaj, &pokazana](TElement& e) {
        // Skips only this element; the walk still goes on to its relatives, which may be visible.
        if (!e.Widoczny)
            return;
        forEachPersonPart(e, true, [&dodaj, &pokazana](ObiektGraficzny& czesc) {
            const TDaneOsoby* o = czesc.Osoba;
            if (!o || o->Id == -1)
                return;
            dodaj(o->Id);
            // The person's number is already in by now: the filter decides only about pictures and
            // events. An empty function lets them in for everybody.
            if (pokazana && !pokazana(*o))
                return;
            for (int id : o->Zdjecia)
                dodaj(id);
            for (int id : o->Zdarzenia)
                dodaj(id);
        });
        if (e.IsZwiazek()) {
            // For a couple box this is the union's number; person boxes add the numbers of their
            // visible union entries below.
            dodaj(e.Id);
            return;
        }
        for (const TElementZwiazek& z : e.Zwiazki) {
            if (z.Widoczny)
                dodaj(z.IdZwiazku);
        }
    });
}

void PoliczZwiazkiPokolen(TWidokChart& widok, TElement* element)
{
    if (element) {
        // For a single element the list is not cleared: its branch is merged into the maxima
        // already there, with the element counted as generation 1.
        countUnions(widok.ZwiazkiPokolen, *element, 1);
        return;
    }
    widok.ZwiazkiPokolen.clear();
    countUnions(widok.ZwiazkiPokolen, widok.Korzen, 1);
    for (const TElement& r : widok.Rodzenstwo)
        countUnions(widok.ZwiazkiPokolen, r, 1);
}

// Adds rodzina to the group lists of either the persons or the unions shown, as osoby decides.
// Grave cards and group photographs are reached through persons, so their flags matter only when
// osoby is true.
void DodajDoRodziny(TWidokChart& widok, TElement* element, const QString& rodzina, bool osoby, bool kartyGrobow,
                    bool zdjeciaGrupowe, bool widokTez)
{
    KVBaza* baza = bazaWidoku(widok);
    if (!baza)
        return;
    // The view's own list is extended once, before the walk, whatever elements are visible.
    if (widokTez)
        widok.Widok.Rodzina = AddRodzinaToList(*baza, widok.Widok.Rodzina, rodzina, false);
    walkView(widok, element, [&](TElement& e) {
        if (!e.Widoczny)
            return;
        if (osoby) {
            forEachPersonPart(e, true, [&](ObiektGraficzny& czesc) {
                TDaneOsoby* o = czesc.Osoba;
                if (!o)
                    return;
                o->SetRareText(TDaneOsoby::PoleGrupa, AddRodzinaToList(*baza, o->Grupa(), rodzina, false));
                if (kartyGrobow) {
                    if (TKartaGrobu* k = baza->FindKartaGrobuForOsoba(o->Id))
                        k->Rodzina = AddRodzinaToList(*baza, k->Rodzina, rodzina, false);
                }
                if (zdjeciaGrupowe) {
                    for (const auto& g : baza->ZdjeciaGrupowe) {
                        if (g->FindElementByOsoba(o->Id))
                            g->Rodzina = AddRodzinaToList(*baza, g->Rodzina, rodzina, false);
                    }
                }
            });
            // Ends the persons' case; without it the unions would be given the group as well.
            return;
        }
        const auto addToUnion = [&](int idZwiazku) {
            if (TRodzina* z = baza->FindZwiazek(idZwiazku))
                z->GRUPA = AddRodzinaToList(*baza, z->GRUPA, rodzina, false);
        };
        if (e.IsZwiazek()) {
            addToUnion(e.Id);
            return;
        }
        for (const TElementZwiazek& z : e.Zwiazki) {
            if (z.Widoczny)
                addToUnion(z.IdZwiazku);
        }
    });
}

// Copies the number each visible part carries in the chart into the chosen field of its person. A
// person shown in several places is written once per place, so the part walked last has the final
// word.
void WpiszNumerDoAtrybutu(TWidokChart& widok, TElement* element, int idPola)
{
    walkView(widok, element, [idPola](TElement& e) {
        if (!e.Widoczny)
            return;
        forEachPersonPart(e, true, [idPola](ObiektGraficzny& czesc) {
            if (czesc.Osoba)
                czesc.Osoba->SetAttributeText(idPola, czesc.Numer);
        });
    });
}

// Column 0 is the title, 1 to 4 the description lines and 5 and 6 the union description. Other
// columns get an empty caption.
QString GetLinearColumnCaption(const TWidokChart& widok, int kolumna)
{
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    const QString opisZwiazku = GetTekst(68);
    switch (kolumna) {
    case 0: {
        const QString format = PodajFormatTytulu(u.Zestaw.Tytul).trimmed();
        return format.isEmpty() ? QStringLiteral("error") : format;
    }
    case 1:
    case 2:
    case 3:
    case 4: {
        // Columns count from 1 and the lines from 0, so column 1 reads LinieOpisu[0] and column 4
        // reads LinieOpisu[3].
        const DescriptionLine& linia = u.Zestaw.LinieOpisu[static_cast<size_t>(kolumna - 1)];
        QString tekst = attributeCaption(linia.attribute1);
        const QString drugi = attributeCaption(linia.attribute2);
        if (!drugi.trimmed().isEmpty())
            tekst += QStringLiteral(" i ") + drugi;
        // The test is needed because an empty string has no first character to change.
        if (!tekst.isEmpty())
            tekst[0] = tekst[0].toUpper();
        return tekst;
    }
    // One line of union description fills column 5 with the plain caption and leaves 6 empty; two
    // lines give "#1" here and "#2" in column 6. For any other count both are empty.
    case 5:
        if (u.OpisZwLiczbaLinii == 1)
            return opisZwiazku;
        if (u.OpisZwLiczbaLinii == 2)
            return opisZwiazku + QStringLiteral(" #1");
        return QString();
    case 6:
        return u.OpisZwLiczbaLinii == 2 ? opisZwiazku + QStringLiteral(" #2") : QString();
    default:
        return QString();
    }
}

// Marks what a stored view would show without putting it on screen: a temporary chart is built
// from it, marked and dropped on return.
void DodajWidokDoZakresu(KVBaza& otwarta, const TWidok& widok)
{
    TWidokChart kopia(widok, &otwarta);
    ChartBuildContext kontekst;
    BudujWidok(kontekst, kopia);
    kopia.ApplyZestawParametrow(kopia.Widok.Ustawienia.IDZestaw);
    kopia.BuildOpisy(nullptr, 1, true);
    // Has to come after the tree is built and before the marking, which goes by the Widoczny
    // flags.
    kopia.ApplyUkryte(nullptr, true);
    MarkOsobyWidoku(kopia);
}
