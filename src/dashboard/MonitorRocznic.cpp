/*
 * Prepares the anniversary reminder: a PDF and an HTML page made from the same planner.
 * PrzygotujPrzypomnienie fills the planner, reads the template, prints the PDF and lets
 * WypelnijStroneRocznic sort the events into groups by day and put them in place of the template's
 * tags. ZapiszStroneRocznic then writes the page, unless the template could not be read. The kinds
 * are numbered 0 to 3 (births, deaths, unions, name days), and that number indexes every per-kind
 * array here.
 */
#include "dashboard/MonitorRocznic.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "dashboard/PlanerKalendarza.h"
#include "dashboard/UstawieniaMonitora.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "reports/MultimediaHtml.h"
#include "reports/RaportRocznice.h"
#include "reports/ReportCanvas.h"
#include "program/ProgramFolders.h"

// The texts of this file, translated under their own context.
class TekstyPrzypomnien
{
    Q_DECLARE_TR_FUNCTIONS(TekstyPrzypomnien)
};

namespace orma::przypomnienia {

namespace {

// Births are kind 0 and have no constant, because no branch tests for them. The values must agree
// with Element::kind and with the order of StanPrzypomnien::rodzaje.
constexpr int Zgony = 1;
constexpr int Zwiazki = 2;
constexpr int Imieniny = 3;

// Gives nothing when both numbers are missing, so the row has no empty line. The same pattern
// serves the e-mail line.
QString liniaTelefonu(const TDaneOsoby& o)
{
    if (o.Telefon().isEmpty() && o.Telefon2().isEmpty())
        return {};
    return QStringLiteral("tel: ") + HtmlEscape(o.Telefon() + QLatin1Char(' ') + o.Telefon2()) + QStringLiteral("<BR>");
}

QString liniaPoczty(const TDaneOsoby& o)
{
    if (o.Email().isEmpty() && o.EMail2().isEmpty())
        return {};
    return QStringLiteral("e-mail: ") + HtmlEscape(o.Email() + QLatin1Char(' ') + o.EMail2()) + QStringLiteral("<BR>");
}

QString liniaUrodzenia(TDaneOsoby& o)
{
    return HtmlEscape(o.GetUrodzenieText(1, 1, true, false, QStringLiteral("*"), QStringLiteral(" ")));
}

QString obrazOsoby(const KVBaza& baza, int idZdjecia)
{
    const TZdjecie* z = baza.FindZdjecie(idZdjecia);
    return z ? HtmlObrazuRaportu(*z, 70) : QString();
}

// One spouse's cell in a union row. The caller must have found the person; a missing spouse gets
// no cell.
QString komorkaMalzonka(KVBaza& baza, TDaneOsoby& o, bool zona, const KV_OpisOsoby& opis)
{
    const QString obraz = obrazOsoby(baza, o.IdZdjecieDomyslne);
    return (zona ? QStringLiteral("<td valign=\"top\" width=\"300\">")
                 : QStringLiteral("<td  valign=\"top\" width=\"300\">")) +
           HtmlEscape(o.GetDisplayName(opis)) + QStringLiteral("<BR>") + liniaUrodzenia(o) +
           QStringLiteral("<BR><BR>") + liniaTelefonu(o) + liniaPoczty(o) +
           (obraz.isEmpty() ? QString() : QStringLiteral("<BR>") + obraz) + QStringLiteral("</td>");
}

} // namespace

// In the portable case the settings are ignored and the defaults of StanPrzypomnien are returned.
StanPrzypomnien StanZUstawien(const UstawieniaMonitora& u, bool przenosna)
{
    StanPrzypomnien s;
    if (przenosna)
        return s;
    // The order births, deaths, unions, name days is the kind numbering.
    s.rodzaje = {u.DataUR, u.DataZGON, u.DataZW, u.DataIM};
    s.tylkoZyjace = u.TylkoZyjace;
    s.tylkoZFlaga = u.TylkoZFlaga;
    s.okragle = u.MonitorOkragleRocznice;
    s.minione = u.MinioneRocznice;
    s.dni = OgraniczDni(u.LiczbaDni);
    return s;
}

kalendarz::OpcjeKalendarza OpcjePrzypomnien(const StanPrzypomnien& stan)
{
    kalendarz::OpcjeKalendarza o;
    // All four kinds are requested whatever the user chose; stan.rodzaje is applied later, when
    // the page and the PDF are made.
    o.urodziny = o.zgony = o.zwiazki = o.imieniny = true;
    o.urodzinyTylkoZyjacych = stan.tylkoZyjace;
    // Name days and unions are limited to the living regardless of the setting; only birthdays
    // follow tylkoZyjace.
    o.imieninyTylkoZyjacych = true;
    o.zwiazkiTylkoZyjacych = true;
    o.tylkoZFlaga = stan.tylkoZFlaga;
    o.tylkoOkragle = stan.okragle;
    // The planner gets a fixed 30 days, and the page then picks the days up to stan.dni from it.
    o.dni = 30;
    return o;
}

// Makes one table row. The id is that of a union for kind 2 and of a person for the others; an
// unknown id gives an empty string. Texts from the database go through HtmlEscape, since they may
// contain characters such as "<" or "&".
QString WierszRocznicyHtml(KVBaza& baza, int id, int rodzaj, int indeks, int lata)
{
    // Works on a copy, so InitByType does not change the settings shared by the reports.
    KV_OpisOsoby opis = OpisOsobyRaportu;
    opis.InitByType(1);
    const QString rocznica = rodzaj == Imieniny ? QString()
                                                : QStringLiteral("<span class=\"Rocznica\">") + QString::number(lata) +
                                                      QLatin1Char(' ') + GetTekst(305) + QStringLiteral("</span>");
    // Only rows after the first get space above them.
    const QString odstep = indeks > 0 ? QStringLiteral(" style=\"padding-top: 20px\" ") : QString();

    if (rodzaj == Zwiazki) {
        TRodzina* z = baza.FindZwiazek(id);
        if (!z)
            return {};
        TDaneOsoby* maz = baza.FindOsoba(z->Maz);
        TDaneOsoby* zona = baza.FindOsoba(z->Zona);
        return QStringLiteral("<TR><TD valign=\"top\"") + odstep + QStringLiteral("><B><BIG>") +
               HtmlEscape(z->GetZonaName(&opis)) + QStringLiteral(" i ") + HtmlEscape(z->GetMazName(&opis)) +
               QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </B></BIG><BR>") +
               HtmlEscape(z->GetSlubText(1, 1, true, false, false)) + QStringLiteral("<BR><BR>") + rocznica +
               QStringLiteral("<BR><BR><table><tr>") + (zona ? komorkaMalzonka(baza, *zona, true, opis) : QString()) +
               (maz ? komorkaMalzonka(baza, *maz, false, opis) : QString()) + QStringLiteral("</tr></table></TD></TR>");
    }

    TDaneOsoby* o = baza.FindOsoba(id);
    if (!o)
        return {};
    const QString obraz = obrazOsoby(baza, o->IdZdjecieDomyslne);
    QString html = QStringLiteral("<TR><TD valign=\"top\" width=100") + odstep + QLatin1Char('>') +
                   (obraz.isEmpty() ? QStringLiteral("&nbsp;") : obraz) + QStringLiteral("</TD><TD valign=\"top\"") +
                   odstep + QStringLiteral("><B><BIG>") + HtmlEscape(o->GetDisplayName(opis)) +
                   QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </B></BIG><BR>") + liniaUrodzenia(*o) +
                   QStringLiteral("<BR>");
    if (rodzaj == Imieniny)
        html += QStringLiteral("<BR>");
    else
        html += HtmlEscape(o->GetZgonText(1, true, true, false, QStringLiteral("+"), QStringLiteral(" "))) +
                QStringLiteral("<BR><BR>") + rocznica + QStringLiteral("<BR><BR>");
    // Phone and e-mail are left out for the anniversary of a death.
    if (rodzaj != Zgony)
        html += liniaTelefonu(*o) + liniaPoczty(*o);
    if (rodzaj == Imieniny)
        html += QStringLiteral("imieniny: ") + HtmlEscape(o->Dataimienin()) + QStringLiteral("<BR>");
    const QString adres = o->Miejscowosc() + QLatin1Char(' ') + GetUlicaText(*o, 3);
    // The joining blank is always there, so the text is trimmed before testing whether an address
    // exists.
    if (!adres.trimmed().isEmpty())
        html += QStringLiteral("adres: ") + HtmlEscape(adres);
    return html + QStringLiteral("</TD></TR>");
}

StronaRocznic WypelnijStroneRocznic(KVBaza& baza, const PlanerRocznic& planer, const StanPrzypomnien& stan,
                                    const QString& szablon, QDate dzis)
{
    StronaRocznic wynik;
    // Per kind the texts of the four groups: earlier, today, tomorrow, later.
    std::array<QStringList, 4> grupy;
    std::array<QString, 4> teksty;
    std::array<int, 4> wiersze{};
    std::array<int, 4> minione{};
    // Planner days count from planer.first, while the page counts from today. If the planner
    // starts on 1 May and today is 4 May, the shift is 3: an event with begin 5 is 2 days ahead,
    // and one with begin 2 was yesterday.
    const int przesuniecie = static_cast<int>(planer.first.daysTo(dzis));
    // Pass -1 gathers all earlier days at once, 0 is today, 1 tomorrow, and 2 up to stan.dni
    // together form the last group.
    for (int m = -1; m <= stan.dni; ++m) {
        // Passes -1 to 2 each start a group with empty texts and counters. From 3 on nothing is
        // reset, so those days add to the group begun at 2.
        if (m <= 2) {
            teksty = {};
            wiersze = {};
        }
        for (const PlanerRocznic::Element& e : planer.items) {
            const int d = e.begin - przesuniecie;
            if (!(m == -1 ? d < 0 : d == m))
                continue;
            // The range is tested before the cast, as the kind is used as an array index right
            // after.
            if (e.kind < 0 || e.kind > 3 || !stan.rodzaje[static_cast<size_t>(e.kind)])
                continue;
            const auto k = static_cast<size_t>(e.kind);
            teksty[k] += WierszRocznicyHtml(baza, e.tag, e.kind, wiersze[k], e.years);
            ++wiersze[k];
            ++wynik.sumy[k];
        }
        // Closes a group. With stan.dni = 5 this happens after passes -1, 0, 1 and 5, which yields
        // the four groups in the order of czasy below. A group without rows stays an empty text
        // instead of an empty table.
        if (m == -1 || m == 0 || m == 1 || m == stan.dni) {
            for (size_t k = 0; k < 4; ++k) {
                if (wiersze[k] > 0)
                    teksty[k] = QStringLiteral("<TABLE width=\"100%\">") + teksty[k] + QStringLiteral("</TABLE>");
                grupy[k] << teksty[k];
            }
            // Kept because the counters are reset in the next pass and the totals may need
            // correcting.
            if (m == -1)
                minione = wiersze;
        }
    }
    // When earlier anniversaries are not wanted, the tab captions must not count them: 7 found, 2
    // of them earlier, shows 5. The rows themselves stay in the groups.
    if (!stan.minione)
        for (size_t k = 0; k < 4; ++k)
            wynik.sumy[k] -= minione[k];

    QString t = szablon;
    struct Zakladka
    {
        const char* tag;
        const char* ukryj;
        const char* kotwica;
        const char* podpis;
    };
    // In the order of the kinds above.
    static const Zakladka zakladki[4] = {
        {"<#URODZINY>", "<#UR_TAB_HIDE>", "#tabs-1", QT_TRANSLATE_NOOP("TekstyPrzypomnien", "Rocznice urodzin (%1)")},
        {"<#ZGONY>", "<#ZG_TAB_HIDE>", "#tabs-4", QT_TRANSLATE_NOOP("TekstyPrzypomnien", "Rocznice zgonów (%1)")},
        {"<#ZW>", "<#ZW_TAB_HIDE>", "#tabs-3", nullptr},
        {"<#IM>", "<#IM_TAB_HIDE>", "#tabs-2", QT_TRANSLATE_NOOP("TekstyPrzypomnien", "Imieniny (%1)")},
    };
    for (size_t k = 0; k < 4; ++k) {
        const Zakladka& z = zakladki[k];
        if (stan.rodzaje[k]) {
            const QString suma = QString::number(wynik.sumy[k]);
            // Unions have no caption in the table and take theirs from the program's numbered
            // texts.
            const QString podpis = z.podpis ? TekstyPrzypomnien::tr(z.podpis).arg(suma) : GetTekstFormat1(930, suma);
            t.replace(QLatin1String(z.tag), QStringLiteral("<li><a href=\"") + QLatin1String(z.kotwica) +
                                                QStringLiteral("\">") + podpis + QStringLiteral("</a></li>"));
        } else {
            t.replace(QLatin1String(z.tag), QString());
            // A switched-off kind loses its tab, and the style takes the place of its hide tag.
            t.replace(QLatin1String(z.ukryj), QStringLiteral("style=\"display:none\""));
        }
    }
    // Must follow the loop above: it wipes the hide tags still left, which are those of the kinds
    // switched on.
    for (const Zakladka& z : zakladki)
        t.replace(QLatin1String(z.ukryj), QString());

    static const char* const prefiksy[4] = {"URODZINY", "ZGONY", "ZW", "IM"};
    static const char* const czasy[4] = {"WCZESNIEJ", "DZISIAJ", "JUTRO", "POZNIEJ"};
    // Both name lists depend on order: prefiksy follows the kinds, czasy the order in which groups
    // were closed. With stan.dni below 2 fewer than four groups exist, and value(g) then gives an
    // empty text where operator[] would be out of range.
    for (size_t k = 0; k < 4; ++k)
        for (int g = 0; g < 4; ++g)
            t.replace(QStringLiteral("<#%1_%2>").arg(QLatin1String(prefiksy[k]), QLatin1String(czasy[g])),
                      grupy[k].value(g));

    static const char* const ukrycia[4][2] = {{"<#UR_HIDE>", "id=\"ur_wczesniej\""},
                                              {"<#IM_HIDE>", "id=\"im_wczesniej\""},
                                              {"<#ZW_HIDE>", "id=\"zw_wczesniej\""},
                                              {"<#ZG_HIDE>", "id=\"zg_wczesniej\""}};
    // Each entry carries its own tag, so this order need not follow the kinds.
    for (const auto& u : ukrycia)
        t.replace(QLatin1String(u[0]), stan.minione ? QString() : QString::fromLatin1(u[1]));
    // The link is a bare file name, which works because PlikPdfRocznic and PlikStronyRocznic lie
    // in the same folder. A rename there has to be repeated here.
    t.replace(QStringLiteral("<#SHOW_PDF>"), QStringLiteral("<div style=\"padding:10px\"><a href=\"rocznice.pdf\">") +
                                                 GetTekst(1080) + QStringLiteral("</a></div>"));
    wynik.html = t;
    return wynik;
}

// The folder and the name are joined without a separator, so the folder text must end with one.
// The two functions below rely on the same.
QString PlikPdfRocznic()
{
    return Foldery().AnniversaryFolder + QStringLiteral("rocznice.pdf");
}

QString PlikStronyRocznic()
{
    return Foldery().AnniversaryFolder + QStringLiteral("Rocznice.html");
}

QString PlikSzablonuRocznic()
{
    return Foldery().ProgramFolder + QStringLiteral("HTMLSzablony/rocznice_szablon4.html");
}

// A failure does not stop the work: an unreadable template is noted in bladSzablonu and a failed
// PDF in bladPdf, and the other part is still produced.
Przypomnienie PrzygotujPrzypomnienie(KVBaza& baza, const StanPrzypomnien& stan, QDate dzis)
{
    Przypomnienie p;
    PlanerRocznic planer;
    // Comes first, because both the PDF and the page read this planner.
    kalendarz::OdswiezKalendarz(baza, OpcjePrzypomnien(stan), dzis, planer);

    QString szablon;
    QFile f(PlikSzablonuRocznic());
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray bajty = f.readAll();
        // A UTF-8 byte order mark is cut off, so it does not end up at the start of the page.
        if (bajty.startsWith("\xEF\xBB\xBF"))
            bajty.remove(0, 3);
        szablon = QString::fromUtf8(bajty);
    } else {
        p.bladSzablonu = TekstyPrzypomnien::tr("Nie można odczytać szablonu strony rocznic: %1")
                             .arg(QDir::toNativeSeparators(PlikSzablonuRocznic()));
    }

