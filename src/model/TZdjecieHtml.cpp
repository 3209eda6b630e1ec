// The HTML of a multimedia item: thumbnails of report pages, the picture of
// the anniversary page, and the item on the website and in HTML reports
// (with the picture's own page while the website is generated).
//
// Record texts (name, description, category, paths, addresses) are escaped
// wherever they enter the markup. Local paths keep their letter case: file
// names are case-sensitive here.

#include "model/TZdjecie.h"

#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/KontekstSerwisu.h"
#include "model/WebMediaContext.h"
#include "platform/Folders.h"

#include <QDir>

namespace {

QString slashes(const QString& path)
{
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The part of a file URL after "file:///": a path from this system starts
// with "/" already, one written on Windows with its drive letter.
QString fileUrlPath(const QString& path)
{
    const QString p = slashes(path);
    return p.startsWith(QLatin1Char('/')) ? p.mid(1) : p;
}

QString fileUrl(const QString& path)
{
    return QStringLiteral("file:///") + fileUrlPath(path);
}

// A web address that may become a link: only http, https, ftp, ftps and
// mailto. Anything else (a "javascript:" address above all) would let a
// record run script in the page that shows it.
bool isLinkableAddress(const QString& address)
{
    return CzyAdresUrl(address) || address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// A link to a web address, or the name alone when the address may not be one.
QString webLink(const QString& prefix, const QString& address, const QString& name)
{
    if (!isLinkableAddress(address))
        return HtmlEscape(name) + QLatin1String("<BR>");
    return prefix + HtmlEscape(address) + QLatin1String("\">") + HtmlEscape(name) + QLatin1String("</a><BR>");
}

// The lower-case extension of a path, with its dot; empty when it has none.
QString lowerExtension(const QString& path)
{
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? path.mid(dot).toLower() : QString();
}

// Every placeholder replaced in one pass, so a replacement text that happens
// to hold a placeholder stays as it is.
QString fillTemplate(const QString& text, const QList<std::pair<QString, QString>>& values)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const auto& [key, value] : values) {
            // The first sign first: the page is filled once per picture shown.
            if (!key.isEmpty() && text[i] == key[0] && QStringView(text).mid(i).startsWith(key)) {
                out += value;
                i += key.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

int photoHeight(const QString& path, int height)
{
    return qRound(GetReportPhotoHeight(path, height));
}

// The website's page of one picture ("zdjecia/zdjecie_<id>.html" below the
// website's folder, UTF-8 with a byte-order mark), from the page template.
// `plik` is where the page finds the picture.
void writePicturePage(const KontekstSerwisu& ctx, const TZdjecie& z, const QString& strona, const QString& plik)
{
    if (ctx.folder.isEmpty() && !ctx.zapiszStrone)
        return;
    QString opis;
    if (!z.Data.IsEmpty())
        opis += GetTekst(299) + HtmlEscape(z.Data.ToDisplayText(false, true)) + QStringLiteral("<BR>");
    if (!z.Kategoria.isEmpty())
        opis += GetTekst(300) + HtmlEscape(z.Kategoria) + QStringLiteral("<BR>");
    if (!opis.isEmpty())
        opis += QStringLiteral("<BR>");
    opis += TextToHtml(z.Opis);
    const QString page = fillTemplate(ctx.szablonZdjecia, {{QStringLiteral("#ZDJECIE_NAZWA"), HtmlEscape(z.Nazwa)},
                                                           {QStringLiteral("#ZDJECIE_OPIS"), opis},
                                                           {QStringLiteral("#ZDJECIE_PLIK"), HtmlEscape(plik)}});
    if (ctx.zapiszStrone) {
        ctx.zapiszStrone(strona, page);
        return;
    }
    const QString folder = IncludeTrailingSlash(NormalizePath(ctx.folder));
    QDir().mkpath(folder + QStringLiteral("zdjecia"));
    // A page that cannot be written leaves its link dead; the rest of the
    // website is still worth having.
    WriteTextFile(page, folder + strona, false);
}

} // namespace

QString TZdjecie::GetHtmlThumbnail(bool zLinkiem, int wysokosc) const
{
    const QString p = GetFilePath(false);
    if (Typ == TypZdjecie) {
        const QString img = QStringLiteral("<img style=\"vertical-align: top;padding: 0px;border:1px solid #bebebe;"
                                           "background-color: #ffffff; \" src=\"") +
                            HtmlEscape(fileUrl(p)) + QStringLiteral("\" height=\"") +
                            QString::number(photoHeight(p, wysokosc)) + QStringLiteral("\">");
        if (!zLinkiem)
            return img;
        return QStringLiteral("<a href=\"zd") + QString::number(ID) + QStringLiteral(".html\">") + img +
               QStringLiteral("</a>");
    }
    if (!zLinkiem)
        return HtmlEscape(Nazwa) + QStringLiteral(": ") + HtmlEscape(p) + QStringLiteral("<BR>");
    if (Typ == TypStronaWWW)
        return webLink(QStringLiteral("<a href=\""), p, Nazwa);
    return QStringLiteral("<a href=\"") + HtmlEscape(fileUrl(p)) + QStringLiteral("\">") + HtmlEscape(Nazwa) +
           QStringLiteral("</a><BR>");
}

QString TZdjecie::GetHtmlImage(int wysokosc) const
{
    const QString p = GetFilePath(false);
    if (Typ != TypZdjecie)
        return HtmlEscape(p) + QStringLiteral("<BR>");
    return QStringLiteral("<img src=\"") + HtmlEscape(fileUrl(p)) + QStringLiteral("\" align=\"top\" height=\"") +
           QString::number(photoHeight(p, wysokosc)) + QStringLiteral("\" border=\"0\">");
}

QString TZdjecie::GetWebHtml(bool zLinkiem, int wysokosc, bool skopiowane, const KontekstSerwisu* serwis) const
{
    const bool wKorzeniu = serwis && serwis->stronaWKorzeniu;
    const QString p = GetFilePath(false);
    const QString n =
        gBaza ? gBaza->GetNazwaPlikuWWW(ID, QString(), p, serwis && serwis->nazwyPlikowZId) : QString::number(ID);
    const QString media = wKorzeniu ? QStringLiteral("media/") : QStringLiteral("../media/");

    // b: the small picture; c: the full file (a picture's page on the website).
    QString b = p;
    QString c = p;
    if (skopiowane && Typ != TypStronaWWW) {
        b = media + n + QStringLiteral("_min.bmp");
        c = media + n + lowerExtension(p);
    }

    if (Typ == TypZdjecie) {
        b = slashes(b);
        c = slashes(c);
        const QString h = QString::number(photoHeight(p, wysokosc));
        // Copied pictures are linked by their website paths, only while the
        // website is generated.
        const QString bUrl = skopiowane && serwis ? b : fileUrl(b);

        if (serwis) {
            const QString strona = QStringLiteral("zdjecia/zdjecie_") + QString::number(ID) + QStringLiteral(".html");
            writePicturePage(*serwis, *this, strona,
                             skopiowane ? QStringLiteral("../media/") + n + lowerExtension(p) : fileUrl(b));
            c = (wKorzeniu ? QString() : QStringLiteral("../")) + strona;
            return QStringLiteral("<a onclick=\"tt_show('") + HtmlEscape(c) +
                   QStringLiteral("')\" href=\"javascript:void(0);\"><img src=\"") + HtmlEscape(bUrl) +
                   QStringLiteral("\" title=\"") + HtmlEscape(Nazwa) + QStringLiteral("\" height=\"") + h +
                   (skopiowane ? QStringLiteral("\" border=\"0\"  ></a>") : QStringLiteral("\" border=\"0\"></a>"));
        }
        return QStringLiteral("<a href=\"") + HtmlEscape(fileUrl(c)) +
               QStringLiteral("\" target=\"_blank\"><img src=\"") + HtmlEscape(bUrl) + QStringLiteral("\" title=\"") +
               HtmlEscape(Nazwa) + QStringLiteral("\" height=\"") + h + QStringLiteral("\" border=\"0\"></a>");
    }

    if (!zLinkiem)
        return HtmlEscape(p) + QStringLiteral("<BR>");
    c = slashes(c);
    const bool audioWideo = Typ == TypAudioWideo || Typ == TypAudioWideoNowe;
    if (audioWideo && serwis && !serwis->szablonWideo.isEmpty()) {
        return HtmlEscape(Nazwa) + QStringLiteral("<BR>") +
               QString(serwis->szablonWideo).replace(QStringLiteral("{FILE-NAME}"), HtmlEscape(c));
    }
    if (Typ == TypStronaWWW)
        return webLink(QStringLiteral("<a target=\"_blank\" href=\""), c, Nazwa);
    const QString href = skopiowane ? c : fileUrl(c);
    return QStringLiteral("<a target=\"_blank\" href=\"") + HtmlEscape(href) + QStringLiteral("\">") +
           HtmlEscape(Nazwa) + QStringLiteral("</a><BR>");
}
