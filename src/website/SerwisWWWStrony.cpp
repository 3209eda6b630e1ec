// The statistics page, the anniversary pages and the start page's own
// pieces (its picture and the monograph list) of the website run.

#include "website/SerwisWWW.h"

#include "datafile/FiltrDanych.h"
#include "foundation/Clock.h"
#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/TextHelpers.h"
#include "foundation/TextOrder.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/ReportScope.h"
#include "model/TKartaGrobu.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/WebMediaContext.h"
#include "model/PersonTexts.h"
#include "reports/RaportRocznice.h"
#include "reports/ReportCanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The mark of the month list inside an anniversary page being composed: a
// control sign no template or record text brings in.
const QString kZnakRocznic = QStringLiteral("\x01ROCZNICE\x01");
// How every row of a month's anniversary table begins.
const QString kWierszRocznic = QStringLiteral("<tr class=\"Wiersz");

// A text in UTF-8 that holds no more than its bytes (the conversion makes
// room for three bytes a character).
QByteArray utf8(QStringView tekst)
{
    QByteArray b = tekst.toUtf8();
    b.squeeze();
    return b;
}

// How often each text occurs, most frequent first; equal counts in the
// order of the texts.
std::vector<std::pair<QString, int>> wgLiczby(const QHash<QString, int>& licznik)
{
    std::vector<std::pair<QString, int>> v;
    v.reserve(static_cast<size_t>(licznik.size()));
    for (auto it = licznik.cbegin(); it != licznik.cend(); ++it)
        v.emplace_back(it.key(), it.value());
    std::sort(v.begin(), v.end(), [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) {
        if (a.second != b.second)
            return a.second > b.second;
        // CompareText may call two different texts equal; the plain comparison then decides. The
        // hash gives its entries in no fixed order, so without this last step the rows could
        // change places from run to run.
        const int c = CompareText(a.first, b.first);
        return c != 0 ? c < 0 : a.first < b.first;
    });
    return v;
}

QString tabelaStatystyki(int naglowek, const QHash<QString, int>& licznik)
{
    QString h = QStringLiteral("<BR>") + HtmlEscape(GetTekst(naglowek)) +
                QStringLiteral("<HR align=\"center\" size=\"1\" width=\"350\"><table width=\"350\" cellspacing=\"0\">");
    const std::vector<std::pair<QString, int>> v = wgLiczby(licznik);
    // At most the ten most frequent texts are shown, fewer when there are fewer; with none the
    // table has no rows.
    const int n = std::min(10, static_cast<int>(v.size()));
    for (int j = 0; j < n; ++j) {
        h += j % 2 == 0 ? QStringLiteral("<tr class=\"WierszParzysty\">")
                        : QStringLiteral("<tr class=\"WierszNieParzysty\">");
        h += QStringLiteral("<td width=\"30\" class=\"tabOpis\" valign=top>") + QString::number(j + 1) +
             QStringLiteral("</td><td width=\"150\" class=\"tabOpis\" valign=top>") + HtmlEscape(v[j].first) +
             QStringLiteral("</td><td  width=\"100\" align=\"right\" class=\"tabOpis\" valign=top>") +
             QString::number(v[j].second) +
             QStringLiteral("</td><td  class=\"tabOpis\" valign=top>&nbsp;</td></tr>\r\n");
    }
    return h + QStringLiteral("</table>");
}

} // namespace

// ---- statistics --------------------------------------------------------------

QString SerwisWWW::ScalNazwisko(const QString& nazwisko)
{
    // Counts the feminine form of a surname with the masculine one by changing its ending:
    // "Kowalska" becomes "Kowalski" and "NOWICKA" becomes "NOWICKI". Names shorter than four
    // letters are left as they are, so a bare ending is not taken for a surname.
    if (nazwisko.size() < 4)
        return nazwisko;
    static const std::pair<QString, QString> kKoncowki[] = {
        {QStringLiteral("ska"), QStringLiteral("ski")},   {QStringLiteral("SKA"), QStringLiteral("SKI")},
        {QStringLiteral("cka"), QStringLiteral("cki")},   {QStringLiteral("CKA"), QStringLiteral("CKI")},
        {QStringLiteral("dzka"), QStringLiteral("dzki")}, {QStringLiteral("DZKA"), QStringLiteral("DZKI")},
    };
    QString s = nazwisko;
    // Case counts, which is why each ending is given in small and in capital letters. A changed
    // name ends in "ki" or "KI" and cannot match a later pair, so the loop needs no break.
    for (const auto& k : kKoncowki)
        if (s.endsWith(k.first, Qt::CaseSensitive))
            s = s.left(s.size() - k.first.size()) + k.second;
    return s;
}

