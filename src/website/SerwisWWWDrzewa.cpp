// The website's tree pages (the list of saved views, each view's linear page
// and its graphic page with the persons' anchors), the family history (its
// list and one page per event), the group photos, the sources and the
// places map.

#include "website/SerwisWWW.h"

#include "chart/BudujWidok.h"
#include "chart/DrawingPrimitives.h"
#include "chart/HtmlSink.h"
#include "chart/KVDrzewo.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"
#include "chart/WidokOperacje.h"
#include "datafile/FiltrDanych.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/TextHelpers.h"
#include "media/GroupPhotoOutput.h"
#include "model/IndeksPoId.h"
#include "model/KVBaza.h"
#include "model/ReportScope.h"
#include "model/TMiejsce.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "model/PersonTexts.h"
#include "reports/PlacesMapPage.h"
#include "reports/ReportCanvas.h"
#include "reports/MultimediaHtml.h"
#include "treewindow/EksportWidoku.h"

#include <QBuffer>
#include <utility>
#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <climits>
#include <cmath>

namespace {

constexpr int kTrybPrzodkow = 2;
constexpr int kTrybWachlarz = 4;
constexpr int kTrybWszystkoWJednym = 5;
constexpr int kWidokRamki = 1;
constexpr int kWidokLiniowy = 2;
// What the tree pages' shared pictures may hold before they are let go.
constexpr qint64 kObrazyDrzewBajtow = 64 * 1024 * 1024;

QString naglowekListy(int tekst)
{
    return QStringLiteral("<BR><CENTER> <b>") + HtmlEscape(GetTekst(tekst)) + QStringLiteral("</b><BR></CENTER><HR>");
}

QString otwarcieWiersza(int& licznik)
{
    const QString w = licznik % 2 == 0 ? QStringLiteral("<tr class=\"WierszParzysty\" height=\"25\">")
                                       : QStringLiteral("<tr class=\"WierszNieParzysty\" height=\"25\">");
    ++licznik;
    return w;
}

// The data-scope profile's rules that decide what a tree box shows, laid
// over the view's working parameter set.
void profilDoWidoku(ZestawParametrow& z, const FiltrDanych& p)
{
    z.dataUrZyjacy = p.DataUrZyjacych;
    z.dataUrZmarly = p.DataUrZmarlych;
    z.dataUrZgon = p.DataZgonu;
    z.pokazTylkoTytul = p.DlaZastrzezonychPokazImieiNazwisko;
    z.usunDaneZas = p.UsunDaneZastrzezone;
    z.FormatOpisu = p.RodzajOpisu;
    z.datyOpisuZwiazku = p.DatyZwiazkow;
    z.Z_ZwiazkiMiejsce = p.ZwiazkiMiejsca;
}

// Every "#WIDOK_NUM_<id>" of the text that no further digit follows (so
// view 10000 leaves the placeholder of view 100005 alone) becomes the text.
void wstawLiczbe(QString& tekst, int idWidoku, const QString& liczba)
{
    const QString znacznik = QStringLiteral("#WIDOK_NUM_") + QString::number(idWidoku);
    qsizetype od = 0;
    while ((od = tekst.indexOf(znacznik, od)) >= 0) {
        const qsizetype koniec = od + znacznik.size();
        if (koniec < tekst.size() && tekst[koniec].isDigit()) {
            od = koniec;
            continue;
        }
        tekst.replace(od, znacznik.size(), liczba);
        od += liczba.size();
    }
}

QString czytajPlik(const QString& sciezka, bool* ok)
{
    QFile f(sciezka);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    QByteArray b = f.readAll();
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    return QString::fromUtf8(b);
}

// The tree list links the part of the view's person (the page `plik` in
// `liczba` parts) and names the parts.
void czesciNaLiscieDrzew(QString& tekstDrzew, const QString& plik, int czescKorzenia, int idKorzenia, int liczba)
{
    const QString link = plik + QLatin1Char('#') + QString::number(idKorzenia) + QLatin1Char('"');
    const qsizetype p = tekstDrzew.indexOf(link);
    if (p < 0)
        return;
    tekstDrzew.replace(p, link.size(),
                       CzesciStrony::Nazwa(plik, czescKorzenia) + QLatin1Char('#') + QString::number(idKorzenia) +
                           QLatin1Char('"'));
    const qsizetype a = tekstDrzew.indexOf(QLatin1String("</a>"), p);
    if (a < 0)
        return;
    QString lista = QStringLiteral(" <small>(") + HtmlEscape(GetTekst(340)) + QLatin1Char(':');
    for (int c = 0; c < liczba; ++c)
        lista += QStringLiteral(" <a href=\"") + CzesciStrony::Nazwa(plik, c) + QStringLiteral("\">") +
                 QString::number(c + 1) + QStringLiteral("</a>");
    tekstDrzew.insert(a + 4, lista + QStringLiteral(")</small>"));
}

// A drawing call of a part moved by `przesuniecie` to the left (a line of
// the script that is no drawing as it is).
void dopiszRysunek(QString& t, const QString& l, const ChartOutput::MiejsceRysunkuHTML* m, int przesuniecie)
{
    if (przesuniecie == 0 || !m || !m->liczby) {
        t += l;
        return;
    }
    // The numbers written as the chart writes them (a wide chart's are past
    // the six digits of the general form).
    t += QStringView(l).left(m->od0);
    t += LiczbaJS(m->v0 - przesuniecie);
    if (m->odcinek) {
        // x1 and x2 moved, what lies between them kept.
        t += QStringView(l).mid(m->od0 + m->dl0, m->od2 - m->od0 - m->dl0);
        t += LiczbaJS(m->v2 - przesuniecie);
        t += QStringView(l).mid(m->od2 + m->dl2);
    } else {
        t += QStringView(l).mid(m->od0 + m->dl0);
    }
}

} // namespace

struct SerwisWWW::DrzewoWToku
{
    Strona strona; // the tree page whose graphic page this is
    int id = 0;
    int idKorzenia = 0;
    QString nazwa;        // escaped
    bool rysunek = false; // the view has a chart (a person)
    // The page holds its root's anchor (a root that names no person, or one
    // left out of the drawing, has none): the tree list links the page's top.
    bool korzenNaStronie = true;
    ChartOutput out;
    ChartScene scena;
    QString otwarcieKanwy;
    std::vector<std::pair<QString, QByteArray>> obrazy; // the pictures the page shows first
    QString liniowa;                                    // the view's linear page
    // The writing of the tree drawn before this one: the pictures get their
    // names in the order of the trees, so this tree names its first new picture
    // once that one is written.
    std::shared_future<void> poprzednie;
    // The writing of this tree's HTML. The next tree's `poprzednie` shares
    // it, so letting go of it need not wait: the destructor does, before
    // the drawing and the output it writes go.
    std::shared_future<void> html;
    DrzewoWToku() = default;
    DrzewoWToku(const DrzewoWToku&) = delete;
    DrzewoWToku& operator=(const DrzewoWToku&) = delete;
    ~DrzewoWToku()
    {
        if (html.valid())
            html.wait();
    }
};

QString SerwisWWW::nazwanyObrazDrzewa(const QString& tresc)
{
    const std::lock_guard<std::mutex> straz(m_obrazyPlikowStraz);
    return m_obrazyPlikow.value(tresc);
}

QString SerwisWWW::adresObrazuDrzewa(const QString& tresc, std::vector<std::pair<QString, QByteArray>>& nowe)
{
    const std::lock_guard<std::mutex> straz(m_obrazyPlikowStraz);
    QString& plik = m_obrazyPlikow[tresc];
    if (plik.isEmpty()) {
        plik = QStringLiteral("image/t") + QString::number(m_obrazyPlikow.size()) + QStringLiteral(".png");
        nowe.emplace_back(QStringLiteral("drzewa/") + plik, QByteArray::fromBase64(tresc.toLatin1()));
    }
    return plik;
}

