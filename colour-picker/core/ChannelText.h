#pragma once
// Reading a channel number typed into a number field.

#include <optional>
#include <string_view>

namespace tintrel {

// The whole number that `text` holds when it lies within [min, max]: decimal digits only,
// leading zeros allowed ("012" is 12). Anything else (empty text, signs, letters, blanks,
// a number out of range) gives nothing, and the field's channel stays as it was.
std::optional<int> parseWholeNumber(std::string_view text, int min, int max);

} // namespace tintrel
