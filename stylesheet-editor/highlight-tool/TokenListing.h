#pragma once
// The token listing (`--format tokens`): one line per token, "offset length value style".

#include "stylesheet-editor/highlight-tool/StreamBlocks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace ostinel::highlighting::stream {

// Writes the tokens of each block the stream hands it as listing lines.
class TokenLines
{
public:
    explicit TokenLines(OutputBuffer& out)
        : out_(out)
    {}
    void write(const Block& b);

private:
    // Each line starts with the token's offset, a number that only grows by the token's
    // length: its decimal digits are kept and counted up in place, which touches only the
    // last digit or two, instead of being worked out anew for every line.
    class DecimalCounter
    {
    public:
        void set(std::uint64_t value)
        {
            digits_.fill('0');
            const std::to_chars_result r =
                std::to_chars(digits_.data(), digits_.data() + 20, value);
            const auto width = static_cast<std::size_t>(r.ptr - digits_.data());
            std::memmove(digits_.data() + 20 - width, digits_.data(), width);
            std::fill(digits_.begin(), digits_.begin() + 20 - width, '0');
            first_ = 20 - width;
        }
        void add(std::uint64_t n)
        {
            std::size_t i = 20;
            unsigned carry = 0;
            while (n != 0 || carry != 0) {
                --i;
                const unsigned d = unsigned(digits_[i] - '0') + unsigned(n % 10) + carry;
                n /= 10;
                carry = d / 10;
                digits_[i] = static_cast<char>('0' + d % 10);
            }
            first_ = std::min(first_, i);
        }
        char* put(char* p, char after) const
        {
            const std::size_t width = 20 - first_;
            std::memcpy(p, digits_.data() + first_, 20); // a fixed size; only `width` count
            p[width] = after;
            return p + width + 1;
        }

    private:
        std::array<char, 40> digits_{}; // the number right-aligned in the first 20
        std::size_t first_ = 19;
    };
    OutputBuffer& out_;
    std::array<char, 16 << 10> stage_;
    DecimalCounter at_;
    bool started_ = false;
};

} // namespace ostinel::highlighting::stream
