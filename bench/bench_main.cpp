// The benchmarks run inside the program's application object on the offscreen platform,
// with message boxes answered at once.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "message_box.h"
#include "varnela_application.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    varnela::VarnelaApplication app(argc, argv);
    varnela::setMessageBoxFunction([](const QString&, const QString&) {});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
