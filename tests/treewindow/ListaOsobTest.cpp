// The tree window's persons list: rows from the structure tree, their
// texts, sorting by column tag and the column scopes.

#include <gtest/gtest.h>

#include "TreeWindowTestSupport.h"

#include "chart/TElement.h"
#include "model/TDaneOsoby.h"
#include "treewindow/ListaOsobWidoku.h"

namespace orma::test {
namespace {

// Fills the persons list from an opened chart, or from handmade rows, and reads back persons,
// groups, cell texts and the order after a click on a column. A fill needs the chart together with
// its structure tree, so the helper opens the view first. Persons are changed before a fill, so
// that the rows are built from the changed data. The widths of the column scopes come from a free
// function that remembers them in a global list.
class ListaOsobTest : public TreeWindowTest
{
protected:
    // Column indexes of the list.
    static constexpr int Lp = 1, Numer = 3, Opis = 4, DataUr = 6, DataZg = 8, MiejsceZg = 9;

    // Returns the fixture's single model, so a second call replaces the rows of the first, and row
    // indexes taken earlier have to be looked up again.
    ListaOsobModel& fill(int tryb, int idOsoby, const std::function<void(TWidok&)>& setup = {})
    {
        TWidokChart& w = open(tryb, idOsoby, 400, 300, setup);
        model.Wypelnij(w, nav.Struktura);
        return model;
    }

    // Rows of the person (any group).
    QList<int> rowsOf(int idOsoby) const
    {
        QList<int> r;
        for (int i = 0; i < model.rowCount(); ++i) {
            // A row can be without a person, so the pointer is tested before the id is read.
            const TDaneOsoby* o = model.WierszAt(i).osoba;
            if (o && o->Id == idOsoby)
                r.append(i);
        }
        return r;
    }

    // Builds a row from its number text alone, so that a sort can be tested on chosen texts
    // without a chart. The person is optional and stays null by default.
    static ListaOsobModel::Wiersz row(const QString& numer, TDaneOsoby* osoba = nullptr)
    {
        ListaOsobModel::Wiersz w;
        w.osoba = osoba;
        w.teksty[Numer] = numer;
        return w;
    }

    // Reads one column from top to bottom in the current order, so comparing two results shows
    // whether the order changed.
    QStringList column(int k) const
    {
        QStringList t;
        for (int i = 0; i < model.rowCount(); ++i)
            t.append(model.Tekst(i, k));
        return t;
    }

