// The chronicle's index: merging references, sorting, and the chapters it writes.

#include <gtest/gtest.h>

#include "reports/KronikaIndeks.h"
#include "reports/ReportCanvas.h"

namespace {

// Flattens the index to one "key/name/pages/description" string per entry in stored order, so a
// comparison checks the order of items and entries too. An entry without a description ends in a
// slash, as in "K/M/12/".
QStringList dump(const KR_Indeks& x)
{
    QStringList out;
    for (const KR_IndeksItem& i : x.Items)
        for (const KR_IndexWpis& w : i.Wpisy)
            out << i.Klucz + QLatin1Char('/') + w.Nazwa + QLatin1Char('/') + w.Strony + QLatin1Char('/') + w.Opis;
    return out;
}

// Shows a chapter's blocks in order: a paragraph as its text, a table only as its rows by columns.
// Whatever is not a Paragraph is read through asTable(), so another block kind would need a branch
// of its own.
QStringList paragraphs(const std::vector<ReportBlock>& blocks)
{
    QStringList out;
    for (const ReportBlock& b : blocks)
        if (b.kind == ReportBlock::Paragraph)
            out << b.plainText();
        else
            out << QStringLiteral("[table %1x%2]").arg(b.asTable().rows.size()).arg(b.asTable().columnCount());
    return out;
}

} // namespace

TEST(KronikaIndeks, MergesAndFilesBlanks)
{
    KR_Indeks x;
    // This call and the next share key and name: their pages join as "12, 15", and the first
    // description, "a", stays while "b" is dropped.
    KRIndexAddEntry(x, QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("12"), QStringLiteral("a"));
    KRIndexAddEntry(x, QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("15"), QStringLiteral("b"));
    // The key is matched without its outer spaces, so this lands in item K as a new entry, M.
    KRIndexAddEntry(x, QStringLiteral(" K "), QStringLiteral("M"), QStringLiteral("12"), QString());
    // Case counts: "k" opens an item of its own.
    KRIndexAddEntry(x, QStringLiteral("k"), QStringLiteral("N"), QStringLiteral("3"), QString());
    // A key of spaces and an empty name are both filed under "?".
    KRIndexAddEntry(x, QStringLiteral("  "), QString(), QStringLiteral("I.1"), QString());
    EXPECT_EQ(dump(x), (QStringList{QStringLiteral("K/N/12, 15/a"), QStringLiteral("K/M/12/"), QStringLiteral("k/N/3/"),
                                    QStringLiteral("?/?/I.1/")}));
    KRIndexSort(x);
    QStringList klucze;
    for (const KR_IndeksItem& i : x.Items)
        klucze << i.Klucz;
    EXPECT_EQ(klucze.size(), 3);
    EXPECT_EQ(klucze.last(), QStringLiteral("?")); // descending
    // K and k may come in either order, so this check ignores case and the next statement picks
    // the item whose key is exactly "K".
    EXPECT_EQ(x.Items[0].Klucz.toUpper(), QStringLiteral("K"));
    const KR_IndeksItem& k = x.Items[0].Klucz == QLatin1String("K") ? x.Items[0] : x.Items[1];
    EXPECT_EQ(k.Wpisy.front().Nazwa, QStringLiteral("M")); // entries ascending
    // After sorting, references still join their entries.
    KRIndexAddEntry(x, QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("20"), QString());
    // The empty description passed with "20" leaves "a" in place.
    EXPECT_TRUE(dump(x).contains(QStringLiteral("K/N/12, 15, 20/a")));
}

