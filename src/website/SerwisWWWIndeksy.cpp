// The person indexes of the website: the letter pages by surname and by
// given name, the group pages (women, men, everyone, others, deceased,
// living) cut into pages, and the root page that links them all.

#include "website/SerwisWWW.h"

#include "datafile/FiltrDanych.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "reports/ReportCanvas.h"

#include <algorithm>

namespace {

struct Grupa
{
    // The value RodzajIndeksu holds while this group's pages are written. listaOsob tests the same
    // numbers to choose the persons, so a new row here also needs its own case there; without one
    // the page comes out with a count of 0.
    int rodzaj;
    const char* plik;
    // The L attribute that the group's own link carries in szablonIndeksuAlfa;
    // PageProducerIndeksAlfaHTMLTag compares it to find the link to set in bold. Group 13 has "2",
    // the value both "Inne" links carry.
    const char* l;
    int naglowek;
    int tytul;
};
// The rows stand in the order in which generujIndeksyOsob writes the groups. The same file names
// are spelled out again in szablonIndeksuAlfa, so a name changed here alone would leave a link to
// a page that is not written under it.
constexpr Grupa kGrupy[] = {
    {10, "ipko.html", "3", 159, 153}, {11, "ipme.html", "4", 160, 154}, {12, "ipws.html", "1", 163, 157},
    {13, "ipin.html", "2", 164, 158}, {14, "ipzm.html", "6", 161, 155}, {15, "ipzy.html", "5", 162, 156},
};

// Gives null for a number that is no group, such as 1 for a letter page or -1 for the root page;
// the callers use that null to tell a group page from the others.
const Grupa* grupa(int rodzaj)
{
    for (const Grupa& g : kGrupy)
        if (g.rodzaj == rodzaj)
            return &g;
    return nullptr;
}

// The root and index pages' links: surnames, given names, the groups (the
// marks of the current page's link take their letter as a quoted value).
QString szablonIndeksuAlfa()
{
    const QString& litery = SerwisWWW::ListaIndeksuLiter();
    const QString& kody = SerwisWWW::KodyIndeksuLiter();
    QStringList l;
    // The pieces are joined with line breaks at the end, and those breaks matter: the opening of a
    // link and its HREF are separate pieces, and the break between them is the white space the tag
    // needs. Joined with nothing between, they would run into one word.
    l << QStringLiteral("<BR><CENTER> <b>Indeks alfanumeryczny</b><BR></CENTER>")
      << QStringLiteral("<table class=\"Tresc\" align=\"center\">")
      << QStringLiteral("<tr><td align=\"right\">Nazwiska :</td><td>") << QStringLiteral("<A");
    // Writes one row of letter links with the file prefix p. Each link ends by opening the next
    // one, so the caller supplies the first opening and the "Inne" link after the loop closes the
    // chain. The two rows use different mark names, which lets a letter be set in bold among the
    // surnames without its twin among the given names.
    const auto wiersz = [&](const QString& p, const QString& przed, const QString& po) {
        // Letter and file code are taken at the same index. "Ł" stands at index 13, where the code
        // is "2", so its links go to ip2.html and im2.html while the marks carry the letter
        // itself.
        for (int i = 0; i < litery.size(); ++i)
            l << QStringLiteral("HREF=\"<#TOP>") + p + kody[i] + QStringLiteral(".html\"><#") + przed +
                     QStringLiteral(" L=\"") + litery[i] + QStringLiteral("\">") + litery[i] + QStringLiteral("<#") +
                     po + QStringLiteral(" L=\"") + litery[i] + QStringLiteral("\"></A> <A");
        l << QStringLiteral("HREF=\"<#TOP>") + p + QStringLiteral("in.html\"><#") + przed +
                 QStringLiteral(" L=\"2\">Inne<#") + po + QStringLiteral(" L=\"2\"></A>");
    };
    wiersz(QStringLiteral("ip"), QStringLiteral("PRZED"), QStringLiteral("PO"));
    l << QStringLiteral("</td></tr><tr><td align=\"right\">Imiona :</td><td>") << QStringLiteral("<A");
    wiersz(QStringLiteral("im"), QStringLiteral("PRZEDI"), QStringLiteral("POI"));
    l << QStringLiteral("</td></tr><tr><td align=\"right\">Pokaż: </td><td>")
      << QStringLiteral("<A HREF=\"<#TOP>ipws.html\"><#PRZED L=\"1\">Wszystkie osoby<#PO L=\"1\"></A>")
      << QStringLiteral(" | <A HREF=\"<#TOP>ipko.html\"><#PRZED L=\"3\">Kobiety<#PO L=\"3\"></A>")
      << QStringLiteral(" | <A HREF=\"<#TOP>ipme.html\"><#PRZED L=\"4\">Mężczyzni<#PO L=\"4\"></A>")
      << QStringLiteral(" | <A HREF=\"<#TOP>ipzy.html\"><#PRZED L=\"5\">Osoby żyjące<#PO L=\"5\"></A>")
      << QStringLiteral(" | <A HREF=\"<#TOP>ipzm.html\"><#PRZED L=\"6\">Osoby zmarłe<#PO L=\"6\"></A>")
      << QStringLiteral("</td></tr></table>") << QStringLiteral("<HR>") << QStringLiteral("<#LISTA_OSOB>");
    return l.join(QStringLiteral("\r\n"));
}

} // namespace

