/*
 * Checks the helpers behind the record lists: captions, sort keys, search patterns, row models,
 * colour marks, column-set files, media file states and media grouping. Many tests fill a small
 * KVBaza in memory, set flags on its records and read the outcome through a function or a model.
 * RecordListModel takes its rows at Refresh, so a test refreshes after changing visibility and
 * leaves the refresh out where it wants a stale row. Some globals are shared with the rest of the
 * process: the column folder is swapped by a fixture, and the id option is put back by hand.
 */
#include "FamilyBuilder.h"
#include "TestSupport.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Globals.h"
#include "foundation/RaportItem.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KVSortSettings.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "platform/IniFile.h"
#include "shell/MediaFileStates.h"
#include "shell/RecordLists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orma::lists;

using orma::test::Osoba;

TEST(RecordListTexts, CaptionsStatusAndHeaderBar)
{
    EXPECT_EQ(LicznikZakladki(QStringLiteral("Osoby"), 1234), QStringLiteral("Osoby [1234]"));
    // A caption that holds a count gets it replaced.
    EXPECT_EQ(LicznikZakladki(QStringLiteral("Osoby [119]"), 120), QStringLiteral("Osoby [120]"));
    // Equal counts mean that no search narrows the list, so an empty list reads as 0 items, while
    // 0 of 5 is reported as a search that found nothing.
    EXPECT_EQ(StatusListy(120, 120), QStringLiteral("Liczba pozycji: 120"));
    EXPECT_EQ(StatusListy(0, 0), QStringLiteral("Liczba pozycji: 0"));
    EXPECT_EQ(StatusListy(7, 120), QStringLiteral("Wyszukano: 7 z 120"));
    EXPECT_EQ(StatusListy(0, 5), QStringLiteral("Wyszukano: 0 z 5"));
    EXPECT_EQ(NazwaZestawuNaPasku(QStringLiteral("Osoby"), QStringLiteral("Standard")),
              QStringLiteral("Osoby [Standard]"));
    EXPECT_EQ(NazwaZestawuNaPasku(QStringLiteral("Osoby [Standard]"), QStringLiteral("*")),
              QStringLiteral("Osoby [*]"));
    EXPECT_EQ(NazwaZestawuNaPasku(QStringLiteral("Osoby [Standard]"), QString()), QStringLiteral("Osoby"));
}

