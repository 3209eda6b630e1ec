// Damaged files: every kind of damage gives false and the right report, and
// leaves the open database, its flags and the program's user-field names as
// they were. A save that cannot be written leaves the old file.

#include "DataFileTestSupport.h"

#include "../platform/FailingFileOperations.h"
#include "../platform/FileSizeLimit.h"
#include "foundation/GenTeksty.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>

using namespace orma::test;

namespace {

// Wraps body in the data file's root element. The default root carries Pole1="z pliku", which
// differs from the value SetUp gives the program, so a failed load that still took over the file's
// field names would be noticed. A caller's own root replaces all of these attributes.
QString kv(const char* body, const char* root = "ID=\"1\" Wersja=\"2\" UserAtr=\"Yes\" Pole1=\"z pliku\"")
{
    // Neither argument is escaped, so a test can put broken markup in as it stands. Both are read
    // as UTF-8 because some hold Polish letters, such as ID="dużo".
    return QStringLiteral("<BazaKVKorvex ") + QString::fromUtf8(root) + QLatin1Char('>') + QString::fromUtf8(body) +
           QStringLiteral("</BazaKVKorvex>");
}

} // namespace

// Fixture with a filled database open and a snapshot of it, against which each failed load is
// compared.
class DataFileFailure : public DataFileTest
{
protected:
    // Order matters: the database is built first, then its flags are cleared, and the snapshot
    // comes last. Clearing the flags after the build lets expectUntouched read a set flag as the
    // work of the load under test.
    void SetUp() override
    {
        DataFileTest::SetUp();
        buildFixture(baza);
        // No test here reads or writes this path. It differs from each path given to load, so a
        // loader that recorded the new file name before it had succeeded would show up.
        baza.PlikDanych = QStringLiteral("/dane/otwarty.kv");
        baza.SetModified(false);
        baza.ClearTreeDataChanged();
        UstawieniaGlobalne::Pole1 = QStringLiteral("program");
        m_before = describe(baza);
        m_counter = baza.ID;
    }

    // The open database, its flags and the user-field names are untouched.
    void expectUntouched()
    {
        // Compares content, counter, file name, flags and global names separately, so one failure
        // still lets the later checks report.
        EXPECT_EQ(describe(baza), m_before);
        EXPECT_EQ(baza.ID, m_counter);
        EXPECT_EQ(baza.PlikDanych, QStringLiteral("/dane/otwarty.kv"));
        EXPECT_FALSE(baza.IsModified());
        EXPECT_FALSE(baza.IsTreeDataChanged());
        EXPECT_FALSE(baza.Wczytywanie);
        EXPECT_EQ(UstawieniaGlobalne::Pole1, QStringLiteral("program"));
        EXPECT_FALSE(dm.NazwyPol.present); // a failed load hands back no settings
        // ASSERT guards the dereference below; it leaves this helper, not the calling test. The
        // pointer comparison then demands that the husband of family 901 is the very object the
        // database holds for person 1, which a comparison of texts could not tell.
        ASSERT_NE(baza.FindZwiazek(901), nullptr);
        EXPECT_EQ(baza.FindZwiazek(901)->MazOsoba, baza.FindOsoba(1));
    }

    // Text form of the database as SetUp left it; a list of lines makes a mismatch easy to locate.
    QStringList m_before;
    int m_counter = 0;
};

