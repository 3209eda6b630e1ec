// The person and union blocks of the HTML description pages that the preview
// panes show: a bar of the pane's commands, person cards, the relatives as
// coloured rows with their pictures and the further sections under divider
// headings.

#include "reports/BodyHelpers.h"
#include "reports/ReportCanvas.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"

#include <tuple>
#include <utility>

namespace {

// The content goes in as it is, so it must already be HTML: callers pass notes through TextToHtml
// first, while the source references arrive as markup.
QString akapit(const QString& tresc)
{
    return QStringLiteral("<P style=\"margin-top:5px;margin-bottom:5px;margin-left:10px\">") + tresc +
           QStringLiteral("</P>");
}

// The bar of the pane's commands: back, and edit the record. Not in the
// viewer edition, nor while the pane shows the print form.
QString pasekPolecen(const QString& szerokosc, int rodzajEdycji, int id)
{
    if (WersjaPrzegladarki() || UstawieniaGlobalne::PodgladToPrint)
        return {};
    // The first link gets 3 for a person (kind 1) and 4 for a union (kind 2); the second gets the
    // kind itself with the record's id.
    return QStringLiteral("<div width=") + szerokosc +
           QStringLiteral(" style=\"height:30px;min-width:456px;text-align: left;margin-bottom:10px;padding-top: 10px;"
                          "padding-left: 18px; padding-right: 18px;border-bottom: 1px solid #d7d7d7;"
                          "background-color: #fff7d7\">") +
           ReportCanvas::LinkEdycji(rodzajEdycji == 1 ? 3 : 4, 1, body::tekstHtml(498)) + QStringLiteral(" | ") +
           ReportCanvas::LinkEdycji(rodzajEdycji, id, body::tekstHtml(303) + QStringLiteral(" ...")) +
           QStringLiteral("</div>");
}

// One person's description as OpisOsobyRaport writes it: the page's options
// (copies of the media, links, the report form) and the pieces its sections
// share, each section a function of its own.
class OpisOsobyHtml
{
public:
    OpisOsobyHtml(ReportCanvas& kanwa, bool kopiujMedia, bool linki, bool raport)
        : k(kanwa),
          p(kanwa.ProfilWyswietlania),
          opis(kanwa.OpisOsoby()),
          kopiujMedia(kopiujMedia),
          linki(linki),
          raport(raport)
    {
    }

    // Both rows are written even when a parent's record is not found: the name comes from the
    // family record, and only the picture cell depends on the person found.
    QString Rodzice(TRodzina& rodzice) const
    {
        TDaneOsoby* ojciec = k.Baza()->FindOsoba(rodzice.Maz);
        TDaneOsoby* matka = k.Baza()->FindOsoba(rodzice.Zona);
        QString h = tabela(QStringLiteral("margin-top:20px"));
        h += ReportCanvas::WierszTabeli(
            body::tekstHtml(133), zdjecie(ojciec),
            ReportCanvas::LinkDoStrony(HtmlEscape(rodzice.GetMazName(&opis)), rodzice.Maz, 1, linki, raport, k), 2,
            QStringLiteral("90"), false, QStringLiteral(":"));
        h += ReportCanvas::WierszTabeli(
            body::tekstHtml(134), zdjecie(matka),
            ReportCanvas::LinkDoStrony(HtmlEscape(rodzice.GetZonaName(&opis)), rodzice.Zona, 1, linki, raport, k), 3,
            QStringLiteral("90"), false, QStringLiteral(":"));
        // The wedding and end lines are rows of the same table, so they must be added before it is
        // closed.
        return h + linieZwiazku(rodzice) + QStringLiteral("</table>");
    }

