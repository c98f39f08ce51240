// Reading and checking the plain 10 MB stylesheet of the highlighting corpus (bytes per
// second): the tokenizer alone, the parser, and the whole check as ostinel-check runs it.

#include "bench/support/BenchRunner.h"
#include "stylesheet-editor/css/check/StylesheetChecker.h"
#include "stylesheet-editor/css/syntax/Parser.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace ostinel::css;

namespace {

// plain-10mb.css from bench/highlighting/make-corpus.sh (OSTINEL_BENCH_CORPUS or the build
// folder's highlighting-corpus), or a generated stand-in of the same size.
const std::string& corpus()
{
    static const std::string text = [] {
        const char* env = std::getenv("OSTINEL_BENCH_CORPUS");
        // The folder is the environment variable's value when it is set, otherwise the build's
        // default; binary mode keeps the bytes as they are on disk, CR LF line ends included.
        std::ifstream in(std::string(env ? env : CSS_BENCH_DEFAULT_CORPUS) + "/plain-10mb.css",
                         std::ios::binary);
        if (in) {
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        }
        // Without the file, the three-line unit is appended until the text reaches 10 MiB
        // (10,485,760 bytes); the last append can pass that by less than one unit.
        std::string t;
        while (t.size() < 10 * 1024 * 1024)
            t += ".rule > a:hover, .b { color: #336699; margin: 0 auto .5em;\n"
                 "  font-family: \"Segoe UI\", sans-serif; width: calc(100% - 2rem) }\n"
                 "@media (min-width: 768px) { .c { display: flex; gap: var(--g) } }\n";
        return t;
    }();
    return text;
}

void tokenize(benchmark::State& state)
{
    const std::string& text = corpus();
    for (auto _ : state) {
        Tokenizer t(text);
        Token tok;
        std::size_t n = 0;
        // The token count goes to DoNotOptimize so the scanning loop cannot be dropped as unused
        // work.
        while (t.next(tok))
            ++n;
        benchmark::DoNotOptimize(n);
    }
    // Throughput is iterations times corpus size: 20 iterations over 10 MiB report 200 MiB
    // processed.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void parse(benchmark::State& state)
{
    // The handler overrides only declaration, counting them, so the per-declaration work stays a
    // single increment.
    struct Count : StylesheetHandler
    {
        std::size_t n = 0;
        void declaration(const Declaration&) override { ++n; }
    };
    const std::string& text = corpus();
    for (auto _ : state) {
        Count c;
        parseStylesheet(text, c);
        benchmark::DoNotOptimize(c.n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void parseAndCheck(benchmark::State& state)
{
    const std::string& text = corpus();
    for (auto _ : state) {
        std::size_t n = 0;
        // The diagnostics callback only counts, so the time covers the check and not storing or
        // printing its findings.
        check::checkStylesheet(text, check::CheckOptions{102},
                               [&](const check::Diagnostic&) { ++n; });
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(tokenize)->Unit(benchmark::kMillisecond);
BENCHMARK(parse)->Unit(benchmark::kMillisecond);
BENCHMARK(parseAndCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Command-line options and running the registered benchmarks are left to runBenchmarks.
    return verbask::bench::runBenchmarks(argc, argv);
}
