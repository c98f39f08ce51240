// The gradient designer's speed: Design on a 10,000-character line with 50 colours
// (text part, preview, and the whole window call), and gradient-html as a process.
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/gradient_bench

#include "gradient/DesignerWindow.h"
#include "gradient/core/GradientColour.h"
#include "gradient/core/GradientText.h"
#include "gradient/core/Preview.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>

#include <benchmark/benchmark.h>

using namespace gradient;

namespace {

constexpr int kLength = 10000;
constexpr int kColours = 50;

QStringList fiftyColours()
{
    QStringList entries;
    for (int i = 0; i < kColours; ++i) {
        const std::uint32_t rgb = (static_cast<std::uint32_t>(i) * 0x051F3Du) & 0xFFFFFFu;
        entries << QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0'));
    }
    return entries;
}

// A line like the ones people write: Cyrillic and Latin words, spaces, punctuation and
// line-break marks.
QString line(int length, const QString& sample)
{
    QString text;
    text.reserve(length + sample.size());
    while (text.size() < length) {
        text += sample;
    }
    text.truncate(length);
    return text;
}

const QString kMixed = QStringLiteral("Привет, мир! Hello <world> & \"quotes\"¤");
// Combining accents take the Unicode boundary search instead of the one-unit path.
const QString kAccented = QStringLiteral("e\u0301a\u0300o\u0302 \U0001F44D\U0001F3FD ");

void textPart(benchmark::State& state, const QString& sample)
{
    const QString text = line(kLength, sample);
    const QStringList entries = fiftyColours();
    const TextStyle style;
    qsizetype characters = 0;
    for (auto _ : state) {
        const QString html = designText(text, entries, style);
        benchmark::DoNotOptimize(html.constData());
        characters = Characters(text).size();
    }
    state.SetItemsProcessed(state.iterations() * characters);
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * characters), benchmark::Counter::kIsRate);
}

void BM_TextPart(benchmark::State& state)
{
    textPart(state, kMixed);
}
BENCHMARK(BM_TextPart)->Unit(benchmark::kMicrosecond);

void BM_TextPartClusters(benchmark::State& state)
{
    textPart(state, kAccented);
}
BENCHMARK(BM_TextPartClusters)->Unit(benchmark::kMicrosecond);

void BM_CharacterColours(benchmark::State& state)
{
    const auto list = entryColours(fiftyColours());
    for (auto _ : state) {
        benchmark::DoNotOptimize(characterColours(kLength, list).data());
    }
    state.SetItemsProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_CharacterColours)->Unit(benchmark::kMicrosecond);

void BM_Preview(benchmark::State& state)
{
    const Characters characters(line(kLength, kMixed));
    const auto colours = characterColours(static_cast<std::uint64_t>(characters.size()),
                                          entryColours(fiftyColours()));
    QImage image(531, 36, QImage::Format_RGB32);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    for (auto _ : state) {
        clearPreview(image, Qt::white);
        drawPreview(image, characters, colours, font, Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Preview)->Unit(benchmark::kMicrosecond);

// The window's Design: text part, preview and filling the HTML text box.
void BM_WindowDesign(benchmark::State& state)
{
    DesignerWindow form;
    form.show();
    auto* textField = form.findChild<QLineEdit*>(); // the window's one text field
    textField->setMaxLength(kLength * 2);
    textField->setText(line(kLength, kMixed));
    form.setColourList({fiftyColours(), -1});
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        form.Design();
        if (paint) {
            // What the user waits for: the text box laid out and painted too.
            benchmark::DoNotOptimize(form.grab().cacheKey());
        }
    }
    state.SetLabel(paint ? "with repaint" : "Design only");
}
BENCHMARK(BM_WindowDesign)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// gradient-html from start to exit on the same line.
void BM_HtmlToolProcess(benchmark::State& state)
{
    const QString text = line(kLength, kMixed);
    const QString colours = fiftyColours().join(QLatin1Char(','));
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(GRADIENT_HTML_BINARY),
                      {QStringLiteral("--colors"), colours, QStringLiteral("--"), text});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("gradient-html failed");
            break;
        }
        benchmark::DoNotOptimize(process.readAllStandardOutput().size());
    }
}
BENCHMARK(BM_HtmlToolProcess)->Unit(benchmark::kMillisecond);

} // namespace