TEST(RecordListTexts, HeaderArrowsFollowTheSortKeys)
{
    KVSortSettings s;
    // Three pairs of field and direction, 1 being descending. Field 4 is the second key and falls,
    // so it gets image 15; fields 2 and 7 rise and get 14. A field that is no key gets -1.
    s.Set(2, 0, 4, 1, 7, 0);
    struct Case
    {
        int field;
        int image;
    } cases[] = {{2, 14}, {4, 15}, {7, 14}, {5, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GetObrazekKolumny(s, c.field), c.image) << c.field;
    // A click on the first key turns its arrow; another column is the only key.
    s.SetSortColumn(2);
    EXPECT_EQ(GetObrazekKolumny(s, 2), 15);
    EXPECT_EQ(GetObrazekKolumny(s, 4), -1);
    s.SetSortColumn(5);
    EXPECT_EQ(GetObrazekKolumny(s, 5), 14);
    EXPECT_EQ(GetObrazekKolumny(s, 2), -1);
}

TEST(RecordListSearch, PatternsOfTheSearchEdits)
{
    // zawiera puts a star on both sides, dokladne leaves the text bare. Empty text is the special
    // case: a prefix search gives an empty pattern, not a lone star, and with zawiera it gives one
    // star even for an exact field.
    struct Case
    {
        const char* text;
        bool zawiera;
        bool dokladne;
        const char* wzor;
    } cases[] = {
        {"Kow", false, false, "Kow*"}, {"Kow", true, false, "*Kow*"}, {"", false, false, ""}, {"", true, false, "*"},
        {"M", false, true, "M"},       {"M", true, true, "M"},        {"", true, true, "*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WzorWyszukiwania(QString::fromUtf8(c.text), c.zawiera, c.dokladne), QString::fromUtf8(c.wzor))
            << c.text << c.zawiera << c.dokladne;
    EXPECT_TRUE(PoleDokladne(ListaRodzaj::Osoby, 6));
    EXPECT_FALSE(PoleDokladne(ListaRodzaj::Osoby, 2));
    EXPECT_TRUE(PoleDokladne(ListaRodzaj::Zwiazki, 3));
    EXPECT_TRUE(PoleDokladne(ListaRodzaj::Widoki, 140));
}

TEST(RecordListSearch, SearchNarrowsAnActiveFilter)
{
    KVBaza b;
    for (int i = 0; i < 10; ++i) {
        TDaneOsoby* o =
            Osoba(b, 100 + i, i < 4 ? QStringLiteral("Kowalski") : QStringLiteral("Nowak"), QStringLiteral("Jan"));
        o->Plec = i % 2; // even ids women
    }
    // With men and unknown switched off just the women pass, and Valid turns the filter on. Ids
    // 100 to 103 are Kowalski, and 100 and 102 of them are women, hence 2.
    b.FiltrOsob.Men = false;
    b.FiltrOsob.Nieznana = false;
    b.FiltrOsob.Valid = true;
    WyszukajOsoby(b, 2, QStringLiteral("Kow*"), QString(), false);
    EXPECT_EQ(b.GetOsobaCount(true), 2); // women among the four Kowalski
    b.FiltrOsob.Valid = false;
    // The same search finds more than before: it sets visibility afresh instead of narrowing the
    // previous result, and the sex flags don't count while Valid is off.
    WyszukajOsoby(b, 2, QStringLiteral("Kow*"), QString(), false);
    EXPECT_EQ(b.GetOsobaCount(true), 4);
}

TEST(RecordListModelTest, RowsById_GoneRecordPaintsEmpty)
{
    KVBaza b;
    for (int i = 0; i < 5; ++i)
        Osoba(b, 10 + i, QStringLiteral("N%1").arg(i), QStringLiteral("I"));
    b.Osoby.At(1)->Widoczna = false;
    b.Osoby.At(3)->SelectColor = 0x0000FF;
    RecordListModel m(ListaRodzaj::Osoby);
    m.SetBaza(&b);
    // The columns given here start at model column 1; column 0 is an extra one without a field,
    // from which the id is read below. So LP is column 1 and Nazwisko column 2.
    m.SetKolumny({Kolumna{QStringLiteral("LP"), -1, 50, Qt::AlignRight}, Kolumna{QStringLiteral("Nazwisko"), 2, 80}});
    EXPECT_EQ(m.Refresh(), 4);
    EXPECT_EQ(m.Total(), 5);
    EXPECT_EQ(m.Ids(), (QList<int>{10, 12, 13, 14}));
    EXPECT_EQ(m.RowOfId(11), -1);
    EXPECT_EQ(m.RowOfId(13), 2);
    EXPECT_EQ(m.data(m.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("2"));
    EXPECT_EQ(m.data(m.index(1, 2), Qt::DisplayRole).toString(), QStringLiteral("N2"));
    EXPECT_EQ(m.data(m.index(2, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_EQ(m.data(m.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xFD));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, FieldRole).toInt(), -1);
    EXPECT_EQ(m.headerData(2, Qt::Horizontal, FieldRole).toInt(), 2);

    // The record goes (and the list moves up): its row finds nothing by id
    // and paints empty; the rows after it still find theirs.
    b.DeleteOsoba(b.FindOsoba(12), true);
    EXPECT_EQ(m.data(m.index(1, 2), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(m.data(m.index(1, 0), IdRole).toInt(), -1);
    // No Refresh has run, so row 2 still stands for id 13. Position 3, where that person was, now
    // holds id 14, and a lookup by position would show N4.
    EXPECT_EQ(m.data(m.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("N3"));
}

// The column beside the persons list: a row for each row of the list, the
// person in one line (given names first, the first format of the list), the
// row's colours, and nothing once the person is gone or the list is empty.
TEST(RecordListModelTest, FixedDescriptionColumnFollowsThePersonsList)
{
    KVBaza b;
    Osoba(b, 10, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Osoba(b, 11, QStringLiteral("Nowak"), QStringLiteral("Anna"))->SelectColor = 0x00FF00;
    Osoba(b, 12, QStringLiteral("Wójcik"), QStringLiteral("Piotr"));
    Osoba(b, 13, QStringLiteral("Zieliński"), QStringLiteral("Ewa"));
    b.Osoby.At(0)->Widoczna = false;
    RecordListModel lista(ListaRodzaj::Osoby);
    lista.SetBaza(&b);
    lista.SetKolumny({Kolumna{QStringLiteral("Nazwisko"), 2, 80}});
    // Built on lista and declared after it, so it is destroyed first. Its rows follow the list's
    // last Refresh, hence none yet.
    OpisyOsobModel opisy(&lista);
    EXPECT_EQ(opisy.rowCount(), 0);

    ASSERT_EQ(lista.Refresh(), 3);
    ASSERT_EQ(opisy.rowCount(), 3);
    EXPECT_EQ(opisy.columnCount(), 1);
    EXPECT_EQ(opisy.data(opisy.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Anna Nowak"));
    EXPECT_EQ(opisy.data(opisy.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("Ewa Zieliński"));
    EXPECT_EQ(opisy.data(opisy.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(0, 0xFF, 0));
    EXPECT_EQ(opisy.data(opisy.index(1, 0), Qt::BackgroundRole), lista.data(lista.index(1, 1), Qt::BackgroundRole));
    EXPECT_EQ(opisy.data(opisy.index(1, 0), IdRole).toInt(), 12);

    // The id option is read again at the next refresh.
    const bool idBefore = UstawieniaGlobalne::IDwOpisieOsoby;
    UstawieniaGlobalne::IDwOpisieOsoby = true;
    lista.Refresh();
    // EXPECT lets the test go on after a failure, so the option is still put back for the tests
    // that follow in this process.
    EXPECT_TRUE(opisy.data(opisy.index(1, 0), Qt::DisplayRole).toString().contains(QStringLiteral("12")));
    UstawieniaGlobalne::IDwOpisieOsoby = idBefore;
    lista.Refresh();

    // A person gone paints an empty row; a search showing nobody empties the column.
    b.DeleteOsoba(b.FindOsoba(12), true);
    EXPECT_EQ(opisy.data(opisy.index(1, 0), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(opisy.data(opisy.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("Ewa Zieliński"));
    for (auto& o : b.Osoby)
        o->Widoczna = false;
    EXPECT_EQ(lista.Refresh(), 0);
    EXPECT_EQ(opisy.rowCount(), 0);
}

TEST(RecordListSort, SurnameThenGivenNameWhateverCameBefore)
{
    struct Case
    {
        const char* before;
        int keys[6];
        bool active;
    } cases[] = {
        {"given name the descending second key", {2, 1, 4, 1, 7, 0}, true},
        {"a column click", {9, 1, -1, 0, -1, 0}, true},
        {"unsorted", {-1, 0, -1, 0, -1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        KVSortSettings s;
        s.Set(c.keys[0], c.keys[1], c.keys[2], c.keys[3], c.keys[4], c.keys[5]);
        s.Aktywne = c.active;
        SortujWgNazwiskaIImienia(s);
        EXPECT_TRUE(s.Aktywne);
        // Surname is field 2 and given name field 4, both ascending. Kol3 must be cleared as well,
        // or key 7 from the first case would still order persons with equal names.
        EXPECT_EQ((std::vector<int>{s.Kol1, s.Kol1K, s.Kol2, s.Kol2K, s.Kol3}), (std::vector<int>{2, 0, 4, 0, -1}));
    }

    KVBaza b;
    Osoba(b, 10, QStringLiteral("Nowak"), QStringLiteral("Zofia"));
    Osoba(b, 11, QStringLiteral("Kowalski"), QStringLiteral("Piotr"));
    Osoba(b, 12, QStringLiteral("Nowak"), QStringLiteral("Adam"));
    Osoba(b, 13, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // Both keys start descending, which would give 10, 12, 11, 13. A direction left over from here
    // would show in the order of the ids.
    b.SortSettingsOsoby.Set(2, 1, 4, 1, -1, 0);
    SortujWgNazwiskaIImienia(b.SortSettingsOsoby);
    b.SortOsoby();
    QList<int> ids;
    for (const auto& o : b.Osoby)
        ids << o->Id;
    EXPECT_EQ(ids, (QList<int>{13, 11, 12, 10}));
}

TEST(RecordListMarks, ColoursCodesAndMarking)
{
    EXPECT_EQ(KolorZnacznika(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(KolorZnacznika(0xFF0000), QColor(0, 0, 255));
    // A colour is one integer with red in the lowest byte and blue in the highest: 0x12, 0x34,
    // 0x56 become 0x563412. Reading it as RGB would swap red and blue. In this order 65535 below
    // is 0x00FFFF, yellow.
    EXPECT_EQ(WartoscZnacznika(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(KolorPodstawowy(10), 255);
    EXPECT_EQ(KolorPodstawowy(11), 65535);
    EXPECT_EQ(KolorPodstawowy(12), 32768);
    EXPECT_EQ(KolorPodstawowy(13), 16711680);

    // Used colours are kept as decimal text; 1193046 is 0x123456. Codes from 2000 up pick an entry
    // by position, so 2001 takes the second one and 2002 lies past the end and is refused.
    const QStringList uzyte{QStringLiteral("255"), QStringLiteral("1193046")};
    struct Case
    {
        int code;
        int field;
        const char* wzor;
    } cases[] = {{103, 1001, "RED"},   {107, 1001, "YELLOW"}, {104, 1001, "GREEN"},
                 {105, 1001, "BLUE"},  {106, 1001, "INNY"},   {101, 1000, "SELECT"},
                 {102, 1000, "BLACK"}, {100, -1, ""},         {2001, 1002, "1193046"}};
    for (const Case& c : cases) {
        // Reset for each case, so that a value left by the previous one can't pass as a result.
        // Code 100 succeeds too, with field -1 and an empty pattern.
        int field = 0;
        QString wzor;
        ASSERT_TRUE(FiltrOznaczenia(c.code, uzyte, field, wzor)) << c.code;
        EXPECT_EQ(field, c.field) << c.code;
        EXPECT_EQ(wzor, QString::fromLatin1(c.wzor)) << c.code;
    }
    int field = 0;
    QString wzor;
    EXPECT_FALSE(FiltrOznaczenia(2002, uzyte, field, wzor));

    KVBaza b;
    Osoba(b, 1, QStringLiteral("A"), QStringLiteral("B"));
    Osoba(b, 2, QStringLiteral("C"), QStringLiteral("D"));
    b.SetModified(false);
    // Nothing selected: nothing changes, the data stay unmodified.
    EXPECT_EQ(OznaczKolorem(b, ListaRodzaj::Osoby, {}, 255), 0);
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(OznaczKolorem(b, ListaRodzaj::Osoby, {2, 99}, 0x123456), 1);
    EXPECT_TRUE(b.IsModified());
    EXPECT_EQ(b.FindOsoba(2)->SelectColor, 0x123456);
    // The own colour is found by "other than basic", "any" and its used entry.
    b.BuildSelectColorList(true, true);
    ASSERT_EQ(b.KoloryZaznaczenia, QStringList{QStringLiteral("1193046")});
    for (int code : {106, 101, 2000}) {
        ASSERT_TRUE(FiltrOznaczenia(code, b.KoloryZaznaczenia, field, wzor));
        b.FilterOsoby(false, field, wzor, true, false);
        EXPECT_EQ(b.GetOsobaCount(true), 1) << code;
        EXPECT_TRUE(b.FindOsoba(2)->Widoczna) << code;
    }
    // A person marked yellow is found by "Żółtym", not by "other than basic".
    EXPECT_EQ(OznaczKolorem(b, ListaRodzaj::Osoby, {1}, KolorPodstawowy(11)), 1);
    ASSERT_TRUE(FiltrOznaczenia(107, b.KoloryZaznaczenia, field, wzor));
    b.FilterOsoby(false, field, wzor, true, false);
    EXPECT_EQ(b.GetOsobaCount(true), 1);
    EXPECT_TRUE(b.FindOsoba(1)->Widoczna);
    ASSERT_TRUE(FiltrOznaczenia(106, b.KoloryZaznaczenia, field, wzor));
    b.FilterOsoby(false, field, wzor, true, false);
    EXPECT_EQ(b.GetOsobaCount(true), 1);
    EXPECT_TRUE(b.FindOsoba(2)->Widoczna);
}

// Sends the column-set files to a temporary folder by replacing the global gFolderKolumn for the
// length of a test. The folder and its files go with the fixture object, so no test reads a set
// that another one saved.
class ColumnSetFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_saved = gFolderKolumn;
        // The trailing slash is needed, since file names are appended to the folder as they are.
        gFolderKolumn = m_dir.path() + QLatin1Char('/');
        ProgramColumnsSettings().Sufiks = QStringLiteral("_Kolumny.ini");
    }
    void TearDown() override { gFolderKolumn = m_saved; }
    QTemporaryDir m_dir;
    QString m_saved;
};

TEST_F(ColumnSetFiles, StoredInShownOrderWithoutLp)
{
    QList<RaportItem> shown;
    AddRaportItem(shown, QStringLiteral("Imię"), 4, 90, QString());
    AddRaportItem(shown, QStringLiteral("LP"), -1, 50, QString());
    AddRaportItem(shown, QStringLiteral("Nazwisko"), 2, 120, QString());
    AddRaportItem(shown, QStringLiteral("ID"), 99999, 60, QString());
    ZapiszZestawKolumn(ListaRodzaj::Osoby, QStringLiteral("Moje"), shown);
    const IniFile ini(gFolderKolumn + QStringLiteral("osoby_Kolumny.ini"));
    const QStringList keys = ini.ReadSection(QStringLiteral("Moje"));
    // The keys are field ids, and their order in the section is the column order: 4 comes before
    // 2. Width and caption make up the value.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("99999")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Moje"), QStringLiteral("2"), QString()), QStringLiteral("120,Nazwisko"));

    // Read back: "LP" first again, the rest in the stored order.
    const QList<RaportItem> loaded = WczytajZestawKolumn(ListaRodzaj::Osoby, QStringLiteral("Moje"));
    QList<int> ids;
    for (const RaportItem& k : loaded)
        ids << k.Id;
    EXPECT_EQ(ids, (QList<int>{-1, 4, 2, 99999}));
    // Field 4 is at index 1 of the loaded list but answers to column 2, so the argument is not the
    // list index. RecordListModel shifts its columns by one in the same way.
    EXPECT_EQ(ProgramColumnsSettings().GetAtrybutKolumny(ListaRodzaj::Osoby, 0), -1);
    EXPECT_EQ(ProgramColumnsSettings().GetAtrybutKolumny(ListaRodzaj::Osoby, 2), 4);
}

TEST_F(ColumnSetFiles, MissingOrDamagedFileGivesTheDefaults)
{
    const QList<RaportItem> missing = WczytajZestawKolumn(ListaRodzaj::Zwiazki, QStringLiteral("Brak"));
    ASSERT_GE(missing.size(), 2);
    EXPECT_EQ(missing.first().Id, -1);
    QFile f(gFolderKolumn + QStringLiteral("osoby_Kolumny.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xff\xfe\x00garbage[[[\n=,=\n\x01\x02");
    f.close();
    const QList<RaportItem> damaged = WczytajZestawKolumn(ListaRodzaj::Osoby, QStringLiteral("*"));
    ASSERT_GE(damaged.size(), 2);
    EXPECT_EQ(damaged.first().Id, -1);
}

TEST(MediaFileStatesTest, MissingChangedAndUnchangedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plik = dir.filePath(QStringLiteral("a.jpg"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
    const QString sha = QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(MediaFileStates::FileSha256(plik), sha);
    MediaFileStates states;
    int known = 0;
    QObject::connect(&states, &MediaFileStates::Known, [&](const QString& p) {
        EXPECT_EQ(p, plik);
        ++known;
    });
    // A missing file is red at once, with no background work. A web address and an empty digest
    // leave nothing to compare, so both stay black.
    EXPECT_EQ(states.Colour(dir.filePath(QStringLiteral("brak.jpg")), sha), QColor(Qt::red));
    EXPECT_EQ(states.Colour(QStringLiteral("https://example.org/a.jpg"), sha), QColor(Qt::black));
    EXPECT_EQ(states.Colour(plik, QString()), QColor(Qt::black));
    // Not known yet: black, and worked out off the painting thread.
    EXPECT_EQ(states.Colour(plik, sha.toUpper()), QColor(Qt::black));
    EXPECT_EQ(states.Colour(plik, sha), QColor(Qt::black)); // asked once per file version
    states.WaitForDone();
    // WaitForDone ends the background work, and this call then delivers what was queued for this
    // thread; both must come before known is read.
    QCoreApplication::processEvents();
    // Two questions with different digests, one notice: the file's own digest is what gets
    // remembered, and the expected one is compared with it when the colour is asked for.
    EXPECT_EQ(known, 1);
    // Letter case counts: the stored upper-case digest differs.
    EXPECT_EQ(states.Colour(plik, sha.toUpper()), QColor(0, 0x80, 0));
    EXPECT_EQ(states.Colour(plik, sha), QColor(Qt::black));
}

namespace {

// The defaults of -1 mean no owner. The record is handed to b, and the returned pointer lets a
// caller change it afterwards, as is done to hide item 5.
TZdjecie* AddMedia(KVBaza& b, int id, const QString& plik, const QString& kategoria, int typ = -1, int owner = -1,
                   const QString& opis = {})
{
    auto* z = new TZdjecie;
    z->ID = id;
    z->Plik = plik;
    z->Kategoria = kategoria;
    z->DotyczyTyp = typ;
    z->DotyczyId = owner;
    z->DotyczyOpis = opis;
    b.AddZdjecie(z);
    return z;
}

// Flattens the groups to header and size, so that one comparison covers names, counts and order; a
// group without a header starts with the colon.
QStringList Headers(const QList<GrupaMultimediow>& grupy)
{
    QStringList h;
    for (const GrupaMultimediow& g : grupy)
        h << g.naglowek + QLatin1Char(':') + QString::number(g.ids.size());
    return h;
}

} // namespace

TEST(MediaGrouping, FilesCategoriesAndOwners)
{
    KVBaza b;
    // Items 1 and 2 share an owner and differ in the case of the category; items 2 and 3 share a
    // file but not the owner. So the groupings below join different items.
    AddMedia(b, 1, QStringLiteral("/m/a.jpg"), QStringLiteral("Groby"), 1, 100, QStringLiteral("Jan Kowalski"));
    AddMedia(b, 2, QStringLiteral("/m/z.jpg"), QStringLiteral("groby"), 1, 100, QStringLiteral("Jan Kowalski"));
    AddMedia(b, 3, QStringLiteral("/m/z.jpg"), QString(), 2, 200, QStringLiteral("Ślub"));
    AddMedia(b, 4, QStringLiteral("/m/b.jpg"), QStringLiteral("?"));
    AddMedia(b, 5, QStringLiteral("/m/c.jpg"), QStringLiteral("Dokumenty"))->Widoczne = false;

    // A shared file is one group; "(>1)" drops the single ones, also the one
    // that sorts before the shared file.
    EXPECT_EQ(Headers(GrupujMultimedia(b, WgPliku)),
              (QStringList{QStringLiteral("/m/a.jpg:1"), QStringLiteral("/m/b.jpg:1"), QStringLiteral("/m/z.jpg:2")}));
    const QList<GrupaMultimediow> wiecej = GrupujMultimedia(b, WgPlikuWiecejNizJeden);
    ASSERT_EQ(Headers(wiecej), QStringList{QStringLiteral("/m/z.jpg:2")});
    // The visible files sort as a, b, z, so z.jpg is 3 though it is the one group left; the hidden
    // c.jpg takes no number.
    EXPECT_EQ(wiecej.first().id, 3); // its place among all the keys
    EXPECT_EQ(wiecej.first().ids, (QList<int>{2, 3}));
    // The listed items make the id scope.
    EXPECT_TRUE(b.ZakresAktywny);
    // Item 1 was listed by the first call and is out now: the scope follows the latest grouping,
    // so it is checked before the next one.
    EXPECT_TRUE(b.IsInZakres(2));
    EXPECT_FALSE(b.IsInZakres(1));

    // Categories differing in case share a group; empty and "?" go together;
    // the hidden item's category stays empty.
    const QList<GrupaMultimediow> kategorie = GrupujMultimedia(b, WgKategorii);
    QStringList h = Headers(kategorie);
    // Hidden item 5 still gives its category a group with no ids, whereas its file made no group
    // at all above.
    EXPECT_TRUE(h.contains(QStringLiteral("Dokumenty:0")));
    EXPECT_TRUE(h.contains(QStringLiteral("?:2")));
    const bool groby = h.contains(QStringLiteral("Groby:2")) || h.contains(QStringLiteral("groby:2"));
    EXPECT_TRUE(groby) << h.join(QLatin1Char(' ')).toStdString();

    // Owners: one group per owner, with the owner kind's name as subtitle.
    const QList<GrupaMultimediow> obiekty = GrupujMultimedia(b, WgObiektu);
    h = Headers(obiekty);
    EXPECT_TRUE(h.contains(QStringLiteral("Jan Kowalski:2")));
    EXPECT_TRUE(h.contains(QStringLiteral("Ślub:1")));
    EXPECT_TRUE(h.contains(QStringLiteral(":1"))); // no owner: an empty header
}
