/*
 * Parses a decimal channel value digit by digit, giving up at the first non-digit or as soon as
 * the running value passes max.
 */
#include "colour-picker/core/ChannelText.h"

namespace tintrel {

std::optional<int> parseWholeNumber(std::string_view text, int min, int max)
{
    if (text.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
        // With max 255, "2560" stops after "256" because 256 exceeds 255.
        if (value > max) {
            return std::nullopt; // also keeps long digit runs from overflowing
        }
    }
    // min is tested only after all digits, since any prefix is smaller than the whole number.
    if (value < min) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace tintrel