    // Each union: the partner, the wedding and end, and the children.
    QString Zwiazki(const TDaneOsoby& osoba) const
    {
        QString h;
        // Counts only the unions that are found, since the increment is skipped with the rest of
        // the loop body. With the middle one of three ids missing, the headings run #1 and #2.
        int licznik = 1;
        for (int idZwiazku : osoba.Zwiazki) {
            TRodzina* z = k.Baza()->FindZwiazek(idZwiazku);
            if (!z)
                continue;
            TDaneOsoby* partner = z->GetPartner(osoba.Id);
            h += tabela(QStringLiteral("margin-top:20px"));
            // A union without a known partner still gets its row, with "N.N." as unlinked text, so
            // that its wedding, end and children have a place to stand.
            h += ReportCanvas::WierszTabeli(body::tekstHtml(190) + QStringLiteral(" #") + QString::number(licznik),
                                            zdjecie(partner), partner ? linkOsoby(*partner) : QStringLiteral("N.N."), 4,
                                            QStringLiteral("90"), false, QStringLiteral(":"));
            h += linieZwiazku(*z);
            // The children go inside the union's own table as one more row, hence before the
            // closing tag.
            if (!z->Dzieci.empty() && p.Dzieci)
                h += dzieciZwiazku(*z);
            h += QStringLiteral("</table>");
            ++licznik;
        }
        return h;
    }

    // The heading and table are written even if the canvas reports no sibling; the caller
    // therefore checks the number of children first.
    QString Rodzenstwo(const TDaneOsoby& osoba, const TRodzina& rodzice) const
    {
        QString t = tabela(QStringLiteral("margin-top:5px"));
        // The canvas walks the siblings and calls back for each one. The arrow is joined to the
        // number for display only; the plain number is passed separately because it decides the
        // row's kind.
        k.Rodzenstwo(osoba, rodzice, [&](const QString& strzalka, int numer, TDaneOsoby& o, const TDziecko& d) {
            t += wierszRodzenstwa(strzalka + QString::number(numer), numer, o, d);
        });
        return naglowek(body::tekstHtml(137)) + t + QStringLiteral("</table>");
    }

    QString RodzenstwoPrzyrodnie(const TRodzina& rodzice) const
    {
        // Rows are collected first, so that the heading and the table appear only when there is at
        // least one half-sibling.
        QString wiersze;
        k.RodzenstwoPrzyrodnie(rodzice, [&](int numer, TDaneOsoby& o, const TDziecko& d) {
            wiersze += wierszRodzenstwa(QString::number(numer), numer, o, d);
        });
        if (wiersze.isEmpty())
            return {};
        return naglowek(body::tekstHtml(179)) + tabela(QStringLiteral("margin-top:5px")) + wiersze +
               QStringLiteral("</table>");
    }

    QString DanePodstawowe(TDaneOsoby* osoba) const
    {
        QString wiersze;
        // The profile's list sets both which fields appear and their order. Field 80 is passed
        // over even when the profile asks for all fields.
        for (int pole : p.KodAtrybutow) {
            if (pole == 80)
                continue;
            // Emptiness is judged on what bezKreski returns, not on the raw field text. An empty
            // value drops its row unless KodAtrybutowAll is set, which keeps the row with its
            // label.
            const QString wartosc = body::bezKreski(TDaneOsoby::GetFieldText(osoba, pole, false, false, opis));
            if (wartosc.isEmpty() && !p.KodAtrybutowAll)
                continue;
            // Every value escaped, the godparents' too: the pane answers its
            // own links only.
            wiersze +=
                ReportCanvas::WierszTabeli(HtmlEscape(TDaneOsoby::GetFieldName(pole, true, osoba)), QStringLiteral("#"),
                                           TextToHtml(wartosc), 0, QStringLiteral("120"), true, QStringLiteral(":"));
        }
        if (wiersze.isEmpty())
            return {};
        return naglowek(body::tekstHtml(331)) +
               QStringLiteral("<table style=\"margin-top:5px\" width=\"100%\" border=\"0\">") + wiersze +
               QStringLiteral("</table>");
    }

