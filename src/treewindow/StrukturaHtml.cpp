/*
 * Renders the chart as HTML in three layouts: ancestors as nested tables, ancestors as stepped
 * rows joined by drawn lines, and descendants as nested tables. Each layout walks the elements
 * recursively, leaves out hidden ones with their branches, and has HtmlKomorkaOsoby build the cell
 * of a person or union. The stepped layout first gathers its rows into a list, because positions
 * and lines are computed from row indexes.
 */
#include "treewindow/StrukturaHtml.h"

#include "chart/TElement.h"
#include "chart/TWidokChart.h"
#include "foundation/MediaPaths.h"
#include "foundation/TextHelpers.h"
#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TZdjecie.h"
#include "reports/MultimediaHtml.h"

#include <vector>

namespace {

const TUstawiniaWidoku& ust(const TWidokChart& w)
{
    return w.Widok.Ustawienia;
}

bool hasZdjecia(const TUstawiniaWidoku& u)
{
    return u.ZdjeciaType == 1 || u.ZdjeciaType == 2;
}

bool isAwatary(const TUstawiniaWidoku& u)
{
    return u.ZdjeciaType == 2;
}

// Type 2 gives the avatar for every person, type 1 the default photo with the avatar as fallback,
// other types the photo or nothing.
QString obrazek(const ObiektGraficzny& czesc, TWidokChart& w)
{
    const TDaneOsoby* osoba = czesc.Osoba;
    if (!osoba)
        return {};
    const TUstawiniaWidoku& u = ust(w);
    if (osoba->IdZdjecieDomyslne == -1 && !hasZdjecia(u))
        return {};
    // Declared outside the branch because zdjecie may point at it until the HTML is built.
    TZdjecie awatar;
    const TZdjecie* zdjecie = nullptr;
    if (!isAwatary(u) && osoba->IdZdjecieDomyslne != -1 && w.Baza)
        zdjecie = w.Baza->FindZdjecie(osoba->IdZdjecieDomyslne);
    if (!zdjecie && (isAwatary(u) || hasZdjecia(u))) {
        awatar.Plik = GetAvatarPath(osoba->Plec);
        zdjecie = &awatar;
    }
    if (!zdjecie)
        return {};
    return HtmlMultimediow(*zdjecie, w.Baza, false, 70, false) + QStringLiteral("<BR>");
}

// The rows of the stepped layout: each father's line above his child, each
// mother's below, as the ancestor numbers 2n and 2n + 1 of row n.
struct Wiersz
{
    TElement* element = nullptr;
    const ObiektGraficzny* czesc = nullptr;
    bool zwiazek = false;
    int kolumna = 0;
    // -1 marks the root's row, -2 a father's row whose child has no index yet.
    int rodzic = -1; // the row of the child
    bool matka = false;
};

// Follows only the parents of idOsoby, since a couple's element holds the parents of both
// partners; each couple is therefore entered twice, once per partner. With two full generations
// above the root, the father is row 1 between his parents in 0 and 2, the root row 3, the mother
// row 5 between hers in 4 and 6.
void zbierz(TElement& e, const ObiektGraficzny& czesc, bool zwiazek, int idOsoby, int kolumna, int dziecko, bool matka,
            std::vector<Wiersz>& wiersze)
{
    // The rows of the fathers' lines come first, then this row, then the mothers'.
    std::vector<TElement*> pary;
    for (TElement& c : e.Rodzice)
        if (c.Widoczny && c.IdDziecka == idOsoby)
            pary.push_back(&c);
    const auto wstaw = [&](Wiersz w) {
        wiersze.push_back(w);
        return static_cast<int>(wiersze.size()) - 1;
    };
    // In-order walk: the father's subtree, the row, the mother's subtree. The
    // row's index is known only after the father's subtree, so the fathers'
    // rows are patched once it is.
    const size_t start = wiersze.size();
    for (TElement* c : pary)
        zbierz(*c, c->Osoba, true, c->Para.IdPartnera, kolumna + 1, -2, false, wiersze);
    const int ja = wstaw({&e, &czesc, zwiazek, kolumna, dziecko, matka});
    // Deeper calls have already resolved their own -2 marks, so those left since start are this
    // row's fathers: in the example row 1 gets 3.
    for (size_t i = start; i < static_cast<size_t>(ja); ++i)
        if (wiersze[i].rodzic == -2)
            wiersze[i].rodzic = ja;
    for (TElement* c : pary) {
        zbierz(*c, c->Para.Obiekt, true, c->Para.IdDrugi, kolumna + 1, ja, true, wiersze);
    }
}

} // namespace

