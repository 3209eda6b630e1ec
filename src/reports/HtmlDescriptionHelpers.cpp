// The small HTML pieces the website's person and union pages and the HTML
// description blocks are built from: links, picture cells, labelled rows,
// the person card, the record tables and the scope tests.

#include "reports/ReportCanvas.h"
#include "reports/MultimediaHtml.h"

#include "datafile/MonografieRegistry.h"
#include "datafile/PersonTextServices.h"
#include "foundation/MediaPaths.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/KontekstSerwisu.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/ReportScope.h"
#include "model/TZrodloOdwolanie.h"

namespace {

// The style put into every cell of a row of WierszTabeli.
QString stylWiersza(int rodzaj)
{
    // Each non-empty result starts with a blank and is a whole style attribute, so WierszTabeli
    // can drop it straight behind a td. Kind 0 means a plain cell; kind 1 and any number without
    // its own case get the thin grey bottom line.
    switch (rodzaj) {
    case 0:
        return {};
    case 2:
        return QStringLiteral(" style=\"padding-top: 5px;padding-bottom: 5px;border-top: 1px solid #e4e4e4;"
                              "border-bottom: 1px solid #e4e4e4;background-color: #dfefff;\"");
    case 3:
        return QStringLiteral(" style=\"padding-top: 5px;padding-bottom: 5px;border-top: 1px solid #e4e4e4;"
                              "border-bottom: 1px solid #e4e4e4;background-color: #ffeaea;\"");
    case 4:
        return QStringLiteral(" style=\"padding-top: 5px;padding-bottom: 5px;border-top: 1px solid #e4e4e4;"
                              "border-bottom: 1px solid #e4e4e4;background-color: #ffeedd;\"");
    case 5:
        return QStringLiteral(" style=\"padding-top: 2px;padding-bottom: 2px;border-top: 1px solid #e4e4e4;"
                              "border-bottom: 1px solid #e4e4e4;background-color: #f9f9f9;\"");
    default:
        return QStringLiteral(" style=\"padding-top: 5px;padding-bottom: 5px;border-bottom-width: 1px;"
                              "border-bottom-style: solid;border-bottom-color: #f0f0f0\"");
    }
}

// Both parts go in as they stand, so plain text has to be escaped before it comes here; text that
// is already HTML, such as a picture, may be passed as it is.
QString link(const QString& cel, const QString& tekst)
{
    return QStringLiteral("<a href=\"") + cel + QStringLiteral("\">") + tekst + QStringLiteral("</a>");
}

// The person field's display text, "" for the list's "-" of an empty value.
QString poleOsoby(TDaneOsoby* osoba, int pole, const KV_OpisOsoby& opis, const KVBaza* baza)
{
    // A lone "-" becomes empty here so that WierszTabeli, which drops blank values, leaves the
    // whole row out instead of printing a dash.
    const QString t = TDaneOsoby::GetFieldText(osoba, pole, true, false, opis, baza);
    return t == QLatin1String("-") ? QString() : t;
}

} // namespace

// Takes the base, the description format and the scope from the canvas; the tests and the address
// itself are in the overload below.
QString ReportCanvas::LinkDoStrony(const QString& tekst, int id, int rodzaj, bool linki, bool raport,
                                   const ReportCanvas& c)
{
    return LinkDoStrony(tekst, id, rodzaj, linki, raport, c.Baza(), c.OpisOsoby(), c.Zakres());
}

