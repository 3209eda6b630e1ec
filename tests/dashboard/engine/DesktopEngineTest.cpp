// The desktop page in the real web engine: its own script runs (the bars
// widen and take their colours), its links reach the handler and run their
// commands, and a web address goes out while the page stays. The engine
// needs a display: the program starts its own Xvfb and runs on it.

#include "DashboardFixtures.h"
#include "TemporaryHome.h"
#include "dashboard/LinkiPulpitu.h"
#include "dashboard/StronaPulpitu.h"
#include "platform/ProcessSetup.h"
#include "shell/ui/PreviewBrowser.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dashboard_fixtures;
using namespace orma::pulpit;

namespace {

std::atomic<pid_t> g_xvfb{-1};
bool g_display = false;
// Why there is no display although Xvfb is installed; the test fails with it.
std::string g_noDisplay;

// Ends our Xvfb and reaps it, waiting a bounded time: one that ignores
// SIGTERM is killed rather than waited for without end.
void StopXvfb()
{
    const pid_t pid = g_xvfb.exchange(-1);
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) != 0)
            return;
        usleep(50000);
    }
    std::fprintf(stderr, "Xvfb (pid %d) did not end on SIGTERM within 10 s; killed\n", static_cast<int>(pid));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Reads what Xvfb writes to its -displayfd pipe up to the newline: the
// display number once it accepts connections; "" when it ended first (the
// number was taken) or sent nothing before the deadline (timedOut).
std::string ReadDisplayNumber(int fd, const QDeadlineTimer& deadline, bool& timedOut)
{
    std::string number;
    timedOut = false;
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        const int r = poll(&ready, 1, static_cast<int>(deadline.remainingTime()));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            timedOut = r == 0;
            return {};
        }
        char c = 0;
        const ssize_t k = read(fd, &c, 1);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return {};
        if (c == '\n')
            return number;
        number += c;
    }
}

enum class Start { Ready, Taken, Failed };

// Starts Xvfb on display n and waits until it is ready (Ready); Taken when
// it ended first, another server having the number; Failed with
// g_noDisplay saying why.
//
// A number is ours only when our own Xvfb says it is ready on it through its
// -displayfd pipe. Two copies of the test can find the same number free and
// both start a server on it; the one that loses ends at once, and while it
// ended the winner's socket could already be there, which a check for the
// socket took for the loser's own display: that copy then ran on the other's
// server and broke when the other ended it. The pipe also ends when our Xvfb
// does, so a lost number is known at once.
Start StartXvfbOn(const std::string& binary, int n, const QDeadlineTimer& deadline)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        g_noDisplay = "no pipe for Xvfb's display number";
        return Start::Failed;
    }
    // Everything the child needs is made before the fork: it only execs.
    const pid_t parent = getpid();
    const std::string display = ":" + std::to_string(n);
    const std::string fd = std::to_string(fds[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        // The display goes with the test program however that ends (a
        // sanitizer's report, ctest's time limit).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        close(fds[0]);
        // The write end stays open across the exec for Xvfb.
        fcntl(fds[1], F_SETFD, 0);
        execl(binary.c_str(), "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
              "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        g_noDisplay = "Xvfb could not be started (fork failed)";
        return Start::Failed;
    }
    g_xvfb = pid;
    bool timedOut = false;
    const std::string number = ReadDisplayNumber(fds[0], deadline, timedOut);
    close(fds[0]);
    if (number == std::to_string(n))
        return Start::Ready;
    StopXvfb();
    if (!timedOut)
        return Start::Taken;
    g_noDisplay = "Xvfb " + display + " gave no display number in the 60 s allowed for starting";
    return Start::Failed;
}

// Starts Xvfb on the first free display of our own numbers (:670-:679, so
// it never takes one another program counts on); the number, or -1 with
// g_noDisplay saying why. With every number in use, by other copies of the
// test most likely, it waits for one to come free.
int StartXvfb(const std::string& binary)
{
    const QDeadlineTimer deadline(60000);
    do {
        for (int n = 670; n <= 679; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            std::error_code ec;
            // A server with -displayfd writes no lock file and does not look
            // at one either: a number with a lock or a socket is left alone.
            if (std::filesystem::exists(lock, ec) || std::filesystem::exists(socket, ec))
                continue;
            const Start start = StartXvfbOn(binary, n, deadline);
            if (start == Start::Ready)
                return n;
            if (start == Start::Failed)
                return -1;
        }
        usleep(250000);
    } while (!deadline.hasExpired());
    g_noDisplay = "no display of :670-:679 came free in 60 s (lock or socket files in /tmp)";
    return -1;
}

// Ends the program with a message when the test has not ended in its time,
// before ctest's limit (180 s) kills it and its Xvfb without a word: a call
// into the engine or the display that never returns is a failure then, and
// the display ends with it.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (m_ended.wait_for(lock, limit, [this] { return m_done; }))
                  return;
              std::fprintf(stderr,
                           "The test has not ended in %d s: a call into the web engine or the display "
                           "does not return (attach gdb to see where); ended.\n",
                           static_cast<int>(limit.count()));
              std::fflush(stderr);
              const pid_t xvfb = g_xvfb.load();
              if (xvfb > 0)
                  kill(xvfb, SIGTERM);
              _exit(1);
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The value of a script in the page, waited for.
QVariant Evaluate(QWebEnginePage* page, const QString& script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    WaitFor([&] { return done; }, 10000);
    return result;
}

class DesktopEngine : public DashboardTest
{
};

} // namespace

