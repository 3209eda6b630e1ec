#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "TemporaryHome.h"
#include "platform/ProcessSetup.h"

namespace {

// Every figure is a warm one unless the caller asks otherwise: each benchmark
// first runs at least this long unmeasured, so the first, cold iteration of a
// slow benchmark (an open of a second) is never the figure it reports.
// scripts/bench measures the cold run apart, in a fresh process, and
// scripts/test passes 0 to stay brief.
char kDefaultWarmUp[] = "--benchmark_min_warmup_time=0.2";

bool hasFlag(const std::vector<char*>& args, const char* flag)
{
    for (const char* a : args) {
        if (a && std::strncmp(a, flag, std::strlen(flag)) == 0)
            return true;
    }
    return false;
}

} // namespace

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
        std::vector<char*> args(argv, argv + argc);
        if (!hasFlag(args, "--benchmark_min_warmup_time"))
            args.insert(args.begin() + 1, kDefaultWarmUp);
        int count = static_cast<int>(args.size());
        args.push_back(nullptr);
        benchmark::Initialize(&count, args.data());
        if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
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
