/*
 * Builds the element tree of one chart view from the database's persons and unions, starting at
 * the root person. BudujWidok empties the tree and the context, then by the view type walks the
 * descendants, the ancestors or, for type 3, first the one and then the other, all hung on the
 * same root element. Both walks share the context's sets of placed persons and unions, so a union
 * placed among the descendants counts as met again among the ancestors. The recursive functions
 * find the view through dialog.Widok, which must be set before they run, and take each element's
 * generation from the context's depth counters.
 */
#include "chart/BudujWidok.h"

#include "chart/TWidokChart.h"
#include "model/KVBaza.h"

#include <algorithm>

namespace {

constexpr int BezLimitu = 10; // a generation limit of 10 means no limit

// The other partner of the union, or -1 when the person is neither.
int partnerId(const TRodzina& z, int idOsoby)
{
    // The result is also -1 when the person is in the union but its other side is empty.
    if (z.Maz == idOsoby)
        return z.Zona;
    if (z.Zona == idOsoby)
        return z.Maz;
    return -1;
}

// A sibling element of the two-sided view: a child of that union.
void addSibling(TWidokChart& w, const TRodzina& z, const TDziecko& d)
{
    TElement& e = w.Rodzenstwo.Append();
    e.Id = d.IdOsoby;
    e.Rola = TElement::RolaPotomek;
    e.Zbudowany = true;
    e.Widoczny = true;
    e.IdZwiazkuRodzicow = z.ID;
    e.Adopcja = d.Adopcja != 0;
    e.Watpliwe = d.Watpliwe != 0;
    // Siblings are not checked against the placed persons, so someone who is a sibling by two
    // routes gets two elements. They are registered only if their own descendants are built.
    e.Powtorzony = false;
    e.Pokolenie = 0;
}

} // namespace

// ---- placed lists and collected ancestors -------------------------------------------

bool DodajOsobeWidoku(ChartBuildContext& dialog, int idOsoby)
{
    if (idOsoby == -1)
        return true;
    // The insert is itself the test, so asking also registers: for person 7 the first call gives
    // true, the second false.
    return dialog.UmieszczoneOsoby.insert(idOsoby).second;
}

bool DodajZwiazekWidoku(ChartBuildContext& dialog, int idZwiazku)
{
    if (idZwiazku == -1)
        return true;
    return dialog.UmieszczoneZwiazki.insert(idZwiazku).second;
}

void ZbierzPrzodka(ChartBuildContext& dialog, int idOsoby, int pokolenie)
{
    if (idOsoby == -1)
        return;
    // In any other mode nothing is stored. Duplicates are kept: a person who stands in two
    // collected unions is listed twice, perhaps with different generations.
    if (dialog.TrybZbierania == ChartBuildContext::ZbierajPierwsza)
        dialog.Przodkowie1.append({idOsoby, pokolenie});
    else if (dialog.TrybZbierania == ChartBuildContext::ZbierajDruga)
        dialog.Przodkowie2.append({idOsoby, pokolenie});
}

bool CzyOsobaZebrana(const ChartBuildContext& dialog, int idOsoby)
{
    const auto has = [idOsoby](const QList<QPair<int, int>>& lista) {
        return std::any_of(lista.begin(), lista.end(),
                           [idOsoby](const QPair<int, int>& p) { return p.first == idOsoby; });
    };
    return has(dialog.Przodkowie1) || has(dialog.Przodkowie2);
}

TElementZwiazek& DodajWpisZwiazku(TElement& element, int idZwiazku, int idPartnera)
{
    TElementZwiazek& z = element.Zwiazki.emplace_back(idZwiazku, idPartnera);
    z.Widoczny = true;
    z.Indeks = static_cast<int>(element.Zwiazki.size()) - 1;
    z.Obiekt.IdZwiazku = idZwiazku;
    return z;
}

// ---- the build ---------------------------------------------------------------------------