    // Events, documents, multimedia, notes, sources and the grave card.
    QString DalszeSekcje(TDaneOsoby* osoba) const
    {
        // Sections are appended in a fixed order, and each one tests its content before writing
        // its heading, so a section with nothing to show leaves no trace.
        QString h;
        if (p.Zdarzenia > 0) {
            const QString t = k.TabelaZdarzenHtml(osoba->Zdarzenia, kopiujMedia, linki, raport);
            if (!t.isEmpty())
                h += naglowek(body::tekstHtml(66)) + t;
        }
        if (p.Dokumentacja > 0) {
            for (int i = 1; i <= 7; ++i) {
                const body::Dokument d = body::dokument(*osoba, i);
                // A document needs both a name, which becomes the heading, and a text; either one
                // alone is not shown.
                if (d.nazwa.isEmpty() || d.tekst.isEmpty())
                    continue;
                // Setting 1 shows every filled document and 2 only those with status "1", so under
                // 2 a document with an empty status is left out. Any higher setting shows none.
                if (p.Dokumentacja == 1 || (p.Dokumentacja == 2 && d.status == QLatin1String("1")))
                    h += naglowek(HtmlEscape(d.nazwa)) + akapit(TextToHtml(d.tekst));
            }
        }
        if (p.Multimedia > 0) {
            // The list fixes the order of the picture sections, each with a heading of its own;
            // type 3 is not asked for.
            for (int typ : {1, 2, 4, 5}) {
                const QString m =
                    k.ZdjeciaHtml(typ, osoba->Zdjecia, osoba->IdZdjecieDomyslne, kopiujMedia, linki, raport, 4);
                if (!m.isEmpty())
                    h += naglowek(HtmlEscape(TZdjecie::GetTypName(typ, true))) + m;
            }
        }
        if (p.OsobaNotatki && !osoba->Notatki.isEmpty())
            h += naglowek(body::tekstHtml(257)) + akapit(TextToHtml(osoba->Notatki));
        if (p.OdwolaniaZrodla > 0) {
            // The references come back as finished HTML, so unlike the notes above they are not
            // passed through TextToHtml.
            const QString zrodla = k.OdwolaniaHtml(osoba->Odwolania, linki, raport, kopiujMedia);
            if (!zrodla.isEmpty())
                h += naglowek(body::tekstHtml(286)) + akapit(zrodla);
        }
        // The card is looked up only for a person marked Zmarla, whatever the profile says.
        if (p.OsobaKartaGrobu > 0 && osoba->Zmarla) {
            const QString karta = k.KartaGrobuHtml(k.KartaGrobuOsoby(osoba->Id), kopiujMedia, linki, raport, false);
            if (!karta.isEmpty())
                h += naglowek(body::tekstHtml(292)) + karta;
        }
        return h;
    }

private:
    // The name is escaped here, before the link is built around it. The union report builds its
    // links to children in the same way.
    QString linkOsoby(TDaneOsoby& o) const
    {
        return ReportCanvas::LinkDoStrony(HtmlEscape(o.GetDisplayName(opis)), o.Id, 1, linki, raport, k);
    }
    // Takes a pointer because a parent or partner may not have been found; the null is handed on
    // to the canvas.
    QString zdjecie(TDaneOsoby* o) const { return k.KomorkaZdjeciaOsoby(o, kopiujMedia, linki, raport, 90, -1, false); }
    // Adds the colon itself, so callers pass the title without one. The title is used as HTML,
    // which is why names taken from the data are escaped by the caller.
    static QString naglowek(const QString& t) { return ReportCanvas::NaglowekSekcji(t + QStringLiteral(":")); }
    // Gives only the opening tag; each caller adds the rows and the closing tag. The margin is put
    // in front of ";min-width:500px", so it is passed without a semicolon of its own.
    QString tabela(const QString& margines) const
    {
        return QStringLiteral("<table style=\"") + margines + QStringLiteral(";min-width:500px\" width=") +
               k.SzerokoscBlokuHtml + QStringLiteral(" border=\"0\">");
    }
    // The wedding and end lines of a union (a restricted union loses them
    // when restricted data are removed).
    QString linieZwiazku(TRodzina& z) const
    {
        // Returns bare rows for a table the caller has open, or an empty string when the union has
        // neither text. The wedding text links to the union's page, while the end text is plain.
        QString w;
        const QString slub = z.GetSlubText(1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, false);
        if (!slub.isEmpty())
            w += ReportCanvas::WierszTabeli(QString(), QString(),
                                            ReportCanvas::LinkDoStrony(HtmlEscape(slub), z.ID, 2, linki, raport, k), 5,
                                            QStringLiteral("90"), false, QStringLiteral(":"));
        const QString koniec =
            z.GetZakonczenieText(1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, false);
        if (!koniec.isEmpty())
            w += ReportCanvas::WierszTabeli(QString(), QString(), HtmlEscape(koniec), 5, QStringLiteral("90"), false,
                                            QStringLiteral(":"));
        return w;
    }
    // The union's children as a row holding a table of their own.
    QString dzieciZwiazku(const TRodzina& z) const
    {
        const QString s = QStringLiteral(" style=\"border-bottom: 1px solid #e4e4e4;\"");
        // Three empty cells come first, so the children's table sits in the fourth. The inner
        // table, that cell and the row all stay open until the return statement closes them in
        // this order.
        QString h = QStringLiteral("<tr style=\"background-color: #f9f9f9;border-bottom: 1px solid #e4e4e4\"><td ") +
                    s + QStringLiteral("></td><td ") + s + QStringLiteral(" ></td><td ") + s +
                    QStringLiteral(" valign=\"top\" align=\"right\"></td><td ") + s + QStringLiteral(">") +
                    QStringLiteral("<table style=\"margin-top:5px;margin-bottom:5px\" width=\"100%\" border=\"0\">");
        int j = 0;
        for (const auto& d : z.Dzieci) {
            ++j; // every entry counts, also one whose person is gone
            TDaneOsoby* dziecko = k.Baza()->FindOsoba(d->IdOsoby);
            if (!dziecko)
                continue;
            // The row kind follows the entry's number, not the rows written: if the second of
            // three children is missing, the rows are numbered 1 and 3 and both get kind 2.
            h += ReportCanvas::WierszTabeli(
                QString::number(j), zdjecie(dziecko),
                linkOsoby(*dziecko) + ReportCanvas::ZnacznikiDziecka(*d) +
                    HtmlEscape(GetRelacjaText(*dziecko, 1, QStringLiteral(" {"), QStringLiteral("}"))),
                j % 2 == 1 ? 2 : 3, QStringLiteral("30"), false, QStringLiteral("."));
        }
        return h + QStringLiteral("</table>") + QStringLiteral("</td></tr>");
    }
    // Shared by full and half siblings. The label is text because it may carry an arrow, so the
    // number that picks between kinds 2 and 3 comes in separately.
    QString wierszRodzenstwa(const QString& numer, int licznik, TDaneOsoby& o, const TDziecko& d) const
    {
        return ReportCanvas::WierszTabeli(
            numer, zdjecie(&o),
            linkOsoby(o) + ReportCanvas::ZnacznikiDziecka(d) +
                HtmlEscape(GetRelacjaText(o, 2, QStringLiteral(" {"), QStringLiteral("}"))),
            licznik % 2 == 1 ? 2 : 3, QStringLiteral("30"), false, QStringLiteral("."));
    }

