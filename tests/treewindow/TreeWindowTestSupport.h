#pragma once

// A chart of the chart tests' family opened as the tree window opens it,
// with the window's logic bound to it, and a small second family: Borys with
// two unions (Celina: Ela, Feliks, Gustaw; Dorota: none), Ela married to
// Henryk with a son Igor.

#include "../chart/ChartTestSupport.h"

#include "chart/UkladWidoku.h"
#include "chart/WidokOperacje.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "treewindow/NawigacjaWidoku.h"

namespace orma::test {

class TreeWindowTest : public ChartTest
{
protected:
    static constexpr int Borys = 200;
    static constexpr int Ela = 203;
    static constexpr int Igor = 207;

    void SetUp() override
    {
        ChartTest::SetUp();
        person(200, 1, "Borys", "Zieliński", "", 1940);
        person(201, 0, "Celina", "Zielińska", "Kos", 1942);
        person(202, 0, "Dorota", "Zielińska", "Wrona", 1950);
        person(203, 0, "Ela", "Zielińska", "", 1965);
        person(204, 1, "Feliks", "Zieliński", "", 1967);
        person(205, 1, "Gustaw", "Zieliński", "", 1969);
        person(206, 1, "Henryk", "Sowa", "", 1963);
        person(207, 1, "Igor", "Sowa", "", 1990);
        family(520, 200, 201, {203, 204, 205});
        family(521, 200, 202, {});
        family(522, 206, 203, {207});
    }

    // The opener's steps, the first activation and the first visible
    // refresh, in a paint box of the given size.
    TWidokChart& open(int tryb, int idOsoby, int szerokosc = 400, int wysokosc = 300,
                      const std::function<void(TWidok&)>& setup = {})
    {
        TWidokChart& w = build(tryb, idOsoby, [&setup](TWidok& v) {
            v.Ustawienia.Skala = 100;
            if (setup)
                setup(v);
        });
        w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
        w.BuildOpisy();
        w.ApplyUkryte(nullptr, true);
        w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
        nav.BlokadaPaskow = true;
        nav.OsobaDoZaznaczenia = -1;
        nav.UstawWidok(&w);
        UlozWidok(w);
        nav.PrzywrocWymiary();
        nav.PierwszaAktywacja = true;
        nav.SzerokoscPola = szerokosc;
        nav.WysokoscPola = wysokosc;
        nav.Aktywacja();
        nav.OdswiezWidok(QStringLiteral("Resize"), true);
        return w;
    }

    // The element's own node of the person (person boxes) in the structure tree.
    StructureTreeNode* node(int idOsoby) const
    {
        for (StructureTreeNode* n : aktywna->Struktura.Wszystkie()) {
            if (n->Element && !n->Element->IsZwiazek() && n->Element->Id == idOsoby && n == n->Element->Wezel)
                return n;
        }
        return nullptr;
    }

    NawigacjaWidoku nav{ListaZestawowParametrow};
    // The logic whose structure tree node() searches (the window's in window tests).
    NawigacjaWidoku* aktywna = &nav;
    MessageScriptScope script;
};

} // namespace orma::test
