// The website's settings value and its file "serwisWWW.ini" / ".ust".

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../platform/FileSizeLimit.h"
#include "foundation/Globals.h"
#include "foundation/ProgramState.h"
#include "platform/IniFile.h"
#include "website/UstawieniaSerwisuWWW.h"

namespace {

// Saves and loads the website settings through real ini files and checks the defaults, the layout
// and encoding of the file, older keys, damaged counts, refused writes and the choice of families.
// A test gets a fresh temporary directory that also serves as the global configuration folder,
// since an empty path to Zapisz or Wczytaj leads to the default file there. Tests write with
// Zapisz or plant raw bytes with file(), load with Wczytaj, then compare fields, the whole value
// or the text from read(). The folder is global state, so TearDown puts the old one back.
class WebsiteSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_config = gConfigFolder;
        // The slash is part of the value, because file names are appended to the folder with
        // nothing between, as for kv8.ini below.
        gConfigFolder = dir.path() + QLatin1Char('/');
        QFile kv8(gConfigFolder + QStringLiteral("kv8.ini"));
        // Opening for writing is enough to create the file, and it may stay empty. Without it
        // Zapisz returns false and the saving tests could not run.
        ASSERT_TRUE(kv8.open(QIODevice::WriteOnly));
    }
    void TearDown() override { gConfigFolder = m_config; }

    // Writes the bytes untouched, so a test decides the encoding and the line ends itself. An
    // existing file of that name is replaced, which lets a loop reuse one name. The file is closed
    // on return, before the caller loads it.
    QString file(const QString& name, const QByteArray& text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // A file that cannot be opened reads as an empty string, so a search for expected text then
    // fails instead of crashing.
    QString read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir;

private:
    QString m_config;
};

} // namespace

TEST_F(WebsiteSettings, NoFileGivesTheDefaults)
{
    UstawieniaSerwisuWWW u;
    // Two fields are moved off their defaults first, so the comparison with a new value shows that
    // loading a missing file resets the object, and does not just leave it alone and return true.
    u.FolderSerwisu = QStringLiteral("/stary");
    u.Kontakt = false;
    ASSERT_TRUE(u.Wczytaj(dir.filePath(QStringLiteral("brak.ust"))));
    const UstawieniaSerwisuWWW d;
    EXPECT_EQ(u, d);
    EXPECT_EQ(d.FolderSerwisu, QString());
    EXPECT_EQ(d.PlikStronyStartowej, QStringLiteral("index.html"));
    EXPECT_EQ(d.TytulSerwisu, QStringLiteral("Tytuł serwisu WWW"));
    EXPECT_EQ(d.KolorTla, 0xF3F3F3);
    EXPECT_TRUE(d.PrzezroczysteTabele && d.KopiujMultimedia && d.PokazPoGenerowaniu);
    EXPECT_EQ(d.ProfilDanych, 1);
    EXPECT_EQ(d.SkokPrzedzialuLat, 0);
    EXPECT_EQ(d.SzerokoscSerwisu, QStringLiteral("900"));
    EXPECT_EQ(d.SzerokoscDanychOsobyIZwiazku, QStringLiteral("800"));
    EXPECT_EQ(d.WyrownanieStopki, 1);
    EXPECT_TRUE(d.SzablonOdtwarzaniaWideo.contains(QStringLiteral("{FILE-NAME}")));
    for (bool UstawieniaSerwisuWWW::*wlaczona :
         {&UstawieniaSerwisuWWW::Drzewa, &UstawieniaSerwisuWWW::IndeksAlfabetyczny, &UstawieniaSerwisuWWW::Rocznice,
          &UstawieniaSerwisuWWW::Kontakt, &UstawieniaSerwisuWWW::Monografie, &UstawieniaSerwisuWWW::DrzewaZNumeracja})
        EXPECT_TRUE(d.*wlaczona);
    for (bool UstawieniaSerwisuWWW::*wylaczona :
         {&UstawieniaSerwisuWWW::DrzewaZeZdjeciami, &UstawieniaSerwisuWWW::TylkoIndeksZdjec,
          &UstawieniaSerwisuWWW::TylkoWybraneRodziny, &UstawieniaSerwisuWWW::DrzewaWGrupach,
          &UstawieniaSerwisuWWW::NazwyPlikowZId})
        EXPECT_FALSE(d.*wylaczona);
    EXPECT_TRUE(d.OdnosnikiMenu.isEmpty());
    EXPECT_TRUE(d.GrupyDrzew.isEmpty());
    EXPECT_EQ(d.TrescStronyStartowej.size(), 4);
}

