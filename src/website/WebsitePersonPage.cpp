// The body of a person's page of the website (osoby/os<ID>.html).

#include "website/WebsiteRecordPages.h"

#include "reports/BodyHelpers.h"
#include "reports/ReportCanvas.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"

namespace {

// A godparent field (302, 303): on the website a published godparent's name
// links to his page; any other text is a plain name.
QString rodzicChrzestny(const ReportCanvas& canvas, TDaneOsoby& osoba, int pole, const QString& wartosc)
{
    // Field 302 picks the godmother's id and any other number the godfather's, so the function
    // must be called for 302 and 303 only, as atrybutyOsoby does.
    const int id = pole == 302 ? osoba.IdMatkaCh : osoba.IdOjciecCh;
    // The tests run left to right and stop at the first failure: the database pointer is checked
    // before FindOsoba goes through it, and the scope is asked only about a record that exists. An
    // id of -1 means that no record is attached, which leaves the plain text.
    const bool link =
        canvas.Serwis.kontekst && id != -1 && canvas.Baza() && canvas.Baza()->FindOsoba(id) && canvas.WZakresie(id);
    if (!link)
        return HtmlEscape(wartosc);
    // The address has no folder part because the target lies beside this page: id 12 gives
    // "os12.html".
    return QStringLiteral("<a href=\"os") + QString::number(id) + QStringLiteral(".html\">") + TextToHtml(wartosc) +
           QStringLiteral("</a>");
}

// What the parts of a person's page share: the canvas, the person, the
// profile, the person-description format and the page's three flags.
struct StronaOsoby
{
    // The first four members are references, so the canvas, person, profile and format must
    // outlive this struct. A const StronaOsoby still lets the parts call changing methods on the
    // canvas and the person.
    ReportCanvas& c;
    TDaneOsoby& osoba;
    const FiltrDanych& p;
    const KV_OpisOsoby& opis;
    bool kopiujMedia;
    bool linki;
    bool raport;

