// The preview pane's browser with the real web engine. The engine needs a
// display: the program starts its own Xvfb and runs on it.

#include "TestSupport.h"
#include "TemporaryHome.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "platform/ProcessSetup.h"
#include "shell/PreviewPages.h"
#include "shell/ProgramFolders.h"
#include "shell/ui/PreviewBrowser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <csignal>
#include <dlfcn.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t g_xvfb = -1;

// Starts Xvfb on a free display; the display number, or -1.
int StartXvfb(const std::string& binary)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t parent = getpid();
    g_xvfb = fork();
    if (g_xvfb == 0) {
        // The display goes with the test program however that ends (a
        // sanitizer's report or a time-out end it before its own clean-up).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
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

bool g_display = false;

} // namespace

TEST(PreviewEngine, PersonPageLinkClickedLoadsTheNextPage)
{
    if (!g_display)
        GTEST_SKIP() << "no Xvfb binary: the embedded web engine needs a display";
    orma::MessageScriptScope script;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    Foldery().WorkFolder = root.path() + QLatin1Char('/');
    KVBaza& b = ProgramDatabase();
    b.Clear();
    for (int id : {17, 18}) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->Nazwisko = id == 17 ? QStringLiteral("Kowalski") : QStringLiteral("Nowak");
        o->ImiePierwsze = QStringLiteral("Jan");
        o->Plec = id == 17 ? 1 : 0;
        o->Zwiazki << 20;
        b.AddOsoba(o);
    }
    auto* r = new TRodzina;
    r->ID = 20;
    r->Maz = 17;
    r->Zona = 18;
    b.AddZwiazek(r);

    const QString temp = orma::preview::FolderTemp();
    QList<QUrl> external;
    orma::preview::Okna okna;
    okna.otworzZewnetrznie = [&](const QUrl& u) { external << u; };
    std::unique_ptr<PreviewBrowser> browser(CreateWebEngineBrowser(nullptr));
    browser->SetHandler([&](const QUrl& u) { return orma::preview::ObsluzLink(u, temp, okna); });
    int loads = 0;
    QObject::connect(browser.get(), &PreviewBrowser::loadFinished, [&](bool ok) { loads += ok ? 1 : 0; });
    browser->resize(600, 500);
    browser->show();

    auto* view = browser->findChild<QWebEngineView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));

    browser->Navigate(QUrl::fromLocalFile(temp + QStringLiteral("os17.html")));
    ASSERT_TRUE(WaitFor([&] { return loads >= 1; }, 60000));
    EXPECT_EQ(QFileInfo(browser->Loaded().last().toLocalFile()).fileName(), QStringLiteral("os17.html"));
    QString title;
    ASSERT_TRUE(WaitFor([&] {
        title = view->page()->title();
        return title.contains(QStringLiteral("Kowalski"));
    }, 10000)) << title.toStdString();

    // A web link never loads in the pane: it goes out.
    view->page()->runJavaScript(QStringLiteral("location.href = 'https://example.org/x';"),
                                QWebEngineScript::ApplicationWorld);
    ASSERT_TRUE(WaitFor([&] { return !external.isEmpty(); }, 10000));
    EXPECT_EQ(external.first(), QUrl(QStringLiteral("https://example.org/x")));

    // A click on the union link of the page reaches the handler, which
    // writes the union's page, and the pane shows it.
    view->page()->runJavaScript(QStringLiteral("document.querySelector('a[href=\"zw20.html\"]').click();"),
                                QWebEngineScript::ApplicationWorld);
    ASSERT_TRUE(WaitFor([&] { return loads >= 2; }, 30000));
    EXPECT_EQ(QFileInfo(browser->Loaded().last().toLocalFile()).fileName(), QStringLiteral("zw20.html"));
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("zw20.html")));
    EXPECT_EQ(QFileInfo(view->url().toLocalFile()).fileName(), QStringLiteral("zw20.html"));
    browser.reset();
    b.Clear();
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
        g_display = true;
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // Chromium refuses to start as root inside its sandbox.
        if (geteuid() == 0) {
            const char* old = getenv("QTWEBENGINE_CHROMIUM_FLAGS");
            setenv("QTWEBENGINE_CHROMIUM_FLAGS", (std::string(old ? old : "") + " --no-sandbox").c_str(), 1);
        }
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // The software GL driver is unloaded before the sanitized build's leak
    // check at exit, which could then not name the driver's own leaks; kept
    // loaded, they are suppressed by its name. (Nothing changes otherwise.)
    (void)dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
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
