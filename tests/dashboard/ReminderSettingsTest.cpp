// The reminder's settings in [Monitor] and its login entry: the file made
// and removed, ours only, its Exec line quoted so that a launcher starts
// exactly the program with "checkCalendar", and what the user is told.

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "DashboardFixtures.h"
#include "dashboard/MonitorRocznic.h"
#include "dashboard/UstawieniaMonitora.h"
#include "platform/IniFile.h"

using namespace dashboard_fixtures;
using namespace orma::przypomnienia;

namespace {

// Saves the reminder's settings, reads them back, and makes, replaces and removes the login entry,
// all below the fixture's temporary root. ZastosujUstawienia does both jobs and returns the text
// for the user. The entry is judged by its effect: LiniaExec takes the command line out of the
// file and RozbierzExec splits it as a launcher would, so the tests compare arguments and not the
// quoting itself.
class ReminderSettings : public DashboardTest
{
protected:
    QString Wpis() const { return m_root.filePath(QStringLiteral("autostart/ormadesk-reminder.desktop")); }
};

// The Exec value read back as a launcher reads it: the string escapes,
// then the field codes, then the quoting; the arguments.
QStringList RozbierzExec(const QString& wartosc)
{
    QString s;
    // The first pass undoes the string escapes, so four backslashes in the file become two here
    // and the second pass makes one of them inside quotes. A backslash that ends the value has
    // nothing to escape and is kept.
    for (qsizetype i = 0; i < wartosc.size(); ++i) {
        if (wartosc[i] == QLatin1Char('\\') && i + 1 < wartosc.size()) {
            const QChar c = wartosc[++i];
            s += c == QLatin1Char('n')   ? QChar('\n')
                 : c == QLatin1Char('t') ? QChar('\t')
                 : c == QLatin1Char('s') ? QChar(' ')
                                         : c;
        } else {
            s += wartosc[i];
        }
    }
    QStringList argumenty;
    QString biezacy;
    // jest tells that an argument has begun even if it has no characters yet: an empty pair of
    // quotes gives an empty argument, while several spaces in a row give none.
    bool wCudzyslowie = false, jest = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Looked at before the quotes, so a doubled percent sign becomes one both inside and
        // outside them. A single percent sign is left as it is, which makes the comparison with
        // the real path fail if the writer forgot to double it.
        if (c == QLatin1Char('%') && i + 1 < s.size() && s[i + 1] == QLatin1Char('%')) {
            biezacy += c;
            ++i;
            jest = true;
        } else if (wCudzyslowie && c == QLatin1Char('\\') && i + 1 < s.size()) {
            // Only inside quotes does a backslash take the next character literally; outside them
            // it goes to the last branch as plain text.
            biezacy += s[++i];
        } else if (c == QLatin1Char('"')) {
            wCudzyslowie = !wCudzyslowie;
            jest = true;
        } else if (c == QLatin1Char(' ') && !wCudzyslowie) {
            // A space inside quotes does not come here, which is what keeps a path such as
            // "/home/jan/Moje programy/ormadesk" in one piece.
            if (jest)
                argumenty << biezacy;
            biezacy.clear();
            jest = false;
        } else {
            biezacy += c;
            jest = true;
        }
    }
    // The last argument has no space after it to close it.
    if (jest)
        argumenty << biezacy;
    return argumenty;
}

// Gives the text after the five characters of "Exec=" in the first line that has them. Without
// such a line the result is empty, RozbierzExec makes an empty list of it, and the comparison
// fails.
QString LiniaExec(const QString& plik)
{
    for (const QString& linia : Czytaj(plik).split(QLatin1Char('\n')))
        if (linia.startsWith(QLatin1String("Exec=")))
            return linia.mid(5);
    return {};
}

} // namespace

