/*
 * Gives the media code its owner prefixes, temporary paths and existence checks, and settles which
 * multimedia records survive an edit. Items made during an edit are in the database already, so
 * MultimediaZmiany holds just two id lists: Zatwierdz deletes the items taken off, Odrzuc the
 * items made. Both end with empty lists, so a repeated call does nothing more.
 */
#include "media/MediaOwners.h"

#include "foundation/MediaPaths.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "platform/Folders.h"
#include "program/ProgramFolders.h"
#include "model/KVBaza.h"

#include <QDir>
#include <QFileInfo>

namespace orma::media {

QString PrefiksRodzaju(int rodzaj)
{
    switch (rodzaj) {
    case Wlasciciel::Osoba:
        return QStringLiteral("os");
    case Wlasciciel::Zwiazek:
        return QStringLiteral("zw");
    case Wlasciciel::Zdarzenie:
        return QStringLiteral("zd");
    case Wlasciciel::KartaGrobu:
        return QStringLiteral("kg");
    case Wlasciciel::Miejsce:
        return QStringLiteral("msc");
    case Wlasciciel::Zrodlo:
        return QStringLiteral("zr");
    default:
        return QString();
    }
}

QString PlikSchowka()
{
    return Foldery().WorkFolder + QStringLiteral("Temp/crop_tempfile.jpg");
}

QString FolderTymczasowy()
{
    const QString folder = Foldery().WorkFolder + QStringLiteral("Temp/");
    QDir().mkpath(folder);
    return folder;
}

bool WFolderzeMultimediow(const QString& plik)
{
    // canonicalFilePath gives an empty string for a path that does not exist, hence the two empty
    // checks below. The added slash keeps siblings out: with the folder "/d/Media",
    // "/d/Media2/a.jpg" fails and "/d/Media/a.jpg" passes.
    const QString folder = QFileInfo(NormalizePath(UstawieniaGlobalne::PictureFolder)).canonicalFilePath();
    const QString sciezka = QFileInfo(NormalizePath(plik)).canonicalFilePath();
    return !folder.isEmpty() && !sciezka.isEmpty() && sciezka.startsWith(folder + QLatin1Char('/'));
}

bool WlascicielIstnieje(const KVBaza& baza, int rodzaj, int id)
{
    if (id == -1)
        return false;
    switch (rodzaj) {
    case Wlasciciel::Osoba:
        return baza.FindOsoba(id) != nullptr;
    case Wlasciciel::Zwiazek:
        return baza.FindZwiazek(id) != nullptr;
    case Wlasciciel::Zdarzenie:
        return baza.FindZdarzenie(id) != nullptr;
    case Wlasciciel::KartaGrobu:
        return baza.FindKartaGrobu(id) != nullptr;
    case Wlasciciel::Miejsce:
        return baza.FindMiejsce(id) != nullptr;
    case Wlasciciel::Zrodlo:
        return baza.FindZrodlo(id) != nullptr;
    default:
        return false;
    }
}

void UsunMultimedium(KVBaza& baza, int id)
{
    TZdjecie* z = baza.FindZdjecie(id);
    if (!z)
        return;
    // The thumbnail is found through the record's path, so it has to go while the record still
    // exists.
    MiniaturyUnit::Instance().UsunMiniature(z->GetFilePath(false));
    // The delete scrubs the id from every list and default picture.
    baza.DeleteZdjecie(z);
}

void MultimediaZmiany::Dolacz(const MultimediaZmiany& inne)
{
    // Made items are appended in order; taken-off ids are merged without repeats, so {3, 5} joined
    // with {5, 7} gives {3, 5, 7}.
    Dodane += inne.Dodane;
    for (int id : inne.Usuniete)
        if (!Usuniete.contains(id))
            Usuniete.append(id);
}

void MultimediaZmiany::Zatwierdz(KVBaza& baza)
{
    for (int id : Usuniete)
        UsunMultimedium(baza, id);
    Dodane.clear();
    Usuniete.clear();
}

void MultimediaZmiany::Odrzuc(KVBaza& baza)
{
    // An id whose record is already gone is skipped.
    for (int id : Dodane)
        if (TZdjecie* z = baza.FindZdjecie(id))
            baza.DeleteZdjecie(z);
    Dodane.clear();
    Usuniete.clear();
}

} // namespace orma::media