TEST_F(DataFileFailure, DamagedFilesLeaveTheOpenDatabase)
{
    struct Case
    {
        const char* name;
        QString text;
        // A fragment that must occur in the message, not the whole of it; the exact texts are
        // checked in FailureTextsFollowTheInterfaceLanguage.
        const char* mentions; // in the failure's text
    };
    const Case cases[] = {
        {"not XML", QStringLiteral("To nie jest plik danych."), "Błędna struktura pliku XML ["},
        {"empty file", QString(), "t.kv"},
        {"truncated", kv("<Osoby><Osoba ID=\"1\" Nazwisko=\"Kowal").left(60), "(wiersz 1, kolumna"},
        {"unclosed elements", QStringLiteral("<BazaKVKorvex Wersja=\"2\">\n<Osoby>\n<Osoba ID=\"1\">"),
         "(wiersz 3, kolumna"},
        {"another root", QStringLiteral("<UstawieniaKV8 ID=\"1\"/>"), "Błędna struktura pliku XML ["},
        {"non-numeric person id", kv("<Osoby><Osoba ID=\"1\"/><Osoba ID=\"1a\"/></Osoby>"),
         "\"Osoby/Osoba\" ID=\"1a\", atrybut \"ID\": \"1a\" nie jest liczbą całkowitą"},
        {"non-numeric list entry", kv("<Osoby><Osoba ID=\"1\" ZDA_1=\"7a\" ZDA=\"1\"/></Osoby>"), "\"ZDA_1\": \"7a\""},
        {"count beyond its entries", kv("<Osoby><Osoba ID=\"1\" ZDA_1=\"7\" ZDA_3=\"8\" ZDA=\"3\"/></Osoby>"),
         "\"ZDA_2\": brak wpisu, choć \"ZDA\" podaje ich 3"},
        {"non-numeric count", kv("<Osoby><Osoba ID=\"1\" ZDJ=\"dwa\"/></Osoby>"), "\"ZDJ\""},
        {"comma list entry", kv("<Zrodla><Zrodlo ID=\"6\" Zdjecia=\"1,x,3\"/></Zrodla>"), "\"Zdjecia\": \"x\""},
        {"missing child", kv("<Rodziny><Rodzina ID=\"9\" DZI_1=\"4\" DZI=\"2\"/></Rodziny>"), "\"DZI_2\": brak wpisu"},
        {"citation number empty", kv("<Odwolania><Odwolanie ID=\"8\" IdZrodla=\"\"/></Odwolania>"), "\"IdZrodla\""},
        {"history entry missing", kv("<Historia ZDA=\"1\"/>"), "\"ZDA_1\": brak wpisu"},
        {"monograph number", kv("<Monografie><Monografia ID=\"1\" PRIVATE=\"tak\"/></Monografie>"), "\"PRIVATE\""},
        {"comment missing", kv("<Rodziny><Rodzina ID=\"9\" CM_N_1=\"a\" CM=\"1\"/></Rodziny>"),
         "\"CM_V_1\": brak wpisu"},
        {"legacy ceremony flag", kv("<Rodziny><Rodzina ID=\"9\" SK=\"tak\"/></Rodziny>", "ID=\"1\" Wersja=\"2\""),
         "\"SK\""},
        {"private monographs list", kv("", "ID=\"1\" Wersja=\"2\" MonografiePrywatne=\"1,a\""), "MonografiePrywatne"},
        {"root counter", kv("", "ID=\"dużo\" Wersja=\"2\""), "\"ID\""},
        {"unknown version", kv("<Osoby><Osoba ID=\"1\"/></Osoby>", "ID=\"1\" Wersja=\"3\" UserAtr=\"Yes\""),
         "wersji 3,"},
        {"a huge count with its entries missing",
         kv("<Osoby><Osoba ID=\"1\" ROD=\"2000000000\" ZDA=\"2000000000\"/></Osoby>"), "\"ZDA_1\": brak wpisu"},
    };
    // All cases run against the same open database, so a change left by one case also fails those
    // after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orma::MessageScript::reset();
        // Starts as a dash so that a loader which forgot to fill it in cannot pass the comparison
        // with LastError.
        QString blad = QStringLiteral("-");
        EXPECT_FALSE(load(file(QStringLiteral("t.kv"), c.text), &blad));
        expectUntouched();
        const QString mentions = QString::fromUtf8(c.mentions);
        EXPECT_TRUE(dm.LastError.contains(mentions)) << dm.LastError.toStdString();
        // Handed to the caller, never shown by the loader.
        EXPECT_TRUE(orma::MessageScript::records().isEmpty());
        EXPECT_EQ(blad, dm.LastError);
    }

    // A file that is not there.
    orma::MessageScript::reset();
    QString blad;
    // This name was not created in the test folder, so the failure comes from locating the file,
    // before any parsing.
    EXPECT_FALSE(load(path(QStringLiteral("brak.kv")), &blad));
    expectUntouched();
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    EXPECT_EQ(blad, QStringLiteral("Nie można zlokalizować pliku: [") + path(QStringLiteral("brak.kv")) + "]");
}

