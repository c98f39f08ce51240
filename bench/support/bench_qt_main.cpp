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
    // As the programs do: a browser shares its GL context with the windows. Set before
    // the application exists; nothing changes for benchmarks without a browser.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return verbask::bench::runBenchmarks(argc, argv);
}