TEST_F(WebsiteSettings, WhatIsSavedLoadsBackAndAFileHasItsSectionsInOrder)
{
    // The values set here differ from the defaults, so a field that was not written or not read
    // would come back as its default and break the comparison below.
    UstawieniaSerwisuWWW u;
    u.FolderSerwisu = QStringLiteral("/home/jan/www");
    u.PlikStronyStartowej = QStringLiteral("start.htm");
    u.KolorTla = 0x0000FF;
    u.KopiujMultimedia = false;
    u.ZyjaceJakZastrzezone = true;
    u.ProfilDanych = 3;
    u.WpisowNaStronieIndeksu = 700;
    u.OdnosnikiMenu = {{QStringLiteral("Forum"), QStringLiteral("https://forum.example")},
                       {QStringLiteral("Blog"), QStringLiteral("https://blog.example")}};
    // The empty middle line has to survive: dropping it would turn three lines into two and change
    // the page's layout.
    u.TrescStronyStartowej = {QStringLiteral("<p>Witaj</p>"), QString(), QStringLiteral("koniec")};
    u.TrescKontaktu = {QStringLiteral("Jan")};
    u.ZaznaczoneRodziny = {QStringLiteral("Nowak"), QStringLiteral("Kowal")};
    u.DrzewaWGrupach = true;
    u.GrupyDrzew = {{QStringLiteral("Pierwsza"), {7, 8}}, {QStringLiteral("Pusta"), {}}};
    const QString path = dir.filePath(QStringLiteral("u.ust"));
    ASSERT_TRUE(u.Zapisz(path));

    UstawieniaSerwisuWWW back;
    ASSERT_TRUE(back.Wczytaj(path));
    // Loading brings back only the joined text, here "#Nowak##Kowal#" in the order of checking.
    // The checked list is rebuilt from the names passed in and takes their order, so Kowal now
    // comes first, and Nowakowski stays out because it is not stored as a whole name.
    back.OdbudujRodziny({QStringLiteral("Kowal"), QStringLiteral("Nowak"), QStringLiteral("Nowakowski")});
    EXPECT_EQ(back.WybraneRodziny, QStringLiteral("#Nowak##Kowal#"));
    EXPECT_EQ(back.ZaznaczoneRodziny, (QStringList{QStringLiteral("Kowal"), QStringLiteral("Nowak")}));
    // These two fields differ from u by design: u never had the joined text, and its list was in
    // another order. Levelling them lets the equality below cover all the rest.
    back.WybraneRodziny.clear();
    back.ZaznaczoneRodziny = u.ZaznaczoneRodziny;
    EXPECT_EQ(back, u);

    const QString text = read(path);
    // Starting at -1 makes one check do two jobs. A section at position 0 passes, while a missing
    // one gives -1, which is not greater than the last position, and fails like one out of order.
    qsizetype last = -1;
    for (const char* section :
         {"[Dane]", "[Inne]", "[Menu]", "[Zakres]", "[Strona]", "[StronaGlowna]", "[Kontakt]", "[GrupyDrzew]"}) {
        const qsizetype at = text.indexOf(QString::fromLatin1(section));
        EXPECT_GT(at, last) << section;
        last = at;
    }
    // Each group, then its count, then its items; the number of groups last.
    EXPECT_TRUE(text.contains(QStringLiteral("Grupa_1=Pierwsza\nGrupa_1_Items=2\nGrupa_1_Item_1=7\nGrupa_1_Item_2=8\n"
                                             "Grupa_2=Pusta\nGrupa_2_Items=0\nItems=2")));
    EXPECT_TRUE(text.contains(QStringLiteral("ZyjaceJakZastrzezone=1")));
    EXPECT_TRUE(text.contains(QStringLiteral("CheckBoxIndeksRocznice=1")));

    // Views deleted since are dropped from their groups, the groups stay.
    UstawieniaSerwisuWWW bezWidokow;
    // The predicate is asked about view ids and keeps those it accepts, so {7, 8} becomes {8}. The
    // load above passed no predicate and kept both.
    ASSERT_TRUE(bezWidokow.Wczytaj(path, [](int id) { return id == 8; }));
    EXPECT_EQ(bezWidokow.GrupyDrzew, (QList<UstawieniaSerwisuWWW::GrupaDrzew>{{QStringLiteral("Pierwsza"), {8}},
                                                                              {QStringLiteral("Pusta"), {}}}));
}