TEST_F(DataFileFailure, FailureTextsFollowTheInterfaceLanguage)
{
    struct Case
    {
        const char* name;
        QString text; // the file's content; null: no file
        const char* polish;
        const char* english; // %1 stands for the file's path in both
    };
    // Positions are compared exactly. The plain text is 24 characters long and is reported at
    // column 24. The truncated file breaks on its third line, where column 25, counted from 1, is
    // the K of the unfinished value "Kow".
    const Case cases[] = {
        {"missing file", QString(), "Nie można zlokalizować pliku: [%1]", "Cannot locate file: [%1]"},
        {"not XML", QStringLiteral("To nie jest plik danych."),
         "Błędna struktura pliku XML [%1] (wiersz 1, kolumna 24)",
         "Incorrect XML file structure [%1] (line 1, column 24)"},
        {"truncated", QStringLiteral("<BazaKVKorvex ID=\"1\" Wersja=\"2\">\n<Osoby>\n<Osoba ID=\"1\" Nazwisko=\"Kow"),
         "Błędna struktura pliku XML [%1] (wiersz 3, kolumna 25)",
         "Incorrect XML file structure [%1] (line 3, column 25)"},
        {"wrong root", QStringLiteral("<UstawieniaKV8 ID=\"1\"/>"), "Błędna struktura pliku XML [%1]",
         "Incorrect XML file structure [%1]"},
        {"unsupported version", kv("", "ID=\"1\" Wersja=\"3\""),
         "Plik pochodzi z wersji 3, której ten program nie potrafi wczytać.",
         "The file is of version 3, which this program cannot read."},
        {"a value that is no number", kv("<Osoby><Osoba ID=\"1\" ZDA_1=\"7a\" ZDA=\"1\"/></Osoby>"),
         "Element \"Osoby/Osoba\" ID=\"1\", atrybut \"ZDA_1\": \"7a\" nie jest liczbą całkowitą",
         "Element \"Osoby/Osoba\" ID=\"1\", attribute \"ZDA_1\": \"7a\" is not a valid integer value"},
    };
    // The Polish table comes back whatever happens below.
    const auto polish = qScopeGuard([] { UsePolishTexts(); });
    // Polish has to come first: the English module, once loaded, stays in force for the rest of
    // the loop, and nothing inside it switches back.
    for (const bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(LoadLanguageModule(QStringLiteral(ORMA_BIN_DIR "/ormadesk_en.txt")));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (english ? " (English)" : " (Polish)"));
            const QString p = path(QStringLiteral("dane.kv"));
            // The same name serves each case, so the previous case's file must go or "missing
            // file" would find one. The result is ignored because at first there is nothing to
            // remove.
            QFile::remove(p);
            // Null, not empty, marks the case without a file.
            if (!c.text.isNull())
                file(QStringLiteral("dane.kv"), c.text);
            orma::MessageScript::reset();
            QString blad;
            EXPECT_FALSE(load(p, &blad));
            // Uses replace rather than arg because two of the texts have no %1; replace leaves
            // those as they are.
            const QString expected = QString::fromUtf8(english ? c.english : c.polish).replace(QStringLiteral("%1"), p);
            EXPECT_EQ(dm.LastError, expected);
            // Handed to the caller to show, never lost.
            EXPECT_TRUE(orma::MessageScript::records().isEmpty());
            EXPECT_EQ(blad, expected);
        }
    }
}

