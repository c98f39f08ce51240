// Full tokenizing of the corpus (bytes per second) and re-tokenizing after a one-character
// edit in the middle of a large text.

#include "bench/support/BenchRunner.h"
#include "stylesheet-editor/highlighting/TokenDocument.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

using namespace ostinel::highlighting;

namespace {

std::string corpusDir()
{
    const char* env = std::getenv("OSTINEL_BENCH_CORPUS");
    return env ? env : HIGHLIGHT_DEFAULT_CORPUS;
}

// A stand-in when the corpus has not been built: a stylesheet or page of about 10 MB.
std::string generated(bool html)
{
    std::string unit = html ? "<div class=\"a\"><a href=\"x.html\">link</a> &amp; text</div>\r\n"
                              "<style>p { color: #336699; margin: 0 .5em }</style>\r\n"
                              "<script>if (a > 0) { b = Math.max(a, 0x1F); } // note\r\n"
                              "</script>\r\n"
                            : ".rule > a:hover, .b { color: #336699; margin: 0 auto .5em;\r\n"
                              "  font-family: \"Segoe UI\", sans-serif; } /* note */\r\n";
    std::string text;
    while (text.size() < 10 * 1024 * 1024) {
        text += unit;
    }
    return text;
}

// The corpus file, read as the editor holds it (CR LF line breaks).
const std::string& corpus(const std::string& name)
{
    static std::map<std::string, std::string> cache;
    auto it = cache.find(name);
    if (it != cache.end()) {
        return it->second;
    }
    std::ifstream in(corpusDir() + "/" + name, std::ios::binary);
    std::string raw;
    if (in) {
        std::ostringstream s;
        s << in.rdbuf();
        raw = s.str();
    } else {
        raw = generated(name.find(".html") != std::string::npos);
    }
    std::string text;
    text.reserve(raw.size() + raw.size() / 16);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) {
            text += '\r';
        }
        text += raw[i];
    }
    return cache.emplace(name, std::move(text)).first->second;
}

// Tokens into the document, as the editor's first highlighting of a file does.
void BM_FullTokenize(benchmark::State& state, const char* file, SchemeId id)
{
    const std::string& text = corpus(file);
    TokenDocument doc(id);
    for (auto _ : state) {
        doc.setText(text);
        benchmark::DoNotOptimize(doc.tokenCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["tokens"] = static_cast<double>(doc.tokenCount());
}

// Tokens streamed in batches without being kept, as the command-line tool reads them.
void BM_Scan(benchmark::State& state, const char* file, SchemeId id)
{
    const std::string& text = corpus(file);
    const Tokenizer& t = Tokenizer::forScheme(id);
    std::array<Token, 4096> batch;
    for (auto _ : state) {
        Tokenizer::Cursor c = t.begin();
        std::size_t count = 0;
        while (std::size_t n = t.scan(text, c, batch)) {
            count += n;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// One character typed in the middle of the text and taken away again, alternately: each
// iteration is one edit and its re-tokenizing. Arg: the text's size in MB.
void BM_EditInTheMiddle(benchmark::State& state, const char* file, SchemeId id)
{
    const std::string& whole = corpus(file);
    std::string before;
    const auto size = static_cast<std::size_t>(state.range(0)) * 1024 * 1024;
    while (before.size() < size) {
        before += whole.substr(0, size - before.size());
    }
    // In the middle, inside a value or a name: a letter typed into a word.
    std::size_t mid = before.size() / 2;
    while (mid < before.size() && !std::isalpha(static_cast<unsigned char>(before[mid]))) {
        ++mid;
    }
    std::string after = before;
    after.insert(mid, 1, 'x');
    TokenDocument doc(id);
    doc.setText(before);
    bool inserted = false;
    std::size_t rescanned = 0;
    for (auto _ : state) {
        TokenDocument::Range r =
            inserted ? doc.update(before, mid, 1, 0) : doc.update(after, mid, 0, 1);
        inserted = !inserted;
        rescanned += r.to - r.from;
        benchmark::DoNotOptimize(r);
    }
    state.counters["bytes_rescanned"] =
        benchmark::Counter(static_cast<double>(rescanned), benchmark::Counter::kAvgIterations);
}

// One character typed at a random place each time: the token array's gap moves there first.
void BM_EditAtRandomPlaces(benchmark::State& state, const char* file, SchemeId id)
{
    std::string text = corpus(file);
    TokenDocument doc(id);
    doc.setText(text);
    std::mt19937 rng(1);
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t pos = std::uniform_int_distribution<std::size_t>(0, text.size())(rng);
        text.insert(pos, 1, ' ');
        state.ResumeTiming();
        benchmark::DoNotOptimize(doc.update(text, pos, 0, 1));
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_FullTokenize, css, "css-10mb.css", SchemeId::Css)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullTokenize, html, "html-10mb.html", SchemeId::Html)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullTokenize, minified_line, "minified-5mb.css", SchemeId::Css)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, css, "css-10mb.css", SchemeId::Css)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, html, "html-10mb.html", SchemeId::Html)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditInTheMiddle, css, "css-10mb.css", SchemeId::Css)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditInTheMiddle, html, "html-10mb.html", SchemeId::Html)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditAtRandomPlaces, css, "css-10mb.css", SchemeId::Css)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return verbask::bench::runBenchmarks(argc, argv);
}
