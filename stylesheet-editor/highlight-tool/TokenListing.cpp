// The token listing (`--format tokens`): one line per token, "offset length value style",
// written as fast as the writers write HTML.

#include "stylesheet-editor/highlight-tool/TokenListing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace ostinel::highlighting::stream {

namespace {

// Lengths, values and styles are mostly below 1000: their digits come from a table.
struct Digits
{
    std::array<char, 4> bytes{};
    std::uint8_t length = 0;
};
constexpr std::array<Digits, 1000> kDigits = [] {
    std::array<Digits, 1000> t{};
    for (unsigned v = 0; v < 1000; ++v) {
        const unsigned digits = v >= 100 ? 3 : v >= 10 ? 2 : 1;
        for (unsigned k = 0, rest = v; k < digits; ++k, rest /= 10) {
            t[v].bytes[digits - 1 - k] = static_cast<char>('0' + rest % 10);
        }
        t[v].length = static_cast<std::uint8_t>(digits);
    }
    return t;
}();

// A number and the byte after it; 20 digits hold any 64-bit number.
char* put(char* p, std::uint64_t value, char after)
{
    const std::to_chars_result r = std::to_chars(p, p + 20, value);
    *r.ptr = after;
    return r.ptr + 1;
}
char* putSmall(char* p, std::uint64_t value, char after)
{
    if (value >= kDigits.size()) {
        return put(p, value, after);
    }
    const Digits& d = kDigits[value];
    std::memcpy(p, d.bytes.data(), 4); // a fixed size: no call
    p[d.length] = after;
    return p + d.length + 1;
}

} // namespace

void TokenLines::write(const Block& b)
{
    // Lines are put together here and go to the buffer a few kilobytes at a time.
    char* p = stage_.data();
    char* const full = stage_.data() + stage_.size() - 96; // room for one line
    if (!started_) {
        at_.set(b.base);
        started_ = true;
    }
    for (std::size_t i = 0; i < b.count; ++i) {
        const Tokenizer::TokenRun& token = b.tokens[i];
        // A stretch of plain bytes is that many one-byte tokens of value 0.
        const std::uint32_t lines = token.plainBytes ? token.length : 1;
        const std::uint32_t length = token.plainBytes ? 1 : token.length;
        for (std::uint32_t k = 0; k < lines; ++k) {
            if (p >= full) {
                out_.bytes.append(stage_.data(), p);
                out_.flushIfFull();
                p = stage_.data();
            }
            p = at_.put(p, ' ');
            p = putSmall(p, length, ' ');
            p = putSmall(p, token.value, ' ');
            p = putSmall(p, token.style, '\n');
            at_.add(length); // tokens follow each other
        }
    }
    out_.bytes.append(stage_.data(), p);
    out_.flushIfFull();
}

} // namespace ostinel::highlighting::stream
