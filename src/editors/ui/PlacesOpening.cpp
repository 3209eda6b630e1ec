/*
 * Opens the place and grave-card editors for the rest of the program. The public functions differ
 * in where the record comes from and what happens to the database around the call, but they meet
 * in pokaz or pokazKarte, which load the single shared window, run it modally and return whether
 * it saved. InstallPlaceWindows hands these functions to the person and union editors and to the
 * sub-dialogs as hooks.
 */
#include "editors/ui/PlacesOpening.h"

#include "editors/EditorPicture.h"
#include "editors/EditorPlaces.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormEdycjaZwiazku.h"
#include "editors/ui/TFormKartaGrobu.h"
#include "editors/ui/TFormMiejsceEdycja.h"
#include "editors/ui/TFormReligiaCeremonia.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TZdjecie.h"

#include <QApplication>

#include <memory>

namespace {

QWidget* wywolujacy(QWidget* parent)
{
    // Has to be asked before exec(), since afterwards the active window would be the editor
    // itself.
    return parent ? parent : QApplication::activeWindow();
}

bool pokaz(QWidget* parent, TMiejsce& miejsce, int wiersz, const std::function<void(int, int)>& powiadom)
{
    TFormMiejsceEdycja* okno = TFormMiejsceEdycja::instance();
    okno->EdytujMiejsce(&miejsce, wiersz, true);
    okno->UstawPowiadomListe(powiadom);
    okno->setCaller(wywolujacy(parent));
    okno->exec();
    // The window outlives this call, so the callback is dropped before anything it captured by
    // reference can go away.
    okno->UstawPowiadomListe(nullptr);
    return okno->Zapisano();
}

} // namespace

bool EdytujMiejsceOkno(QWidget* parent, TMiejsce& miejsce)
{
    return pokaz(parent, miejsce, -1, nullptr);
}

bool EdytujMiejscePolaOkno(QWidget* parent, QString& tekst)
{
    if (!gBaza)
        return false;
    return EdytujMiejscePola(*gBaza, tekst, [parent](TMiejsce& m) { return EdytujMiejsceOkno(parent, m); }).zapisano;
}

int DodajMiejsceOkno(QWidget* parent)
{
    if (!gBaza)
        return -1;
    KVBaza& baza = *gBaza;
    // The new place belongs to this function while it is edited; a close without saving frees it
    // and the database never sees it.
    auto nowe = std::make_unique<TMiejsce>();
    nowe->ID = baza.NextId();
    if (!EdytujMiejsceOkno(parent, *nowe))
        return -1;
    // From here the unique_ptr no longer frees the place, and the raw pointer is handed to the
    // database.
    TMiejsce* m = nowe.release();
    baza.RegisterMiejsce(m, QString(), -1, -1, -1);
    baza.MarkModified();
    return m->ID;
}

bool EdytujMiejsceZListy(QWidget* parent, int idMiejsca, int wiersz, const std::function<void(int, int)>& powiadom)
{
    TMiejsce* m = gBaza ? gBaza->FindMiejsce(idMiejsca) : nullptr;
    // An unknown id ends here before a window opens. Past this line gBaza is known to be set,
    // because m can only be non-null when it is.
    if (!m || !pokaz(parent, *m, wiersz, powiadom))
        return false;
    // The edit may have changed the text the index is built from, so it is rebuilt after a save,
    // and only then.
    gBaza->RebuildMiejscaIndex();
    gBaza->MarkModified();
    return true;
}

bool EdytujMiejsceId(QWidget* parent, int idMiejsca)
{
    return EdytujMiejsceZListy(parent, idMiejsca, -1, nullptr);
}

namespace {

bool pokazKarte(QWidget* parent, TKartaGrobu& karta, int wiersz, const std::function<void(int, int)>& powiadom)
{
    TFormKartaGrobu* okno = TFormKartaGrobu::instance();
    okno->ShowKartaGrobu(&karta, wiersz, true);
    okno->UstawPowiadomListe(powiadom);
    okno->setCaller(wywolujacy(parent));
    okno->exec();
    okno->UstawPowiadomListe(nullptr);
    return okno->Zapisano();
}

} // namespace

bool EdytujKarteGrobuOkno(QWidget* parent, TKartaGrobu& karta)
{
    return pokazKarte(parent, karta, -1, nullptr);
}

int DodajKarteGrobuOkno(QWidget* parent)
{
    if (!gBaza)
        return -1;
    auto* karta = new TKartaGrobu;
    karta->ID = gBaza->NextId();
    // Unlike a new place, a new card is in the database while it is edited. That is why the
    // refused case below must take it out again, and why karta must not be used after that.
    gBaza->AddKartaGrobu(karta);
    if (!EdytujKarteGrobuOkno(parent, *karta)) {
        gBaza->DeleteKartaGrobu(karta);
        return -1;
    }
    return karta->ID;
}

bool EdytujKarteGrobuZListy(QWidget* parent, int idKarty, int wiersz, const std::function<void(int, int)>& powiadom)
{
    TKartaGrobu* k = gBaza ? gBaza->FindKartaGrobu(idKarty) : nullptr;
    return k && pokazKarte(parent, *k, wiersz, powiadom);
}

void InstallPlaceWindows()
{
    TFormKartaGrobu::instance();
    TFormMiejsceEdycja::instance(); // made once for the run
    // With a null parent the caller becomes whichever window is active when the hook runs.
    const auto edytor = [](TMiejsce& m) { return EdytujMiejsceOkno(nullptr, m); };
    if (TFormDOsobowe* osoba = TFormDOsobowe::instance()) {
        osoba->Editor().Hooks.edytorMiejsca = edytor;
        osoba->Editor().Hooks.kartaGrobu = [](TKartaGrobu& karta, bool) {
            return EdytujKarteGrobuOkno(nullptr, karta);
        };
    }
    if (TFormEdycjaZwiazku* zwiazek = TFormEdycjaZwiazku::instance())
        zwiazek->Editor().Hooks.edytorMiejsca = edytor;
    // The signatures match, so the hook passes its own parent on, in contrast to the lambdas
    // above.
    PersonDialogHooks::EdytujMiejsce = EdytujMiejsceOkno;
}
