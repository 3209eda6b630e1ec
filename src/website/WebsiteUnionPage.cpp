// The body of a union's page of the website (zwiazki/zw<ID>.html).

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

// A spouse may be shown: present and not hidden by the privacy rules.
bool pokazany(const TDaneOsoby* osoba, bool zyjaceJakZastrzezone)
{
    // The null test comes first, so a spouse without a record counts as not shown and is never
    // dereferenced.
    return osoba && IsOsobaVisible(*osoba, zyjaceJakZastrzezone);
}

// What the parts of a union's page share: the canvas, the union, the
// profile and the page's three flags.
struct StronaZwiazku
{
    // The canvas, the union and the profile are held by reference, so this struct must not outlive
    // the call that fills it. The profile is the canvas's own ProfilWyswietlania, bound in
    // OpisZwiazkuWWW.
    ReportCanvas& c;
    TRodzina& zwiazek;
    const FiltrDanych& p;
    bool kopiujMedia;
    bool linki;
    bool raport;
};

// Basic data: the sections of the union as table rows (escaped by the union).
QString daneZwiazku(const StronaZwiazku& s)
{
    TRodzina* zwiazek = &s.zwiazek;
    const FiltrDanych& p = s.p;
    QString h;
    QString dane;
    // The sections are collected in `dane` before any heading is written, so a union with nothing
    // in them gets no empty "basic data" row.
    const auto sekcja = [&](int numer) {
        dane += zwiazek->GetSectionHtml(numer, 2, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, nullptr,
                                        nullptr, false);
    };
    // Sections 0 to 5 are asked for in every case; 6 and 7, and then 110 to 113, depend on the
    // profile. The call order is the order of the rows on the page.
    for (int numer = 0; numer <= 5; ++numer)
        sekcja(numer);
    if (p.ZwiazkiDaneDodatkowe != 0) {
        sekcja(6);
        sekcja(7);
    }
    if (p.ZwiazkiDaneWyliczeniowe != 0) {
        // Must run before sections 110 to 113 are asked for. Its result is not taken here, so it
        // can reach those sections only through the union object.
        zwiazek->ComputeDurationAndAges();
        for (int numer = 110; numer <= 113; ++numer)
            sekcja(numer);
    }
    if (!dane.isEmpty())
        h += QStringLiteral("<tr><td style=\"padding-top:10px\">") + body::tekstHtml(64) + QStringLiteral(":") +
             QStringLiteral("<div  class=\"opisTekstowy\" >") + QStringLiteral("<table width=\"100%\">") + dane +
             QStringLiteral("</table>") + QStringLiteral("</div>") + QStringLiteral("</td></tr>");
    return h;
}

// The witnesses of the wedding.
QString swiadkowieZwiazku(const StronaZwiazku& s)
{
    ReportCanvas& c = s.c;
    TRodzina* zwiazek = &s.zwiazek;
    const FiltrDanych& p = s.p;
    const bool linki = s.linki;
    const bool raport = s.raport;
    QString h;
    // The stored text decides, not the id: a witness who has an id but no text gets no row, and
    // with both texts empty the whole block is left out.
    if (p.ZwiazkiSwiadkowie != 0 && (!zwiazek->SwMTXT.isEmpty() || !zwiazek->SwZTXT.isEmpty())) {
        QString t = QStringLiteral("<table width=\"100%\" border=\"0\">");
        // Takes the name as plain text and escapes it here once, so callers must not pass HTML. An
        // id of -1 prints the name without a link.
        const auto swiadek = [&](int etykieta, const QString& nazwa, int id) {
            if (nazwa.isEmpty())
                return;
            const QString n = HtmlEscape(nazwa);
            t += QStringLiteral("<tr><td align=\"right\" width=\"150\" valign=\"top\">") + body::tekstHtml(etykieta) +
                 QStringLiteral(":") +
                 QStringLiteral("</td><td width=\"5\" valign=\"top\">&nbsp;</td><td align=\"left\" valign=\"top\">") +
                 (id == -1 ? n : ReportCanvas::LinkDoStrony(n, id, 3, linki, raport, s.c)) +
                 QStringLiteral("</td></tr>\r\n");
        };
        // A witness who is a person the profile hides is named as the lists
        // name him (his stored text may say more), without a link.
        const auto swiadekOsoba = [&](int etykieta, const QString& nazwa, int id) {
            // The person is looked up only when there is both an id and a text, otherwise `o` is
            // null. The branch below dereferences `o`, so it counts on CzyOsobaUkryta answering
            // false for null.
            TDaneOsoby* o = id != -1 && !nazwa.isEmpty() ? s.c.Baza()->FindOsoba(id) : nullptr;
            if (c.CzyOsobaUkryta(o))
                swiadek(etykieta, o->GetDisplayName(s.c.OpisOsoby()), -1);
            else
                swiadek(etykieta, nazwa, id);
        };
        swiadekOsoba(5142, zwiazek->SwMTXT, zwiazek->SwMID);
        swiadekOsoba(5143, zwiazek->SwZTXT, zwiazek->SwZID);
        t += QStringLiteral("</table>");
        h += QStringLiteral("<tr><td>") + body::tekstHtml(602) + QStringLiteral(":") +
             QStringLiteral("<div  class=\"opisTekstowy\" >") + t + QStringLiteral("</div>") +
             QStringLiteral("</td></tr>");
    }
    return h;
}

