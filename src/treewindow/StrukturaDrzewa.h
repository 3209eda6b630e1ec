#pragma once

#include <QString>

#include <memory>
#include <vector>

class TDaneOsoby;
class TElement;
class TWidokChart;

// One node of the tree window's structure tree: an element of the chart (its
// person part, its union part, one of its union entries), a children group
// or one of the two root nodes. The elements point back at their nodes, so a
// node lives until the next fill of the tree.
class StructureTreeNode
{
public:
    // Images of the nodes (positions in the window's icon list).
    static constexpr int ObrazKobieta = 0;
    static constexpr int ObrazMezczyzna = 1;
    static constexpr int ObrazZwiazek = 5;
    static constexpr int ObrazGrupa = 15;
    static constexpr int ObrazBrak = 16;
    static constexpr int ObrazPrzodkowie = 17;
    // State images: shown and hidden; -1 none.
    static constexpr int StanWidoczny = 3;
    static constexpr int StanUkryty = 4;

    QString Tekst;
    TElement* Element = nullptr; // the element it stands for; none for group and root nodes
    int Obraz = -1;
    int Stan = -1;
    bool Rozwiniety = true;
    StructureTreeNode* Rodzic = nullptr;
    std::vector<std::unique_ptr<StructureTreeNode>> Dzieci;

    StructureTreeNode* Dodaj(const QString& tekst, TElement* element);
    // Position among its siblings (0 for a top node without a parent list).
    int Pozycja() const;
    int LiczbaDzieci() const { return static_cast<int>(Dzieci.size()); }
    StructureTreeNode* Dziecko(int i) const { return Dzieci[static_cast<size_t>(i)].get(); }
};

// The structure tree of one bound view: "Drzewo przodków" and "Drzewo
// potomków" with the chart's elements below them. Filled anew by every
// binding; the model of the window shows it as it stands.
class StrukturaDrzewa
{
public:
    // Empties the tree and the elements' node pointers are left to the next fill.
    void Wyczysc();
    // The whole fill: both root nodes, then the elements by the view type and
    // the further roots. osobaDoZaznaczenia: the person (or union) whose node
    // is remembered in WezelOsobyDoZaznaczenia; -1 none.
    void Wypelnij(TWidokChart& widok, int osobaDoZaznaczenia);
    void DodajWezlyElementu(StructureTreeNode* rodzic, TElement& element, bool potomkowie, int filtr);
    // Kind 1: the image; kind 2: the state image (none directly under the
    // ancestors' root node).
    void UstawIkoneWezla(StructureTreeNode* wezel, int rodzaj, bool flaga, int a, int b) const;
    // The person record a node stands for.
    TDaneOsoby* OsobaWezla(const TElement& element, const StructureTreeNode* wezel) const;
    // The part and entry index a node of the element stands for.
    void CzescWezla(const TElement& element, const StructureTreeNode* wezel, int& czesc, int& indeks) const;
    // Re-reads the texts of all element nodes from their boxes.
    void OdswiezTekstyWezlow();
    // The nearest ancestor node standing for an element (group and root nodes
    // passed over); none when there is none.
    StructureTreeNode* WezelElementuNadrzednego(const StructureTreeNode* wezel) const;
    // Every node, depth first (tests, repaint of the highlight colours).
    std::vector<StructureTreeNode*> Wszystkie() const;

    StructureTreeNode* WezelPrzodkow() const { return m_przodkowie.get(); }
    StructureTreeNode* WezelPotomkow() const { return m_potomkowie.get(); }
    StructureTreeNode* WezelOsobyDoZaznaczenia = nullptr;

private:
    void odswiezTeksty(StructureTreeNode* wezel);
    TWidokChart* m_widok = nullptr;
    int m_osobaDoZaznaczenia = -1;
    std::unique_ptr<StructureTreeNode> m_przodkowie;
    std::unique_ptr<StructureTreeNode> m_potomkowie;
};