QString SerwisWWW::StronaStatystyki()
{
    QHash<QString, int> liczniki[4];
    // The four counters run side by side: index t picks the person's field here, the counter in
    // liczniki and, as 168 + t, the heading of its table. Their order has to be kept the same in
    // all three.
    static const int kPola[4] = {2, 4, 12, 35};
    const std::vector<TDaneOsoby*> osoby = osobyZakresu();
    const int n = static_cast<int>(osoby.size());
    for (int i = 0; i < n; ++i) {
        TDaneOsoby* o = osoby[static_cast<size_t>(i)];
        // Stricter than the indexes: a hidden person is not counted whatever the profile says
        // about showing names.
        if (o && m_zakres.Obejmuje(o->Id) && IsOsobaVisible(*o, m_kontekst.opisOsoby.hideLiving)) {
            for (int t = 0; t < 4; ++t) {
                QString tekst = TDaneOsoby::GetFieldText(o, kPola[t], false, false, m_canvas.OpisOsoby(), &m_baza);
                // Only the first counter holds surnames, so the merging of endings applies to it
                // alone.
                if (t == 0 && m_u.ScalajNazwiska)
                    tekst = ScalNazwisko(tekst);
                // An empty field is not counted, or "no data" would stand as a text of its own and
                // could lead the table.
                if (!tekst.isEmpty())
                    ++liczniki[t][tekst];
            }
        }
        // Progress and the break are looked at every 20 persons, not at each one. The divisor n +
        // 1 keeps the value below 650: with 1000 persons, number 980 gives 648.
        if (i % 20 == 0) {
            if (m_ustawPostep)
                m_ustawPostep(600 + i * 50 / (n + 1));
            if (przerwane())
                return {};
        }
    }
    const QString tytul = HtmlEscape(GetTekst(167));
    QString h = QStringLiteral("<BR><CENTER> <b>") + tytul + QStringLiteral("</b><BR></CENTER><HR><Title>") + tytul +
                QStringLiteral("</title>");
    for (int t = 0; t < 4; ++t)
        h += tabelaStatystyki(168 + t, liczniki[t]);
    return h;
}

// ---- anniversaries -------------------------------------------------------------

QString SerwisWWW::NazwaRocznicy(int rodzaj, bool etykieta)
{
    static const char* const kNazwy[] = {"rocz_ur", "rocz_zg", "rocz_zw", "rocz_im"};
    // Kinds run from 1 to 4 and anything else gives an empty name. For kind 2 the label is text
    // 493 and the file name "rocz_zg"; the file name is used both for the links and for writing
    // the page, so the two cannot differ.
    if (rodzaj < 1 || rodzaj > 4)
        return {};
    return etykieta ? GetTekst(491 + rodzaj) : QString::fromLatin1(kNazwy[rodzaj - 1]);
}

// The first three kinds need the website's setting and also a profile that shows the dates in
// full, with the value 1; a list of anniversaries would otherwise give away dates the profile
// holds back. Name days depend on the setting alone.
bool SerwisWWW::CzyRocznicaOferowana(int rodzaj) const
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    switch (rodzaj) {
    case 1:
        return m_u.Urodziny && p.DataUrZyjacych == 1;
    case 2:
        return m_u.RoczniceSmierci && p.DataZgonu == 1;
    case 3:
        return m_u.RoczniceZwiazkow && p.DatyZwiazkow == 1;
    case 4:
        return m_u.Imieniny;
    default:
        return false;
    }
}