QString ReportCanvas::LinkDoStrony(const QString& tekst, int id, int rodzaj, bool linki, bool raport,
                                   const KVBaza* baza, const KV_OpisOsoby& opis, const ZakresId* zakres)
{
    // An id of -1 stands for no record. This and each later refusal return the bare text, so a
    // caller can print the result without asking whether a link was made.
    if (!linki || id == -1)
        return tekst;
    // On the website only the records it publishes have pages, and no page
    // of another record leads to a person it hides.
    if (!raport && !IsInZakres(baza, zakres, id))
        return tekst;
    // Nor is there a page of an id that names no record: such a person is
    // taken as a hidden one.
    const bool osoba = rodzaj == 1 || rodzaj == 3;
    // Kinds 1 and 3 name a person, 2 and 4 a union; another kind is not looked up at all. Without
    // a base the lookup is skipped too, and the link is made on the scope test alone.
    if (!raport && baza && (osoba ? !baza->FindOsoba(id) : (rodzaj == 2 || rodzaj == 4) && !baza->FindZwiazek(id)))
        return tekst;
    // Only the website asks this, and only when the description format hides restricted data; a
    // report links such a person like the others.
    if (!raport && osoba && baza && opis.hideRestricted) {
        const TDaneOsoby* o = baza->FindOsoba(id);
        if (o && IsOsobaHidden(*o, opis.hideLiving))
            return tekst;
    }
    const QString numer = QString::number(id);
    QString cel;
    // On the website kinds 2 and 3 step up and over into the other folder, while kind 4 and the
    // default stay in the current one. With id 15, kind 2 gives "../zwiazki/zw15.html" and kind 4
    // "zw15.html"; in a report both give "zw15.html", as its pages are addressed without folders.
    switch (rodzaj) {
    case 2:
        cel = raport ? QStringLiteral("zw") : QStringLiteral("../zwiazki/zw");
        break;
    case 3:
        cel = raport ? QStringLiteral("os") : QStringLiteral("../osoby/os");
        break;
    case 4:
        cel = QStringLiteral("zw");
        break;
    default:
        cel = QStringLiteral("os");
        break;
    }
    return link(cel + numer + QStringLiteral(".html"), tekst);
}

// The address is a command name with the id behind it: kind 1 with id 7 gives "edos7.html", kind 2
// "edzw7.html" and any other kind "wstecz7.html". Nothing is checked here, neither the scope nor
// whether the record exists.
QString ReportCanvas::LinkEdycji(int rodzaj, int id, const QString& tekst)
{
    QString cel;
    switch (rodzaj) {
    case 1:
        cel = QStringLiteral("edos");
        break;
    case 2:
        cel = QStringLiteral("edzw");
        break;
    default:
        cel = QStringLiteral("wstecz");
        break;
    }
    return link(cel + QString::number(id) + QStringLiteral(".html"), tekst);
}

QString ReportCanvas::KomorkaZdjeciaOsoby(TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport, int rozmiar,
                                          int szerokosc, bool ukryjZastrzezone)
{
    const int id = osoba ? int(osoba->IdZdjecieDomyslne) : -1;
    // The test for -1 has to stay first: a null person also yields -1, and that keeps *osoba from
    // being read through a null pointer.
    if (id != -1 && ukryjZastrzezone && IsOsobaHidden(*osoba, ZyjaceJakZastrzezone()) &&
        ProfilWyswietlania.UsunDaneZastrzezone)
        return QStringLiteral("&nbsp;");
    return KomorkaZdjecia(id, kopiujMedia, linki, raport, rozmiar, szerokosc);
}

// szerokosc picks the form of the result. With -100 it is the picture or an empty string, with -1
// the picture or a hard blank, and any other value wraps that in a td. A width of 130 gives a cell
// 130 wide with a picture, but only 5 wide without one, so the column shrinks.
QString ReportCanvas::KomorkaZdjecia(int idZdjecia, bool kopiujMedia, bool linki, bool raport, int rozmiar,
                                     int szerokosc)
{
    QString tekst;
    bool jest = false;
    if (idZdjecia != -1) {
        const TZdjecie* z = Zdjecie(idZdjecia);
        // The record must exist, pass the profile's kind and size limits, and then pass the
        // plikMultimediow callback if one is set. An unset callback accepts the picture.
        if (z && IsZdjecieIncluded(*z, ProfilWyswietlania.Multimedia, ProfilWyswietlania.LimitMultimediowMB) &&
            (!Serwis.plikMultimediow || Serwis.plikMultimediow(*z))) {
            // A report takes its own thumbnail, and only the other branch gets kopiujMedia and the
            // context. Empty HTML from either counts as no picture, which the width logic below
            // relies on.
            tekst = raport ? HtmlMiniaturyRaportu(*z, linki, rozmiar)
                           : HtmlMultimediow(*z, Baza(), linki, rozmiar, kopiujMedia, Serwis.kontekst);
            jest = !tekst.isEmpty();
        }
    }
    if (szerokosc == -100)
        return jest ? tekst : QString();
    if (!jest)
        tekst = QStringLiteral("&nbsp;");
    if (szerokosc != -1)
        tekst = QStringLiteral("<td valign=\"top\" align=\"center\" width=\"") +
                (jest ? QString::number(szerokosc) : QStringLiteral("5")) + QStringLiteral("\">") + tekst +
                QStringLiteral("</td>");
    return tekst;
}

