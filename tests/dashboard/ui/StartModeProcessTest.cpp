// The reminder start mode of the program itself: started with
// "checkCalendar" and a data file with a birthday tomorrow, it writes the
// PDF of the coming anniversaries, shows its alert and no other window,
// writes no details page nobody asked for, and ends. On the offscreen
// platform the alert is answered at once with its safe default (closed
// without the details) and reported on the error output.

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../DashboardFixtures.h"
#include "datafile/TDM.h"

using namespace dashboard_fixtures;

namespace {

bool Zapisz(const QString& plik, const QByteArray& tresc)
{
    QFile f(plik);
    return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
}

QString Tekst(const QString& program, const QStringList& argumenty, int* kod = nullptr)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000))
        return {};
    if (kod)
        *kod = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The reminder's home: a settings file whose reminder is on and whose data
// file has a person born forty years ago tomorrow; the process's environment
// points into it, offscreen.
struct ReminderHome
{
    QTemporaryDir dom;
    QString kv;
    QProcessEnvironment env;
    bool ok = false;
};

void PrzygotujDom(ReminderHome& r)
{
    ASSERT_TRUE(r.dom.isValid());
    const QString home = r.dom.path();
    const QString dane = home + QStringLiteral("/.local/share");
    r.kv = dane + QStringLiteral("/korvex/kv/");
    const QString& kv = r.kv;
    const QString runtime = home + QStringLiteral("/runtime");
    ASSERT_TRUE(QDir().mkpath(kv));
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Documents")));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A person born forty years ago tomorrow.
    const QDate jutro = QDate::currentDate().addDays(1);
    KVBaza baza;
    auto* o = new TDaneOsoby;
    o->Id = 1;
    o->Nazwisko = QStringLiteral("Przypomniany");
    o->ImiePierwsze = QStringLiteral("Jan");
    o->Plec = 1;
    o->Dataur = Data(jutro.year() - 40, jutro.month(), jutro.day());
    baza.AddOsoba(o);
    const QString plikDanych = home + QStringLiteral("/Documents/dane.kv");
    TDM dm;
    QString blad;
    ASSERT_TRUE(dm.ZapiszBaze(baza, plikDanych, false, false, false, &blad)) << blad.toStdString();
    ASSERT_TRUE(Zapisz(kv + QStringLiteral("kv8.ini"),
                       QStringLiteral("[Dane]\nBaza=%1\n\n[Monitor]\nWlaczony=1\nDataUR=1\nDataIM=0\nDataZW=0\n"
                                      "DataZGON=0\nTylkoZyjace=1\nTylkoZFlaga=0\nLiczbaDni=30\n")
                           .arg(plikDanych)
                           .toUtf8()));

    r.env = QProcessEnvironment::systemEnvironment();
    r.env.insert(QStringLiteral("HOME"), home);
    r.env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    r.env.insert(QStringLiteral("XDG_DATA_HOME"), dane);
    r.env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    r.env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    r.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    r.ok = true;
}

} // namespace

TEST(StartModeProcess, TheReminderWritesThePdfShowsItsAlertAndEnds)
{
    const QString program = QStringLiteral(ORMA_BIN_DIR "/ormadesk");
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "the program is not built";
    orma::MessageScriptScope script;
    ReminderHome r;
    PrzygotujDom(r);
    ASSERT_TRUE(r.ok);
    const QString& kv = r.kv;

    QProcess p;
    p.setProcessEnvironment(r.env);
    p.start(program, {QStringLiteral("checkCalendar")});
    ASSERT_TRUE(p.waitForStarted(30000));
    ASSERT_TRUE(p.waitForFinished(120000)) << "the reminder did not end";
    const QString bledy = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << bledy.toStdString();
    EXPECT_TRUE(bledy.contains(QStringLiteral("Są nowe rocznice"))) << bledy.toStdString();
    EXPECT_EQ(bledy.count(QStringLiteral("Unexpected ")), 1) << "the alert only: " << bledy.toStdString();

    const QString pdf = kv + QStringLiteral("rocznice/rocznice.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(QFileInfo::exists(kv + QStringLiteral("rocznice/Rocznice.html"))) << "nobody asked for the details";
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (!qpdf.isEmpty()) {
        int kod = -1;
        Tekst(qpdf, {QStringLiteral("--check"), pdf}, &kod);
        EXPECT_EQ(kod, 0) << "a sound PDF";
    }
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        EXPECT_TRUE(Tekst(pdftotext, {pdf, QStringLiteral("-")}).contains(QStringLiteral("Przypomniany")));
    }
}

// A run that shows no web page never loads the web engine: the reminder's
// process, as the loader reports every library it maps, maps none of the
// engine's libraries (nor the scene graph and QML it needs), though it maps
// Qt's widgets.
TEST(StartModeProcess, AProcessThatShowsNoWebPageLoadsNoWebEngine)
{
    const QString program = QStringLiteral(ORMA_BIN_DIR "/ormadesk");
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "the program is not built";
    orma::MessageScriptScope script;
    ReminderHome r;
    PrzygotujDom(r);
    ASSERT_TRUE(r.ok);
    const QTemporaryDir loader;
    ASSERT_TRUE(loader.isValid());
    r.env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    r.env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), loader.filePath(QStringLiteral("ld")));

    QProcess p;
    p.setProcessEnvironment(r.env);
    p.start(program, {QStringLiteral("checkCalendar")});
    ASSERT_TRUE(p.waitForStarted(30000));
    ASSERT_TRUE(p.waitForFinished(120000)) << "the reminder did not end";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    // One file per process (ld.PID): the program's, and any helper it ran.
    QByteArray own;
    const QStringList files = QDir(loader.path()).entryList({QStringLiteral("ld.*")}, QDir::Files);
    for (const QString& name : files) {
        QFile f(loader.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        if (own.isEmpty() && text.contains("libQt6Widgets.so"))
            own = text;
        for (const char* library :
             {"libQt6WebEngineCore", "libQt6WebEngineWidgets", "libQt6Quick.so", "libQt6Qml.so", "ormawebengine.so"})
            EXPECT_FALSE(text.contains(library)) << name.toStdString() << " maps " << library;
    }
    EXPECT_FALSE(own.isEmpty()) << "the loader named the program's libraries (" << files.join(u' ').toStdString()
                                << ")";
}
