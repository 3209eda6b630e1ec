#pragma once

#include <QString>

#include <functional>

class KVBaza;
class TDaneOsoby;
class StructureTreeNode;
class TElement;
class TWidok;
class TWidokChart;
class ZakresId;

// The small operations the tree window and the exports run over a built
// view's element tree: hit test and centring, showing and hiding branches,
// spouses and persons of one sex, group highlights, searches, marking the
// view's persons in the database, family names and genealogical numbers for
// the persons shown, and the column captions of the linear structure.
//
// Each takes the view and an element to start from; with no element the
// walk starts at the root and, where said, goes on to the further root
// elements (the sibling trees of the two-sided view). Every walk follows the
// element tree itself, whose depth the build bounds. "Visible" is the
// element's visible flag, "drawn" that the last drawing placed it.

// State images of the tree window's structure tree: the operations that show
// or hide give each touched node the shown or the hidden image through this
// setter (never with a null node). Without one no image is set.
struct ObrazyWezlow
{
    std::function<void(StructureTreeNode* wezel, int obraz)> ustaw;
    int pokazany = 3;
    int ukryty = 4;
};

// The element at a chart point, its hit node left in its WezelTrafiony; none
// when nothing is hit. Boxes: visible, drawn elements by TElement::HitTest.
// Linear structure: the rows last drawn for the person part, then a couple
// box's second part, then each visible union entry (edges included) of the
// visible elements. Order: the element, its children, its parents, then the
// further roots; the first hit wins.
TElement* FindElementAt(TWidokChart& widok, TElement* element, int x, int y);

// Scrolls so that a drawn element stands in the middle of the visible area
// (the settings' window size at the view's zoom); the linear structure
// scrolls to the element's row. Nothing for an element not drawn.
void CenterOnElement(TWidokChart& widok, const TElement& element);

// The all-in-one view's centring: scrolls so that the node of the person
// `idOsoby` (-1: the first highlighted person, the root when none is) stands
// in the middle of the visible area. False when the graph holds no node of
// that person; nothing moves then.
bool CenterOnAllInOne(TWidokChart& widok, int idOsoby = -1);

// Sets visible flags of a branch. Element flag: the element (the root stays
// visible) and its node images; unions flag: its union entries (all, or the
// one at unionIndex); children and parents flags: each child (parent
// element) with its whole branch. With no element: the root and every
// further root with the flags given. True when a node image or a union entry
// was set here or below.
bool SetBranchVisible(TWidokChart& widok, TElement* element, bool elementFlag, bool unionsFlag, int unionIndex,
                      bool parentsFlag, bool childrenFlag, bool visible, const ObrazyWezlow* obrazy = nullptr);

// Shows on the descendant side only persons of the chosen sexes: a woman is
// visible when her parent element is and women are shown, a man likewise;
// a person of unknown sex keeps the flag; the root stays visible; union
// entries follow their element. With no element: the root with the parent
// flag given, then the further roots with the flag set. True when a node
// image was set.
bool PokazWgPlci(TWidokChart& widok, TElement* element, bool rodzicWidoczny, bool mezczyzni, bool kobiety,
                 const ObrazyWezlow* obrazy = nullptr);

// Shows or hides every union entry from the element through its children
// (with no element: from the root, then the further roots). True when there
// was an entry.
bool PokazWspolmalzonkow(TWidokChart& widok, TElement* element, bool widoczne, const ObrazyWezlow* obrazy = nullptr);

// The highlight marks of every box part from the view's highlight criteria
// (TUstawiniaWidoku::Wyroznienia, bit n = criterion n): 7 the person of a
// person box, 1 its partners, 2 the halves of couple boxes; 3 women, 4 men;
// 5 the living, 6 the dead. A part is marked when at least one of 1 to 7 is
// chosen and it passes each group in which something is chosen.
void ZaznaczGrupy(TWidokChart& widok, TElement* element = nullptr);

// The person is shown by a box from the element through its children, then
// its parents: as a person box's person, (with partners) the other partner
// of one of its unions, or a couple box's husband or wife. The further roots
// are not searched.
bool ContainsOsoba(TWidokChart& widok, const TElement* element, int idOsoby, bool zPartnerami);

// The first visible, drawn element other than the person's own box that has
// an entry for the union, from the element through its children, then the
// further roots; none when there is none.
TElement* ZnajdzTenSamZwiazek(TWidokChart& widok, TElement* element, int idZwiazku, int idOsoby);

// Adds to the view's database's id scope every person shown by a visible
// element (with its multimedia and events) and every union shown: a person
// box's visible union entries, a couple box's union. `pokazana`, when set,
// hears of every person shown (once per box part showing it), so that a
// caller can record the view in its persons; its false keeps that person's
// multimedia and events out of the scope (a person whose data are withheld).
// With `zakres` the ids go to that scope (a website run's own) instead.
void MarkOsobyWidoku(TWidokChart& widok, TElement* element = nullptr,
                     const std::function<bool(const TDaneOsoby& osoba)>& pokazana = {}, ZakresId* zakres = nullptr);

// Recounts the view's unions per descendant level (ZwiazkiPokolen) from the
// visible union entries of the person boxes, the root's level first.
void PoliczZwiazkiPokolen(TWidokChart& widok, TElement* element = nullptr);

// Adds the family name (letter case ignored when it is there already): with
// the view flag to the view; then, for every visible element, with the
// persons flag to each person shown, and with the grave-card and group-photo
// flags to the first grave card of the person and to every group photo that
// marks the person; without the persons flag to the unions shown instead.
void DodajDoRodziny(TWidokChart& widok, TElement* element, const QString& rodzina, bool osoby, bool kartyGrobow,
                    bool zdjeciaGrupowe, bool widokTez);

// Writes each shown person's genealogical number into the person field
// (TDaneOsoby::SetAttributeText), for every visible element and visible
// union entry.
void WpiszNumerDoAtrybutu(TWidokChart& widok, TElement* element, int idPola);

// Captions of the linear structure's columns 0 to 6: the title format, the
// four description lines by their attributes' captions, and the one or two
// union description lines.
QString GetLinearColumnCaption(const TWidokChart& widok, int kolumna);

// A stored view as the data services' pruning builds it: a working copy on
// the open database with its parameter set, descriptions and hidden branches
// applied, whose persons and unions go into that database's id scope
// (matches the ZakresWidoku hook of datafile/PruneByFiltrDanych.h).
void DodajWidokDoZakresu(KVBaza& otwarta, const TWidok& widok);