void SerwisWWW::zapiszDrzewo(DrzewoWToku& d)
{
    ZapiszHtmlGraficzny(d.out, d.scena, d.otwarcieKanwy);
    d.scena = ChartScene();
}

void SerwisWWW::zakonczDrzewo(DrzewoWToku& d)
{
    for (const auto& [plik, bajty] : d.obrazy)
        if (!m_pliki || !m_pliki->Zapisz(plik, bajty))
            m_zapisNieudany = true;
    d.obrazy.clear();
    // The graphic page goes in the frame of its tree page.
    Strona poprzednia = std::exchange(m_strona, d.strona);
    ChartOutput& out = d.out;
    const QString& nazwa = d.nazwa;
    if (out.UzyteKlasy)
        out.ListaHTML.prepend(QStringLiteral("<style type=\"text/css\">\r\n") + out.KlasyHTML +
                              QStringLiteral("</style>"));
    qint64 rozmiar = 0;
    for (const QStringList* l : {&out.ListaHTML, &out.ListaRysowania})
        for (const QString& linia : *l)
            rozmiar += linia.size() + 2;
    if (rozmiar > m_sr.bajtowDrzewa ||
        out.ListaHTML.size() + out.ListaRysowania.size() > qsizetype(m_sr.elementowCzesciDrzewa) + 3) {
        // Still too large for a browser, or more elements than it builds in
        // good time: parts of the chart side by side.
        drzewoWCzesciach(out, d.id, d.idKorzenia, nazwa, rozmiar);
    } else {
        // The page's text is made once, in place, and the drawing's lines
        // let go of: a tree of many boxes is held once, not three times.
        QString t;
        t.reserve(rozmiar + nazwa.size() + 32);
        t += QStringLiteral("<BR><center>") + nazwa + QStringLiteral("</center><BR>");
        const auto dopisz = [&t](QStringList& lista) {
            for (qsizetype i = 0; i < lista.size(); ++i) {
                if (i > 0)
                    t += QLatin1String("\r\n");
                t += lista[i];
            }
            lista = QStringList();
        };
        dopisz(out.ListaHTML);
        t += QLatin1String("\r\n");
        dopisz(out.ListaRysowania);
        const QString strona = RenderujStrone(stronaGraficzna(std::move(t)));
        if (!ZapiszStrone(strona, QStringLiteral("drzewa/h_drzewo_") + QString::number(d.id) + QStringLiteral(".html")))
            m_zapisNieudany = true;
    }
    if (!d.korzenNaStronie) {
        const QString plik = QStringLiteral("drzewa/h_drzewo_") + QString::number(d.id) + QStringLiteral(".html");
        TekstDrzew.replace(plik + QLatin1Char('#') + QString::number(d.idKorzenia) + QLatin1Char('"'),
                           plik + QLatin1Char('"'));
    }
    m_strona = std::move(poprzednia);
}

