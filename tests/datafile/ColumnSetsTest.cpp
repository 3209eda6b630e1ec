// Column sets of the record lists: list names, reading a set (fallbacks,
// damaged lines, the record id column), saving and reading back, the list of
// stored sets, and the column ids of the main window's lists.

#include "ServiceTestSupport.h"

#include "datafile/KV_ColumnsSettings.h"
#include "model/TDaneOsoby.h"
#include "model/TWidok.h"

using namespace orma::test;

namespace {

struct Column
{
    int id;
    int width;
    QString caption;

    bool operator==(const Column&) const = default;
    friend void PrintTo(const Column& c, std::ostream* os)
    {
        *os << "{" << c.id << ", " << c.width << ", \"" << c.caption.toStdString() << "\"}";
    }
};

QList<Column> columnsOf(const KV_ColumnsSettings& s)
{
    QList<Column> out;
    for (const RaportItem& item : s.Kolumny.Kolumny)
        out.append({item.Id, item.Width, item.Caption});
    return out;
}

QList<int> idsOf(const QList<RaportItem>& items)
{
    QList<int> out;
    for (const RaportItem& item : items)
        out.append(item.Id);
    return out;
}

QString osobyPole(int id)
{
    return TDaneOsoby::GetFieldName(id);
}

} // namespace

class ColumnSetsTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        gFolderKolumn = folder.path() + QLatin1Char('/');
        for (const QString& name : {QStringLiteral("osoby_Kolumny.ini"), QStringLiteral("widoki_Kolumny.ini")})
            ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("datafile/columns/") + name), gFolderKolumn + name));
        settings.Sufiks = QStringLiteral("_Kolumny.ini");
    }

    GlobalsSnapshot globals;
    QTemporaryDir folder;
    KV_ColumnsSettings settings;
};

TEST_F(ColumnSetsTest, ListNames)
{
    const QStringList names{"",       "zdjecia",     "osoby",   "widoki", "zwiazki", "zdjeciagrupowe",
                            "zrodla", "kartygrobow", "miejsca", ""};
    for (int kind = 0; kind < names.size(); ++kind)
        EXPECT_EQ(GetListName(kind), names[kind]) << kind;
    EXPECT_EQ(GetListName(-1), QString());
}

