#pragma once

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/TextOrder.h"

// How a long index is cut into pages of equal size. The rows are spread
// evenly: the page count is the entries over the limit rounded up, and the
// rows per page the entries over that count rounded up, so 2501 entries with
// the limit 2500 make pages of 1251 and 1250 rather than 2500 and 1. Row
// numbers and stripes run over the whole list, whatever the page.
struct StronyIndeksu
{
    // The limit the settings file may hold below 1 is read as the default:
    // a page of no rows would be a division by zero.
    static constexpr int kDomyslnyLimit = 2500;

    int wpisow = 0;      // the entries of the whole list
    int naStronie = 0;   // rows on every page but the last
    int liczbaStron = 0; // 0 for an empty list (one page is still written)

    static StronyIndeksu Podziel(int wpisow, int limit);

    // The rows [Od, Do) of page `numer` (0 for the first).
    int Od(int numer) const { return std::min(wpisow, numer * naStronie); }
    int Do(int numer) const { return std::min(wpisow, Od(numer) + naStronie); }
    // "ipws.html" for 0, "ipws_p_2.html" for 2.
    static QString NazwaStrony(const QString& plik, int numer);
    // The links to the neighbouring pages of page `numer`, each
    // "&nbsp;&nbsp;&nbsp;<A HREF="<prefix><file>">" with "<< " or ">> ",
    // the word "Strona" and the page's number counted from 1; empty for a
    // list of one page.
    QString Odnosniki(const QString& plik, int numer, const QString& prefiks) const;
};

// A page too long for a browser to open at once goes on in parts beside it:
// the first part keeps the page's name, so every link to the page reaches
// its start; part n (counted from 0) adds "_" and n + 1 before ".html"
// (ipk.html, ipk_2.html, ipk_3.html). Rows are spread evenly over the parts
// as over the pages of a paged index.
struct CzesciStrony
{
    static QString Nazwa(const QString& plik, int numer);
    // The bar of part `numer` of `liczba`: the previous part, the list of the
    // parts (this one in bold) and the next part, linked by file name (the
    // parts lie in one folder); empty for a page of one part. With `opisy`
    // (HTML, one for each part) each part's number is followed by its own.
    static QString Nawigacja(const QString& plik, int numer, int liczba, const std::vector<QString>* opisy = nullptr);
};

// The row class of the row `i` of a whole list.
inline QString KlasaWiersza(int i)
{
    return i % 2 == 0 ? QStringLiteral("WierszParzysty") : QStringLiteral("WierszNieParzysty");
}

// The places of the texts in their order by CompareTextNoCase, those of
// equal texts in the order given.
std::vector<size_t> PorzadekIndeksu(const std::vector<const QString*>& klucze);

// Orders index entries by their keys without regard to letter case in the
// program's collation, every equal key kept and the entry added later coming
// first: a stable sort over the entries in reversed order gives that without
// inserting each in turn.
template <class T>
void SortujIndeks(std::vector<std::pair<QString, T>>& wpisy)
{
    std::reverse(wpisy.begin(), wpisy.end());
    std::vector<const QString*> klucze;
    klucze.reserve(wpisy.size());
    for (const auto& w : wpisy)
        klucze.push_back(&w.first);
    const std::vector<size_t> porzadek = PorzadekIndeksu(klucze);
    std::vector<std::pair<QString, T>> posortowane;
    posortowane.reserve(wpisy.size());
    for (size_t i : porzadek)
        posortowane.push_back(std::move(wpisy[i]));
    wpisy = std::move(posortowane);
}
