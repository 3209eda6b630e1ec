/*
 * Makes the group-photo windows once and reaches them afterwards through their instance(). Each
 * opener loads the shared window, runs it modally and copies the result out; without the window it
 * does nothing or returns false.
 */
#include "media/ui/GroupPhotoWindows.h"

#include <QDialog>
#include <QImage>

#include "media/GroupPhotoCutout.h"
#include "media/ui/MediaWindows.h"
#include "media/ui/TFormEdycjaObiektu.h"
#include "media/ui/TFormWlasciwosciZdjecia.h"
#include "media/ui/TFormZdjecieGrupowe.h"
#include "model/KVBaza.h"

void InstallGroupPhotoWindows(QWidget* owner, GroupPhotoEditorServices uslugi)
{
    if (!TFormEdycjaObiektu::instance())
        new TFormEdycjaObiektu(owner);
    if (!TFormWlasciwosciZdjecia::instance())
        new TFormWlasciwosciZdjecia(owner);
    // A person's picture cut out of the photo goes to the item editor.
    if (!uslugi.wytnijZdjecie)
        uslugi.wytnijZdjecie = [](QWidget*, ZG_Zdjecie& z, int idZnacznika) {
            // The database is looked up when the cut-out runs, not at installation. The new
            // picture opens in the item editor with row -1 and no refresh.
            if (gBaza)
                UtworzZdjecieOsoby(*gBaza, z, idZnacznika, QImage(z.GetPlik(false)),
                                   [](int id, bool&) { return EdytujMultimediumZListy(id, -1, {}); });
        };
    // The services are moved into the window, so the default cut-out has to be in place before
    // this.
    if (!TFormZdjecieGrupowe::instance())
        new TFormZdjecieGrupowe(owner, std::move(uslugi));
}

void EdytujZdjecieGrupoweOkno(ZG_Zdjecie& kopia, bool wstawianie, int idZnacznika)
{
    TFormZdjecieGrupowe* okno = TFormZdjecieGrupowe::instance();
    if (!okno)
        return;
    okno->SetZdjecie(kopia, wstawianie, idZnacznika);
    okno->exec();
    kopia = okno->Zdjecie;
}

bool WlasciwosciZdjeciaGrupowegoOkno(orma::media::PhotoProperties& wartosci)
{
    TFormWlasciwosciZdjecia* d = TFormWlasciwosciZdjecia::instance();
    if (!d)
        return false;
    d->Wypelnij(wartosci);
    // The dialog is reused, so the flag is set before each run.
    d->CallerCopies = false;
    if (d->exec() != QDialog::Accepted)
        return false;
    // Reached only after OK; a cancel leaves the caller's values untouched.
    wartosci = d->Wartosci;
    return true;
}

bool NumeryZmienioneOkna()
{
    const TFormZdjecieGrupowe* okno = TFormZdjecieGrupowe::instance();
    // Without the editor window the answer is false, and the setter below drops its value.
    return okno && okno->NumeryZmienione;
}

void UstawNumeryZmienioneOkna(bool zmienione)
{
    if (TFormZdjecieGrupowe* okno = TFormZdjecieGrupowe::instance())
        okno->NumeryZmienione = zmienione;
}