// The children, numbered.
QString dzieciZwiazku(const StronaZwiazku& s)
{
    TRodzina* zwiazek = &s.zwiazek;
    const FiltrDanych& p = s.p;
    const bool linki = s.linki;
    const bool raport = s.raport;
    QString h;
    if (p.Dzieci != 0 && !zwiazek->Dzieci.empty()) {
        QString t = QStringLiteral("<table width=\"100%\">");
        // Counts the children printed, not the entries in the list. If the second of three
        // children is not found in the database, the other two are numbered 1 and 2 without a gap.
        int numer = 1;
        for (const auto& d : zwiazek->Dzieci) {
            TDaneOsoby* dziecko = s.c.Baza()->FindOsoba(d->IdOsoby);
            if (!dziecko)
                continue;
            // The name and the relation text are escaped here, before the link is put around the
            // name. ZnacznikiDziecka is added as it comes, so it must already return HTML.
            t += QStringLiteral("<tr><td width=40 align=\"right\">") + QString::number(numer++) +
                 QStringLiteral(".</td><td width=\"5\"></td>") + QStringLiteral("<td align=\"left\">") +
                 ReportCanvas::LinkDoStrony(HtmlEscape(dziecko->GetDisplayName(s.c.OpisOsoby())), dziecko->Id, 3, linki,
                                            raport, s.c) +
                 ReportCanvas::ZnacznikiDziecka(*d) +
                 HtmlEscape(GetRelacjaText(*dziecko, 1, QStringLiteral(" {"), QStringLiteral("}"))) +
                 QStringLiteral("</td></tr>");
        }
        t += QStringLiteral("</table>");
        h += QStringLiteral("<tr><td>") + body::tekstHtml(67) + QStringLiteral(":") +
             QStringLiteral("<div  class=\"opisTekstowyTabela\" >") + t + QStringLiteral("</div>") +
             QStringLiteral("</td></tr>");
    }
    return h;
}

// The description, the events, the multimedia, the notes and the sources.
QString sekcjeZwiazku(const StronaZwiazku& s)
{
    ReportCanvas& c = s.c;
    TRodzina* zwiazek = &s.zwiazek;
    const FiltrDanych& p = s.p;
    const bool kopiujMedia = s.kopiujMedia;
    const bool linki = s.linki;
    const bool raport = s.raport;
    QString h;
    // Adds one labelled row. The value goes in as it is, so it must already be HTML: the texts
    // pass through TextToHtml first, and the sources arrive as finished markup.
    const auto opisowy = [&h](int etykieta, const QString& wartosc) {
        h += QStringLiteral("<tr><td>") + body::tekstHtml(etykieta) + QStringLiteral(":") +
             QStringLiteral("<div  class=\"opisTekstowy\" >") + wartosc + QStringLiteral("</div>") +
             QStringLiteral("</td></tr>");
    };
    if (p.ZwiazkiOpis != 0 && !zwiazek->Opis.isEmpty())
        opisowy(68, TextToHtml(zwiazek->Opis));

    if (p.Zdarzenia != 0) {
        // The table is built first and tested afterwards, so events that yield no markup leave no
        // lone heading. The pictures and the sources below follow the same pattern.
        const QString t = c.TabelaZdarzenHtml(zwiazek->Zdarzenia, kopiujMedia, linki, raport);
        if (!t.isEmpty())
            h += QStringLiteral("<tr><td>") + body::tekstHtml(66) +
                 QStringLiteral(": <div class=\"opisTekstowyTabela\">") + t + QStringLiteral("</div></td></tr>");
    }

    if (p.Multimedia != 0) {
        // Each listed type gets its own row under its own type name, in this order; type 3 is not
        // asked for.
        for (int typ : {1, 2, 4, 5}) {
            const QString m =
                c.ZdjeciaHtml(typ, zwiazek->Zdjecia, zwiazek->IdZdjecieDom, kopiujMedia, linki, raport, 4);
            if (!m.isEmpty())
                h += QStringLiteral("<tr><td>") + HtmlEscape(TZdjecie::GetTypName(typ, true)) +
                     QStringLiteral(":<div  class=\"opisTekstowyTabela\" >") + m + QStringLiteral("</div>") +
                     QStringLiteral("</td></tr>");
        }
    }

    if (p.ZwiazkiNotatki != 0 && !zwiazek->Notatki.isEmpty())
        opisowy(257, TextToHtml(zwiazek->Notatki));

    if (p.OdwolaniaZrodla != 0) {
        // The flags stand in another order here than in the calls above: kopiujMedia comes last.
        // All three are bool, so a swap would compile without complaint.
        const QString zrodla = c.OdwolaniaHtml(zwiazek->Odwolania, linki, raport, kopiujMedia);
        if (!zrodla.isEmpty())
            opisowy(286, zrodla);
    }
    return h;
}

} // namespace

