// The person list report: selection, group headings and their order, the
// report description, the CSV file and the column-set files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../model/ModelTestSupport.h"
#include "ReportTestSupport.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/TDaneOsoby.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "reports/RaportListaOsob.h"
#include "reports/RaportRamki.h"

using orma::test::data;

namespace {

// Drives the person list report from the records to its outputs: groups, column descriptions, CSV
// bytes, a PDF and a printed table, together with the ini files that keep column sets and tiles.
// Tests add persons to the database, let ListaOsob::Grupuj select and group them, and flatten the
// groups into strings, so one comparison covers captions, members and order. File tests write into
// a temporary folder and compare what is read back. Messages land in the shared MessageScript,
// which is reset around each test, and many settings are globals that a test sets before the call
// it checks.
class PersonList : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The script outlives a single test. Tests below look at the first message or count them,
        // so leftovers from an earlier test would break them.
        orma::MessageScript::reset();
        orma::MessageScript::setTestMode(true);
    }
    void TearDown() override
    {
        orma::MessageScript::reset();
        ModelTest::TearDown();
    }
    // Everyone is called Jan, so persons differ only by ID, surname and dates. The record is
    // returned so that a test can set further fields, such as Widoczna or Rodowe.
    TDaneOsoby* person(int id, const QString& surname, const QString& born = {}, const QString& died = {})
    {
        return osoba(id, [&](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Jan");
            o.Nazwisko = surname;
            o.Dataur = data(born);
            // The deceased flag follows from the death date: without one the person counts as
            // living and must stay out of lists by year of death.
            if (!died.isEmpty()) {
                o.Zmarla = true;
                o.Datazg = data(died);
            }
        });
    }
    static QStringList headings(const QList<GrupaOsobRaportu>& grupy)
    {
        QStringList out;
        for (const GrupaOsobRaportu& g : grupy) {
            QStringList ids;
            for (int id : g.ids)
                ids << QString::number(id);
            // A group captioned Kowalski with persons 1 and 2 becomes "Kowalski=1,2"; a list
            // without grouping starts with the bare "=".
            out << g.caption + QLatin1Char('=') + ids.join(QLatin1Char(','));
        }
        return out;
    }
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// Text stays empty, as it does for a column whose caption is the field's own name. The default
// width of 100 is also what a column set gives for an unreadable width.
RaportItem column(const QString& label, int id, int width = 100)
{
    RaportItem r;
    r.Caption = label;
    r.Id = id;
    r.Width = width;
    return r;
}

} // namespace

