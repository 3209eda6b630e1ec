/*
 * Gathers index entries under their keys, puts them in collation order and lays them out as tables
 * in a report document. Entries go in one at a time, and the two hashes of positions kept beside
 * the vectors let a repeated key or name find its existing place. The numbered lists print in the
 * order the items were filed, while the person index relies on the sort having run first, since it
 * reads the items backwards and starts a letter heading wherever the first character changes.
 * Writing only reads the index and appends to whatever the canvas's document already holds.
 */
#include "reports/KronikaIndeks.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

#include "reports/ReportCanvas.h"
#include "reports/ReportDocument.h"

void KRIndexAddEntry(KR_Indeks& indeks, const QString& klucz, const QString& nazwa, const QString& strona,
                     const QString& opis)
{
    QString k = klucz.trimmed();
    QString n = nazwa.trimmed();
    if (k.isEmpty())
        k = QStringLiteral("?");
    if (n.isEmpty())
        n = QStringLiteral("?");
    // Lookups by hash: the person index of a large chronicle files an entry
    // per person, and a walk over the items per entry would grow with the
    // square of that.
    auto it = indeks.m_klucze.constFind(k);
    // A new key gets its item and first entry together. Its position is the size of Items read
    // before the push_back, so the insert into m_klucze has to come first.
    if (it == indeks.m_klucze.constEnd()) {
        KR_IndeksItem item;
        item.Klucz = k;
        item.Wpisy.push_back({n, strona, opis});
        item.m_wpisy.insert(n, 0);
        indeks.m_klucze.insert(k, static_cast<int>(indeks.Items.size()));
        indeks.Items.push_back(std::move(item));
        return;
    }
    // This reference stays valid because nothing below adds to Items; only the item's own entries
    // grow.
    KR_IndeksItem& item = indeks.Items[*it];
    const auto w = item.m_wpisy.constFind(n);
    // A name met again only extends its references: "A1" followed by "A7" becomes "A1, A7". The
    // description passed with the later call is dropped and the first one stays.
    if (w != item.m_wpisy.constEnd()) {
        KR_IndexWpis& wpis = item.Wpisy[*w];
        wpis.Strony += QStringLiteral(", ") + strona;
        return;
    }
    item.m_wpisy.insert(n, static_cast<int>(item.Wpisy.size()));
    item.Wpisy.push_back({n, strona, opis});
}

// Sorting moves items and entries, so both hashes are rebuilt from the new positions; with the old
// ones a later add would extend the wrong entry. Keys that collate as equal but differ as strings
// remain separate items, in the order they had.
void KRIndexSort(KR_Indeks& indeks)
{
    QCollator c;
    c.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(indeks.Items.begin(), indeks.Items.end(),
                     [&c](const KR_IndeksItem& a, const KR_IndeksItem& b) { return c.compare(a.Klucz, b.Klucz) > 0; });
    indeks.m_klucze.clear();
    for (int i = 0; i < static_cast<int>(indeks.Items.size()); ++i) {
        KR_IndeksItem& item = indeks.Items[i];
        indeks.m_klucze.insert(item.Klucz, i);
        std::stable_sort(item.Wpisy.begin(), item.Wpisy.end(), [&c](const KR_IndexWpis& a, const KR_IndexWpis& b) {
            return c.compare(a.Nazwa, b.Nazwa) < 0;
        });
        item.m_wpisy.clear();
        for (int j = 0; j < static_cast<int>(item.Wpisy.size()); ++j)
            item.m_wpisy.insert(item.Wpisy[j].Nazwa, j);
    }
}

namespace {

void stylListy(ReportTable& t)
{
    t.widthPercent = 100;
    t.background = kNoColour;
    t.borderWidth = 0;
    t.cellBorderWidth = 0; // every cell's visible borders off
    t.borderColour = 0x808080;
    t.cellPadding = 3;
    t.cellSpacing = 0;
}

// One row per (number, name, references[, additional text]).
struct WierszListy
{
    QString nazwa;
    QString strony;
    QString opis;
};

// zOpisem: the additional text under the name. Every list, the contents
// too, numbers its rows by their place; the references column says where.
void tabelaListy(ReportDocument& d, const std::vector<WierszListy>& wiersze, bool zOpisem)
{
    // An empty list adds no table at all, so just its heading remains.
    if (wiersze.empty())
        return;
    ReportTable& t = d.AddTable(static_cast<int>(wiersze.size()), 3);
    stylListy(t);
    for (int r = 0; r < static_cast<int>(wiersze.size()); ++r) {
        ReportDocument::addParagraph(t.cell(r, 0).blocks, QString::number(r + 1) + QLatin1Char('.'), 11, 8);
        ReportDocument::addParagraph(t.cell(r, 1).blocks, wiersze[r].nazwa, 11, 7);
        if (zOpisem)
            ReportDocument::addParagraph(t.cell(r, 1).blocks, wiersze[r].opis, 18, 7);
        ReportDocument::addParagraph(t.cell(r, 2).blocks, wiersze[r].strony, 11, 8);
        t.cell(r, 0).bestWidth = 40;
        t.cell(r, 1).bestWidth = 450;
    }
}

} // namespace