QString ReportCanvas::NaglowekSekcji(const QString& tekst)
{
    return QStringLiteral("<div style=\"padding-top:10px;padding-bottom:2px;border-bottom: 1px solid #F5F5F5\">") +
           tekst + QStringLiteral("</div>");
}

// Builds one row from pieces that are already HTML, so callers escape plain text first, as
// TabelaOsoby does. The cells are label, separator, an optional icon and the value.
QString ReportCanvas::WierszTabeli(const QString& etykieta, const QString& ikona, const QString& wartosc, int rodzaj,
                                   const QString& szerokosc, bool pokazPuste, const QString& separator)
{
    // A value of blanks alone counts as empty, and the row vanishes with its label unless
    // pokazPuste is set.
    if (wartosc.trimmed().isEmpty() && !pokazPuste)
        return {};
    const QString s = stylWiersza(rodzaj);
    // The separator is left out with an empty label, so no colon stands alone; the hard blank
    // keeps the narrow cell from being empty.
    QString w = QStringLiteral("<tr><td ") + s + QStringLiteral(" align=\"right\" width=\"") + szerokosc +
                QStringLiteral("\" valign=\"top\">") + etykieta + QStringLiteral("</td><td ") + s +
                QStringLiteral(" width=\"5\" valign=\"top\">") + (etykieta.isEmpty() ? QString() : separator) +
                QStringLiteral("&nbsp;</td>");
    // An empty ikona still writes a cell 100 wide, while "#" writes none at all. Rows of one table
    // should therefore agree on this, or their values land in different columns: the fourth with
    // an icon cell, the third with "#".
    if (ikona.isEmpty())
        w += QStringLiteral("<td ") + s + QStringLiteral(" width=\"100\"></td>");
    else if (ikona != QLatin1String("#"))
        w += QStringLiteral("<td  valign=\"top\" align=\"center\" ") + s + QStringLiteral(" width=\"100\"> ") + ikona +
             QStringLiteral("</td>");
    w += QStringLiteral("<td ") + s + QStringLiteral(" align=\"left\" valign=\"top\">") + wartosc +
         QStringLiteral("</td></tr>\r\n");
    return w;
}

QString ReportCanvas::TabelaOsoby(TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport)
{
    // The surrounding td is written here, so the picture is asked for with a width of -1, which
    // returns bare content and a hard blank where there is no picture.
    QString h = QStringLiteral("<table width=") + SzerokoscBlokuHtml +
                QStringLiteral(" style=\"min-width:500px\" border=\"0\"><tr>"
                               "<td valign=\"top\" align=\"center\" width=\"130px\">") +
                KomorkaZdjeciaOsoby(osoba, kopiujMedia, linki, raport, 120, -1, false) +
                QStringLiteral("</td><td valign=\"top\" width=\"5px\" align=\"left\" >&nbsp;</td>"
                               "<td valign=\"top\" align=\"left\" ><table width=\"100%\">");
    // Both texts are plain and are escaped here, once. The "#" leaves the icon column out, and the
    // false makes rows with no value disappear, so the calls below need no tests of their own.
    const auto wiersz = [&h](const QString& etykieta, const QString& wartosc) {
        h += WierszTabeli(HtmlEscape(etykieta), QStringLiteral("#"), HtmlEscape(wartosc), 1, QStringLiteral("120"),
                          false, QStringLiteral(":"));
    };
    if (osoba) {
        // Fields 4 and 5 share one row under the label of field 4. If both are empty the value is
        // a single blank, which WierszTabeli treats as empty, so the row is dropped.
        wiersz(TDaneOsoby::GetFieldName(4, false, osoba),
               poleOsoby(osoba, 4, OpisOsoby(), Baza()) + QLatin1Char(' ') + poleOsoby(osoba, 5, OpisOsoby(), Baza()));
        wiersz(TDaneOsoby::GetFieldName(2, false, osoba), poleOsoby(osoba, 2, OpisOsoby(), Baza()));
        wiersz(TDaneOsoby::GetFieldName(3, false, osoba), poleOsoby(osoba, 3, OpisOsoby(), Baza()));
        QString urodzenie = poleOsoby(osoba, 7, OpisOsoby(), Baza());
        // The age of a living person only.
        const QString wiek = osoba->Zmarla ? QString() : osoba->GetWiekText();
        if (!wiek.isEmpty())
            urodzenie += QStringLiteral(" {") + wiek + QLatin1Char('}');
        // With field 7 empty and an age known, the text would begin with the blank in front of the
        // brace; trimming removes it, and the row then shows the age alone.
        wiersz(TDaneOsoby::GetFieldName(7, false, osoba), urodzenie.trimmed());
        wiersz(TDaneOsoby::GetFieldName(12, false, osoba), poleOsoby(osoba, 12, OpisOsoby(), Baza()));
        // These rows are for the deceased only. Field 9 takes its label from the text table, the
        // rest from GetFieldName, and they appear in the order of the list, not by number.
        if (osoba->Zmarla) {
            wiersz(GetTekst(315), poleOsoby(osoba, 9, OpisOsoby(), Baza()));
            for (int pole : {10, 13, 320, 14, 321, 322})
                wiersz(TDaneOsoby::GetFieldName(pole, false, osoba), poleOsoby(osoba, pole, OpisOsoby(), Baza()));
        }
    } else {
        // A missing person still gets a card, with one row "N.N."; its label is empty, so no colon
        // is printed.
        h += WierszTabeli(QString(), QStringLiteral("#"), QStringLiteral("N.N."), 1, QStringLiteral("120"), false,
                          QStringLiteral(":"));
    }
    return h + QStringLiteral("</table></td></tr></table>");
}