TEST_F(ReminderSettings, TheKeysAreWrittenAndTheOldSectionsErased)
{
    {
        // The writer lives in a block of its own, so it is gone before the settings are saved to
        // the same file.
        IniFile ini(Foldery().SettingsFile);
        ini.WriteString(QStringLiteral("Osoby"), QStringLiteral("a"), QStringLiteral("1"));
        ini.WriteString(QStringLiteral("Zwiazki"), QStringLiteral("b"), QStringLiteral("2"));
        // The control: this section must outlive the erasing of the other two.
        ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Baza"), QStringLiteral("/x.kv"));
        ASSERT_TRUE(ini.UpdateFile());
    }
    UstawieniaMonitora u;
    u.Wlaczony = true;
    u.DataIM = true;
    u.LiczbaDni = 12;
    u.TylkoZFlaga = false;
    ASSERT_TRUE(ZapiszUstawieniaMonitora(Foldery().SettingsFile, u));
    const IniFile ini(Foldery().SettingsFile);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Osoby")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Zwiazki")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Dane"), QStringLiteral("Baza"), QString()), QStringLiteral("/x.kv"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Monitor"), QStringLiteral("Wlaczony"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Monitor"), QStringLiteral("TylkoZFlaga"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Monitor"), QStringLiteral("LiczbaDni"), 0), 12);

    UstawieniaMonitora wczytane;
    ASSERT_TRUE(WczytajUstawieniaMonitora(Foldery().SettingsFile, wczytane));
    EXPECT_TRUE(wczytane.Wlaczony);
    EXPECT_TRUE(wczytane.DataIM);
    EXPECT_FALSE(wczytane.DataUR);
    EXPECT_EQ(wczytane.LiczbaDni, 12);
    UstawieniaMonitora bez;
    // Set by hand, so that a read which touched the value before failing would show.
    bez.LiczbaDni = 99;
    EXPECT_FALSE(WczytajUstawieniaMonitora(m_root.filePath(QStringLiteral("brak.ini")), bez));
    EXPECT_EQ(bez.LiczbaDni, 99) << "without the file the values stay";
}

TEST_F(ReminderSettings, TheStartModeLimitsTheDays)
{
    UstawieniaMonitora u;
    // Stored days and the days used: the range is 5 to 30, so 3 and -1 rise to 5, 45 falls to 30,
    // and both limits stay.
    const std::pair<int, int> dni[] = {{3, 5}, {5, 5}, {7, 7}, {30, 30}, {45, 30}, {-1, 5}};
    for (const auto& [zapisane, uzyte] : dni) {
        u.LiczbaDni = zapisane;
        EXPECT_EQ(StanZUstawien(u, false).dni, uzyte) << zapisane;
    }
    u.DataUR = true;
    EXPECT_TRUE(StanZUstawien(u, false).rodzaje[0]);
    // DataUR is still on here, so only the second argument can have switched the kinds off.
    EXPECT_FALSE(StanZUstawien(u, true).cokolwiek()) << "the portable edition reminds of nothing";
}

