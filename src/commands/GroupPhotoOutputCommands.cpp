#include "commands/GroupPhotoOutputCommands.h"

#include "commands/CommandHost.h"
#include "datafile/KV_ColumnsSettings.h"
#include "media/GroupPhotoOutput.h"
#include "model/KVBaza.h"
#include "model/ZG_Zdjecie.h"
#include "shell/ProgramFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orma::commands {

namespace {

ZG_Zdjecie* wybrane(KVBaza& baza, const CommandHost& host)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::ZdjeciaGrupowe);
    return ids.size() == 1 ? baza.FindZdjecieGrupowe(ids.first()) : nullptr;
}

QString filtrHtml() { return QCoreApplication::translate("GroupPhotoOutput", "Pliki HTML (*.html)"); }

// The save dialog's file, ending with ".html" unless the user chose an HTML
// name: the page is opened afterwards, and a page under another kind's
// extension would be handed to that kind's program.
QString plikHtml(CommandHost& host, const QString& start)
{
    QString plik = host.WybierzPlikZapisu(start, filtrHtml());
    const QString rozszerzenie = QFileInfo(plik).suffix().toLower();
    if (!plik.isEmpty() && rozszerzenie != QLatin1String("html") && rozszerzenie != QLatin1String("htm"))
        plik += QStringLiteral(".html");
    return plik;
}

} // namespace

bool BitBtnHTMLClick(KVBaza& baza, CommandHost& host, int tag)
{
    const ZG_Zdjecie* z = wybrane(baza, host);
    if (!z)
        return false;
    const QString domyslny = PlikWyjsciaZdjecia(*z, QStringLiteral(".html"));
    const QString plik = tag == 1 ? domyslny : plikHtml(host, domyslny);
    if (plik.isEmpty())
        return false;
    return SaveHtml(*z, plik);
}

bool BitBtnEksprtZGPDFClick(KVBaza& baza, CommandHost& host)
{
    const ZG_Zdjecie* z = wybrane(baza, host);
    return z && ZapiszJakoPdf(*z, PlikWyjsciaZdjecia(*z, QStringLiteral(".pdf")), true);
}

bool BitBtnPDFA41Click(KVBaza& baza, CommandHost& host, int tag)
{
    const ZG_Zdjecie* z = wybrane(baza, host);
    if (!z)
        return false;
    EksportZdjeciaOpcje o;
    o.otworz = true;
    o.zachowajStopke = true;
    if (tag == UkladZdjecia::Jpeg) {
        o.pdf = false;
        o.uklad = UkladZdjecia::Auto;
        o.lewyMm = o.prawyMm = 15;
        o.plik = PlikWyjsciaZdjecia(*z, QStringLiteral(".jpeg"));
    } else {
        o.uklad = tag;
        o.lewyMm = o.prawyMm = 20;
        o.plik = PlikWyjsciaZdjecia(*z, QStringLiteral(".pdf"));
    }
    return ExportPdfJpeg(*z, o);
}

bool Podgld1Click(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka() || baza.ZdjeciaGrupowe.Count() == 0)
        return false;
    const QString plik = plikHtml(host, Foldery().WorkFolder + QStringLiteral("Zdjecia Grupowe/"));
    if (plik.isEmpty())
        return false;
    return SaveHtmlList(baza, plik);
}

} // namespace orma::commands
