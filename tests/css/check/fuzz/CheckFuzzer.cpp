// Fuzzes parsing and checking: any input is read without a crash, hang or sanitizer
// report; tokens stay in order inside the input; a stream cut into pieces (sizes taken
// from byte 0) gives the tokens and diagnostics of the whole text; every diagnostic points
// inside the input.

#include "stylesheet-editor/css/check/StylesheetChecker.h"
#include "stylesheet-editor/css/syntax/Tokenizer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace ostinel::css;

namespace {

// Calls std::abort on a false condition, so the fuzzer reports any broken property as a crash;
// unlike assert, the check stays in builds that define NDEBUG.
void require(bool ok)
{
    if (!ok)
        std::abort();
}

// A TextSource that hands the same text out in chunks of a fixed size, so the streamed tokenizer
// sees token boundaries fall across chunk edges.
class Pieces : public TextSource
{
public:
    Pieces(std::string_view text, std::size_t step)
        : text_(text)
        , step_(step)
    {}
    // Appends at most step_ bytes per call, because substr clamps the last chunk. For example, 5
    // bytes with step 2 give "ab", "cd", "e" and then false. pos_ can run past the end after the
    // last chunk, which is why the test is >= rather than ==.
    bool read(std::string& out) override
    {
        if (pos_ >= text_.size())
            return false;
        out.append(text_.substr(pos_, step_));
        pos_ += step_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t step_;
    std::size_t pos_ = 0;
};

// Turns every token into text (type, value, unit, start offset, line, column) so that two
// tokenizers can be compared by one string equality. Along the way it aborts unless tokens are
// non-empty, never overlap or go backwards, and end within size bytes.
std::string describe(Tokenizer& t, std::size_t size)
{
    std::string out;
    Token tok;
    std::uint64_t last = 0;
    while (t.next(tok)) {
        require(tok.range.begin.offset >= last);
        // A token must cover at least one byte, so a tokenizer that kept returning empty tokens
        // would fail here.
        require(tok.range.end.offset > tok.range.begin.offset);
        require(tok.range.end.offset <= size);
        last = tok.range.end.offset;
        out += std::to_string(static_cast<int>(tok.type)) + ":" + tok.value + ":" + tok.unit + "@" +
               std::to_string(tok.range.begin.offset) + "," + std::to_string(tok.range.begin.line) +
               "," + std::to_string(tok.range.begin.column) + ";";
    }
    return out;
}

// Runs the checker and serialises each diagnostic as code, offset and formatted message. A null
// source selects the overload that takes the whole string; otherwise the chunked source is read.
std::string diagnose(TextSource* source, std::string_view text)
{
    std::string out;
    const auto sink = [&](const check::Diagnostic& d) {
        require(d.position.offset <= text.size());
        out += std::string(d.code) + "@" + std::to_string(d.position.offset) + ":" +
               check::formatMessage(d.message, d.arguments) + ";";
    };
    if (source)
        check::checkStylesheet(*source, check::CheckOptions{102}, sink);
    else
        check::checkStylesheet(text, check::CheckOptions{102}, sink);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte only chooses the chunk size, 1 to 16 (for example 33 % 16 = 1 gives 2). The
    // remaining bytes are the text.
    const std::size_t step = 1 + data[0] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    Tokenizer whole(text);
    Pieces pieces(text, step);
    Tokenizer streamed(pieces);
    // Offsets, lines and columns must match too, not just the token values.
    require(describe(whole, text.size()) == describe(streamed, text.size()));

    // A fresh Pieces is needed because the first one was used up by the streamed tokenizer.
    Pieces again(text, step);
    require(diagnose(nullptr, text) == diagnose(&again, text));
    return 0;
}