    // The folder must exist before the PDF is written into it.
    UtworzFolder(Foldery().AnniversaryFolder);
    ReportCanvas& canvas = ReportCanvas::instance();
    KalendarzRocznic(baza, canvas, QCoreApplication::translate("TabKalendarz", "Kalendarz najbliższych rocznic"),
                     planer, true, stan.minione, stan.dni, stan.rodzaje[0], stan.rodzaje[1], stan.rodzaje[2],
                     stan.rodzaje[3]);
    if (canvas.PokazPodglad(true, PlikPdfRocznic(), false))
        p.pdf = PlikPdfRocznic();
    else
        p.bladPdf = PlikPdfRocznic();

    p.strona = WypelnijStroneRocznic(baza, planer, stan, szablon, dzis);
    // Without a template there is no page text, but the totals in sumy remain usable.
    if (!p.bladSzablonu.isEmpty())
        p.strona.html.clear();
    return p;
}

// Writes the page made by PrzygotujPrzypomnienie. With a template error nothing is written, so an
// existing page is not replaced by an empty one. On failure the reason goes to blad, which may be
// null.
bool ZapiszStroneRocznic(const Przypomnienie& p, QString* blad)
{
    if (!p.bladSzablonu.isEmpty()) {
        if (blad)
            *blad = p.bladSzablonu;
        return false;
    }
    if (WriteTextFile(p.strona.html, PlikStronyRocznic(), false))
        return true;
    if (blad)
        *blad = TekstyPrzypomnien::tr("Nie można zapisać pliku: %1").arg(QDir::toNativeSeparators(PlikStronyRocznic()));
    return false;
}

} // namespace orma::przypomnienia
