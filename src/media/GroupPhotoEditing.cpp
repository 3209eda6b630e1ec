/*
 * Carries out the group-photo window's commands on the photo object it is given, and on the
 * persons its markers point to. Markers refer to persons by id, with -1 for none, so the functions
 * that need a person look it up and cope with an id that finds nobody. Changes to markers and
 * properties stay in the photo object, whereas numbering and family assignment write into the
 * database's persons. Replacing or turning the picture file also refreshes the stored size and
 * hash, which have to follow the file.
 */
#include "media/GroupPhotoEditing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "datafile/KV_ListaOpisowOsoby.h"
#include "datafile/MediaFiles.h"
#include "datafile/RecordTextServices.h"
#include "foundation/FileHash.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "media/MediaOwners.h"
#include "media/PictureViewer.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"

namespace orma::media {

// An id that finds no person gives the same "-" as -1, so a marker left pointing at a missing
// person still has a row.
QString MarkerPersonText(const KVBaza& baza, int idOsoby)
{
    TDaneOsoby* o = idOsoby != -1 ? baza.FindOsoba(idOsoby) : nullptr;
    if (!o)
        return QStringLiteral("-");
    return o->GetDisplayName(ListaOpisowOsoby().GetOpis(0));
}

QList<MarkerRow> MarkerRows(const KVBaza& baza, ZG_Zdjecie& zdjecie)
{
    // Must come before the loop, because each row copies its number from Kod. It is also why the
    // photo is taken as non-const.
    renumberMarkers(zdjecie);
    QList<MarkerRow> rows;
    rows.reserve(zdjecie.GetElementCount());
    for (const ZG_Element& e : zdjecie.Znaczniki) {
        MarkerRow r;
        r.idZnacznika = e.IdZnacznika;
        r.numer = e.Kod;
        r.dane = MarkerPersonText(baza, e.IdOsoby);
        r.tytul = e.Tytul;
        r.opis = e.Opis;
        const TDaneOsoby* o = e.IdOsoby != -1 ? baza.FindOsoba(e.IdOsoby) : nullptr;
        if (o && o->IdZdjecieDomyslne != -1)
            r.zdjecie = QStringLiteral("+");
        rows.append(r);
    }
    return rows;
}

// After the removal the following marker has moved into the same position. With ids 5, 8, 9,
// deleting position 1 gives 9 and deleting position 2 gives 8, the new last one.
int DeleteMarkerAt(ZG_Zdjecie& zdjecie, int position)
{
    const ZG_Element* e = zdjecie.GetElement(position);
    if (!e || !zdjecie.DeleteElement(e->IdZnacznika))
        return -2;
    const int n = zdjecie.GetElementCount();
    if (n == 0)
        return -1;
    if (n == 1)
        return zdjecie.GetElement(0)->IdZnacznika;
    if (position >= n)
        return zdjecie.GetElement(n - 1)->IdZnacznika;
    return zdjecie.GetElement(position)->IdZnacznika;
}

int SetAllSides(ZG_Zdjecie& zdjecie, int tag, int defaultSide)
{
    int side = defaultSide;
    for (ZG_Element& e : zdjecie.Znaczniki) {
        // The box's bottom edge is compared with half the height, and exactly half still counts as
        // up. In a picture 1000 high, a box at Y2 400 with H 120 ends at 520, past 500, so its
        // line goes down.
        if (tag == 10)
            e.AttachTo = zdjecie.Wysokosc / 2 < e.Y2 + e.H ? ZG_Element::DoDolu : ZG_Element::DoGory;
        else
            e.AttachTo = tag;
        side = e.AttachTo;
    }
    return side;
}

// Only the length is tested; a text of ten or more characters is returned as it is.
QString DisplayModeText(const QString& stored)
{
    return stored.size() < 10 ? QStringLiteral("1100000000") : stored;
}

// An index beyond the text reads as off, so an empty stored text must go through DisplayModeText
// first for the defaults to show.
bool DisplayModeFlag(const QString& text, int index)
{
    return index >= 0 && index < text.size() && text.at(index) == QLatin1Char('1');
}

// A short text is widened to the default before the change: switching index 3 on in an empty text
// gives "1101000000". An index out of range changes no flag.
QString WithDisplayModeFlag(const QString& text, int index, bool on)
{
    QString t = DisplayModeText(text);
    if (index >= 0 && index < t.size())
        t[index] = on ? QLatin1Char('1') : QLatin1Char('0');
    return t;
}

bool WriteMarkerNumbers(KVBaza& baza, const ZG_Zdjecie& zdjecie)
{
    // The loop below takes any value other than -1 as "already numbered in this photo", so numbers
    // left from an earlier run have to be cleared first.
    for (const auto& o : baza.Osoby)
        o->NumerZnacznika = -1;
    bool numbered = false;
    for (const ZG_Element& e : zdjecie.Znaczniki) {
        TDaneOsoby* o = e.IdOsoby != -1 ? baza.FindOsoba(e.IdOsoby) : nullptr;
        if (!o)
            continue;
        // With markers 3 and 7 on one person, the message names 7 and the person ends up with 7.
        // The title is put in last, so a "%d" inside it is not replaced.
        if (o->NumerZnacznika != -1)
            orma::showMessage(GetTekst(1760)
                                  .replace(QStringLiteral("%d"), QString::number(e.IdZnacznika))
                                  .replace(QStringLiteral("%s"), e.Tytul));
        o->NumerZnacznika = e.IdZnacznika;
        numbered = true;
    }
    return numbered;
}

int AssignFamily(KVBaza& baza, const ZG_Zdjecie& zdjecie, const QString& nazwy)
{
    AddRodzinaToList(baza, QString(), QString(), true);
    // A person marked twice is one person: the names go in once.
    QSet<int> done;
    for (const ZG_Element& e : zdjecie.Znaczniki) {
        TDaneOsoby* o = e.IdOsoby != -1 ? baza.FindOsoba(e.IdOsoby) : nullptr;
        if (!o || done.contains(o->Id))
            continue;
        done.insert(o->Id);
        const QString nowe = AddRodzinaToList(baza, o->Grupa(), nazwy, false);
        // The text is stored only when the names really changed it.
        if (nowe != o->Grupa())
            o->SetRareText(TDaneOsoby::PoleGrupa, nowe);
    }
    // The count is not kept by the loop above; it is read from the database object once the
    // persons are done.
    const int licznik = baza.LiczbaZmianGrup;
    if (licznik > 0)
        baza.SetModified(true);
    orma::showMessage(GetTekstFormat1(631, QString::number(licznik)));
    return licznik;
}

PhotoProperties PropertiesOf(const ZG_Zdjecie& z)
{
    PhotoProperties p;
    p.nazwa = z.Nazwa;
    p.opis = z.Opis;
    p.plik = z.GetPlik(true);
    // Every status other than public shows as private. The 0 set for a public photo is not the 10
    // the dialog saves, so the dialog must set prywatneWartosc before ApplyProperties copies it
    // unchanged into Prywatne.
    p.prywatne = z.Prywatne != ZG_Zdjecie::Publiczne;
    p.prywatneWartosc = p.prywatne ? 1 : 0;
    p.rodzina = z.Rodzina;
    p.kategoria = z.Kategoria;
    p.szerokoscEksport = z.SzerokoscEksport;
    p.data = z.Data;
    p.kolorLinii = z.KolorLinii;
    return p;
}

bool ApplyProperties(ZG_Zdjecie& z, const PhotoProperties& p)
{
    z.Nazwa = p.nazwa;
    z.Opis = p.opis;
    z.Data = p.data;
    z.KolorLinii = p.kolorLinii;
    // Compared in the same GetPlik(true) form that PropertiesOf filled in, so an untouched path
    // does not count as a new file.
    const bool nowyPlik = p.plik != z.GetPlik(true);
    if (nowyPlik) {
        const QString wniesiony =
            AddPlikMultimedialny(p.plik, false, MediaKind::ZdjecieGrupowe, -1, QString(), QString(), true);
        z.SetPlik(wniesiony.isEmpty() ? p.plik : wniesiony);
        int w = 0, h = 0, q = 0;
        if (!PobierzRozmiarZdjecia(ResolveMediaPath(z.GetPlik(false)), w, h, q))
            w = h = 0;
        z.Szerokosc = w;
        z.Wysokosc = h;
    }
    z.Prywatne = p.prywatneWartosc;
    z.Rodzina = p.rodzina;
    z.Kategoria = p.kategoria;
    z.SzerokoscEksport = p.szerokoscEksport;
    const QString sciezka = ResolveMediaPath(z.GetPlik(false));
    // Made again even when the path is the same, which catches a file whose contents changed under
    // an unchanged name. A photo without a path gets an empty hash.
    const QString hash = sciezka.isEmpty() ? QString() : HashPliku(sciezka);
    z.Hash = sciezka.isEmpty() ? QString() : hash.isEmpty() ? z.Hash : hash;
    return nowyPlik;
}

bool TurnGroupPhoto(ZG_Zdjecie& z, int tag)
{
    const QString plik = ResolveMediaPath(z.GetPlik(false));
    if (plik.isEmpty() || !FileExistsEx(plik))
        return false;
    // Marker boxes are stored in picture pixels and nothing here turns them, so after a turn they
    // would frame the wrong places.
    if (z.GetElementCount() > 0) {
        orma::showMessage(GetTekst(1830));
        return false;
    }
    // The viewer's rule: the extension's own format, a temporary file and a
    // rename, and only files inside the multimedia folder.
    if (!TurnViewerFile(plik, tag == 2 ? Rotate270 : Rotate90)) {
        // A file outside the folder or of a kind that is not turned is named
        // by the refusal; a picture that could not be read or written again
        // is said here (the old file stays as it was).
        const QString ext = QFileInfo(plik).suffix().toLower();
        const bool turnable = ext == QLatin1String("png") || ext == QLatin1String("bmp") ||
                              ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") ||
                              ext == QLatin1String("jfif");
        if (turnable && WFolderzeMultimediow(plik))
            orma::showMessage(QCoreApplication::translate("GroupPhotoEditing", "Nie udało się obrócić zdjęcia: %1")
                                  .arg(QDir::toNativeSeparators(plik)));
        return false;
    }
    // The size is read from the turned file rather than swapped, and the stored one stays when
    // reading fails. The hash is remade in either case, since the file was rewritten.
    int w = 0, h = 0, q = 0;
    if (PobierzRozmiarZdjecia(plik, w, h, q)) {
        z.Szerokosc = w;
        z.Wysokosc = h;
    }
    z.Hash = HashPliku(plik);
    return true;
}

} // namespace orma::media