TEST_F(ReminderSettings, TheLoginEntryIsOursAndOneOnly)
{
    UstawieniaMonitora u;
    u.Wlaczony = true;
    const QString program = QStringLiteral("/opt/Ormadel/ormadesk");
    // The second round meets the entry of the first and must replace it; the listing of the folder
    // below then finds one file.
    for (int i = 0; i < 2; ++i) {
        const QString komunikat = ZastosujUstawienia(Foldery().SettingsFile, u, program, Wpis());
        EXPECT_TRUE(komunikat.contains(Wpis())) << komunikat.toStdString();
    }
    EXPECT_EQ(QDir(QFileInfo(Wpis()).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(Wpis()).fileName()});
    EXPECT_TRUE(JestNaszymWpisem(Wpis()));
    EXPECT_EQ(RozbierzExec(LiniaExec(Wpis())), (QStringList{program, QStringLiteral("checkCalendar")}));

    u.Wlaczony = false;
    EXPECT_TRUE(ZastosujUstawienia(Foldery().SettingsFile, u, program, Wpis()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Wpis()));
    EXPECT_TRUE(ZastosujUstawienia(Foldery().SettingsFile, u, program, Wpis()).isEmpty()) << "nothing more to do";

    // A file of that name that is not ours is neither deleted nor replaced.
    QFile obcy(Wpis());
    ASSERT_TRUE(obcy.open(QIODevice::WriteOnly));
    obcy.write("[Desktop Entry]\nType=Application\nName=Inny\nExec=inny\n");
    obcy.close();
    // The setting is still off, so this call asks for a removal. Leaving a foreign file alone is
    // no error and gives no message; with the setting on, the refused write is told.
    EXPECT_TRUE(ZastosujUstawienia(Foldery().SettingsFile, u, program, Wpis()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Wpis()));
    u.Wlaczony = true;
    const QString komunikat = ZastosujUstawienia(Foldery().SettingsFile, u, program, Wpis());
    EXPECT_TRUE(komunikat.contains(QStringLiteral("Nie można zapisać wpisu"))) << komunikat.toStdString();
    EXPECT_TRUE(Czytaj(Wpis()).contains(QStringLiteral("Exec=inny")));
}

TEST_F(ReminderSettings, AFailedLoginEntryIsToldAndTheSettingsAreStillSaved)
{
    // The entry's folder cannot be made: a file stands where it should be.
    QFile zawada(m_root.filePath(QStringLiteral("autostart")));
    // A plain file in the way stops the folder from being made whatever rights the tests run with.
    ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    zawada.close();
    UstawieniaMonitora u;
    u.Wlaczony = true;
    u.DataZGON = true;
    const QString komunikat = ZastosujUstawienia(Foldery().SettingsFile, u, QStringLiteral("/opt/ormadesk"), Wpis());
    EXPECT_TRUE(komunikat.contains(QStringLiteral("Nie można zapisać wpisu"))) << komunikat.toStdString();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("Ustawienia zostały zapisane")));
    // Read into a fresh object, so the values can only come from the file.
    UstawieniaMonitora wczytane;
    ASSERT_TRUE(WczytajUstawieniaMonitora(Foldery().SettingsFile, wczytane));
    EXPECT_TRUE(wczytane.Wlaczony);
    EXPECT_TRUE(wczytane.DataZGON);
}

TEST_F(ReminderSettings, ProgramPathsWithReservedCharactersStayOneArgument)
{
    // Each path tries another danger: a space that splits, a percent sign that starts a field
    // code, characters that need a backslash within quotes, and letters outside ASCII.
    const QString sciezki[] = {
        QStringLiteral("/home/jan/Moje programy/ormadesk"),
        QStringLiteral("/opt/100%/ormadesk"),
        QStringLiteral("/opt/a\"b$c`d\\e/ormadesk"),
        QStringLiteral("/opt/zażółć (kopia)/ormadesk"),
    };
    const QString walidator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    for (const QString& sciezka : sciezki) {
        // Each path starts without an entry, so a leftover of the previous round cannot pass for
        // the new one.
        QFile::remove(Wpis());
        ASSERT_TRUE(UtworzSkrotAutostartu(sciezka, Wpis()));
        EXPECT_EQ(RozbierzExec(LiniaExec(Wpis())), (QStringList{sciezka, QStringLiteral("checkCalendar")}))
            << LiniaExec(Wpis()).toStdString();
        // Without the validator the check by RozbierzExec still runs for every path.
        if (walidator.isEmpty())
            continue;
        QProcess p;
        p.start(walidator, {Wpis()});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << sciezka.toStdString() << ": " << p.readAllStandardOutput().toStdString();
        // The message above reads the output only if its check fails, so after a success the whole
        // output is still there to be read.
        EXPECT_TRUE(p.readAllStandardOutput().trimmed().isEmpty()) << "no warning either";
    }
    // Comes after the loop, so the skip reports the absent validator without leaving out the other
    // checks.
    if (walidator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is missing (package desktop-file-utils)";
}