TEST_F(DataFileFailure, NoDamagedFileEverBringsTheReaderDown)
{
    // Cut a real file at many places and spoil bytes at random (a fixed seed):
    // every load either succeeds or leaves the open database as it was.
    const QString p = path(QStringLiteral("dobry.kv"));
    ASSERT_TRUE(dm.ZapiszBaze(baza, p, false, false, false));
    // expectUntouched demands a clear flag, so it is set here rather than left to the save above.
    baza.SetModified(false);
    const QByteArray good = readBytes(p);
    const QString damaged = path(QStringLiteral("zly.kv"));
    // The cuts run 0, 97, 194 and so on, from an empty file up to less than the full size, so the
    // whole file is never among them.
    for (qsizetype cut = 0; cut < good.size(); cut += 97) {
        ASSERT_TRUE(writeBytes(damaged, good.left(cut)));
        EXPECT_FALSE(dm.WczytajBaze(baza, damaged, true)) << cut;
        expectUntouched();
    }
    // With a fixed seed each run spoils the same bytes, and a round number in a failure can be
    // reproduced.
    QRandomGenerator random(20240615);
    // Markup characters break the structure, the digit, letter and minus can spoil numbers, and
    // the zero byte and 0xFF are not valid XML text. The array has no terminator, so sizeof gives
    // exactly its 12 entries.
    static constexpr char spoilers[] = {'<', '>', '"', '=', '/', '&', 'x', '9', '-', ' ', '\0', '\xff'};
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        // Up to three bytes change: two draws may hit the same place, or put back the byte already
        // there.
        for (int k = 0; k < 3; ++k)
            bytes[random.bounded(static_cast<int>(bytes.size()))] =
                spoilers[random.bounded(static_cast<int>(sizeof spoilers))];
        ASSERT_TRUE(writeBytes(damaged, bytes));
        // Some damage leaves a readable file, for instance a changed letter in a name, so success
        // is allowed. A fresh database each round keeps such a load away from the open one and
        // lets a failure be checked as "still empty".
        KVBaza copy;
        if (!dm.WczytajBaze(copy, damaged, true)) {
            EXPECT_EQ(copy.Osoby.Count(), 0) << round;
        }
    }
}

TEST_F(DataFileFailure, ASaveThatCannotBeWrittenLeavesTheOldFile)
{
    // Set beforehand so the checks below can tell that a failed save did not clear it.
    baza.MarkModified();
    // A folder in the way and a folder that is a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("katalog.kv")));
    // An ordinary file named "plik" makes "plik/rodzina.kv" impossible to create, since its parent
    // is no folder.
    ASSERT_TRUE(writeBytes(path(QStringLiteral("plik")), "x"));
    for (const QString& target : {path(QStringLiteral("katalog.kv")), path(QStringLiteral("plik/rodzina.kv"))}) {
        SCOPED_TRACE(target.toStdString());
        orma::MessageScript::reset();
        QString blad;
        EXPECT_FALSE(dm.ZapiszBaze(baza, target, false, false, false, &blad));
        EXPECT_FALSE(blad.isEmpty());
        EXPECT_EQ(blad, dm.LastError);
        EXPECT_TRUE(orma::MessageScript::records().isEmpty()); // the caller shows it
        EXPECT_TRUE(baza.IsModified());
        // The saving flag must be dropped on the failure path too, not just after a successful
        // save.
        EXPECT_FALSE(baza.Zapisywanie);
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("katalog.kv"))).isDir());

    // A write that fails half-way (the disk is full) leaves the old file and nothing beside it.
    const QString target = path(QStringLiteral("rodzina.kv"));
    ASSERT_TRUE(writeBytes(target, "stary plik"));
    {
        // The block confines the 256-byte limit to this one save; the later save to the same
        // target needs it gone. The limit must stay below the size of the saved database, or the
        // write would not fail.
        FileSizeLimit limit(256);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(dm.ZapiszBaze(baza, target, false, false, false));
    }
    EXPECT_EQ(readBytes(target), QByteArray("stary plik"));
    EXPECT_TRUE(baza.IsModified());
    // The folder katalog.kv is filtered out by QDir::Files; a partial file left by the failed
    // write would appear as an extra name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("plik"), QStringLiteral("rodzina.kv")}));

    // Once it can be written, the file is replaced and the database saved.
    EXPECT_TRUE(dm.ZapiszBaze(baza, target, false, false, false));
    EXPECT_TRUE(readBytes(target).startsWith("<BazaKVKorvex "));
    EXPECT_FALSE(baza.IsModified());
}

