// Ormaweb.ini: the defaults of a first start against those of a file that
// lacks keys, the radio keys, the portable edition's fixed files, the tree
// groups going round, and the portal password never in the clear.

#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "platform/IniFile.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/OpcjePublikacji.h"
#include "publisher/UstawieniaOrmaweb.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test an empty configuration folder and a database with views 20, 21 and 22. Stored
// groups are resolved against these views, so any other id, such as 99, names nothing.
class UstawieniaOrmaweb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (int id : {20, 21, 22}) {
            auto* w = new TWidok;
            w->ID = id;
            w->Nazwa = QStringLiteral("Drzewo %1").arg(id);
            baza.Widoki.Append(w);
        }
    }
    // SetUp does not create the file, and the first-start test depends on its absence.
    QString ini() const { return OrmawebIniPath(folder.path()); }
    void write(const QByteArray& text) const
    {
        // WriteOnly truncates, so each call replaces the whole file and no key of an earlier case
        // survives. A failed ASSERT leaves only this helper, not the calling test.
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray fileBytes() const
    {
        QFile f(ini());
        // An unreadable file gives empty bytes, so a check that something is absent needs a
        // companion check that something is present.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    KVBaza baza;
};

TEST_F(UstawieniaOrmaweb, FirstStartAgainstAFileWithoutTheKeys)
{
    OpcjePublikacji opcje;
    GrupyDrzew grupy;
    // Without a file the result is false and the options stay as constructed.
    EXPECT_FALSE(WczytajUstawieniaOrmaweb(ini(), false, opcje, grupy, baza));
    EXPECT_EQ(opcje, OpcjePublikacji());
    EXPECT_FALSE(opcje.ZdjeciaSkaluj);
    EXPECT_TRUE(opcje.CheckBoxKartaGrobu);
    EXPECT_TRUE(opcje.CheckBoxMonografie);

    // One unrelated key is enough to make this a file rather than a first start. The load then
    // returns true, and the missing keys take the values listed in expected, which differ from the
    // constructed ones.
    write("[GrupyDrzew]\nItems=0\n");
    ASSERT_TRUE(WczytajUstawieniaOrmaweb(ini(), false, opcje, grupy, baza));
    OpcjePublikacji expected;
    expected.ZdjeciaSkaluj = true;
    expected.CheckBoxKartaGrobu = false;
    expected.CheckBoxMonografie = false;
    expected.KanalRSS = QStringLiteral("Nazwa kanału");
    expected.KanalRSSOpis = QStringLiteral("Opis kanału");
    EXPECT_EQ(opcje, expected);
}

TEST_F(UstawieniaOrmaweb, TheBirthDateChoices)
{
    const struct
    {
        const char* keys;
        bool bez, pelna, rok;
    } cases[] = {
        {"RadioButtonBezDUR=0\nRadioButtonURAll=0\nRadioButtonURTylkoRok=0\n", false, false, false},
        {"RadioButtonBezDUR=1\nRadioButtonURAll=0\nRadioButtonURTylkoRok=0\n", true, false, false},
        {"RadioButtonURAll=1\nRadioButtonURTylkoRok=0\n", false, true, false},
        // Applied in turn: the later chosen one wins; a missing key is chosen.
        {"RadioButtonBezDUR=1\nRadioButtonURAll=1\nRadioButtonURTylkoRok=0\n", false, true, false},
        {"RadioButtonURAll=1\n", false, false, true},
        {"", false, false, true},
    };
    // The third row traced: the missing RadioButtonBezDUR counts as 1, then RadioButtonURAll=1
    // takes over, and RadioButtonURTylkoRok=0 changes nothing, so only pelna is true. In the fifth
    // row the last key is missing too, counts as 1 and wins. With all three at 0 nothing is
    // chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        write(QByteArray("[Ogolne]\n") + c.keys);
        // New for each row, so a choice made by the previous row cannot carry over.
        OpcjePublikacji opcje;
        GrupyDrzew grupy;
        ASSERT_TRUE(WczytajUstawieniaOrmaweb(ini(), false, opcje, grupy, baza));
        EXPECT_EQ(opcje.RadioButtonBezDUR, c.bez);
        EXPECT_EQ(opcje.RadioButtonURAll, c.pelna);
        EXPECT_EQ(opcje.RadioButtonURTylkoRok, c.rok);
    }
}

