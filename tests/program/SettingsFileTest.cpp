/*
 * Drives the reading at start and the writing at closing of the settings file on real files,
 * mostly through a round trip: set the program-wide holders, write, reset them, read again. The
 * holders outlive a test, so the fixture puts their defaults back after each one. Values that are
 * no holders (services, reminder, columns, work folder) travel as arguments and results instead.
 * Secrets go through a key file that lies beside the settings file. The last test swaps in failing
 * file operations to see that the old file survives and the message tells the reason.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <type_traits>
#include <variant>

#include "../platform/FailingFileOperations.h"
#include "TestSupport.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/UstawieniaGlobalne.h"
#include "platform/IniFile.h"
#include "platform/SecretStore.h"
#include "program/SettingsFile.h"

namespace UG = UstawieniaGlobalne;

namespace {

// A missing file and an empty one both give empty bytes, so a test that must tell them apart asks
// QFile::exists as well.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the folders first, since the fixture's path lies in a "cfg" folder that does not exist
// yet. A failed ASSERT leaves only this helper: the calling test is marked failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each test gets a temporary folder of its own. The settings themselves are globals shared by the
// whole process, so a new test that changes one outside SettingsTable() has to reset it in
// TearDown too.
class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("cfg/kv8.ini"));
    }
    // Also called by hand in the middle of round-trip tests, so it must stay harmless when run
    // twice.
    void TearDown() override
    {
        gWersjaMobilna = false;
        KVData::ApplyFormatNumber(1);
        KVData::UseSigns = true;
        KVData::AddYearEnding = false;
        // Holder and default are both variants. The visit learns the type the holder points to and
        // takes that same type from the default; a table row whose two types differ makes std::get
        // throw std::bad_variant_access.
        for (const SettingBinding& b : SettingsTable())
            std::visit([&](auto* p) { *p = std::get<std::remove_reference_t<decltype(*p)>>(b.defaultValue); },
                       b.holder);
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(SettingsFileTest, LocationFollowsTheEdition)
{
    const QString prog = dir.filePath(QStringLiteral("prog/"));
    const QString data = dir.filePath(QStringLiteral("data/"));
    const QString base = dir.filePath(QStringLiteral("usb/"));
    // Nothing lies in the program folder yet, so the desktop edition falls to the data folder. The
    // same call further down gives another answer once the file there exists.
    EXPECT_EQ(SettingsFilePath(SettingsEdition::Desktop, prog, data, base), data + QStringLiteral("korvex/kv/kv8.ini"));
    // The portable edition keeps its settings under the base folder and the viewer beside the
    // program; neither looks at the data folder here.
    EXPECT_EQ(SettingsFilePath(SettingsEdition::Portable, prog, data, base),
              base + QStringLiteral("KV-CONFIG/kv8.ini"));
    EXPECT_EQ(SettingsFilePath(SettingsEdition::Viewer, prog, data, base), prog + QStringLiteral("kvview.ini"));
    // A settings file in the program folder wins on the desktop.
    writeFile(prog + QStringLiteral("korvex/kv/kv8.ini"), "");
    EXPECT_EQ(SettingsFilePath(SettingsEdition::Desktop, prog, data, base), prog + QStringLiteral("korvex/kv/kv8.ini"));
    // The key file takes the settings file's folder and base name and changes the extension only:
    // kv8.ini goes with kv8.key.
    EXPECT_EQ(SecretKeyFilePath(data + QStringLiteral("korvex/kv/kv8.ini")),
              data + QStringLiteral("korvex/kv/kv8.key"));
}

TEST_F(SettingsFileTest, SecretsAreSealedOnDiskAndOpenedOnReading)
{
    // A file has to be there first, because the closing creates none.
    writeFile(path, "[Dane]\nTest=\n");
    UG::Pass = QStringLiteral("Hasło portalu 1");
    UG::LIQAPIKEY = QStringLiteral("pk.tokenABCDEF");
    UG::User = QStringLiteral("jan@example.org");
    ASSERT_TRUE(WriteSettingsFile(path, false, dir.path() + QStringLiteral("/"), nullptr));

    const QByteArray bytes = fileBytes(path);
    // The searched pieces are plain ASCII, so they would be found whatever encoding the file used
    // for the Polish letters.
    EXPECT_FALSE(bytes.contains("portalu"));
    EXPECT_FALSE(bytes.contains("tokenABCDEF"));
    const IniFile stored(path);
    EXPECT_TRUE(
        stored.ReadString(QStringLiteral("RD"), QStringLiteral("Pass"), {}).startsWith(QStringLiteral("enc:v1:")));
    EXPECT_TRUE(stored.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("LIQAPIKEY"), {})
                    .startsWith(QStringLiteral("enc:v1:")));
    // The mask keeps only the group's and the others' read bits; an empty result means neither may
    // read the key.
    EXPECT_EQ(QFile::permissions(SecretKeyFilePath(path)) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());

    // Without this reset the holders would still carry the values set above, and the checks below
    // would pass even if nothing were read.
    TearDown();
    QString work = dir.path() + QStringLiteral("/");
    ReadSettingsFile(path, work, nullptr);
    EXPECT_EQ(UG::Pass, QStringLiteral("Hasło portalu 1"));
    EXPECT_EQ(UG::LIQAPIKEY, QStringLiteral("pk.tokenABCDEF"));
    EXPECT_EQ(UG::User, QStringLiteral("jan@example.org"));
}

TEST_F(SettingsFileTest, PlainSecretsOfAnOlderFileAreReadAndSealedAtClosing)
{
    // Neither value has the "enc:v1:" prefix, so both are taken as they stand.
    writeFile(path, "[RD]\nPass=stareHaslo\n[Ustawienia]\nLIQAPIKEY=staryKlucz\n");
    QString work;
    ReadSettingsFile(path, work, nullptr);
    EXPECT_EQ(UG::Pass, QStringLiteral("stareHaslo"));
    EXPECT_EQ(UG::LIQAPIKEY, QStringLiteral("staryKlucz"));
    // The first closing after the plain values were read is the moment they disappear from the
    // disk.
    ASSERT_TRUE(WriteSettingsFile(path, false, work, nullptr));
    EXPECT_FALSE(fileBytes(path).contains("stareHaslo"));
    EXPECT_FALSE(fileBytes(path).contains("staryKlucz"));

    // A sealed value that cannot be opened (another user's key) reads empty.
    ASSERT_TRUE(QFile::remove(SecretKeyFilePath(path)));
    // The file still holds the sealed texts but their key is gone. The holders must become empty:
    // neither the old plain text nor the sealed text may remain in them.
    ReadSettingsFile(path, work, nullptr);
    EXPECT_EQ(UG::Pass, QString());
    EXPECT_EQ(UG::LIQAPIKEY, QString());
}

// The backup account is its window's: the settings file holds none of it
// for the program, and the closing leaves it as the window wrote it, but
// seals in place a secret an older file keeps in the clear.
TEST_F(SettingsFileTest, TheBackupAccountIsLeftToItsWindowButAPlainSecretIsSealedAtClosing)
{
    // Password is present but empty, which is a case of its own: there is no secret to seal, and
    // the key has to stay.
    writeFile(path, "[BackupOnline]\nEmail=jan@example.org\nPin=123456\nToken=tok-1\nPassword=\n");
    QString work;
    ReadSettingsFile(path, work, nullptr);
    ASSERT_TRUE(WriteSettingsFile(path, false, work, nullptr));
    const QByteArray bytes = fileBytes(path);
    EXPECT_FALSE(bytes.contains("123456"));
    EXPECT_FALSE(bytes.contains("tok-1"));
    const SecretStore store(SecretKeyFilePath(path));
    const IniFile stored(path);
    const QString pin = stored.ReadString(QStringLiteral("BackupOnline"), QStringLiteral("Pin"), {});
    EXPECT_TRUE(SecretStore::IsProtected(pin));
    // Opened with a store made from the same key path, which shows the value was sealed under this
    // settings file's key and not merely changed.
    EXPECT_EQ(store.Unprotect(pin), QStringLiteral("123456"));
    EXPECT_EQ(store.Unprotect(stored.ReadString(QStringLiteral("BackupOnline"), QStringLiteral("Token"), {})),
              QStringLiteral("tok-1"));
    EXPECT_EQ(stored.ReadString(QStringLiteral("BackupOnline"), QStringLiteral("Email"), {}),
              QStringLiteral("jan@example.org"));
    // The default "?" would come back for a missing key, so an empty answer shows the key is still
    // there with nothing in it.
    EXPECT_EQ(stored.ReadString(QStringLiteral("BackupOnline"), QStringLiteral("Password"), QStringLiteral("?")),
              QString());
    // A sealed value stays as it lies.
    ASSERT_TRUE(WriteSettingsFile(path, false, work, nullptr));
    // Sealing takes a fresh nonce each time, so the same PIN sealed again would give another text.
    // Equal text therefore proves the second closing did not touch it.
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("BackupOnline"), QStringLiteral("Pin"), {}), pin);
}

// The reminder's settings are read with the file for the reminder's start
// mode and never written back by the closing: its dialog writes them.
TEST_F(SettingsFileTest, TheReminderIsReadAtStartAndLeftToItsDialogAtClosing)
{
    // Three keys only; the count is checked again after the closing.
    writeFile(path, "[Monitor]\nWlaczony=1\nDataZW=1\nLiczbaDni=12\n");
    QString work;
    const SettingsFileValues read = ReadSettingsFile(path, work, nullptr);
    EXPECT_TRUE(read.przypomnienie.Wlaczony);
    EXPECT_TRUE(read.przypomnienie.DataZW);
    EXPECT_FALSE(read.przypomnienie.DataUR);
    EXPECT_TRUE(read.przypomnienie.TylkoZFlaga) << "a missing key gives its default";
    EXPECT_EQ(read.przypomnienie.LiczbaDni, 12);
    SettingsFileValues closing = read;
    // A change the closing is handed but must ignore. If it were written, the section would grow
    // beyond three keys and DataUR would read back as true.
    closing.przypomnienie.DataUR = true;
    ASSERT_TRUE(WriteSettingsFile(path, false, work, nullptr, &closing));
    EXPECT_EQ(IniFile(path).ReadSectionValues(QStringLiteral("Monitor")).size(), 3);
    EXPECT_EQ(ReadSettingsValues(path).przypomnienie, read.przypomnienie);
}

TEST_F(SettingsFileTest, ClosingWritesNothingInTheViewerOrWithoutAFile)
{
    // Differs from the 3 written to the file below, so any write by the closing would show in the
    // bytes.
    UG::LiczbaGrupa = 7;
    // Having nothing to write counts as success, so the caller sees no error on a start without a
    // settings file.
    EXPECT_TRUE(WriteSettingsFile(path, false, QString(), nullptr));
    EXPECT_FALSE(QFile::exists(path));

    writeFile(path, "[Ustawienia]\nLiczbaGrupa=3\n");
    // The second argument marks the viewer. The file exists this time, so this flag alone holds
    // the write back.
    EXPECT_TRUE(WriteSettingsFile(path, true, QString(), nullptr));
    EXPECT_EQ(fileBytes(path), QByteArray("[Ustawienia]\nLiczbaGrupa=3\n"));
}

TEST_F(SettingsFileTest, ReadingDerivesValues)
{
    const QString existing = dir.filePath(QStringLiteral("raporty"));
    ASSERT_TRUE(QDir().mkpath(existing));
    const QString defaultWork = dir.filePath(QStringLiteral("praca/"));
    // Each row pairs a stored report folder with the work folder expected from it. The result ends
    // in exactly one slash: "raporty", "raporty/" and "raporty//" all give "raporty/".
    const struct
    {
        QByteArray raporty;
        QString expectedWork;
    } cases[] = {
        {existing.toUtf8(), existing + QStringLiteral("/")},
        {existing.toUtf8() + "/", existing + QStringLiteral("/")}, // no doubled slash
        {existing.toUtf8() + "//", existing + QStringLiteral("/")},
        {dir.filePath(QStringLiteral("brak")).toUtf8(), defaultWork}, // a missing folder keeps the default
        {"", defaultWork},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raporty.toStdString());
        writeFile(path, "[Ustawienia]\nRaportyFolder=" + c.raporty + "\nAutoSaveValue=0\n");
        // The work folder is passed in as the default and changed only when the stored folder
        // exists, so it has to be set anew on each pass or one row's result would leak into the
        // next.
        QString work = defaultWork;
        ReadSettingsFile(path, work, nullptr);
        EXPECT_EQ(work, c.expectedWork);
        // The stored 0 is not taken over as an interval; reading turns it into 10.
        EXPECT_EQ(UG::AutoSaveValue, 10);
    }
}

TEST_F(SettingsFileTest, ClosingWritesTheMainSetThatTheNextStartReads)
{
    // This file is not read before the closing, so what it holds does not reach the holders.
    // Jezyk=0 must therefore turn into 1, while Baza, which the test sets nowhere, must survive.
    writeFile(path, "[Dane]\nBaza=/home/jan/rodzina.kv\n[Ustawienia]\nJezyk=0\nColor=x\n");
    const QString work = dir.filePath(QStringLiteral("praca/"));
    // The folder must really exist: the later reading takes RaportyFolder over only when it finds
    // the folder.
    QDir().mkpath(work);
    UG::gDolaczOznaczenieDzieciRodzenstwa = false; // the user switched the marks off
    UG::CheckBoxOkragleRocznice = false;
    UG::SeparatorCSV = QStringLiteral(",");
    UG::MaxOdwolanDoMiejsca = 42; // read only: never written
    // Only two lists get a column set; the others must be written with "*".
    KV_ColumnsSettings columns;
    columns.SetColumn(ListaRodzaj::Osoby, QStringLiteral("Moje kolumny"));
    columns.SetColumn(ListaRodzaj::Miejsca, QStringLiteral("Miejsca 2"));
    ASSERT_TRUE(WriteSettingsFile(path, false, work, &columns));

    const IniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Dane"), QStringLiteral("Baza"), {}),
              QStringLiteral("/home/jan/rodzina.kv"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("Jezyk"), {}), QStringLiteral("1"));
    // The work folder given to the closing is stored under the report folder's key, which is where
    // the next start looks for it.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("RaportyFolder"), {}), work);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Kolumny"), QStringLiteral("osoby_Kolumny"), {}),
              QStringLiteral("Moje kolumny"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Kolumny"), QStringLiteral("zdjecia_Kolumny"), {}), QStringLiteral("*"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Ustawienia"), QStringLiteral("MaxOdwolanDoMiejsca")));
    // One section for the children-and-siblings mark, on both sides.
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Kalendarz"), QStringLiteral("gDolaczOznaczenieDzieciRodzenstwa")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Ustawienia"), QStringLiteral("gDolaczOznaczenieDzieciRodzenstwa")));

    TearDown();
    // Starts from another folder on purpose, so that the work folder can equal the old one only if
    // it came from the file.
    QString readWork = dir.filePath(QStringLiteral("inny/"));
    KV_ColumnsSettings readColumns;
    ReadSettingsFile(path, readWork, &readColumns);
    EXPECT_FALSE(UG::gDolaczOznaczenieDzieciRodzenstwa);
    EXPECT_FALSE(UG::CheckBoxOkragleRocznice);
    EXPECT_EQ(UG::SeparatorCSV, QStringLiteral(","));
    // Neither the 42 set above nor a stored value: TearDown put the default back and the file has
    // no such key.
    EXPECT_EQ(UG::MaxOdwolanDoMiejsca, 500);
    EXPECT_EQ(readWork, work);
    EXPECT_EQ(readColumns.GetColumn(ListaRodzaj::Osoby).Nazwa, QStringLiteral("Moje kolumny"));
    EXPECT_EQ(readColumns.GetColumn(ListaRodzaj::Miejsca).Nazwa, QStringLiteral("Miejsca 2"));
    EXPECT_EQ(readColumns.GetColumn(ListaRodzaj::Zdjecia).Nazwa, QStringLiteral("*"));
}

// The services' addresses are no program-wide holders: the reader hands them
// back as a value (defaults for missing keys), the closing writes back the
// value it is given, every key shown, and leaves the section alone without one.
TEST_F(SettingsFileTest, TheServicesAreAValueReadAtStartAndWrittenBackAtClosing)
{
    // PrintOrderHost is left out, so the section shows both a stored value and a missing key.
    writeFile(path, "[Services]\nBackupHost=kopie.example:8443\nPortalAddress=https://portal.example\nTimeout=12\n");
    QString work;
    const SettingsFileValues read = ReadSettingsFile(path, work, nullptr);
    EXPECT_EQ(read.uslugi.BackupHost, QStringLiteral("kopie.example:8443"));
    EXPECT_EQ(read.uslugi.PortalAddress, QStringLiteral("https://portal.example"));
    EXPECT_EQ(read.uslugi.PrintOrderHost, QString());
    EXPECT_EQ(read.uslugi.Timeout, 12);
    EXPECT_EQ(ReadSettingsValues(path).uslugi, read.uslugi);
    // A missing file gives the same value as a freshly made one, so callers need no check of their
    // own.
    EXPECT_EQ(ReadSettingsValues(dir.filePath(QStringLiteral("brak.ini"))).uslugi, UstawieniaUslug());
    // Timeout is in seconds and is held between 1 and 3600 before it becomes milliseconds: 12
    // gives 12000, 0 and -5 rise to 1000, and 99999 drops to 3600000.
    const struct
    {
        int timeout;
        int ms;
    } czasy[] = {{12, 12000}, {0, 1000}, {-5, 1000}, {3600, 3600000}, {99999, 3600000}};
    for (const auto& c : czasy) {
        UstawieniaUslug u;
        u.Timeout = c.timeout;
        EXPECT_EQ(u.CzasBezruchuMs(), c.ms) << c.timeout;
    }

    // No closing value is passed here, so the section must stay as it was, without PrintOrderHost.
    ASSERT_TRUE(WriteSettingsFile(path, false, work, nullptr));
    EXPECT_FALSE(IniFile(path).ValueExists(QStringLiteral("Services"), QStringLiteral("PrintOrderHost")));
    SettingsFileValues closing = read;
    closing.uslugi.PrintOrderHost = QStringLiteral("druk.example");
    ASSERT_TRUE(WriteSettingsFile(path, false, work, nullptr, &closing));
    const IniFile written(path);
    EXPECT_EQ(written.ReadString(QStringLiteral("Services"), QStringLiteral("PrintOrderHost"), {}),
              QStringLiteral("druk.example"));
    // This key was not in the file at first and the test never set it; it appears because the
    // whole value is written.
    EXPECT_TRUE(written.ValueExists(QStringLiteral("Services"), QStringLiteral("PrintTermsAddress")));
    EXPECT_EQ(ReadSettingsValues(path).uslugi, closing.uslugi);
}

} // namespace

TEST_F(SettingsFileTest, AClosingThatCannotWriteKeepsTheFileAndSaysWhy)
{
    using Fault = FailingFileOperations::Fault;
    writeFile(path, "[Ustawienia]\nLiczbaGrupa=3\n");
    // Memory says 7 and the file says 3, so the number found afterwards tells whether the old or
    // the new content is on the disk.
    UG::LiczbaGrupa = 7;
    const QString head = GetTekst(370) + QStringLiteral("\n\n") + path + QStringLiteral("\n");
    struct Case
    {
        Fault fault;
        int code;
        const char* reason;
    };
    // Each row breaks a different step of the writing (a short write, the sync, the rename) and
    // pairs the error code with the Polish reason the user should read.
    for (const Case& c : {Case{Fault::ShortWrite, ENOSPC, "Brak miejsca na dysku."},
                          Case{Fault::Sync, EIO, "Błąd wejścia-wyjścia: dysk zgłosił błąd zapisu."},
                          Case{Fault::Rename, EACCES, "Brak uprawnień do zapisu w tym katalogu lub pliku."}}) {
        SCOPED_TRACE(c.reason);
        // Made anew for each fault, so a reason left by the previous pass cannot satisfy the
        // check.
        FileWriteFailure failure;
        {
            // Lives in a block of its own, so the failing operations are gone before the file is
            // read back.
            FailingFileOperations disk(c.fault, c.code);
            EXPECT_FALSE(WriteSettingsFile(path, false, QString(), nullptr, nullptr, &failure));
        }
        EXPECT_EQ(fileBytes(path), QByteArray("[Ustawienia]\nLiczbaGrupa=3\n"));
        EXPECT_EQ(SettingsWriteMessage(failure), head + QString::fromUtf8(c.reason));
    }

    // Written, though its folder was not synced: a notice, not a failure.
    FileWriteFailure failure;
    {
        // The folder is synced after the new file has taken the old one's place, so this fault
        // comes too late to lose the data: the call gives true and the file has the 7, yet the
        // failure record is filled for the notice.
        FailingFileOperations disk(Fault::FolderSync, EIO);
        EXPECT_TRUE(WriteSettingsFile(path, false, QString(), nullptr, nullptr, &failure));
    }
    EXPECT_TRUE(fileBytes(path).contains("LiczbaGrupa=7"));
    EXPECT_TRUE(SettingsWriteMessage(failure).startsWith(GetTekstFormat1(2910, path)));
    // An untouched record gives an empty message, which is how "nothing to say" is told from a
    // notice.
    failure = FileWriteFailure();
    EXPECT_TRUE(SettingsWriteMessage(failure).isEmpty());
}
