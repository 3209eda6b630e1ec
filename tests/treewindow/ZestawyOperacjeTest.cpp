// The operations on the program's list of parameter sets: ids, predefined
// sets, deleting with the texture copy, texture copies on saving, and the
// file written after each command.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "chart/TeksturyWbudowane.h"
#include "datafile/ZestawyFile.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/ZestawParametrow.h"
#include "treewindow/ZestawyOperacje.h"

namespace {

// Runs the set operations against the program's global list and id counter, which the fixture
// swaps for an empty list and the value 100 and puts back afterwards. Two temporary folders stand
// for the configuration folder, where zestawy.xml and texture copies are written, and the program
// folder, which supplies the importable set. Tests change the list through the operations and then
// compare the written file with memory by reading it back.
class ZestawyOperacjeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only the pointers are saved. The clear() below empties the list without deleting the
        // sets, so they survive in m_lista.
        m_lista = ListaZestawowParametrow;
        m_id = OstatnieIdZestawu;
        ListaZestawowParametrow.clear();
        // New ids count up from here, which is why the first set made in a test is expected to get
        // 101.
        OstatnieIdZestawu = 100;
        ASSERT_TRUE(m_dir.isValid());
        // Both folder strings end with a slash, because file names are appended to them directly.
        folder = m_dir.path() + QStringLiteral("/config/");
        QDir().mkpath(folder);
        program = m_dir.path() + QStringLiteral("/program/");
        QDir().mkpath(program);
    }
    void TearDown() override
    {
        // Must run before the saved list is put back, otherwise it would clear the program's own
        // sets and not those of the test.
        ClearZestawyParametrow(ListaZestawowParametrow);
        ListaZestawowParametrow = m_lista;
        OstatnieIdZestawu = m_id;
    }

    // The file read back equals the list in memory (names, ids, every field).
    void expectFileEqualsList()
    {
        QList<ZestawParametrow*> czytane;
        int ostatnie = 0;
        ASSERT_TRUE(
            WczytajZestawy(folder + QStringLiteral("zestawy.xml"), czytane, ostatnie, QStringLiteral("/none/")));
        EXPECT_EQ(ostatnie, OstatnieIdZestawu);
        // The sizes are asserted, not just expected, since the loop uses the same index in both
        // lists.
        ASSERT_EQ(czytane.size(), ListaZestawowParametrow.size());
        for (int i = 0; i < czytane.size(); ++i) {
            // The file stores no empty texture name; a set without its
            // texture switch reads it back as the default name.
            const ZestawParametrow& z = *ListaZestawowParametrow[i];
            if (!z.Tekstura && z.NazwaTekstury.isEmpty())
                czytane[i]->NazwaTekstury.clear();
            EXPECT_TRUE(*czytane[i] == z) << z.Nazwa.toStdString();
        }
        ClearZestawyParametrow(czytane);
    }

    // Creates the file or replaces its whole content. It returns void because ASSERT_TRUE may only
    // be used in such functions.
    static void touch(const QString& plik, const QByteArray& tresc = "x")
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }

    QString folder;
    QString program;
    orma::MessageScriptScope script;

private:
    QTemporaryDir m_dir;
    QList<ZestawParametrow*> m_lista;
    int m_id = 0;
};

TEST_F(ZestawyOperacjeTest, FirstNewIdAfterAFileWithoutRootIdIs101)
{
    // The root element has no ID and the only set has -1. Neither may pull the counter below 100,
    // so the next two ids are 101 and 102.
    touch(folder + QStringLiteral("zestawy.xml"),
          "<UstawieniaKV8><Zestawy><Zestaw ID=\"-1\"/></Zestawy></UstawieniaKV8>");
    ASSERT_TRUE(WczytajZestawyProgramu(folder + QStringLiteral("zestawy.xml"), QStringLiteral("/none/")));
    EXPECT_EQ(NastepneIdZestawu(), 101);
    EXPECT_EQ(NastepneIdZestawu(), 102);
}