    // The name comes back already escaped, ready for LinkDoStrony; escaping it again would show
    // entities such as "&amp;" on the page.
    QString nazwa(TDaneOsoby& o) const { return HtmlEscape(o.GetDisplayName(opis)); }
    QString linkOsoby(TDaneOsoby& o) const { return ReportCanvas::LinkDoStrony(nazwa(o), o.Id, 1, linki, raport, c); }
};

// The heading with its icons: the tree pages that show the person, the
// monograph. A hidden person's monograph is not asked for at all: asking
// writes its page. False when the page ends with the heading (a hidden
// person): `h` is then the whole page.
bool naglowekOsoby(const StronaOsoby& s, QString& h)
{
    ReportCanvas& c = s.c;
    TDaneOsoby* osoba = &s.osoba;
    const FiltrDanych& p = s.p;
    // The icon callback is tested before the call because a run may leave it unset; the icons are
    // then an empty string and the heading only keeps the spaces around them.
    const QString ikony = c.Serwis.ikonyDrzew ? c.Serwis.ikonyDrzew(*osoba) : QString();
    const bool ukryta = c.CzyOsobaUkryta(osoba);
    QString monografia;
    // The "../" goes with the request because this page lies in osoby/, one folder below the root
    // of the website.
    if (c.Serwis.kontekst && c.Serwis.linkMonografii && !ukryta)
        monografia = c.Serwis.linkMonografii(osoba->Id, osoba->GetDisplayName(s.opis), 1, QStringLiteral("../"));

    // The stricter of two levels of hiding: without the profile's permission to show names, only
    // text 329 in braces and the tree icons appear. The closing tags end the cell, row, table and
    // centring that DodajOpisOsobyWWW opened, since nothing more is added after false.
    if (ukryta && !p.DlaZastrzezonychPokazImieiNazwisko) {
        h += QStringLiteral("<H1>{") + body::tekstHtml(329) + QStringLiteral("}") + QStringLiteral(" ") + ikony +
             QStringLiteral(" ") + QStringLiteral("</H1>") + QStringLiteral("</td></tr></table></center>");
        return false;
    }

    // The heading is put together as plain text in the order title, first names, surname,
    // family-name text, suffix. The title and the suffix depend on the profile.
    QString n = p.NaglowekOsobyPokazTytul ? osoba->Tytul() : QString();
    n = JoinTextTrim(n, QStringLiteral(" "), osoba->GetImiona());
    n = JoinTextTrim(n, QStringLiteral(" "), FormatNazwisko(osoba->Nazwisko, true));
    n += GetRodoweZdText(*osoba, QStringLiteral(" "));
    if (p.NaglowekOsobyPokazPrzyrostek)
        n = JoinTextTrim(n, QStringLiteral(" "), osoba->Sufiks());
    // The name is escaped here once as a whole, so its pieces above must stay unescaped. The icons
    // and the monograph link are markup already and go in as they are.
    h += QStringLiteral("<H1>") + HtmlEscape(n) + QStringLiteral(" ") + ikony + QStringLiteral(" ") + monografia +
         QStringLiteral("</H1>");
    // The milder level: the name has been written, then the mark of text 329 follows and the whole
    // table is closed. The monograph link is empty here because it was not requested for a hidden
    // person.
    if (ukryta) {
        h += QStringLiteral("{") + body::tekstHtml(329) + QStringLiteral("}</td></tr></table></center>");
        return false;
    }
    // Only the heading's cell and row end here. The table stays open for the rows of the later
    // parts.
    h += QStringLiteral("</td></tr>");
    return true;
}

// The wedding and end lines, unless the union's data are kept back.
QString linieZwiazku(const StronaOsoby& s, TRodzina& z)
{
    QString t;
    // Kept-back data give an empty string, so callers can append the result without a test of
    // their own.
    if (s.c.CzyDaneZwiazkuUkryte(z))
        return t;
    const FiltrDanych& p = s.p;
    // Each line that is present brings its own break and indent, so the result can follow a name
    // directly. With no wedding text but an end text, just the end line appears, with no blank
    // line before it.
    for (const QString& linia :
         {z.GetSlubText(1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, false),
          z.GetZakonczenieText(1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, false)})
        if (!linia.isEmpty())
            t += QStringLiteral("<BR>&nbsp;&nbsp;&nbsp;&nbsp;") + HtmlEscape(linia);
    return t;
}

// The person's unions with their children, added to `t`.
void zwiazkiOsoby(const StronaOsoby& s, QString& t)
{
    TDaneOsoby* osoba = &s.osoba;
    const FiltrDanych& p = s.p;
    const bool linki = s.linki;
    const bool raport = s.raport;
    t += QStringLiteral("<tr><td style=\"padding-top:10px\">") + body::tekstHtml(358) +
         QStringLiteral(":<div class=\"opisTekstowy\"><table width=\"100%\"  border=\"0\">");
    // The person holds ids of unions, not the records, so each is looked up and an id without a
    // record is passed over.
    for (int idZwiazku : osoba->Zwiazki) {
        TRodzina* z = s.c.Baza()->FindZwiazek(idZwiazku);
        if (!z)
            continue;
        // A union may have no known partner; the row is still written, with "N.N." in place of the
        // link, so its dates and children are not lost.
        TDaneOsoby* partner = z->GetPartner(osoba->Id);
        t += QStringLiteral("<tr><td align=\"left\" valign=\"top\" style=\"padding-top:10px\">") +
             (partner ? s.linkOsoby(*partner) : QStringLiteral("N.N.")) + linieZwiazku(s, *z);
        if (!z->Dzieci.empty() && p.Dzieci) {
            t += QStringLiteral("<BR><BR>&nbsp;&nbsp;&nbsp;&nbsp;") + body::tekstHtml(67) +
                 QStringLiteral(":<OL style=\"padding-left:50px\">");
            for (const auto& d : z->Dzieci) {
                TDaneOsoby* dziecko = s.c.Baza()->FindOsoba(d->IdOsoby);
                // A child without a record is skipped before its list item opens. The browser
                // numbers the ordered list, so three entries with the second missing show as 1 and
                // 2.
                if (!dziecko)
                    continue;
                // The marks come from the child's entry in this union, while the relation text
                // comes from the child's own record.
                t += QStringLiteral("<LI>") + s.linkOsoby(*dziecko) + ReportCanvas::ZnacznikiDziecka(*d) +
                     HtmlEscape(GetRelacjaText(*dziecko, 1, QStringLiteral(" {"), QStringLiteral("}")));
            }
            t += QStringLiteral("</OL>");
        }
        // The second cell links to the union's own page, kind 2 where persons use kind 1. Without
        // links the cell stays but is empty, so every row keeps two columns.
        t += QStringLiteral("</td><td width=\"50px\" valign=\"top\" align=\"center\">") +
             (linki ? ReportCanvas::LinkDoStrony(QStringLiteral("(...)"), z->ID, 2, linki, raport, s.c) : QString()) +
             QStringLiteral("</td></tr>");
    }
    t += QStringLiteral("</table></div></td></tr>");
}

// The picture, birth and death, parents and unions, added to `h`.
void daneOsoby(const StronaOsoby& s, TRodzina* rodzice, QString& h)
{
    ReportCanvas& c = s.c;
    TDaneOsoby* osoba = &s.osoba;
    const FiltrDanych& p = s.p;
    const bool linki = s.linki;
    const bool raport = s.raport;
    h += QStringLiteral("<tr><td><table width=\"100%\" border=\"0\"><tr>");
    // An id of -1 means no default picture; the cell is then left out and the text cell takes the
    // whole row.
    if (osoba->IdZdjecieDomyslne != -1)
        h += QStringLiteral("<td valign=\"top\" align=\"center\" width=150>") +
             c.KomorkaZdjeciaOsoby(osoba, s.kopiujMedia, linki, raport, gRozmiarMiniaturHtml, -1, true) +
             QStringLiteral("</td>");
    h += QStringLiteral("<td valign=\"top\">");
    // Builds a complete caption row to stand under the value row it explains, so it must be added
    // only after that row is closed.
    const auto podpis = [](int id) -> QString {
        return QStringLiteral("<tr><td class=\"podpis\" style=\"color:#AEB991;border-top:solid 1px  #AEB991\">(") +
               body::tekstHtml(id) + QStringLiteral(")</td></tr> ");
    };
    // A second name for the same string, not a copy: what zwiazkiOsoby adds to `t` lands directly
    // in the page.
    QString& t = h;
    t += QStringLiteral("<table border=\"0\" width=\"100%\">");
    // The birth row is written even when its text is empty, and the non-breaking space then keeps
    // it from collapsing. The death row below depends on the person being marked as dead.
    t += QStringLiteral("<tr><td >") +
         HtmlEscape(osoba->GetUrodzenieText(p.DataUrZyjacych, p.DataUrZmarlych, p.PokazMiejsceUr != 0, false,
                                            QStringLiteral("*"), QStringLiteral(" "))) +
         QStringLiteral("&nbsp;</td></tr> ") + podpis(517);
    if (osoba->Zmarla)
        t += QStringLiteral("<tr><td>") +
             HtmlEscape(osoba->GetZgonText(p.DataZgonu, p.PokazMiejsceZg != 0, p.PokazMiejscePoch != 0, false,
                                           QStringLiteral("+"), QStringLiteral(" "))) +
             QStringLiteral("&nbsp;</td></tr>") + podpis(518);

    // The parents are a union record like any other, so their wedding and end lines pass the same
    // hiding test in linieZwiazku as the person's own unions.
    if (rodzice && p.Rodzice) {
        t += QStringLiteral("<tr><td style=\"padding-top:10\">") + body::tekstHtml(132) +
             QStringLiteral(":<div class=\"opisTekstowy\"><table border=\"0\" width=\"100%\"><tr><td>") +
             ReportCanvas::LinkDoStrony(HtmlEscape(rodzice->GetMazName(&s.opis)), rodzice->Maz, 1, linki, raport, s.c) +
             QStringLiteral("<br>") +
             ReportCanvas::LinkDoStrony(HtmlEscape(rodzice->GetZonaName(&s.opis)), rodzice->Zona, 1, linki, raport,
                                        s.c) +
             linieZwiazku(s, *rodzice) + QStringLiteral("</td><td width=\"50\" valign=\"top\" align=\"center\">") +
             (linki ? ReportCanvas::LinkDoStrony(QStringLiteral("(...)"), rodzice->ID, 2, linki, raport, s.c)
                    : QString()) +
             QStringLiteral("</td></tr></table></div></td></tr>");
    }

    if (!osoba->Zwiazki.isEmpty() && p.Zwiazki)
        zwiazkiOsoby(s, t);
    // Closes, from the inside out, the text table, its cell and row, then the outer table and the
    // page row around it. The unions added just before must therefore leave their own tags
    // balanced.
    t += QStringLiteral("</table>") + QStringLiteral("</td></tr>") + QStringLiteral("</table></td></tr>");
}

// The siblings and the half-siblings, added to `h`.
void rodzenstwoOsoby(const StronaOsoby& s, TRodzina* rodzice, QString& h)
{
    ReportCanvas& c = s.c;
    const FiltrDanych& p = s.p;
    // Shared by both kinds of siblings. The number is passed as text so that full siblings can
    // carry an arrow before it, and it goes into the row unescaped.
    const auto wierszRodzenstwa = [&](const QString& numer, TDaneOsoby& o, const TDziecko& d) -> QString {
        return QStringLiteral("<tr><td width=40 align=\"right\">") + numer +
               QStringLiteral(".</td><td width=\"5\"></td><td align=\"left\">") + s.linkOsoby(o) +
               ReportCanvas::ZnacznikiDziecka(d) +
               HtmlEscape(GetRelacjaText(o, 2, QStringLiteral(" {"), QStringLiteral("}"))) +
               QStringLiteral("</td></tr>");
    };
    // The parents' list of children includes this person, so a count of one means no siblings and
    // the section is left out; from two on it is written.
    if (p.Rodzenstwo && rodzice && rodzice->Dzieci.size() > 1) {
        h += QStringLiteral("<tr><td>") + body::tekstHtml(137) + QStringLiteral(":") +
             QStringLiteral("<div  class=\"opisTekstowyTabela\" >") + QStringLiteral("<table width=\"100%\">");
        // The canvas chooses the siblings and their order and calls back once per row; the lambda
        // adds each row to `h` while the table is open.
        c.Rodzenstwo(s.osoba, *rodzice, [&](const QString& strzalka, int numer, TDaneOsoby& o, const TDziecko& d) {
            h += wierszRodzenstwa(strzalka + QString::number(numer), o, d);
        });
        h += QStringLiteral("</table>") + QStringLiteral("</div>") + QStringLiteral("</td></tr>");
    }

    if (p.RodzenstwoPrzyrodnie && rodzice) {
        // The heading goes with the rows only: it is taken back when no row came.
        const qsizetype przed = h.size();
        h += QStringLiteral("<tr><td>") + body::tekstHtml(179) + QStringLiteral(":") +
             QStringLiteral("<div  class=\"opisTekstowyTabela\" >") + QStringLiteral("<table width=\"100%\">");
        // Two lengths are kept: before the heading and after it. If the heading takes 5000
        // characters to 5120 and the length is still 5120 after the callbacks, there were no rows
        // and the text is cut back to 5000.
        const qsizetype wiersze = h.size();
        c.RodzenstwoPrzyrodnie(*rodzice, [&](int numer, TDaneOsoby& o, const TDziecko& d) {
            h += wierszRodzenstwa(QString::number(numer), o, d);
        });
        if (h.size() == wiersze)
            h.truncate(przed);
        else
            h += QStringLiteral("</table>") + QStringLiteral("</div>") + QStringLiteral("</td></tr>");
    }
}

// The profile's fields of the person. The fields that tell of another
// person (the godparents, the parents' first names, the spouse and the
// wedding) say nothing of one the profile hides: a godparent is named as
// the lists name him, without a link, the other texts stay out. Added to
// `h`.
void atrybutyOsoby(const StronaOsoby& s, TRodzina* rodzice, QString& h)
{
    ReportCanvas& c = s.c;
    TDaneOsoby* osoba = &s.osoba;
    const FiltrDanych& p = s.p;
    const KV_OpisOsoby& opis = s.opis;
    const auto osobaPola = [&](int id) { return id != -1 ? s.c.Baza()->FindOsoba(id) : nullptr; };
    const TDaneOsoby* ojciec = rodzice ? osobaPola(rodzice->Maz) : nullptr;
    const TDaneOsoby* matka = rodzice ? osobaPola(rodzice->Zona) : nullptr;
    const auto malzonekUkryty = [&](bool slub) {
        // Called for its effect, not its result: it sets WspOsoba and WspZwiazek on the person,
        // which the next statement reads, so the order matters. The wedding field also asks
        // whether the union's data are kept back.
        osoba->GetWspolmalzonekText(2, opis, c.Baza()); // finds the spouse the texts name
        return c.CzyOsobaUkryta(osoba->WspOsoba) ||
               (slub && osoba->WspZwiazek && c.CzyDaneZwiazkuUkryte(*osoba->WspZwiazek));
    };
    // The heading goes with the rows only: it is taken back when no row came.
    const qsizetype przed = h.size();
    h += QStringLiteral("<tr><td>") + body::tekstHtml(331) + QStringLiteral(": <div class=\"opisTekstowyTabela\">") +
         QStringLiteral("<table width=\"100%\" border=\"0\">");
    const qsizetype wiersze = h.size();
    for (int pole : p.KodAtrybutow) {
        if (pole == 80) // the notes have a section of their own
            continue;
        // The value is fetched first and corrected below, so every hiding rule must come before
        // the row is written.
        QString wartosc = body::bezKreski(TDaneOsoby::GetFieldText(osoba, pole, false, false, c.OpisOsoby(), c.Baza()));
        // The restricted mark: a run that keeps the living back marks them too.
        if (pole == 110 && IsOsobaHidden(*osoba, c.ZyjaceJakZastrzezone()))
            wartosc = QStringLiteral("+");
        // Fields 302 and 304 belong to the godmother, 303 and 305 to the godfather; for other
        // fields there is no godparent to test.
        TDaneOsoby* chrzestny = pole == 302 || pole == 304   ? osobaPola(osoba->IdMatkaCh)
                                : pole == 303 || pole == 305 ? osobaPola(osoba->IdOjciecCh)
                                                             : nullptr;
        const bool chrzestnyUkryty = c.CzyOsobaUkryta(chrzestny);
        // Each field is tested against the person it tells of: 310 the father, 311 and 312 the
        // mother, 461 and 462 the spouse, who is looked up for those two only. Field 310311 joins
        // both parents, so it is rebuilt from the names that may be shown: with the father hidden,
        // only the mother's name goes in.
        if (chrzestnyUkryty && (pole == 302 || pole == 303))
            wartosc = chrzestny->GetDisplayName(opis);
        else if ((chrzestnyUkryty && (pole == 304 || pole == 305)) || (pole == 310 && c.CzyOsobaUkryta(ojciec)) ||
                 ((pole == 311 || pole == 312) && c.CzyOsobaUkryta(matka)) ||
                 ((pole == 461 || pole == 462) && malzonekUkryty(pole == 462)))
            wartosc.clear();
        else if (pole == 310311 && (c.CzyOsobaUkryta(ojciec) || c.CzyOsobaUkryta(matka)))
            wartosc = JoinTextTrim(c.CzyOsobaUkryta(ojciec) ? QString() : osoba->ImieOjca, QStringLiteral(", "),
                                   c.CzyOsobaUkryta(matka) ? QString() : osoba->ImieMatki);
        // A value cleared by the hiding rules counts as empty: normally its row disappears, but
        // when the profile asks for all fields the row stays with its name and no value.
        if (wartosc.isEmpty() && !p.KodAtrybutowAll)
            continue;
        QString html;
        // A hidden godparent must not reach rodzicChrzestny, which would link the name whenever
        // the record is within the scope.
        if (chrzestnyUkryty && (pole == 302 || pole == 303))
            html = HtmlEscape(wartosc);
        else
            html = pole == 302 || pole == 303 ? rodzicChrzestny(c, *osoba, pole, wartosc) : TextToHtml(wartosc);
        h += QStringLiteral("<tr><td align=\"right\" width=\"150\" valign=\"top\">") +
             HtmlEscape(TDaneOsoby::GetFieldName(pole, true, osoba)) +
             QStringLiteral("</td><td width=\"5\" valign=\"top\">:&nbsp;</td><td align=\"left\" "
                            "valign=\"top\">") +
             html + QStringLiteral("</td></tr>\r\n");
    }
    if (h.size() == wiersze)
        h.truncate(przed);
    else
        h += QStringLiteral("</table>") + QStringLiteral("</div></td></tr>");
}

// The events, the documentation, the multimedia, the notes, the sources and
// the grave card, added to `h`.
void sekcjeOsoby(const StronaOsoby& s, QString& h)
{
    ReportCanvas& c = s.c;
    TDaneOsoby* osoba = &s.osoba;
    const FiltrDanych& p = s.p;
    const bool kopiujMedia = s.kopiujMedia;
    const bool linki = s.linki;
    const bool raport = s.raport;
    if (p.Zdarzenia > 0) {
        // The content is built before its frame, so an empty result leaves no bare heading. The
        // multimedia, the sources and the grave card follow the same pattern.
        const QString zdarzenia = c.TabelaZdarzenHtml(osoba->Zdarzenia, kopiujMedia, linki, raport);
        if (!zdarzenia.isEmpty())
            h += QStringLiteral("<tr><td>") + body::tekstHtml(66) +
                 QStringLiteral(": <div class=\"opisTekstowyTabela\">") + zdarzenia +
                 QStringLiteral("</div></td></tr>");
    }

    if (p.Dokumentacja > 0) {
        // The documents sit in seven numbered slots starting at 1; a slot without a name or
        // without a text is passed over.
        for (int i = 1; i <= 7; ++i) {
            const body::Dokument d = body::dokument(*osoba, i);
            if (d.nazwa.isEmpty() || d.tekst.isEmpty())
                continue;
            // Mode 1 shows every filled document, mode 2 only those with status "1": a document
            // with status "0" appears in mode 1 and is left out in mode 2.
            if (p.Dokumentacja == 1 || (p.Dokumentacja == 2 && d.status == QLatin1String("1")))
                h += QStringLiteral("<tr><td>") + HtmlEscape(d.nazwa) + QStringLiteral(":") +
                     QStringLiteral("<div  class=\"opisTekstowy\" >") + TextToHtml(d.tekst) + QStringLiteral("</div>") +
                     QStringLiteral("</td></tr>");
        }
    }

    if (p.Multimedia > 0) {
        // The list fixes the order of the sections on the page, and each type with something to
        // show gets a heading of its own.
        for (int typ : {1, 2, 4, 5}) {
            const QString m =
                c.ZdjeciaHtml(typ, osoba->Zdjecia, osoba->IdZdjecieDomyslne, kopiujMedia, linki, raport, 4);
            if (!m.isEmpty())
                h += QStringLiteral("<tr><td>") + HtmlEscape(TZdjecie::GetTypName(typ, true)) +
                     QStringLiteral(":<div  class=\"opisTekstowyTabela\" >") + m + QStringLiteral("</div>") +
                     QStringLiteral("</td></tr>");
        }
    }

    // This is the place of the notes that atrybutyOsoby skips as field 80, so they depend on this
    // switch and not on the profile's field list.
    if (p.OsobaNotatki && !osoba->Notatki.isEmpty())
        h += QStringLiteral("<tr><td>") + body::tekstHtml(257) + QStringLiteral(":") +
             QStringLiteral("<div  class=\"opisTekstowy\" >") + TextToHtml(osoba->Notatki) + QStringLiteral("</div>") +
             QStringLiteral("</td></tr>");

    if (p.OdwolaniaZrodla > 0) {
        const QString zrodla = c.OdwolaniaHtml(osoba->Odwolania, linki, raport, kopiujMedia);
        if (!zrodla.isEmpty())
            h += QStringLiteral("<tr><td>") + body::tekstHtml(286) + QStringLiteral(":") +
                 QStringLiteral("<div  class=\"opisTekstowy\" >") + zrodla + QStringLiteral("</div>") +
                 QStringLiteral("</td></tr>");
    }

    // The card is looked up only for a person marked as dead, whatever the profile says.
    if (p.OsobaKartaGrobu > 0 && osoba->Zmarla) {
        const QString karta = c.KartaGrobuHtml(c.KartaGrobuOsoby(osoba->Id), kopiujMedia, linki, raport, false);
        if (!karta.isEmpty())
            h += QStringLiteral("<tr><td>") + body::tekstHtml(292) +
                 QStringLiteral(": <div class=\"opisTekstowyTabela\">") + karta + QStringLiteral("</div></td></tr>");
    }
}

} // namespace