QString SerwisWWW::SzablonIndeksuOsob()
{
    // The text depends only on the two fixed letter lists, so it is made once and kept. What
    // changes from page to page stays in it as tags, answered later by
    // PageProducerIndeksAlfaHTMLTag.
    static const QString s = szablonIndeksuAlfa();
    return s;
}

const QString& SerwisWWW::ListaIndeksuLiter()
{
    // The letters that have a page of their own, in the order of the links. A first letter that is
    // not here, such as "Ó", "X" or "Y", puts the person on the "other" page, because listaOsob
    // looks it up in this same text.
    static const QString s = QStringLiteral("ABCĆDEFGHIJKLŁMNOPQRSŚTUWVZŹŻ");
    return s;
}

const QString& SerwisWWW::KodyIndeksuLiter()
{
    // File name codes for the letters above, index by index: both texts have 29 characters and
    // must change together. The Polish letters get the digits 1 to 5, which keeps the file names
    // in plain ASCII and apart from those of the base letters ("C" is c, "Ć" is 1).
    static const QString s = QStringLiteral("abc1defghijkl2mnopqrs3tuwvz45");
    return s;
}

bool SerwisWWW::CzyUkrytaWIndeksie(const TDaneOsoby& osoba) const
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    // All three must hold to leave a person out: the profile removes restricted data, the person
    // counts as hidden, and the profile does not ask for restricted persons to be listed by name
    // after all.
    return p.UsunDaneZastrzezone && IsOsobaHidden(osoba, m_kontekst.opisOsoby.hideLiving) &&
           !p.DlaZastrzezonychPokazImieiNazwisko;
}

QString SerwisWWW::PageProducerIndeksAlfaHTMLTag(const QString& tag, const QMap<QString, QString>& parametry)
{
    if (tag == QLatin1String("TOP_M"))
        return m_strona.rodzaj == RodzajStrony::ListaOsob ? QStringLiteral("../") : QString();
    // Only the root page is rendered with RodzajIndeksu at -1. It lies above the index pages, so
    // its links need the folder; the index pages lie beside each other and link by bare file name.
    if (tag == QLatin1String("TOP"))
        return RodzajIndeksu == -1 ? QStringLiteral("indeksy/") : QString();
    if (tag == QLatin1String("LISTA_OSOB"))
        return m_strona.rodzaj == RodzajStrony::ListaOsob ? (IndeksImion ? ListaOsobImiona() : ListaOsobNazwiska())
                                                          : QString();
    const bool przed = tag == QLatin1String("PRZED") || tag == QLatin1String("PRZEDI");
    const bool po = tag == QLatin1String("PO") || tag == QLatin1String("POI");
    if (!przed && !po)
        return {};
    // The marks of the given name row end in "I" (PRZEDI, POI), and that letter alone tells which
    // row a mark belongs to.
    const bool imion = tag.endsWith(QLatin1Char('I'));
    // Nothing is in bold on the root page, nor in the row that is not the current index. On
    // imin.html this leaves PRZEDI with L "2" marked and PRZED with L "2" plain.
    if (m_strona.rodzaj != RodzajStrony::ListaOsob || imion != IndeksImion)
        return {};
    const QString l = parametry.value(QStringLiteral("L"));
    const Grupa* g = grupa(RodzajIndeksu);
    // On a letter page the mark is compared with the letter, on a group page with the group's own
    // value. The two cannot mix, since 1 is not among the group numbers and grupa then gives null.
    const bool ta = (RodzajIndeksu == 1 && l == QString(BiezacaLitera)) || (g && l == QLatin1String(g->l));
    if (!ta)
        return {};
    return przed ? QStringLiteral("<big><b>") : QStringLiteral("</b></big>");
}

// Makes the list on first use and afterwards returns the same one, so all the pages of a run share
// a single sorting. Callers keep pointers to its entries (m_listaIndeksu) and count positions in
// it (m_srodkiWierszy); it must not be cleared or made again while either is in use.
const SerwisWWW::ListaOsob& SerwisWWW::posortowaneOsoby(bool imiona)
{
    ListaOsob& l = imiona ? m_osobyImiona : m_osobyNazwiska;
    bool& gotowe = imiona ? m_osobyImionaGotowe : m_osobyNazwiskaGotowe;
    if (gotowe)
        return l;
    gotowe = true;
    l.clear();
    const std::vector<TDaneOsoby*> osoby = osobyZakresu();
    l.reserve(osoby.size());
    for (TDaneOsoby* o : osoby) {
        // Persons outside the scope and those hidden in indexes drop out here, once. The counts,
        // the page division and the year buckets are all taken from this list and therefore agree
        // with each other.
        if (!o || !m_zakres.Obejmuje(o->Id) || CzyUkrytaWIndeksie(*o))
            continue;
        const QString nazwisko = FormatNazwisko(o->Nazwisko, true);
        // The text is the sorting key, with the part the index is named for in front: surname then
        // given names, or the other way round. It is not what the row shows; wierszOsoby makes its
        // own text from the person.
        l.emplace_back(
            imiona ? o->GetImiona() + QLatin1Char(' ') + nazwisko : nazwisko + QLatin1Char(' ') + o->GetImiona(), o);
    }
    SortujIndeks(l);
    return l;
}

