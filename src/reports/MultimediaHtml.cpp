// The HTML of the records that link files: multimedia items (thumbnails of
// report pages, the picture of the anniversary page, the item on the website
// and in HTML reports, with the picture's own page while the website is
// generated) and citations with their scans.
//
// Record texts (name, description, category, paths, addresses) are escaped
// wherever they enter the markup. Local paths keep their letter case: file
// names are case-sensitive here.

#include "reports/MultimediaHtml.h"

#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/KontekstSerwisu.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/WebMediaContext.h"
#include "platform/Folders.h"

#include <QDir>
#include <QRegularExpression>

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

// The file name after the last separator of a path written here or on Windows.
QString fileNameOf(const QString& path)
{
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString baseNameOf(const QString& path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString extensionOf(const QString& path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

// A web address is shown whole; a file by its name without the extension.
QString scanLabel(const QString& path)
{
    return path.contains(QLatin1String("://")) ? path : baseNameOf(path);
}

// Scan texts come from data files and imports: a link is made only to a file
// path (a drive letter counts as one) or to an address of a scheme that names
// a document, so a "javascript:" text can never become a live link.
bool isSafeLinkTarget(const QString& target)
{
    static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):"));
    const QRegularExpressionMatch m = schemeRe.match(target);
    if (!m.hasMatch())
        return true;
    const QString scheme = m.captured(1).toLower();
    if (scheme.size() == 1)
        return true;
    static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"),  QStringLiteral("ftp"),
                                     QStringLiteral("ftps"), QStringLiteral("mailto"), QStringLiteral("file")};
    return allowed.contains(scheme);
}

QString link(const QString& href, const QString& label)
{
    return QStringLiteral("<a href=\"") + HtmlEscape(href) + QStringLiteral("\">") + TextToHtml(label) +
           QStringLiteral("</a>");
}

} // namespace

QString HtmlMiniaturyRaportu(const TZdjecie& zdjecie, bool zLinkiem, int wysokosc)
{
    const QString p = zdjecie.GetFilePath(false);
    if (zdjecie.Typ == TZdjecie::TypZdjecie) {
        const QString img = QStringLiteral("<img style=\"vertical-align: top;padding: 0px;border:1px solid #bebebe;"
                                           "background-color: #ffffff; \" src=\"") +
                            HtmlEscape(fileUrl(p)) + QStringLiteral("\" height=\"") +
                            QString::number(photoHeight(p, wysokosc)) + QStringLiteral("\">");
        if (!zLinkiem)
            return img;
        return QStringLiteral("<a href=\"zd") + QString::number(zdjecie.ID) + QStringLiteral(".html\">") + img +
               QStringLiteral("</a>");
    }
    if (!zLinkiem)
        return HtmlEscape(zdjecie.Nazwa) + QStringLiteral(": ") + HtmlEscape(p) + QStringLiteral("<BR>");
    if (zdjecie.Typ == TZdjecie::TypStronaWWW)
        return webLink(QStringLiteral("<a href=\""), p, zdjecie.Nazwa);
    return QStringLiteral("<a href=\"") + HtmlEscape(fileUrl(p)) + QStringLiteral("\">") + HtmlEscape(zdjecie.Nazwa) +
           QStringLiteral("</a><BR>");
}

QString HtmlObrazuRaportu(const TZdjecie& zdjecie, int wysokosc)
{
    const QString p = zdjecie.GetFilePath(false);
    if (zdjecie.Typ != TZdjecie::TypZdjecie)
        return HtmlEscape(p) + QStringLiteral("<BR>");
    return QStringLiteral("<img src=\"") + HtmlEscape(fileUrl(p)) + QStringLiteral("\" align=\"top\" height=\"") +
           QString::number(photoHeight(p, wysokosc)) + QStringLiteral("\" border=\"0\">");
}