// The file is written in UTF-8 with its byte-order mark, from which the
// loader takes the encoding; files without one (older writes in UTF-8, or
// in the ANSI code page) still read right; a failed write keeps the old file.
TEST_F(WebsiteSettings, TheFileCarriesTheUtf8MarkAndAFailedWriteKeepsTheOldOne)
{
    UstawieniaSerwisuWWW u;
    u.TytulSerwisu = QStringLiteral("Ród Żółkiewskich");
    u.TrescKontaktu = {QStringLiteral("Łódź, ul. Źródlana 5")};
    const QString path = dir.filePath(QStringLiteral("pl.ust"));
    // The empty path stands for the default file in both Zapisz and Wczytaj, so the loop runs the
    // same checks on a named file and on that one.
    for (const QString& plik : {path, QString()}) {
        SCOPED_TRACE(plik.isEmpty() ? "serwisWWW.ini" : ".ust");
        ASSERT_TRUE(u.Zapisz(plik));
        QFile f(plik.isEmpty() ? UstawieniaSerwisuWWW::DomyslnyPlik() : plik);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[Dane]")) << bytes.left(16).toHex().toStdString();
        EXPECT_EQ(bytes.count("\xEF\xBB\xBF"), 1);
        EXPECT_TRUE(bytes.contains(QStringLiteral("Ród Żółkiewskich").toUtf8()));
        UstawieniaSerwisuWWW back;
        ASSERT_TRUE(back.Wczytaj(plik));
        EXPECT_EQ(back.TytulSerwisu, u.TytulSerwisu);
        EXPECT_EQ(back.TrescKontaktu, u.TrescKontaktu);
    }
    // Saving again over a marked file keeps one mark, and a section read
    // from it is not taken for another.
    ASSERT_TRUE(u.Zapisz(path));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.count("\xEF\xBB\xBF"), 1);
        EXPECT_EQ(bytes.count("[Dane]"), 1);
    }

    const struct
    {
        const char* name;
        QByteArray bytes;
    } older[] = {
        {"UTF-8 without a mark", QStringLiteral("[Dane]\nLabeledEditTytul=Ród Żółkiewskich\n").toUtf8()},
        {"Windows-1250", QByteArray("[Dane]\nLabeledEditTytul=R\xF3"
                                    "d \xAF\xF3\xB3kiewskich\n")},
    };
    for (const auto& o : older) {
        SCOPED_TRACE(o.name);
        UstawieniaSerwisuWWW back;
        ASSERT_TRUE(back.Wczytaj(file(QStringLiteral("stary.ust"), o.bytes)));
        EXPECT_EQ(back.TytulSerwisu, QStringLiteral("Ród Żółkiewskich"));
    }

    // A write that fails leaves the file as it was, and says so.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are taken before the failing save, and the file is closed so that the same object
    // can open it again afterwards.
    const QByteArray before = f.readAll();
    f.close();
    u.TytulSerwisu = QStringLiteral("Nowy tytuł");
    {
        // The limit is far below the size of a full settings file, so the save breaks off part
        // way. The block keeps the limit to this one call.
        FileSizeLimit limit(64);
        // If the limit did not take hold, the save would succeed and the test would say nothing
        // about failures.
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(u.Zapisz(path));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(WebsiteSettings, OlderKeysAndValuesOutOfRange)
{
    // The old key has the opposite sense of the new field: "all persons" set to 0 means only the
    // chosen families. The links are broken in two ways, the first without an address and the
    // second without a name, and the third must still be reached.
    const QString stary = file(QStringLiteral("stary.ust"), "[Dane]\nCheckBoxWszystkieOsobyIZwiazki=0\n"
                                                            "CheckBoxPokaz=tak\n[Zakres]\nLUComboProfil=9\n"
                                                            "LUComboSkokCzasu=9\n[Menu]\nLiczba=3\nPozNaz_1=A\n"
                                                            "PozUrl_1=\nPozNaz_2=\nPozUrl_2=http://b\nPozNaz_3=C\n"
                                                            "PozUrl_3=http://c\n");
    UstawieniaSerwisuWWW u;
    ASSERT_TRUE(u.Wczytaj(stary));
    EXPECT_TRUE(u.TylkoWybraneRodziny);
    EXPECT_TRUE(u.PokazPoGenerowaniu); // any value but 0
    // A value out of range falls back to the default and is not clamped to the nearest allowed
    // one: 9 gives 1 here and 0 below.
    EXPECT_EQ(u.ProfilDanych, 1);
    EXPECT_EQ(u.SkokPrzedzialuLat, 0);
    // A link without a name or an address disappears.
    EXPECT_EQ(u.OdnosnikiMenu,
              (QList<UstawieniaSerwisuWWW::Odnosnik>{{QStringLiteral("C"), QStringLiteral("http://c")}}));

    const QString nowy = dir.filePath(QStringLiteral("nowy.ust"));
    // Saving moves the old setting to the new key: the 0 read above comes out as 1 there, and the
    // old key is gone.
    ASSERT_TRUE(u.Zapisz(nowy));
    const QString text = read(nowy);
    EXPECT_TRUE(text.contains(QStringLiteral("CheckBoxDaneWybranychRodzin=1")));
    EXPECT_FALSE(text.contains(QStringLiteral("CheckBoxWszystkieOsobyIZwiazki")));

    // The new key, when present, decides.
    const QString oba = file(QStringLiteral("oba.ust"), "[Dane]\nCheckBoxWszystkieOsobyIZwiazki=0\n"
                                                        "CheckBoxDaneWybranychRodzin=0\n");
    // The same object is loaded again while its flag is still true. The old key alone would keep
    // it so, hence false can only come from the new key.
    ASSERT_TRUE(u.Wczytaj(oba));
    EXPECT_FALSE(u.TylkoWybraneRodziny);
}

TEST_F(WebsiteSettings, ADamagedCountReadsNoMoreThanTheFileHolds)
{
    // All the counts claim two billion entries where one is stored. A reader that trusted them
    // would loop or allocate for that many. Lines are numbered from 0, links, groups and items
    // from 1.
    const QString zly =
        file(QStringLiteral("zly.ust"), "[Menu]\nLiczba=2000000000\nPozNaz_1=A\nPozUrl_1=http://a\n"
                                        "[StronaGlowna]\nMemoStartHtml_Liczba=2000000000\nLinia_0=<p>x</p>\n"
                                        "[GrupyDrzew]\nItems=2000000000\nGrupa_1=G\n"
                                        "Grupa_1_Items=2000000000\nGrupa_1_Item_1=5\n");
    UstawieniaSerwisuWWW u;
    ASSERT_TRUE(u.Wczytaj(zly));
    EXPECT_EQ(u.OdnosnikiMenu,
              (QList<UstawieniaSerwisuWWW::Odnosnik>{{QStringLiteral("A"), QStringLiteral("http://a")}}));
    // Only an upper bound and the first entry are fixed, so the reader may return a few blank
    // entries past the stored one.
    ASSERT_LE(u.TrescStronyStartowej.size(), 2);
    EXPECT_EQ(u.TrescStronyStartowej.first(), QStringLiteral("<p>x</p>"));
    ASSERT_LE(u.GrupyDrzew.size(), 4);
    EXPECT_EQ(u.GrupyDrzew.first().nazwa, QStringLiteral("G"));
}

TEST_F(WebsiteSettings, AnEmptyLinkEditorIsOneBlankRow)
{
    UstawieniaSerwisuWWW u;
    const QString path = dir.filePath(QStringLiteral("puste.ust"));
    ASSERT_TRUE(u.Zapisz(path));
    const IniFile ini(path);
    // The fallbacks -1 and "x" cannot be mistaken for stored values, so they tell a missing key
    // from one written as 1 or as empty text.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Menu"), QStringLiteral("Liczba"), -1), 1);
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Menu"), QStringLiteral("PozNaz_1")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Menu"), QStringLiteral("PozUrl_1"), QStringLiteral("x")), QString());
    UstawieniaSerwisuWWW back;
    // The old link shows that loading replaces the list. The blank row counts as 1 in the file but
    // has neither name nor address, so it is dropped and the list ends up empty.
    back.OdnosnikiMenu = {{QStringLiteral("stary"), QStringLiteral("http://x")}};
    ASSERT_TRUE(back.Wczytaj(path));
    EXPECT_TRUE(back.OdnosnikiMenu.isEmpty());
}