TEST_F(DataFileFailure, ADiskErrorAtAnyStepFailsTheSaveAndSaysWhyInTheInterfaceLanguage)
{
    using Fault = FailingFileOperations::Fault;
    struct Case
    {
        const char* name;
        Fault fault;
        int code;
        const char* polish; // the reason
        const char* english;
    };
    // The reason follows the error code, not the step: ENOSPC gives the same sentence for a short
    // write and for a sync, and EIO the same for a sync and a close.
    const Case cases[] = {
        {"short write, disk full", Fault::ShortWrite, ENOSPC, "Brak miejsca na dysku.",
         "There is no space left on the disk."},
        {"write, quota", Fault::Write, EDQUOT, "Przekroczono przydział miejsca na dysku (limit użytkownika).",
         "The disk quota is exceeded (the user's limit)."},
        {"sync, device error", Fault::Sync, EIO, "Błąd wejścia-wyjścia: dysk zgłosił błąd zapisu.",
         "Input/output error: the disk reported a failed write."},
        {"sync, thin disk full", Fault::Sync, ENOSPC, "Brak miejsca na dysku.", "There is no space left on the disk."},
        {"close, deferred error", Fault::Close, EIO, "Błąd wejścia-wyjścia: dysk zgłosił błąd zapisu.",
         "Input/output error: the disk reported a failed write."},
        {"rename, read-only", Fault::Rename, EROFS, "Dysk jest tylko do odczytu.", "The disk is read-only."},
    };
    const QString target = path(QStringLiteral("rodzina.kv"));
    ASSERT_TRUE(writeBytes(target, "stary plik"));
    const auto polish = qScopeGuard([] { UsePolishTexts(); });
    for (const bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(LoadLanguageModule(QStringLiteral(ORMA_BIN_DIR "/ormadesk_en.txt")));
        }
        const QString head =
            english ? QStringLiteral("Cannot save the data file: %1\nThe file on the disk was left as it was; the "
                                     "changes are only in the program.\n\n")
                    : QStringLiteral("Nie można zapisać pliku z danymi: %1\nPlik na dysku pozostał bez zmian; zmiany "
                                     "są tylko w programie.\n\n");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (english ? " (English)" : " (Polish)"));
            baza.MarkModified();
            QString blad;
            {
                // The fault covers the save alone, so the checks after the block read the real
                // disk.
                FailingFileOperations disk(c.fault, c.code);
                EXPECT_FALSE(dm.ZapiszBaze(baza, target, false, false, false, &blad));
            }
            EXPECT_EQ(blad, head.arg(target) + QString::fromUtf8(english ? c.english : c.polish));
            EXPECT_EQ(readBytes(target), QByteArray("stary plik"));
            // Hidden files are listed as well, so a leftover temporary file with a leading dot
            // would be caught.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("rodzina.kv")});
            EXPECT_TRUE(baza.IsModified());
            EXPECT_FALSE(baza.Zapisywanie);
        }
    }
    // The scope guard acts when the test ends, but the warning below is compared in Polish, so the
    // table is switched back here.
    UsePolishTexts();

    // A save whose folder cannot be synced is a save: the file is new and
    // the database saved, with a word for the user that a power loss may
    // bring the old file back.
    {
        FailingFileOperations disk(Fault::FolderSync, EIO);
        EXPECT_TRUE(dm.ZapiszBaze(baza, target, false, false, false));
    }
    EXPECT_TRUE(readBytes(target).startsWith("<BazaKVKorvex "));
    EXPECT_FALSE(baza.IsModified());
    // The message arrives in LastWarning, apart from LastError, because the save returned true.
    // Its last sentence is the same EIO reason as in the table above.
    EXPECT_EQ(dm.LastWarning, QStringLiteral("Plik %1 został zapisany, ale system nie potwierdził, że jest trwale na "
                                             "dysku: po nagłym zaniku zasilania może wrócić jego poprzednia "
                                             "wersja.\n\nBłąd wejścia-wyjścia: dysk zgłosił błąd zapisu.")
                                  .arg(target));

    // A clean save syncs the file and then its folder, and warns of nothing.
    baza.MarkModified();
    // Built without a fault, it just counts the calls. A new object starts from zero, so the
    // counts belong to the one save below.
    FailingFileOperations disk;
    EXPECT_TRUE(dm.ZapiszBaze(baza, target, false, false, false));
    EXPECT_EQ(disk.Count("sync"), 1);
    EXPECT_EQ(disk.Count("folder sync"), 1);
    // The previous save on this same dm left a warning, so an empty text shows that each save
    // starts by dropping the old one.
    EXPECT_TRUE(dm.LastWarning.isEmpty());
    EXPECT_FALSE(baza.IsModified());
}
