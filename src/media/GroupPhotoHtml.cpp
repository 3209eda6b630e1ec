/*
 * Builds the web pages of group photos by filling a template's tags, and saves them to disk. One
 * function makes the page text: a scaled picture with a clickable frame for each marker, a table
 * of the marked persons and a caption layer for each marker. SaveHtml embeds the picture in that
 * page to get a single file, while SaveHtmlList makes the pages in a staging folder and puts them
 * in place together with a list page. Frames, table links and layers find each other through ids
 * built from IdZnacznika, so these must be formed alike in all three places. Both savers write
 * through AtomicBatchWriter and return false after showing a message when a template cannot be
 * read or a file cannot be written.
 */
#include "media/GroupPhotoOutput.h"

#include "datafile/MediaFiles.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/DesktopOpen.h"
#include "model/KVBaza.h"
#include "model/ZG_Zdjecie.h"
#include "platform/AtomicBatchWriter.h"
#include "program/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString liczba(int n)
{
    return QString::number(n);
}

// The marker's caption as the page shows it: escaped, "?" when empty, and a
// link to the person's page when the website asks for one.
QString podpisWarstwy(const ZG_Zdjecie& z, const ZG_Element& e, bool zNumerem, bool linkiOsob, const KV_OpisOsoby& opis,
                      const KVBaza* baza)
{
    // Escaped before the link is wrapped round it; the other way round, the link's own tags would
    // show as text.
    QString podpis = HtmlEscape(e.GetCaption(zNumerem, opis, baza));
    if (podpis.isEmpty())
        podpis = QStringLiteral("?");
    // An id that names no person has no page to lead to.
    const KVBaza* b = baza ? baza : gBaza;
    // The global database stands in only for this check that the person exists; GetCaption above
    // gets the pointer as it was passed. When LinkPersonIdsOnly is set, the person must also be in
    // LinkPersonIds. The address is relative, so the page has to lie in a folder beside "osoby".
    if (linkiOsob && e.IdOsoby != -1 && b && b->FindOsoba(e.IdOsoby) &&
        (!z.LinkPersonIdsOnly || z.LinkPersonIds.contains(e.IdOsoby)))
        podpis = QStringLiteral("<a href=\"../osoby/os") + liczba(e.IdOsoby) + QStringLiteral(".html\">") + podpis +
                 QStringLiteral("</a>");
    return podpis;
}

QString czytajUtf8(const QString& plik, bool* ok)
{
    // `ok` must not be null: it is what tells an empty file from one that could not be opened.
    QFile f(plik);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

QString folderSzablonow()
{
    // Joined without a separator, so ProgramFolder has to end with a slash.
    return Foldery().ProgramFolder + QStringLiteral("HTMLSzablony/");
}

// The template's text; empty, with a message naming the file, when it
// cannot be read.
bool wczytajSzablon(const QString& plik, QString& tekst)
{
    bool ok = false;
    tekst = czytajUtf8(plik, &ok);
    if (!ok)
        orma::showError(QCoreApplication::translate("GroupPhotoOutput", "Nie można odczytać szablonu strony: %1")
                            .arg(QDir::toNativeSeparators(plik)));
    return ok;
}

// The result is always false, so a saver can report the failure and leave in one return statement.
bool bladZapisu(const QString& blad)
{
    orma::showError(QCoreApplication::translate("GroupPhotoOutput", "Nie można zapisać pliku: %1").arg(blad));
    return false;
}

} // namespace

QString SzablonZdjeciaGrupowego()
{
    return folderSzablonow() + QStringLiteral("szablonzdjecia.html");
}
QString SzablonListyZdjecGrupowych()
{
    return folderSzablonow() + QStringLiteral("szablon_zg_lista.html");
}

QString groupPhotoToHtml(const ZG_Zdjecie& z, const QString& szablon, bool linkiOsob, const KVBaza* baza)
{
    // Uses the report's way of describing persons; the overload below does the work.
    return groupPhotoToHtml(z, szablon, linkiOsob, OpisOsobyRaportu, baza);
}