    // The canvas and its profile are held by reference, so this object must not outlive the
    // canvas; it is made for a single description and dropped.
    ReportCanvas& k;
    const FiltrDanych& p;
    const KV_OpisOsoby& opis;
    const bool kopiujMedia;
    const bool linki;
    const bool raport;
};

} // namespace

QString ReportCanvas::OpisOsobyRaport(TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport)
{
    // The section methods use Baza() without testing it, so this check has to come before any of
    // them runs.
    if (!osoba || !Baza())
        return {};
    const FiltrDanych& p = ProfilWyswietlania;
    const OpisOsobyHtml strona(*this, kopiujMedia, linki, raport);
    QString h = pasekPolecen(SzerokoscBlokuHtml, 1, osoba->Id);
    h += TabelaOsoby(osoba, kopiujMedia, linki, raport);
    // Looked up whatever the profile says, because the parents section and both sibling sections
    // depend on it.
    TRodzina* rodzice = RodzinaDziecka(osoba->Id);
    if (rodzice && p.Rodzice)
        h += strona.Rodzice(*rodzice);
    if (!osoba->Zwiazki.isEmpty() && p.Zwiazki)
        h += strona.Zwiazki(*osoba);
    if (p.Rodzenstwo && rodzice && rodzice->Dzieci.size() > 1)
        h += strona.Rodzenstwo(*osoba, *rodzice);
    // No count is needed here as it is for full siblings: the method returns an empty string when
    // it finds no rows.
    if (p.RodzenstwoPrzyrodnie && rodzice)
        h += strona.RodzenstwoPrzyrodnie(*rodzice);
    if (!p.KodAtrybutow.isEmpty())
        h += strona.DanePodstawowe(osoba);
    return h + strona.DalszeSekcje(osoba);
}

