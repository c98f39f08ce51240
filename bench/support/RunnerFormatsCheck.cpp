// Two benchmarks with different counters, for the check that every output format of the
// shared runner takes them (Google Benchmark's own CSV writer stops at the second one).

#include "bench/support/BenchRunner.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WithSteps(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(state.iterations());
    }
    state.counters["steps"] = 1;
}
BENCHMARK(BM_WithSteps)->Iterations(1);

void BM_WithMegabytes(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(state.iterations());
    }
    state.counters["megabytes"] = 2;
}
BENCHMARK(BM_WithMegabytes)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return verbask::bench::runBenchmarks(argc, argv);
}