QString SerwisWWW::PageProducerRoczniceHTMLTag(const QString& tag)
{
    // True on the page of one kind, false on the root page, where RodzajRocznic is -1. The way up,
    // the list and the form of the links all depend on it.
    const bool stronaRodzaju = m_strona.rodzaj == RodzajStrony::Rocznice && RodzajRocznic != -1;
    if (tag == QLatin1String("TOP_M"))
        return stronaRodzaju ? QStringLiteral("../") : QString();
    if (tag == QLatin1String("NAZWA"))
        return HtmlEscape(GetTekst(144));
    if (tag == QLatin1String("LISTA_PLIKOW")) {
        if (!stronaRodzaju)
            return QString();
        if (!m_roczniceWCzesciach)
            return ListaRocznic();
        // Either way a mark goes into the page instead of the text. A long list leaves its rows in
        // m_lista and returns the mark of zapiszCzesci; a short one leaves its blocks in
        // m_czesciRocznic under kZnakRocznic. generujStronyRocznic tells the two apart afterwards.
        if (m_wCzesciach) {
            // Counted before anything is joined: a long list goes on in
            // parts, a short one is the page as it has always been.
            std::vector<MiesiacRocznic> miesiace;
            const QString czesci = roczniceWCzesciach(miesiace);
            // An empty answer means the list was short, and miesiace then holds the finished
            // months, so they need not be generated a second time.
            if (!czesci.isEmpty())
                return czesci;
            m_czesciRocznic = czesciRocznic(miesiace);
            return kZnakRocznic;
        }
        m_czesciRocznic = ListaRocznicCzesci();
        return kZnakRocznic;
    }
    if (tag == QLatin1String("TYPY")) {
        QString t;
        for (int rodzaj = 1; rodzaj <= 4; ++rodzaj) {
            if (!CzyRocznicaOferowana(rodzaj))
                continue;
            // On the root page no kind is current, since -1 equals none of the four, and all the
            // links stay plain.
            const bool biezacy = RodzajRocznic == rodzaj;
            t += (biezacy ? QStringLiteral("<big><b>") : QString()) +
                 (stronaRodzaju ? QStringLiteral("<A HREF=\"") : QStringLiteral("<A HREF=\"indeksy/")) +
                 NazwaRocznicy(rodzaj, false) + QStringLiteral(".html\">") + HtmlEscape(NazwaRocznicy(rodzaj, true)) +
                 QStringLiteral("</A>") + (biezacy ? QStringLiteral("</b></big>") : QString()) + QLatin1Char(' ');
        }
        return t.trimmed();
    }
    return {};
}

QString SerwisWWW::ListaRocznic()
{
    return ListaRocznicCzesci().join(QString());
}

std::vector<SerwisWWW::MiesiacRocznic> SerwisWWW::miesiaceRocznic()
{
    std::vector<MiesiacRocznic> miesiace;
    miesiaceRocznic([&miesiace](MiesiacRocznic&& m) { miesiace.push_back(std::move(m)); });
    return miesiace;
}

namespace {
// The rows of a table stand apart when the mark stands once, nothing before
// it looks like a row and nothing after it goes on with one: the page is
// then cut at the same places as the whole table's text would be.
bool wierszeOsobno(const QString& html, const WierszeRocznic& w, const QString& wiersz)
{
    // The mark must stand exactly once and there must be rows to put in its place. If a template
    // sets it twice, or has none, the answer is false and miesiaceRocznic makes that month again
    // as one text.
    const qsizetype znak = html.indexOf(WierszeRocznic::Znak());
    if (znak < 0 || w.wiersze.empty() || html.indexOf(WierszeRocznic::Znak(), znak + 1) >= 0)
        return false;
    return !QStringView(html).left(znak).contains(wiersz) &&
           !QStringView(html).mid(znak + WierszeRocznic::Znak().size()).startsWith(wiersz);
}
} // namespace