TEST(PersonListText, YearsAgoPlural)
{
    // The language belongs to a global object. The checks below are EXPECTs, which carry on after
    // a failure, so the last line always puts it back.
    const QString kod = gTeksty->KodJezyka;
    gTeksty->KodJezyka = QStringLiteral("PL");
    // Polish has three forms: 1 takes rok; numbers ending in 2 to 4 take lata, except those ending
    // in 12 to 14; the rest take lat. Hence 22 lata but 12 and 114 lat: the last two digits
    // decide, not the last one alone.
    const std::pair<int, const char*> cases[] = {
        {1, " (1 rok temu)"},    {3, " (3 lata temu)"},    {5, " (5 lat temu)"}, {12, " (12 lat temu)"},
        {22, " (22 lata temu)"}, {114, " (114 lat temu)"}, {0, " (0 lat temu)"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(ListaOsob::LataTemu(n), QString::fromUtf8(text)) << n;
    gTeksty->KodJezyka = QStringLiteral("EN");
    EXPECT_EQ(ListaOsob::LataTemu(5), QStringLiteral(" (5 years ago)"));
    EXPECT_EQ(ListaOsob::LataTemu(1), QStringLiteral(" (1 year ago)"));
    gTeksty->KodJezyka = kod;
}

TEST_F(PersonList, SurnameGroupsMergeEndingsAndKeepCaseApart)
{
    person(1, QStringLiteral("Kowalska"));
    person(2, QStringLiteral("Kowalski"));
    person(3, QStringLiteral("KOWALSKA"));
    person(4, QStringLiteral("KOWALSKI"));
    person(5, QStringLiteral("Ska"));
    person(6, QStringLiteral("NowoSka"));
    person(7, QStringLiteral("kowalski"));
    person(8, QStringLiteral("Zawadzka"));
    OpcjeListyOsob o;
    o.pole = PoleListyOsob::Nazwisko;
    o.scalajPola = true;
    // Merging turns a final ska or dzka into ski or dzki, in lower or in upper case throughout,
    // even when no man bears the name (Zawadzki). Ska, which is nothing but the ending, and
    // NowoSka, with its mixed case, stay as they are. Captions sort without regard to case, and
    // those equal but for case go from lower to upper.
    EXPECT_EQ(headings(ListaOsob::Grupuj(baza, o)),
              (QStringList{"kowalski=7", "Kowalski=1,2", "KOWALSKI=3,4", "NowoSka=6", "Ska=5", "Zawadzki=8"}));
    o.scalajPola = false;
    // Eight persons with eight spellings give eight groups, so case alone is enough to separate
    // two surnames.
    EXPECT_EQ(ListaOsob::Grupuj(baza, o).size(), 8);
}

TEST_F(PersonList, YearHeadingsBucketsUnknownAndDeathOnlyDeceased)
{
    person(1, QStringLiteral("A"), QStringLiteral("1900"));
    person(2, QStringLiteral("B"), QStringLiteral("1924"), QStringLiteral("1990"));
    person(3, QStringLiteral("C"), QStringLiteral("1925"));
    person(4, QStringLiteral("D"));
    person(5, QStringLiteral("E"), QStringLiteral("1921"), QStringLiteral("1921"));
    OpcjeListyOsob o;
    o.pole = PoleListyOsob::DataUrodzenia;
    o.lataGrupuj = true;
    o.lata = 25;
    // Ranges start at multiples of 25: 1924 still falls into 1900 - 1924, and 1925 opens the next.
    // The unknown year comes first. Inside a range the years do not order the persons: 5, born in
    // 1921, follows 2, born in 1924.
    EXPECT_EQ(headings(ListaOsob::Grupuj(baza, o)), (QStringList{"?=4", "1900 - 1924=1,2,5", "1925 - 1949=3"}));
    o.lataGrupuj = false;
    o.dolaczLata = true; // the clock stands at 2024
    // Each count is 2024 less the year, so 1921 gives 103. The noun follows the plural rule: 103
    // and 124 take lata, 99 and 100 take lat.
    EXPECT_EQ(headings(ListaOsob::Grupuj(baza, o)),
              (QStringList{"?=4", "1900 (124 lata temu)=1", "1921 (103 lata temu)=5", "1924 (100 lat temu)=2",
                           "1925 (99 lat temu)=3"}));
    o.pole = PoleListyOsob::DataZgonu;
    o.dolaczLata = false;
    // Persons 1, 3 and 4 are living and are left out altogether; they do not gather under "?" as
    // an unknown birth year does.
    EXPECT_EQ(headings(ListaOsob::Grupuj(baza, o)), (QStringList{"1921=5", "1990=2"}));
    o.pole = PoleListyOsob::Brak;
    // Without a field there is a single group with an empty caption, holding everyone.
    EXPECT_EQ(headings(ListaOsob::Grupuj(baza, o)), (QStringList{"=1,2,3,4,5"}));
}

TEST_F(PersonList, FilterOrTreeViewScope)
{
    person(1, QStringLiteral("A"))->Widoczna = false;
    person(2, QStringLiteral("B"));
    person(3, QStringLiteral("C"));
    OpcjeListyOsob o;
    EXPECT_EQ(headings(ListaOsob::Grupuj(baza, o)), (QStringList{"=2,3"}));
    // The tree view's persons, whatever the person filter hides.
    baza.GetZakres();
    baza.ZakresAktywny = true;
    // The scope takes hidden person 1 and leaves out visible person 2. That tells the rules apart:
    // the filter alone would give 2,3 and both together only 3.
    baza.AddToZakres(1);
    baza.AddToZakres(3);
    o.zakresWidoku = true;
    EXPECT_EQ(headings(ListaOsob::Grupuj(baza, o)), (QStringList{"=1,3"}));
}

TEST_F(PersonList, TitlesAndDescription)
{
    EXPECT_EQ(ListaOsob::TytulAutomatyczny(true, QStringLiteral("Nazwisko"), false),
              QStringLiteral("Lista osób grupowanie wg pola [Nazwisko]"));
    EXPECT_EQ(ListaOsob::TytulAutomatyczny(true, QStringLiteral("Nazwisko"), true),
              QStringLiteral("Lista osób grupowanie wg pola - Nazwisko"));
    // Without grouping the field name is ignored, and the title keeps its trailing blank.
    EXPECT_EQ(ListaOsob::TytulAutomatyczny(false, QStringLiteral("Nazwisko"), false), QStringLiteral("Lista osób "));

    const RaportWydruk opis =
        ListaOsob::OpisKolumn(QStringLiteral("T"), true, 0xF2F2F2, {column(QStringLiteral("Nazwisko"), 2, 120)});
    // The second argument works in reverse: true turns the report's own title off, false turns it
    // on.
    EXPECT_FALSE(opis.DrukujTytul);
    // A number column, LP, 30 wide, is put in front, so the caller's columns start at index 1. The
    // count is asserted because the next lines index the list.
    ASSERT_EQ(opis.GetKolumnaCount(), 2);
    EXPECT_EQ(opis.Kolumny[0].Caption, QStringLiteral("LP"));
    EXPECT_EQ(opis.Kolumny[0].Width, 30);
    EXPECT_EQ(opis.Kolumny[1].Width, 120);
    EXPECT_TRUE(ListaOsob::OpisKolumn(QStringLiteral("T"), false, -1, {}).DrukujTytul);
}

TEST_F(PersonList, CsvBytesInBothEncodings)
{
    person(1, QStringLiteral("Nowak"));
    person(2, QStringLiteral("Żak"));
    UstawieniaGlobalne::SeparatorCSV = QStringLiteral(";");
    const QString path = dir.filePath(QStringLiteral("lista.csv"));

    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("UTF-8");
    ASSERT_TRUE(ListaOsob::EksportujCsv(baza, path, {column(QStringLiteral("Nazwisko"), 2)}, false));
    // Every field is quoted and followed by the separator, the last one too, so each line ends
    // with a semicolon before the line break. LP counts the rows from 1.
    EXPECT_EQ(readAll(path), QByteArray("\xEF\xBB\xBF\"LP\";\"Nazwisko\";\r\n\"1\";\"Nowak\";\r\n\"2\";\"") +
                                 QStringLiteral("Żak").toUtf8() + "\";\r\n");
    EXPECT_EQ(orma::MessageScript::texts().value(0), GetTekst(238));

    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("Ansi");
    ASSERT_TRUE(ListaOsob::EksportujCsv(baza, path, {column(QStringLiteral("Na \"z\""), 2)}, false));
    // The same path is written again, now without a byte order mark. Ż is the single byte AF, as
    // in Windows-1250, and the quotes in the heading are doubled. The literal is split after \xAF
    // because the "a" of "ak" would otherwise be read as another hex digit.
    EXPECT_EQ(readAll(path), QByteArray("\"LP\";\"Na \"\"z\"\"\";\r\n\"1\";\"Nowak\";\r\n\"2\";\"\xAF"
                                        "ak\";\r\n"));

    // With no columns chosen the row numbers are still written, one line for each person.
    ASSERT_TRUE(ListaOsob::EksportujCsv(baza, path, {}, false));
    EXPECT_EQ(readAll(path), QByteArray("\"LP\";\r\n\"1\";\r\n\"2\";\r\n"));
}

TEST_F(PersonList, CsvDatesPlainWhileWritingEndingBackAfter)
{
    person(1, QStringLiteral("Nowak"), QStringLiteral("1900"));
    KVData::Language = QStringLiteral("PL");
    // The two flags get opposite values, so the checks after the export would catch code that set
    // both to one fixed value instead of restoring them.
    KVData::AddYearEnding = true;
    KVData::PlainSigns = false;
    const QString path = dir.filePath(QStringLiteral("d.csv"));
    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("UTF-8");
    ASSERT_TRUE(ListaOsob::EksportujCsv(baza, path, {column(QStringLiteral("Ur"), 7)}, false));
    const QString ending = QStringLiteral("\u00A0r.");
    EXPECT_EQ(readAll(path), QByteArray("\xEF\xBB\xBF\"LP\";\"Ur\";\r\n\"1\";\"1900\";\r\n"));
    EXPECT_TRUE(KVData::AddYearEnding);
    EXPECT_FALSE(KVData::PlainSigns);
    // Proves that the ending, a no-break space and "r.", really is in force for this field, so its
    // absence from the file comes from the export itself.
    EXPECT_TRUE(TDaneOsoby::GetFieldText(baza.FindOsoba(1), 7, false, false).endsWith(ending));
}

TEST_F(PersonList, CsvFailureKeepsOldFileAndSaysWhy)
{
    person(1, QStringLiteral("Nowak"));
    // A target that cannot be replaced: text 1470 with its path.
    const QString busy = dir.filePath(QStringLiteral("zajety.csv"));
    // A folder with the target's name blocks the write without any need to change permissions.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zajety.csv")));
    EXPECT_FALSE(ListaOsob::EksportujCsv(baza, busy, {}, false));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_EQ(orma::MessageScript::texts()[0], GetTekstFormat1(1470, QDir::toNativeSeparators(busy)));
    // The failed export must leave what stood at the target in place.
    EXPECT_TRUE(QFileInfo(busy).isDir());

    // Any other failure names the file; no success message.
    orma::MessageScript::reset();
    // The folder brak does not exist, so the file cannot be created there. The reset above lets
    // the count of one refer to this attempt alone.
    const QString nowhere = dir.filePath(QStringLiteral("brak/lista.csv"));
    EXPECT_FALSE(ListaOsob::EksportujCsv(baza, nowhere, {}, false));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(QDir::toNativeSeparators(nowhere)));
    EXPECT_NE(orma::MessageScript::texts()[0], GetTekst(238));
}

// ---- column-set files -----------------------------------------------------------------

TEST_F(PersonList, ColumnSetsStoreAndLoadInOrder)
{
    const FieldList katalog = {
        {QStringLiteral("Imię"), 4}, {QStringLiteral("Nazwisko"), 2}, {QStringLiteral("Wiek"), 8}};
    const QString path = dir.filePath(QStringLiteral("raportListaOsob.ini"));
    // Even with no file there is one set to offer, named "*".
    EXPECT_EQ(ZestawyKolumn::Nazwy(path), QStringList{QStringLiteral("*")});

    // The entries are neither in the catalogue's order nor sorted by ID, so reading them back
    // shows that the saved order is kept. The comma in the second caption checks that only the
    // first comma of a stored entry separates width from caption.
    QList<RaportItem> wpisy = {column(QStringLiteral("Wiek"), 8, 40),
                               column(QStringLiteral("Nazwisko, rodowe"), 2, 120), column(QStringLiteral("Imię"), 4)};
    ASSERT_TRUE(ZestawyKolumn::Zapisz(path, QStringLiteral("b"), wpisy));
    ASSERT_TRUE(ZestawyKolumn::Zapisz(path, QStringLiteral("A"), {column(QStringLiteral("Imię"), 4)}));
    // Set names come back sorted, not in the order they were saved: b was written first.
    EXPECT_EQ(ZestawyKolumn::Nazwy(path), (QStringList{"A", "b"}));
    const QList<RaportItem> back = ZestawyKolumn::Wczytaj(path, QStringLiteral("b"), katalog);
    ASSERT_EQ(back.size(), 3);
    QStringList got;
    for (const RaportItem& r : back)
        got << QStringLiteral("%1|%2|%3|%4").arg(r.Caption).arg(r.Width).arg(r.Text).arg(r.Id);
    // Text receives the catalogue's name only where the caption differs from it: "Nazwisko,
    // rodowe" gets Nazwisko, while Wiek and Imię leave it empty.
    EXPECT_EQ(got, (QStringList{"Wiek|40||8", "Nazwisko, rodowe|120|Nazwisko|2", "Imię|100||4"}));

    // No entries erase the set.
    ASSERT_TRUE(ZestawyKolumn::Zapisz(path, QStringLiteral("A"), {}));
    EXPECT_EQ(ZestawyKolumn::Nazwy(path), (QStringList{"b"}));
}

TEST_F(PersonList, HandEditedColumnSetReadsAsTheListsReadIt)
{
    const FieldList katalog = {
        {QStringLiteral("Imię"), 4}, {QStringLiteral("Nazwisko"), 2}, {QStringLiteral("Wiek"), 8}};
    const QString path = dir.filePath(QStringLiteral("r.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Entries read as field ID = width, caption. The key x is no number, so that line is dropped;
    // "szeroka" is no width, so 100 is used. Field 4 has no comma and field 8 nothing after it:
    // both take the caption from the catalogue, but only field 4 fills Text as well.
    f.write("[*]\r\nx=50,Zla\r\n2=szeroka,Nazw\r\n4=70\r\n8=60,\r\n");
    f.close();
    QStringList got;
    for (const RaportItem& r : ZestawyKolumn::Wczytaj(path, QStringLiteral("*"), katalog))
        got << QStringLiteral("%1|%2|%3|%4").arg(r.Caption).arg(r.Width).arg(r.Text).arg(r.Id);
    EXPECT_EQ(got, (QStringList{"Nazw|100|Nazwisko|2", "Imię|70|Imię|4", "Wiek|60||8"}));
}

TEST(PersonListEntries, ChooserOffersMissingAndKeepsPickingOrder)
{
    const FieldList katalog = {
        {QStringLiteral("Imię"), 4}, {QStringLiteral("Nazwisko"), 2}, {QStringLiteral("Wiek"), 8}};
    // Fields already used are recognised by ID: the column is captioned N, yet Nazwisko is no
    // longer offered.
    const FieldList oferta = ZestawyKolumn::DoWyboru(katalog, {column(QStringLiteral("N"), 2)});
    ASSERT_EQ(oferta.size(), 2);
    EXPECT_EQ(oferta[0].id, 4);
    EXPECT_EQ(oferta[1].id, 8);

    KolejnoscWyboru w;
    w.Zmiana(8, QStringLiteral("Wiek"), true);
    w.Zmiana(4, QStringLiteral("Imię"), true);
    w.Zmiana(2, QStringLiteral("Nazwisko"), true);
    EXPECT_EQ(w.Id, (QStringList{"8", "4", "2"}));
    // Unpicking removes 8 and leaves 4, 2; picking it again adds it at the end, giving 4, 2, 8.
    // The names are kept in a second list that must stay in step with the IDs.
    w.Zmiana(8, QStringLiteral("Wiek"), false);
    w.Zmiana(8, QStringLiteral("Wiek"), true);
    w.Zmiana(4, QStringLiteral("Imię"), true); // already picked: stays where it is
    EXPECT_EQ(w.Id, (QStringList{"4", "2", "8"}));
    EXPECT_EQ(w.Nazwy, (QStringList{"Imię", "Nazwisko", "Wiek"}));
    w.Wyczysc();
    EXPECT_TRUE(w.Id.isEmpty() && w.Nazwy.isEmpty());
}

TEST(PersonListEntries, MovesAndSelectionAfterRemoval)
{
    QList<RaportItem> wpisy = {column(QStringLiteral("a"), 1), column(QStringLiteral("b"), 2),
                               column(QStringLiteral("c"), 3)};
    // A move past either end is refused and changes nothing; otherwise the order after the one
    // valid move would not be 2, 1.
    EXPECT_FALSE(ZestawyKolumn::Przesun(wpisy, 0, -1));
    EXPECT_FALSE(ZestawyKolumn::Przesun(wpisy, 2, 1));
    EXPECT_TRUE(ZestawyKolumn::Przesun(wpisy, 0, 1));
    EXPECT_EQ(wpisy[0].Id, 2);
    EXPECT_EQ(wpisy[1].Id, 1);
    // Takes the removed index and the number of entries left, and returns the index to select.
    // After the last of three goes, index 2 is past the end and becomes 1; removing the first
    // keeps 0; an empty list gives -1.
    EXPECT_EQ(ZestawyKolumn::PoUsunieciu(2, 2), 1);
    EXPECT_EQ(ZestawyKolumn::PoUsunieciu(0, 2), 0);
    EXPECT_EQ(ZestawyKolumn::PoUsunieciu(0, 0), -1);
}

TEST(ReportColumnDialog, ChecksInOrderAndScopeRules)
{
    struct Case
    {
        const char* name;
        const char* width;
        int text;
    };
    // The result is the number of the message to show, or 0 when the input is good. The name is
    // checked first, so an empty name with the width "abc" gives 20 and not 21. A width that is no
    // whole number gives 21, and one of 10 or less gives 22, so 11 is the smallest accepted.
    const Case cases[] = {{"", "abc", 20},        {"Nazwisko", "1a", 21}, {"Nazwisko", "", 21},
                          {"Nazwisko", "10", 22}, {"Nazwisko", "-5", 22}, {"Nazwisko", "11", 0}};
    for (const Case& c : cases) {
        int w = 0;
        EXPECT_EQ(EdycjaPolaRaportu::Sprawdz(1, QString::fromUtf8(c.name), QString::fromUtf8(c.width), &w), c.text)
            << c.name << "/" << c.width;
        if (c.text == 0) {
            EXPECT_EQ(w, 11);
        }
    }
    // With 2 as the first argument neither name nor width is checked, and the place for the width
    // may be null.
    EXPECT_EQ(EdycjaPolaRaportu::Sprawdz(2, QString(), QStringLiteral("x"), nullptr), 0);

    PoleRaportu p;
    p.Zakres = 2;
    p.Wynik = 1;
    // For kind 1 the scope and the result go back to 0 and -1. For kind 2 a scope of 7 is out of
    // range and becomes 0, while 3 is kept.
    EdycjaPolaRaportu::Wypelnij(p, 1);
    EXPECT_EQ(p.Zakres, 0);
    EXPECT_EQ(p.Wynik, -1);
    p.Zakres = 7;
    EdycjaPolaRaportu::Wypelnij(p, 2);
    EXPECT_EQ(p.Zakres, 0);
    p.Zakres = 3;
    EdycjaPolaRaportu::Wypelnij(p, 2);
    EXPECT_EQ(p.Zakres, 3);
}

// ---- tiles file -----------------------------------------------------------------------

TEST_F(PersonList, TilesFileDefaultsBlanksAndEmptying)
{
    // The leading blank must survive in the tile's label, but not in its text for an unknown date:
    // " ur. " gives the label " ur. " and the text "ur. ?".
    UstawieniaGlobalne::PrefixDataUr = QStringLiteral(" ur. ");
    UstawieniaGlobalne::PrefixDataZg = QStringLiteral("zm. ");
    const QString path = dir.filePath(QStringLiteral("raportListaOsobKafelki.ini"));
    const auto show = [](const QList<RaportItem>& wpisy) {
        QStringList out;
        for (const RaportItem& w : wpisy)
            out << QStringLiteral("[%1]%2/%3/%4").arg(w.Caption).arg(w.Id).arg(w.Width).arg(w.Text);
        return out;
    };
    // In tiles Width is no width: it carries the scope stored under Dotyczy, as the hand-written
    // file at the end shows with 8/7.
    const QStringList defaults = {"[]4/0/",     "[]2/0/", "[z d. ]3/3/", "[ ur. ]500/0/ur. ?", "[zm. ]510/2/zm. ?",
                                  "[Lat: ]8/2/"};
    EXPECT_EQ(show(Kafelki::Wczytaj(path)), defaults); // no file

    QList<RaportItem> wpisy = Kafelki::Wczytaj(path);
    // Brings the tile "z d. " to the front, so that one round trip checks both the order and the
    // trailing blank.
    wpisy.swapItemsAt(0, 2);
    ASSERT_TRUE(Kafelki::Zapisz(path, wpisy));
    EXPECT_EQ(show(Kafelki::Wczytaj(path)), show(wpisy)); // "z d. " keeps its blank, order kept

    ASSERT_TRUE(Kafelki::Zapisz(path, {}));
    // Saving an empty list clears every section. Loading then gives the defaults again, so an
    // empty set of tiles cannot be stored.
    EXPECT_TRUE(IniFile(path).ReadSections().isEmpty());
    EXPECT_EQ(show(Kafelki::Wczytaj(path)), defaults);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each section is named by a field ID. The label stands between two # signs, which protect its
    // trailing blank in the ini file. The section -1 is skipped, and a single valid tile is enough
    // to keep the defaults away.
    f.write("[-1]\r\nEtykieta=#x#\r\n[8]\r\nEtykieta=#Wiek: #\r\nDotyczy=7\r\n");
    f.close();
    EXPECT_EQ(show(Kafelki::Wczytaj(path)), QStringList{"[Wiek: ]8/7/"});
    EXPECT_EQ(Kafelki::TekstZakresu(3), GetTekst(1623));
}

TEST_F(PersonList, TilesPdfOfTheDefaultEntries)
{
    person(1, QStringLiteral("Kowalska"), QStringLiteral("1900"))->Rodowe = QStringLiteral("Nowak");
    // Surname and maiden name differ only in case, the pair for which the maiden-name tile must
    // stay out of the PDF.
    person(2, QStringLiteral("Lipski"), QStringLiteral("1910"))->Rodowe = QStringLiteral("LIPSKI");
    RaportWydruk opis;
    opis.SetTytul(QStringLiteral("Kafelki"));
    opis.Kolumny = Kafelki::Domyslne();
    OpcjeListyOsob o;
    QList<RaportWydruk> grupy;
    for (const TabularGroup& g : ListaOsob::DoTabeli(ListaOsob::Grupuj(baza, o)))
        grupy.append(g.rows);
    const QString pdf = dir.filePath(QStringLiteral("kafelki.pdf"));
    const WynikRaportuRamek w = RaportDoPdfJpeg(baza, opis, grupy, OpcjeRamekRaportu{}, true, pdf, true, dir.path());
    // Asserted because everything below reads the written file.
    ASSERT_EQ(w.wynik, WynikWydruku::Zapisano);
    // Starts at -1 so that a qpdf that never ran cannot pass for its success code, 0.
    int rc = -1;
    reports_test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
    EXPECT_EQ(rc, 0);
    const QString text = reports_test::pdfPages(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("z d. Nowak"))) << text.toStdString();
    // The maiden name equal to the surname in another case is not shown.
    EXPECT_FALSE(text.contains(QStringLiteral("z d. LIPSKI"))) << text.toStdString();
}

TEST_F(PersonList, TreeWindowListPrintout)
{
    using ListaOsob::KolumnaWidoku;
    ReportCanvas canvas;
    // Each column gives its caption, whether it is shown, and its alignment. LP is hidden, which
    // shifts the printed cells by one against the columns: cell 0 is Imię.
    canvas.RozpocznijRaport(gBaza, true);
    // The list's second column hidden: the printed columns keep their places' widths.
    const QList<KolumnaWidoku> kolumny{{QStringLiteral("LP"), false, 3},      {QStringLiteral("Imię"), true, 1},
                                       {QStringLiteral("Nazwisko"), true, 1}, {QStringLiteral("Opis"), true, 1},
                                       {QStringLiteral("Płeć"), true, 2},     {QStringLiteral("ID"), true, 3}};
    // Rows carry a value for the hidden column too. The second row stops after the first name, so
    // the missing values must not cost the table a row.
    ListaOsob::RaportListaOsobWidoku(canvas, QStringLiteral("Widok"), kolumny,
                                     {{QStringLiteral("1"), QStringLiteral("Jan"), QStringLiteral("Nowak"), QString(),
                                       QStringLiteral("M"), QStringLiteral("11")},
                                      {QStringLiteral("2"), QStringLiteral("Ewa")}});
    canvas.ZakonczRaport();
    const ReportDocument& d = *canvas.RVR;
    EXPECT_TRUE(d.landscape);
    ASSERT_EQ(d.blocks.back().kind, ReportBlock::Table);
    const ReportTable& t = d.blocks.back().asTable();
    EXPECT_EQ(t.headingRows, 1);
    ASSERT_EQ(t.rows.size(), 3u);
    ASSERT_EQ(t.rows[0].cells.size(), 5u);
    EXPECT_EQ(t.rows[0].cells[0].blocks.front().plainText(), QStringLiteral("Imię"));
    // Cell 1 shows the row's value at index 2, as the hidden first value is passed over.
    EXPECT_EQ(t.rows[1].cells[1].blocks.front().plainText(), QStringLiteral("Nowak"));
    EXPECT_EQ(t.rows[1].cells[4].blocks.front().plainText(), QStringLiteral("11"));
    // Widths by place k (the hidden "LP" is k = 0): 50, 80, 530 with five shown, 50, 100.
    const int szerokosci[] = {50, 80, 530, 50, 100};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(t.rows[0].cells[c].bestWidth, szerokosci[c]) << c;
    // Headings centred in style 15; cells by their column's alignment.
    EXPECT_EQ(t.rows[0].cells[0].blocks.front().paraStyle, 1);
    EXPECT_EQ(t.rows[0].cells[0].blocks.front().runs.front().style, 15);
    // Alignments 1, 2 and 3 of the columns become paragraph styles 5, 1 and 3, checked here on
    // Imię, Płeć and ID.
    EXPECT_EQ(t.rows[1].cells[0].blocks.front().paraStyle, 5);
    EXPECT_EQ(t.rows[1].cells[3].blocks.front().paraStyle, 1);
    EXPECT_EQ(t.rows[1].cells[4].blocks.front().paraStyle, 3);
    EXPECT_EQ(d.blocks.front().plainText(), QStringLiteral("Widok"));
    // Seven shown columns give the fourth 240; columns past the ninth none.
    EXPECT_EQ(ListaOsob::SzerokoscKolumnyWidoku(3, 7), 240);
    // The first argument is the place counted from zero with hidden columns included, the second
    // the number of columns shown. Place 3 of five is Opis, with the same 530 as its cell above.
    EXPECT_EQ(ListaOsob::SzerokoscKolumnyWidoku(3, 5), 530);
    EXPECT_EQ(ListaOsob::SzerokoscKolumnyWidoku(8, 9), 120);
    EXPECT_EQ(ListaOsob::SzerokoscKolumnyWidoku(9, 12), 0);
}
