/*
 * Carries out the commands on group photos: adding picked files, editing, deleting, changing
 * properties, enlarging and opening a person shown on a photo. The host supplies the selection,
 * dialogs and list, while the records live in the database and are looked up by id. Both editing
 * paths give the dialog data from a copy and write the copy back to the record afterwards. Changes
 * to the photos end with a list refresh that names the photo to select.
 */
#include "commands/GroupPhotoCommands.h"

#include <QFileInfo>

#include <memory>

#include "commands/CommandHost.h"
#include "commands/PersonCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/MediaFiles.h"
#include "foundation/FileHash.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "media/GroupPhotoEditing.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "model/ZG_Zdjecie.h"

namespace orma::commands {

namespace {

// With several rows selected the first id counts. Null means that nothing is selected or that the
// id has no record, so callers must test it.
ZG_Zdjecie* wybraneZdjecie(KVBaza& baza, CommandHost& host)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::ZdjeciaGrupowe);
    return ids.isEmpty() ? nullptr : baza.FindZdjecieGrupowe(ids.first());
}

} // namespace

// Returns the number of photos added, 0 in viewer mode or when no file was picked.
int DodajzdjecieGrupowe(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return 0;
    const QStringList pliki = host.WybierzZdjeciaGrupowe();
    if (pliki.isEmpty())
        return 0;
    int dodane = 0, ostatnie = -1;
    for (const QString& plik : pliki) {
        auto z = std::make_unique<ZG_Zdjecie>();
        z->Nazwa = QFileInfo(NormalizePath(plik)).completeBaseName();
        // An empty path does not stop the adding: the photo is still created, without a file and
        // with an empty hash, while its name and size come from the picked file.
        const QString sciezka =
            AddPlikMultimedialny(plik, false, MediaKind::ZdjecieGrupowe, -1, QString(), QString(), true);
        if (!sciezka.isEmpty())
            z->SetPlik(sciezka);
        z->ID = baza.NextId();
        int w = 0, h = 0, q = 0;
        // If the size cannot be read, the new record keeps its initial width and height.
        if (PobierzRozmiarZdjecia(plik, w, h, q)) {
            z->Szerokosc = w;
            z->Wysokosc = h;
        }
        z->Hash = sciezka.isEmpty() ? QString() : HashPliku(ResolveMediaPath(sciezka));
        // The id must be remembered before release(), which hands the record to the database and
        // leaves z null.
        ostatnie = z->ID;
        baza.AddZdjecieGrupowe(z.release());
        ++dodane;
    }
    if (dodane == 0)
        return 0;
    baza.MarkModified();
    host.OdswiezListe(ListaRodzaj::ZdjeciaGrupowe, ostatnie, false);
    // A single picked file goes straight to the editor in inserting mode; after several, the list
    // just selects the last one added.
    if (pliki.size() == 1)
        EdytujZdjecieGrupoweId(baza, host, ostatnie, true);
    return dodane;
}

void EdytujZdjecieGrupoweId(KVBaza& baza, CommandHost& host, int idZdjecia, bool wstawianie)
{
    ZG_Zdjecie* z = baza.FindZdjecieGrupowe(idZdjecia);
    if (!z)
        return;
    // The editor works on this copy, so the record itself changes in one step after the window has
    // closed.
    ZG_Zdjecie kopia = *z;
    host.EdytorZdjeciaGrupowego(kopia, wstawianie);
    // The editor keeps no separate cancel: its photo is the photo now. The
    // record may have gone while the editor was open (nothing to copy into).
    if (ZG_Zdjecie* jeszcze = baza.FindZdjecieGrupowe(idZdjecia))
        *jeszcze = kopia;
    host.OdswiezListe(ListaRodzaj::ZdjeciaGrupowe, idZdjecia, true);
    // Numbers written into the persons re-sort a persons list sorted by them.
    if (host.NumeryZmienione())
        OdswiezPoEdycjiOsoby(baza, host);
}

void edytujZdjecieGrupowe(KVBaza& baza, CommandHost& host, bool wstawianie)
{
    if (ZG_Zdjecie* z = wybraneZdjecie(baza, host))
        EdytujZdjecieGrupoweId(baza, host, z->ID, wstawianie);
}

