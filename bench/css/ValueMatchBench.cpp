// Value matching: typical declarations one by one (the checker's inner loop), and long
// values whose matching must stay linear in their length.

#include "bench/support/BenchRunner.h"
#include "stylesheet-editor/css/syntax/Parser.h"
#include "stylesheet-editor/css/values/ValueCheck.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

using namespace ostinel::css;

namespace {

// Declarations as stylesheets commonly hold them.
const std::pair<const char*, const char*> kTypical[] = {
    {"color", "#336699"},
    {"margin", "0 auto .5em"},
    {"font-family", "\"Segoe UI\", Roboto, sans-serif"},
    {"display", "flex"},
    {"padding", "8px 16px"},
    {"background", "url(a.png) no-repeat center / cover, #fff"},
    {"border", "1px solid rgba(0, 0, 0, .1)"},
    {"width", "calc(100% - 2rem)"},
    {"box-shadow", "0 1px 2px rgb(0 0 0 / 20%)"},
    {"transition", "opacity .3s ease-in-out, transform .2s"},
    {"font", "italic bold 12px/30px Georgia, serif"},
    {"grid-template-columns", "repeat(auto-fill, minmax(10rem, 1fr))"},
    {"color", "oklch(70% 0.1 200)"},
    {"z-index", "10"},
    {"position", "absolute"},
    {"transform", "translate(-50%, -50%) rotate(45deg)"},
};

void BM_TypicalDeclarations(benchmark::State& state)
{
    // Each value is parsed once before the loop, so a round times only matchProperty over the
    // sixteen declarations.
    std::vector<std::pair<const char*, ComponentValueList>> values;
    for (const auto& [property, value] : kTypical)
        values.emplace_back(property, parseComponentValues(value));
    for (auto _ : state) {
        for (const auto& [property, value] : values)
            benchmark::DoNotOptimize(values::matchProperty(property, value.values()));
    }
    // Items are declarations: each iteration adds the list's size, sixteen.
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// A comma list of N layers: time per layer should not grow with N.
void BM_LongShadowList(benchmark::State& state)
{
    std::string text;
    // Every layer after the first is preceded by ", ", and the first length cycles through 0 to 6;
    // with N = 2 the text is "0px 1px 2px rgb(0 0 0 / 10%), 1px 1px 2px rgb(0 0 0 / 10%)".
    for (int i = 0; i < state.range(0); ++i)
        text += (i ? ", " : "") + std::to_string(i % 7) + "px 1px 2px rgb(0 0 0 / 10%)";
    // Parsed outside the loop, so only matching is timed.
    const ComponentValueList value = parseComponentValues(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(values::matchProperty("box-shadow", value.values()));
    // Items are layers, so the reported rate is layers per second and can be compared directly
    // across N.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_TypicalDeclarations)->Unit(benchmark::kMicrosecond);
// Each step multiplies the layer count by ten; linear matching keeps the time per layer about the
// same while the total grows about tenfold.
BENCHMARK(BM_LongShadowList)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return verbask::bench::runBenchmarks(argc, argv);
}
