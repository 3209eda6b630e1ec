// A leak of ours made in a function that a system library calls, in a program
// with the sanitizer options of the programs that load such libraries: the
// leak check passes the library's own leaks and must still report this one.
// One case a run, named by the argument:
//   web-engine  the engine asks the page whether to follow a navigation;
//   scanner     SANE's test back-end's reader thread sets its cancel type
//               through the program's own pthread_setcanceltype, as the
//               scanning code has it (src/media/SaneScanner.cpp).
// Each case prints the library its function was called from and ends well;
// the leak report at exit is what its test looks for (CMakeLists.txt).

#include "EngineDisplay.h"
#include "TemporaryHome.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEnginePage>

#include <sane/sane.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <pthread.h>
#include <string>

namespace {

// The leaked blocks: their sizes and the names of the functions allocating
// them are what the tests look for in the report.
constexpr size_t kWebEngineLeak = 4321;
constexpr size_t kScannerLeak = 4322;
char* volatile g_sink = nullptr;

// The module that holds the code at the address, for the run's own output.
std::string moduleOf(void* address)
{
    Dl_info info{};
    return dladdr(address, &info) && info.dli_fname ? info.dli_fname : "?";
}

// The allocations lose their only pointer at once; kept out of line so that
// each is the allocating call of its block.
[[gnu::noinline]] void LeakFromWebEngineCallback()
{
    g_sink = new char[kWebEngineLeak];
    g_sink = nullptr;
}

[[gnu::noinline]] void LeakFromScannerCallback()
{
    g_sink = new char[kScannerLeak];
    g_sink = nullptr;
}

// What the dead part of the stack may still hold of a lost pointer goes, so
// that the leak check at exit cannot count it as a reference.
[[gnu::noinline]] void clearDeadStack()
{
    volatile char area[256 * 1024];
    for (size_t i = 0; i < sizeof area; ++i)
        area[i] = 0;
}

class LeakingPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    bool asked = false;

protected:
    bool acceptNavigationRequest(const QUrl&, NavigationType, bool isMainFrame) override
    {
        if (isMainFrame && !asked) {
            asked = true;
            std::fprintf(stderr, "navigation asked from %s\n", moduleOf(__builtin_return_address(0)).c_str());
            LeakFromWebEngineCallback();
        }
        return true;
    }
};

int webEngine(int argc, char** argv)
{
    const orma::test::EngineDisplay display(argc, argv);
    if (!display.hasDisplay()) {
        std::fprintf(stderr, "no Xvfb: the web engine needs a display\n");
        return 0;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    bool finished = false;
    {
        LeakingPage page;
        QObject::connect(&page, &QWebEnginePage::loadFinished, [&finished] { finished = true; });
        page.setUrl(QUrl(QStringLiteral("data:text/html,<p>leak</p>")));
        orma::test::WaitFor([&] { return finished; }, 120000);
        if (!page.asked) {
            std::fprintf(stderr, "the engine never asked\n");
            return 1;
        }
    }
    return 0;
}

std::atomic<bool> g_scanning{false};
std::atomic<bool> g_leaked{false};

int scanner()
{
    // The test device alone, as the media tests configure it, and its
    // back-end kept loaded so that its frames are named at exit.
    QTemporaryDir conf;
    QFile dll(conf.filePath(QStringLiteral("dll.conf")));
    if (!dll.open(QIODevice::WriteOnly) || dll.write("test\n") != 5)
        return 1;
    dll.close();
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(conf.path()));
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&sane_init), &info) && info.dli_fname) {
        const QString backend =
            QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/sane/libsane-test.so.1");
        dlopen(QFile::encodeName(backend).constData(), RTLD_NOW | RTLD_NODELETE);
    }

    SANE_Int version = 0;
    if (sane_init(&version, nullptr) != SANE_STATUS_GOOD)
        return 1;
    SANE_Handle device = nullptr;
    if (sane_open("test:0", &device) != SANE_STATUS_GOOD) {
        sane_exit();
        return 1;
    }
    g_scanning = true;
    SANE_Status status = sane_start(device);
    // The whole picture is read, so the reader ends on its own and nothing
    // of the back-end leaks: the report holds our block alone.
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    while (status == SANE_STATUS_GOOD) {
        SANE_Int read = 0;
        status = sane_read(device, reinterpret_cast<SANE_Byte*>(buffer.data()), SANE_Int(buffer.size()), &read);
    }
    sane_cancel(device);
    sane_close(device);
    sane_exit();
    g_scanning = false;
    if (!g_leaked) {
        std::fprintf(stderr, "the back-end never set its cancel type\n");
        return 1;
    }
    return 0;
}

} // namespace

// The back-ends' reader threads reach this definition, which the program
// exports (CMakeLists.txt).
extern "C" int pthread_setcanceltype(int type, int* oldtype)
{
    using Fn = int (*)(int, int*);
    static const Fn next = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    if (!next)
        return ENOSYS;
    const std::string caller = moduleOf(__builtin_return_address(0));
    if (g_scanning && caller.find("/sane/libsane-") != std::string::npos && !g_leaked.exchange(true)) {
        std::fprintf(stderr, "cancel type set from %s\n", caller.c_str());
        LeakFromScannerCallback();
    }
    // As the scanning code does: a reader is cancelled only where it holds
    // nothing.
    return next(type == PTHREAD_CANCEL_ASYNCHRONOUS ? PTHREAD_CANCEL_DEFERRED : type, oldtype);
}

int main(int argc, char** argv)
{
    const std::string which = argc > 1 ? argv[1] : "";
    const std::string home = orma::test::makeTemporaryHome();
    int rc = 2;
    if (which == "web-engine")
        rc = webEngine(argc, argv);
    else if (which == "scanner")
        rc = scanner();
    else
        std::fprintf(stderr, "usage: %s web-engine|scanner\n", argv[0]);
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    clearDeadStack();
    return rc;
}
