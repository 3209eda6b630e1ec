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
    return QStringLiteral("<div width=") + szerokosc +
           QStringLiteral(" style=\"height:30px;min-width:456px;text-align: left;margin-bottom:10px;padding-top: 10px;"
                          "padding-left: 18px; padding-right: 18px;border-bottom: 1px solid #d7d7d7;"
                          "background-color: #fff7d7\">") +
           ReportCanvas::LinkEdycji(rodzajEdycji == 1 ? 3 : 4, 1, body::tekstHtml(498)) + QStringLiteral(" | ") +
           ReportCanvas::LinkEdycji(rodzajEdycji, id, body::tekstHtml(303) + QStringLiteral(" ...")) + QStringLiteral("</div>");
}

} // namespace

QString ReportCanvas::OpisOsobyRaport(TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport)
{
    if (!osoba || !gBaza)
        return {};
    const FiltrDanych& p = ProfilWyswietlania;
    const KV_OpisOsoby& opis = OpisOsobyRaportu;
    const auto linkOsoby = [&](TDaneOsoby& o) -> QString {
        return LinkDoStrony(HtmlEscape(o.GetDisplayName(opis)), o.Id, 1, linki, raport);
    };
    const auto zdjecie = [&](TDaneOsoby* o) -> QString {
        return KomorkaZdjeciaOsoby(o, kopiujMedia, linki, raport, 90, -1, false);
    };
    const auto naglowek = [](const QString& t) -> QString { return NaglowekSekcji(t + QStringLiteral(":")); };
    const auto tabela = [this](const QString& margines) -> QString {
        return QStringLiteral("<table style=\"") + margines + QStringLiteral(";min-width:500px\" width=") +
               SzerokoscBlokuHtml + QStringLiteral(" border=\"0\">");
    };
    // The wedding and end lines of a union (a restricted union loses them
    // when restricted data are removed).
    const auto linieZwiazku = [&](TRodzina& z) -> QString {
        QString w;
        const QString slub = z.GetSlubText(1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, false);
        if (!slub.isEmpty())
            w += WierszTabeli(QString(), QString(), LinkDoStrony(HtmlEscape(slub), z.ID, 2, linki, raport), 5,
                              QStringLiteral("90"), false, QStringLiteral(":"));
        const QString koniec =
            z.GetZakonczenieText(1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, false);
        if (!koniec.isEmpty())
            w += WierszTabeli(QString(), QString(), HtmlEscape(koniec), 5, QStringLiteral("90"), false,
                              QStringLiteral(":"));
        return w;
    };

    QString h = pasekPolecen(SzerokoscBlokuHtml, 1, osoba->Id);
    h += TabelaOsoby(osoba, kopiujMedia, linki, raport);

    TRodzina* rodzice = RodzinaDziecka(osoba->Id);
    if (rodzice && p.Rodzice) {
        TDaneOsoby* ojciec = gBaza->FindOsoba(rodzice->Maz);
        TDaneOsoby* matka = gBaza->FindOsoba(rodzice->Zona);
        h += tabela(QStringLiteral("margin-top:20px"));
        h += WierszTabeli(body::tekstHtml(133), zdjecie(ojciec),
                          LinkDoStrony(HtmlEscape(rodzice->GetMazName(&opis)), rodzice->Maz, 1, linki, raport), 2,
                          QStringLiteral("90"), false, QStringLiteral(":"));
        h += WierszTabeli(body::tekstHtml(134), zdjecie(matka),
                          LinkDoStrony(HtmlEscape(rodzice->GetZonaName(&opis)), rodzice->Zona, 1, linki, raport), 3,
                          QStringLiteral("90"), false, QStringLiteral(":"));
        h += linieZwiazku(*rodzice) + QStringLiteral("</table>");
    }

    if (!osoba->Zwiazki.isEmpty() && p.Zwiazki) {
        int licznik = 1;
        for (int idZwiazku : osoba->Zwiazki) {
            TRodzina* z = gBaza->FindZwiazek(idZwiazku);
            if (!z)
                continue;
            TDaneOsoby* partner = z->GetPartner(osoba->Id);
            h += tabela(QStringLiteral("margin-top:20px"));
            h += WierszTabeli(body::tekstHtml(190) + QStringLiteral(" #") + QString::number(licznik), zdjecie(partner),
                              partner ? linkOsoby(*partner) : QStringLiteral("N.N."), 4, QStringLiteral("90"), false,
                              QStringLiteral(":"));
            h += linieZwiazku(*z);
            if (!z->Dzieci.empty() && p.Dzieci) {
                const QString s = QStringLiteral(" style=\"border-bottom: 1px solid #e4e4e4;\"");
                h += QStringLiteral("<tr style=\"background-color: #f9f9f9;border-bottom: 1px solid #e4e4e4\"><td ") +
                     s + QStringLiteral("></td><td ") + s + QStringLiteral(" ></td><td ") + s +
                     QStringLiteral(" valign=\"top\" align=\"right\"></td><td ") + s + QStringLiteral(">") +
                     QStringLiteral("<table style=\"margin-top:5px;margin-bottom:5px\" width=\"100%\" border=\"0\">");
                int j = 0;
                for (const auto& d : z->Dzieci) {
                    ++j; // every entry counts, also one whose person is gone
                    TDaneOsoby* dziecko = gBaza->FindOsoba(d->IdOsoby);
                    if (!dziecko)
                        continue;
                    h += WierszTabeli(QString::number(j), zdjecie(dziecko),
                                      linkOsoby(*dziecko) + ZnacznikiDziecka(*d) +
                                          HtmlEscape(GetRelacjaText(*dziecko, 1, QStringLiteral(" {"),
                                                                    QStringLiteral("}"))),
                                      j % 2 == 1 ? 2 : 3, QStringLiteral("30"), false, QStringLiteral("."));
                }
                h += QStringLiteral("</table>") + QStringLiteral("</td></tr>");
            }
            h += QStringLiteral("</table>");
            ++licznik;
        }
    }

    const auto wierszRodzenstwa = [&](const QString& numer, int licznik, TDaneOsoby& o, const TDziecko& d) -> QString {
        return WierszTabeli(numer, zdjecie(&o),
                            linkOsoby(o) + ZnacznikiDziecka(d) +
                                HtmlEscape(GetRelacjaText(o, 2, QStringLiteral(" {"), QStringLiteral("}"))),
                            licznik % 2 == 1 ? 2 : 3, QStringLiteral("30"), false, QStringLiteral("."));
    };
    if (p.Rodzenstwo && rodzice && rodzice->Dzieci.size() > 1) {
        QString t = tabela(QStringLiteral("margin-top:5px"));
        Rodzenstwo(*osoba, *rodzice, [&](const QString& strzalka, int numer, TDaneOsoby& o, const TDziecko& d) {
            t += wierszRodzenstwa(strzalka + QString::number(numer), numer, o, d);
        });
        h += naglowek(body::tekstHtml(137)) + t + QStringLiteral("</table>");
    }

    if (p.RodzenstwoPrzyrodnie && rodzice) {
        QString wiersze;
        RodzenstwoPrzyrodnie(*rodzice, [&](int numer, TDaneOsoby& o, const TDziecko& d) {
            wiersze += wierszRodzenstwa(QString::number(numer), numer, o, d);
        });
        if (!wiersze.isEmpty())
            h += naglowek(body::tekstHtml(179)) + tabela(QStringLiteral("margin-top:5px")) + wiersze +
                 QStringLiteral("</table>");
    }

    if (!p.KodAtrybutow.isEmpty()) {
        QString wiersze;
        for (int pole : p.KodAtrybutow) {
            if (pole == 80)
                continue;
            const QString wartosc = body::bezKreski(TDaneOsoby::GetFieldText(osoba, pole, false, false));
            if (wartosc.isEmpty() && !p.KodAtrybutowAll)
                continue;
            // Every value escaped, the godparents' too: the pane answers its
            // own links only.
            wiersze += WierszTabeli(HtmlEscape(TDaneOsoby::GetFieldName(pole, true, osoba)), QStringLiteral("#"),
                                    TextToHtml(wartosc), 0, QStringLiteral("120"), true, QStringLiteral(":"));
        }
        if (!wiersze.isEmpty())
            h += naglowek(body::tekstHtml(331)) + QStringLiteral("<table style=\"margin-top:5px\" width=\"100%\" border=\"0\">") +
                 wiersze + QStringLiteral("</table>");
    }

    if (p.Zdarzenia > 0) {
        const QString t = TabelaZdarzenHtml(osoba->Zdarzenia, kopiujMedia, linki, raport);
        if (!t.isEmpty())
            h += naglowek(body::tekstHtml(66)) + t;
    }

    if (p.Dokumentacja > 0) {
        for (int i = 1; i <= 7; ++i) {
            const body::Dokument d = body::dokument(*osoba, i);
            if (d.nazwa.isEmpty() || d.tekst.isEmpty())
                continue;
            if (p.Dokumentacja == 1 || (p.Dokumentacja == 2 && d.status == QLatin1String("1")))
                h += naglowek(HtmlEscape(d.nazwa)) + akapit(TextToHtml(d.tekst));
        }
    }

    if (p.Multimedia > 0) {
        for (int typ : {1, 2, 4, 5}) {
            const QString m = ZdjeciaHtml(typ, osoba->Zdjecia, osoba->IdZdjecieDomyslne, kopiujMedia, linki, raport, 4);
            if (!m.isEmpty())
                h += naglowek(HtmlEscape(TZdjecie::GetTypName(typ, true))) + m;
        }
    }

    if (p.OsobaNotatki && !osoba->Notatki.isEmpty())
        h += naglowek(body::tekstHtml(257)) + akapit(TextToHtml(osoba->Notatki));

    if (p.OdwolaniaZrodla > 0) {
        const QString zrodla = OdwolaniaHtml(osoba->Odwolania, linki, raport, kopiujMedia);
        if (!zrodla.isEmpty())
            h += naglowek(body::tekstHtml(286)) + akapit(zrodla);
    }

    if (p.OsobaKartaGrobu > 0 && osoba->Zmarla) {
        const QString karta = KartaGrobuHtml(KartaGrobuOsoby(osoba->Id), kopiujMedia, linki, raport,
                                             false);
        if (!karta.isEmpty())
            h += naglowek(body::tekstHtml(292)) + karta;
    }
    return h;
}

