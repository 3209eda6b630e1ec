/*
 * Builds a two-rooted tree of nodes that mirrors a chart, ancestors on one side and descendants on
 * the other, and translates nodes back into parts of chart elements. A fill drops the old nodes,
 * creates both roots and recurses through the elements, storing node addresses in the elements and
 * union entries they stand for. Later lookups of a person, a part or a fresh text rely on those
 * back pointers and on the order in which siblings were added. Parents own their nodes, so no node
 * pointer outlives the next fill.
 */
#include "treewindow/StrukturaDrzewa.h"

#include <QCoreApplication>

#include "chart/TElement.h"
#include "chart/TWidokChart.h"
#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"

// The node lives on the heap and Dzieci owns it, so the returned pointer stays valid while further
// siblings make the vector grow.
StructureTreeNode* StructureTreeNode::Dodaj(const QString& tekst, TElement* element)
{
    auto wezel = std::make_unique<StructureTreeNode>();
    wezel->Tekst = tekst;
    wezel->Element = element;
    wezel->Rodzic = this;
    Dzieci.push_back(std::move(wezel));
    return Dzieci.back().get();
}

int StructureTreeNode::Pozycja() const
{
    if (!Rodzic)
        return 0;
    for (int i = 0; i < Rodzic->LiczbaDzieci(); ++i) {
        if (Rodzic->Dziecko(i) == this)
            return i;
    }
    return 0;
}

// Resetting the roots frees all nodes below them, so the remembered node has to be dropped in the
// same step.
void StrukturaDrzewa::Wyczysc()
{
    m_przodkowie.reset();
    m_potomkowie.reset();
    WezelOsobyDoZaznaczenia = nullptr;
}

void StrukturaDrzewa::Wypelnij(TWidokChart& widok, int osobaDoZaznaczenia)
{
    Wyczysc();
    m_widok = &widok;
    m_osobaDoZaznaczenia = osobaDoZaznaczenia;
    m_przodkowie = std::make_unique<StructureTreeNode>();
    m_przodkowie->Tekst = GetTekst(208);
    m_przodkowie->Obraz = StructureTreeNode::ObrazPrzodkowie;
    m_potomkowie = std::make_unique<StructureTreeNode>();
    m_potomkowie->Tekst = GetTekst(209);
    m_potomkowie->Obraz = StructureTreeNode::ObrazGrupa;
    // Without a person both root nodes still exist, only empty.
    if (widok.Widok.cIdOsoby == -1)
        return;
    const int tryb = widok.Widok.Ustawienia.Tryb;
    // In view type 3 the root element is added on both sides, and the second call overwrites its
    // Wezel, which then points at the descendants' node. The filter keeps the parents of the
    // root's partners out of the root's own branch.
    if (tryb == 2 || tryb == 3 || tryb == 4)
        DodajWezlyElementu(m_przodkowie.get(), widok.Korzen, false, widok.Korzen.Id);
    if (tryb == 1 || tryb == 3)
        DodajWezlyElementu(m_potomkowie.get(), widok.Korzen, true, -1);
    if (tryb >= 1 && tryb <= 4) {
        for (TElement& r : widok.Rodzenstwo)
            DodajWezlyElementu(m_potomkowie.get(), r, true, -1);
    }
}

void StrukturaDrzewa::UstawIkoneWezla(StructureTreeNode* wezel, int rodzaj, bool flaga, int a, int b) const
{
    if (!wezel)
        return;
    const int wartosc = flaga ? a : b;
    if (rodzaj == 1) {
        wezel->Obraz = wartosc;
    } else {
        wezel->Stan = wartosc;
        if (wezel->Rodzic == m_przodkowie.get())
            wezel->Stan = -1;
    }
}