TEST(KronikaIndeks, PersonIndexLayout)
{
    KR_Indeks x;
    // Seven entries under one surname need three rows when spread over three groups of three
    // columns. They run down each group: 1 to 3 in the first, 4 to 6 in the second, 7 alone in the
    // third.
    for (int i = 1; i <= 7; ++i)
        KRIndexAddEntry(x, QStringLiteral("Nowak"), QStringLiteral("Imię%1").arg(i), QStringLiteral("II.%1").arg(i),
                        QString());
    KRIndexAddEntry(x, QStringLiteral("Nowicki"), QStringLiteral("Jan"), QStringLiteral("II.9"), QString());
    KRIndexAddEntry(x, QStringLiteral("Zych"), QStringLiteral("Ola"), QStringLiteral("II.8"), QString());
    KRIndexSort(x);
    ReportCanvas canvas;
    IndeksKroniki(canvas, x, 1);
    // Surnames come out ascending although KRIndexSort leaves the keys descending. Nowak and
    // Nowicki share one letter heading, and a surname with a single entry still gets all nine
    // columns.
    EXPECT_EQ(paragraphs(canvas.RVR->blocks),
              (QStringList{QStringLiteral("Alfabetyczny indeks osób"), QStringLiteral("N"), QStringLiteral("Nowak"),
                           QStringLiteral("[table 3x9]"), QStringLiteral("Nowicki"), QStringLiteral("[table 1x9]"),
                           QStringLiteral("Z"), QStringLiteral("Zych"), QStringLiteral("[table 1x9]")}));
    const ReportTable& t = canvas.RVR->blocks[3].asTable();
    const auto text = [&t](int r, int c) {
        QString s;
        for (const ReportBlock& b : t.rows[r].cells[c].blocks)
            s += b.plainText();
        return s;
    };
    EXPECT_EQ(text(0, 1), QStringLiteral("Imię1"));
    EXPECT_EQ(text(2, 2), QStringLiteral("II.3"));
    EXPECT_EQ(text(0, 4), QStringLiteral("Imię4"));
    EXPECT_EQ(text(0, 7), QStringLiteral("Imię7"));
    // The place under the seventh name stays empty; QString() equals any empty string, so a cell
    // with no blocks passes as well.
    EXPECT_EQ(text(1, 7), QString());
    EXPECT_EQ(text(0, 0), QStringLiteral(" "));

    ReportCanvas pusty;
    IndeksKroniki(pusty, KR_Indeks(), 1);
    EXPECT_EQ(paragraphs(pusty.RVR->blocks), QStringList{QStringLiteral("Alfabetyczny indeks osób")});
}

TEST(KronikaIndeks, EveryChapterKind)
{
    KR_Indeks x;
    KRIndexAddEntry(x, QStringLiteral("0"), QStringLiteral("Pierwszy"), QStringLiteral("I.1"),
                    QStringLiteral("opis 1"));
    KRIndexAddEntry(x, QStringLiteral("0"), QStringLiteral("Drugi"), QStringLiteral("I.2"), QStringLiteral("opis 2"));
    KRIndexAddEntry(x, QStringLiteral("1"), QStringLiteral("Trzeci"), QStringLiteral("I.3"), QStringLiteral("opis 3"));
    // Kinds 1 and 6 are checked apart because their layouts differ from the title, empty paragraph
    // and single table expected here.
    const struct
    {
        int rodzaj;
        const char* naglowek;
    } cases[] = {{2, "Załączniki"},       {3, "Spis treści"},        {4, "Zdjęcia grupowe"},
                 {5, "Historia rodziny"}, {7, "Indeks kart grobów"}, {8, "Indeks żródeł"}};
    for (const auto& c : cases) {
        ReportCanvas canvas;
        IndeksKroniki(canvas, x, c.rodzaj);
        const QStringList p = paragraphs(canvas.RVR->blocks);
        // A row stands for a key, not for an entry: three entries under keys "0" and "1" give two
        // rows.
        EXPECT_EQ(p, (QStringList{QString::fromUtf8(c.naglowek), QString(), QStringLiteral("[table 2x3]")}))
            << c.rodzaj;
        const ReportTable& t = canvas.RVR->blocks[2].asTable();
        EXPECT_EQ(t.rows[0].cells[1].blocks.size(), c.rodzaj == 8 ? 2u : 1u); // sources add the description
        // Every list, the contents too, numbers a row by its place; the
        // third text never stands for the number.
        EXPECT_EQ(t.rows[1].cells[0].blocks[0].plainText(), QStringLiteral("2.")) << c.rodzaj;
        // The second row is key "1", so it carries the pages of "Trzeci".
        EXPECT_EQ(t.rows[1].cells[2].blocks[0].plainText(), QStringLiteral("I.3")) << c.rodzaj;
    }
    // Contents without a third text: the row's place.
    KR_Indeks bez;
    KRIndexAddEntry(bez, QStringLiteral("1"), QStringLiteral("Wstęp"), QStringLiteral("I.1"), QString());
    ReportCanvas spis;
    IndeksKroniki(spis, bez, 3);
    EXPECT_EQ(spis.RVR->blocks[2].asTable().rows[0].cells[0].blocks[0].plainText(), QStringLiteral("1."));
    ReportCanvas m;
    IndeksKroniki(m, x, 6);
    // Kind 6 gives each key its own heading and table with a row per entry: two rows under "0",
    // one under "1".
    EXPECT_EQ(paragraphs(m.RVR->blocks), (QStringList{QStringLiteral("Indeks monografii"), QString(), QString(),
                                                      QStringLiteral("0"), QStringLiteral("[table 2x3]"), QString(),
                                                      QStringLiteral("1"), QStringLiteral("[table 1x3]"), QString()}));
}