TEST_F(WebsiteSettings, NothingIsWrittenWhereTheProgramKeepsNoSettings)
{
    UstawieniaSerwisuWWW u;
    const QString path = dir.filePath(QStringLiteral("x.ust"));
    // The viewer edition writes nothing.
    const int stan = gStanProgramu;
    gStanProgramu = 999;
    ASSERT_TRUE(WersjaPrzegladarki());
    EXPECT_FALSE(u.Zapisz(path));
    EXPECT_FALSE(u.Zapisz(QString()));
    // The program state is put back before the second half, so the refusal there can come only
    // from the missing kv8.ini.
    gStanProgramu = stan;
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(UstawieniaSerwisuWWW::DomyslnyPlik()));
    // Neither does a configuration folder without kv8.ini.
    QFile::remove(gConfigFolder + QStringLiteral("kv8.ini"));
    EXPECT_FALSE(u.Zapisz(path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(WebsiteSettings, ChosenFamilies)
{
    UstawieniaSerwisuWWW u;
    // One row gives the option, the checked names, the families text of a record and whether that
    // record should be published.
    struct Case
    {
        bool option;
        QStringList checked;
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        {false, {}, "", true},                                 // the option off publishes everything
        {true, {}, "Nowak", false},                            // on with nothing checked: nothing
        {true, {QStringLiteral("Nowak")}, "Nowakowski", true}, // a plain substring
        {true, {QStringLiteral("Nowak")}, "", false},
        {true, {QStringLiteral("Nowak")}, "Kowal;Nowak", true},
        {true, {QStringLiteral("Nowak")}, "nowak", false}, // letter case counts
        {true, {QStringLiteral("Kowal"), QStringLiteral("Nowak")}, "Wiśniewski", false},
    };
    for (const Case& c : cases) {
        u.TylkoWybraneRodziny = c.option;
        // One checked name found in the text is enough: "Kowal;Nowak" passes on Nowak alone, while
        // "Wiśniewski" holds neither Kowal nor Nowak and fails.
        u.ZaznaczoneRodziny = c.checked;
        EXPECT_EQ(u.CzyWybraneRodziny(QString::fromUtf8(c.text)), c.passes) << c.text;
    }
    // The stored selection checks exact names only.
    u.WybraneRodziny = QStringLiteral("#Nowak#");
    // The marks around a name make this match exact, unlike the substring test above:
    // "#Nowakowski#" does not occur in "#Nowak#", so only Nowak is checked.
    u.OdbudujRodziny({QStringLiteral("Nowak"), QStringLiteral("Nowakowski")});
    EXPECT_EQ(u.ZaznaczoneRodziny, QStringList{QStringLiteral("Nowak")});
}

TEST_F(WebsiteSettings, EveryPageOptionReachesTheGenerator)
{
    const UstawieniaSerwisuWWW u;
    // The generator gets a value of its own, and the const source shows that making it needs no
    // change to the stored settings.
    const UstawieniaSerwisuWWW g = u.DlaGeneratora();
    EXPECT_TRUE(g.Kontakt);
    EXPECT_TRUE(g.IndeksAlfabetyczny && g.IndeksChronologiczny && g.IndeksZwiazkow && g.IndeksMultimediow);
    EXPECT_TRUE(g.Rocznice && g.Monografie && g.Statystyka && g.ScalajNazwiska);
    EXPECT_TRUE(g.KartyGrobow);
    EXPECT_TRUE(g.Drzewa && g.DrzewaLiniowe && g.DrzewaGraficzne && g.HistoriaRodziny && g.ZdjeciaGrupowe && g.Zrodla &&
                g.IndeksMiejsc);
    // The stored values stay as they were.
    EXPECT_TRUE(u.Zrodla);
}
