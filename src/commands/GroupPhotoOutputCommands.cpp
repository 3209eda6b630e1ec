/*
 * Turns the photo tab's output buttons into calls of the media output functions. The click
 * handlers look up the single selected photo and pass it on; the functions that take a photo
 * directly choose the target file and the options, so the photo editor can use them without any
 * list. An empty file name stands for a cancelled dialog and ends a command with false. The list
 * export needs no selected photo and works on the whole database.
 */
#include "commands/GroupPhotoOutputCommands.h"

#include "commands/CommandHost.h"
#include "datafile/KV_ColumnsSettings.h"
#include "media/GroupPhotoOutput.h"
#include "model/KVBaza.h"
#include "model/ZG_Zdjecie.h"
#include "program/ProgramFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orma::commands {

namespace {

// Null for no selection, for several selected rows and for an id the database does not find, so
// the callers need just one test.
ZG_Zdjecie* wybrane(KVBaza& baza, const CommandHost& host)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::ZdjeciaGrupowe);
    return ids.size() == 1 ? baza.FindZdjecieGrupowe(ids.first()) : nullptr;
}

QString filtrHtml()
{
    return QCoreApplication::translate("GroupPhotoOutput", "Pliki HTML (*.html)");
}

// The save dialog's file, ending with ".html" unless the user chose an HTML
// name: the page is opened afterwards, and a page under another kind's
// extension would be handed to that kind's program.
QString plikHtml(const WyborPlikuZapisu& wybierz, const QString& start)
{
    // An unset callback gives the same empty name as a cancelled dialog.
    QString plik = wybierz ? wybierz(start, filtrHtml()) : QString();
    const QString rozszerzenie = QFileInfo(plik).suffix().toLower();
    // "zjazd" becomes "zjazd.html" and "zjazd.jpg" becomes "zjazd.jpg.html", while "zjazd.HTM"
    // stays as typed. The test for empty comes first: without it a cancelled dialog would turn
    // into a file named ".html".
    if (!plik.isEmpty() && rozszerzenie != QLatin1String("html") && rozszerzenie != QLatin1String("htm"))
        plik += QStringLiteral(".html");
    return plik;
}

} // namespace

bool ZapiszStroneZdjecia(const ZG_Zdjecie& z, bool pytaj, const WyborPlikuZapisu& wybierzPlik)
{
    // The default name is both the dialog's proposal and, when nothing is asked, the target
    // itself; in that case the callback is never called and may be unset.
    const QString domyslny = PlikWyjsciaZdjecia(z, QStringLiteral(".html"));
    const QString plik = pytaj ? plikHtml(wybierzPlik, domyslny) : domyslny;
    return !plik.isEmpty() && SaveHtml(z, plik);
}

bool ZapiszZdjeciePdf(const ZG_Zdjecie& z)
{
    return ZapiszJakoPdf(z, PlikWyjsciaZdjecia(z, QStringLiteral(".pdf")), true);
}

bool ZapiszZdjecieA4(const ZG_Zdjecie& z, int tag)
{
    EksportZdjeciaOpcje o;
    o.otworz = true;
    o.zachowajStopke = true;
    // The JPEG tag is no layout of its own: it switches the PDF off and lets the layout be chosen
    // automatically, with side margins of 15 mm. Any other tag is passed on unchecked as the
    // layout, with margins of 20 mm.
    if (tag == UkladZdjecia::Jpeg) {
        o.pdf = false;
        o.uklad = UkladZdjecia::Auto;
        o.lewyMm = o.prawyMm = 15;
        o.plik = PlikWyjsciaZdjecia(z, QStringLiteral(".jpeg"));
    } else {
        o.uklad = tag;
        o.lewyMm = o.prawyMm = 20;
        o.plik = PlikWyjsciaZdjecia(z, QStringLiteral(".pdf"));
    }
    return ExportPdfJpeg(z, o);
}

bool BitBtnHTMLClick(KVBaza& baza, CommandHost& host, int tag)
{
    const ZG_Zdjecie* z = wybrane(baza, host);
    // Tag 1 writes straight to the default file; every other tag asks.
    return z && ZapiszStroneZdjecia(*z, tag != 1, [&host](const QString& plik, const QString& filtr) {
               return host.WybierzPlikZapisu(plik, filtr);
           });
}

bool BitBtnEksprtZGPDFClick(KVBaza& baza, CommandHost& host)
{
    const ZG_Zdjecie* z = wybrane(baza, host);
    return z && ZapiszZdjeciePdf(*z);
}

bool BitBtnPDFA41Click(KVBaza& baza, CommandHost& host, int tag)
{
    const ZG_Zdjecie* z = wybrane(baza, host);
    return z && ZapiszZdjecieA4(*z, tag);
}

bool Podgld1Click(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka() || baza.ZdjeciaGrupowe.Count() == 0)
        return false;
    // The dialog starts in a folder and not on a proposed name, because the list belongs to no
    // single photo.
    const QString plik = plikHtml([&host](const QString& p, const QString& f) { return host.WybierzPlikZapisu(p, f); },
                                  Foldery().WorkFolder + QStringLiteral("Zdjecia Grupowe/"));
    if (plik.isEmpty())
        return false;
    return SaveHtmlList(baza, plik);
}

} // namespace orma::commands