// czesc may be null: the cell then shows "N.N." without sign or picture. With wierszOsoby false
// the cell is headed as a union with the number numer; for a person, numer -1 means no number.
QString HtmlKomorkaOsoby(const TElement& e, const ObiektGraficzny* czesc, bool zwiazek, bool wierszOsoby,
                         bool komorkaZdjecia, TWidokChart& w, bool stylPrzodkow, int numer, bool linieZwiazku,
                         int wysokosc)
{
    const TUstawiniaWidoku& u = ust(w);
    QString p;
    QString t = QStringLiteral("N.N.");
    QString s;
    if (czesc && czesc->Osoba) {
        p = obrazek(*czesc, w);
        t = czesc->GetFullText(true, u.Zestaw.ShowNumeracja, &u);
        s = czesc->Osoba->IsMezczyzna() ? QStringLiteral("&#x2642;") : QStringLiteral("&#9792;");
    }
    if (czesc && zwiazek && linieZwiazku) {
        for (const QString* linia : {&czesc->OpisZwiazku1, &czesc->OpisZwiazku2})
            if (!IsBlankText(*linia))
                t += QStringLiteral("<br>") + HtmlEscape(*linia);
    }
    QString m;
    // The mark appears only when the parent element counts more than one union. IndeksZwiazku
    // starts at 0, so 1 shows as "#2".
    if (wierszOsoby && numer != -1 && e.Rodzic && e.Rodzic->CountZwiazki(false) > 1)
        m = QStringLiteral(" #%1 ").arg(e.IndeksZwiazku + 1);
    QString h;
    if (stylPrzodkow)
        h = QStringLiteral("<table style=\"height:%1px\" class=\"OpisOsobyPrzodkowie\"><tr>").arg(wysokosc);
    else if (wysokosc != 0)
        h = QStringLiteral("<table style=\"height:%1px\" class=\"OpisOsoby\"><tr>").arg(wysokosc);
    else
        h = QStringLiteral("<table style=\"\" class=\"OpisOsoby\"><tr>");
    if (!wierszOsoby)
        h += QStringLiteral("<td width=\"50px\">&nbsp;&nbsp;&nbsp; &#x26ad; #%1</td>").arg(numer);
    else if (numer == -1)
        h += QStringLiteral("<td width=\"20px\">") + s + QStringLiteral("</td>");
    else
        h += QStringLiteral("<td width=\"50px\">%1) ").arg(numer) + m + s + QStringLiteral("</td>");
    if (komorkaZdjecia && !p.isEmpty())
        h += QStringLiteral("<td width=\"80px\">") + p + QStringLiteral("</td>");
    return h + QStringLiteral("<td>") + t + QStringLiteral("</td></tr></table>");
}

// Cells are made with zwiazek false, so the union's lines stay out of them and follow once, after
// both partners' branches. The first call leaves out the picture and the indent cell.
QString HtmlStrukturaPrzodkowLiniowa(TElement& e, TWidokChart& w, const ObiektGraficzny& czesc, int idOsoby,
                                     bool zdjecia, bool linieZwiazku, bool pierwszy)
{
    if (!e.Widoczny)
        return {};
    const TUstawiniaWidoku& u = ust(w);
    // 18 pixels a line: two description lines, one title line and the numbering give 4 * 18 = 72.
    const int h = (u.CountLinieOpisu() + u.CountTitleLines() + (u.Zestaw.ShowNumeracja > 0 ? 1 : 0)) * 18;
    QString wynik;
    if (pierwszy)
        wynik =
            HtmlKomorkaOsoby(e, &czesc, false, true, false, w, true, -1, linieZwiazku, h) + QStringLiteral("<BR>\r\n");
    else
        wynik =
            HtmlKomorkaOsoby(e, &czesc, false, true, zdjecia, w, true, -1, linieZwiazku, h) + QStringLiteral("\r\n");
    QString o;
    for (TElement& q : e.Rodzice) {
        if (q.IdDziecka != idOsoby)
            continue;
        o += HtmlStrukturaPrzodkowLiniowa(q, w, q.Osoba, q.Para.IdPartnera, zdjecia, linieZwiazku, false);
        o += HtmlStrukturaPrzodkowLiniowa(q, w, q.Para.Obiekt, q.Para.IdDrugi, zdjecia, linieZwiazku, false);
        // A hidden couple yields no text from the two calls above, so its union lines need the
        // same test.
        if (linieZwiazku && q.Para.Zwiazek && q.Widoczny) {
            const QString a = q.Para.Obiekt.OpisZwiazku1.trimmed();
            const QString b = q.Para.Obiekt.OpisZwiazku2.trimmed();
            // Only what is there, joined by a break.
            if (!a.isEmpty() && !b.isEmpty())
                o += HtmlEscape(a) + QStringLiteral("<br>") + HtmlEscape(b);
            else
                o += HtmlEscape(a + b);
        }
    }
    if (!o.isEmpty()) {
        wynik += QStringLiteral("<table class=\"TabelaPotomkow\" border=0><tr>");
        if (!pierwszy)
            wynik += QStringLiteral("<td width=\"40\">&nbsp;</td>");
        wynik += QStringLiteral("<td class=\"KomorkaPotomkow\" style=\"padding-left: 8px;\">") + o +
                 QStringLiteral("</td></tr></table>");
    }
    return wynik;
}