// Makes the months one at a time and hands each to the callback before the next is made, so the
// caller decides how much is held at once. With osobno the rows come apart from the table's text
// where the template allows it.
void SerwisWWW::miesiaceRocznic(const std::function<void(MiesiacRocznic&&)>& naMiesiac, bool osobno)
{
    // Both settings count from zero: a first month of 10 and a number of 2 give three months,
    // November, December and January of the next year. The year at the start is the current one,
    // whichever month comes first.
    int miesiac = m_u.PierwszyMiesiacRocznic + 1;
    int rok = Clock::Today().year();
    const int liczba = m_u.LiczbaMiesiecyRocznic + 1;
    const QString szablony = m_sr.folderProgramu + QStringLiteral("HTMLSzablony/");
    // The kind's records by month, once for all the months of the page, of
    // the persons and unions the run looks at.
    const RocznicePoMiesiacach poMiesiacach =
        RaportRocznicLogika::PoMiesiacach(RodzajRocznic, osobyZakresu(), zwiazkiZakresu());
    for (int n = 0; n < liczba; ++n) {
        // With a WierszeRocznic the rows are gathered there and the text holds a mark in their
        // place; with null the text holds the rows themselves. The months sorted beforehand are
        // passed by pointer and must live as long as the loop.
        const auto html = [&](WierszeRocznic* w) {
            return RaportRocznicLogika::GenerujHtml(m_baza, rok, miesiac, RodzajRocznic, szablony, QString(),
                                                    m_kontekst.opisOsoby.hideLiving, &poMiesiacach,
                                                    m_canvas.OpisOsoby(), &m_zakres, w);
        };
        // The anchor is numbered by the place in the list, not by the month, so a list longer than
        // a year has different anchors for its two Januaries.
        MiesiacRocznic m{QStringLiteral("miesiac_") + QString::number(n), StandaloneMonthName(miesiac), {}, {}, false};
        if (osobno) {
            WierszeRocznic w;
            m.html = html(&w);
            m.osobno = wierszeOsobno(m.html, w, kWierszRocznic);
            if (m.osobno)
                m.wiersze = std::move(w.wiersze);
            else if (!m.html.isEmpty())
                m.html = html(nullptr);
        } else {
            m.html = html(nullptr);
        }
        naMiesiac(std::move(m));
        // After December the year goes up with the month, so dates and ages in January are worked
        // out for the following year.
        if (miesiac == 12) {
            miesiac = 1;
            ++rok;
        } else {
            ++miesiac;
        }
    }
}

namespace {
QString doGory()
{
    return QStringLiteral("<a href=\"#\" style=\"font-size=8pt;text-decoration:none\">&laquo;") +
           HtmlEscape(GetTekst(498)) + QStringLiteral("</a><BR>");
}
} // namespace

QStringList SerwisWWW::ListaRocznicCzesci()
{
    return czesciRocznic(miesiaceRocznic());
}

QStringList SerwisWWW::czesciRocznic(const std::vector<MiesiacRocznic>& miesiace)
{
    QString odnosniki;
    QStringList bloki;
    for (const MiesiacRocznic& m : miesiace) {
        // A month with no anniversaries gets neither a link nor a block, so no link leads to an
        // anchor that is not there.
        if (m.html.isEmpty())
            continue;
        odnosniki += QStringLiteral("<a href=\"#") + m.kotwica + QStringLiteral("\">") + HtmlEscape(m.nazwa) +
                     QStringLiteral("</a> ");
        bloki << QStringLiteral("<BR><a name=\"") + m.kotwica + QStringLiteral("\">") + m.html + doGory();
    }
    if (!odnosniki.isEmpty())
        odnosniki = QStringLiteral("<a name=\"miesiace\"><center>") + odnosniki + QStringLiteral("</center>");
    // The first element is the row of links, even when it is empty, and one block for each month
    // shown follows it.
    bloki.prepend(odnosniki);
    return bloki;
}