TEST_F(UstawieniaOrmaweb, OptionsAndGroupsGoRound)
{
    OpcjePublikacji opcje;
    opcje.Plik = QStringLiteral("/dane/rod.kv");
    opcje.Katalog = QStringLiteral("/praca");
    // The comma and the Polish letter must come back unchanged; the comma must not split the value
    // into a list.
    opcje.KanalRSS = QStringLiteral("Kanał, z przecinkiem");
    opcje.ZdjeciaSkaluj = true;
    opcje.ZdjeciaSkalujDoSzer = 640;
    opcje.CheckBoxZG = false;
    opcje.CheckBoxDaneZastrzezone = true;
    opcje.UstawDateUrodzenia(OpcjePublikacji::DataUrodzenia::Pelna, true);
    opcje.ComboBoxMultimdia = OpcjePublikacji::Wszystko;
    opcje.CheckBoxMonografie = false;
    opcje.ComboBoxMonografie = OpcjePublikacji::Wszystko;
    opcje.CheckBoxWidokiDrzewo = false;
    GrupyDrzew grupy;
    grupy.NowaGrupa();
    // View 21 is entered twice with 20 between, so both the order and the repeat have to survive
    // the file.
    grupy.DodajDrzewa({{21, "x"}, {20, "y"}, {21, "x"}});
    grupy.NowaGrupa();
    // Renaming acts on the group made last: "Pusta" is expected as the second group, while the
    // first keeps "Nowa grupa".
    ASSERT_TRUE(grupy.ZmienNazwe(QStringLiteral("Pusta")));
    ASSERT_TRUE(ZapiszUstawieniaOrmaweb(ini(), opcje, grupy));

    OpcjePublikacji read;
    GrupyDrzew readGroups;
    ASSERT_TRUE(WczytajUstawieniaOrmaweb(ini(), false, read, readGroups, baza));
    EXPECT_EQ(read, opcje);
    // The views take their present names from the database; an empty group
    // comes back empty.
    const QList<GrupyDrzew::Grupa> expected = {
        {"Nowa grupa", {{21, "Drzewo 21"}, {20, "Drzewo 20"}, {21, "Drzewo 21"}}},
        {"Pusta", {}},
    };
    EXPECT_EQ(readGroups.Grupy(), expected);
    // Groups are numbered from 1, and an empty one still gets its count written.
    EXPECT_TRUE(fileBytes().contains("Grupa_2_Items=0"));

    // The portable edition keeps its own data file and work folder.
    OpcjePublikacji portable;
    portable.Plik = QStringLiteral("/przenosna/KV-DANE/genealogia.kv");
    // The file still holds /dane/rod.kv and /praca from the save above. With the second argument
    // true, neither replaces what the caller had set, so Katalog stays empty.
    ASSERT_TRUE(WczytajUstawieniaOrmaweb(ini(), true, portable, readGroups, baza));
    EXPECT_EQ(portable.Plik, QStringLiteral("/przenosna/KV-DANE/genealogia.kv"));
    EXPECT_TRUE(portable.Katalog.isEmpty());
}

TEST_F(UstawieniaOrmaweb, StoredGroupsThatNameNoViewAndGroupsWithoutAName)
{
    write("[GrupyDrzew]\nItems=3\nGrupa_1=Jedna\nGrupa_1_Items=4\nGrupa_1_Item_1=22\nGrupa_1_Item_2=99\n"
          "Grupa_1_Item_3=-100\nGrupa_1_Item_4=20\nGrupa_2_Items=1\nGrupa_2_Item_1=abc\n");
    OpcjePublikacji opcje;
    GrupyDrzew grupy;
    ASSERT_TRUE(WczytajUstawieniaOrmaweb(ini(), false, opcje, grupy, baza));
    // Of the four items in group 1, 99 and -100 match no view and drop out, leaving 22 and 20 in
    // file order. Group 2 has no name and an item that is no number, and group 3 has no keys at
    // all; both still come back, empty and called "Grupa".
    const QList<GrupyDrzew::Grupa> expected = {
        {"Jedna", {{22, "Drzewo 22"}, {20, "Drzewo 20"}}},
        {"Grupa", {}},
        {"Grupa", {}},
    };
    EXPECT_EQ(grupy.Grupy(), expected);
}