TEST_F(ZestawyOperacjeTest, PredefinedCompactSetIsCreatedOnceAndBroughtBackEachTime)
{
    const int id = ZestawPredefiniowany(QStringLiteral("Widok zwarty"), 5, folder);
    EXPECT_EQ(id, 101);
    ZestawParametrow* z = FindZestawParametrow(ListaZestawowParametrow, id);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Tytul, 11);
    EXPECT_FALSE(z->Tekstura);
    EXPECT_EQ(z->LinieOpisu[0].prefix, QStringLiteral("*"));
    EXPECT_EQ(z->LinieOpisu[0].attribute1, 7);
    EXPECT_EQ(z->LinieOpisu[3].attribute1, 14);
    EXPECT_EQ(z->LinieOpisu[3].attribute2, -2);
    expectFileEqualsList();
    // The set is altered on purpose; the next call must find it by name, restore the values and
    // return the same id. The pointer z stays usable because the existing object is refilled, not
    // replaced.
    z->Tytul = 3;
    z->LinieOpisu[1].prefix = QStringLiteral("changed");
    EXPECT_EQ(ZestawPredefiniowany(QStringLiteral("Widok zwarty"), 5, folder), id);
    EXPECT_EQ(ListaZestawowParametrow.size(), 1);
    EXPECT_EQ(z->Tytul, 11);
    EXPECT_EQ(z->LinieOpisu[1].prefix, QStringLiteral("*"));
    expectFileEqualsList();

    // A second kind joins the first in the list, so the last comparison covers a file with two
    // sets.
    const int bez = ZestawPredefiniowany(QStringLiteral("Widok bez ramek"), 4, folder);
    ZestawParametrow* b = FindZestawParametrow(ListaZestawowParametrow, bez);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->NazwaTekstury, QStringLiteral("Image28"));
    for (const TUstawieniaElementu& s : b->Ustawienia) {
        EXPECT_EQ(s.OpisKolor, -1);
        EXPECT_EQ(s.OpisKolorRamkaBorder, -1);
    }
    EXPECT_EQ(b->LinieOpisu[0].attribute1, -2);
    expectFileEqualsList();
}

TEST_F(ZestawyOperacjeTest, DeletingASetRemovesOnlyAPlainTextureCopyOfTheFolder)
{
    const QString ustawienia = folder + QStringLiteral("kv8.ini");
    touch(ustawienia);
    touch(folder + QStringLiteral("105_wood.jpg"));
    // Each name is given to a set that is then deleted. The set goes in every case, but a file
    // goes with it only for a bare file name. "../config/kv8.ini" leads back to the existing
    // kv8.ini, so simply joining folder and name would delete the settings file.
    const struct
    {
        const char* nazwa;
        bool usuwa;
    } przypadki[] = {{"..\\kv8.ini", false},
                     {"../config/kv8.ini", false},
                     {"", false},
                     {"/etc/hostname", false},
                     {"105_wood.jpg", true}};
    for (const auto& p : przypadki) {
        auto* z = new ZestawParametrow;
        z->ID = 105;
        z->Tekstura = true;
        z->NazwaTekstury = QString::fromLatin1(p.nazwa);
        ListaZestawowParametrow.append(z);
        EXPECT_TRUE(UsunZestaw(105, folder)) << p.nazwa;
        EXPECT_TRUE(QFileInfo::exists(ustawienia)) << p.nazwa;
        if (p.usuwa) {
            EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("105_wood.jpg")));
        }
    }
    // Each pass removed the set it had added, so no set 105 is left and the result is false.
    EXPECT_FALSE(UsunZestaw(105, folder));
    EXPECT_FALSE(ZwyklaNazwaPliku(QStringLiteral("..")));
    EXPECT_TRUE(ZwyklaNazwaPliku(QStringLiteral("Image15")));
}

TEST_F(ZestawyOperacjeTest, ChosenTextureFileIsCopiedUnderTheSetIdAndKeptOnTheNextSave)
{
    const QString wood = QFileInfo(folder).dir().absolutePath() + QStringLiteral("/Wood.JPG");
    QImage obraz(8, 8, QImage::Format_RGB32);
    obraz.fill(Qt::darkYellow);
    ASSERT_TRUE(obraz.save(wood, "JPG"));
    ZestawParametrow z;
    z.ID = 105;
    z.NazwaTekstury = QStringLiteral("Image15");
    // The copy's name is the set id, an underscore and the file name in lower case: 105 and
    // Wood.JPG give 105_wood.jpg.
    const QString nazwa = ZapiszTeksture(z, true, wood, folder);
    EXPECT_EQ(nazwa, QStringLiteral("105_wood.jpg"));
    EXPECT_TRUE(QFileInfo(folder + nazwa).isFile());
    // The test stores the returned name itself, as the following calls depend on the set naming
    // its current copy.
    z.NazwaTekstury = nazwa;
    // Saving again with the copy itself chosen keeps it.
    EXPECT_EQ(ZapiszTeksture(z, true, folder + nazwa, folder), nazwa);
    EXPECT_TRUE(QFileInfo(folder + nazwa).isFile());
    // A built-in picture replaces the copy; the switch off empties the name.
    EXPECT_EQ(ZapiszTeksture(z, true, QStringLiteral("Image7"), folder), QStringLiteral("Image7"));
    EXPECT_FALSE(QFileInfo::exists(folder + nazwa));
    // The old name now contains a path. Switching the texture off empties the name but must leave
    // the kv8.ini of the folder in place.
    z.NazwaTekstury = QStringLiteral("../kv8.ini");
    touch(folder + QStringLiteral("kv8.ini"));
    EXPECT_EQ(ZapiszTeksture(z, false, QString(), folder), QString());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("kv8.ini")));
}