QString SerwisWWW::ListaOsobNazwiska()
{
    return listaOsob(false);
}

QString SerwisWWW::ListaOsobImiona()
{
    return listaOsob(true);
}

QString SerwisWWW::listaOsob(bool imiona)
{
    const QString& litery = ListaIndeksuLiter();
    // Only the surname side is cut into numbered pages. The given name lists are made whole, and
    // zapiszWCzesciach divides them if they are long.
    const bool stronicuj = Stronicuj && !imiona;
    const int rodzaj = RodzajIndeksu;
    // The first character as stored, either case of the letter.
    const QChar duza = BiezacaLitera.toUpper();
    const QChar mala = BiezacaLitera.toLower();
    // Decides whether a person belongs on the current page. The letter tests look at the first
    // given name or the surname as stored, while the groups by sex and by death look only at the
    // person's own fields.
    const auto nalezy = [&](const TDaneOsoby& o) {
        const QString& tekst = imiona ? o.ImiePierwsze : o.Nazwisko;
        switch (rodzaj) {
        case 1:
            return !tekst.isEmpty() && (tekst[0] == duza || tekst[0] == mala);
        case 10:
            return o.Plec == 0;
        case 11:
            return o.Plec == 1;
        case 12:
            return true;
        case 13:
            // A person without a given name is listed among the other given names, but an empty
            // surname does not bring anyone onto the other surnames page. The test must come
            // first, as the next line reads the first character.
            if (tekst.isEmpty())
                return imiona;
            return !litery.contains(tekst[0].toUpper());
        case 14:
            return o.Zmarla;
        case 15:
            return !o.Zmarla;
        default:
            return false;
        }
    };
    std::vector<const std::pair<QString, TDaneOsoby*>*> wlasna;
    // When paging, the chosen entries live in a member, because each page is a separate rendering
    // and a local list would be gone by the second one.
    std::vector<const std::pair<QString, TDaneOsoby*>*>& lista = stronicuj ? m_listaIndeksu : wlasna;
    // The list is filtered and divided on page 0 only, and later pages reuse it. Pages therefore
    // have to be rendered from 0 upwards, with the sorted list left untouched in between, since
    // the entries are pointers into it.
    if (!stronicuj || NumerStrony == 0) {
        lista.clear();
        for (const auto& w : posortowaneOsoby(imiona))
            if (nalezy(*w.second))
                lista.push_back(&w);
        if (stronicuj)
            m_stronyIndeksu = StronyIndeksu::Podziel(static_cast<int>(lista.size()), m_u.WpisowNaStronieIndeksu);
    }
    const int wpisow = static_cast<int>(lista.size());
    const int od = stronicuj ? m_stronyIndeksu.Od(NumerStrony) : 0;
    const int doWpisu = stronicuj ? m_stronyIndeksu.Do(NumerStrony) : wpisow;

    QString h;
    if (rodzaj == 1) {
        const QString litera = HtmlEscape(QString(BiezacaLitera));
        h = HtmlEscape(GetTekst(imiona ? 198 : 151)) + QStringLiteral(" [") + litera + QStringLiteral("] <Title>") +
            HtmlEscape(GetTekst(152)) + QStringLiteral(" [") + litera + QStringLiteral("]</title>");
    } else if (const Grupa* g = grupa(rodzaj)) {
        h = HtmlEscape(GetTekst(g->naglowek)) + QStringLiteral(" - <Title>") + HtmlEscape(GetTekst(g->tytul)) +
            QStringLiteral("</title>");
    }
    // The number of all persons in the list, not of those on this page: a group of 450 shows 450
    // on each of its pages.
    h += QString::number(wpisow);
    if (!imiona)
        h += QLatin1Char(' ') +
             (stronicuj ? m_stronyIndeksu.Odnosniki(PlikIndeksu, NumerStrony, QStringLiteral("../indeksy/"))
                        : QString());
    h += QStringLiteral("<BR><BR><table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=0 border=0>");

    KV_OpisOsoby opis = m_canvas.OpisOsoby();
    opis.InitByType(imiona ? 1 : 2);
    const std::pair<QString, TDaneOsoby*>* poczatek = posortowaneOsoby(imiona).data();
    // One slot for each person of the surname list. The size is the same at each call of the run,
    // so after the first call this changes nothing and the rows already kept stay.
    if (m_pamietajWiersze && !imiona)
        m_srodkiWierszy.resize(posortowaneOsoby(false).size());
    std::vector<std::pair<int, QString>> wiersze;
    wiersze.reserve(static_cast<size_t>(std::max(0, doWpisu - od)));
    // i counts through the whole list, so the row numbers and stripes run on from page to page: a
    // page that starts at 200 shows 201 first. The pointer's distance from the start of the sorted
    // list is the person's position, the same in each surname list that names him. The group -1
    // means the rows have no month or other heading.
    for (int i = od; i < doWpisu; ++i)
        wiersze.emplace_back(-1,
                             wierszOsoby(i, *lista[static_cast<size_t>(i)]->second, opis,
                                         m_pamietajWiersze && !imiona ? lista[static_cast<size_t>(i)] - poczatek : -1));
    return wierszeListy(std::move(h), std::move(wiersze), QStringLiteral("</table>"), m_sr.wierszyNaStronie);
}