// Calls wiersz for each child of the parents except the person, in the order of Dzieci. That order
// alone decides the arrow: up before the person is met, down after. For children 11, 12, 13 and
// person 12, child 11 gets up and number 1, child 13 down and number 2. If the person is not in
// the list, all arrows point up.
void ReportCanvas::Rodzenstwo(const TDaneOsoby& osoba, const TRodzina& rodzice,
                              const std::function<void(const QString&, int, TDaneOsoby&, const TDziecko&)>& wiersz)
{
    QString strzalka = QStringLiteral("&uarr; ");
    int numer = 1;
    for (const auto& d : rodzice.Dzieci) {
        if (d->IdOsoby == osoba.Id) {
            strzalka = QStringLiteral("&darr; ");
            continue;
        }
        // A child the base does not hold is passed over without using a number, since numer only
        // moves on when the callback is called.
        if (TDaneOsoby* o = Baza() ? Baza()->FindOsoba(d->IdOsoby) : nullptr)
            wiersz(strzalka, numer++, *o, *d);
    }
}

// The number runs on across the unions instead of starting again in each: after two children from
// the first union, the first child of the next gets 3. The callback receives no arrow, as the
// person is not among these children.
void ReportCanvas::RodzenstwoPrzyrodnie(const TRodzina& rodzice,
                                        const std::function<void(int, TDaneOsoby&, const TDziecko&)>& wiersz)
{
    int numer = 1;
    for (TRodzina* inny : InneZwiazkiRodzicow(&rodzice))
        for (const auto& d : inny->Dzieci)
            if (TDaneOsoby* o = Baza() ? Baza()->FindOsoba(d->IdOsoby) : nullptr)
                wiersz(numer++, *o, *d);
}

QString ReportCanvas::OdwolaniaHtml(const IdList& ids, bool linki, bool raport, bool kopiujMedia)
{
    QStringList odwolania;
    for (int id : ids) {
        const TZrodloOdwolanie* o = Odwolanie(id);
        // Ids without a record and references outside the profile's scope are dropped before
        // joining, so no empty line is left between entries. If nothing passes, the result is an
        // empty string. The base is dereferenced here, so a canvas with references to print must
        // have one.
        if (o && CzyOdwolanieWZakresie(o))
            odwolania << HtmlOdwolania(*o, *Baza(), linki, raport, kopiujMedia, Serwis.kontekst);
    }
    return odwolania.join(QStringLiteral("<BR>"));
}