TEST_F(UstawieniaOrmaweb, ADamagedCountMakesNoMoreGroupsThanTheFileHolds)
{
    write("[GrupyDrzew]\nItems=2000000000\nGrupa_1=Jedna\nGrupa_1_Items=2000000000\nGrupa_1_Item_1=21\n");
    OpcjePublikacji opcje;
    GrupyDrzew grupy;
    ASSERT_TRUE(WczytajUstawieniaOrmaweb(ini(), false, opcje, grupy, baza));
    // Only an upper limit and the first group are fixed here; whether further empty groups follow
    // is left open. Looping up to the stored count would mean two billion groups.
    ASSERT_LE(grupy.Grupy().size(), 4);
    EXPECT_EQ(grupy.Grupy().first(), (GrupyDrzew::Grupa{"Jedna", {{21, "Drzewo 21"}}}));
}

TEST_F(UstawieniaOrmaweb, ThePortalPasswordIsNeverInTheClear)
{
    const QString haslo = QStringLiteral("tajne-Hasło-123");
    ASSERT_TRUE(ZapiszKontoPortalu(ini(), {QStringLiteral("jan"), haslo}));
    EXPECT_FALSE(fileBytes().contains(haslo.toUtf8()));
    // Proves that the file was written and could be read, without which the check above would mean
    // nothing.
    EXPECT_TRUE(fileBytes().contains("Login=jan"));
    EXPECT_EQ(WczytajKontoPortalu(ini()).Pass, haslo);
    // The options written later keep the account.
    ASSERT_TRUE(ZapiszUstawieniaOrmaweb(ini(), OpcjePublikacji(), GrupyDrzew()));
    // ZapiszUstawieniaOrmaweb is given no account, so it has to leave the Login and Pass already
    // in the file alone.
    EXPECT_EQ(WczytajKontoPortalu(ini()).Login, QStringLiteral("jan"));
    EXPECT_EQ(WczytajKontoPortalu(ini()).Pass, haslo);

    // A plain value of an older file is read as it stands.
    write("[Ogolne]\nLogin=ala\nPass=jawne\n");
    EXPECT_EQ(WczytajKontoPortalu(ini()).Pass, QStringLiteral("jawne"));
    // Cleared remembering writes both empty.
    ASSERT_TRUE(ZapiszKontoPortalu(ini(), {}));
    // The line break belongs to the search: "Login=" alone would also match "Login=ala".
    EXPECT_TRUE(fileBytes().contains("Login=\n"));
    EXPECT_TRUE(fileBytes().contains("Pass=\n"));
}

TEST_F(UstawieniaOrmaweb, AFailedWriteIsReportedWithTheFilesName)
{
    // The configuration "folder" is a file: nothing can be written below it,
    // whoever runs the test.
    const QString zajete = folder.filePath(QStringLiteral("plik"));
    {
        // The inner block closes the file, so its byte is on disk before the writers are tried.
        QFile f(zajete);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QString blad;
    EXPECT_FALSE(ZapiszUstawieniaOrmaweb(OrmawebIniPath(zajete), OpcjePublikacji(), GrupyDrzew(), &blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("Ormaweb.ini"))) << blad.toStdString();
    // Only the result counts here, since blad may still hold the text of the first failure.
    EXPECT_FALSE(ZapiszKontoPortalu(OrmawebIniPath(zajete), {QStringLiteral("jan"), QStringLiteral("h")}, &blad));
    QFile f(zajete);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file standing in the way must keep its content after both attempts.
    EXPECT_EQ(f.readAll(), QByteArray("x"));
}

} // namespace
