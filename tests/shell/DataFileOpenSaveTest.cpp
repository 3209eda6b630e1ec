/*
 * Opens and saves data files through the shell functions and checks the returned result together
 * with the program-wide state. A successful registered open sets gDataFilePath and the program
 * folders, while a refused one must leave gDataFilePath and Pole1 alone. The fixture writes its
 * input with the same TDM module that the functions are given, and saves and restores the folders
 * and Pole1 around each test. The last test limits the file size to make a save fail halfway.
 */
#include "shell/DataFileOpenSave.h"

#include "../platform/FileSizeLimit.h"
#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "program/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orma::shell::OpcjeOtwarcia;
using orma::shell::WynikPlikuDanych;
using Wynik = WynikPlikuDanych::Wynik;

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need it; a failure here ends only this function, not the
// calling test.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Opening and saving the data file with no window: what the main window
// shows comes back as the result.
class DataFileOpenSave : public ::testing::Test
{
protected:
    // Pole1 gets a known value so that a test can tell whether a refused file has changed it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        gDataFilePath.clear();
        m_pole1 = UstawieniaGlobalne::Pole1;
        m_folders = Foldery();
        UstawieniaGlobalne::Pole1 = QStringLiteral("program");
    }
    void TearDown() override
    {
        gDataFilePath.clear();
        UstawieniaGlobalne::Pole1 = m_pole1;
        Foldery() = m_folders;
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A data file holding one person, written by the data module.
    QString PlikZOsoba(const QString& name)
    {
        // A separate database is used, so m_baza stays empty and whatever it holds later came from
        // opening the file.
        KVBaza zrodlo;
        auto* o = new TDaneOsoby;
        o->Id = 7;
        o->Nazwisko = QStringLiteral("Kowalski");
        o->ImiePierwsze = QStringLiteral("Jan");
        zrodlo.AddOsoba(o);
        const QString plik = Path(name);
        QString blad;
        EXPECT_TRUE(m_dm.ZapiszBaze(zrodlo, plik, false, false, false, &blad)) << blad.toStdString();
        return plik;
    }

    QTemporaryDir m_dir;
    TDM m_dm;
    KVBaza m_baza;
    QString m_pole1;
    ProgramFolders m_folders;
};

} // namespace

TEST_F(DataFileOpenSave, OpensTheFileAsTheUsersDataFileOrOnlyReadsIt)
{
    const QString plik = PlikZOsoba(QStringLiteral("rodzina.kv"));
    for (const bool rejestruj : {false, true}) {
        SCOPED_TRACE(rejestruj);
        // Both are cleared on each pass, otherwise person 7 or a path from the pass before could
        // satisfy the checks.
        m_baza.Clear();
        gDataFilePath.clear();
        OpcjeOtwarcia opcje;
        opcje.rejestruj = rejestruj;
        const WynikPlikuDanych w = orma::shell::OtworzPlikDanych(m_baza, m_dm, plik, opcje);
        ASSERT_EQ(w.wynik, Wynik::Gotowe) << w.komunikat.toStdString();
        EXPECT_TRUE(w.ok());
        EXPECT_TRUE(w.komunikat.isEmpty());
        EXPECT_EQ(w.plik, plik);
        ASSERT_NE(m_baza.FindOsoba(7), nullptr);
        EXPECT_EQ(m_baza.FindOsoba(7)->Nazwisko, QStringLiteral("Kowalski"));
        if (rejestruj) {
            // Registering also derives the folders from the path: the data folder is the file's
            // own, with a closing slash, and the monograph folder takes the base name, so
            // rodzina.kv gives rodzina_monografie/ beside it.
            EXPECT_EQ(gDataFilePath, QFileInfo(plik).absoluteFilePath());
            EXPECT_EQ(Foldery().DataFileFolder, m_dir.path() + QLatin1Char('/'));
            EXPECT_EQ(Foldery().MonographFolder, m_dir.path() + QStringLiteral("/rodzina_monografie/"));
        } else {
            EXPECT_TRUE(gDataFilePath.isEmpty());
        }
    }
}