// Appends the body to whatever `h` already holds. The parts run in the order they appear on the
// page, each adding whole rows to one table that is opened and closed here.
void DodajOpisOsobyWWW(QString& h, ReportCanvas& c, TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport)
{
    // With no person or no database `h` stays untouched. The parts rely on this test and use the
    // database pointer without checking it again.
    if (!osoba || !c.Baza())
        return;
    // The values are matched to the members by position. The last three are all bool, so swapping
    // two would compile and silently change the page.
    const StronaOsoby s{c, *osoba, c.ProfilWyswietlania, c.OpisOsoby(), kopiujMedia, linki, raport};
    // The parts are written one after another into the page's text, which
    // a page of a large family outgrows a few times only.
    h.reserve(h.size() + 8192);
    h += QStringLiteral("<center><table width=\"") + c.SzerokoscDanychWWW + QStringLiteral("\" border=\"0\"><tr><td>");
    // On false the heading has already closed the table. Going on would write rows outside it and
    // show the data of a hidden person.
    if (!naglowekOsoby(s, h))
        return;
    // Looked up once and shared by the three parts that need it. It may be null for a person
    // without recorded parents, so each part tests it before use.
    TRodzina* rodzice = c.RodzinaDziecka(osoba->Id);
    daneOsoby(s, rodzice, h);
    rodzenstwoOsoby(s, rodzice, h);
    if (!s.p.KodAtrybutow.isEmpty())
        atrybutyOsoby(s, rodzice, h);
    sekcjeOsoby(s, h);
    h += QStringLiteral("</table></center>");
}

// The same body as a string of its own, for callers that have no page text to append to; it is
// empty when there is no person or no database.
QString OpisOsobyWWW(ReportCanvas& c, TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport)
{
    QString h;
    DodajOpisOsobyWWW(h, c, osoba, kopiujMedia, linki, raport);
    return h;
}