QString ReportCanvas::OpisZwiazkuRaport(TRodzina* zwiazek, bool kopiujMedia, bool linki, bool raport)
{
    if (!zwiazek || !gBaza)
        return {};
    const FiltrDanych& p = ProfilWyswietlania;
    const KV_OpisOsoby& opis = OpisOsobyRaportu;
    const auto wiersz = [](const QString& etykieta, const QString& wartosc) -> QString {
        return WierszTabeli(etykieta, QStringLiteral("#"), wartosc, 1, QStringLiteral("120"), false,
                            QStringLiteral(":"));
    };
    const auto pole = [zwiazek](int id) -> QString { return HtmlEscape(zwiazek->GetFieldText(id, false)); };
    const auto etykieta = [zwiazek](int id) -> QString { return HtmlEscape(TRodzina::GetFieldName(id, true, zwiazek)); };

    QString h = pasekPolecen(SzerokoscBlokuHtml, 2, zwiazek->ID);
    for (const auto& [idOsoby, naglowek] : {std::pair<int, int>{zwiazek->Maz, 5001}, {zwiazek->Zona, 5002}}) {
        TDaneOsoby* o = gBaza->FindOsoba(idOsoby);
        const QString t = body::tekstHtml(naglowek) + QStringLiteral(": ");
        h += NaglowekSekcji(o ? LinkDoStrony(t, o->Id, 1, linki, raport) : t);
        h += TabelaOsoby(o, kopiujMedia, linki, raport);
    }

    QString dane = QStringLiteral("<table width=") + SzerokoscBlokuHtml +
                   QStringLiteral(" style=\"margin-top:10px;min-width:500px\" border=\"0\"><tr>"
                                  "<td valign=\"top\" align=\"center\" width=130>") +
                   KomorkaZdjecia(zwiazek->IdZdjecieDom, kopiujMedia, linki, raport, 120, -1) +
                   QStringLiteral("</td><td valign=\"top\" width=5 align=\"left\" >&nbsp;</td>"
                                  "<td valign=\"top\" align=\"left\" ><table width=\"100%\">");
    dane += wiersz(etykieta(19), pole(19));
    for (const auto& [c, nr] : {std::pair<const TCeremonial*, int>{&zwiazek->Ceremonia1, 20}, {&zwiazek->Ceremonia2, 50}}) {
        if (!c->HasData())
            continue;
        dane += wiersz(etykieta(nr), c->HasDateOrPlace()
                                         ? pole(nr + 1) + QStringLiteral(" ") + pole(nr + 2)
                                         : QStringLiteral("+"));
    }
    if (zwiazek->ENGA == 1)
        dane += wiersz(etykieta(30), CzyZareczynyMajaDane(*zwiazek) ? pole(31) + QStringLiteral(" ") + pole(32)
                                                                    : pole(30));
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
        zwiazek->ComputeDurationAndAges();
        for (int id = 110; id <= 113; ++id) {
            const QString w = zwiazek->GetFieldText(id, false);
            if (w != QLatin1String("?"))
                dane += wiersz(etykieta(id), HtmlEscape(w));
        }
    }
    for (const auto& [nazwa, id, nr] : {std::tuple<QString, int, int>{zwiazek->SwMTXT, zwiazek->SwMID, 142},
                                        {zwiazek->SwZTXT, zwiazek->SwZID, 143}}) {
        if (nazwa.isEmpty())
            continue;
        const QString n = HtmlEscape(nazwa);
        dane += wiersz(etykieta(nr), id == -1 ? n : LinkDoStrony(n, id, 3, linki, raport));
    }
    dane += QStringLiteral("</table></td></tr></table>");
    h += NaglowekSekcji(body::tekstHtml(307) + QStringLiteral(": ")) + dane;

    if (p.Dzieci != 0 && !zwiazek->Dzieci.empty()) {
        QString t = QStringLiteral("<table style=\"margin-top:5px;min-width:500px\" width=") + SzerokoscBlokuHtml +
                    QStringLiteral(" border=\"0\">");
        int n = 0;
        for (const auto& d : zwiazek->Dzieci) {
            TDaneOsoby* dziecko = gBaza->FindOsoba(d->IdOsoby);
            if (!dziecko)
                continue;
            ++n;
            t += WierszTabeli(QString::number(n),
                              KomorkaZdjeciaOsoby(dziecko, kopiujMedia, linki, raport, 90, -1, false),
                              LinkDoStrony(HtmlEscape(dziecko->GetDisplayName(opis)), dziecko->Id, 1, linki, raport) +
                                  ZnacznikiDziecka(*d) +
                                  HtmlEscape(GetRelacjaText(*dziecko, 1, QStringLiteral(" {"), QStringLiteral("}"))),
                              n % 2 == 1 ? 2 : 3, QStringLiteral("30"), false, QStringLiteral("."));
        }
        h += NaglowekSekcji(body::tekstHtml(67) + QStringLiteral(":")) + t + QStringLiteral("</table>");
    }

    if (p.ZwiazkiOpis != 0 && !zwiazek->Opis.isEmpty())
        h += NaglowekSekcji(body::tekstHtml(68) + QStringLiteral(":")) + akapit(TextToHtml(zwiazek->Opis));

    if (p.Zdarzenia > 0) {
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