TRodzina* ChartBuildContext::RodzinaDziecka(const KVBaza& baza, int idOsoby)
{
    if (RodzinaDzieckaZIndeksu)
        return idOsoby == -1 ? nullptr : RodzinaDzieckaZIndeksu(idOsoby);
    constexpr int PytaniaBezIndeksu = 16;
    // The first 16 questions each search the database; the 17th fills the index, which answers
    // from then on. Because emplace keeps an existing entry, a child found in two unions stays
    // with the earlier one.
    if (!m_indeks && ++m_pytania > PytaniaBezIndeksu) {
        m_rodzinyDzieci.clear();
        for (const auto& z : baza.Zwiazki) {
            for (int j = 0; j < z->GetDzieckoCount(); ++j) {
                const TDziecko* d = z->GetDzieckoItem(j);
                if (d && d->Adopcja == 0)
                    m_rodzinyDzieci.emplace(d->IdOsoby, z.get());
            }
        }
        m_indeks = true;
    }
    if (!m_indeks)
        return baza.FindRodzinaByDziecko(idOsoby, false);
    if (idOsoby == -1)
        return nullptr;
    const auto it = m_rodzinyDzieci.find(idOsoby);
    return it == m_rodzinyDzieci.end() ? nullptr : it->second;
}

// The index holds plain pointers to the database's unions, so it must not outlive a change to
// them. BudujPotomkow and BudujPrzodkow do not call this themselves; run alone, they use the index
// the last build left.
void ChartBuildContext::NowaBudowa()
{
    m_pytania = 0;
    m_indeks = false;
    m_rodzinyDzieci.clear();
}

void BudujWidok(ChartBuildContext& dialog, TWidokChart& widok)
{
    // The database may have changed since the last build.
    dialog.NowaBudowa();
    TUstawiniaWidoku& u = widok.Widok.Ustawienia;

    widok.Korzen = TElement();
    widok.ZwiazkiPokolen.clear();
    widok.NajglebszePokolenieP = 0;
    widok.NajglebszePokolenieD = 0;
    u.ClearPowtorzoneZwiazki();
    dialog.Widok = &widok;
    // The collected ancestor lists and the collect mode are left alone here, so two builds in a
    // row can fill the first list and then the second.
    dialog.UmieszczoneOsoby.clear();
    dialog.UmieszczoneZwiazki.clear();
    dialog.GlebokoscPotomkow = 0;
    dialog.GlebokoscPrzodkow = 0;
    dialog.SciezkaPrzodkow.clear();

    TElement& korzen = widok.Korzen;
    korzen.Id = widok.Widok.cIdOsoby;
    korzen.Rola = TElement::RolaKorzen;
    korzen.Zbudowany = true;
    korzen.Widoczny = true;
    korzen.IndeksZwiazku = -1;
    korzen.IndeksDziecka = -1;
    // With the root registered first, a descendant line that leads back to the root is marked
    // repeated and not followed again.
    DodajOsobeWidoku(dialog, korzen.Id);

    widok.Rodzenstwo.clear();
    widok.PozycjaKorzenia = -1;

    switch (u.Tryb) {
    case 1:
        BudujPotomkow(dialog, widok);
        break;
    case 2:
    case 4:
        BudujPrzodkow(dialog, widok);
        break;
    case 3:
        BudujPotomkow(dialog, widok);
        BudujPrzodkow(dialog, widok);
        break;
    default:
        break;
    }
    korzen.Narysowany = true;
}

