/*
 * Takes a file into the database as a picture item and hands an item's file to a system opener
 * that the caller supplies. The file is taken in first, so a failure there uses up no id and
 * leaves no half-made item.
 */
#include "editors/EditorPicture.h"

#include <QFileInfo>

#include "datafile/MediaFiles.h"
#include "foundation/FileHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/ReportScope.h"
#include "model/TZdjecie.h"

TZdjecie* DodajZdjecieZPliku(KVBaza& baza, const QString& plik)
{
    if (plik.isEmpty())
        return nullptr;
    const QString sciezka = AddPlikMultimedialny(plik, false, 1, -1, QString(), QString(), true);
    if (sciezka.isEmpty())
        return nullptr;
    auto* z = new TZdjecie;
    // The name comes from the chosen file, not the stored path; "dom.2.jpg" gives "dom.2".
    z->SetNazwa(QFileInfo(plik).completeBaseName());
    z->SetPlik(sciezka);
    z->Typ = TZdjecie::TypZdjecie;
    z->Data.Clear();
    z->ID = baza.NextId();
    z->Prywatne = UstawieniaGlobalne::ZdjeciaPubliczne ? StatusPubliczny : 0;
    baza.AddZdjecie(z);
    return z;
}

void OtworzZdjecieWSystemie(const TZdjecie& zdjecie, const std::function<void(const QString&)>& otworz)
{
    const QString sciezka = zdjecie.GetFilePath(false);
    if (IsViewableDocument(sciezka) && otworz)
        otworz(sciezka);
}