TEST_F(ZestawyOperacjeTest, SimplifiedViewIsImportedOnceFromTheProgramFolder)
{
    // Without the file in the program folder the result is -1, with one message and no set added.
    EXPECT_EQ(ZestawUproszczony(program, folder), -1);
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts().first().startsWith(GetTekst(7)));
    EXPECT_TRUE(ListaZestawowParametrow.isEmpty());

    // The file can be read, but its set is called Inny, not Widok uproszczony; the result is again
    // -1, this time with text 2.
    touch(program + QStringLiteral("zestaw_predefiniowany.xml"),
          "<UstawieniaKV8 ID=\"3\"><Zestawy><Zestaw ID=\"3\"><Nazwa>Inny</Nazwa></Zestaw></Zestawy></UstawieniaKV8>");
    EXPECT_EQ(ZestawUproszczony(program, folder), -1);
    EXPECT_TRUE(orma::MessageScript::texts().last().startsWith(GetTekst(2)));

    // QFile::copy does not overwrite an existing file, so the previous one has to go first.
    QFile::remove(program + QStringLiteral("zestaw_predefiniowany.xml"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORMA_TEST_DATA_DIR "/../../resources/zestaw_predefiniowany.xml"),
                            program + QStringLiteral("zestaw_predefiniowany.xml")));
    const int id = ZestawUproszczony(program, folder);
    // The two failed attempts used up no id, and the set gets the next id of the program.
    EXPECT_EQ(id, 101);
    ASSERT_EQ(ListaZestawowParametrow.size(), 1);
    EXPECT_EQ(ListaZestawowParametrow.first()->Nazwa, QStringLiteral("Widok uproszczony"));
    EXPECT_EQ(ZestawUproszczony(program, folder), id);
    expectFileEqualsList();
}

TEST_F(ZestawyOperacjeTest, AFailedSaveIsOneMessageNamingTheFile)
{
    ListaZestawowParametrow.append(new ZestawParametrow);
    // This folder is never created, so the file cannot be opened for writing.
    const QString brak = folder + QStringLiteral("missing/");
    EXPECT_FALSE(ZapiszZestawyProgramuZKomunikatem(brak));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts().first().contains(QStringLiteral("zestawy.xml")));
    // A predefined set that cannot be saved is reported as -1 and not by a new id.
    EXPECT_EQ(ZestawPredefiniowany(QStringLiteral("Widok zwarty"), 5, brak), -1);
}

TEST_F(ZestawyOperacjeTest, BuiltInTexturesAreFoundByNameOnly)
{
    const QStringList nazwy = NazwyTeksturWbudowanych();
    EXPECT_EQ(nazwy.size(), 30);
    for (const QString& n : nazwy) {
        const QString sciezka = ZnajdzTeksture(n);
        ASSERT_FALSE(sciezka.isEmpty()) << n.toStdString();
        QImage obraz(sciezka);
        EXPECT_FALSE(obraz.isNull()) << n.toStdString();
        EXPECT_LE(QFileInfo(sciezka).size(), 8 * 1024) << n.toStdString();
    }
    // Image3 looks like a built-in name but is not among the 30, and a path in front of a valid
    // name is not stripped.
    EXPECT_TRUE(ZnajdzTeksture(QStringLiteral("Image3")).isEmpty());
    EXPECT_TRUE(ZnajdzTeksture(QStringLiteral("../Image15")).isEmpty());
    EXPECT_EQ(SciezkaTekstury(QStringLiteral("Image15")), ZnajdzTeksture(QStringLiteral("Image15")));
    UstawFolderTekstur(folder);
    touch(folder + QStringLiteral("7_moja.jpg"));
    // A name that is not built in is looked up in the folder set above. The next line's path leads
    // to the same file and still gives an empty result.
    EXPECT_EQ(SciezkaTekstury(QStringLiteral("7_moja.jpg")), folder + QStringLiteral("7_moja.jpg"));
    EXPECT_TRUE(SciezkaTekstury(QStringLiteral("../config/7_moja.jpg")).isEmpty());
    // The folder is kept outside the fixture, so it is reset before the temporary directory
    // disappears.
    UstawFolderTekstur(QString());
}

} // namespace