    ListaOsobModel model;
};

TEST_F(ListaOsobTest, TwoDirectionViewListsTheRootOnceAndEachUnionPartnerAsItsOwnGroup)
{
    fill(3, Jan);
    // Jan may have further rows for his unions, so just the rows of group 0, his own, are counted.
    int own = 0;
    for (int r : rowsOf(Jan))
        own += model.WierszAt(r).grupa == 0 ? 1 : 0;
    EXPECT_EQ(own, 1);

    fill(1, Borys);
    QList<int> grupy;
    for (int i = 0; i < model.rowCount(); ++i) {
        const ListaOsobModel::Wiersz& w = model.WierszAt(i);
        if (w.element && w.element->Id == Borys && !w.element->IsZwiazek())
            grupy.append(w.grupa);
    }
    // Group 0 is the person's own row. The rows for his unions get 10 plus the index of the union,
    // here 10 and 11.
    EXPECT_EQ(grupy, (QList<int>{0, 10, 11}));
    // The partners' rows show the partners.
    EXPECT_EQ(model.WierszAt(rowsOf(201).value(0)).grupa, 10);
    EXPECT_EQ(model.WierszAt(rowsOf(202).value(0)).grupa, 11);
}

TEST_F(ListaOsobTest, AncestorViewListsTheRootOnceFromTheAncestorsBranch)
{
    fill(2, Jan);
    EXPECT_EQ(rowsOf(Jan).size(), 1);
    EXPECT_EQ(model.WierszAt(rowsOf(Jan).value(0)).grupa, 0);
    EXPECT_EQ(rowsOf(101).size(), 1); // Adam, a grandfather
    // With the partners' ancestors the root's partners are listed once each.
    fill(3, Jan, [](TWidok& v) { v.Ustawienia.TrybDolaczWspl = 1; });
    // The count is limited to group 0 here, because this view can also hold rows for Jan's unions.
    int jan = 0;
    for (int r : rowsOf(Jan))
        jan += model.WierszAt(r).grupa == 0 ? 1 : 0;
    EXPECT_EQ(jan, 1);
}

TEST_F(ListaOsobTest, DeathColumnsFollowTheLivingAndTheDeceased)
{
    baza.FindOsoba(103)->Datazg = data(QStringLiteral("1990"));
    baza.FindOsoba(103)->Miejscezg = QStringLiteral("Kraków");
    fill(2, Jan);
    const int jan = rowsOf(Jan).value(0);
    EXPECT_EQ(model.Tekst(jan, DataZg), QString());
    EXPECT_EQ(model.Tekst(jan, MiejsceZg), QString());
    // The cell goes by whether the person is living and not by whether the field is filled.
    baza.FindOsoba(Jan)->Miejscezg = QStringLiteral("not shown while living");
    fill(2, Jan);
    EXPECT_EQ(model.Tekst(rowsOf(Jan).value(0), MiejsceZg), QString());
    // Adam died without a date; Piotr's date and place are shown.
    EXPECT_EQ(model.Tekst(rowsOf(101).value(0), DataZg), QStringLiteral("+"));
    EXPECT_EQ(model.Tekst(rowsOf(103).value(0), DataZg), baza.FindOsoba(103)->Datazg.ToDisplayText());
    EXPECT_EQ(model.Tekst(rowsOf(103).value(0), MiejsceZg), QStringLiteral("Kraków"));
}

TEST_F(ListaOsobTest, BirthDateSortsLatestFirstThenUnknownThenEmptyAndNumbersTheRows)
{
    // Two special dates for the end of the list: Igor's is empty, and person 206 gets one marked
    // as unknown.
    baza.FindOsoba(Igor)->Dataur = KVData();
    KVData nieznana;
    nieznana.Unknown = true;
    baza.FindOsoba(206)->Dataur = nieznana;
    fill(1, Borys);
    ASSERT_GE(model.rowCount(), 6);
    model.KliknietoKolumne(DataUr);
    // Rosnaco is true after the first click although the latest date comes first. The flag tells
    // the first click from the second, not the direction of the dates.
    EXPECT_TRUE(model.Rosnaco());
    // The sort keys must not rise from one row to the next; equal keys are allowed, since two
    // persons can share a date.
    QList<int> klucze;
    for (int i = 0; i < model.rowCount(); ++i)
        klucze.append(model.WierszAt(i).osoba->GetDataUrodzenia().GetSortKey());
    for (int i = 1; i < klucze.size(); ++i)
        EXPECT_GE(klucze[i - 1], klucze[i]) << i;
    EXPECT_EQ(model.WierszAt(model.rowCount() - 1).osoba->Id, Igor); // empty last
    EXPECT_EQ(model.WierszAt(model.rowCount() - 2).osoba->Id, 206);  // unknown before it
    QStringList lp;
    for (int i = 1; i <= model.rowCount(); ++i)
        lp.append(QString::number(i));
    // The running number belongs to the position and not to the person, so it still counts 1, 2, 3
    // from the top after the sort.
    EXPECT_EQ(column(Lp), lp);
    // Again: the other way round; "LP" only drops the sort.
    model.KliknietoKolumne(DataUr);
    EXPECT_FALSE(model.Rosnaco());
    EXPECT_EQ(model.WierszAt(0).osoba->Id, Igor);
    model.KliknietoKolumne(Lp);
    // The value -1 means that no column is sorted.
    EXPECT_EQ(model.KolumnaSortowania(), -1);
}

TEST_F(ListaOsobTest, NumberColumnSortsWholeNumbersNumericallyAndBracketsAfterOtherTexts)
{
    std::vector<ListaOsobModel::Wiersz> wiersze;
    // Three kinds of text in mixed order: whole numbers, numbers in brackets and other texts.
    for (const char* n : {"(2)", "10", "1*a", "9", "b", "(10)", "2"})
        wiersze.push_back(row(QString::fromLatin1(n)));
    model.UstawWiersze(std::move(wiersze));
    model.KliknietoKolumne(Numer);
    const QStringList t = column(Numer);
    // Compared as text, 10 would come before 9. A smaller index means a higher row, so the numbers
    // must read 2, 9, 10 downwards.
    EXPECT_LT(t.indexOf(QStringLiteral("9")), t.indexOf(QStringLiteral("10")));
    EXPECT_LT(t.indexOf(QStringLiteral("2")), t.indexOf(QStringLiteral("9")));
    // Just the order between the kinds is fixed here: each other text stands above each bracketed
    // number. How 1*a and b stand to each other is left open.
    for (const char* inny : {"1*a", "b"}) {
        EXPECT_LT(t.indexOf(QString::fromLatin1(inny)), t.indexOf(QStringLiteral("(2)"))) << inny;
        EXPECT_LT(t.indexOf(QString::fromLatin1(inny)), t.indexOf(QStringLiteral("(10)"))) << inny;
    }
    EXPECT_EQ(column(Lp), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(ListaOsobTest, DescriptionSortsAToZAndRefillKeepsTheSort)
{
    fill(1, Borys);
    model.KliknietoKolumne(Opis);
    const QStringList t = column(Opis);
    // Neighbours are compared by the rules of the locale, not by character codes, and equal
    // descriptions are allowed.
    for (int i = 1; i < t.size(); ++i)
        EXPECT_LE(QString::localeAwareCompare(t[i - 1], t[i]), 0)
            << t[i - 1].toStdString() << " " << t[i].toStdString();
    // This fill goes straight to the model without a new click, so the sort column must outlast
    // the exchange of the rows.
    model.Wypelnij(*nav.Widok(), nav.Struktura);
    EXPECT_EQ(column(Opis), t);
}

TEST_F(ListaOsobTest, ScopesShowTheirColumnsAndANarrowedColumnComesBackAtItsLastWidth)
{
    // The remembered widths outlive a test, so they are cleared before and after; a width left
    // from elsewhere could replace the defaults expected below.
    SzerokosciKolumnOsob.clear();
    // All seventeen columns start at 0, so the widths that come back are the defaults of the
    // scope.
    QList<int> s = SzerokosciZakresu(ListaOsobModel::ZakresPodstawowe, QList<int>(17, 0), 1);
    EXPECT_EQ(s[7], 80); // "Miejsce ur."
    EXPECT_EQ(s[9], 0);  // "Miejsce zg."
    EXPECT_EQ(s[10], 0);

    s = SzerokosciZakresu(ListaOsobModel::ZakresWidok, s, 1);
    EXPECT_EQ(s[4], 0);
    EXPECT_GT(s[15], 0);
    EXPECT_EQ(s[16], 0);
    // The user widens "ID/Ident.", then narrows it to 0; a scope change
    // brings it back at 90.
    s[2] = 90;
    // The last argument decides about column 16: it was 0 with 1 and is shown with 2. This call
    // also sees column 2 at 90, which is the width that can be brought back after the 0 below.
    s = SzerokosciZakresu(ListaOsobModel::ZakresWidok, s, 2);
    EXPECT_GT(s[16], 0);
    s[2] = 0;
    s = SzerokosciZakresu(ListaOsobModel::ZakresPodstawowe, s, 2);
    EXPECT_EQ(s[2], 90);
    s = SzerokosciZakresu(ListaOsobModel::ZakresOpis, s, 2);
    EXPECT_EQ(s[1], 40);
    EXPECT_EQ(s[4], 150);
    EXPECT_EQ(s[5], 40);
    // Width 0 also hides a column that is outside the scope: column 2 disappears here although 90
    // is remembered for it.
    EXPECT_EQ(s[2], 0);
    SzerokosciKolumnOsob.clear();
}

} // namespace
} // namespace orma::test