bool ReportCanvas::CzyMonografiaWZakresie(int idObiektu) const
{
    // The cheap tests come first; the file on disk is looked for only when the profile wants
    // monographs and the base records one for the object.
    if (!Baza() || !Baza()->HasMonografia(idObiektu) || ProfilWyswietlania.MonografieStatus <= 0)
        return false;
    if (!FileExistsEx(PlikMonografii(Baza(), idObiektu)))
        return false;
    // Status 1 lets every monograph in, 2 only those not private. Any other positive value lets
    // none in.
    return ProfilWyswietlania.MonografieStatus == 1 ||
           (ProfilWyswietlania.MonografieStatus == 2 && !IsMonografiaPrywatna(*Baza(), idObiektu));
}

bool ReportCanvas::CzyZdarzenieWZakresie(const TZdarzenie* zdarzenie) const
{
    // The leading :: is needed: inside the class the plain name finds this one-argument method and
    // hides the free function, so the call would not compile. A profile value of 0 turns events
    // off altogether, and a null event is out of scope.
    return ProfilWyswietlania.Zdarzenia != 0 && zdarzenie &&
           ::CzyZdarzenieWZakresie(ProfilWyswietlania.Zdarzenia, zdarzenie);
}

bool ReportCanvas::CzyZdjecieGrupoweWZakresie(const ZG_Zdjecie* zdjecie) const
{
    // The zero test and the null test must precede the read of Prywatne; so a caller may pass the
    // result of a lookup without checking it.
    return ProfilWyswietlania.ZdjeciaGrupowe != 0 && zdjecie &&
           CzyWZakresie(ProfilWyswietlania.ZdjeciaGrupowe, zdjecie->Prywatne);
}

bool ReportCanvas::CzyOdwolanieWZakresie(const TZrodloOdwolanie* odwolanie) const
{
    return ProfilWyswietlania.OdwolaniaZrodla != 0 && odwolanie &&
           CzyWZakresie(ProfilWyswietlania.OdwolaniaZrodla, odwolanie->Prywatne);
}

bool ReportCanvas::CzyOsobaUkryta(const TDaneOsoby* osoba) const
{
    // Nobody is hidden while the profile keeps restricted data, and a null person counts as not
    // hidden. Callers that must treat a missing person differently have to test for it themselves.
    return ProfilWyswietlania.UsunDaneZastrzezone && osoba && IsOsobaHidden(*osoba, ZyjaceJakZastrzezone());
}

bool ReportCanvas::ZyjaceJakZastrzezone() const
{
    // The setting lives in the service context, so without a context living people are not treated
    // as restricted.
    return Serwis.kontekst && Serwis.kontekst->opisOsoby.hideLiving;
}

namespace {

// How many of the union's spouses the profile hides and how many it shows
// (an absent spouse is neither).
std::pair<int, int> malzonkowieUkryciPokazani(const ReportCanvas& c, const TRodzina& z)
{
    int ukryci = 0;
    int pokazani = 0;
    for (int id : {z.Maz.value(), z.Zona.value()}) {
        // An id the base cannot resolve, or a canvas without a base, is treated like an absent
        // spouse, so the two counts may add up to less than two.
        const TDaneOsoby* o = id != -1 && c.Baza() ? c.Baza()->FindOsoba(id) : nullptr;
        if (!o)
            continue;
        if (c.CzyOsobaUkryta(o))
            ++ukryci;
        else
            ++pokazani;
    }
    return {ukryci, pokazani};
}

} // namespace

bool ReportCanvas::CzyDaneZwiazkuUkryte(const TRodzina& zwiazek) const
{
    if (!ProfilWyswietlania.UsunDaneZastrzezone)
        return false;
    // One hidden spouse is enough to withhold the union's data, even if the other is shown. This
    // is the wider of the two union tests: a union for which CzyZwiazekUkryty is true also passes
    // here.
    return zwiazek.IsDaneZastrzezone() || malzonkowieUkryciPokazani(*this, zwiazek).first > 0;
}

bool ReportCanvas::CzyZwiazekUkryty(const TRodzina& zwiazek) const
{
    if (!ProfilWyswietlania.UsunDaneZastrzezone)
        return false;
    const auto [ukryci, pokazani] = malzonkowieUkryciPokazani(*this, zwiazek);
    // The union itself disappears only if it is restricted, or if a spouse is hidden and none is
    // shown. Husband hidden and wife shown gives 1 and 1: the data is withheld but the union
    // stays. Husband hidden and wife absent gives 1 and 0: it goes. With no spouses at all it
    // stays unless restricted.
    return zwiazek.IsDaneZastrzezone() || (ukryci > 0 && pokazani == 0);
}