// Adds the element's node, then recurses through children for descendants or through Rodzice for
// ancestors. filtr admits the parents of one person id only; -1 sets no such limit.
void StrukturaDrzewa::DodajWezlyElementu(StructureTreeNode* rodzic, TElement& element, bool potomkowie, int filtr)
{
    using N = StructureTreeNode;
    const bool korzen = element.Rola == TElement::RolaKorzen;
    N* wezel = rodzic->Dodaj(element.GetPartNode(0, 0, nullptr, nullptr), &element);
    element.Wezel = wezel;
    // The first match wins, and ancestors are filled first, so a root sought in type 3 is
    // remembered by its node there. A couple matches by the union's id or either partner's.
    if (m_osobaDoZaznaczenia != -1 && !WezelOsobyDoZaznaczenia) {
        const bool trafiony = element.IsZwiazek() ? (element.Para.IdZwiazku == m_osobaDoZaznaczenia ||
                                                     element.Para.IdPartnera == m_osobaDoZaznaczenia ||
                                                     element.Para.IdDrugi == m_osobaDoZaznaczenia)
                                                  : element.Id == m_osobaDoZaznaczenia;
        if (trafiony)
            WezelOsobyDoZaznaczenia = wezel;
    }
    UstawIkoneWezla(wezel, 1, element.Osoba.Plec == 0, N::ObrazKobieta, N::ObrazMezczyzna);
    if (!korzen)
        UstawIkoneWezla(wezel, 2, element.Widoczny, N::StanWidoczny, N::StanUkryty);

    // The root's partners with their parents, on the ancestor side.
    if (!potomkowie && korzen && m_widok && m_widok->Widok.Ustawienia.TrybDolaczWspl != 0) {
        // Partners go beside the root's node, not under it, since CzescWezla reads the entry from
        // the position: the root at 0, entry i at i + 1.
        for (int i = 0; i < static_cast<int>(element.Zwiazki.size()); ++i) {
            TElementZwiazek& z = element.GetZwiazek(i);
            N* wsp = m_przodkowie->Dodaj(QStringLiteral("#%1 %2").arg(i + 1).arg(z.Obiekt.Podpis), &element);
            z.Wezel = wsp;
            UstawIkoneWezla(wsp, 2, z.Widoczny, N::StanWidoczny, N::StanUkryty);
            UstawIkoneWezla(wsp, 1, true, N::ObrazZwiazek, N::ObrazZwiazek);
            const TRodzina* u = z.Zwiazek;
            if (!u && m_widok->Baza)
                u = m_widok->Baza->FindZwiazek(z.IdZwiazku);
            int partner = -1;
            if (u)
                partner = u->Maz == element.Id ? u->Zona : u->Zona == element.Id ? u->Maz : -1;
            for (TElement& r : element.Rodzice) {
                if (partner != -1 && r.IdDziecka == partner)
                    DodajWezlyElementu(wsp, r, false, -1);
            }
        }
    }

    N* wezelZwiazku = nullptr;
    // An ancestor couple takes two sibling nodes for one element, so that each partner's own
    // parents can hang below the right one.
    if (!potomkowie && element.IsZwiazek()) {
        wezelZwiazku = rodzic->Dodaj(element.GetPartNode(1, 0, nullptr, nullptr), &element);
        element.Para.Wezel = wezelZwiazku;
        UstawIkoneWezla(wezelZwiazku, 1, element.Para.Obiekt.Plec == 0, N::ObrazKobieta, N::ObrazMezczyzna);
        UstawIkoneWezla(wezelZwiazku, 2, element.Widoczny, N::StanWidoczny, N::StanUkryty);
    }
    if (potomkowie) {
        // Entries are added before the children group, so entry k sits at position k under the
        // element's node.
        for (int k = 0; k < static_cast<int>(element.Zwiazki.size()); ++k) {
            TElementZwiazek& z = element.GetZwiazek(k);
            N* w = wezel->Dodaj(QStringLiteral("#%1 %2").arg(k + 1).arg(z.Obiekt.Podpis), &element);
            z.Wezel = w;
            UstawIkoneWezla(w, 2, z.Widoczny, N::StanWidoczny, N::StanUkryty);
            UstawIkoneWezla(w, 1, true, N::ObrazZwiazek, N::ObrazZwiazek);
        }
        if (!element.Dzieci.empty()) {
            N* grupa = wezel->Dodaj(
                QCoreApplication::translate("StrukturaDrzewa", "Dzieci (%1)").arg(element.Dzieci.size()), nullptr);
            grupa->Obraz = N::ObrazGrupa;
            for (TElement& d : element.Dzieci)
                DodajWezlyElementu(grupa, d, true, -1);
        }
        return;
    }
    const int maz = element.IsZwiazek() ? element.Para.IdPartnera : -1;
    const int zona = element.IsZwiazek() ? element.Para.IdDrugi : -1;
    for (TElement& r : element.Rodzice) {
        if (filtr != -1 && r.IdDziecka != filtr)
            continue;
        if (maz != -1 && r.IdDziecka == maz)
            DodajWezlyElementu(wezel, r, false, -1);
        if (zona != -1 && r.IdDziecka == zona && wezelZwiazku)
            DodajWezlyElementu(wezelZwiazku, r, false, -1);
        if (korzen)
            DodajWezlyElementu(wezel, r, false, -1);
    }
}