QString ReportCanvas::OpisZwiazkuRaport(TRodzina* zwiazek, bool kopiujMedia, bool linki, bool raport)
{
    if (!zwiazek || !Baza())
        return {};
    const FiltrDanych& p = ProfilWyswietlania;
    const KV_OpisOsoby& opis = OpisOsoby();
    // Both arguments go into the row as HTML. The two helpers below escape what they read, so
    // their results can be joined and passed on directly.
    const auto wiersz = [](const QString& etykieta, const QString& wartosc) -> QString {
        return WierszTabeli(etykieta, QStringLiteral("#"), wartosc, 1, QStringLiteral("120"), false,
                            QStringLiteral(":"));
    };
    const auto pole = [zwiazek](int id) -> QString { return HtmlEscape(zwiazek->GetFieldText(id, false)); };
    const auto etykieta = [zwiazek](int id) -> QString {
        return HtmlEscape(TRodzina::GetFieldName(id, true, zwiazek));
    };

    QString h = pasekPolecen(SzerokoscBlokuHtml, 2, zwiazek->ID);
    // Only the first pair spells out its type; the list's element type is deduced from it, which
    // lets the second be plain braces.
    for (const auto& [idOsoby, naglowek] : {std::pair<int, int>{zwiazek->Maz, 5001}, {zwiazek->Zona, 5002}}) {
        TDaneOsoby* o = Baza()->FindOsoba(idOsoby);
        const QString t = body::tekstHtml(naglowek) + QStringLiteral(": ");
        // A spouse who is not found keeps the heading, only without a link, and the person table
        // is then asked for with a null pointer.
        h += NaglowekSekcji(o ? LinkDoStrony(t, o->Id, 1, linki, raport, *this) : t);
        h += TabelaOsoby(o, kopiujMedia, linki, raport);
    }

    // An outer table with the picture on the left, a narrow spacer and an inner table on the
    // right. The rows added below all land in the inner one, and both are closed together after
    // the last row.
    QString dane = QStringLiteral("<table width=") + SzerokoscBlokuHtml +
                   QStringLiteral(" style=\"margin-top:10px;min-width:500px\" border=\"0\"><tr>"
                                  "<td valign=\"top\" align=\"center\" width=130>") +
                   KomorkaZdjecia(zwiazek->IdZdjecieDom, kopiujMedia, linki, raport, 120, -1) +
                   QStringLiteral("</td><td valign=\"top\" width=5 align=\"left\" >&nbsp;</td>"
                                  "<td valign=\"top\" align=\"left\" ><table width=\"100%\">");
    dane += wiersz(etykieta(19), pole(19));
    // The number is the ceremony's label field, and the next two fields hold its value: 20 reads
    // 21 and 22, 50 reads 51 and 52. A ceremony that has data but neither date nor place shows
    // just a plus sign.
    for (const auto& [c, nr] :
         {std::pair<const TCeremonial*, int>{&zwiazek->Ceremonia1, 20}, {&zwiazek->Ceremonia2, 50}}) {
        if (!c->HasData())
            continue;
        dane += wiersz(etykieta(nr),
                       c->HasDateOrPlace() ? pole(nr + 1) + QStringLiteral(" ") + pole(nr + 2) : QStringLiteral("+"));
    }
    // With engagement details the value is fields 31 and 32 joined; without them field 30 supplies
    // both label and value.
    if (zwiazek->ENGA == 1)
        dane +=
            wiersz(etykieta(30), CzyZareczynyMajaDane(*zwiazek) ? pole(31) + QStringLiteral(" ") + pole(32) : pole(30));
    // A recorded end takes precedence. The status row appears only when no end is recorded and a
    // spouse has died; otherwise neither is written.
    if (zwiazek->END != 0) {
        dane += wiersz(etykieta(40), pole(40));
        dane += wiersz(etykieta(41), pole(41) + QStringLiteral(" ") + pole(42));
    } else if (zwiazek->IsAnySpouseDeceased()) {
        dane += wiersz(body::tekstHtml(295), HtmlEscape(zwiazek->GetStatusText(2)));
    }
    dane += wiersz(etykieta(160), pole(160));
    dane += wiersz(etykieta(161), pole(161));
    if (p.ZwiazkiDaneDodatkowe != 0) {
        dane += wiersz(etykieta(181), pole(181));
        dane += wiersz(etykieta(183), pole(183));
    }
    if (p.ZwiazkiDaneWyliczeniowe != 0) {
        // Has to run before fields 110 to 113 are read below, and it runs only when the profile
        // wants these rows.
        zwiazek->ComputeDurationAndAges();
        for (int id = 110; id <= 113; ++id) {
            // Read without escaping so that it can be compared with "?", which marks a row to
            // leave out; the escaping follows when the row is written.
            const QString w = zwiazek->GetFieldText(id, false);
            if (w != QLatin1String("?"))
                dane += wiersz(etykieta(id), HtmlEscape(w));
        }
    }
    // The name decides whether there is a row, so an id without a name shows nothing. An id of -1
    // means the name has no record to link to and stays plain text.
    for (const auto& [nazwa, id, nr] : {std::tuple<QString, int, int>{zwiazek->SwMTXT, zwiazek->SwMID, 142},
                                        {zwiazek->SwZTXT, zwiazek->SwZID, 143}}) {
        if (nazwa.isEmpty())
            continue;
        const QString n = HtmlEscape(nazwa);
        dane += wiersz(etykieta(nr), id == -1 ? n : LinkDoStrony(n, id, 3, linki, raport, *this));
    }
    dane += QStringLiteral("</table></td></tr></table>");
    h += NaglowekSekcji(body::tekstHtml(307) + QStringLiteral(": ")) + dane;

    if (p.Dzieci != 0 && !zwiazek->Dzieci.empty()) {
        QString t = QStringLiteral("<table style=\"margin-top:5px;min-width:500px\" width=") + SzerokoscBlokuHtml +
                    QStringLiteral(" border=\"0\">");
        // Counts only the children found, so numbers have no gaps here: with the second of three
        // missing, the rows are 1 and 2. In a person's description the same children are numbered
        // 1 and 3.
        int n = 0;
        for (const auto& d : zwiazek->Dzieci) {
            TDaneOsoby* dziecko = Baza()->FindOsoba(d->IdOsoby);
            if (!dziecko)
                continue;
            ++n;
            t += WierszTabeli(
                QString::number(n), KomorkaZdjeciaOsoby(dziecko, kopiujMedia, linki, raport, 90, -1, false),
                LinkDoStrony(HtmlEscape(dziecko->GetDisplayName(opis)), dziecko->Id, 1, linki, raport, *this) +
                    ZnacznikiDziecka(*d) +
                    HtmlEscape(GetRelacjaText(*dziecko, 1, QStringLiteral(" {"), QStringLiteral("}"))),
                n % 2 == 1 ? 2 : 3, QStringLiteral("30"), false, QStringLiteral("."));
        }
        h += NaglowekSekcji(body::tekstHtml(67) + QStringLiteral(":")) + t + QStringLiteral("</table>");
    }

    if (p.ZwiazkiOpis != 0 && !zwiazek->Opis.isEmpty())
        h += NaglowekSekcji(body::tekstHtml(68) + QStringLiteral(":")) + akapit(TextToHtml(zwiazek->Opis));

    if (p.Zdarzenia > 0) {
        // Built before the heading is written, because only the finished text shows whether there
        // is anything to put under it; the media and sources below work the same way.
        const QString t = TabelaZdarzenHtml(zwiazek->Zdarzenia, kopiujMedia, linki, raport);
        if (!t.isEmpty())
            h += NaglowekSekcji(body::tekstHtml(66) + QStringLiteral(":")) + t;
    }

    if (p.Multimedia > 0) {
        for (int typ : {1, 2, 4, 5}) {
            const QString m = ZdjeciaHtml(typ, zwiazek->Zdjecia, zwiazek->IdZdjecieDom, kopiujMedia, linki, raport, 2);
            if (!m.isEmpty())
                h += NaglowekSekcji(HtmlEscape(TZdjecie::GetTypName(typ, true)) + QStringLiteral(":")) + m;
        }
    }

    if (p.ZwiazkiNotatki != 0 && !zwiazek->Notatki.isEmpty())
        h += NaglowekSekcji(body::tekstHtml(257) + QStringLiteral(":")) + akapit(TextToHtml(zwiazek->Notatki));

    if (p.OdwolaniaZrodla > 0) {
        const QString zrodla = OdwolaniaHtml(zwiazek->Odwolania, linki, raport, kopiujMedia);
        if (!zrodla.isEmpty())
            h += NaglowekSekcji(body::tekstHtml(286) + QStringLiteral(":")) + akapit(zrodla);
    }
    return h;
}
