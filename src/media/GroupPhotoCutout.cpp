/*
 * Turns a marker's box in a group photo into a new photo record of the marker's person. The box is
 * first painted into a framed image, laid on white and saved as a JPEG clipboard file, then copied
 * into the multimedia folder. Only when that copy exists is a record built, given to the database
 * and attached to the person. The optional editor runs last, on a record already stored, so
 * closing it without saving still leaves the new photo in place.
 */
#include "media/GroupPhotoCutout.h"

#include "datafile/MediaFiles.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "media/MediaOwners.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TZdjecie.h"
#include "model/ZG_Zdjecie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <memory>

namespace {

// Only -1 stands for an unset size; 0 and other negative values pass through for the caller to
// reject.
int rozmiar(int wartosc)
{
    return wartosc == -1 ? ZG_Element::DomyslnyRozmiar : wartosc;
}

} // namespace

QImage WytnijKadrZnacznika(const QImage& obraz, int x, int y, int w, int h)
{
    // The default goes in before the range check, otherwise a box of unset size would be refused
    // as smaller than 1.
    w = rozmiar(w);
    h = rozmiar(h);
    if (w < 1 || h < 1)
        return {};
    QImage kadr(w, h, QImage::Format_ARGB32);
    if (kadr.isNull())
        return {};
    // A new QImage holds undefined pixels, so whatever the picture does not cover must be cleared
    // first.
    kadr.fill(Qt::transparent);
    QPainter p(&kadr);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!obraz.isNull())
        p.drawImage(QRect(0, 0, w, h), obraz, QRect(x, y, w, h));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 160, 160, 255), 0));
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width and
    // height, hence the -1: for 100 x 80 it runs over columns 0 to 99 and rows 0 to 79. The light
    // line inside covers 1 to 98 and 1 to 78.
    p.drawRect(QRect(0, 0, w - 1, h - 1));
    p.setPen(QPen(QColor(255, 255, 255, 200), 0));
    p.drawRect(QRect(1, 1, w - 3, h - 3));
    p.end();
    return kadr;
}

int UtworzZdjecieOsoby(KVBaza& baza, const ZG_Zdjecie& zdjecie, int idZnacznika, const QImage& obraz,
                       const EdytorNowegoZdjecia& edytor)
{
    const ZG_Element* znacznik = zdjecie.FindElement(idZnacznika);
    if (!znacznik)
        return -1;
    TDaneOsoby* osoba = baza.FindOsoba(znacznik->IdOsoby);
    if (!osoba) {
        orma::showMessage(GetTekst(623));
        return -1;
    }
    // The cut-out is kept only as a copy in the multimedia folder: the
    // clipboard file is replaced by the next cut.
    const QString folder = UstawieniaGlobalne::PictureFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        orma::showMessage(GetTekst(266));
        return -1;
    }
    if (orma::askYesNoCancel(GetTekst(624), GetTekst(49)) != orma::Button::Yes)
        return -1;

    const QImage kadr = WytnijKadrZnacznika(obraz, znacznik->X2, znacznik->Y2, znacznik->W, znacznik->H);
    const QString schowek = orma::media::PlikSchowka();
    orma::media::FolderTymczasowy();
    // The earlier cut goes before the new one is written, so a failed save does not leave another
    // person's picture under this path.
    QFile::remove(schowek);
    // JPEG keeps no transparency: the cut-out goes on white.
    QImage naBialym(kadr.size(), QImage::Format_RGB32);
    naBialym.fill(Qt::white);
    {
        QPainter p(&naBialym);
        p.drawImage(0, 0, kadr);
    }
    // An empty cut, for example from a stored width of 0, ends in the same message as a failed
    // write.
    if (kadr.isNull() || !SavePicture(naBialym, schowek, "JPEG")) {
        orma::showError(QCoreApplication::translate("GroupPhotoOutput", "Nie można zapisać pliku: %1")
                            .arg(QDir::toNativeSeparators(schowek)));
        return -1;
    }

    KV_OpisOsoby opis;
    opis.InitByType(2);
    opis.birthDate = true;
    opis.BuildName();
    const QString nazwaPliku = TextToFileName(osoba->GetDisplayName(opis));
    const QString plik = AddPlikMultimedialny(schowek, true, MediaKind::Zdjecie, 0, folder, nazwaPliku, true);
    // A path that is the clipboard itself means nothing was copied.
    if (plik.isEmpty() || QFileInfo(ResolveMediaPath(plik)).absoluteFilePath() == QFileInfo(schowek).absoluteFilePath())
        return -1;

    auto z = std::make_unique<TZdjecie>();
    z->Nazwa = zdjecie.Nazwa;
    z->Kategoria = GetTekst(1160);
    z->Typ = TZdjecie::TypZdjecie;
    z->SetPlik(plik);
    z->Data = zdjecie.Data;
    // A marker text of blanks alone counts as empty and gives way to the photo's description.
    z->Opis = znacznik->Opis.trimmed().isEmpty() ? zdjecie.Opis : znacznik->Opis.trimmed();
    z->ID = baza.NextId();
    z->Prywatne = StatusPubliczny;
    z->DotyczyTyp = 1;
    z->DotyczyId = osoba->Id;
    // Read while z still owns the record; release() leaves z null.
    const int id = z->ID;
    baza.AddZdjecie(z.release());
    if (osoba->IdZdjecieDomyslne == -1)
        osoba->IdZdjecieDomyslne = id;
    osoba->Zdjecia.append(id);
    baza.MarkModified();

    if (edytor) {
        // Unticking clears the default only if it is this photo: with new id 57, a default of 57
        // becomes -1, while a default of 12 stays 12.
        bool domyslne = osoba->IdZdjecieDomyslne == id;
        if (edytor(id, domyslne)) {
            if (domyslne)
                osoba->IdZdjecieDomyslne = id;
            else if (osoba->IdZdjecieDomyslne == id)
                osoba->IdZdjecieDomyslne = -1;
            baza.MarkModified();
        }
    }
    return id;
}