void BudujPotomkow(ChartBuildContext& dialog, TWidokChart& widok)
{
    dialog.Widok = &widok;
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    const bool obustronny = u.Tryb == 3;
    TElement& korzen = widok.Korzen;

    // In the two-sided view the root's partners and descendants appear only
    // when partners are shown.
    if (!(obustronny && u.PokazWspOsoby == 0))
        BudujPotomkowRek(dialog, korzen, true);
    widok.PozycjaKorzenia = -1;

    if (obustronny && widok.Baza) {
        int ostatniWlasny = -1;
        if (u.RodzOsoby != 0) {
            if (const TRodzina* z = dialog.RodzinaDziecka(*widok.Baza, korzen.Id)) {
                for (int j = 0; j < z->GetDzieckoCount(); ++j) {
                    const TDziecko* d = z->GetDzieckoItem(j);
                    if (!d)
                        continue;
                    if (d->IdOsoby == korzen.Id) {
                        // The position is the id of the sibling the root stands after. For
                        // children 5, 9, 12 with root 9, the siblings are 5 and 12 and the
                        // position is 5; with the root as the first child it stays -1.
                        widok.PozycjaKorzenia = widok.Rodzenstwo.empty() ? -1 : widok.Rodzenstwo.back().Id;
                        continue;
                    }
                    addSibling(widok, *z, *d);
                }
            }
            if (!widok.Rodzenstwo.empty())
                ostatniWlasny = widok.Rodzenstwo.back().Id;
        }
        if (u.RodzWsp != 0) {
            bool dodano = false;
            // These entries were made by the root's descendant walk above; when partners are not
            // shown there are none, and no partner's siblings are added.
            for (const TElementZwiazek& wpis : korzen.Zwiazki) {
                const TRodzina* z = dialog.RodzinaDziecka(*widok.Baza, wpis.IdPartnera);
                if (!z)
                    continue;
                for (int j = 0; j < z->GetDzieckoCount(); ++j) {
                    const TDziecko* d = z->GetDzieckoItem(j);
                    if (!d || d->IdOsoby == wpis.IdPartnera)
                        continue;
                    addSibling(widok, *z, *d);
                    dodano = true;
                }
            }
            // The root stands after its own siblings, before its partners'.
            if (dodano && ostatniWlasny != -1)
                widok.PozycjaKorzenia = ostatniWlasny;
        }
        // The root's own descendants are already placed, so a child reachable from both sides is
        // marked repeated in the sibling's branch.
        if (u.PokazPotomkiNaWidoku != 0) {
            for (TElement& r : widok.Rodzenstwo)
                BudujPotomkowRek(dialog, r, false);
        }
    }
    widok.NumerujPotomkow(nullptr);
}

