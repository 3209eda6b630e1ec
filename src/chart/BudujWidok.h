#pragma once

#include <QList>
#include <QPair>

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class KVBaza;
class TElement;
class TElementZwiazek;
class TRodzina;
class TWidokChart;

// The working lists of one element-tree build, which the tree settings
// dialog holds for its callers (the tree window, the exports and the kinship
// calculator each pass one in): the view being built, the persons and unions
// already placed (emptied by every build), and the ancestors collected for
// the kinship calculator while its collect flag is on.
class ChartBuildContext
{
public:
    // Collect modes: into the first list, into the second, or empty both.
    static constexpr int ZbierajPierwsza = 1;
    static constexpr int ZbierajDruga = 2;
    static constexpr int ZbierajReset = 3;

    TWidokChart* Widok = nullptr;
    std::unordered_set<int> UmieszczoneOsoby;
    std::unordered_set<int> UmieszczoneZwiazki;
    int TrybZbierania = 0;
    bool Zbieraj = false;
    QList<QPair<int, int>> Przodkowie1; // (person id, generation)
    QList<QPair<int, int>> Przodkowie2;

    // Depths of the running descendant and ancestor walks (0 between builds),
    // and the unions of the ancestor walk's current path, by which a union
    // that is its own ancestor is told from a shared ancestor couple.
    int GlebokoscPotomkow = 0;
    int GlebokoscPrzodkow = 0;
    std::vector<int> SciezkaPrzodkow;

    // The union in which the person is a child (adoptions are not
    // parentage), the first in the database's order as its own search
    // gives. A deep ancestor walk asks this once per ancestor: past a few
    // questions one pass over the unions indexes them all for the build,
    // instead of one pass per ancestor.
    TRodzina* RodzinaDziecka(const KVBaza& baza, int idOsoby);
    void NowaBudowa();
    // A caller that builds several views of a database that does not change
    // in between (the kinship calculator's two ancestor charts) may answer
    // RodzinaDziecka from an index of its own, made once for all of them
    // (never asked for the id -1).
    std::function<TRodzina*(int idOsoby)> RodzinaDzieckaZIndeksu;

private:
    int m_pytania = 0;
    bool m_indeks = false;
    std::unordered_map<int, TRodzina*> m_rodzinyDzieci;
};

// Rebuilds the view's element tree from its database: the root person, then
// by view type the descendant side (with the siblings of the two-sided view)
// and the ancestor side, each numbered. View type 5 only resets the tree.
void BudujWidok(ChartBuildContext& dialog, TWidokChart& widok);
void BudujPotomkow(ChartBuildContext& dialog, TWidokChart& widok);
void BudujPrzodkow(ChartBuildContext& dialog, TWidokChart& widok);
void BudujPotomkowRek(ChartBuildContext& dialog, TElement& element, bool wywolanieKorzenia);
void BudujPrzodkowRek(ChartBuildContext& dialog, TElement& element, bool przodekWspolmalzonka, int idOsoby,
                      int idWspolmalzonka);

// Appends a union entry (visible, its index set, the partner's box carrying
// the union id) to the element and returns it.
TElementZwiazek& DodajWpisZwiazku(TElement& element, int idZwiazku, int idPartnera);
// Registers the person (union) as placed: true when it was not placed yet
// (and for the id -1), false when it already was.
bool DodajOsobeWidoku(ChartBuildContext& dialog, int idOsoby);
bool DodajZwiazekWidoku(ChartBuildContext& dialog, int idZwiazku);
// Collect mode 1 or 2: appends (person, generation) to that list; -1 does nothing.
void ZbierzPrzodka(ChartBuildContext& dialog, int idOsoby, int pokolenie);
// The person is the first value of a pair in either collected list.
bool CzyOsobaZebrana(const ChartBuildContext& dialog, int idOsoby);