QString SerwisWWW::roczniceWCzesciach(std::vector<MiesiacRocznic>& krotkie)
{
    // A month's table: its heading, its rows (each a line ending its row)
    // and what follows them. A template whose rows cannot be told apart
    // keeps its month whole. Each month is cut into its rows as soon as it
    // is made and its text let go, so a long list is never held twice.
    const QString& kWiersz = kWierszRocznic;
    static const QString kKoniec = QStringLiteral("</tr>\n");
    struct Pocieta
    {
        QString kotwica;
        QString nazwa;
        QString glowa;
        QString reszta;
        // Where the month's rows begin in the common list of rows; they end where the next month's
        // begin. Starts of 0, 12 and 30 with 41 rows in all mean 12, 18 and 11 rows.
        size_t od = 0;
    };
    std::vector<Pocieta> pociete;
    // The rows in UTF-8: a large family's year of anniversaries is held
    // until its parts are written, at half the size.
    std::vector<std::pair<int, QByteArray>> wiersze;
    // Lengths are counted in characters, not bytes, because zapiszCzesci measures its text limit
    // in characters: "Łódź" counts 4 here, though it takes 7 bytes.
    qint64 znaki = 0;
    qsizetype liczba = 0;
    const auto tnij = [&](MiesiacRocznic&& m) {
        if (m.html.isEmpty())
            return;
        // The month's place in pociete is also its group number. Empty months have already been
        // passed over, so the numbers have no gaps and match the grupy list built further down.
        const int g = static_cast<int>(pociete.size());
        Pocieta p{std::move(m.kotwica), std::move(m.nazwa), {}, {}, wiersze.size()};
        if (m.osobno) {
            // Each row holds the row's beginning once: the rows and what
            // follows them count as the whole table's text would.
            const qsizetype znak = m.html.indexOf(WierszeRocznic::Znak());
            p.glowa = m.html.left(znak);
            p.reszta = m.html.mid(znak + WierszeRocznic::Znak().size());
            liczba += static_cast<qsizetype>(m.wiersze.size()) + p.reszta.count(kWiersz);
            for (auto& [bajty, dlugosc] : m.wiersze) {
                znaki += dlugosc;
                wiersze.emplace_back(g, std::move(bajty));
            }
            pociete.push_back(std::move(p));
            return;
        }
        liczba += m.html.count(kWiersz);
        qsizetype poz = m.html.indexOf(kWiersz);
        // No row can be found, so the whole month stands as one row of its group, with nothing
        // before or after it, and will not be cut.
        if (poz < 0) {
            znaki += m.html.size();
            wiersze.emplace_back(g, utf8(m.html));
            pociete.push_back(std::move(p));
            return;
        }
        p.glowa = m.html.left(poz);
        // Goes on only while the next row begins right where the last one ended. The first other
        // text, or a row without its closing line, stops the cutting, and all that is left becomes
        // the month's ending, so no text is lost.
        while (QStringView(m.html).mid(poz, kWiersz.size()) == kWiersz) {
            const qsizetype e = m.html.indexOf(kKoniec, poz);
            if (e < 0)
                break;
            znaki += e + kKoniec.size() - poz;
            wiersze.emplace_back(g, utf8(QStringView(m.html).mid(poz, e + kKoniec.size() - poz)));
            poz = e + kKoniec.size();
        }
        p.reszta = m.html.mid(poz);
        pociete.push_back(std::move(p));
    };
    miesiaceRocznic(tnij, true);
    // Anniversary pages take half the rows of other lists: with 500 rows a page the limit is 250.
    // A setting of 0 or 1 still gives a limit of 1.
    const int limit = std::max(1, m_sr.wierszyNaStronie / 2);
    if (liczba <= limit) {
        // A short list: each month's table again as it was made.
        for (size_t g = 0; g < pociete.size(); ++g) {
            Pocieta& p = pociete[g];
            const size_t doW = g + 1 < pociete.size() ? pociete[g + 1].od : wiersze.size();
            // Heading, rows and ending put together in this order give the month's text back,
            // whichever way it was cut. The flag osobno is false again, because the rows are
            // inside the text.
            QString html = std::move(p.glowa);
            for (size_t i = p.od; i < doW; ++i)
                html += QString::fromUtf8(wiersze[i].second);
            html += p.reszta;
            krotkie.push_back({std::move(p.kotwica), std::move(p.nazwa), std::move(html), {}, false});
        }
        // The empty text tells PageProducerRoczniceHTMLTag that the list was short and that its
        // months are in krotkie.
        return {};
    }
    std::vector<std::pair<QString, QString>> grupy;
    grupy.reserve(pociete.size());
    QString odnosniki;
    for (size_t g = 0; g < pociete.size(); ++g) {
        Pocieta& p = pociete[g];
        // The month may end up in any part, so the link names its group between two control signs,
        // in the form znakGrupy gives. zapiszCzesci replaces that with the file name of the part
        // where the month begins, and the anchor follows it.
        odnosniki += QStringLiteral("<a href=\"\x02") + QString::number(g) + QStringLiteral("\x02#") + p.kotwica +
                     QStringLiteral("\">") + HtmlEscape(p.nazwa) + QStringLiteral("</a> ");
        // Heading and ending go with the group, so a month divided between two parts has its table
        // opened and closed in both.
        grupy.emplace_back(QStringLiteral("<BR><a name=\"") + p.kotwica + QStringLiteral("\">") + p.glowa,
                           p.reszta + doGory());
    }
    // The headings and endings have been copied into grupy, so the first copies are let go before
    // the list is handed on.
    pociete.clear();
    if (!odnosniki.isEmpty())
        odnosniki = QStringLiteral("<a name=\"miesiace\"><center>") + odnosniki + QStringLiteral("</center>");
    return wierszeListyUtf8(std::move(odnosniki), std::move(wiersze), znaki, QString(), limit, std::move(grupy));
}

