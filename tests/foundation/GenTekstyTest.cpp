#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "foundation/GenTeksty.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The English module as the build lays it beside the program.
QString englishModulePath()
{
    return QStringLiteral(ORMA_BIN_DIR "/ormadesk_en.txt");
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%[sd]"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Every test leaves the Polish table in force and the language code as it found it.
class GenTekstyTest : public ::testing::Test
{
protected:
    void SetUp() override { savedCode = gTeksty->KodJezyka; }
    void TearDown() override
    {
        UsePolishTexts();
        gTeksty->KodJezyka = savedCode;
    }

    // Writes a module file with the given lines and returns its path.
    QString writeModule(const QByteArray& content)
    {
        const QString path = dir.filePath(QStringLiteral("module%1.txt").arg(++modules));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    QTemporaryDir dir;
    int modules = 0;
    QString savedCode;
};

TEST_F(GenTekstyTest, PolishLookups)
{
    const struct
    {
        int id;
        const char* text;
    } cases[] = {
        {1, "Wprowadzono błędną datę"},
        {49, "Uwaga"},
        {67, "Dzieci"},
        {1027, "Data zakończenia związku [%s] jest wcześniejsza niż data pierwszego ceremoniału [%s]"},
        {43410, "Osoba bezżenna"},
        {43411, "Osoba bezmężna"},
        {2000, ""},
        {0, ""},
        {-1, ""},
        {99999, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTekst(c.id), QString::fromUtf8(c.text)) << "id " << c.id;
    // Line breaks inside a text are line feeds.
    EXPECT_EQ(GetTekst(1870), QStringLiteral("Operacja wymaga zapisania danych.\nCzy chcesz zapisać dane?"));
}

TEST_F(GenTekstyTest, CaptionPseudoColumnsOfEveryRecordKind)
{
    for (const int base : {4000, 5000, 6000, 7000, 7200, 7400, 7600, 7800, 8000}) {
        EXPECT_EQ(GetTekst(base - 2), QStringLiteral("Wybierz =>")) << "base " << base;
        EXPECT_EQ(GetTekst(base - 1), QStringLiteral("LP")) << "base " << base;
    }
}

TEST_F(GenTekstyTest, FormattedVariantsFillPlaceholdersInOrder)
{
    EXPECT_EQ(
        GetTekstFormat2(1027, QStringLiteral("1990"), QStringLiteral("1985")),
        QStringLiteral("Data zakończenia związku [1990] jest wcześniejsza niż data pierwszego ceremoniału [1985]"));
    EXPECT_EQ(GetTekstFormat1(63, QStringLiteral("/tmp/a b.txt")),
              QStringLiteral("Nie można usunąć pliku: /tmp/a b.txt"));
    // The move-to-group-photos question takes a number through "%d".
    EXPECT_EQ(GetTekstFormat2(1930, QStringLiteral("x.jpg"), QStringLiteral("3")),
              QStringLiteral("Czy chcesz przenieść zdjęcie: [x.jpg] oraz wszystkie jego odowłania do osób i związków "
                             "[3] do zdjęć grupowych!"));
    // An id without a text gives an empty text in every variant.
    EXPECT_TRUE(GetTekstFormat1(2000, QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(GetTekstFormat3(2000, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")).isEmpty());

    // Edge cases of the format itself, through a module of crafted texts.
    ASSERT_TRUE(LoadLanguageModule(writeModule("1\tA %s B %s C %s\n"
                                               "2\t100% [%] %x %\n"
                                               "3\t%s%s\n"
                                               "4\tno placeholder\n"
                                               "5\t%s\\n%s\n")));
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("%s");
    EXPECT_EQ(GetTekstFormat3(1, a, b, c), QStringLiteral("A a B b C %s")); // arguments are not formats
    EXPECT_EQ(GetTekstFormat2(1, a, b), QStringLiteral("A a B b C "));      // missing argument: empty
    EXPECT_EQ(GetTekstFormat1(1, a), QStringLiteral("A a B  C "));
    EXPECT_EQ(GetTekstFormat1(2, a), QStringLiteral("100% [%] %x %")); // other "%" stay as they are
    EXPECT_EQ(GetTekstFormat2(3, a, b), QStringLiteral("ab"));
    EXPECT_EQ(GetTekstFormat3(4, a, b, c), QStringLiteral("no placeholder")); // extra arguments ignored
    EXPECT_EQ(GetTekstFormat2(5, a, b), QStringLiteral("a\nb"));
}

TEST_F(GenTekstyTest, BurialFormLabels)
{
    const struct
    {
        int code;
        const char* pl;
        const char* en;
    } cases[] = {
        {0, "", ""},
        {1, "Kremacja", "Cremation"},
        {2, "Pogrzeb", "Burial"},
        {3, "Złożenie do grobu", "Entombment"},
        {4, "Przekazanie ciała", "Body donation"},
        {5, "Ciało nieodnalezione", "Body not found"},
        {6, "Nieznana", "Unknown"},
        {7, "Inne", "Other"},
        {8, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        gTeksty->KodJezyka = QStringLiteral("PL");
        EXPECT_EQ(GetRodzajCeremoniiText(2, c.code), QString::fromUtf8(c.pl)) << "code " << c.code;
        gTeksty->KodJezyka = QStringLiteral("EN");
        EXPECT_EQ(GetRodzajCeremoniiText(2, c.code), QString::fromUtf8(c.en)) << "code " << c.code;
    }
    // Anything but "PL" counts as English, also the empty code before start-up sets it.
    gTeksty->KodJezyka.clear();
    EXPECT_EQ(GetRodzajCeremoniiText(2, 1), QStringLiteral("Cremation"));
    gTeksty->KodJezyka = QStringLiteral("PL");
    for (const int selector : {0, 1, 3, -2})
        EXPECT_TRUE(GetRodzajCeremoniiText(selector, 1).isEmpty()) << "selector " << selector;
}

TEST_F(GenTekstyTest, LanguageDecidedByText67)
{
    EXPECT_EQ(LanguageCodeFromText67(), QStringLiteral("PL"));

    const struct
    {
        const char* module;
        const char* code;
    } cases[] = {
        {"67\tChildren\n", "EN"}, {"67\t\n1\tx\n", "EN"}, // empty text 67
        {"1\tx\n", "EN"},                                 // no text 67
        {"67\tDzieci \n", "EN"},                          // not exactly "Dzieci"
        {"67\tdzieci\n", "EN"},   {"67\tDzieci\n", "PL"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadLanguageModule(writeModule(c.module))) << c.module;
        EXPECT_EQ(LanguageCodeFromText67(), QString::fromLatin1(c.code)) << c.module;
        UsePolishTexts();
    }
    EXPECT_EQ(LanguageCodeFromText67(), QStringLiteral("PL"));
}

TEST_F(GenTekstyTest, ModuleReplacesTableAndFailuresKeepPolish)
{
    ASSERT_TRUE(LoadLanguageModule(englishModulePath()));
    EXPECT_TRUE(gTeksty->IsLanguageModuleLoaded());
    EXPECT_EQ(GetTekst(67), QStringLiteral("Children"));
    EXPECT_EQ(GetTekst(1), QStringLiteral("An incorrect date was entered"));
    UsePolishTexts();
    EXPECT_FALSE(gTeksty->IsLanguageModuleLoaded());
    EXPECT_EQ(GetTekst(67), QStringLiteral("Dzieci"));

    // Missing, unreadable and empty modules are refused and leave Polish in force.
    const QString notThere = dir.filePath(QStringLiteral("nothing.txt"));
    const QString folder = dir.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString empty = writeModule("");
    const QString onlyJunk = writeModule("# comment only\nnot a line\n\n");
    for (const QString& path : {QString(), notThere, folder, empty, onlyJunk}) {
        EXPECT_FALSE(LoadLanguageModule(path)) << path.toStdString();
        EXPECT_FALSE(gTeksty->IsLanguageModuleLoaded());
        EXPECT_EQ(GetTekst(67), QStringLiteral("Dzieci"));
    }

    // A module with damaged lines still gives its good texts.
    ASSERT_TRUE(LoadLanguageModule(writeModule("67\tChildren\nbroken\n49\tWarning\n")));
    EXPECT_EQ(GetTekst(49), QStringLiteral("Warning"));
    EXPECT_TRUE(GetTekst(1).isEmpty()); // the module replaces the table; nothing falls back
}

TEST_F(GenTekstyTest, LanguageModulePathIsBesideTheProgram)
{
    EXPECT_EQ(LanguageModulePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/ormadesk_en.txt"));
}

TEST(TextTableFormat, ParsesLinesAndReportsDamage)
{
    const struct
    {
        const char* input;
        QList<int> ids;
        QStringList texts;
        int problems;
    } cases[] = {
        {"1\ta\n2\tb", {1, 2}, {"a", "b"}, 0}, // no final line feed
        {"\xEF\xBB\xBF"
         "5\tx\r\n6\ty\r\n",
         {5, 6},
         {"x", "y"},
         0},                                                            // BOM and CR LF
        {"# c\n\n#7\tno\n7\tseven\n", {7}, {"seven"}, 0},               // comments and blank lines
        {"1\tA\\nB\\tC\\\\D\n", {1}, {"A\nB\tC\\D"}, 0},                // escapes
        {"1\t\n", {1}, {""}, 0},                                        // empty text
        {"1\ttab\tinside\n", {1}, {"tab\tinside"}, 0},                  // only the first tab separates
        {"1\tz\\q\n", {1}, {"z\\q"}, 1},                                // unknown escape kept, reported
        {"1\tend\\\n", {1}, {"end\\"}, 1},                              // lone final backslash
        {"1\ta\n1\tb\n", {1}, {"a"}, 1},                                // repeated id: first wins
        {"x\ta\n-3\tb\n0\tc\n\td\n12 \te\nno tab\n+4\tf\n", {}, {}, 7}, // bad ids and lines
        {"3\tc\n1\ta\n", {3, 1}, {"c", "a"}, 0},                        // file order is kept
        {"1\tzażółć gęślą jaźń\n", {1}, {"zażółć gęślą jaźń"}, 0},
    };
    for (const auto& c : cases) {
        const TextTable t = ParseTextTable(QByteArray(c.input));
        EXPECT_EQ(t.ids, c.ids) << c.input;
        ASSERT_EQ(t.texts.size(), c.texts.size()) << c.input;
        for (int i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(t.texts.value(c.ids[i]), c.texts[i]) << c.input;
        EXPECT_EQ(t.problems.size(), c.problems) << c.input << " " << t.problems.join(u'|').toStdString();
    }
}

TEST(TextTableFiles, ShippedTablesAreCleanAndMatch)
{
    const TextTable pl = ParseTextTable(readAll(QStringLiteral(":/texts/pl.txt")));
    const TextTable en = ParseTextTable(readAll(englishModulePath()));
    EXPECT_TRUE(pl.problems.isEmpty()) << pl.problems.join(u'\n').toStdString();
    EXPECT_TRUE(en.problems.isEmpty()) << en.problems.join(u'\n').toStdString();
    ASSERT_GT(pl.ids.size(), 900);

    for (const TextTable* t : {&pl, &en}) {
        for (int i = 1; i < t->ids.size(); ++i)
            EXPECT_LT(t->ids[i - 1], t->ids[i]) << "ids not ascending at " << t->ids[i];
        EXPECT_GE(t->ids.first(), 1);
        // The design's texts end at 43411; the program's own lie from 90000 on.
        for (const int id : t->ids)
            EXPECT_TRUE(id <= 43411 || (id >= 90000 && id <= 99999)) << "id " << id;
    }

    EXPECT_EQ(pl.ids, en.ids);
    for (const int id : pl.ids) {
        EXPECT_EQ(placeholders(pl.texts.value(id)), placeholders(en.texts.value(id))) << "id " << id;
        EXPECT_FALSE(en.texts.value(id).isEmpty()) << "id " << id;
    }
    // The English module must not read as the Polish table.
    EXPECT_NE(en.texts.value(67), QStringLiteral("Dzieci"));
}

} // namespace