QString groupPhotoToHtml(const ZG_Zdjecie& z, const QString& szablon, bool linkiOsob, const KV_OpisOsoby& opisOsoby,
                         const KVBaza* baza)
{
    // 1. The scale: never larger than the picture.
    int szerokosc = z.SzerokoscEksport;
    double s = 1;
    // A picture 2000 x 1500 with an export width of 500 gets s = 0.25 and is shown as 500 x 375.
    // One 400 wide keeps s = 1 and its own width. The test for a positive width guards the
    // division.
    if (z.Szerokosc > szerokosc && z.Szerokosc > 0)
        s = double(szerokosc) / z.Szerokosc;
    else
        szerokosc = z.Szerokosc;
    const int wysokosc = int(z.Wysokosc * s);
    // SaveHtml looks for this exact lower-case name to put the embedded picture in its place, so
    // the two expressions must stay the same.
    const QString obraz = QStringLiteral("zg_%1.jpg").arg(z.ID).toLower();

    // A marker's id and the point where its caption layer opens. The list runs parallel to
    // Znaczniki, and the table below picks its entries by index.
    struct Obszar
    {
        int id, x, y;
    };
    QList<Obszar> obszary;
    QString blok = QStringLiteral("<div  style=\"position:relative;background-color: blue;width:") + liczba(szerokosc) +
                   QStringLiteral("px;height:") + liczba(wysokosc) + QStringLiteral("px\">") +
                   QStringLiteral("<img  style=\"position: absolute;left:0px;top:0px;\" border=0 id=\"zdjecie\" "
                                  "height=\"") +
                   liczba(wysokosc) + QStringLiteral("\" width=\"") + liczba(szerokosc) + QStringLiteral("\" src=\"") +
                   obraz + QStringLiteral("\">");
    for (const ZG_Element& e : z.Znaczniki) {
        const int left = int(e.X2 * s), top = int(e.Y2 * s), mw = int(e.W * s), mh = int(e.H * s);
        // The layer opens 3 pixels right of the frame, at half its height. With s = 0.25, a box at
        // 400, 200 of 120 x 160 becomes 100, 50 of 30 x 40, and its layer opens at 133, 70.
        const Obszar o{e.IdZnacznika, left + mw + 3, mh / 2 + top};
        obszary.append(o);
        const QString id = liczba(o.id);
        blok += QStringLiteral("<div class=\"ramkaOsoby\"  id=\"R") + id +
                QStringLiteral("\" style=\"z-index:1;position:absolute;width:") + liczba(mw) +
                QStringLiteral("px;height:") + liczba(mh) + QStringLiteral("px;left:") + liczba(left) +
                QStringLiteral("px;top:") + liczba(top) + QStringLiteral("px\"");
        // The frame's own id starts with R, while the click names the layer F with the same
        // number. The script functions called here are not part of the markup built in this
        // function, so the template must supply them.
        blok += QStringLiteral(" onclick=\"javascript:showdivznacznik('F") + id + QLatin1Char('\'') + QLatin1Char(',') +
                liczba(o.x) + QLatin1Char(',') + liczba(o.y) + QStringLiteral(")\" title=\"") +
                HtmlEscape(e.GetCaption(true, opisOsoby, baza)) + QStringLiteral("\"");
        blok += QStringLiteral(" onmouseover=\"javascript:showBackground()\" "
                               "onmouseout=\"javascript:hideBackground()\" ></div>");
    }
    blok += QStringLiteral("</div>");

    QString tabela;
    if (!z.Znaczniki.isEmpty()) {
        tabela = QStringLiteral("<table width=\"100%\" style=\"border-collapse: collapse\"  class=\"obiekty\">");
        for (int i = 0; i < z.Znaczniki.size(); ++i) {
            const Obszar& o = obszary[i];
            tabela += i % 2 == 0 ? QStringLiteral("<tr class=\"odd_row\"><td width=\"30\" class=\"obiekty\" "
                                                  "align=\"right\">")
                                 : QStringLiteral("<tr class=\"even_row\" ><td width=\"30\" class=\"obiekty\" "
                                                  "align=\"right\">");
            // The number shown is the position in the list, not IdZnacznika. The caption beside it
            // is therefore asked for without a number, while the link still uses the marker's id.
            tabela += liczba(i + 1) + QStringLiteral("</td>");
            tabela += QStringLiteral("<td class=\"obiekty\">") +
                      podpisWarstwy(z, z.Znaczniki[i], false, linkiOsob, opisOsoby, baza) + QStringLiteral("</td>");
            tabela += QStringLiteral("<td width=\"40\" class=\"obiekty\"  align=\"center\">") +
                      QStringLiteral("<a href=\"javascript:showdivznacznik('F") + liczba(o.id) + QStringLiteral("',") +
                      liczba(o.x) + QLatin1Char(',') + liczba(o.y) + QStringLiteral(")\">Pokaż</a></td></tr>");
        }
        tabela += QStringLiteral("</table>");
    }

    QString warstwy;
    // Each layer answers to the F id that the frames and table links pass. A click on the layer
    // itself passes K100, which is the id of no frame or layer written here, since those begin
    // with R or F.
    for (const ZG_Element& e : z.Znaczniki)
        warstwy += QStringLiteral("<div id=\"F") + liczba(e.IdZnacznika) +
                   QStringLiteral("\" class=\"div_Osoba\" onclick=\"javascript:showdivznacznik('K100',0,0)\">") +
                   QStringLiteral("<P class=\"div_Naglowek\">") +
                   podpisWarstwy(z, e, true, linkiOsob, opisOsoby, baza) + QStringLiteral("</P>") +
                   QStringLiteral("</div>");

    QString opis;
    if (!z.Data.IsEmpty())
        opis = QStringLiteral("Data: ") + HtmlEscape(z.Data.ToDisplayText(false, true)) + QStringLiteral("<BR><BR>");
    // The closing space entity keeps the place from being empty when the photo has neither date
    // nor description. The persons' table gets one for the same reason.
    opis += TextToHtml(z.Opis) + QStringLiteral("&nbsp;");

    // In this order, so that a tag written by an earlier step (a template
    // may put one inside another) is still replaced by the later ones.
    QString strona = szablon;
    strona.replace(QStringLiteral("<#ZDJECIE_TYTUL>"), HtmlEscape(z.Nazwa));
    strona.replace(QStringLiteral("<#ZDJECIE_INFO>"), blok);
    // Matches the template's text literally, including the double space before "style". A template
    // that writes this cell differently is left without the 70% width, and no error is raised.
    strona.replace(QStringLiteral("<td valign=\"top\"  style=\"padding:10"),
                   QStringLiteral("<td valign=\"top\"  style=\"width: 70%;padding:10"));
    strona.replace(QStringLiteral("<#ZDJECIE_LISTA_OSOB>"), tabela + QStringLiteral("&nbsp;"));
    strona.replace(QStringLiteral("<#NA_ZDJECIU>"), GetTekst(394));
    strona.replace(QStringLiteral("<#OPIS_ZDJECIA>"), GetTekst(395));
    strona.replace(QStringLiteral("<#ZDJECIE_WARSTWY>"), warstwy);
    strona.replace(QStringLiteral("<#ZDJECIE_OPIS>"), opis);
    return strona;
}