QString SerwisWWW::srodekWiersza(TDaneOsoby& o, const KV_OpisOsoby& opis) const
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    // Begins in the middle of a link: wierszOsoby ends its own text with the folder and "os", and
    // the number here completes it, so person 17 gets ../osoby/os17.html. The two texts have to be
    // changed together.
    return QString::number(o.Id) + QStringLiteral(".html\">") + HtmlEscape(o.GetDisplayName(opis)) +
           QStringLiteral("</A>&nbsp;</td><td >") +
           HtmlEscape(o.GetUrodzenieText(p.DataUrZyjacych, p.DataUrZmarlych, p.PokazMiejsceUr != 0,
                                         p.UsunDaneZastrzezone, QStringLiteral("*"), QStringLiteral(" "),
                                         m_kontekst.opisOsoby.hideLiving)) +
           QStringLiteral("&nbsp;</td><td >") +
           HtmlEscape(o.GetZgonText(p.DataZgonu, p.PokazMiejsceZg != 0, p.PokazMiejscePoch != 0, p.UsunDaneZastrzezone,
                                    QStringLiteral("+"), QStringLiteral(" "), m_kontekst.opisOsoby.hideLiving)) +
           QStringLiteral("&nbsp;</td><td width=\"80\" align=\"right\">");
}

QString SerwisWWW::koniecWiersza(TDaneOsoby& o, const KV_OpisOsoby& opis)
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    QString h = srodekWiersza(o, opis);
    // The monograph's link names the person as the row does.
    if ((IsOsobaVisible(o, m_kontekst.opisOsoby.hideLiving) || !p.UsunDaneZastrzezone) && m_baza.HasMonografia(o.Id))
        h += LinkMonografii(o.Id, o.GetDisplayName(opis), 1, QStringLiteral("../"));
    // The tree pages that show the person: one lookup a row.
    h += IkonyDrzew(o);
    h += QStringLiteral("&nbsp;</td></tr>");
    return h;
}

QString SerwisWWW::wierszOsoby(int i, TDaneOsoby& o, const KV_OpisOsoby& opis, qsizetype pozycja)
{
    // Only the number and the stripe differ between the lists that name a
    // person: the rest of the row (the monograph's page and the tree icons
    // looked up with it) is made once for all of them.
    QString koniec;
    // A position of -1, or one beyond the kept rows, means the row is simply made. The given name
    // lists go this way: their names are described in another form (InitByType 1, not 2), so a row
    // kept from the surname lists would show the wrong text.
    if (pozycja >= 0 && static_cast<size_t>(pozycja) < m_srodkiWierszy.size()) {
        QByteArray& zapamietany = m_srodkiWierszy[static_cast<size_t>(pozycja)];
        // Empty means not made yet. A finished row end holds at least its closing tags and so
        // cannot be mistaken for it.
        if (zapamietany.isEmpty()) {
            koniec = koniecWiersza(o, opis);
            zapamietany = koniec.toUtf8();
            zapamietany.squeeze();
        } else {
            koniec = QString::fromUtf8(zapamietany);
        }
    } else {
        koniec = koniecWiersza(o, opis);
    }
    return QStringLiteral("<tr class=\"") + KlasaWiersza(i) + QStringLiteral("\" height=\"25\"><td width=25>") +
           QString::number(i + 1) + QStringLiteral("</td><td  width=300><A HREF=\"../osoby/os") + koniec;
}

bool SerwisWWW::generujStronyIndeksu(int rodzaj, const QString& plik)
{
    // These members are the only way the page number reaches listaOsob, which runs deep inside
    // RenderujStrone when the template asks for the list. They have to be set before the first
    // rendering.
    RodzajIndeksu = rodzaj;
    Stronicuj = true;
    NumerStrony = 0;
    PlikIndeksu = plik;
    bool ok = true;
    // The number of pages is known only once page 0 has been rendered, so the test comes at the
    // end. A group with nobody in it still gets its first page, which the links of the other pages
    // point to.
    do {
        const QString strona = RenderujStrone({.rodzaj = RodzajStrony::ListaOsob, .top = QStringLiteral("../")});
        if (!ZapiszStrone(strona, QStringLiteral("indeksy/") + StronyIndeksu::NazwaStrony(plik, NumerStrony))) {
            ok = false;
            break;
        }
    } while (++NumerStrony < m_stronyIndeksu.liczbaStron);
    Stronicuj = false;
    NumerStrony = 0;
    // The entries point into the surname list and must not outlive it, so they go as soon as the
    // group is written, after a failure too.
    m_listaIndeksu.clear();
    m_listaIndeksu.shrink_to_fit();
    m_stronyIndeksu = {};
    return ok;
}