void BudujPotomkowRek(ChartBuildContext& dialog, TElement& element, bool wywolanieKorzenia)
{
    TWidokChart& widok = *dialog.Widok;
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    // The depth is 1 for the root and for its siblings, and it is also the generation given to
    // their children.
    const int d = ++dialog.GlebokoscPotomkow;

    TDaneOsoby* osoba = widok.Baza ? widok.Baza->FindOsoba(element.Id) : nullptr;
    if (osoba) {
        widok.NajglebszePokolenieD = std::max(widok.NajglebszePokolenieD, d);
        DodajOsobeWidoku(dialog, osoba->Id);
        // Children are built to the view's limit, and never deeper than the
        // layout can place them.
        const bool dzieciWLimicie =
            (widok.Widok.MaxPotomkow == BezLimitu || d < widok.Widok.MaxPotomkow) && d <= TWidokChart::MaksPokolen;
        // Counts entries, not unions: if the first union is hidden for its unknown partner and the
        // second is shown, the second's entry has index 0 and the first's children get -1.
        int indeksWpisu = -1;
        for (int idZwiazku : osoba->Zwiazki) {
            TRodzina* z = widok.Baza->FindZwiazek(idZwiazku);
            if (!z)
                continue;
            const int partner = partnerId(*z, osoba->Id);
            bool nowyZwiazek = true;
            const bool maWpis = !(u.UkryjNN != 0 && partner == -1);
            if (maWpis) {
                TElementZwiazek& wpis = DodajWpisZwiazku(element, idZwiazku, partner);
                wpis.Zwiazek = z;
                if (wywolanieKorzenia) {
                    if (const TRodzina* rp = dialog.RodzinaDziecka(*widok.Baza, partner))
                        wpis.IdRodzicowPartnera = rp->ID;
                }
                // A union met again still gets its entry at this second place, but not its
                // children. A hidden union is not registered at all, and its children are built.
                nowyZwiazek = DodajZwiazekWidoku(dialog, idZwiazku);
                wpis.Obiekt.IdZwiazku = idZwiazku;
                if (!nowyZwiazek)
                    widok.Widok.Ustawienia.DodajPowtorzonyZwiazek(idZwiazku);
                ++indeksWpisu;
            }
            // With MaxPotomkow 3, children are added at depths 1 and 2 but not at 3, where persons
            // still get their union entries.
            if (!dzieciWLimicie || !nowyZwiazek)
                continue;
            for (int j = 0; j < z->GetDzieckoCount(); ++j) {
                const TDziecko* dz = z->GetDzieckoItem(j);
                if (!dz)
                    continue;
                TElement& c = element.Dzieci.Append();
                c.Id = dz->IdOsoby;
                c.Rola = TElement::RolaPotomek;
                c.Zbudowany = true;
                c.Widoczny = true;
                c.IdZwiazkuRodzicow = idZwiazku;
                c.IndeksZwiazku = maWpis ? indeksWpisu : -1;
                c.IndeksDziecka = j;
                // Here the field holds the parent through whom the child was reached; in the
                // ancestor walk it holds the child of the pair. Both are the person one step
                // nearer the root.
                c.IdDziecka = osoba->Id;
                c.Rodzic = &element;
                c.Adopcja = dz->Adopcja != 0;
                // Doubt is inherited: below one doubtful link the whole branch is doubtful.
                c.Watpliwe = element.Watpliwe || dz->Watpliwe != 0;
                c.Strona = TElement::StronaPotomkow;
                c.Pokolenie = d;
                c.Powtorzony = false;
                // An adopted child who will not be expanded is not registered, so the same person
                // can still be placed and expanded elsewhere as a child by birth.
                if (u.RozwijajAdopcje != 0 || !c.Adopcja)
                    c.Powtorzony = !DodajOsobeWidoku(dialog, c.Id);
            }
        }
        // Level 0 is the row of the root and its siblings. Each level keeps the largest union
        // count met there: persons with 1 and 3 unions at depth 2 leave 3 at index 1.
        const size_t poziom = static_cast<size_t>(d - 1);
        if (widok.ZwiazkiPokolen.size() <= poziom)
            widok.ZwiazkiPokolen.resize(poziom + 1, 0);
        widok.ZwiazkiPokolen[poziom] = std::max(widok.ZwiazkiPokolen[poziom], element.CountZwiazki(false));
    }

    // The walk goes deeper only after all the children here are registered, so a person who is
    // both a child and a further descendant of this element is expanded as the child. Skipping
    // repeated persons also ends loops in the data.
    for (TElement& c : element.Dzieci) {
        if (!c.Powtorzony && (u.RozwijajAdopcje != 0 || !c.Adopcja))
            BudujPotomkowRek(dialog, c, false);
    }
    // Every path must reach this line; an early return would shift the generations of all elements
    // built afterwards.
    --dialog.GlebokoscPotomkow;
}

void BudujPrzodkow(ChartBuildContext& dialog, TWidokChart& widok)
{
    // Reset mode empties both lists and stops collecting, but the chart is still built. Nothing
    // here turns collecting on; the caller sets the flag.
    if (dialog.TrybZbierania == ChartBuildContext::ZbierajReset) {
        dialog.Zbieraj = false;
        dialog.Przodkowie1.clear();
        dialog.Przodkowie2.clear();
    }
    dialog.Widok = &widok;
    const TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    TElement& korzen = widok.Korzen;

    const TDaneOsoby* osoba = widok.Baza ? widok.Baza->FindOsoba(korzen.Id) : nullptr;
    if (osoba) {
        BudujPrzodkowRek(dialog, korzen, false, osoba->Id, -1);
        // The partners' ancestors hang on the root beside its own and are told apart by the flag
        // and partner id, which are passed unchanged up the whole line.
        if (u.TrybDolaczWspl == 1 && u.Tryb == 3) {
            for (int idZwiazku : osoba->Zwiazki) {
                const TRodzina* z = widok.Baza->FindZwiazek(idZwiazku);
                if (!z)
                    continue;
                const int partner = partnerId(*z, osoba->Id);
                if (partner != -1)
                    BudujPrzodkowRek(dialog, korzen, true, partner, partner);
            }
        }
    }
    widok.NumerujPrzodkow(nullptr);
}

