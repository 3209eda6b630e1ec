/*
 * Puts index entries in order, cuts a long list into pages of even size, and builds the file names
 * and HTML links that join the pages of an index or the parts of one long page. PorzadekIndeksu
 * returns positions only; SortujIndeks then moves the entries by them. Page and part numbers are
 * counted from 0 in the arguments and shown from 1 in the link texts.
 */
#include "website/StronyIndeksu.h"

#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/TextOrder.h"

#include <algorithm>
#include <numeric>

namespace {
constexpr int kTekstStrona = 340;
}

std::vector<size_t> PorzadekIndeksu(const std::vector<const QString*>& klucze)
{
    // Names mostly differ within their first letters: most comparisons of a
    // sort of many thousands are decided by the first-level ranks.
    const TextPrimaryRanks& rangi = TextPrimaryRanks::ForLists();
    // AllRanked is asked once for each key here, because the comparator needs the answer for both
    // sides of every comparison.
    std::vector<char> wRangach(klucze.size());
    for (size_t i = 0; i < klucze.size(); ++i)
        wRangach[i] = rangi.AllRanked(*klucze[i]);
    const auto przed = [&](size_t a, size_t b) {
        return CompareTextNoCaseByRanks(*klucze[a], wRangach[a], *klucze[b], wRangach[b], rangi) < 0;
    };
    // Positions are sorted, not the texts: the keys b, a, c give 1, 0, 2. The sort must stay
    // stable, since SortujIndeks relies on equal keys keeping their order.
    std::vector<size_t> porzadek(klucze.size());
    std::iota(porzadek.begin(), porzadek.end(), size_t(0));
    std::stable_sort(porzadek.begin(), porzadek.end(), przed);
    return porzadek;
}

StronyIndeksu StronyIndeksu::Podziel(int wpisow, int limit)
{
    StronyIndeksu s;
    s.wpisow = std::max(0, wpisow);
    s.naStronie = limit < 1 ? kDomyslnyLimit : limit;
    // Adding the divisor less one rounds up: 10 entries with the limit 4 give 13 / 4 = 3 pages,
    // then 12 / 3 = 4 rows, so the pages hold 4, 4 and 2.
    s.liczbaStron = (s.wpisow + s.naStronie - 1) / s.naStronie;
    // An empty list has no pages to divide by and keeps the limit as its rows per page.
    if (s.liczbaStron > 0)
        s.naStronie = (s.wpisow + s.liczbaStron - 1) / s.liczbaStron;
    return s;
}

QString StronyIndeksu::NazwaStrony(const QString& plik, int numer)
{
    if (numer <= 0)
        return plik;
    const int kropka = plik.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka < 0 ? plik : plik.left(kropka);
    // The number goes in unchanged while the link text adds 1, so the link reading 3 leads to the
    // file ending in _p_2.html.
    return rdzen + QStringLiteral("_p_") + QString::number(numer) + QStringLiteral(".html");
}

QString StronyIndeksu::Odnosniki(const QString& plik, int numer, const QString& prefiks) const
{
    if (liczbaStron < 2)
        return {};
    const auto odnosnik = [&](int cel, const char* strzalka) -> QString {
        return QStringLiteral("&nbsp;&nbsp;&nbsp;<A HREF=\"") + prefiks + NazwaStrony(plik, cel) +
               QStringLiteral("\">") + QLatin1String(strzalka) + GetTekst(kTekstStrona) + QLatin1Char(' ') +
               QString::number(cel + 1) + QStringLiteral("</A>");
    };
    QString l;
    if (numer >= 1)
        l += odnosnik(numer - 1, "&lt;&lt; ");
    if (numer + 1 < liczbaStron)
        l += odnosnik(numer + 1, "&gt;&gt; ");
    return l;
}

QString CzesciStrony::Nazwa(const QString& plik, int numer)
{
    if (numer <= 0)
        return plik;
    const int kropka = plik.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka < 0 ? plik : plik.left(kropka);
    return rdzen + QLatin1Char('_') + QString::number(numer + 1) + QStringLiteral(".html");
}

QString CzesciStrony::Nawigacja(const QString& plik, int numer, int liczba, const std::vector<QString>* opisy)
{
    if (liczba < 2)
        return {};
    const int ukosnik = plik.lastIndexOf(QLatin1Char('/'));
    const QString nazwa = ukosnik < 0 ? plik : plik.mid(ukosnik + 1);
    const QString strona = HtmlEscape(GetTekst(kTekstStrona));
    const auto odnosnik = [&](int cel, const QString& tekst) -> QString {
        return QStringLiteral("<A HREF=\"") + Nazwa(nazwa, cel) + QStringLiteral("\">") + tekst +
               QStringLiteral("</A>");
    };
    QString l = QStringLiteral("<BR><CENTER class=\"CzesciStrony\">");
    // Counted from 0, numer is already the previous part's number counted from 1; numer + 2 below
    // is the next one's.
    if (numer >= 1)
        l += odnosnik(numer - 1, QStringLiteral("&lt;&lt; ") + strona + QLatin1Char(' ') + QString::number(numer)) +
             QStringLiteral("&nbsp;&nbsp;&nbsp;");
    l += strona + QLatin1Char(':');
    // A list of another length than the parts is ignored whole, which keeps the index below within
    // it.
    const bool zOpisami = opisy && static_cast<int>(opisy->size()) == liczba;
    for (int i = 0; i < liczba; ++i) {
        l += QLatin1Char(' ') + (i == numer
                                     ? QString(QStringLiteral("<b>") + QString::number(i + 1) + QStringLiteral("</b>"))
                                     : odnosnik(i, QString::number(i + 1)));
        if (zOpisami)
            l += QStringLiteral("&nbsp;(") + (*opisy)[static_cast<size_t>(i)] + QLatin1Char(')');
    }
    if (numer + 1 < liczba)
        l += QStringLiteral("&nbsp;&nbsp;&nbsp;") +
             odnosnik(numer + 1, strona + QLatin1Char(' ') + QString::number(numer + 2) + QStringLiteral(" &gt;&gt;"));
    return l + QStringLiteral("</CENTER><BR>");
}
