// The benchmarks' helper, for scripts/bench:
//   orma_bench_tool write-family-file FILE
//     writes the generated family database (BenchDatabase.h) to FILE, once
//     for all the runs that open it;
//   orma_bench_tool open-memory FILE
//     starts Ormadesk offscreen with FILE as its argument, as a user starts
//     it, and prints the resident size of the process before the start, at
//     its peak and once the open has settled (kB, from /proc/self/status).

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "BenchFamilyFile.h"
#include "ProgramStart.h"
#include "TemporaryHome.h"
#include "model/KVBaza.h"
#include "platform/ProcessSetup.h"

namespace {

// A "VmRSS:"-style line of /proc/self/status in kB; -1 when missing.
long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

int openMemory(const QString& file)
{
    const long before = statusKb("VmRSS");
    const orma::bench::ProgramStart program(file);
    QElapsedTimer clock;
    clock.start();
    auto window = program.Start();
    if (!window) {
        std::fprintf(stderr, "the file was not opened: %s\n", qPrintable(file));
        return 1;
    }
    const qint64 openMs = clock.elapsed();
    // What the window does after the open (deferred work on timers) runs
    // before the settled size is read.
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("persons %d\n", ProgramDatabase().GetOsobaCount(false));
    std::printf("open_ms %lld\n", static_cast<long long>(openMs));
    std::printf("rss_before_kb %ld\n", before);
    std::printf("rss_peak_kb %ld\n", statusKb("VmHWM"));
    std::printf("rss_settled_kb %ld\n", statusKb("VmRSS"));
    orma::bench::ProgramStart::Close(std::move(window));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "write-family-file") != 0 && std::strcmp(argv[1], "open-memory") != 0)) {
        std::fprintf(stderr, "usage: %s write-family-file FILE | open-memory FILE\n", argv[0]);
        return 2;
    }
    InitProcessEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string home = orma::test::makeTemporaryHome();
    int rc = 0;
    {
        QApplication app(argc, argv);
        const QString file = QFile::decodeName(argv[2]);
        if (std::strcmp(argv[1], "write-family-file") == 0)
            rc = orma::bench::WriteFamilyFile(file).isEmpty() ? 1 : 0;
        else
            rc = openMemory(file);
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