void SerwisWWW::drzewoWCzesciach(ChartOutput& out, int id, int idKorzenia, const QString& nazwa, qint64 rozmiar)
{
    QStringList& html = out.ListaHTML;
    QStringList& rys = out.ListaRysowania;
    // The page's own lines: the style block, the canvas block's opening and
    // its end; the boxes between, each as the chart's sink recorded it.
    qsizetype plotno = -1;
    for (qsizetype i = 0; i < html.size() && plotno < 0; ++i)
        if (html[i].startsWith(QLatin1String("<div id=\"canvas_view\"")))
            plotno = i;
    if (plotno < 0 || html.size() - plotno < 3)
        plotno = 0;
    const ChartOutput::MiejsceBlokuHTML bezMiejsca;
    const auto miejsce = [&out, &bezMiejsca, plotno](qsizetype i) -> const ChartOutput::MiejsceBlokuHTML& {
        const qsizetype k = i - plotno - 1;
        return k >= 0 && k < qsizetype(out.MiejscaHTML.size()) ? out.MiejscaHTML[size_t(k)] : bezMiejsca;
    };
    const auto lewa = [&miejsce](qsizetype i) { return miejsce(i).lewa == INT_MIN ? 0 : miejsce(i).lewa; };
    // The cuts: the chart is split across its width where the boxes left of
    // a cut hold an even share of the page.
    std::vector<std::pair<int, qsizetype>> ramki; // left edge, line
    qint64 bajtyRamek = 0;
    for (qsizetype i = plotno + 1; i + 1 < html.size(); ++i) {
        ramki.emplace_back(lewa(i), i);
        bajtyRamek += html[i].size();
    }
    std::stable_sort(ramki.begin(), ramki.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const qint64 cel = std::max<qint64>(1, m_sr.bajtowDrzewa * 3 / 4);
    const qint64 naCzesc = std::max(1, m_sr.elementowCzesciDrzewa);
    // The browser builds the drawings' lines as elements too.
    const qint64 elementy = static_cast<qint64>(ramki.size()) + rys.size();
    const int czesci = static_cast<int>(
        std::min<qint64>(std::max<size_t>(1, ramki.size()),
                         std::max<qint64>((rozmiar + cel - 1) / cel, (elementy + naCzesc - 1) / naCzesc)));
    std::vector<int> ciecia{INT_MIN};
    qint64 suma = 0;
    for (const auto& r : ramki) {
        suma += html[r.second].size();
        if (static_cast<int>(ciecia.size()) < czesci &&
            suma * czesci >= bajtyRamek * static_cast<qint64>(ciecia.size()) && r.first > ciecia.back())
            ciecia.push_back(r.first);
    }
    const int liczba = static_cast<int>(ciecia.size());
    ciecia.push_back(INT_MAX);
    ramki = {};
    const QString& otwarcie = html[plotno];
    double szerokosc = 0; // the canvas's
    const qsizetype w = otwarcie.indexOf(QLatin1String(";width:"));
    if (w >= 0)
        szerokosc = QStringView(otwarcie).mid(w + 7, otwarcie.indexOf(QLatin1String("px"), w) - w - 7).toDouble();
    const QString plik = QStringLiteral("drzewa/h_drzewo_") + QString::number(id) + QStringLiteral(".html");
    // A little of the part before it on the left of each part, so that a
    // box cut off at the edge is still seen whole on one side.
    constexpr int kZakladka = 40;
    constexpr int kPrawyMargines = 600;
    const auto czescX = [&ciecia, liczba](double x) {
        // The last cut at or left of x.
        int c = static_cast<int>(std::upper_bound(ciecia.begin() + 1, ciecia.begin() + liczba, x,
                                                  [](double v, int cut) { return v < cut; }) -
                                 ciecia.begin()) -
                1;
        return std::clamp(c, 0, liczba - 1);
    };
    // Each box to its part in one pass, in the page's order, and the
    // persons it anchors.
    std::vector<std::vector<qsizetype>> ramkiCzesci(static_cast<size_t>(liczba));
    for (qsizetype i = plotno + 1; i + 1 < html.size(); ++i) {
        const int c = czescX(lewa(i));
        ramkiCzesci[size_t(c)].push_back(i);
        const int osoba = miejsce(i).osoba;
        const auto wo = osoba != -1 ? m_widokiOsob.find(osoba) : m_widokiOsob.end();
        const qsizetype k = wo == m_widokiOsob.end() ? -1 : wo->id.lastIndexOf(id);
        if (k >= 0) {
            if (wo->czesci.size() <= k)
                wo->czesci.resize(k + 1);
            wo->czesci[k] = c;
        }
    }
    // Each drawing to every part it reaches; a line of the script that is
    // no drawing to every part.
    struct Rysunek
    {
        const ChartOutput::MiejsceRysunkuHTML* miejsce;
        int od;
        int doCzesci;
    };
    std::vector<Rysunek> rysunki;
    rysunki.reserve(static_cast<size_t>(rys.size()));
    size_t m = 0;
    for (qsizetype i = 0; i < rys.size(); ++i) {
        while (m < out.MiejscaRysowania.size() && out.MiejscaRysowania[m].linia < i)
            ++m;
        const ChartOutput::MiejsceRysunkuHTML* r =
            m < out.MiejscaRysowania.size() && out.MiejscaRysowania[m].linia == i ? &out.MiejscaRysowania[m] : nullptr;
        if (!r || !r->liczby) {
            rysunki.push_back({r, 0, liczba - 1});
            continue;
        }
        const double lewaR = r->odcinek ? std::min(r->v0, r->v2) : r->v0;
        const double prawaR = r->odcinek ? std::max(r->v0, r->v2) : r->v0 + r->v2;
        rysunki.push_back({r, czescX(lewaR - kPrawyMargines), czescX(prawaR + kZakladka)});
    }
    for (int c = 0; c < liczba; ++c) {
        const int doX = ciecia[size_t(c) + 1];
        const int przesuniecie = c == 0 ? 0 : ciecia[size_t(c)] - kZakladka;
        QString t = QStringLiteral("<BR><center>") + nazwa + QStringLiteral("</center>") +
                    CzesciStrony::Nawigacja(plik, c, liczba);
        t.reserve(static_cast<qsizetype>(rozmiar / liczba + rozmiar / 8));
        for (qsizetype i = 0; i < plotno; ++i)
            t += html[i] + QStringLiteral("\r\n");
        QString o = otwarcie;
        if (w >= 0 && szerokosc > 0) {
            const double prawa =
                c + 1 == liczba ? szerokosc : std::min<double>(szerokosc, double(doX) + kPrawyMargines);
            const qsizetype koniec = o.indexOf(QLatin1String("px"), w);
            o.replace(w + 7, koniec - w - 7, QString::number(static_cast<qint64>(prawa - przesuniecie)));
        }
        t += o;
        // Each box is on one part only: its line is let go of once written.
        for (qsizetype i : ramkiCzesci[size_t(c)]) {
            t += QLatin1String("\r\n");
            const ChartOutput::MiejsceBlokuHTML& b = miejsce(i);
            if (przesuniecie == 0 || b.lewa == INT_MIN)
                t += html[i];
            else
                t += QStringView(html[i]).left(b.odLewej) + QString::number(b.lewa - przesuniecie) +
                     QStringView(html[i]).mid(b.odLewej + b.dlLewej);
            html[i] = QString();
        }
        ramkiCzesci[size_t(c)] = {};
        t += QStringLiteral("\r\n") + html.constLast();
        for (qsizetype i = 0; i < rys.size(); ++i) {
            const Rysunek& r = rysunki[size_t(i)];
            if (c < r.od || c > r.doCzesci)
                continue;
            t += QLatin1String("\r\n");
            dopiszRysunek(t, rys[i], r.miejsce, przesuniecie);
            // A drawing's last part lets its line go.
            if (c == r.doCzesci && r.miejsce)
                rys[i] = QString();
        }
        const QString strona = RenderujStrone(stronaGraficzna(std::move(t)));
        if (!ZapiszStrone(strona, CzesciStrony::Nazwa(plik, c)))
            m_zapisNieudany = true;
    }
    czesciNaLiscieDrzew(TekstDrzew, plik, czescDrzewa(id, idKorzenia), idKorzenia, liczba);
}

int SerwisWWW::czescDrzewa(int idWidoku, int idOsoby) const
{
    const auto w = m_widokiOsob.constFind(idOsoby);
    if (w == m_widokiOsob.cend())
        return 0;
    const qsizetype i = w->id.lastIndexOf(idWidoku);
    return i >= 0 && i < w->czesci.size() ? w->czesci[i] : 0;
}

// ---- trees -----------------------------------------------------------------------

QString LinkiDrzewOsoby(const TDaneOsoby& osoba, const IdList& idWidokow, const QStringList& nazwyWidokow,
                        const ZakresId& zakres)
{
    QString html;
    for (qsizetype i = 0; i < idWidokow.size(); ++i) {
        const int id = idWidokow[i];
        if (!zakres.Obejmuje(id))
            continue;
        const QString nazwa = i < nazwyWidokow.size() ? nazwyWidokow[i] : QString();
        html += QStringLiteral("<a href=\"../drzewa/h_drzewo_") + QString::number(id) + QStringLiteral(".html#") +
                QString::number(osoba.Id) +
                QStringLiteral("\"><img border=\"0\" src=\"../media/drzewo.gif\" title=\"") + TextToHtml(nazwa) +
                QStringLiteral("\"></a> ");
    }
    return html;
}

QString SerwisWWW::IkonyDrzew(const TDaneOsoby& osoba) const
{
    const auto it = m_widokiOsob.constFind(osoba.Id);
    if (it == m_widokiOsob.cend())
        return {};
    // A person's icons stand on every list that names him and on his and
    // his unions' pages: made once, after the tree pages.
    const auto gotowe = m_ikonyDrzew.constFind(osoba.Id);
    if (gotowe != m_ikonyDrzew.cend())
        return QString::fromUtf8(*gotowe);
    QString h = LinkiDrzewOsoby(osoba, it->id, it->nazwy, m_zakres);
    // A tree page in parts: the link goes to the part that shows the person.
    for (qsizetype i = 0; i < it->czesci.size(); ++i)
        if (const int c = it->czesci[i]; c > 0) {
            const QString plik = QStringLiteral("h_drzewo_") + QString::number(it->id[i]) + QStringLiteral(".html");
            h.replace(plik + QLatin1Char('#') + QString::number(osoba.Id) + QLatin1Char('"'),
                      CzesciStrony::Nazwa(plik, c) + QLatin1Char('#') + QString::number(osoba.Id) + QLatin1Char('"'));
        }
    QByteArray zapamietane = h.toUtf8();
    zapamietane.squeeze();
    m_ikonyDrzew.insert(osoba.Id, zapamietane);
    return h;
}

bool SerwisWWW::korzenUkryty(const TWidok& widok) const
{
    if (widok.cIdOsoby < 1)
        return false;
    // A root that names no person is kept back as a hidden one is: the
    // view's name and designation may still tell of the person it was.
    const TDaneOsoby* korzen = m_baza.FindOsoba(widok.cIdOsoby);
    return !korzen || m_canvas.CzyOsobaUkryta(korzen);
}

QString SerwisWWW::nazwaWidoku(const TWidok& widok) const
{
    if (!korzenUkryty(widok))
        return widok.Nazwa;
    // The view's kind and its place among the saved views, as a new view is
    // named by its kind.
    int numer = 0;
    for (int i = 0; i < m_baza.Widoki.Count(); ++i)
        if (m_baza.Widoki.At(i) == &widok) {
            numer = i + 1;
            break;
        }
    return GetTekst(318) + QLatin1Char(' ') + widok.GetTypText() + QLatin1Char(' ') + QString::number(numer);
}

QString SerwisWWW::PageProducerWidokHTMLTag(const QString& tag)
{
    const bool strona = m_strona.rodzaj == RodzajStrony::Drzewa && m_strona.widok != -1;
    if (tag == QLatin1String("TOP_M"))
        return strona ? QStringLiteral("../") : QString();
    if (tag == QLatin1String("WIDOK"))
        return strona && (m_u.DrzewaLiniowe || m_u.DrzewaGraficzne) ? StronaDrzewa() : QString();
    return {};
}

QString SerwisWWW::PageProducerBezposredniHTMLTag(const QString& tag) const
{
    if (tag == QLatin1String("TOP_M"))
        return QStringLiteral("../");
    if ((m_strona.rodzaj == RodzajStrony::DrzewoGraficzne && tag == QLatin1String("WIDOK_HTML")) ||
        (m_strona.rodzaj == RodzajStrony::ZdjeciaGrupowe && tag == QLatin1String("ZDJECIE_GRUPOWE")) ||
        (m_strona.rodzaj == RodzajStrony::Zrodla && tag == QLatin1String("ZRODLO_ODWOLANIA")))
        return m_strona.tresc;
    return {};
}

QString SerwisWWW::StronaDrzewa()
{
    m_ikonyDrzew.clear();
    const TWidok* zapisany = m_baza.FindWidok(m_strona.widok);
    if (!zapisany)
        return {};
    const QString nazwa = HtmlEscape(nazwaWidoku(*zapisany));
    if (zapisany->cIdOsoby < 1)
        return QStringLiteral("<BR><CENTER> <b>") + HtmlEscape(GetTekst(207)) + QStringLiteral(" : ") + nazwa +
               QStringLiteral("</b><BR></CENTER><HR>");

    // A working copy: the saved view is never changed.
    TWidokChart widok(*zapisany, &m_baza);
    widok.ZnajdzZdjecie = [this](int id) { return zdjecie(id); };
    widok.OpisSerwisu = m_kontekst.opisOsoby;
    widok.SetBitmapSize(100, 100);
    TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    // The website shows a fan as the ancestors tree of its person.
    if (u.Tryb == kTrybWachlarz)
        u.Tryb = kTrybPrzodkow;
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    ChartBuildContext kontekst;
    // The run holds the database's index of the children's unions: a tree
    // page does not index every union again for itself.
    kontekst.RodzinaDzieckaZIndeksu = [this](int idOsoby) { return m_baza.FindRodzinaByDziecko(idOsoby, false); };
    BudujWidok(kontekst, widok);
    widok.ApplyZestawParametrow(u.IDZestaw);
    u.Skala = 100;
    profilDoWidoku(u.Zestaw, p);
    widok.BuildOpisy(nullptr, 1, true);
    widok.ApplyUkryte(nullptr, true);
    const int id = zapisany->ID;
    const QString podpisWidoku = nazwaWidoku(*zapisany);
    // The shown persons are published; the multimedia and events of one
    // whose data are withheld are not, as with the persons of the families.
    const bool usun = p.UsunDaneZastrzezone;
    // The persons the view shows, in order: the view goes into the lists of
    // those whose anchors the drawn page holds, so no link into the page
    // names a person it lacks.
    std::vector<int> pokazane;
    const auto pokazana = [this, usun, &pokazane](const TDaneOsoby& osoba) {
        pokazane.push_back(osoba.Id);
        return !usun || IsOsobaVisible(osoba, m_kontekst.opisOsoby.hideLiving);
    };
    MarkOsobyWidoku(widok, nullptr, pokazana, &m_zakres);
    widok.ApplyZestawParametrow(u.IDZestaw);
    profilDoWidoku(u.Zestaw, p);
    // The sizes at scale 100 are the stored ones (the box width made even).
    u.WysNagRob = u.WysNag;
    u.WysWierszRob = u.WysWiersz;
    u.SetSzerokosc(u.SzerokoscOrg);
    u.SzerokoscPicture = u.SzerokoscOrgPicture;
    u.OdstepOsoby = u.OdstepOsobyOrg;
    u.OdstepPokolenia = u.OdstepPokoleniaOrg;
    u.MarginesDrzewaX = u.MarginesDrzewaXOrg;
    u.MarginesDrzewaYTop = u.MarginesDrzewaYOrgTop;
    u.MarginesDrzewaYBot = u.MarginesDrzewaYOrgBot;
    UlozWidok(widok);
    // An All-In-One view's persons and unions are the nodes of its graph,
    // which its element tree lacks: they are published as the other kinds'
    // shown persons and unions are.
    if (u.Tryb == kTrybWszystkoWJednym) {
        for (const KVDrzewoItem& n : widok.Graf.Osoby) {
            if (!n.person)
                continue;
            m_zakres.Dodaj(n.person->Id);
            if (!pokazana(*n.person))
                continue;
            for (int idZdjecia : n.person->Zdjecia)
                m_zakres.Dodaj(idZdjecia);
            for (int idZdarzenia : n.person->Zdarzenia)
                m_zakres.Dodaj(idZdarzenia);
        }
        for (const KVDrzewoItem& n : widok.Graf.Rodziny)
            if (n.union_)
                m_zakres.Dodaj(n.union_->ID);
    }

    // The graphic page: the chart drawn for the website (its boxes carry the
    // persons' anchors and links), its HTML written from the drawing.
    auto d = std::make_shared<DrzewoWToku>();
    d->strona = m_strona;
    d->id = id;
    d->idKorzenia = zapisany->cIdOsoby;
    d->nazwa = nazwa;
    d->rysunek = true;
    ChartOutput& out = d->out;
    out.Serwis = true;
    out.Obrazy.restartSharingPictures(m_obrazyDrzew);
    // A tree of more boxes than a browser draws at once in good time (the
    // canvas block counts as one): the boxes' styles as classes of a style
    // block ahead of them, each written once, and its embedded pictures as
    // files in drzewa/image/, each distinct picture once a run.
    out.KlasyPonadRamek = static_cast<qint64>(m_sr.ramekDrzewaInline) - 1;
    DrzewoWToku* wToku = d.get();
    out.AdresObrazuHTML = [this, wToku](const QString& tresc) {
        if (wToku->poprzednie.valid()) {
            // A picture an earlier tree named keeps its name, found without
            // waiting: the trees after this one name none before it is done.
            if (QString plik = nazwanyObrazDrzewa(tresc); !plik.isEmpty())
                return plik;
            wToku->poprzednie.wait();
            wToku->poprzednie = {};
        }
        return adresObrazuDrzewa(tresc, wToku->obrazy);
    };
    // Where each box and drawing stands, for a page split across its width.
    out.MiejscaHTMLZapisz = true;
    d->scena = RysujHtmlGraficzny(out, widok, true, d->otwarcieKanwy);
    const QSet<int> naStronie = OsobyZKotwicaHTML(d->scena);
    for (int idOsoby : pokazane) {
        if (!naStronie.contains(idOsoby))
            continue;
        WidokiOsoby& w = m_widokiOsob[idOsoby];
        if (w.id.isEmpty() || w.id.constLast() != id) {
            w.id.append(id);
            w.nazwy.append(podpisWidoku);
        }
    }
    d->korzenNaStronie = naStronie.contains(zapisany->cIdOsoby);
    if (m_obrazyDrzew.pictureBytes() > kObrazyDrzewBajtow)
        m_obrazyDrzew.clear();
    widok.ComputeStatystyka();
    wstawLiczbe(TekstDrzew, id, QString::number(widok.Widok.LiczbaOsobV));
    if (m_drzewaWPotoku) {
        m_drzewoWToku = std::move(d);
    } else {
        zapiszDrzewo(*d);
        zakonczDrzewo(*d);
    }
    return QStringLiteral("<BR><CENTER> <b>") + nazwa + QStringLiteral("</b><BR></CENTER><HR>");
}

QString SerwisWWW::ListaWidokow()
{
    const auto wymieniony = [this](const TWidok& w) {
        if (!m_u.CzyWybraneRodziny(w.Rodzina) || w.ID == TWidok::IdDomyslny || w.Ustawienia.Tryb == kTrybWachlarz)
            return false;
        // A view without a person has no graphic page to link.
        if (w.cIdOsoby < 1)
            return false;
        return (w.TypZob == kWidokRamki && m_u.DrzewaGraficzne) || (w.TypZob == kWidokLiniowy && m_u.DrzewaLiniowe);
    };
    const auto wiersz = [this](TWidok& w, int& licznik, bool grupy) -> QString {
        const QString id = QString::number(w.ID);
        // A view of a hidden root person goes under its neutral caption,
        // without its own designation and without a monograph, which would
        // be listed under the view's name and tell of its person.
        const bool ukryty = korzenUkryty(w);
        const QString link = ukryty ? QString() : LinkMonografii(w.ID, w.Nazwa, 3, QString());
        const QString otwarcie = otwarcieWiersza(licznik);
        QString h = otwarcie + QStringLiteral("<td width=\"25\" style=\"text-align:right\">") +
                    QString::number(licznik) + QStringLiteral("</td><td><a href=\"drzewa/h_drzewo_") + id +
                    QStringLiteral(".html#") + QString::number(w.cIdOsoby) + QStringLiteral("\">") +
                    HtmlEscape(nazwaWidoku(w)) +
                    QStringLiteral("</a></td><td width=\"40px\" style=\"text-align:center\">") +
                    QStringLiteral("#WIDOK_NUM_") + id + QStringLiteral("</td><td width=\"150\">") +
                    HtmlEscape(w.GetFieldText(14, &m_baza)) + QStringLiteral("</td><td width=\"150\">") +
                    (ukryty ? QString() : HtmlEscape(w.GetFieldText(162, &m_baza))) + QStringLiteral("&nbsp;</td>");
        if (grupy)
            h += link.isEmpty() ? QStringLiteral("<td width=\"80\">&nbsp;</td>")
                                : QStringLiteral("<td width=\"80\" align=\"right\">") + link + QStringLiteral("</td>");
        else
            h += link.isEmpty() ? QStringLiteral("<td>&nbsp;</td>")
                                : QStringLiteral("<td>") + link + QStringLiteral("</td>");
        return h + QStringLiteral("</tr>");
    };
    QString h = naglowekListy(145);
    if (m_u.DrzewaWGrupach) {
        for (const UstawieniaSerwisuWWW::GrupaDrzew& g : m_u.GrupyDrzew) {
            QString wiersze;
            int licznik = 0;
            for (int idWidoku : g.widoki)
                for (const auto& w : m_baza.Widoki)
                    if (w && w->ID == idWidoku && wymieniony(*w))
                        wiersze += wiersz(*w, licznik, true);
            if (licznik > 0)
                h += HtmlEscape(g.nazwa) +
                     QStringLiteral("<table class=\"TabelaListaOsob\" style=\"margin-left:30px;margin-top:5px;"
                                    "margin-bottom:20px\" width=95% cellspacing=0 cellpadding=0 border=0>") +
                     wiersze + QStringLiteral("</table>");
        }
        return h;
    }
    h += QStringLiteral("<table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=0 border=0>");
    int licznik = 0;
    for (const auto& w : m_baza.Widoki)
        if (w && wymieniony(*w))
            h += wiersz(*w, licznik, false);
    return h + QStringLiteral("</table>");
}

bool SerwisWWW::generujStronyDrzew()
{
    const int n = static_cast<int>(m_baza.Widoki.Count());
    const auto wGrupie = [this](int id) {
        for (const UstawieniaSerwisuWWW::GrupaDrzew& g : m_u.GrupyDrzew)
            if (g.widoki.contains(id))
                return true;
        return false;
    };
    // Each tree's HTML is written from its drawing on a thread of its own
    // while this one draws the next trees: the writing reads nothing of the
    // database or of the run but the pictures' names, which are given out in
    // the order of the trees (see DrzewoWToku). Each tree's files then go
    // out from here in the order of the trees, as they would one tree after
    // the other.
    // At most this many trees written at once, and this many drawn ahead
    // (most views are small, a few large: a small one waits behind a large).
    constexpr size_t kPisanych = 4;
    constexpr size_t kWToku = 16;
    m_drzewaWPotoku = true;
    std::deque<std::shared_ptr<DrzewoWToku>> wToku;
    std::shared_future<void> ostatnie; // the writing of the last tree drawn
    const auto zakonczPierwsze = [this, &wToku] {
        const std::shared_ptr<DrzewoWToku> d = std::move(wToku.front());
        wToku.pop_front();
        if (d->html.valid())
            d->html.wait();
        if (d->rysunek)
            zakonczDrzewo(*d);
        return !m_zapisNieudany &&
               (!m_u.DrzewaLiniowe || ZapiszStrone(d->liniowa, QStringLiteral("drzewa/drzewo_") +
                                                                   QString::number(d->id) + QStringLiteral(".html")));
    };
    const auto gotowe = [](const DrzewoWToku& d) {
        return !d.html.valid() || d.html.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) {
        const TWidok* w = m_baza.Widoki.At(i);
        if (!w || !m_u.CzyWybraneRodziny(w->Rodzina) || w->ID == TWidok::IdDomyslny)
            continue;
        if (m_u.DrzewaWGrupach && !wGrupie(w->ID))
            continue;
        m_zakres.Dodaj(w->ID);
        const QString strona =
            RenderujStrone({.rodzaj = RodzajStrony::Drzewa, .top = QStringLiteral("../"), .widok = w->ID});
        std::shared_ptr<DrzewoWToku> d = std::exchange(m_drzewoWToku, nullptr);
        if (!d)
            d = std::make_shared<DrzewoWToku>();
        d->id = w->ID;
        d->liniowa = strona;
        if (d->rysunek) {
            d->poprzednie = ostatnie;
            DrzewoWToku* t = d.get();
            d->html = std::async(std::launch::async, [this, t] { zapiszDrzewo(*t); }).share();
            ostatnie = d->html;
        }
        wToku.push_back(std::move(d));
        // The trees written so far go out; the run draws ahead of them by a
        // few trees at most.
        const auto pisane = [&wToku, &gotowe] {
            return static_cast<size_t>(
                std::count_if(wToku.cbegin(), wToku.cend(), [&gotowe](const auto& t) { return !gotowe(*t); }));
        };
        while (ok && !wToku.empty() && (gotowe(*wToku.front()) || wToku.size() > kWToku || pisane() >= kPisanych))
            ok = zakonczPierwsze();
        if (!ok)
            break;
        if (m_ustawPostep)
            m_ustawPostep(i * 50 / (n + 1));
        if (przerwane())
            ok = false;
    }
    while (ok && !wToku.empty())
        ok = zakonczPierwsze();
    // After a stop or a failure trees may still be written: their threads
    // name pictures in the run's list, which the run's end empties, so they
    // end here.
    for (const auto& t : wToku)
        if (t->html.valid())
            t->html.wait();
    m_drzewaWPotoku = false;
    return ok;
}

// ---- family history ----------------------------------------------------------------

namespace {

bool zdarzenieHistorii(const TZdarzenie* e)
{
    return e && e->Dotyczy == TZdarzenie::DotyczyHistoria;
}

// The events of the family history in its order, looked up through the
// canvas's index of the run: the database finds an event by walking all of
// them, and a hash of its own would walk them all again for a small site.
std::vector<const TZdarzenie*> zdarzeniaHistorii(const KVBaza& baza, ReportCanvas& canvas)
{
    std::vector<const TZdarzenie*> l;
    for (int id : baza.Historia)
        if (const TZdarzenie* e = canvas.Zdarzenie(id); zdarzenieHistorii(e))
            l.push_back(e);
    return l;
}

} // namespace

QString SerwisWWW::ListaHistorii()
{
    const int regula = m_canvas.ProfilWyswietlania.Historia;
    QString h = naglowekListy(191) +
                QStringLiteral("<table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=0 border=0>");
    int licznik = 0;
    for (const TZdarzenie* e : zdarzeniaHistorii(m_baza, m_canvas)) {
        if (!m_u.CzyWybraneRodziny(e->Rodzina) || !CzyWZakresie(regula, e->Prywatne))
            continue;
        m_zakres.Dodaj(e->ID);
        const QString i = QString::number(e->ID);
        const QString otwarcie = otwarcieWiersza(licznik);
        h += otwarcie + QStringLiteral("<td width=25>") + QString::number(licznik) +
             QStringLiteral("</td><td  width=250>") + HtmlEscape(e->Nazwa) + QStringLiteral("</td><td width=120>") +
             HtmlEscape(e->Data.ToDisplayText(false, true)) + QStringLiteral("</td><td width=120>") +
             HtmlEscape(e->Miejsce) + QStringLiteral("</td><td width=120>") + HtmlEscape(e->Grupa) +
             QStringLiteral("</td><td><a href=\"historia/his_") + i + QStringLiteral(".html\">") +
             HtmlEscape(GetTekst(146)) + QStringLiteral("</a>") + LinkMonografii(e->ID, e->Nazwa, 4, QString()) +
             QStringLiteral("</td></tr>");
    }
    return h + QStringLiteral("</table>");
}

QString SerwisWWW::PageProducerHistoriaHTMLTag(const QString& tag)
{
    const bool strona = m_strona.rodzaj == RodzajStrony::Historia && m_strona.historia != -1;
    if (tag == QLatin1String("TOP_M"))
        return strona ? QStringLiteral("../") : QString();
    if (tag == QLatin1String("HISTORIA"))
        return strona ? OpisHistorii() : QString();
    return {};
}

QString SerwisWWW::OpisHistorii()
{
    const TZdarzenie* e = zdarzenie(m_strona.historia);
    if (!e)
        return {};
    QString h = QStringLiteral("<BR><CENTER> <b>") + HtmlEscape(e->Nazwa) + QStringLiteral("</b>");
    if (!e->Miejsce.isEmpty())
        h += QStringLiteral(" &#149; ") + HtmlEscape(e->Miejsce);
    const QString data = e->Data.ToDisplayText(false, true);
    if (!data.isEmpty())
        h += QStringLiteral(" &#149; ") + HtmlEscape(data);
    h += LinkMonografii(e->ID, e->Nazwa, 4, QStringLiteral("../")) + QStringLiteral("</CENTER><HR>");
    h += TextToHtml(e->Opis);

    static const QString kKomorka = QStringLiteral("<td class=\"komorki\" valign=\"top\">");
    QString wiersze;
    int numer = 0;
    for (int id : e->Zdjecia) {
        const TZdjecie* z = zdjecie(id);
        if (!z || !m_canvas.CzyMultimediaWZakresie(*z))
            continue;
        ++numer;
        wiersze += QStringLiteral("<tr>") + kKomorka + QString::number(numer) + QStringLiteral("</td>") + kKomorka +
                   HtmlEscape(z->Nazwa) + QStringLiteral("</td>") + kKomorka +
                   HtmlEscape(z->Data.ToDisplayText(false, true)) + QStringLiteral("</td>");
        m_zakres.Dodaj(z->ID);
        const QString web = HtmlMultimediow(*z, &m_baza, true, gRozmiarMiniaturHtml, m_u.KopiujMultimedia, &m_kontekst);
        if (z->Typ == TZdjecie::TypZdjecie)
            wiersze += kKomorka + QStringLiteral("<table width=\"400\"><td width=\"100\" valign=\"top\">") + web +
                       QStringLiteral("</td><td valign=\"top\">") + TextToHtml(z->Opis) +
                       QStringLiteral("&nbsp;</td></tr></table>");
        else
            wiersze +=
                kKomorka + (z->Opis.isEmpty() ? QString() : TextToHtml(z->Opis) + QStringLiteral("<BR><BR>")) + web;
        wiersze += QStringLiteral("</td></tr>\r\n");
    }
    if (numer == 0)
        return h;
    return h + QStringLiteral("<H2>Multimedia</H2>\r\n") +
           QStringLiteral("<table style=\"border-collapse: collapse\" cellspacing=\"0\" border=\"0\" width=\"100%\">"
                          "<tr><td class=\"tabela_naglowek\" width=\"40\" valign=\"top\" align=\"left\">") +
           HtmlEscape(GetTekst(206)) +
           QStringLiteral("</td><td class=\"tabela_naglowek\" width=\"200\" valign=\"top\" align=\"left\">") +
           HtmlEscape(GetTekst(121)) +
           QStringLiteral("</td><td class=\"tabela_naglowek\" width=\"100\" valign=\"top\" align=\"left\">") +
           HtmlEscape(GetTekst(118)) +
           QStringLiteral("</td><td class=\"tabela_naglowek\" valign=\"top\" align=\"left\" colspan=\"2\">") +
           HtmlEscape(GetTekst(117)) + QStringLiteral("</td></tr>") + wiersze + QStringLiteral("</table>");
}

bool SerwisWWW::generujStronyHistorii()
{
    const int regula = m_canvas.ProfilWyswietlania.Historia;
    bool ok = true;
    for (const TZdarzenie* e : zdarzeniaHistorii(m_baza, m_canvas)) {
        if (!m_u.CzyWybraneRodziny(e->Rodzina) || !CzyWZakresie(regula, e->Prywatne))
            continue;
        if (!ZapiszStrone(
                RenderujStrone({.rodzaj = RodzajStrony::Historia, .top = QStringLiteral("../"), .historia = e->ID}),
                QStringLiteral("historia/his_") + QString::number(e->ID) + QStringLiteral(".html"))) {
            ok = false;
            break;
        }
    }
    return ok;
}

// ---- group photos ------------------------------------------------------------------

QString SerwisWWW::ListaZdjecGrupowych()
{
    QString h = naglowekListy(283) +
                QStringLiteral("<table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=0 border=0>");
    int licznik = 0;
    for (const auto& z : m_baza.ZdjeciaGrupowe) {
        if (!z || !m_u.CzyWybraneRodziny(z->Rodzina) || !m_canvas.CzyZdjecieGrupoweWZakresie(z.get()))
            continue;
        const QString id = QString::number(z->ID);
        const QString obraz = QStringLiteral("zg/zg_") + id + QStringLiteral(".jpg");
        bool jest = m_pliki && m_pliki->Zawiera(obraz);
        const QString plik = z->GetPlik(false);
        if (!jest && FileExistsEx(plik)) {
            QImageReader czytnik(plik);
            czytnik.setAutoTransform(true);
            const QImage img = czytnik.read();
            QByteArray bajty;
            QBuffer bufor(&bajty);
            bufor.open(QIODevice::WriteOnly);
            if (!img.isNull() && QImageWriter(&bufor, "JPEG").write(img) && m_pliki && m_pliki->Zapisz(obraz, bajty)) {
                jest = true;
                MiniaturaWWW(plik, obraz, 150);
            }
        }
        h += otwarcieWiersza(licznik) +
             QStringLiteral("<td style=\"padding:5\" width=\"130\" align=\"center\" valign=\"top\">");
        // A photo whose picture could not be published keeps its row, without
        // a thumbnail that would name no file.
        if (jest)
            h += QStringLiteral("<a href=\"zg/zg_") + id +
                 QStringLiteral(".html\"><img class=\"zdjecieZgLista\" src=\"") +
                 (QStringLiteral("zg/zg_") + id + QStringLiteral("_min.bmp")).toLower() + QStringLiteral("\"></a>");
        else
            h += QStringLiteral("&nbsp;");
        h += QStringLiteral("</td><td style=\"padding:5;font-family:tahoma;font-size:8pt\" align=\"left\" "
                            "valign=\"top\"><b><a href=\"zg/zg_") +
             id + QStringLiteral(".html\">") + HtmlEscape(z->Nazwa) + QStringLiteral("</a></b>");
        if (!z->Data.IsEmpty())
            h += QStringLiteral("<BR>Data: ") + HtmlEscape(z->Data.ToDisplayText(false, true));
        if (!z->Kategoria.isEmpty())
            h += QStringLiteral("<BR>Kategoria: ") + HtmlEscape(z->Kategoria);
        if (!z->Opis.isEmpty())
            h += QStringLiteral("<BR><BR>") + TextToHtml(z->Opis);
        h += QStringLiteral("</td></tr>");
    }
    return h + QStringLiteral("</table>");
}

bool SerwisWWW::generujStronyZdjecGrupowych()
{
    bool ok = false;
    const QString szablon = czytajPlik(m_sr.folderProgramu + QStringLiteral("HTMLSzablony/szablonzg_www.html"), &ok);
    if (!ok)
        return false;
    for (const auto& z : m_baza.ZdjeciaGrupowe) {
        if (!z || !m_u.CzyWybraneRodziny(z->Rodzina) || !m_canvas.CzyZdjecieGrupoweWZakresie(z.get()))
            continue;
        // The page's copy links only the persons the website publishes, and
        // a person the profile hides is not marked on it at all: no caption,
        // layer or row names him.
        ZG_Zdjecie kopia = *z;
        kopia.Znaczniki.removeIf([this](const ZG_Element& e) {
            return e.IdOsoby != -1 && m_canvas.CzyOsobaUkryta(m_baza.FindOsoba(e.IdOsoby));
        });
        kopia.LinkPersonIdsOnly = m_zakres.Aktywny();
        kopia.LinkPersonIds.clear();
        for (const ZG_Element& e : kopia.Znaczniki)
            if (e.IdOsoby != -1 && m_zakres.Obejmuje(e.IdOsoby))
                kopia.LinkPersonIds.append(e.IdOsoby);
        kopia.SzerokoscEksport = 700;
        if (kopia.Szerokosc <= 0 || kopia.Wysokosc <= 0) {
            const QSize rozmiar = QImageReader(kopia.GetPlik(false)).size();
            kopia.Szerokosc = rozmiar.width();
            kopia.Wysokosc = rozmiar.height();
        }
        const QString strona =
            RenderujStrone({.rodzaj = RodzajStrony::ZdjeciaGrupowe,
                            .top = QStringLiteral("../"),
                            .zdjecieGrupowe = z->ID,
                            .tresc = groupPhotoToHtml(kopia, szablon, true, m_canvas.OpisOsoby(), &m_baza)});
        if (!ZapiszStrone(strona, QStringLiteral("zg/zg_") + QString::number(z->ID) + QStringLiteral(".html")))
            return false;
    }
    return true;
}

// ---- sources -----------------------------------------------------------------------

namespace {

// The sources in the order of their first column, the database's own list
// left as the user sorted it.
std::vector<TZrodlo*> zrodlaWgTytulu(const KVBaza& baza)
{
    std::vector<TZrodlo*> l;
    l.reserve(static_cast<size_t>(baza.Zrodla.Count()));
    for (const auto& z : baza.Zrodla)
        if (z)
            l.push_back(z.get());
    std::stable_sort(l.begin(), l.end(),
                     [](const TZrodlo* a, const TZrodlo* b) { return TZrodlo::Compare(a, b, 1, false) < 0; });
    return l;
}

QString tytulZrodla(const TZrodlo& z)
{
    return z.Tytul.isEmpty() ? z.Nazwa : z.Tytul;
}

} // namespace

QString SerwisWWW::ListaZrodel()
{
    QString h = naglowekListy(286) +
                QStringLiteral("<table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=2 border=0>"
                               "<tr  class=\"WierszNaglowek\" height=\"25\"><td class=\"tabela_naglowek\" width=25>") +
                HtmlEscape(GetTekst(206)) + QStringLiteral("</td><td class=\"tabela_naglowek\">") +
                HtmlEscape(GetTekst(336)) + QStringLiteral("</td><td class=\"tabela_naglowek\" width=150>") +
                HtmlEscape(GetTekst(337)) + QStringLiteral("</td><td class=\"tabela_naglowek\" width=150>") +
                HtmlEscape(GetTekst(138)) + QStringLiteral("</td></tr>");
    int licznik = 0;
    const IndeksPoId<TZrodloOdwolanie*> odwolania = odwolaniaWZakresie();
    for (TZrodlo* z : zrodlaWgTytulu(m_baza)) {
        int n = 0;
        for (int id : z->Odwolania) {
            TZrodloOdwolanie* o = odwolania.Pierwszy(id);
            if (o && m_canvas.CzyOdwolanieWZakresie(o) && m_zakres.Obejmuje(o->IdObiektu) &&
                !m_canvas.CzyObiektOdwolaniaUkryty(*o) && o->UpdateObjectName(m_canvas.OpisOsoby(), &m_baza))
                ++n;
        }
        if (n < 1)
            continue;
        const QString otwarcie = otwarcieWiersza(licznik);
        h += otwarcie + QStringLiteral("<td width=25 align=\"right\" valign=\"top\">") + QString::number(licznik) +
             QStringLiteral("</td><td valign=\"top\"><a href=\"zrodla/zr_") + QString::number(z->ID) +
             QStringLiteral(".html\">") + HtmlEscape(tytulZrodla(*z)) + QStringLiteral("</a> (") + QString::number(n) +
             QStringLiteral(")</td><td  width=200  valign=\"top\">") + HtmlEscape(z->Autor) +
             QStringLiteral("</td><td  width=150  valign=\"top\">") + HtmlEscape(z->Typ) + QStringLiteral("</td></tr>");
    }
    return h + QStringLiteral("</table>");
}

bool SerwisWWW::generujStronyZrodel()
{
    const auto komorka = [](const QString& t) -> QString {
        return QStringLiteral("<td class=\"tabela_naglowek\" width=100>") + HtmlEscape(t) + QStringLiteral("</td>");
    };
    const IndeksPoId<TZrodloOdwolanie*> odwolania = odwolaniaWZakresie();
    for (TZrodlo* z : zrodlaWgTytulu(m_baza)) {
        std::vector<std::pair<QString, TZrodloOdwolanie*>> wpisy;
        for (int id : z->Odwolania) {
            TZrodloOdwolanie* o = odwolania.Pierwszy(id);
            if (o && m_zakres.Obejmuje(o->IdObiektu) && !m_canvas.CzyObiektOdwolaniaUkryty(*o) &&
                o->UpdateObjectName(m_canvas.OpisOsoby(), &m_baza))
                wpisy.emplace_back(o->NazwaObiektu, o);
        }
        SortujIndeks(wpisy);
        QString wiersze;
        int numer = 0;
        for (const auto& w : wpisy) {
            const TZrodloOdwolanie* o = w.second;
            if (!m_canvas.CzyOdwolanieWZakresie(o))
                continue;
            ++numer;
            QString link;
            if (o->TypObiektu == TZrodloOdwolanie::TypOsoba || o->TypObiektu == TZrodloOdwolanie::TypZwiazek)
                link = (o->TypObiektu == TZrodloOdwolanie::TypOsoba ? QStringLiteral("<A HREF=\"../osoby/os")
                                                                    : QStringLiteral("<A HREF=\"../zwiazki/zw")) +
                       QString::number(o->IdObiektu) + QStringLiteral(".html\">") + HtmlEscape(o->NazwaObiektu) +
                       QStringLiteral("</A>");
            wiersze += QStringLiteral("<tr  class=\"WierszNieParzysty\"><td align=\"right\" valign=\"top\">") +
                       QString::number(numer) + QStringLiteral("</td><td valign=\"top\">") + link +
                       QStringLiteral("</td><td valign=\"top\">") + HtmlEscape(o->Typ) +
                       QStringLiteral("</td><td valign=\"top\">") + HtmlEscape(o->NumerAktu) +
                       QStringLiteral("</td><td valign=\"top\">") + HtmlEscape(o->Strona) +
                       QStringLiteral("</td><td valign=\"top\">") + HtmlEscape(o->GetWiarygodnoscText()) +
                       QStringLiteral("</td></tr>");
        }
        if (numer == 0)
            continue;
        QString tresc =
            QStringLiteral("<BR><CENTER> <b>") + HtmlEscape(tytulZrodla(*z)) +
            QStringLiteral("</b><BR></CENTER><HR><center><table width=\"100%\" class=\"TabelaListaOsob\" width=100% "
                           "cellspacing=0 cellpadding=2 border=0><tr  class=\"WierszNaglowek\" height=\"25\" >"
                           "<td class=\"tabela_naglowek\" width=25>") +
            HtmlEscape(GetTekst(206)) + QStringLiteral("</td><td class=\"tabela_naglowek\">") +
            HtmlEscape(GetTekst(338)) + QStringLiteral("</td>") + komorka(GetTekst(339)) + komorka(GetTekst(1210)) +
            komorka(GetTekst(340)) + QStringLiteral("<td class=\"tabela_naglowek\" width=150>") +
            HtmlEscape(GetTekst(341)) + QStringLiteral("</td></tr>") + wiersze + QStringLiteral("</table></center>");
        const QString strona = RenderujStrone(
            {.rodzaj = RodzajStrony::Zrodla, .top = QStringLiteral("../"), .zrodlo = z->ID, .tresc = std::move(tresc)});
        if (!ZapiszStrone(strona, QStringLiteral("zrodla/zr_") + QString::number(z->ID) + QStringLiteral(".html")))
            return false;
    }
    return true;
}

// ---- places map ----------------------------------------------------------------------

QString SerwisWWW::TrescMapyMiejsc()
{
    using namespace orma::commands;
    UstawieniaStronyMapy u;
    u.trybWWW = true;
    u.typMiejsc = -2;
    u.kluczApi = m_u.KluczMapGoogle;
    // The map library goes inside the page: the website loads no script
    // from elsewhere.
    for (const QString& folder : QStringList{m_sr.folderProgramu + QStringLiteral("leaflet/"),
                                             QStringLiteral("/usr/share/javascript/leaflet/")}) {
        bool ok = false;
        u.biblioteka.skrypt = czytajPlik(folder + QStringLiteral("leaflet.js"), &ok);
        if (ok) {
            u.biblioteka.styl = czytajPlik(folder + QStringLiteral("leaflet.css"), &ok);
            break;
        }
    }
    // A use of a place is listed when the page it links is published and
    // tells of no person the profile hides: not the places of a hidden
    // person, nor those of a union whose data are kept back.
    // An id that names no record has no page to link: it counts as hidden.
    const auto ukryty = [this](int rodzaj, int id) {
        if (rodzaj == 1) {
            const TDaneOsoby* o = m_baza.FindOsoba(id);
            return !o || m_canvas.CzyOsobaUkryta(o);
        }
        const TRodzina* z = m_baza.FindZwiazek(id);
        return !z || m_canvas.CzyDaneZwiazkuUkryte(*z);
    };
    u.wZakresie = [this, ukryty](const TMiejsceOdw& odw) {
        const int r = odw.Rodzaj;
        if (r == 23)
            return m_u.HistoriaRodziny && m_zakres.Obejmuje(odw.IdDrugie) && zdarzenieHistorii(zdarzenie(odw.IdDrugie));
        if (r == 21 || r == 22)
            return m_zakres.Obejmuje(odw.IdDrugie) && m_zakres.Obejmuje(odw.IdObiektu) &&
                   !ukryty(r == 21 ? 1 : 2, odw.IdDrugie);
        return m_zakres.Obejmuje(odw.IdObiektu) && !ukryty(r >= 1 && r <= 6 ? 1 : 2, odw.IdObiektu);
    };
    u.zdjecia = [this](const TMiejsce& m) {
        return m_canvas.ZdjeciaHtml(-1, m.Zdjecia, -1, m_u.KopiujMultimedia, true, false, 4);
    };
    u.linkMonografii = [this](const TMiejsce& m) { return LinkMonografii(m.ID, m.Nazwa, 5, QString()); };
    u.opisOsoby = &m_canvas.OpisOsoby();
    // The places one by one: a large family's list goes on in parts, each
    // with the map of its own places.
    struct Miejsce
    {
        QString wpis;
        QString pozycja;
        int uzycia;
        QString nazwa;
    };
    std::vector<Miejsce> miejsca;
    u.miejsce = [&miejsca](const QString& wpis, const QString& pozycja, int uzycia, const TMiejsce& m) {
        miejsca.push_back({wpis, pozycja, uzycia, m.Nazwa});
    };
    // The page lies in the website's root: its pictures' addresses too.
    const bool mapa = std::exchange(m_kontekst.stronaWKorzeniu, true);
    GenerujMapeMiejsc(m_baza, u);
    m_kontekst.stronaWKorzeniu = mapa;
    u.miejsce = nullptr;
    // A page of the places [od, do): their markers numbered from 0.
    static const QString kNumer = QStringLiteral("\x03K\x03");
    const auto strona = [&](size_t od, size_t doMiejsca) -> QString {
        QString lista;
        QString pozycje;
        int k = 0;
        for (size_t i = od; i < doMiejsca; ++i) {
            Miejsce& m = miejsca[i];
            if (!m.pozycja.isEmpty()) {
                const QString numer = QString::number(k++);
                m.wpis.replace(kNumer, numer);
                m.pozycja.replace(kNumer, numer);
            }
            lista += m.wpis;
            pozycje += m.pozycja;
            m.wpis.clear();
            m.pozycja.clear();
        }
        return StronaMapyMiejsc(u, lista, pozycje);
    };
    const QString tytul = HtmlEscape(GetTekst(566));
    QString naglowek = QStringLiteral("<BR><CENTER> <b>") + tytul + QStringLiteral("</b><BR></CENTER><HR><Title>") +
                       tytul + QStringLiteral("</title>");
    // A place's row and each of its uses (a line of its list) count.
    const int limit = std::max(1, m_sr.wierszyNaStronie);
    qint64 wierszy = 0;
    for (const Miejsce& m : miejsca)
        wierszy += 1 + m.uzycia;
    if (!m_wCzesciach || wierszy <= limit)
        return naglowek + strona(0, miejsca.size());
    // Where each part begins.
    std::vector<size_t> poczatki{0};
    qint64 suma = 0;
    for (size_t i = 0; i < miejsca.size(); ++i) {
        const qint64 w = 1 + miejsca[i].uzycia;
        if (i > poczatki.back() && suma + w > limit) {
            poczatki.push_back(i);
            suma = 0;
        }
        suma += w;
    }
    if (poczatki.size() < 2)
        return naglowek + strona(0, miejsca.size());
    // Every part loads the one copy of the library the site holds.
    if (m_pliki && !u.biblioteka.skrypt.isEmpty()) {
        const QString skrypt = QStringLiteral("mapa/leaflet.js");
        const QString styl = QStringLiteral("mapa/leaflet.css");
        if (!m_pliki->Zawiera(skrypt))
            m_pliki->Zapisz(skrypt, u.biblioteka.skrypt.toUtf8());
        if (!m_pliki->Zawiera(styl))
            m_pliki->Zapisz(styl, u.biblioteka.styl.toUtf8());
        u.biblioteka.adresSkryptu = skrypt;
        u.biblioteka.adresStylu = styl;
        u.biblioteka.skrypt.clear();
        u.biblioteka.styl.clear();
    }
    // The bar names each part's first and last place.
    std::vector<QString> opisy;
    std::vector<std::pair<int, QString>> czesci;
    for (size_t c = 0; c < poczatki.size(); ++c) {
        const size_t od = poczatki[c];
        const size_t doMiejsca = c + 1 < poczatki.size() ? poczatki[c + 1] : miejsca.size();
        QString opis = HtmlEscape(miejsca[od].nazwa);
        if (doMiejsca - od > 1)
            opis += QStringLiteral(" &ndash; ") + HtmlEscape(miejsca[doMiejsca - 1].nazwa);
        opisy.push_back(std::move(opis));
        czesci.emplace_back(-1, strona(od, doMiejsca));
    }
    QString wynik = wierszeListy(std::move(naglowek), std::move(czesci), QString(), 1);
    m_lista.opisyCzesci = std::move(opisy);
    return wynik;
}
