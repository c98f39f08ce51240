#pragma once
// The run of a benchmark binary after its set-up: Google Benchmark with its command line,
// where every output format works whatever counters each benchmark reports.

namespace verbask::bench {

int runBenchmarks(int argc, char** argv);

} // namespace verbask::bench