void BudujPrzodkowRek(ChartBuildContext& dialog, TElement& element, bool przodekWspolmalzonka, int idOsoby,
                      int idWspolmalzonka)
{
    TWidokChart& widok = *dialog.Widok;
    if (!widok.Baza)
        return;
    TRodzina* z = dialog.RodzinaDziecka(*widok.Baza, idOsoby);
    if (!z)
        return;

    // A union met again is drawn once, with a connector from the second place
    // (or, with PowielajZw, built again under each descendant). A union that
    // is already on the path up from the root is a cycle in the data (a
    // person among their own ancestors): it is never built again.
    const bool nowyZwiazek = DodajZwiazekWidoku(dialog, z->ID);
    // The path holds the unions between the root and this element. A couple reached by two
    // separate lines is placed but not on the path, so PowielajZw may build it again; a union
    // found on the path may not be.
    const auto& sciezka = dialog.SciezkaPrzodkow;
    const bool cykl = std::find(sciezka.begin(), sciezka.end(), z->ID) != sciezka.end();
    if (!nowyZwiazek && (widok.Widok.Ustawienia.PowielajZw == 0 || cykl)) {
        // Marks which half of the pair has its parents drawn elsewhere: if the wife is 8 and her
        // parents' union 12 is already placed, PowtorzeniRodziceZony becomes 12. The depth has not
        // been raised yet, so returning here keeps it balanced.
        if (element.Para.IdDrugi == idOsoby)
            element.PowtorzeniRodziceZony = z->ID;
        if (element.Para.IdPartnera == idOsoby)
            element.PowtorzeniRodziceMeza = z->ID;
        return;
    }

    const int a = ++dialog.GlebokoscPrzodkow;
    widok.NajglebszePokolenieP = std::max(widok.NajglebszePokolenieP, a);

    TElement& para = element.Rodzice.Append();
    // A pair's Id is a union id, not a person id, so Rodzaj has to be checked before the Id is
    // looked up.
    para.Id = z->ID;
    para.Rodzaj = TElement::RodzajPara;
    para.Rola = TElement::RolaPrzodek;
    para.Zbudowany = true;
    para.Widoczny = true;
    para.IdDziecka = idOsoby;
    para.Para.IdZwiazku = z->ID;
    para.Para.IdPartnera = z->Maz;
    para.Para.IdDrugi = z->Zona;
    para.Para.Zwiazek = z;
    para.Strona = TElement::StronaPrzodkow;
    para.Pokolenie = a;
    para.PrzodekWspolmalzonka = przodekWspolmalzonka;
    para.IdWspolmalzonka = idWspolmalzonka;

    // The answers are ignored: on this side the union alone decides what is repeated, and a parent
    // placed before is still shown in this pair.
    DodajOsobeWidoku(dialog, z->Maz);
    DodajOsobeWidoku(dialog, z->Zona);
    if (dialog.Zbieraj) {
        ZbierzPrzodka(dialog, z->Maz, a);
        ZbierzPrzodka(dialog, z->Zona, a);
    }

    const int limit = widok.Widok.MaxPrzodkow;
    // With MaxPrzodkow 3, pairs are built at depths 1, 2 and 3. The strict comparison with
    // MaksPokolen fits the descendants' "at most": this step makes generation a + 1, that one
    // generation d, so both sides end at MaksPokolen.
    if ((limit == BezLimitu || a < limit) && a < TWidokChart::MaksPokolen) {
        para.Rodzic = &element;
        // The union stays on the path while both parents' lines are climbed and must come off
        // afterwards, or a shared couple in another line would be taken for a cycle.
        dialog.SciezkaPrzodkow.push_back(z->ID);
        if (z->Maz != -1)
            BudujPrzodkowRek(dialog, para, przodekWspolmalzonka, z->Maz, idWspolmalzonka);
        if (z->Zona != -1)
            BudujPrzodkowRek(dialog, para, przodekWspolmalzonka, z->Zona, idWspolmalzonka);
        dialog.SciezkaPrzodkow.pop_back();
    }
    --dialog.GlebokoscPrzodkow;
}
