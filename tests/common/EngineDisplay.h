#pragma once

// The web engine's tests: the engine needs a display, so their programs
// start an Xvfb of their own (on a free display number) and stop it at the
// end; without Xvfb they run offscreen.

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orma::test {

class EngineDisplay
{
public:
    // Starts Xvfb unless the program only lists its tests, and points the
    // platform and Chromium's flags at it.
    EngineDisplay(int argc, char** argv)
    {
        bool listing = false;
        for (int i = 1; i < argc; ++i)
            listing = listing || std::string(argv[i]).rfind("--gtest_list_tests", 0) == 0;
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const int display = !listing && !xvfb.isEmpty() ? start(xvfb.toStdString()) : -1;
        if (display >= 0) {
            m_display = true;
            // Appended rather than ":" + number: GCC 12 sees an impossible
            // copy size in the inlined insert at the front and warns.
            std::string name = ":";
            name += std::to_string(display);
            setenv("DISPLAY", name.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
        } else {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        // Chromium refuses to start as root inside its sandbox.
        if (geteuid() == 0) {
            const char* old = getenv("QTWEBENGINE_CHROMIUM_FLAGS");
            setenv("QTWEBENGINE_CHROMIUM_FLAGS", (std::string(old ? old : "") + " --no-sandbox").c_str(), 1);
        }
        // The software GL driver is unloaded before the sanitized build's leak
        // check at exit, and what its globals held then counts as leaked, in
        // no module; kept loaded, its globals still reach it.
        (void)dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    }
    ~EngineDisplay()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    EngineDisplay(const EngineDisplay&) = delete;
    EngineDisplay& operator=(const EngineDisplay&) = delete;

    bool hasDisplay() const { return m_display; }

private:
    // Xvfb on a free display; its number, or -1.
    int start(const std::string& binary)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return -1;
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            // The display goes with the test program however that ends (a
            // sanitizer's report or a time-out end it before its clean-up).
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

    pid_t m_pid = -1;
    bool m_display = false;
};

// Runs the event loop until done() or the time is up; done() at the end.
// The loop sleeps until an event comes (a tick every 20 ms at the latest, to
// ask again): processing what is pending and asking at once spun the test's
// thread tens of thousands of times a second, a processor taken from the
// engine it waits for, which on a loaded two-processor machine missed its
// time.
inline bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(20);
    while (!done() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

} // namespace orma::test
