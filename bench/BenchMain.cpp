#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/ProcessSetup.h"

int main(int argc, char** argv)
{
    InitProcessEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