// The kind picks a heading, and a kind without one falls through to the person index at the end.
// The canvas must already have its document, as RVR is dereferenced at once.
void IndeksKroniki(ReportCanvas& canvas, const KR_Indeks& indeks, int rodzaj)
{
    ReportDocument& d = *canvas.RVR;
    QString naglowek;
    switch (rodzaj) {
    case 2:
        naglowek = QCoreApplication::translate("KronikaIndeks", "Załączniki");
        break;
    case 3:
        naglowek = QCoreApplication::translate("KronikaIndeks", "Spis treści");
        break;
    case 4:
        naglowek = QCoreApplication::translate("KronikaIndeks", "Zdjęcia grupowe");
        break;
    case 5:
        naglowek = QCoreApplication::translate("KronikaIndeks", "Historia rodziny");
        break;
    case 6:
        naglowek = QCoreApplication::translate("KronikaIndeks", "Indeks monografii");
        break;
    case 7:
        naglowek = QCoreApplication::translate("KronikaIndeks", "Indeks kart grobów");
        break;
    case 8:
        naglowek = QCoreApplication::translate("KronikaIndeks", "Indeks żródeł");
        break;
    default:
        break;
    }
    if (!naglowek.isEmpty()) {
        d.AddNL(naglowek, 12, 1);
        d.AddNL(QString(), 12, 1);
        // Monographs get one table per key, numbered from 1 again in each. The name column shows
        // Opis: the chronicle files the title there and a running number as Nazwa, so two
        // monographs with the same title are not merged.
        if (rodzaj == 6) {
            d.AddNL(QString(), 12, 1);
            for (const KR_IndeksItem& item : indeks.Items) {
                d.AddNL(item.Klucz, 12, 7);
                std::vector<WierszListy> w;
                for (const KR_IndexWpis& e : item.Wpisy)
                    w.push_back({e.Opis, e.Strony, QString()});
                tabelaListy(d, w, false);
                d.AddNL(QString(), 12, 1);
            }
            return;
        }
        // Here one item makes one row and only its first entry is printed; the chronicle gives
        // every row of these lists its own key.
        std::vector<WierszListy> w;
        for (const KR_IndeksItem& item : indeks.Items)
            if (!item.Wpisy.empty())
                w.push_back({item.Wpisy.front().Nazwa, item.Wpisy.front().Strony, item.Wpisy.front().Opis});
        tabelaListy(d, w, rodzaj == 8);
        return;
    }

    d.AddNL(QCoreApplication::translate("KronikaIndeks", "Alfabetyczny indeks osób"), 12, 1);
    QString litera;
    bool pierwszy = true;
    // An indent of 40, then three groups of name (100) and references (90) with a gap of 10
    // between groups.
    static const int szerokosci[9] = {40, 100, 90, 10, 100, 90, 10, 100, 90};
    for (auto it = indeks.Items.rbegin(); it != indeks.Items.rend(); ++it) {
        const KR_IndeksItem& item = *it;
        const QString l = item.Klucz.left(1);
        if (pierwszy || l != litera)
            d.AddNL(l, 12, 13);
        pierwszy = false;
        litera = l;
        d.AddNL(item.Klucz, 15, 11);
        const int n = static_cast<int>(item.Wpisy.size());
        // A third of the entries rounded up: 7 entries need (7 + 2) / 3 = 3 rows. A key without
        // entries gives 0 and keeps its heading but gets no table.
        const int wiersze = (n + 2) / 3;
        if (wiersze == 0)
            continue;
        ReportTable& t = d.AddTable(wiersze, 9);
        t.widthPercent = 100;
        t.background = kNoColour;
        t.borderWidth = 0;
        t.cellBorderWidth = 0;
        t.cellPadding = 0;
        t.cellSpacing = 0;
        for (int r = 0; r < wiersze; ++r) {
            for (int c = 0; c < 9; ++c)
                t.cell(r, c).bestWidth = szerokosci[c];
            ReportDocument::addParagraph(t.cell(r, 0).blocks, QStringLiteral(" "), 17, 0);
        }
        // Entries run down each group before moving right. With 7 entries in 3 rows, entry 5 lands
        // in group 1, row 2, column 4, and entry 6 starts group 2 at row 0, column 7. As n is at
        // most 3 * wiersze, the group never exceeds 2 and kol + 1 stays within the 9 columns.
        for (int i = 0; i < n; ++i) {
            const int grupa = i / wiersze;
            const int r = i % wiersze;
            const int kol = 1 + 3 * grupa;
            ReportDocument::addParagraph(t.cell(r, kol).blocks, item.Wpisy[i].Nazwa, 17, 0);
            ReportDocument::addParagraph(t.cell(r, kol + 1).blocks, item.Wpisy[i].Strony, 17, 0);
        }
    }
}