// Writes one outer table from top to bottom: the title, the pictures, the spouses' names, then
// either a short notice for a restricted union or the four parts built above. Each part returns
// complete table rows or an empty string, so parts can be added or moved without touching the
// frame.
QString OpisZwiazkuWWW(ReportCanvas& c, TRodzina* zwiazek, bool kopiujMedia, bool linki, bool raport)
{
    // Without a union or a database the page body is an empty string; everything below
    // dereferences both.
    if (!zwiazek || !c.Baza())
        return {};
    const FiltrDanych& p = c.ProfilWyswietlania;
    // The spouses by the first-name-first form with the maiden name.
    KV_OpisOsoby opisMalzonkow = c.OpisOsoby();
    // Works on a local copy, so the canvas's own name format, still used for the children and the
    // witnesses, stays as it was.
    opisMalzonkow.InitByType(1);
    // Either lookup may give null. The names below are taken from the union instead, so they do
    // not need the person's record.
    TDaneOsoby* maz = c.Baza()->FindOsoba(zwiazek->Maz);
    TDaneOsoby* zona = c.Baza()->FindOsoba(zwiazek->Zona);
    // Escaped once here; the title and the links then use these strings as they are. Escaping them
    // again would show the entities as text.
    const QString nazwaMeza = HtmlEscape(zwiazek->GetMazName(&opisMalzonkow));
    const QString nazwaZony = HtmlEscape(zwiazek->GetZonaName(&opisMalzonkow));

    QString h =
        QStringLiteral("<center><table width=\"") + c.SzerokoscDanychWWW + QStringLiteral("\" border=\"0\"><tr><td>");
    const QString tytul = nazwaMeza + body::tekstHtml(539) + nazwaZony;
    // A restricted union, and one whose spouse the profile hides, keep their
    // own data back: its picture and its monograph are not even asked for
    // (asking publishes them). The spouses' pictures go only when the union
    // is not hidden whole; a hidden spouse's cell is empty by itself.
    const bool ukryty = c.CzyDaneZwiazkuUkryte(*zwiazek);
    const bool ukrytyCaly = c.CzyZwiazekUkryty(*zwiazek);
    QString monografia;
    // The names are passed unescaped here, with the plain GetTekst(539) between them, unlike in
    // the title. The "../" leads out of the zwiazki folder in which the union's page lies.
    if (c.Serwis.kontekst && p.MonografieZwiazki != 0 && c.Serwis.linkMonografii && !ukryty)
        monografia = c.Serwis.linkMonografii(
            zwiazek->ID, zwiazek->GetMazName(&opisMalzonkow) + GetTekst(539) + zwiazek->GetZonaName(&opisMalzonkow), 2,
            QStringLiteral("../"));
    QString srodek;
    // An id of -1 means the union has no main picture. `srodek` then stays empty and the page
    // falls back to two columns.
    if (zwiazek->IdZdjecieDom != -1 && !ukryty)
        srodek = c.KomorkaZdjecia(zwiazek->IdZdjecieDom, kopiujMedia, linki, raport, gRozmiarMiniaturHtml, -100);
    const bool kolumnaSrodkowa = !srodek.isEmpty();
    // The widths add up to the full row: 30% + 40% + 30% with the middle picture, 50% + 50%
    // without it.
    const QString szerokosc = kolumnaSrodkowa ? QStringLiteral("30%") : QStringLiteral("50%");

    h += QStringLiteral("<H1>") + tytul + monografia + QStringLiteral("</H1>") + QStringLiteral("</td></tr><tr><td>") +
         QStringLiteral("<table width=\"100%\" ><tr>");
    const auto zdjecieMalzonka = [&](TDaneOsoby* o) {
        h += QStringLiteral("<td valign=\"top\" align=\"center\" width=\"") + szerokosc + QStringLiteral("\">");
        if (!ukrytyCaly)
            h += c.KomorkaZdjeciaOsoby(o, kopiujMedia, linki, raport, gRozmiarMiniaturHtml, -1, true) +
                 QStringLiteral("</td>");
    };
    zdjecieMalzonka(maz);
    if (kolumnaSrodkowa)
        h += QStringLiteral("<td valign=\"top\" align=\"center\" width=\"40%\">") + srodek + QStringLiteral("</td>");
    zdjecieMalzonka(zona);
    h += QStringLiteral("</td></tr></table></td></tr>");

    // The spouses' names with their birth and death lines.
    h += QStringLiteral("<tr><td>");
    // Expects a name that is already escaped. With no record for the spouse the cell holds just
    // the name and a line break, without birth or death lines.
    const auto malzonek = [&](TDaneOsoby* o, const QString& nazwa, int id) -> QString {
        QString k = QStringLiteral("<td valign=\"top\" align=\"center\" width=\"") + szerokosc + QStringLiteral("\">") +
                    ReportCanvas::LinkDoStrony(nazwa, id, 3, linki, raport, c) + QStringLiteral("<BR>");
        if (o) {
            k += HtmlEscape(o->GetUrodzenieText(p.DataUrZyjacych, p.DataUrZmarlych, p.PokazMiejsceUr != 0,
                                                p.UsunDaneZastrzezone, QStringLiteral("*"), QStringLiteral(" "),
                                                c.ZyjaceJakZastrzezone())) +
                 QStringLiteral("<BR>");
            if (o->Zmarla)
                k += HtmlEscape(o->GetZgonText(p.DataZgonu, p.PokazMiejsceZg != 0, p.PokazMiejscePoch != 0,
                                               p.UsunDaneZastrzezone, QStringLiteral("+"), QStringLiteral(" "),
                                               c.ZyjaceJakZastrzezone()));
        }
        return k + QStringLiteral("</td>");
    };
    // The names use a table of their own, with the same column widths as the pictures, so each
    // name stands under its picture. The blank 40% cell below keeps that alignment when the union
    // has a picture.
    QString imiona = QStringLiteral("<table width=\"100%\" ><tr>") + malzonek(maz, nazwaMeza, zwiazek->Maz);
    if (kolumnaSrodkowa)
        imiona += QStringLiteral("<td valign=\"top\" align=\"center\" width=\"40%\"> </td>");
    imiona += malzonek(zona, nazwaZony, zwiazek->Zona) + QStringLiteral("</td></tr></table>");
    // The names are held back only when the profile removes restricted data and neither spouse may
    // be shown. One visible spouse is enough to print both cells.
    if (!p.UsunDaneZastrzezone || pokazany(maz, c.ZyjaceJakZastrzezone()) || pokazany(zona, c.ZyjaceJakZastrzezone()))
        h += imiona + QStringLiteral("</td></tr>");
    else
        h += QStringLiteral("&nbsp;") + QStringLiteral("</td></tr>");

    // A restricted union ends here, before its data, witnesses, children and notes are read. This
    // return has to close the same table and center tags as the normal end of the method.
    if (ukryty)
        return h + QStringLiteral("<tr><td style=\"padding-top:10px\">") + body::tekstHtml(64) + QStringLiteral(":") +
               QStringLiteral("<div  class=\"opisTekstowy\" >") + QStringLiteral("{") + body::tekstHtml(329) +
               QStringLiteral("}") + QStringLiteral("</div>") + QStringLiteral("</td></tr>") +
               QStringLiteral("</table></center>");

    // Filled by position: the last three values are all bool, so their order must match the fields
    // of StronaZwiazku.
    const StronaZwiazku s{c, *zwiazek, p, kopiujMedia, linki, raport};
    h += daneZwiazku(s);
    h += swiadkowieZwiazku(s);
    h += dzieciZwiazku(s);
    h += sekcjeZwiazku(s);
    return h + QStringLiteral("</table></center>");
}