bool SerwisWWW::generujIndeksyOsob()
{
    // The persons are sorted again for this run's indexes.
    m_osobyNazwiskaGotowe = m_osobyImionaGotowe = false;
    // The kept rows go by position in the sorted list; with the list made anew, the old positions
    // could name other persons.
    m_srodkiWierszy = {};
    m_pamietajWiersze = true;
    // Each way out of the method passes through here, so the kept rows, the mode flags and the
    // lists are put back after a failure or a break as well as at the end.
    const auto koniec = [this](bool ok) {
        m_pamietajWiersze = false;
        m_srodkiWierszy = {};
        RodzajIndeksu = -1;
        IndeksImion = false;
        // The chronological index that follows takes the persons in the
        // same order: the list by surname stays for it.
        if (!ok || !m_u.IndeksChronologiczny) {
            m_osobyNazwiska.clear();
            m_osobyNazwiska.shrink_to_fit();
            m_osobyNazwiskaGotowe = false;
        }
        m_osobyImiona.clear();
        m_osobyImiona.shrink_to_fit();
        m_osobyImionaGotowe = false;
        return ok;
    };
    // The root page needs -1 here: it makes the TOP tag give the folder and keeps all the links
    // plain.
    RodzajIndeksu = -1;
    IndeksImion = false;
    if (!ZapiszStrone(RenderujStrone({.rodzaj = RodzajStrony::IndeksAlfabetyczny}), QStringLiteral("indeks_a.html")))
        return koniec(false);
    const Strona lista{.rodzaj = RodzajStrony::ListaOsob, .top = QStringLiteral("../")};
    const QString& litery = ListaIndeksuLiter();
    const QString& kody = KodyIndeksuLiter();
    // Surnames first, with their letters and the groups, then given names, with their letters and
    // the "other" page. The surname groups can thus reuse the row ends that the letter pages left
    // behind.
    for (bool imiona : {false, true}) {
        IndeksImion = imiona;
        for (int i = 0; i < litery.size(); ++i) {
            BiezacaLitera = litery[i];
            RodzajIndeksu = 1;
            if (!zapiszWCzesciach(lista, QStringLiteral("indeksy/%1%2.html").arg(imiona ? u"im" : u"ip", kody[i])))
                return koniec(false);
            // Surname letters move the progress from 50 to 98 and given names from 100 to 148; the
            // divisor 29 is the number of letters and has to follow ListaIndeksuLiter.
            if (m_ustawPostep)
                m_ustawPostep((imiona ? 100 : 50) + i * 50 / 29);
            if (przerwane())
                return koniec(false);
        }
        if (imiona) {
            RodzajIndeksu = 13;
            if (!zapiszWCzesciach(lista, QStringLiteral("indeksy/imin.html")))
                return koniec(false);
        } else {
            for (const Grupa& g : kGrupy)
                if (!generujStronyIndeksu(g.rodzaj, QString::fromLatin1(g.plik)))
                    return koniec(false);
        }
    }
    return koniec(true);
}

// ---- chronological index ----------------------------------------------------------

namespace {
int rokOsoby(const TDaneOsoby& o)
{
    // Years 0 and 1 and anything below count as no year, and -1 is the one sign for it that the
    // callers test.
    const int rok = o.GetDataUrodzenia().GetYear();
    return rok > 1 ? rok : -1;
}
} // namespace

// Finds the first and last year the index covers, widened to whole intervals. With years from 1873
// to 1991 and a step of 25, RokOd is 1873 - 23 = 1850 and RokDo is 1975 + 24 = 1999, which makes
// six intervals.
void SerwisWWW::ZakresLat()
{
    static constexpr int kSkoki[] = {10, 25, 50, 100};
    // The setting is an index into the steps, not a number of years; one out of range is taken as
    // the nearest end, so SkokLat is at least 10 and can be divided by.
    SkokLat = kSkoki[std::clamp(m_u.SkokPrzedzialuLat, 0, 3)];
    int od = 9999;
    int doRoku = 0;
    for (TDaneOsoby* o : osobyZakresu()) {
        // The same test as in posortowaneOsoby, so a person left out of the index does not stretch
        // the range of years.
        if (!o || !m_zakres.Obejmuje(o->Id) || CzyUkrytaWIndeksie(*o))
            continue;
        const int rok = rokOsoby(*o);
        if (rok < 0)
            continue;
        od = std::min(od, rok);
        doRoku = std::max(doRoku, rok);
    }
    if (od > doRoku) {
        // No year at all: no interval, only the page of persons without one.
        RokOd = 0;
        // An end before the start makes the loops over the intervals run zero times, and
        // generujIndeksChronologiczny counts zero intervals from it.
        RokDo = -1;
        return;
    }
    RokOd = od - od % SkokLat;
    RokDo = doRoku - doRoku % SkokLat + SkokLat - 1;
}

