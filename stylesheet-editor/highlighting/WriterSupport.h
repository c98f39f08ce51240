#pragma once
// What the HTML and RTF writers share (internal to the library).

#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace ostinel::highlighting::detail {

inline void appendNumber(std::string& out, long long value)
{
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    out.append(buf, end);
}

// Tokenizes a whole text with the scheme and writes each token as one run.
template <class Writer>
void writeTokens(Writer& writer, const Scheme& scheme, std::string_view text)
{
    std::optional<Tokenizer> own;
    const Tokenizer* tokenizer = &Tokenizer::forScheme(scheme.id);
    if (&tokenizer->scheme() != &scheme) {
        own.emplace(scheme);
        tokenizer = &*own;
    }
    Tokenizer::Cursor cursor = tokenizer->begin();
    std::array<Token, 1024> batch;
    while (std::size_t count = tokenizer->scan(text, cursor, batch)) {
        for (std::size_t i = 0; i < count; ++i) {
            writer.write(text.substr(batch[i].start, batch[i].length), batch[i].style);
        }
    }
}

} // namespace ostinel::highlighting::detail