QString HtmlStrukturaPrzodkow(TElement& korzen, TWidokChart& w, bool zdjecia, bool linieZwiazku)
{
    const TUstawiniaWidoku& u = ust(w);
    std::vector<Wiersz> wiersze;
    if (korzen.Widoczny)
        zbierz(korzen, korzen.Osoba, false, korzen.Id, 0, -1, false, wiersze);
    // All rows share one height, as every offset comes from the row index alone. Union lines count
    // here because they stand inside the cell. With pictures 72 is raised to 80, while 90 stays.
    int l =
        ((u.Zestaw.ShowNumeracja > 0 ? 1 : 0) + u.CountLinieOpisu() + u.CountTitleLines() + u.OpisZwLiczbaLinii) * 18;
    if (zdjecia && l < 79)
        l = 80;
    const int o = l + 2;
    const int n = static_cast<int>(wiersze.size());
    QString wynik = QStringLiteral("<div id=\"przodkowie\" style=\"height:%1px\">").arg(o * n);
    for (int k = 0; k < n; ++k) {
        const Wiersz& r = wiersze[static_cast<size_t>(k)];
        const QString c = HtmlKomorkaOsoby(*r.element, r.czesc, r.zwiazek, true, zdjecia, w, true, -1, linieZwiazku, l);
        wynik += QStringLiteral("<div class=\"div_przodkowie_item\" style=\"left:%1px;top:%2px\">")
                     .arg(r.kolumna * 60)
                     .arg(o * k) +
                 c + QStringLiteral("</div>");
    }
    wynik += QStringLiteral("</div><script type=\"text/javascript\">");
    for (int k = 0; k < n; ++k) {
        const Wiersz& r = wiersze[static_cast<size_t>(k)];
        if (r.rodzic < 0)
            continue;
        const int t = r.rodzic;
        const int y = o * k + o / 2;
        const int x1 = r.kolumna * 60 - 5;
        const int xp = wiersze[static_cast<size_t>(t)].kolumna * 60 + 15;
        // With o = 82 and the rows father 0, root 1, mother 2, the father's line runs from (55,
        // 41) left to x 15 and down to y 78, just above the root's row. The mother's starts at y
        // 205 and climbs to 164, where the root's row ends.
        const int y2 = r.matka ? o * (t + 1) : o * t - 4;
        wynik += QStringLiteral("\r\nDrawLine(%1,%2,%3,%4);").arg(x1).arg(y).arg(xp).arg(y);
        wynik += QStringLiteral("\r\nDrawLine(%1,%2,%3,%4);").arg(xp).arg(y).arg(xp).arg(y2);
    }
    return wynik + QStringLiteral("</script><BR><BR>");
}

QString HtmlStrukturaPotomkow(TElement& e, TWidokChart& w, int numer, bool zdjecia, bool linieZwiazku)
{
    if (!e.Widoczny)
        return {};
    QString wynik = HtmlKomorkaOsoby(e, &e.Osoba, false, true, zdjecia, w, false, numer, linieZwiazku, 0);
    // Counts shown entries only: with the second of three hidden, the third is headed "#2".
    int j = 0;
    for (TElementZwiazek& z : e.Zwiazki) {
        if (!z.Widoczny)
            continue;
        wynik += HtmlKomorkaOsoby(e, &z.Obiekt, true, false, zdjecia, w, false, j + 1, linieZwiazku, 0);
        ++j;
    }
    if (!e.Dzieci.empty()) {
        wynik += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") + GetTekst(67) + QStringLiteral(": ") +
                 QString::number(e.Dzieci.size()) +
                 QStringLiteral("<table class=\"TabelaPotomkow\" border=0><tr><td width=\"40\">&nbsp;</td><td "
                                "class=\"KomorkaPotomkow\" style=\"padding-left: 8px;\">");
        // A hidden child yields no text but still uses up its number, and the total above includes
        // it: with the second of three hidden, 1 and 3 remain.
        int k = 1;
        for (TElement& c : e.Dzieci)
            wynik += HtmlStrukturaPotomkow(c, w, k++, zdjecia, linieZwiazku);
        wynik += QStringLiteral("</td></tr></table>");
    }
    return wynik;
}
