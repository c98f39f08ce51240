// The main() of every benchmark binary that needs a QApplication: Qt's offscreen platform
// unless QT_QPA_PLATFORM says otherwise (benchmarks built with VERBASK_BENCH_SCREEN keep
// the platform the session gives, since they read a real screen), then Google Benchmark.

#include "bench/support/BenchRunner.h"

#include <QApplication>

int main(int argc, char** argv)
{
#ifndef VERBASK_BENCH_SCREEN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    // As the programs do, no shared OpenGL context is asked for at start: the preview
    // makes it with its first browser, and a benchmark of it pays for it there.
    QApplication app(argc, argv);
    return verbask::bench::runBenchmarks(argc, argv);
}