QString HtmlMultimediow(const TZdjecie& zdjecie, const KVBaza* baza, bool zLinkiem, int wysokosc, bool skopiowane,
                        const KontekstSerwisu* serwis)
{
    const bool wKorzeniu = serwis && serwis->stronaWKorzeniu;
    const QString p = zdjecie.GetFilePath(false);
    const QString n = baza ? baza->GetNazwaPlikuWWW(zdjecie.ID, QString(), p, serwis && serwis->nazwyPlikowZId)
                           : QString::number(zdjecie.ID);
    const QString media = wKorzeniu ? QStringLiteral("media/") : QStringLiteral("../media/");

    // b: the small picture; c: the full file (a picture's page on the website).
    QString b = p;
    QString c = p;
    if (skopiowane && zdjecie.Typ != TZdjecie::TypStronaWWW) {
        b = media + n + QStringLiteral("_min.bmp");
        c = media + n + lowerExtension(p);
    }

    if (zdjecie.Typ == TZdjecie::TypZdjecie) {
        b = slashes(b);
        c = slashes(c);
        const QString h = QString::number(photoHeight(p, wysokosc));
        // Copied pictures are linked by their website paths, only while the
        // website is generated.
        const QString bUrl = skopiowane && serwis ? b : fileUrl(b);

        if (serwis) {
            const QString strona =
                QStringLiteral("zdjecia/zdjecie_") + QString::number(zdjecie.ID) + QStringLiteral(".html");
            writePicturePage(*serwis, zdjecie, strona,
                             skopiowane ? QStringLiteral("../media/") + n + lowerExtension(p) : fileUrl(b));
            c = (wKorzeniu ? QString() : QStringLiteral("../")) + strona;
            return QStringLiteral("<a onclick=\"tt_show('") + HtmlEscape(c) +
                   QStringLiteral("')\" href=\"javascript:void(0);\"><img src=\"") + HtmlEscape(bUrl) +
                   QStringLiteral("\" title=\"") + HtmlEscape(zdjecie.Nazwa) + QStringLiteral("\" height=\"") + h +
                   (skopiowane ? QStringLiteral("\" border=\"0\"  ></a>") : QStringLiteral("\" border=\"0\"></a>"));
        }
        return QStringLiteral("<a href=\"") + HtmlEscape(fileUrl(c)) +
               QStringLiteral("\" target=\"_blank\"><img src=\"") + HtmlEscape(bUrl) + QStringLiteral("\" title=\"") +
               HtmlEscape(zdjecie.Nazwa) + QStringLiteral("\" height=\"") + h + QStringLiteral("\" border=\"0\"></a>");
    }

    if (!zLinkiem)
        return HtmlEscape(p) + QStringLiteral("<BR>");
    c = slashes(c);
    const bool audioWideo = zdjecie.Typ == TZdjecie::TypAudioWideo || zdjecie.Typ == TZdjecie::TypAudioWideoNowe;
    if (audioWideo && serwis && !serwis->szablonWideo.isEmpty()) {
        return HtmlEscape(zdjecie.Nazwa) + QStringLiteral("<BR>") +
               QString(serwis->szablonWideo).replace(QStringLiteral("{FILE-NAME}"), HtmlEscape(c));
    }
    if (zdjecie.Typ == TZdjecie::TypStronaWWW)
        return webLink(QStringLiteral("<a target=\"_blank\" href=\""), c, zdjecie.Nazwa);
    const QString href = skopiowane ? c : fileUrl(c);
    return QStringLiteral("<a target=\"_blank\" href=\"") + HtmlEscape(href) + QStringLiteral("\">") +
           HtmlEscape(zdjecie.Nazwa) + QStringLiteral("</a><BR>");
}

QString HtmlOdwolania(const TZrodloOdwolanie& odwolanie, const KVBaza& baza, bool withLinks, bool plainWithoutLinks,
                      bool copied, const KontekstSerwisu* serwis)
{
    const TZrodlo* zrodlo = baza.FindZrodlo(odwolanie.IdZrodla);
    if (!zrodlo)
        return QLatin1Char('{') + GetTekst(496) + QLatin1Char('}');

    QString s = TextToHtml(zrodlo->Tytul.isEmpty() ? zrodlo->Nazwa : zrodlo->Tytul);
    if (!odwolanie.NumerAktu.isEmpty())
        s += QStringLiteral(", ") + TextToHtml(odwolanie.NumerAktu);
    if (!odwolanie.Strona.isEmpty())
        s += QStringLiteral(", ") + TextToHtml(odwolanie.Strona);
    if (!odwolanie.Typ.isEmpty())
        s += QStringLiteral(", dot. ") + TextToHtml(odwolanie.Typ);
    if (!zrodlo->Typ.isEmpty())
        s += QStringLiteral(" [") + TextToHtml(zrodlo->Typ) + QLatin1Char(']');

    QString d;
    if (!odwolanie.WpisTekst.isEmpty())
        d = QStringLiteral("<I>") + TextToHtml(odwolanie.WpisTekst) + QStringLiteral("</I>");
    d = JoinTextTrim(d, QStringLiteral("<BR><BR>"), TextToHtml(odwolanie.WpisUwagi));

    for (int numer : {1, 2}) {
        const QString p = odwolanie.GetPlik(numer, false);
        if (p.isEmpty())
            continue;
        const QString label = scanLabel(p);
        if (!d.isEmpty())
            d += QStringLiteral("<BR>");
        if (!withLinks && plainWithoutLinks) {
            d += TextToHtml(p);
        } else if (copied && FileExistsEx(p)) {
            const QString name = baza.GetNazwaPlikuWWW(odwolanie.ID, QLatin1Char('_') + QString::number(numer), p,
                                                       serwis && serwis->nazwyPlikowZId);
            d += link(QStringLiteral("../media/") + name + extensionOf(p).toLower(), label);
        } else if (isSafeLinkTarget(p)) {
            d += link(p, label);
        } else {
            d += TextToHtml(label);
        }
    }

    if (!d.isEmpty())
        d = QStringLiteral("<div style=\"padding-left:30;font-size:8pt\">") + d + QStringLiteral("</div>");
    return s + d;
}