QString SerwisWWW::PageProducerIndeksChronologiaHTMLTag(const QString& tag)
{
    if (tag == QLatin1String("TOP_M"))
        return m_strona.rodzaj == RodzajStrony::PrzedzialLat ? QStringLiteral("../") : QString();
    if (tag == QLatin1String("LISTA_OSOB"))
        return m_strona.rodzaj == RodzajStrony::PrzedzialLat ? ListaOsobLata() : QString();
    if (tag != QLatin1String("PRZEDZIALY"))
        return {};
    // PrzedzialOd is -1 both on the root page and on the page of persons without a year. This flag
    // keeps the root page from showing the last link in bold.
    const bool glowna = m_strona.rodzaj == RodzajStrony::IndeksChronologiczny;
    const QString pfx = glowna ? QStringLiteral("indeksy/") : QStringLiteral("../indeksy/");
    const auto wyroznij = [](const QString& a, bool tak) -> QString {
        return tak ? QStringLiteral("<big><b>") + a + QStringLiteral("</b></big>") : a;
    };
    QString t;
    for (int s = RokOd; s <= RokDo; s += SkokLat) {
        const int e = std::min(s + SkokLat - 1, RokDo);
        const QString a = QStringLiteral("<A HREF=\"") + pfx + QStringLiteral("ic") + QString::number(s) +
                          QStringLiteral(".html\">") + QString::number(s) + QLatin1Char('-') + QString::number(e) +
                          QStringLiteral("</A> ");
        t += wyroznij(a, !glowna && s == PrzedzialOd);
    }
    t += wyroznij(QStringLiteral("<A HREF=\"") + pfx + QStringLiteral("icinne.html\">") + HtmlEscape(GetTekst(164)) +
                      QStringLiteral("</A>"),
                  !glowna && PrzedzialOd == -1);
    return t;
}

QString SerwisWWW::ListaOsobLata()
{
    std::vector<TDaneOsoby*> wlasna;
    const std::vector<TDaneOsoby*>* wybrane = &wlasna;
    if (!m_osobyLata.empty() && SkokLat > 0) {
        // The run's buckets: the list walked once, not once per interval.
        const size_t przedzial = PrzedzialOd == -1 ? m_osobyLata.size() - 1 : size_t((PrzedzialOd - RokOd) / SkokLat);
        if (przedzial < m_osobyLata.size())
            wybrane = &m_osobyLata[przedzial];
    } else {
        // Without buckets the interval is picked from the sorted list directly, with the same
        // result and in the same order.
        for (const auto& w : posortowaneOsoby(false)) {
            const int rok = rokOsoby(*w.second);
            if (PrzedzialOd == -1 ? rok < 0 : (rok >= PrzedzialOd && rok <= PrzedzialDo))
                wlasna.push_back(w.second);
        }
    }
    const std::vector<TDaneOsoby*>& lista = *wybrane;
    QString h;
    if (PrzedzialOd == -1)
        h = HtmlEscape(GetTekst(148)) + QStringLiteral("<Title>") + HtmlEscape(GetTekst(149)) +
            QStringLiteral("</title>");
    else
        h = HtmlEscape(GetTekst(150)) + QLatin1Char(' ') + QString::number(PrzedzialOd) + QStringLiteral(" a ") +
            QString::number(PrzedzialDo) + QStringLiteral("<Title>") + HtmlEscape(GetTekst(147)) +
            QStringLiteral(" [") + QString::number(PrzedzialOd) + QStringLiteral(" - ") + QString::number(PrzedzialDo) +
            QStringLiteral("]</title>");
    h += QStringLiteral(" - ") + QString::number(static_cast<int>(lista.size())) +
         QStringLiteral("<BR><BR><table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=0 border=0>");
    KV_OpisOsoby opis = m_canvas.OpisOsoby();
    opis.InitByType(2);
    std::vector<std::pair<int, QString>> wiersze;
    wiersze.reserve(lista.size());
    for (size_t i = 0; i < lista.size(); ++i)
        wiersze.emplace_back(-1, wierszOsoby(static_cast<int>(i), *lista[i], opis));
    return wierszeListy(std::move(h), std::move(wiersze), QStringLiteral("</table>"), m_sr.wierszyNaStronie);
}

