#include <gtest/gtest.h>

#include "foundation/Utilities.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

namespace {

class LocaleScope
{
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
};

const QLocale DecimalComma(QLocale::Polish, QLocale::Poland);
const QLocale DecimalPoint(QLocale::English, QLocale::UnitedStates);

bool makeFile(const QString& path, qint64 size = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

} // namespace

TEST(Utilities, IniExchangeReadsWithTheVariableAsDefaultAndWritesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test.ini"));
    {
        IniFile ini(path);
        QString s = QStringLiteral("a, b");
        int i = -42;
        bool b = true;
        EXPECT_TRUE(IniExchangeString(false, ini, QStringLiteral("S"), QStringLiteral("Tekst"), s));
        EXPECT_TRUE(IniExchangeInteger(false, ini, QStringLiteral("S"), QStringLiteral("Liczba"), i));
        EXPECT_TRUE(IniExchangeBool(false, ini, QStringLiteral("S"), QStringLiteral("Flaga"), b));
        ini.UpdateFile();
    }
    IniFile ini(path);
    QString s = QStringLiteral("default");
    int i = 0;
    bool b = false;
    IniExchangeString(true, ini, QStringLiteral("s"), QStringLiteral("TEKST"), s);
    IniExchangeInteger(true, ini, QStringLiteral("S"), QStringLiteral("Liczba"), i);
    IniExchangeBool(true, ini, QStringLiteral("S"), QStringLiteral("Flaga"), b);
    EXPECT_EQ(s, QStringLiteral("a, b"));
    EXPECT_EQ(i, -42);
    EXPECT_TRUE(b);

    // A missing key keeps what the variable held.
    QString keep = QStringLiteral("keep");
    int keepInt = 17;
    bool keepBool = true;
    IniExchangeString(true, ini, QStringLiteral("S"), QStringLiteral("Brak"), keep);
    IniExchangeInteger(true, ini, QStringLiteral("S"), QStringLiteral("Brak"), keepInt);
    IniExchangeBool(true, ini, QStringLiteral("Brak"), QStringLiteral("Brak"), keepBool);
    EXPECT_EQ(keep, QStringLiteral("keep"));
    EXPECT_EQ(keepInt, 17);
    EXPECT_TRUE(keepBool);
}

TEST(Utilities, FormatFloatRoundedRoundsHalfAwayFromZeroInTheUserFormat)
{
    struct Case
    {
        double x;
        int decimals;
        const char* expected; // "," groups thousands, "." separates decimals
    };
    const Case cases[] = {
        {1234.5, 0, "1,235"},
        {-2.5, 0, "-3"},
        {2.5, 0, "3"},
        {-0.4, 0, "0"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {5, 3, "5.000"},
        {1234567.891, 2, "1,234,567.89"},
        {-1234567.5, 0, "-1,234,568"},
        {0, 2, "0.00"},
        {999.995, 1, "1,000.0"},
    };
    for (const QLocale& locale : {DecimalComma, DecimalPoint}) {
        LocaleScope scope(locale);
        for (const Case& c : cases) {
            QString expected = QString::fromLatin1(c.expected);
            expected.replace(QLatin1Char(','), QLatin1Char('\x01'));
            expected.replace(QLatin1Char('.'), locale.decimalPoint());
            expected.replace(QLatin1Char('\x01'), locale.groupSeparator());
            EXPECT_EQ(FormatFloatRounded(c.x, c.decimals), expected)
                << locale.name().toStdString() << " " << c.x << " " << c.decimals;
        }
    }
}

TEST(Utilities, StrToIntRange)
{
    struct Case
    {
        const char* text;
        int def;
        bool useMin;
        bool useMax;
        int expected;
    };
    // Bounds 10 and 50 in force where the flags say so.
    const Case cases[] = {
        {"", 99, true, true, 99}, // blank: the default, even outside the bounds
        {"  ", 1, true, true, 1},
        {"12a", 5, false, false, 5},
        {"12a", 5, true, false, 10}, // the default is raised to the minimum
        {"30", 5, true, true, 30},
        {" 30", 5, true, true, 30},
        {"30 ", 5, false, false, 5}, // read untrimmed
        {"3", 5, true, true, 10},
        {"3", 5, false, true, 3},
        {"300", 5, true, true, 50},
        {"300", 5, true, false, 300},
        {"-20", 5, true, true, 10},
        {"$20", 5, true, true, 32},
        {"99999999999", 5, false, false, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToIntRange(QString::fromLatin1(c.text), c.def, c.useMin, c.useMax, 10, 50), c.expected) << c.text;
}

TEST(Utilities, StrToFloatAnySepReadsEitherSeparatorUnderEitherLocale)
{
    struct Case
    {
        const char* text;
        bool absolute;
        bool useMin;
        bool useMax;
        double expected; // bounds -5 and 100 where in force; default 7
    };
    const Case cases[] = {
        {"", false, true, true, 7},         {"  ", false, false, false, 7},      {"2.5", false, false, false, 2.5},
        {"2,5", false, false, false, 2.5},  {" 2,5 ", false, false, false, 2.5}, {"-3,5", true, false, false, 3.5},
        {"-3.5", true, false, false, 3.5},  {"-3.5", false, false, false, -3.5}, {"abc", false, false, false, 7},
        {"1e3", false, false, false, 1000}, {"1e3", false, false, true, 100},    {"-10", false, true, false, -5},
        {"-10", false, false, false, -10},  {"1,234.5", false, false, false, 7}, {"12", false, false, false, 12},
    };
    for (const QLocale& locale : {DecimalComma, DecimalPoint}) {
        LocaleScope scope(locale);
        for (const Case& c : cases)
            EXPECT_DOUBLE_EQ(StrToFloatAnySep(QString::fromLatin1(c.text), 7, c.absolute, c.useMin, c.useMax, -5, 100),
                             c.expected)
                << locale.name().toStdString() << " " << c.text;
    }
}

TEST(Utilities, LocateFileUnderFolderTriesEverShorterTails)
{
    QTemporaryDir root;
    const QString base = root.filePath(QStringLiteral("Dane")) + QLatin1Char('/');
    QDir().mkpath(base);
    const QString outside = root.filePath(QStringLiteral("poza.jpg"));
    ASSERT_TRUE(makeFile(outside));

    struct Case
    {
        const char* stored;
        QStringList present;  // files made under the base for this case
        const char* expected; // under the base; nullptr: the stored path unchanged
    };
    const Case cases[] = {
        {"C:\\Zdjecia\\rodzina\\a.jpg", {"Zdjecia/rodzina/a.jpg", "rodzina/a.jpg", "a.jpg"}, "Zdjecia/rodzina/a.jpg"},
        {"C:\\Zdjecia\\rodzina\\a.jpg", {"rodzina/a.jpg", "a.jpg"}, "rodzina/a.jpg"},
        {"C:\\Zdjecia\\rodzina\\a.jpg", {"a.jpg"}, "a.jpg"},
        {"C:\\Zdjecia\\rodzina\\a.jpg", {}, nullptr},
        {"/home/jan/Zdjecia/rodzina/a.jpg", {"rodzina/a.jpg"}, "rodzina/a.jpg"},
        {"D:/x/Zdjecia\\a.jpg", {"Zdjecia/a.jpg"}, "Zdjecia/a.jpg"},
        {"a.jpg", {"a.jpg"}, nullptr},     // no separator: nothing to try
        {"C:\\..\\poza.jpg", {}, nullptr}, // never outside the base folder
        {"C:\\x\\..\\..\\poza.jpg", {}, nullptr},
        {"C:\\Zdjecia\\", {"Zdjecia/x"}, nullptr}, // a folder is no file
    };
    for (const Case& c : cases) {
        QDir(base).removeRecursively();
        QDir().mkpath(base);
        for (const QString& f : c.present)
            ASSERT_TRUE(makeFile(base + f));
        const QString stored = QString::fromLatin1(c.stored);
        const QString expected = c.expected ? base + QLatin1String(c.expected) : stored;
        EXPECT_EQ(LocateFileUnderFolder(base, stored), expected) << c.stored;
    }
    // A base folder given without its final separator, and an empty one.
    QDir(base).removeRecursively();
    ASSERT_TRUE(makeFile(base + QStringLiteral("a.jpg")));
    EXPECT_EQ(LocateFileUnderFolder(root.filePath(QStringLiteral("Dane")), QStringLiteral("C:\\b\\a.jpg")),
              base + QStringLiteral("a.jpg"));
    EXPECT_EQ(LocateFileUnderFolder(QString(), QStringLiteral("C:\\b\\a.jpg")), QStringLiteral("C:\\b\\a.jpg"));
}

TEST(Utilities, NewGuidText)
{
    const QRegularExpression bare(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString without = NewGuidText(true);
        const QString with = NewGuidText(false);
        EXPECT_TRUE(bare.match(without).hasMatch()) << without.toStdString();
        ASSERT_EQ(with.size(), 38);
        EXPECT_TRUE(with.startsWith(QLatin1Char('{')) && with.endsWith(QLatin1Char('}')));
        EXPECT_TRUE(bare.match(with.mid(1, 36)).hasMatch()) << with.toStdString();
        seen << without << with.mid(1, 36);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST(Utilities, CleanFileNameAndIsValidFileName)
{
    struct Case
    {
        QString name;
        bool lower;
        QString cleaned;
    };
    const Case cases[] = {
        {QStringLiteral("Album, rodzina (1900).jpg"), false, QStringLiteral("Album, rodzina (1900)_jpg")},
        {QStringLiteral("  Kowalski Jan  "), false, QStringLiteral("Kowalski Jan")},
        {QStringLiteral("\t\x01x\n"), false, QStringLiteral("x")},
        {QStringLiteral("a&b\\c/d:e*f?g\"h'i<j>k|l.m#n"), false, QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l_m_n")},
        {QStringLiteral("../../etc/passwd"), false, QStringLiteral("______etc_passwd")},
        {QStringLiteral("ŁÓDŹ Żółć.JPG"), true, QStringLiteral("łódź żółć_jpg")},
        {QStringLiteral("ŁÓDŹ"), false, QStringLiteral("ŁÓDŹ")},
        {QString(), false, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanFileName(c.name, c.lower), c.cleaned) << c.name.toStdString();
        EXPECT_EQ(IsValidFileName(c.name, c.lower), c.name == c.cleaned) << c.name.toStdString();
    }
    EXPECT_TRUE(IsValidFileName(QStringLiteral("Kowalski, Jan (1900)"), false));
    EXPECT_FALSE(IsValidFileName(QStringLiteral("Kowalski"), true));
    EXPECT_TRUE(IsValidFileName(QStringLiteral("kowalski"), true));
}

TEST(Utilities, FileSizesCountBothHalves)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.bin"));        // 5 GB, sparse
    const QString overFour = dir.filePath(QStringLiteral("over4.bin")); // 4 GB + 10 bytes
    const QString ten = dir.filePath(QStringLiteral("ten.bin"));
    const QString empty = dir.filePath(QStringLiteral("empty.bin"));
    const QString missing = dir.filePath(QStringLiteral("missing.bin"));
    const qint64 fiveGB = 5LL * 1024 * 1024 * 1024;
    ASSERT_TRUE(makeFile(big, fiveGB));
    ASSERT_TRUE(makeFile(overFour, 4LL * 1024 * 1024 * 1024 + 10));
    ASSERT_TRUE(makeFile(ten, 10));
    ASSERT_TRUE(makeFile(empty, 0));

    quint32 high = 99;
    quint32 low = 99;
    EXPECT_DOUBLE_EQ(GetFileSizeKB(big, &high, &low), 5.0 * 1024 * 1024);
    EXPECT_EQ(high, 1u);
    EXPECT_EQ(low, quint32(fiveGB - 4LL * 1024 * 1024 * 1024));
    EXPECT_DOUBLE_EQ(GetFileSizeMB(big), 5.0 * 1024);
    EXPECT_DOUBLE_EQ(GetFileSizeKB(ten), 10.0 / 1024);

    EXPECT_DOUBLE_EQ(GetFileSizeKB(missing, &high, &low), 0.0);
    EXPECT_EQ(high, 0u);
    EXPECT_EQ(low, 0u);
    EXPECT_DOUBLE_EQ(GetFileSizeKB(dir.path()), 0.0); // a folder has no size here

    struct Pair
    {
        QString a;
        QString b;
        bool same;
    };
    const Pair pairs[] = {
        {missing, missing, true}, {missing, empty, true}, {ten, ten, true},
        {ten, empty, false},      {overFour, ten, false}, // equal low halves, different high ones
        {big, overFour, false},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(SameFileSize(p.a, p.b), p.same) << p.a.toStdString() << " " << p.b.toStdString();
}

TEST(Utilities, GetRandomTextLengthsAndLetters)
{
    QSet<int> lengths;
    QSet<QChar> letters;
    for (int i = 0; i < 2000; ++i) {
        const QString t = GetRandomText();
        ASSERT_GE(t.size(), 12);
        ASSERT_LE(t.size(), 19);
        lengths << int(t.size());
        for (QChar c : t) {
            ASSERT_TRUE(c >= QLatin1Char('A') && c <= QLatin1Char('Y')) << t.toStdString();
            letters << c;
        }
    }
    // Every length and every letter turns up (missing one by chance is far
    // less likely than a broken generator).
    EXPECT_EQ(lengths.size(), 8);
    EXPECT_EQ(letters.size(), 25);
}