TEST_F(ColumnSetsTest, LoadingSets)
{
    const Column lp{-1, 50, "LP"};
    const Column id{99999, 80, "ID"};
    QList<Column> defaults{lp, id};
    {
        QList<RaportItem> d;
        TDaneOsoby::FillDefaultColumns(d);
        for (const RaportItem& item : d)
            defaults.append({item.Id, item.Width, item.Caption});
    }
    struct Case
    {
        const char* name;
        bool addId;
        QList<Column> expected;
        const char* chosenAfter;
    } cases[] = {
        // A set the file lacks loads "*"; an empty stored caption takes the field's caption.
        {"Brak", true, {lp, id, {2, 150, osobyPole(2)}, {4, 100, "Imię"}, {7, 120, "Data ur."}}, "*"},
        {"Brak", false, {lp, {2, 150, osobyPole(2)}, {4, 100, "Imię"}, {7, 120, "Data ur."}}, "*"},
        // A set with its own "ID" column keeps it where it is.
        {"Krótki", true, {lp, {2, 150, "Nazwisko"}, {99999, 80, "ID"}}, "Krótki"},
        // An empty set gives the record id and the kind's default columns.
        {"Pusty", true, defaults, "Pusty"},
        {"Pusty", false, defaults, "Pusty"},
        // A key that is no field id is skipped; a width that is no number
        // takes 100; a value without a comma is a width alone.
        {"Uszkodzony", true, {lp, id, {2, 150, "Nazwisko"}, {3, 100, "Rodowe"}, {4, 90, osobyPole(4)}}, "Uszkodzony"},
        // Section names match without regard to letter case.
        {"krÓtki", true, {lp, {2, 150, "Nazwisko"}, {99999, 80, "ID"}}, "krÓtki"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UstawieniaGlobalne::AddIDToList = c.addId;
        settings.SetColumn(ListaRodzaj::Osoby, QString::fromUtf8(c.name));
        LoadColumnSet(settings, ListaRodzaj::Osoby, QString::fromUtf8(c.name), QStringLiteral("osoby"));
        EXPECT_EQ(columnsOf(settings), c.expected);
        EXPECT_EQ(settings.GetColumn(ListaRodzaj::Osoby).Nazwa, QString::fromUtf8(c.chosenAfter));
    }
}

TEST_F(ColumnSetsTest, MissingFileGivesTheDefaultsOfEachKind)
{
    struct Case
    {
        int kind;
        const char* list;
        QList<int> expected;
    } cases[] = {
        {ListaRodzaj::Widoki, "widoki", {-1, 99999, 1, 162, 100, 101, 160, 140, 14, 6}},
        {ListaRodzaj::ZdjeciaGrupowe, "zdjeciagrupowe", {-1, 99999, 0, 30, 20, 1, 3, 10, 2}},
        {ListaRodzaj::Zrodla, "zrodla", {-1, 99999, 1, 2, 3, 9, 4, 5, 40, 42, 44, 46}},
        {ListaRodzaj::Miejsca, "miejsca", {-1, 99999, 5, 10, 15, 18, 20, 21, 25, 40, 42, 45, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        LoadColumnSet(settings, c.kind, QStringLiteral("*"), QString::fromLatin1(c.list));
        EXPECT_EQ(idsOf(settings.Kolumny.Kolumny), c.expected);
    }
    // The captions are those of the kind's fields.
    LoadColumnSet(settings, ListaRodzaj::Widoki, QStringLiteral("Pusty"), QStringLiteral("widoki"));
    ASSERT_GE(settings.Kolumny.GetKolumnaCount(), 4);
    EXPECT_EQ(settings.Kolumny.GetKolumnaItem(3).Caption, GetNazwaKolumnyWidoku(162));
}

TEST_F(ColumnSetsTest, SavedSetReadsBack)
{
    RaportWydruk& w = settings.Kolumny;
    w.Reset();
    AddRaportItem(w.Kolumny, QStringLiteral("LP"), -1, 50, QString());
    AddRaportItem(w.Kolumny, QStringLiteral("Data urodzenia"), 7, 120, QString());
    AddRaportItem(w.Kolumny, QStringLiteral("ID"), 99999, 60, QString());
    AddRaportItem(w.Kolumny, QStringLiteral("Nazwisko, rodowe"), 2, 150, QString());
    AddRaportItem(w.Kolumny, QStringLiteral("Wiek"), 8, 45, QString());
    const QList<Column> saved = columnsOf(settings);
    SaveColumnSet(settings, ListaRodzaj::Osoby, QStringLiteral("Mój zestaw"), QStringLiteral("osoby"));

    // Saving again replaces the section rather than adding to it.
    SaveColumnSet(settings, ListaRodzaj::Osoby, QStringLiteral("Mój zestaw"), QStringLiteral("osoby"));
    w.Reset();
    LoadColumnSet(settings, ListaRodzaj::Osoby, QStringLiteral("Mój zestaw"), QStringLiteral("osoby"));
    EXPECT_EQ(columnsOf(settings), saved);

    const IniFile ini(gFolderKolumn + QStringLiteral("osoby_Kolumny.ini"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Mój zestaw")),
              (QStringList{"7", "99999", "2", "8"})); // the row number is never stored
    EXPECT_EQ(ini.ReadString(QStringLiteral("Mój zestaw"), QStringLiteral("2"), {}),
              QStringLiteral("150,Nazwisko, rodowe"));
    // The other sets of the file are untouched.
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("Krótki")));
}

TEST_F(ColumnSetsTest, StoredSetNames)
{
    ListColumnSets(settings, ListaRodzaj::Osoby, QStringLiteral("osoby"));
    EXPECT_EQ(settings.NazwyZestawow.Items(), (QStringList{"*", "Krótki", "Pusty", "Uszkodzony"}));

    ASSERT_TRUE(writeFile(gFolderKolumn + QStringLiteral("miejsca_Kolumny.ini"),
                          "[zeta]\n1=1,a\n[Alfa]\n1=1,a\n[10 kolumn]\n1=1,a\n"));
    ListColumnSets(settings, ListaRodzaj::Miejsca, QStringLiteral("miejsca"));
    EXPECT_EQ(settings.NazwyZestawow.Items(), (QStringList{"*", "10 kolumn", "Alfa", "zeta"}));

    // Without a file only the default set is there.
    ListColumnSets(settings, ListaRodzaj::Zrodla, QStringLiteral("zrodla"));
    EXPECT_EQ(settings.NazwyZestawow.Items(), QStringList{"*"});
}

TEST_F(ColumnSetsTest, WideSetsDoNotOverflow)
{
    // A set of 120 columns loads whole and every list column keeps its field id.
    QByteArray text = "[Szeroki]\n";
    for (int i = 0; i < 120; ++i)
        text += QByteArray::number(1000 + i) + "=40,K" + QByteArray::number(i) + "\n";
    ASSERT_TRUE(writeFile(gFolderKolumn + QStringLiteral("zwiazki_Kolumny.ini"), text));
    LoadColumnSet(settings, ListaRodzaj::Zwiazki, QStringLiteral("Szeroki"), QStringLiteral("zwiazki"));
    ASSERT_EQ(settings.Kolumny.GetKolumnaCount(), 122);
    for (int c = 0; c < settings.Kolumny.GetKolumnaCount(); ++c)
        settings.SetAtrybutKolumny(ListaRodzaj::Zwiazki, c + 1, settings.Kolumny.GetKolumnaItem(c).Id);
    EXPECT_EQ(settings.GetAtrybutKolumny(ListaRodzaj::Zwiazki, 122), 1119);
    EXPECT_EQ(settings.GetAtrybutKolumny(ListaRodzaj::Zwiazki, 0), -1);   // the hidden column
    EXPECT_EQ(settings.GetAtrybutKolumny(ListaRodzaj::Zwiazki, 500), -1); // beyond the set
    EXPECT_EQ(settings.GetAtrybutKolumny(ListaRodzaj::Zwiazki, -3), -1);

    // Kinds outside the table are ignored, not written past it.
    settings.SetAtrybutKolumny(12, 1, 5);
    settings.SetColumn(12, QStringLiteral("x"));
    EXPECT_EQ(settings.GetAtrybutKolumny(12, 1), -1);
    EXPECT_EQ(settings.GetColumn(12).Nazwa, QStringLiteral("*"));
}

TEST_F(ColumnSetsTest, ColumnListOperations)
{
    QList<RaportItem> list;
    AddRaportItem(list, QStringLiteral("LP"), -1, 50, QString());
    AddRaportItem(list, QStringLiteral("A"), 2, 10, QString());
    AddRaportItem(list, QStringLiteral("B"), 2, 20, QString());
    EXPECT_EQ(FindKolumna(list, 2), 1);
    EXPECT_EQ(FindKolumna(list, 7), -1);
    InsertKolumnaPo(list, 2, QStringLiteral("C"), 9, 30);
    InsertKolumnaPo(list, 77, QStringLiteral("D"), 10, 30);
    EXPECT_EQ(idsOf(list), (QList<int>{-1, 2, 9, 2}));
}

TEST_F(ColumnSetsTest, ColumnChoicesOfEachKind)
{
    FieldList list{{QStringLiteral("stale"), 1}};
    GetListColumns(list, 0);
    GetListColumns(list, 9);
    EXPECT_EQ(list, (FieldList{{QStringLiteral("stale"), 1}}));

    GetListColumns(list, ListaRodzaj::ZdjeciaGrupowe);
    QList<int> ids;
    for (const FieldListEntry& e : list)
        ids.append(e.id);
    EXPECT_EQ(ids, (QList<int>{0, 2, 20, 10, 30, 99999, 40}));

    for (int kind = 1; kind <= 8; ++kind) {
        GetListColumns(list, kind);
        EXPECT_FALSE(list.isEmpty()) << kind;
        EXPECT_NE(list.first().id, -2) << kind; // no "choose" row
    }
}