bool SerwisWWW::generujIndeksChronologiczny()
{
    const auto koniec = [this](bool ok) {
        // The surname list may have been left over by generujIndeksyOsob for this method, so it is
        // let go here, on each way out.
        PrzedzialOd = -1;
        m_osobyLata.clear();
        m_osobyLata.shrink_to_fit();
        m_osobyNazwiska.clear();
        m_osobyNazwiska.shrink_to_fit();
        m_osobyNazwiskaGotowe = false;
        return ok;
    };
    ZakresLat();
    m_osobyLata.clear();
    const int przedzialy = RokDo >= RokOd ? (RokDo - RokOd) / SkokLat + 1 : 0;
    // One bucket more than there are intervals, for persons without a year. It exists even when no
    // one has a year, so the list of buckets is not empty and ListaOsobLata uses it.
    m_osobyLata.resize(static_cast<size_t>(przedzialy) + 1);
    // Walking the sorted list keeps each bucket in surname order without sorting again.
    for (const auto& w : posortowaneOsoby(false)) {
        const int rok = rokOsoby(*w.second);
        // Every year lies inside: the interval is made from the same persons.
        if (rok < 0)
            m_osobyLata.back().push_back(w.second);
        else if (rok >= RokOd && rok <= RokDo)
            m_osobyLata[static_cast<size_t>((rok - RokOd) / SkokLat)].push_back(w.second);
    }
    PrzedzialOd = -1;
    if (!ZapiszStrone(RenderujStrone({.rodzaj = RodzajStrony::IndeksChronologiczny}), QStringLiteral("indeks_ch.html")))
        return koniec(false);
    const Strona przedzial{.rodzaj = RodzajStrony::PrzedzialLat, .top = QStringLiteral("../")};
    const int k = RokDo >= RokOd ? (RokDo - RokOd) / SkokLat + 1 : 0;
    int napisane = 0;
    for (int s = RokOd; s <= RokDo; s += SkokLat) {
        PrzedzialOd = s;
        PrzedzialDo = std::min(s + SkokLat - 1, RokDo);
        if (!zapiszWCzesciach(przedzial, QStringLiteral("indeksy/ic") + QString::number(s) + QStringLiteral(".html")))
            return koniec(false);
        ++napisane;
        if (m_ustawPostep)
            m_ustawPostep(250 + napisane * 150 / k);
        if (przerwane())
            return koniec(false);
    }
    // The page without years is written even when nobody is on it, since the row of interval links
    // names it unconditionally.
    PrzedzialOd = -1;
    if (!zapiszWCzesciach(przedzial, QStringLiteral("indeksy/icinne.html")))
        return koniec(false);
    return koniec(true);
}

// ---- list pages in parts ------------------------------------------------------------

namespace {
// The mark of the rows of a list page being written in parts: a control
// sign no template or record text brings in.
const QString kZnakCzesci = QStringLiteral("\x01CZESCI\x01");

QString znakGrupy(size_t g)
{
    // The sign stands on both sides of the number so that replacing the mark of group 1 cannot
    // touch the mark of group 11.
    return QLatin1Char('\x02') + QString::number(g) + QLatin1Char('\x02');
}
} // namespace

QString SerwisWWW::wierszeListy(QString przed, std::vector<std::pair<int, QString>>&& wiersze, QString po, int limit,
                                std::vector<std::pair<QString, QString>>&& grupy)
{
    // Short lists, and pages not being written in parts, come back as finished text. Otherwise the
    // pieces wait in m_lista and only a mark goes into the page, for zapiszCzesci to find. A limit
    // of 0 or less is taken as 1.
    if (!m_wCzesciach || static_cast<qsizetype>(wiersze.size()) <= std::max(1, limit)) {
        qsizetype dlugosc = przed.size() + po.size();
        for (const auto& w : wiersze)
            dlugosc += w.second.size();
        przed.reserve(dlugosc);
        for (const auto& w : wiersze)
            przed += w.second;
        return przed + po;
    }
    m_lista.przed = std::move(przed);
    m_lista.po = std::move(po);
    m_lista.grupy = std::move(grupy);
    m_lista.wiersze = std::move(wiersze);
    m_lista.naCzesc = std::max(1, limit);
    return kZnakCzesci;
}

QString SerwisWWW::wierszeListyUtf8(QString przed, std::vector<std::pair<int, QByteArray>>&& wiersze, qint64 znaki,
                                    QString po, int limit, std::vector<std::pair<QString, QString>>&& grupy)
{
    if (!m_wCzesciach || static_cast<qsizetype>(wiersze.size()) <= std::max(1, limit)) {
        // The caller gives the length in characters, as the byte sizes of the rows would overstate
        // it for Polish letters.
        przed.reserve(przed.size() + po.size() + static_cast<qsizetype>(znaki));
        for (const auto& w : wiersze)
            przed += QString::fromUtf8(w.second);
        return przed + po;
    }
    m_lista.przed = std::move(przed);
    m_lista.po = std::move(po);
    m_lista.grupy = std::move(grupy);
    m_lista.wierszeUtf8 = std::move(wiersze);
    m_lista.znakiUtf8 = znaki;
    m_lista.naCzesc = std::max(1, limit);
    return kZnakCzesci;
}

bool SerwisWWW::zapiszWCzesciach(const Strona& strona, const QString& nazwa)
{
    // The flag holds only for this one rendering: it lets wierszeListy, called from within it, set
    // the rows aside. m_lista is emptied first so that rows from an earlier page cannot be taken
    // for this one's.
    m_wCzesciach = true;
    m_lista = {};
    const QString tekst = RenderujStrone(strona);
    m_wCzesciach = false;
    return zapiszCzesci(tekst, nazwa);
}