bool SaveHtml(const ZG_Zdjecie& z, const QString& target, bool otworz)
{
    QString szablon;
    if (!wczytajSzablon(SzablonZdjeciaGrupowego(), szablon))
        return false;
    // Person links are off, because a page saved alone has no "osoby" folder of person pages to
    // lead to.
    QString strona = groupPhotoToHtml(z, szablon, false);

    // The picture goes into the page itself, so the page can be moved or
    // mailed alone. An unreadable picture leaves an empty address.
    QByteArray base64;
    QFile obraz(z.GetPlik(false));
    if (obraz.open(QIODevice::ReadOnly))
        base64 = obraz.readAll().toBase64();
    // For ID 7 this replaces "zg_7.jpg" in the picture's src with the data itself, so no picture
    // file has to be written beside the page.
    strona.replace(QStringLiteral("zg_%1.jpg").arg(z.ID).toLower(),
                   QStringLiteral("data:image/jpg;base64,") + QString::fromLatin1(base64));

    UtworzFolder(QFileInfo(target).absolutePath());
    AtomicBatchWriter zapis;
    if (!zapis.Write(target, strona.toUtf8()) || !zapis.Commit())
        return bladZapisu(zapis.Error());
    if (otworz)
        orma::desktop::PokazUtworzonyPlik(target);
    return true;
}