// True when at least one photo was deleted, false in viewer mode, with no selection or when the
// question is declined.
bool BitBtnUsunZGClick(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return false;
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::ZdjeciaGrupowe);
    if (ids.isEmpty())
        return false;
    // Three selected photos give text 55 followed by " (3)".
    const QString pytanie = GetTekst(55) + QStringLiteral(" (") + QString::number(ids.size()) + QLatin1Char(')');
    if (!orma::askTakNie(pytanie))
        return false;
    int doWybrania = -1;
    bool pierwsze = true;
    for (int id : ids) {
        ZG_Zdjecie* z = baza.FindZdjecieGrupowe(id);
        if (!z)
            continue;
        if (pierwsze) {
            // The neighbour to select must be found before the deletion, while the photo still has
            // its place in the list. This is done once, for the first id that has a record.
            doWybrania = baza.FindPrevVisibleZdjecieGrupowe(z);
            pierwsze = false;
        }
        baza.DeleteZdjecieGrupowe(z);
        baza.SetModified(true);
    }
    host.OdswiezListe(ListaRodzaj::ZdjeciaGrupowe, doWybrania, true);
    host.UstawTytulOkna();
    // The flag is cleared by the first photo found, so if it is still true no id had a record and
    // nothing was deleted.
    return !pierwsze;
}

// The record stays untouched until the dialog is accepted; cancelling discards the copy and
// returns false.
bool BitBtnWlasciwosciZGClick(KVBaza& baza, CommandHost& host)
{
    ZG_Zdjecie* z = wybraneZdjecie(baza, host);
    if (!z)
        return false;
    ZG_Zdjecie kopia = *z;
    orma::media::PhotoProperties v = orma::media::PropertiesOf(kopia);
    if (!host.WlasciwosciZdjeciaGrupowego(v))
        return false;
    // Just the properties offered by the dialog are carried over; the rest of the copy keeps the
    // record's values.
    kopia.Nazwa = v.nazwa;
    kopia.Opis = v.opis;
    kopia.Data = v.data;
    kopia.KolorLinii = v.kolorLinii;
    kopia.Prywatne = v.prywatneWartosc;
    kopia.Kategoria = v.kategoria;
    kopia.Rodzina = v.rodzina;
    kopia.SzerokoscEksport = v.szerokoscEksport;
    // Paths that differ only in the case of their letters name one file.
    if (v.plik.compare(kopia.GetPlik(true), Qt::CaseInsensitive) != 0) {
        kopia.SetPlik(v.plik);
        const QString sciezka = ResolveMediaPath(kopia.GetPlik(false));
        int w = 0, h = 0, q = 0;
        // The old size belongs to the previous picture, so an unreadable new one gets 0 by 0
        // instead of keeping it.
        if (!PobierzRozmiarZdjecia(sciezka, w, h, q))
            w = h = 0;
        kopia.Szerokosc = w;
        kopia.Wysokosc = h;
    }
    // The stored hash follows the picture, as the editor's properties make it.
    const QString sciezka = ResolveMediaPath(kopia.GetPlik(false));
    const QString hash = sciezka.isEmpty() ? QString() : HashPliku(sciezka);
    // Three cases: without a path the hash is emptied, when HashPliku gives nothing the previous
    // hash stays, and otherwise the new one is stored. This runs on each accepted dialog, even if
    // the path is the same, so a file changed on disk gets its current hash.
    kopia.Hash = sciezka.isEmpty() ? QString() : hash.isEmpty() ? kopia.Hash : hash;
    *z = kopia;
    baza.MarkModified();
    host.OdswiezListe(ListaRodzaj::ZdjeciaGrupowe, z->ID, true);
    return true;
}

// Does nothing without a selected photo or a resolved path. When the host reports that it did not
// show the picture, the file is opened through OtworzPlik instead.
void PowiekszZdjecieGrupowe(KVBaza& baza, CommandHost& host)
{
    const ZG_Zdjecie* z = wybraneZdjecie(baza, host);
    if (!z)
        return;
    const QString plik = ResolveMediaPath(z->GetPlik(false));
    if (plik.isEmpty())
        return;
    if (!host.PokazZdjecieGrupowe(z->ID, plik, z->Nazwa, z->Opis))
        host.OtworzPlik(plik);
}

// An id of -1 or of a person no longer in the database is ignored. The family form is opened after
// the call to the person editor, whatever its outcome.
void ListViewZgListaOsobDblClick(KVBaza& baza, CommandHost& host, int idOsoby)
{
    if (idOsoby == -1 || !baza.FindOsoba(idOsoby))
        return;
    host.EdytujOsobe(idOsoby, true, true);
    host.OtworzFormularzRodzinny();
}

} // namespace orma::commands