// Directly under the ancestors' root the position alone decides, because the root's Wezel may
// point at its descendants' node: position 0 gives part 0, position 3 gives part 1, index 2.
// Elsewhere a node other than the element's Wezel counts as part 1.
void StrukturaDrzewa::CzescWezla(const TElement& element, const StructureTreeNode* wezel, int& czesc, int& indeks) const
{
    czesc = 0;
    indeks = 0;
    if (!wezel)
        return;
    const int pozycja = wezel->Pozycja();
    if (wezel->Rodzic != m_przodkowie.get()) {
        czesc = wezel == element.Wezel ? 0 : 1;
        indeks = pozycja;
        // A union-entry node's position counts from its element's node.
        if (czesc == 1 && !element.IsZwiazek()) {
            for (int i = 0; i < static_cast<int>(element.Zwiazki.size()); ++i) {
                if (element.Zwiazki[static_cast<size_t>(i)].Wezel == wezel)
                    indeks = i;
            }
        }
    } else if (pozycja > 0) {
        czesc = 1;
        indeks = pozycja - 1;
    }
}

TDaneOsoby* StrukturaDrzewa::OsobaWezla(const TElement& element, const StructureTreeNode* wezel) const
{
    int czesc = 0;
    int indeks = 0;
    CzescWezla(element, wezel, czesc, indeks);
    TDaneOsoby* osoba = nullptr;
    element.GetPartNode(czesc, indeks, nullptr, &osoba);
    return osoba;
}

// Group and root nodes have no element and keep their text, yet the walk still passes through
// them. Union entries get their number back in front, index 0 giving "#1".
void StrukturaDrzewa::odswiezTeksty(StructureTreeNode* wezel)
{
    if (wezel->Element) {
        int czesc = 0;
        int indeks = 0;
        CzescWezla(*wezel->Element, wezel, czesc, indeks);
        if (const ObiektGraficzny* obiekt = wezel->Element->GetObiektGraficzny(czesc, indeks)) {
            const bool wpis = czesc == 1 && !wezel->Element->IsZwiazek();
            wezel->Tekst = wpis ? QStringLiteral("#%1 %2").arg(indeks + 1).arg(obiekt->Podpis) : obiekt->Podpis;
        }
    }
    for (auto& d : wezel->Dzieci)
        odswiezTeksty(d.get());
}

void StrukturaDrzewa::OdswiezTekstyWezlow()
{
    if (m_przodkowie)
        odswiezTeksty(m_przodkowie.get());
    if (m_potomkowie)
        odswiezTeksty(m_potomkowie.get());
}

StructureTreeNode* StrukturaDrzewa::WezelElementuNadrzednego(const StructureTreeNode* wezel) const
{
    for (StructureTreeNode* w = wezel ? wezel->Rodzic : nullptr; w; w = w->Rodzic) {
        if (w->Element)
            return w;
    }
    return nullptr;
}

std::vector<StructureTreeNode*> StrukturaDrzewa::Wszystkie() const
{
    std::vector<StructureTreeNode*> out;
    std::vector<StructureTreeNode*> stos;
    // The stack hands back the last push first, so the ancestors' root leads the list, and
    // children are pushed backwards to come out in sibling order.
    if (m_potomkowie)
        stos.push_back(m_potomkowie.get());
    if (m_przodkowie)
        stos.push_back(m_przodkowie.get());
    while (!stos.empty()) {
        StructureTreeNode* w = stos.back();
        stos.pop_back();
        out.push_back(w);
        for (auto it = w->Dzieci.rbegin(); it != w->Dzieci.rend(); ++it)
            stos.push_back(it->get());
    }
    return out;
}