bool SaveHtmlList(const KVBaza& baza, const QString& target, bool otworz)
{
    QString szablon, ramka;
    // Both templates are read before any folder is created, so a missing one leaves the disk
    // untouched. The second is not tried when the first fails, which keeps it to one message.
    if (!wczytajSzablon(SzablonZdjeciaGrupowego(), szablon) || !wczytajSzablon(SzablonListyZdjecGrupowych(), ramka))
        return false;

    // The pages and pictures are made in a staging folder beside the target
    // and then put in place as one batch with the list, so a failure leaves
    // the previous export whole.
    const QString folder = QFileInfo(target).absolutePath();
    UtworzFolder(folder);
    // QTemporaryDir deletes the folder when it goes out of scope, so the early returns below need
    // no clean-up of their own.
    QTemporaryDir staging(folder + QStringLiteral("/.zg-XXXXXX"));
    if (!staging.isValid())
        return bladZapisu(QDir::toNativeSeparators(target));
    const QString robocze = staging.path() + QLatin1Char('/');
    // Created up front as the place where the pages and pictures are gathered; the copying loop
    // below reads from this subfolder.
    QDir().mkpath(robocze + QStringLiteral("zg"));
    // The builder calls back with a photo and a template text and gets that photo's page, without
    // person links. The callback's last argument is not used. The returned text is the list's
    // content, which is framed below.
    const QString tresc =
        BuildZdjeciaGrupoweHtml(baza, szablon, 500, robocze, [](const ZG_Zdjecie& z, const QString& t, int) {
            return groupPhotoToHtml(z, t, false);
        });
    const QString strona = QStringLiteral("<table class=\"gradient\" style=\"width:100%;height:100%;\"><tr>"
                                          "<td class=\"tdContainer\"><H1>") +
                           GetTekst(419) + QStringLiteral("</H1>") + tresc + QStringLiteral("</td></tr></table>");
    ramka.replace(QStringLiteral("<#ZAWARTOSC_POLE>"), strona);

    const QString cel = folder + QStringLiteral("/zg/");
    UtworzFolder(cel);
    AtomicBatchWriter zapis;
    // Without the subdirectories flag only files lying directly in the staging "zg" are taken, and
    // each keeps its bare name in the target's "zg" folder.
    QDirIterator it(robocze + QStringLiteral("zg"), QDir::Files);
    while (it.hasNext()) {
        const QString plik = it.next();
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly))
            return bladZapisu(QDir::toNativeSeparators(plik));
        if (!zapis.Write(cel + QFileInfo(plik).fileName(), f.readAll()))
            break;
    }
    // The list page joins the same batch after the pages it belongs with, and the single Commit
    // covers them together.
    if (!zapis.Write(target, ramka.toUtf8()) || !zapis.Commit())
        return bladZapisu(zapis.Error());
    if (otworz)
        orma::desktop::PokazUtworzonyPlik(target);
    return true;
}

QString PlikWyjsciaZdjecia(const ZG_Zdjecie& zdjecie, const QString& rozszerzenie)
{
    // A photo without a name would give a hidden file (".pdf"): it is named
    // by its id instead.
    QString nazwa = TextToFileName(zdjecie.Nazwa.trimmed());
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("zg_%1").arg(zdjecie.ID);
    // The extension is expected with its dot: an unnamed photo with ID 12 and ".pdf" gives
    // "zg_12.pdf". Photos whose names turn into the same file name share one path. The folder is
    // not created here; SaveHtml, for one, makes its target's folder itself.
    return Foldery().WorkFolder + QStringLiteral("Zdjecia Grupowe/") + nazwa + rozszerzenie;
}
