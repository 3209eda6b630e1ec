#pragma once

// The commands of the "Drzewa" tab over the stored tree views: opening a
// view in the tree window on a working copy, a new view, deleting views,
// a view's settings, and refreshing the person counts of chosen views.

#include <QList>

#include <functional>
#include <memory>

class CommandHost;
class KVBaza;
class TWidok;
class TWidokChart;

namespace orma::commands {

// A complete copy of a stored view (every parameter, the id, the counts,
// the dates, the hidden branches) with its own element tree, on the database.
std::unique_ptr<TWidokChart> KopiaRoboczaWidoku(const TWidok& zapisany, KVBaza& baza);

// The steps before the tree window takes a view: the element tree built,
// the parameter set applied, the box texts, the hidden branches, the set
// once more.
void PrzygotujWidok(TWidokChart& widok);

// A working copy of the stored view shown in the tree window; nothing for
// an id that names no view. The stored view changes only through the tree
// window's save commands.
void OtworzWidok(KVBaza& baza, CommandHost& host, int idWidoku);
// The selected view of the list opened; afterwards the list is rebuilt on
// it when the tree window saved views.
void edytujWidok(KVBaza& baza, CommandHost& host);
// The settings dialog for a new view; the view is added (dated today,
// created and updated), selected and opened. Nothing after a cancel.
void DajNowyWidok(KVBaza& baza, CommandHost& host);
// The selected views deleted after text 55 with their count.
void UsunWidoki(KVBaza& baza, CommandHost& host);
// The settings dialog on the selected stored view itself.
void BitBtnWidokWlasciwosciClick(KVBaza& baza, CommandHost& host);

// The refresh of the chosen views' person counts: the ids in list order
// and the stop request of its progress window.
struct OdswiezanieWidokow
{
    QList<int> IdWidokowDoOdswiezenia;
    bool PrzerwijOdswiezanieWidokow = false;
};

// Asks text 639 with the number of selected views, then the progress
// window runs RegenerujWidoki over them.
void OdswiezWidoki(KVBaza& baza, CommandHost& host, OdswiezanieWidokow& stan);

// How one view is rebuilt for its counts (the tests put a failing one in).
using PrzebudowaWidoku = std::function<void(TWidokChart& widok)>;
// Builds, marks, lays out and counts a working copy (100 x 100 bitmap) of
// each chosen view whose person is set, writing the three counts into the
// stored view; a view whose rebuild fails keeps its counts. After each view
// postep(i + 1), then przerwij() (which lets the window answer its stop
// button) or the state's stop request ends the loop. Only when some count
// changed is the list rebuilt on the first id and the database marked.
// True when a count changed.
bool RegenerujWidoki(KVBaza& baza, CommandHost& host, OdswiezanieWidokow& stan, const std::function<void(int)>& postep,
                     const std::function<bool()>& przerwij, const PrzebudowaWidoku& przebuduj = {});
// The rebuild RegenerujWidoki uses by default.
void PrzebudujDlaLiczb(TWidokChart& widok);

} // namespace orma::commands