bool SerwisWWW::generujStronyRocznic()
{
    // The script's text ends with the closing BODY tag it replaces, so the tag stays in the page
    // behind the script.
    static const QString kSkrypt = QStringLiteral("<script language=javascript type='text/javascript'>\r\n"
                                                  "\tzmien_klase_CSS();\r\n"
                                                  "</script>\r\n</BODY>");
    for (int rodzaj = 1; rodzaj <= 4; ++rodzaj) {
        if (!CzyRocznicaOferowana(rodzaj))
            continue;
        RodzajRocznic = rodzaj;
        // The two flags hold for this one rendering and steer the LISTA_PLIKOW tag: the first asks
        // for a mark in place of the text, the second lets a long list be set aside in rows. What
        // an earlier kind left in m_lista and m_czesciRocznic is cleared, since the branches below
        // choose by it.
        m_roczniceWCzesciach = true;
        m_wCzesciach = true;
        m_lista = {};
        m_czesciRocznic.clear();
        QString tekst = RenderujStrone({.rodzaj = RodzajStrony::Rocznice, .top = QStringLiteral("../")});
        m_roczniceWCzesciach = false;
        m_wCzesciach = false;
        const QString nazwa = QStringLiteral("indeksy/") + NazwaRocznicy(rodzaj, false) + QStringLiteral(".html");
        const qsizetype znak = tekst.indexOf(kZnakRocznic);
        bool zapisana = false;
        if (!m_lista.puste()) {
            // The rows stand in the page as one mark: the script goes into
            // the frame around them once, and each part gets it.
            tekst.replace(QStringLiteral("</BODY>"), kSkrypt, Qt::CaseSensitive);
            zapisana = zapiszCzesci(tekst, nazwa);
        } else if (znak >= 0 && tekst.indexOf(kZnakRocznic, znak + 1) < 0) {
            // The page around the list, and the list's parts, each with the
            // script before the body's end as the whole page would have.
            QStringList czesci = std::move(m_czesciRocznic);
            m_czesciRocznic.clear();
            // The pieces are put in page order: the text before the list, the links, the months,
            // the text after it. They are passed to the writer as they are, so the page is not
            // also built as one long text.
            czesci.prepend(tekst.left(znak));
            czesci.append(tekst.mid(znak + kZnakRocznic.size()));
            tekst.clear();
            for (QString& c : czesci)
                c.replace(QStringLiteral("</BODY>"), kSkrypt, Qt::CaseSensitive);
            zapisana = m_pliki && m_pliki->ZapiszCzesci(nazwa, czesci);
        } else {
            // A template that names the list more than once (or not at all).
            tekst.replace(kZnakRocznic, m_czesciRocznic.join(QString()));
            m_czesciRocznic.clear();
            tekst.replace(QStringLiteral("</BODY>"), kSkrypt, Qt::CaseSensitive);
            zapisana = ZapiszStrone(tekst, nazwa);
        }
        if (!zapisana)
            return false;
        // Progress after the four kinds is 516, 533, 550 and 566; a kind not offered is passed
        // over without a step.
        if (m_ustawPostep)
            m_ustawPostep(500 + rodzaj * 100 / 6);
        if (przerwane())
            return false;
    }
    // Back to -1, the value that stands for no kind, so that a page rendered later shows none of
    // them as current.
    RodzajRocznic = -1;
    return true;
}