bool SerwisWWW::zapiszCzesci(const QString& strona, const QString& nazwa)
{
    const qsizetype znak = strona.indexOf(kZnakCzesci);
    ListaWCzesciach lista = std::move(m_lista);
    m_lista = {};
    // With no mark, or no rows set aside, the page is already whole and is written as one file.
    if (znak < 0 || lista.puste())
        return ZapiszStrone(strona, nazwa);
    const QString ramkaPrzed = strona.left(znak);
    QString ramkaPo = strona.mid(znak + kZnakCzesci.size());
    // A template may name the list twice; the rows go to the first place and the other marks are
    // taken out, so that none shows in the page.
    ramkaPo.remove(kZnakCzesci);
    // As many parts as the rows need, and as their text needs.
    qint64 znaki = lista.znakiUtf8;
    for (const auto& w : lista.wiersze)
        znaki += w.second.size();
    // Rows made as text are encoded here, each once, and then go the way of
    // rows made in UTF-8.
    if (!lista.wiersze.empty()) {
        lista.wierszeUtf8.reserve(lista.wiersze.size());
        for (auto& [grupa, wiersz] : lista.wiersze)
            lista.wierszeUtf8.emplace_back(grupa, std::exchange(wiersz, QString()).toUtf8());
        lista.wiersze.clear();
    }
    // A row's group (each row is on one part only, and is let go of once it
    // is in its part).
    const auto grupaWiersza = [&lista](int i) { return lista.wierszeUtf8[static_cast<size_t>(i)].first; };
    const qint64 wierszy = static_cast<qint64>(lista.wierszeUtf8.size());
    const qint64 naTekst = std::max<qint64>(1, m_sr.znakowCzesciListy);
    // The text limit can call for smaller parts than the row limit. For 1000 rows of 900000
    // characters, 300 rows a part and 200000 characters a part, the text needs 5 parts, so naCzesc
    // becomes 200 instead of 300. The clamp needs at least one row, which the return above sees
    // to.
    const qint64 czesciTekstu = std::clamp<qint64>((znaki + naTekst - 1) / naTekst, 1, wierszy);
    const int naCzesc = static_cast<int>(std::min<qint64>(lista.naCzesc, (wierszy + czesciTekstu - 1) / czesciTekstu));
    const StronyIndeksu podzial = StronyIndeksu::Podziel(static_cast<int>(wierszy), naCzesc);
    const int czesci = podzial.liczbaStron;
    const int ukosnik = nazwa.lastIndexOf(QLatin1Char('/'));
    // The links between parts use the bare file name, because the parts lie in the same folder:
    // "indeksy/ic1900.html" is linked as "ic1900.html".
    const QString plik = ukosnik < 0 ? nazwa : nazwa.mid(ukosnik + 1);
    if (!lista.grupy.empty()) {
        // Each group's mark names the part where the group begins.
        std::vector<int> czescGrupy(lista.grupy.size(), 0);
        // Walking the parts from last to first lets the earliest one win: a group with rows in
        // parts 1 and 2 is first noted as 2, then as 1, where it begins.
        for (int c = czesci - 1; c >= 0; --c)
            for (int i = podzial.Od(c); i < podzial.Do(c); ++i) {
                const int g = grupaWiersza(i);
                if (g >= 0 && static_cast<size_t>(g) < czescGrupy.size())
                    czescGrupy[static_cast<size_t>(g)] = c;
            }
        for (size_t g = 0; g < czescGrupy.size(); ++g)
            lista.przed.replace(znakGrupy(g), CzesciStrony::Nazwa(plik, czescGrupy[g]));
    }
    // The rows go to the writer as they are, each part a list of its pieces:
    // no part is joined, decoded or encoded again, and only the text around
    // the rows is encoded, once for the page.
    const QByteArray przed = ramkaPrzed.toUtf8() + lista.przed.toUtf8();
    const QByteArray po = lista.po.toUtf8();
    const QByteArray koniec = ramkaPo.toUtf8();
    std::vector<std::pair<QByteArray, QByteArray>> grupy;
    grupy.reserve(lista.grupy.size());
    for (const auto& [glowa, stopka] : lista.grupy)
        grupy.emplace_back(glowa.toUtf8(), stopka.toUtf8());
    for (int c = 0; c < czesci; ++c) {
        const QByteArray pasek = CzesciStrony::Nawigacja(plik, c, czesci, &lista.opisyCzesci).toUtf8();
        QByteArrayList t;
        t.reserve(podzial.Do(c) - podzial.Od(c) + 8);
        t << przed << pasek;
        // Starting each part with no group makes a group that runs over the cut open again with
        // its heading, just as the end of the loop closes it with its ending. Each part is then a
        // complete page.
        int grupa = -1;
        for (int i = podzial.Od(c); i < podzial.Do(c); ++i) {
            if (grupaWiersza(i) != grupa) {
                if (grupa >= 0)
                    t << grupy[static_cast<size_t>(grupa)].second;
                grupa = grupaWiersza(i);
                if (grupa >= 0)
                    t << grupy[static_cast<size_t>(grupa)].first;
            }
            // Takes the row's bytes out of the list, so its memory is not held there while later
            // parts are written; the group number beside it stays for grupaWiersza.
            t << std::exchange(lista.wierszeUtf8[static_cast<size_t>(i)].second, QByteArray());
        }
        if (grupa >= 0)
            t << grupy[static_cast<size_t>(grupa)].second;
        t << po << pasek << koniec;
        if (!m_pliki || !m_pliki->ZapiszTekstUtf8(CzesciStrony::Nazwa(nazwa, c), std::move(t)))
            return false;
    }
    return true;
}
