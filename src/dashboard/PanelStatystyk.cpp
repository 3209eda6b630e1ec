/*
 * Builds the HTML of the statistics panel: a title with a drop-down menu and a table of labels,
 * bars and values. TabelaPanelu collects the figures into the caller's KVStatystykiOsob, has it
 * fill its parallel lists of labels and values, and picks one of three table layouts. The fill
 * returns the base of the bar lengths, except for the union panel, where rows bring their own. In
 * the lists a value of -1 marks a row without data, which the layouts turn into a gap or a
 * heading.
 */
#include "dashboard/PanelStatystyk.h"

#include <cmath>

#include "dashboard/ObrazkiPulpitu.h"
#include "dashboard/StatystykiOsob.h"
#include "foundation/GenTeksty.h"
#include "foundation/RecordHelpers.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"

namespace orma::pulpit {

namespace {

// These must agree with the numbers in kPanele; they name the panels that need a layout or row
// format of their own.
constexpr int PanelOgolny = 0;
constexpr int PanelNajstarsi = 10;
constexpr int PanelSredniaZycia = 11;
constexpr int PanelZwiazki = 13;

// Points into the constant table, so the result stays valid; nullptr for a number not in it.
const PanelStatystyk* panelONumerze(int numer)
{
    for (const PanelStatystyk& p : kPanele)
        if (p.numer == numer)
            return &p;
    return nullptr;
}

// w: the whole percentage of the bar's final width.
QString pasek(bool animowany, int nr, int w)
{
    // The div is left open: callers append "&nbsp;</div>". An animated bar starts at width 0 and
    // carries its target in maxW for the page's script, while a still one gets its final width at
    // once. nr selects the colour through the page's getColor.
    const QString n = QString::number(nr);
    return QStringLiteral("<div class=\"") +
           (animowany ? QStringLiteral("stat_bar") : QStringLiteral("stat_bar_no_anim")) + QStringLiteral("\" nr=\"") +
           n + QStringLiteral("\" maxW=\"") + QString::number(w) +
           QStringLiteral("\" onMouseOver=\"this.style.backgroundColor = getColor(1,") + n +
           QStringLiteral(");\" onMouseOut=\"this.style.backgroundColor = getColor(3,") + n +
           QStringLiteral(");\" style=\"background-color:red;width:") +
           (animowany ? QStringLiteral("0") : QString::number(w)) + QStringLiteral("%;height:30%\">");
}

// Cuts the fraction off: 2 of 3 gives 66, not 67. A base of 0, as with an empty database, gives 0
// instead of a division by zero.
int procent(double v, double podstawa)
{
    return podstawa == 0 ? 0 : static_cast<int>(v / podstawa * 100.0);
}

const QString kPustyWiersz = QStringLiteral(
    "<tr class=\"stat_empty_row\"><td colspan=\"3\"><div class=\"stat_empty_row_value\"></div></td></tr>");

// The ranking layout. m is the base of the bars, so a row whose value equals m gets a full bar.
// Labels here can hold record text and are escaped.
QString formaR(const KVStatystykiOsob& s, int panel, int m, bool anim)
{
    QString html = QStringLiteral("<table class=\"stat_table\">");
    // Counts data rows only, so a gap does not use up a colour; the colours repeat after ten rows.
    int n = 0;
    for (qsizetype k = 0; k < s.Wartosci.size(); ++k) {
        const double v = s.Wartosci[k];
        if (v == -1) {
            html += kPustyWiersz;
            continue;
        }
        const int nr = n % 10;
        ++n;
        html += QStringLiteral("<tr class=\"stat_row\">");
        const QString& etykieta = s.Etykiety[k];
        if (panel == PanelNajstarsi) {
            // The label of this panel is "id-name". Splitting at the first hyphen keeps later ones
            // in the name: "12-A-B" gives id 12 and name "A-B". The id goes into two links, to the
            // person's editing and to the family form.
            const qsizetype kreska = etykieta.indexOf(QLatin1Char('-'));
            const QString id = etykieta.left(kreska);
            const QString nazwa = etykieta.mid(kreska + 1);
            html += QStringLiteral("<td class=\"stat_label stat_row\" style=\"width: 350px !important\">"
                                   "<a href=\"person_edit_") +
                    id + QStringLiteral("\">") + HtmlEscape(nazwa) +
                    QStringLiteral("</a></td><td class=\"stat_label stat_row\" style=\"width: 30px !important\">"
                                   "<a href=\"person_form_") +
                    id + QStringLiteral("\"><img src=\"data:image/png;base64,") + ObrazTrzyPaski() +
                    QStringLiteral("\"></a></td>");
        } else {
            html += QStringLiteral("<td class=\"stat_label stat_row\">") +
                    HtmlEscape(GetNazwiskoGroupKey(etykieta, panel)) + QStringLiteral("</td>");
        }
        html += QStringLiteral("<td class=\"stat_graph stat_row\">");
        // A zero gets no bar, but its cell and the printed 0 stay, so the columns keep their
        // alignment.
        if (v != 0)
            html += pasek(anim, nr, procent(v, m)) + QStringLiteral("&nbsp;</div>");
        html +=
            QStringLiteral("</td><td class=\"stat_value stat_row\">") + LiczbaTekst(v) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

// The labels of the general and union tables are the program's own markup
// (texts of the text table, the quality index's link); no record text.
QString formaG(const KVStatystykiOsob& s, int panel, int suma, bool anim)
{
    QString html = QStringLiteral("<table class=\"stat_table\">");
    // The life-span panel uses colours 4, 5 and 6 in turn: n starts at 4 and returns there after
    // 6. The general panel counts from 0 and wraps at ten through nr.
    int n = panel == PanelSredniaZycia ? 4 : 0;
    for (qsizetype k = 0; k < s.Wartosci.size(); ++k) {
        const double v = s.Wartosci[k];
        if (v == -1) {
            html += kPustyWiersz;
            continue;
        }
        const int nr = n % 10;
        html += QStringLiteral("<tr class=\"stat_row\">");
        html += panel == PanelSredniaZycia
                    ? QStringLiteral("<td class=\"stat_label stat_row\" style=\"width: 200px !important\">")
                    : QStringLiteral("<td class=\"stat_label stat_row\">");
        html += s.Etykiety[k] + QStringLiteral("</td><td class=\"stat_graph stat_row\">");
        // Negative values other than -1 mark a row with a label alone: no bar here and a blank
        // value cell below.
        if (v > 0)
            html += pasek(anim, nr, procent(v, suma)) + QStringLiteral("&nbsp;</div>");
        html += QStringLiteral("</td>");
        if (v >= 0) {
            html += QStringLiteral("<td class=\"stat_value stat_row\">");
            // The first row prints a share of the persons instead of a count, rounded to one
            // decimal: 1 of 3 gives 333.3, rounded 333, shown as 33.3%. Its bar is still measured
            // against suma, so text and bar can have different bases.
            if (k == 0) {
                const double p = s.LiczbaOsob > 0 ? std::round(v / s.LiczbaOsob * 1000.0) / 10.0 : 0.0;
                html += LiczbaTekst(p) + QLatin1Char('%');
            } else {
                html += LiczbaTekst(v);
            }
        } else {
            html += QStringLiteral("<td class=\"stat_value stat_row\">&nbsp;");
        }
        html += QStringLiteral("</td></tr>");
        ++n;
        if (panel == PanelSredniaZycia && n > 6)
            n = 4;
    }
    return html + QStringLiteral("</table>");
}

// The union layout: the bar of a row is measured against its own entry in Podstawy, not against a
// common total.
QString formaU(const KVStatystykiOsob& s, bool anim)
{
    QString html = QStringLiteral("<table class=\"stat_table\">");
    for (qsizetype k = 0; k < s.Wartosci.size(); ++k) {
        const double v = s.Wartosci[k];
        // A missing base reads as -1, which falls under the "no bar" case below.
        const int b = s.Podstawy.value(k, -1);
        // Here -1 makes a heading: its label spans the three columns, where the other layouts
        // would leave a gap.
        if (v == -1) {
            html += QStringLiteral("<tr class=\"stat_row\"><td class=\"stat_label stat_row\" colspan=\"3\">") +
                    s.Etykiety[k] + QStringLiteral("</td></tr>");
            continue;
        }
        html += QStringLiteral("<tr class=\"stat_row\"><td class=\"stat_label stat_row\" style=\"width: 200px "
                               "!important\">") +
                s.Etykiety[k] + QStringLiteral("</td><td class=\"stat_graph stat_row\">");
        if (b < 1)
            html += QStringLiteral("&nbsp;</td>");
        else
            html += pasek(anim, static_cast<int>(k % 4), procent(v, b)) + QStringLiteral("&nbsp;</div></td>");
        // Averages are cut to one decimal, halves away from zero: 24.25 becomes 24.3.
        html += QStringLiteral("<td class=\"stat_value stat_row\">") +
                (v >= 0 ? LiczbaTekst(std::round(v * 10.0) / 10.0) : QStringLiteral("&nbsp;")) +
                QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QString LiczbaTekst(double v)
{
    // The shortest text that reads back as the same double, so 33.3 does not come out with a tail
    // of binary digits.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The match is exact, including case. Test the result against -1 and not for zero: 0 is the
// general panel.
int PanelKlucza(const QString& klucz)
{
    for (const PanelStatystyk& p : kPanele)
        if (klucz == QLatin1String(p.klucz))
            return p.numer;
    return -1;
}

QString TytulPanelu(int panel)
{
    // An unknown number gives an empty title, while the menu is still complete with no entry
    // disabled.
    const PanelStatystyk* wybrany = panelONumerze(panel);
    QString html = QStringLiteral(
        "<div class=\"dropdown\" style=\"text-align:center\"><a   style=\" cursor: pointer;\" "
        "id=\"dropdownMenuButton\" data-toggle=\"dropdown\" aria-haspopup=\"true\" aria-expanded=\"false\">"
        "<h4 class=\"mt-0 m-b-15 header-title\" style=\"width:100%;\">");
    html += (wybrany ? GetTekst(wybrany->tekst) : QString()) + QStringLiteral(" <img src=\"data:image/jpg;base64,") +
            ObrazTrojkat() +
            QStringLiteral("\"></h4></a><div class=\"dropdown-menu\" style=\"text-transform: none;\" "
                           "aria-labelledby=\"dropdownMenuButton\">");
    for (const PanelStatystyk& p : kPanele)
        html += QStringLiteral("<a class=\"dropdown-item ") +
                (p.numer == panel ? QStringLiteral("disabled") : QString()) + QStringLiteral("\" href=\"") +
                QLatin1String(p.klucz) + QStringLiteral("\">") + GetTekst(p.tekst) + QStringLiteral("</a>");
    return html + QStringLiteral("</div></div>");
}

QString TabelaPanelu(KVBaza& baza, int panel, bool animA, bool animB, KVStatystykiOsob& s)
{
    // Has to run first: the fills below work on what it gathers in s.
    ZbierzStatystyki(baza, panel, s);
    if (panel == PanelOgolny || panel == PanelSredniaZycia) {
        const int suma = panel == PanelOgolny ? s.WypelnijOgolna() : s.WypelnijSredniaZycia();
        return formaG(s, panel, suma, animA);
    }
    if (panel == PanelZwiazki) {
        s.WypelnijZwiazki(baza);
        return formaU(s, animA);
    }
    // Panels of months, decades and zodiac signs are ordered by key, so that their rows follow the
    // calendar, with a limit too high to cut anything. The others are ordered by count and limited
    // to 10.
    const bool wgKlucza = panel == 6 || panel == 7 || panel == 8 || panel == 9 || panel == 12;
    const int m = s.WypelnijRanking(baza, panel, wgKlucza ? 9999999 : 10,
                                    wgKlucza ? PorzadekPar::WgKlucza : PorzadekPar::WgLiczby);
    return formaR(s, panel, m, animB);
}

} // namespace orma::pulpit