// ---- the start page ------------------------------------------------------------

QString SerwisWWW::obrazStartowy()
{
    const QString plik = ResolveMediaPath(m_u.ObrazStartowy, QStringLiteral("WWW"));
    QString nazwa = QFileInfo(plik).fileName().toLower();
    if (nazwa.isEmpty() || !m_pliki)
        return {};
    // The target name is in small letters, and the one picture that is converted gets the ending
    // of its new format. The check for the target below keeps a picture already in place from
    // being written again.
    const QString cel =
        QStringLiteral("media/") + (nazwa == QLatin1String("zdjecie.gif") ? QStringLiteral("zdjecie.png") : nazwa);
    if (!m_pliki->Zawiera(cel)) {
        if (nazwa == QLatin1String("zdjecie.gif")) {
            // The name says PNG, so the bytes are PNG: the picture is
            // converted, not copied. One that cannot be read is left out,
            // as a missing one is.
            QImageReader czytnik(plik);
            const QImage obraz = czytnik.read();
            QByteArray bajty;
            QBuffer bufor(&bajty);
            bufor.open(QIODevice::WriteOnly);
            if (!obraz.isNull() && QImageWriter(&bufor, "PNG").write(obraz))
                m_pliki->Zapisz(cel, bajty);
        } else {
            m_pliki->Kopiuj(cel, plik);
        }
    }
    if (nazwa == QLatin1String("zdjecie.gif"))
        nazwa = QStringLiteral("zdjecie.png");
    // The name goes into a link, so spaces and Polish letters are encoded: "moje zdjęcie.jpg"
    // becomes "moje%20zdj%C4%99cie.jpg". The folder is not part of the answer.
    return QString::fromLatin1(QUrl::toPercentEncoding(nazwa));
}

QString SerwisWWW::ListaMonografii() const
{
    // Pairs a kind of monograph with the number of its heading text; the sections follow this
    // order. A monograph of a kind not in this table does not appear in the list.
    static const std::pair<int, int> kRodzaje[] = {{1, 398}, {2, 408}, {3, 399}, {4, 400}, {5, 589}};
    QString h =
        QStringLiteral("<BR><CENTER> <b>") + HtmlEscape(GetTekst(525)) + QStringLiteral("</b><BR></CENTER><HR>");
    for (const auto& r : kRodzaje) {
        QString wiersze;
        int numer = 0;
        // Link, name and kind of one monograph stand at the same index in three lists. The loop
        // stops at the end of the shortest, so an entry is used only when all three parts are
        // there.
        for (int i = 0; i < MonografieLinki.size() && i < MonografieNazwy.size() && i < MonografieRodzaje.size(); ++i) {
            if (MonografieRodzaje[i] != r.first)
                continue;
            wiersze += numer % 2 == 0 ? QStringLiteral("<tr class=\"WierszParzysty\" height=\"25\">")
                                      : QStringLiteral("<tr class=\"WierszNieParzysty\" height=\"25\">");
            ++numer;
            wiersze += QStringLiteral("<td width=25>") + QString::number(numer) + QStringLiteral("</td><td>") +
                       HtmlEscape(MonografieNazwy[i]) +
                       QStringLiteral("</td><td width=80 align=\"right\"> <a href=\"") + MonografieLinki[i] +
                       QStringLiteral("\" target=\"_blank\"><img  title=\"monografia\" border=\"0\" "
                                      "src=\"media/monografia.gif\"></a> </td></tr>");
        }
        // Numbers and stripes start anew in each section, and a section without monographs leaves
        // out its heading too.
        if (numer > 0)
            h += QStringLiteral("<b>") + HtmlEscape(GetTekst(r.second)) +
                 QStringLiteral(
                     "</b><table class=\"TabelaListaOsob\" style=\"margin-top:10px\" width=100% cellspacing=0 "
                     "cellpadding=0 border=0>") +
                 wiersze + QStringLiteral("</table><BR><BR>");
    }
    return h;
}

