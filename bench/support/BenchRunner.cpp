#include "bench/support/BenchRunner.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace verbask::bench {

namespace {

// Google Benchmark's CSV writer takes its columns from the counters of the first benchmark
// it is given and stops the program when a later one reports another counter. This one
// keeps every run until the end and writes them as one table, so the columns are every
// counter of the binary and a benchmark without one leaves its cell empty. (The library
// marks its CSV writer deprecated, but it is still the one `--benchmark_format=csv` uses.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class WholeTableCsvReporter final : public benchmark::CSVReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        runs_.insert(runs_.end(), runs.begin(), runs.end());
    }

    void Finalize() override
    {
        if (!runs_.empty()) {
            CSVReporter::ReportRuns(runs_);
        }
        CSVReporter::Finalize();
    }

private:
    std::vector<Run> runs_;
};
#pragma GCC diagnostic pop

// Whether the command line asks for CSV in the flag `name` ("--name=csv"), the only
// spelling the library takes.
bool asksForCsv(int argc, char** argv, std::string_view name)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.size() == name.size() + 6 && arg.substr(0, 2) == "--" &&
            arg.substr(2, name.size()) == name && arg.substr(2 + name.size()) == "=csv") {
            return true;
        }
    }
    return false;
}

bool hasOutputFile(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_out=", 16) == 0 && argv[i][16] != '\0') {
            return true;
        }
    }
    return false;
}

} // namespace

int runBenchmarks(int argc, char** argv)
{
    // Read before Initialize, which takes the flags it knows out of argv.
    std::unique_ptr<benchmark::BenchmarkReporter> display;
    std::unique_ptr<benchmark::BenchmarkReporter> file;
    if (asksForCsv(argc, argv, "benchmark_format")) {
        display = std::make_unique<WholeTableCsvReporter>();
    }
    if (hasOutputFile(argc, argv) && asksForCsv(argc, argv, "benchmark_out_format")) {
        file = std::make_unique<WholeTableCsvReporter>();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(display.get(), file.get());
    benchmark::Shutdown();
    return 0;
}

} // namespace verbask::bench