TEST_F(DataFileOpenSave, AMissingOrDamagedFileIsRefusedWithWhatTheUserIsTold)
{
    struct Case
    {
        const char* name;
        QByteArray text; // empty: no file at all
        Wynik wynik;
        const char* reason; // in the message after the path; nullptr: no message
    };
    // The cases fail at different stages: no file, text that is not XML, XML that stops inside a
    // tag, and well-formed XML whose person ID "x" is no number. The last one carries
    // Pole1="Herb", which must not replace the program's value even though the file is read some
    // way.
    const Case cases[] = {
        {"missing", {}, Wynik::BrakPliku, nullptr},
        {"not XML", "To nie jest plik danych.", Wynik::Blad, "Błędna struktura pliku XML ["},
        {"cut short", "<BazaKVKorvex ID=\"1\" Wersja=\"2\"><Osoby><Osoba ID=\"1\"", Wynik::Blad,
         "Błędna struktura pliku XML ["},
        {"a value that is no number",
         "<BazaKVKorvex ID=\"1\" Wersja=\"2\" UserAtr=\"\" Pole1=\"Herb\"><Osoby><Osoba ID=\"x\"/></Osoby>"
         "</BazaKVKorvex>",
         Wynik::Blad, "nie jest liczbą całkowitą"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString plik = Path(QStringLiteral("zly.kv"));
        // The cases share one path, so the file of the previous case has to go before a case that
        // expects none.
        QFile::remove(plik);
        if (!c.text.isEmpty())
            Write(plik, c.text);
        const WynikPlikuDanych w = orma::shell::OtworzPlikDanych(m_baza, m_dm, plik, OpcjeOtwarcia{});
        EXPECT_EQ(w.wynik, c.wynik);
        EXPECT_FALSE(w.ok());
        if (c.reason) {
            // The message is text 7, the path, an empty line and then the reason.
            EXPECT_TRUE(w.komunikat.startsWith(GetTekst(7) + plik + QStringLiteral("\n\n")))
                << w.komunikat.toStdString();
            EXPECT_TRUE(w.komunikat.contains(QString::fromUtf8(c.reason))) << w.komunikat.toStdString();
        } else {
            EXPECT_TRUE(w.komunikat.isEmpty());
        }
        // Nothing of the refused file becomes the program's.
        EXPECT_TRUE(gDataFilePath.isEmpty());
        // Still the value from SetUp, not "Herb" from the last case.
        EXPECT_EQ(UstawieniaGlobalne::Pole1, QStringLiteral("program"));
    }
}

TEST_F(DataFileOpenSave, AnOldFileIsOpenedThroughItsCopyMadeOnce)
{
    const QString stary = Path(QStringLiteral("rodzina.KV8"));
    // The old file is a current one under the KV8 extension, so only the extension decides that a
    // copy is made.
    QFile::rename(PlikZOsoba(QStringLiteral("zrodlo.kv")), stary);
    const QString nowy = Path(QStringLiteral("rodzina.kv"));

    const WynikPlikuDanych w = orma::shell::OtworzPlikDanych(m_baza, m_dm, stary, OpcjeOtwarcia{});
    ASSERT_EQ(w.wynik, Wynik::Gotowe) << w.komunikat.toStdString();
    EXPECT_EQ(w.plik, nowy);
    // The default options register the file, and what is registered is the copy, not the file that
    // was asked for.
    EXPECT_EQ(gDataFilePath, nowy);
    EXPECT_EQ(Read(nowy), Read(stary));

    // The copy is there now: a notice, and nothing is opened.
    gDataFilePath.clear();
    const WynikPlikuDanych again = orma::shell::OtworzPlikDanych(m_baza, m_dm, stary, OpcjeOtwarcia{});
    EXPECT_EQ(again.wynik, Wynik::Informacja);
    EXPECT_EQ(again.komunikat,
              QStringLiteral("Nie można zmienić rozszerzenia pliku. Plik z takim rozszerzeniem już został utworzony."));
    EXPECT_TRUE(gDataFilePath.isEmpty());

    // Read only (as the reminder does), the old file itself is read.
    OpcjeOtwarcia przypomnienie;
    // The copy already exists here, yet this mode gives no notice and opens the old file.
    przypomnienie.trybPrzypomnien = true;
    EXPECT_TRUE(orma::shell::OtworzPlikDanych(m_baza, m_dm, stary, przypomnienie).ok());
}

TEST_F(DataFileOpenSave, ASaveWritesTheFileAndAFailedOneLeavesTheOldFile)
{
    const QString plik = Path(QStringLiteral("rodzina.kv"));
    auto* o = new TDaneOsoby;
    o->Id = 3;
    o->Nazwisko = QStringLiteral("Nowak");
    m_baza.AddOsoba(o);
    // Marked first so that the cleared flag below can only come from the save.
    m_baza.MarkModified();

    const WynikPlikuDanych zapis = orma::shell::ZapiszPlikDanych(m_baza, m_dm, plik);
    ASSERT_TRUE(zapis.ok()) << zapis.komunikat.toStdString();
    EXPECT_EQ(zapis.plik, plik);
    EXPECT_FALSE(m_baza.IsModified());
    KVBaza wczytana;
    // Read back into a fresh database, since m_baza would hold person 3 in any case.
    ASSERT_TRUE(m_dm.WczytajBaze(wczytana, plik, true));
    ASSERT_NE(wczytana.FindOsoba(3), nullptr);

    // The disk fills during the next save: the file on disk is the one saved
    // before, nothing else lies beside it, and the database is still unsaved.
    const QByteArray przed = Read(plik);
    // The surnames alone add at least 2400 characters (200 of 12 or more), far past the 64 bytes
    // of room left below.
    for (int i = 0; i < 200; ++i) {
        auto* n = new TDaneOsoby;
        n->Id = 100 + i;
        n->Nazwisko = QStringLiteral("Wiśniewski %1").arg(i);
        m_baza.AddOsoba(n);
    }
    m_baza.MarkModified();
    WynikPlikuDanych blad;
    {
        // The limit is the old size plus 64 bytes, so the save can start writing but cannot
        // finish. The block ends the limit object before the checks that follow.
        FileSizeLimit limit(static_cast<rlim_t>(przed.size()) + 64);
        ASSERT_TRUE(limit.active());
        blad = orma::shell::ZapiszPlikDanych(m_baza, m_dm, plik);
    }
    EXPECT_EQ(blad.wynik, Wynik::Blad);
    EXPECT_FALSE(blad.komunikat.isEmpty());
    // The user is told exactly what the data module recorded as its last error.
    EXPECT_EQ(blad.komunikat, m_dm.LastError);
    EXPECT_EQ(Read(plik), przed);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rodzina.kv")});
    EXPECT_TRUE(m_baza.IsModified());
}