QString SerwisWWW::ListaKartGrobow()
{
    QString h = QStringLiteral(" <script type=\"text/javascript\">function showElement(idElement,idElement2){"
                               "  if (document.getElementById(idElement).style.display==\"none\"){  "
                               "  \tdocument.getElementById(idElement).style.display=\"block\";  "
                               "  \tdocument.getElementById(idElement2).innerHTML = \"[-]\";"
                               "    }else{ "
                               "  \tdocument.getElementById(idElement).style.display=\"none\"; "
                               "  \tdocument.getElementById(idElement2).innerHTML = \"[+]\";"
                               "    }    event.preventDefault();}    </script>");
    h += QStringLiteral("<BR><CENTER> <b>") + HtmlEscape(GetTekst(622)) +
         QStringLiteral("</b><BR></CENTER><HR><table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=0 "
                        "border=0>");
    const KV_OpisOsoby& opis = m_canvas.OpisOsoby();
    // The list lies in the website's root: the pictures and their pages are
    // linked from there, without the way up.
    const bool korzen = std::exchange(m_kontekst.stronaWKorzeniu, true);
    int licznik = 0;
    for (int k = 0; k < m_baza.KartyGrobow.Count(); ++k) {
        TKartaGrobu* c = m_baza.KartyGrobow.At(k);
        if (!c || !m_u.CzyWybraneRodziny(c->Rodzina))
            continue;
        const bool parzysty = licznik % 2 == 0;
        ++licznik;
        const QString zdjecie = m_canvas.KomorkaZdjecia(c->IdDomyslne, m_u.KopiujMultimedia, true, false, 120, -1);
        // The value -1 means the card has no default picture, and then there is no record to add
        // to the scope.
        if (c->IdDomyslne != -1)
            m_zakres.DodajRekord(c->IdDomyslne);
        QString osoby;
        for (int id : c->Osoby) {
            TDaneOsoby* o = m_baza.FindOsoba(id);
            // A person the profile hides is not named here: the card would
            // tell of his grave. A card naming no one else is left out.
            if (!o || !m_zakres.Obejmuje(id) || m_canvas.CzyOsobaUkryta(o))
                continue;
            osoby += QStringLiteral("<LI><A HREF=\"osoby/os") + QString::number(id) + QStringLiteral(".html\">") +
                     HtmlEscape(o->GetDisplayName(opis)) + QStringLiteral("</A>");
        }
        const QString szczegoly = m_canvas.KartaGrobuHtml(c, m_u.KopiujMultimedia ? 1 : 0, 1, 0, true);
        if (osoby.isEmpty())
            continue;
        // The card's index in the database makes the element names unique in the page: card 7 gets
        // "p7" for its details and "sp7" for its switch, and the switch passes both to
        // showElement.
        const QString nr = QString::number(k);
        QString blok;
        QString przelacznik;
        // The details start hidden and the switch shows them; a card without details gets neither,
        // so no switch opens an empty block.
        if (!szczegoly.isEmpty()) {
            blok = QStringLiteral("<div id=\"p") + nr + QStringLiteral("\" style=\"margin-top: 5px;display: none\">") +
                   szczegoly + QStringLiteral("</div>");
            przelacznik = QStringLiteral("&nbsp;<a style=\"display: inline;text-decoration: none\" id=\"sp") + nr +
                          QStringLiteral("\" href=\"#\" onclick=\"showElement('p") + nr + QStringLiteral("','sp") + nr +
                          QStringLiteral("')\">[+]</a>");
        }
        h += (parzysty ? QStringLiteral("<tr class=\"WierszParzysty\" height=\"25\">")
                       : QStringLiteral("<tr class=\"WierszNieParzysty\" height=\"25\">")) +
             QStringLiteral("<td style=\"padding:5\" width=\"130\" align=\"center\" valign=\"top\">") + zdjecie +
             QStringLiteral("</td><td style=\"padding:5;font-family:tahoma;font-size:8pt\" align=\"left\" "
                            "valign=\"top\"><b>") +
             HtmlEscape(c->Nazwa) + QStringLiteral("</b>") + przelacznik + blok + QStringLiteral("<BR><BR><OL>") +
             osoby + QStringLiteral("</OL> </td></tr>");
    }
    m_kontekst.stronaWKorzeniu = korzen;
    return h + QStringLiteral("</table>");
}
