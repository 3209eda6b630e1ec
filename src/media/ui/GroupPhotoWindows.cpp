#include "media/ui/GroupPhotoWindows.h"

#include <QDialog>

#include "media/ui/TFormEdycjaObiektu.h"
#include "media/ui/TFormWlasciwosciZdjecia.h"
#include "media/ui/TFormZdjecia.h"
#include "media/ui/TFormZdjecieGrupowe.h"

void InstallGroupPhotoWindows(QWidget* owner)
{
    if (!TFormEdycjaObiektu::instance())
        new TFormEdycjaObiektu(owner);
    if (!TFormWlasciwosciZdjecia::instance())
        new TFormWlasciwosciZdjecia(owner);
    if (!TFormZdjecieGrupowe::instance())
        new TFormZdjecieGrupowe(owner);
    TFormZdjecia::edytorZdjeciaGrupowego = [](QWidget*, ZG_Zdjecie& kopia, int idZnacznika) {
        EdytujZdjecieGrupoweOkno(kopia, false, idZnacznika);
    };
    TFormZdjecia::edytorZdjeciaGrupowegoOtwarty = [] {
        const TFormZdjecieGrupowe* okno = TFormZdjecieGrupowe::instance();
        return okno && okno->isVisible();
    };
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
    d->CallerCopies = false;
    if (d->exec() != QDialog::Accepted)
        return false;
    wartosci = d->Wartosci;
    return true;
}

bool NumeryZmienioneOkna()
{
    const TFormZdjecieGrupowe* okno = TFormZdjecieGrupowe::instance();
    return okno && okno->NumeryZmienione;
}

void UstawNumeryZmienioneOkna(bool zmienione)
{
    if (TFormZdjecieGrupowe* okno = TFormZdjecieGrupowe::instance())
        okno->NumeryZmienione = zmienione;
}
