// Every page of a generated website loaded by the real web engine. The
// engine needs a display: the program starts its own Xvfb and runs on it
// (offscreen when there is no Xvfb).

#include "../WebsiteFixture.h"
#include "TemporaryHome.h"
#include "TestSupport.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "platform/ProcessSetup.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace website_test;

namespace {

pid_t g_xvfb = -1;

// Starts Xvfb on a free display; the display number, or -1.
int StartXvfb(const std::string& binary)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    g_xvfb = fork();
    if (g_xvfb == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    return number.empty() ? -1 : std::stoi(number);
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A page that keeps what its scripts report as errors.
class Strona : public QWebEnginePage
{
public:
    QStringList bledy;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        if (level == ErrorMessageLevel)
            bledy << source + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + message;
    }
};

} // namespace

TEST(WebsiteEngine, EveryPageOfTheFixtureWebsiteLoads)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString config = gConfigFolder;
    gConfigFolder = root.filePath(QStringLiteral("config")) + QLatin1Char('/');
    QDir().mkpath(gConfigFolder);
    QDir().mkpath(root.filePath(QStringLiteral("dane")));
    UstawieniaGlobalne::NazwiskoDuzeLitery = false;
    ZapiszProfil();
    KVBaza baza;
    BudujRodzine(baza, root.filePath(QStringLiteral("dane")));
    gBaza = &baza;
    SrodowiskoSerwisu sr;
    sr.folderProgramu = QStringLiteral(ORMA_BIN_DIR) + QLatin1Char('/');
    sr.folderKonfiguracji = gConfigFolder;
    sr.plikDanych = baza.PlikDanych;
    sr.folderDomowy = root.filePath(QStringLiteral("home"));
    UstawieniaSerwisuWWW u;
    u.WWWKat = root.filePath(QStringLiteral("www"));
    u.LUComboProfil = 3;
    u.AdvFileNameEditHomePageFile = sr.folderProgramu + QStringLiteral("HTMLSzablony/zdjecie.gif");
    ReportCanvas canvas;
    SerwisWWW run(baza, canvas, u, sr);
    ASSERT_EQ(run.Sprawdz().stan, PrzygotowanieSerwisu::Gotowe);
    ASSERT_TRUE(run.GenerujStrony({}, {})) << run.Blad.toStdString();

    Strona page;
    int strony = 0;
    QDirIterator it(u.WWWKat, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        SCOPED_TRACE(plik.toStdString());
        bool skonczona = false;
        bool ok = false;
        const auto polaczenie = QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool wynik) {
            skonczona = true;
            ok = wynik;
        });
        page.load(QUrl::fromLocalFile(plik));
        EXPECT_TRUE(WaitFor([&] { return skonczona; }, 60000));
        EXPECT_TRUE(ok);
        QObject::disconnect(polaczenie);
        ++strony;
    }
    EXPECT_EQ(strony, 22);

    // The picture window opens a picture's page over the person's page.
    bool skonczona = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { skonczona = true; });
    page.load(QUrl::fromLocalFile(u.WWWKat + QStringLiteral("/osoby/os1.html")));
    ASSERT_TRUE(WaitFor([&] { return skonczona; }, 60000));
    QString widoczne;
    page.runJavaScript(QStringLiteral("document.querySelector('a[onclick^=\"tt_show\"]').click();"
                                      "document.getElementById('tt_okno').style.display"),
                       [&](const QVariant& v) { widoczne = v.toString(); });
    EXPECT_TRUE(WaitFor([&] { return !widoczne.isEmpty(); }, 10000));
    EXPECT_EQ(widoczne, QStringLiteral("block"));
    EXPECT_TRUE(page.bledy.isEmpty()) << page.bledy.join(QLatin1Char('\n')).toStdString();
    gBaza = nullptr;
    gConfigFolder = config;
}

int main(int argc, char** argv)
{
    InitProcessEnvironment();
    const std::string home = orma::test::makeTemporaryHome();
    orma::test::setTestHome(QString::fromStdString(home));
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::string(argv[i]).rfind("--gtest_list_tests", 0) == 0;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    int display = -1;
    if (!listing && !xvfb.isEmpty())
        display = StartXvfb(xvfb.toStdString());
    if (display >= 0) {
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Chromium refuses to start as root inside its sandbox.
    if (geteuid() == 0) {
        const char* old = getenv("QTWEBENGINE_CHROMIUM_FLAGS");
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", (std::string(old ? old : "") + " --no-sandbox").c_str(), 1);
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int rc = 0;
    {
        QApplication app(argc, argv);
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    if (g_xvfb > 0) {
        kill(g_xvfb, SIGTERM);
        waitpid(g_xvfb, nullptr, 0);
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