bool ReportCanvas::CzyObiektOdwolaniaUkryty(const TZrodloOdwolanie& odwolanie) const
{
    if (!ProfilWyswietlania.UsunDaneZastrzezone || !Baza())
        return false;
    // The lookup may find nobody; CzyOsobaUkryta accepts null and answers false. The union branch
    // needs its own null test because its check takes a reference.
    if (odwolanie.TypObiektu == TZrodloOdwolanie::TypOsoba)
        return CzyOsobaUkryta(Baza()->FindOsoba(odwolanie.IdObiektu));
    if (odwolanie.TypObiektu == TZrodloOdwolanie::TypZwiazek) {
        const TRodzina* z = Baza()->FindZwiazek(odwolanie.IdObiektu);
        return z && CzyDaneZwiazkuUkryte(*z);
    }
    // A reference to any other type of object is never hidden by this test.
    return false;
}

bool ReportCanvas::CzyZareczynyMajaDane(const TRodzina& zwiazek)
{
    return !zwiazek.ENGA_D.IsEmpty() || !zwiazek.ENGA_P.isEmpty();
}

QString ReportCanvas::ZdjeciaHtml(int typ, const IdList& ids, int idDomyslne, bool kopiujMedia, bool linki, bool raport,
                                  int kolumny)
{
    // kolumny is a divisor below, so a value of 0 must not get through.
    if (kolumny < 1)
        kolumny = 1;
    static const QString komorka = QStringLiteral("<td width=\"25%\" align=\"center\" class=\"KomorkaZdjecie\" "
                                                  "style=\"border: 1px dashed #bbb8a9;padding:4px\">");
    QString h = QStringLiteral(
        " <table width=\"100%\" style=\"margin-top: 5px\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">");
    QString audioWideo, strony, dokumenty;
    // n only tells whether anything was written, i is the one-based number of the next picture
    // cell, and wiersz tells whether a table row is still open.
    int n = 0;
    int i = 1;
    bool wiersz = false;
    for (int id : ids) {
        const TZdjecie* z = Zdjecie(id);
        if (!z || !CzyMultimediaWZakresie(*z))
            continue;
        // The default picture is skipped only when the caller names it and the profile does not
        // want it repeated; -1 switches the test off.
        if (idDomyslne != -1 && !ProfilWyswietlania.DolaczZdjDomyslne && z->ID == idDomyslne)
            continue;
        // Kept as a lambda so that the HTML is made only for records that pass the typ filter. The
        // website branch takes kopiujMedia, so calling it earlier would involve files that are not
        // shown.
        const auto html = [&] {
            return raport ? HtmlMiniaturyRaportu(*z, linki, gRozmiarMiniaturHtml)
                          : HtmlMultimediow(*z, Baza(), linki, gRozmiarMiniaturHtml, kopiujMedia, Serwis.kontekst);
        };
        if (z->Typ == TZdjecie::TypZdjecie) {
            // typ selects what is wanted: -1 everything, 1 pictures, 2 audio and video, 4 web
            // pages, 5 documents.
            if (typ != -1 && typ != 1)
                continue;
            if (!wiersz) {
                h += QStringLiteral("<tr>");
                wiersz = true;
            }
            h += komorka + html() + QStringLiteral("</td>");
            ++n;
            if (i % kolumny == 0) {
                h += QStringLiteral("</tr>");
                wiersz = false;
            }
            ++i;
            continue;
        }
        // Other media are gathered in three separate lists and written after the pictures, so the
        // order of ids holds only within each list. A record whose type is unknown or not asked
        // for leaves the pointer null and is skipped.
        QString* lista = nullptr;
        if ((z->Typ == TZdjecie::TypAudioWideo || z->Typ == TZdjecie::TypAudioWideoNowe) && (typ == -1 || typ == 2))
            lista = &audioWideo;
        else if (z->Typ == TZdjecie::TypStronaWWW && (typ == -1 || typ == 4))
            lista = &strony;
        else if (z->Typ == TZdjecie::TypDokument && (typ == -1 || typ == 5))
            lista = &dokumenty;
        if (!lista)
            continue;
        QString w;
        // Without links the name is printed in a cell of its own beside the media HTML; with links
        // that cell is left out.
        if (linki)
            w = QStringLiteral("<tr><td style=\"border:0px solid black\">") + html();
        else
            w = QStringLiteral("<tr><td style=\"border:0px solid black\" width=\"20\">&nbsp</td>"
                               "<td style=\"border:0px solid black\" width=\"150\">") +
                HtmlEscape(z->Nazwa) + QStringLiteral("</td><td>") + html();
        *lista += w + QStringLiteral("</td></tr>");
    }
    // True only if the last row is short. With 2 columns and 3 pictures, i is 4 here: one blank
    // cell is added, 4 % 2 is 0 and the loop ends.
    if (wiersz) {
        // The row is filled up to its last cell.
        for (;; ++i) {
            h += QStringLiteral("<td align=\"center\" class=\"KomorkaZdjecie\" "
                                "style=\"border: 1px dashed #bbb8a9;padding:4\">&nbsp;</td>");
            if (i % kolumny == 0)
                break;
        }
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
    for (const QString* lista : {&audioWideo, &strony, &dokumenty}) {
        if (lista->isEmpty())
            continue;
        if (n > 0)
            h += QStringLiteral("<br>");
        h += QStringLiteral("<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">") + *lista +
             QStringLiteral("</table>");
        // Any value above zero would do: it puts a break before the next list and makes the final
        // test return the HTML even if there were no pictures.
        n = 2;
    }
    // The table's opening tags were written before anything was known to pass, so with nothing
    // shown the whole string is thrown away.
    return n > 0 ? h : QString();
}

QString ReportCanvas::TabelaZdarzenHtml(const IdList& ids, bool kopiujMedia, bool linki, bool raport)
{
    QString h = QStringLiteral("<table width=\"100%\" border=0 style=\"margin-top:10px\" class=\"TabelaWierszy\" "
                               "cellspacing=\"0\" cellpadding=\"0\"><tr><td align=\"center\" class=\"wiersz_nag\" "
                               "width=\"35\">") +
                HtmlEscape(GetTekst(206)) +
                QStringLiteral("</td><td class=\"wiersz_nag\" align=\"center\" width=\"150\">") +
                HtmlEscape(GetTekst(118)) + QStringLiteral("</td><td class=\"wiersz_nag\" align=\"center\">") +
                HtmlEscape(GetTekst(121)) + QStringLiteral("</td>");
    // Counts only the events shown, so skipped ones leave no gap in the numbers or in the
    // alternating row classes.
    int k = 0;
    for (int id : ids) {
        const TZdarzenie* z = Zdarzenie(id);
        if (!z || !CzyZdarzenieWZakresie(z))
            continue;
        ++k;
        h += k % 2 == 1 ? QStringLiteral("<tr  class=\"NaglowekParzysty\">")
                        : QStringLiteral("<tr  class=\"NaglowekNieParzysty\">");
        h += QStringLiteral("<td class=\"wiersz_tresc\" align=\"right\">") + QString::number(k) +
             QStringLiteral("</td><td width=\"150\" class=\"wiersz_tresc\" align=\"right\">") +
             HtmlEscape(z->Data.ToDisplayText(false, true));
        if (!z->Miejsce.isEmpty())
            h += QStringLiteral("<BR>") + HtmlEscape(z->Miejsce);
        h +=
            QStringLiteral("&nbsp;</td><td class=\"wiersz_tresc\" style=\"padding-left:15px\">") + HtmlEscape(z->Nazwa);
        if (!z->Opis.trimmed().isEmpty())
            h += QStringLiteral("<div style=\"margin-top:5px\">") + TextToHtml(z->Opis) + QStringLiteral("</div>");
        // All media kinds are wanted, in two columns, and -1 says there is no default picture to
        // leave out.
        h += ZdjeciaHtml(-1, z->Zdjecia, -1, kopiujMedia, linki, raport, 2) + QStringLiteral("</td></tr>");
        // Reached only for events that were shown; the pictures of a skipped event are not added
        // on its account.
        for (int idZdjecia : z->Zdjecia)
            DodajDoZakresu(idZdjecia);
    }
    // The heading row was built in advance and is discarded if no event passed, so the caller gets
    // an empty string, not a bare heading.
    if (k == 0)
        return {};
    return h + QStringLiteral("</table>");
}