TEST_F(DesktopEngine, ThePagesScriptRunsAndItsLinksRunTheirCommands)
{
    if (!g_display && g_noDisplay.empty())
        GTEST_SKIP() << "no Xvfb binary: the embedded web engine needs a display";
    ASSERT_TRUE(g_display) << g_noDisplay;
    TDaneOsoby* o = Osoba(7, "Kowalski");
    o->Dataur = Data(1950, 6, 15);
    o->Datawstawienia = DateToDayNumber(Dzis());
    Osoba(8, "Nowak", "Anna", 0)->Datawstawienia = DateToDayNumber(Dzis());

    NagrywajacyHost host;
    StanPulpitu stan;
    OknaPulpitu okna;
    QList<QUrl> external;
    std::unique_ptr<PreviewBrowser> browser(CreateWebEngineBrowser(nullptr, BrowserKind::Desktop));
    okna.otworzZewnetrznie = [&](const QUrl& u) { external << u; };
    okna.generuj = [&](int rodzaj, bool a, bool b) {
        const WynikPulpitu w = GenerujPulpit(baza(), rodzaj, a, b, stan.NumerPanelaStatystyk);
        if (w.zbudowano)
            browser->Navigate(QUrl::fromLocalFile(w.plik));
    };
    browser->SetHandler(
        [&](const QUrl& u) { return ObsluzLinkPulpitu(u, PlikStronyPulpitu(), baza(), host, stan, okna); });
    int loads = 0;
    QObject::connect(browser.get(), &PreviewBrowser::loadFinished, [&](bool ok) { loads += ok ? 1 : 0; });
    browser->resize(900, 700);
    browser->show();

    auto* view = browser->findChild<QWebEngineView*>();
    ASSERT_NE(view, nullptr);
    QWebEngineSettings* settings = view->page()->settings();
    EXPECT_TRUE(settings->testAttribute(QWebEngineSettings::JavascriptEnabled)) << "the page's own script";
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::JavascriptCanOpenWindows));

    baza().SetPulpitDirty(true);
    okna.generuj(StronaPelna, true, true);
    ASSERT_TRUE(WaitFor([&] { return loads >= 1; }, 60000));
    ASSERT_EQ(browser->Loaded().size(), 1);
    EXPECT_EQ(QFileInfo(browser->Loaded().last().toLocalFile()).fileName(), QStringLiteral("index.html"));

    // The general statistics' bars start at no width in red and the script
    // widens them and gives them their colours.
    QString bar;
    EXPECT_TRUE(WaitFor(
        [&] {
            bar = Evaluate(view->page(), QStringLiteral("(function(){var p=document.querySelector('.stat_bar');"
                                                        "return p ? p.style.width + ' ' + getComputedStyle(p)"
                                                        ".backgroundColor : 'none';})()"))
                      .toString();
            return !bar.isEmpty() && bar != QLatin1String("none") && !bar.startsWith(QLatin1String("0%")) &&
                   !bar.contains(QLatin1String("rgb(255, 0, 0)"));
        },
        15000))
        << bar.toStdString();

    // A person's link opens the editor and the page follows.
    view->page()->runJavaScript(QStringLiteral("document.querySelector('a[href=\"person_edit_7\"]').click();"),
                                QWebEngineScript::ApplicationWorld);
    ASSERT_TRUE(WaitFor([&] { return !host.edytowaneOsoby.isEmpty(); }, 10000));
    EXPECT_EQ(host.edytowaneOsoby, QList<int>{7});
    EXPECT_EQ(host.pulpity, 1);

    // A panel of the statistics menu rebuilds the page with that panel, its
    // menu entry now disabled.
    view->page()->runJavaScript(QStringLiteral("document.querySelector('a[href=\"stat_surname\"]').click();"),
                                QWebEngineScript::ApplicationWorld);
    ASSERT_TRUE(WaitFor([&] { return loads >= 2; }, 30000));
    EXPECT_EQ(stan.NumerPanelaStatystyk, 1);
    QString disabled;
    EXPECT_TRUE(WaitFor(
        [&] {
            disabled = Evaluate(view->page(), QStringLiteral("(function(){var a=document.querySelector("
                                                             "'a.dropdown-item.disabled');"
                                                             "return a ? a.getAttribute('href') : '';})()"))
                           .toString();
            return disabled == QLatin1String("stat_surname");
        },
        10000))
        << disabled.toStdString();
    EXPECT_TRUE(external.isEmpty());

    // A web address goes out and the page stays.
    view->page()->runJavaScript(QStringLiteral("location.href = 'https://example.org/x';"),
                                QWebEngineScript::ApplicationWorld);
    ASSERT_TRUE(WaitFor([&] { return !external.isEmpty(); }, 10000));
    EXPECT_EQ(external.first(), QUrl(QStringLiteral("https://example.org/x")));
    EXPECT_EQ(QFileInfo(browser->Loaded().last().toLocalFile()).fileName(), QStringLiteral("index.html"));
    EXPECT_EQ(QFileInfo(view->url().toLocalFile()).fileName(), QStringLiteral("index.html"));
    browser.reset();
}

int main(int argc, char** argv)
{
    InitProcessEnvironment();
    const std::string home = orma::test::makeTemporaryHome();
    orma::test::setTestHome(QString::fromStdString(home));
    // The temporary home also gives the test its own session bus address
    // (no bus started for the window's first show: see makeTemporaryHome).
    // From here: the display's start, the test and the engine's teardown.
    const Watchdog watchdog(std::chrono::seconds(150));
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
    // check at exit, and what its globals held then counts as leaked, in no
    // module; kept loaded, its globals still reach it.
    (void)dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int rc = 0;
    {
        QApplication app(argc, argv);
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    StopXvfb();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
