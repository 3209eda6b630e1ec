#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "TemporaryHome.h"
#include "platform/ProcessSetup.h"

// Benchmarks run like the tests: offscreen, in a home of their own, with an
// application object that windows can use.
int main(int argc, char** argv)
{
    InitProcessEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string home = orma::test::makeTemporaryHome();
    int rc = 0;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            rc = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
