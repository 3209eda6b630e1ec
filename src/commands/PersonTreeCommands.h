#pragma once

// A tree of one person made from the template view (id -100) and shown in
// the tree window: the menu of kinds with the person's counts, the buttons
// that open it, and the build of the chosen kind.

#include <QList>
#include <QString>

#include <memory>

class CommandHost;
class KVBaza;
class TDaneOsoby;
class TWidok;
class TWidokChart;

namespace orma::commands {

// The kinds of the menu (the item's tag); the desktop's items carry the
// kind plus 10.
enum RodzajDrzewaOsoby {
    DrzewoPotomkow = 1,
    DrzewoPrzodkow = 2,
    DrzewoPrzodkowIPotomkow = 3,
    DrzewoWachlarz = 5,
    DrzewoRodzenstwo = 6,
    DrzewoAllInOne = 7,
};

struct PozycjaMenuDrzewa
{
    int rodzaj = 0;
    QString podpis;
};

// The menu's items in order with their captions for the person: the counts
// in parentheses, "?" when a count (or a part of a sum) is unknown. The
// All-In-One item keeps its own caption.
QList<PozycjaMenuDrzewa> PozycjeMenuDrzewa(const KVBaza& baza, const TDaneOsoby& osoba);

// The Graphviz program named by SciezkaGraphviz is an executable file (the
// All-In-One item is shown only then).
bool CzyJestGraphviz();

// The name of a person's tree: the kind's text (typ as the tree settings
// dialog numbers kinds: 1 descendants, 2 ancestors, 3 both, 4 the fan,
// 5 and 6 linear structures, 7 All-In-One), then ": " and the person in the
// description preset 1 when there is one.
QString NazwaDrzewa(int typ, TDaneOsoby* osoba);

// The template view of person trees, made with a new view's defaults and
// appended (the database not marked) when the list has none.
TWidok& WidokWzorcowy(KVBaza& baza);

// A working copy of the template set up for the kind and person (-1 when no
// such person exists), built and named; the kind's own parameters applied.
std::unique_ptr<TWidokChart> ZbudujDrzewoOsoby(KVBaza& baza, int rodzaj, int idOsoby);

// "Drzewo" on the persons tab (przycisk 0) or "Drzewo 1" / "Drzewo 2"
// on the unions tab (1 / 2): text 609 or 610 without a person, else the
// kinds menu under the button for that person.
void PokazDrzewo(KVBaza& baza, CommandHost& host, int przycisk);

// A kind chosen in the menu (tag; the desktop's items kind + 10 with the
// desktop person): while the menu serves the person editor the kind is
// recorded and the editor closes; otherwise the tree is built and shown,
// and afterwards the caption (and the desktop page for a desktop item)
// refreshed.
void Drzewoprzodkwipotomkw1Click(KVBaza& baza, CommandHost& host, int tag, int idOsobyPulpitu = -1);

} // namespace orma::commands
