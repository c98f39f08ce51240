#include "stylesheet-editor/highlighting/cli/HighlightStream.h"

#include "stylesheet-editor/highlighting/Writers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>

namespace ostinel::highlighting {

namespace {

// A writer is handed at most this much text at a time, so what one call adds to the
// output buffer is bounded (an escape is at most eight bytes per byte of text).
constexpr std::size_t kSlice = 16 << 10;
constexpr std::size_t kSliceOutput = 8 * kSlice + 4096;

// A buffer of fixed size in front of the output; it is never allowed to grow.
class OutputBuffer
{
public:
    OutputBuffer(ByteOutput& output, std::size_t size)
        : output_(output)
        , size_(size)
    {
        bytes.reserve(size_ + kSliceOutput);
    }
    void flushIfFull()
    {
        if (bytes.size() >= size_) {
            flush();
        }
    }
    void flush()
    {
        if (!bytes.empty()) {
            output_.write(bytes);
            bytes.clear();
        }
    }
    std::string bytes;

private:
    ByteOutput& output_;
    std::size_t size_;
};

class TokenLines
{
public:
    explicit TokenLines(OutputBuffer& out)
        : out_(out)
    {}
    void take(std::string_view, const Token* tokens, std::size_t count, std::size_t base)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const Token& t = tokens[i];
            std::array<char, 96> line;
            char* p = line.data();
            p = put(p, base + t.start, ' ');
            p = put(p, t.length, ' ');
            p = put(p, t.value, ' ');
            p = put(p, t.style, '\n');
            out_.bytes.append(line.data(), p);
            out_.flushIfFull();
        }
    }

private:
    // A number and the byte after it; 20 digits hold any 64-bit number.
    static char* put(char* p, std::uint64_t value, char after)
    {
        const std::to_chars_result r = std::to_chars(p, p + 20, value);
        *r.ptr = after;
        return r.ptr + 1;
    }
    OutputBuffer& out_;
};

// Neighbouring tokens of one style go to the writer as one run, cut into slices.
template <class Writer>
class StyledRuns
{
public:
    StyledRuns(Writer& writer, OutputBuffer& out)
        : writer_(writer)
        , out_(out)
    {}
    void take(std::string_view text, const Token* tokens, std::size_t count, std::size_t)
    {
        std::size_t i = 0;
        while (i < count) {
            std::size_t j = i + 1;
            while (j < count && tokens[j].style == tokens[i].style) {
                ++j;
            }
            const std::size_t start = tokens[i].start;
            const std::size_t end = tokens[j - 1].start + tokens[j - 1].length;
            write(text.substr(start, end - start), tokens[i].style);
            i = j;
        }
    }

private:
    void write(std::string_view run, StyleNumber style)
    {
        while (run.size() > kSlice) {
            writer_.write(run.substr(0, kSlice), style);
            out_.flushIfFull();
            run.remove_prefix(kSlice);
        }
        writer_.write(run, style);
        out_.flushIfFull();
    }
    Writer& writer_;
    OutputBuffer& out_;
};

// The window of decoded text and the scan over it; `sink.take` gets each batch of tokens
// with the window's text and the window's offset in the whole text.
template <class Sink>
void scanStream(const Tokenizer& tokenizer, ByteInput& input, platform::EditorTextDecoder& decoder,
                const StreamLimits& limits, Sink& sink)
{
    const std::size_t chunk = std::max<std::size_t>(limits.readChunk, 1);
    const std::size_t maxWindow = std::max(limits.maxWindow, limits.window);
    const std::size_t room = maxWindow + platform::EditorTextDecoder::maxTextSize(chunk);
    // Pages of the window that are never reached are never touched, so an ordinary text
    // uses only the first `limits.window` bytes of it.
    const std::unique_ptr<char[]> window(new char[room]);
    const std::unique_ptr<char[]> raw(new char[chunk]);
    std::size_t length = 0; // text in the window
    std::size_t base = 0;   // the window's offset in the whole text
    std::size_t fillLimit = std::max<std::size_t>(limits.window, 1);
    bool atEnd = false;
    Tokenizer::Cursor cursor = tokenizer.begin();
    std::array<Token, 4096> batch;

    for (;;) {
        while (!atEnd && length < fillLimit) {
            const std::size_t got = input.read(raw.get(), chunk);
            if (got == 0) {
                length += decoder.finish(window.get() + length);
                atEnd = true;
            } else {
                length += decoder.decode(std::string_view(raw.get(), got), window.get() + length);
            }
        }
        const std::string_view text(window.get(), length);
        for (;;) {
            const std::size_t count = atEnd ? tokenizer.scan(text, cursor, batch)
                                            : tokenizer.scanDecided(text, cursor, batch);
            if (count == 0) {
                break;
            }
            sink.take(text, batch.data(), count, base);
        }
        if (atEnd) {
            return;
        }
        if (cursor.pos > 0) {
            // Keep only the text from the next token on.
            std::memmove(window.get(), window.get() + cursor.pos, length - cursor.pos);
            base += cursor.pos;
            length -= cursor.pos;
            cursor.pos = 0;
            fillLimit = std::max<std::size_t>(limits.window, 1);
        } else if (fillLimit < maxWindow) {
            fillLimit = std::min(maxWindow, 2 * fillLimit);
        } else {
            throw StreamError("a single token at byte " + std::to_string(base) +
                              " of the text needs more than " + std::to_string(maxWindow >> 20) +
                              " MiB of look-ahead (an unclosed comment or tag, or a word that "
                              "long); the text is not highlighted beyond it");
        }
    }
}

} // namespace

void highlightStream(const Tokenizer& tokenizer, OutputFormat format, std::string_view title,
                     ByteInput& input, platform::EditorTextDecoder& decoder, ByteOutput& output,
                     const StreamLimits& limits)
{
    OutputBuffer out(output, std::max<std::size_t>(limits.outputBuffer, 1));
    const Scheme& scheme = tokenizer.scheme();
    switch (format) {
    case OutputFormat::Tokens: {
        TokenLines lines(out);
        scanStream(tokenizer, input, decoder, limits, lines);
        break;
    }
    case OutputFormat::Html: {
        HtmlWriter writer(scheme, out.bytes);
        writer.begin(title);
        StyledRuns runs(writer, out);
        scanStream(tokenizer, input, decoder, limits, runs);
        writer.end();
        break;
    }
    case OutputFormat::Rtf: {
        RtfWriter writer(scheme, out.bytes);
        writer.begin();
        StyledRuns runs(writer, out);
        scanStream(tokenizer, input, decoder, limits, runs);
        writer.end();
        break;
    }
    }
    out.flush();
}

} // namespace ostinel::highlighting
