#pragma once
// Colours as schemes give them: a desktop colour value, or one of the desktop's own
// colours that the editor resolves when it shows them.

#include "platform/core/ColourRef.h"

#include <cstdint>

namespace ostinel::highlighting {

using platform::blueOf;
using platform::ColourRef;
using platform::colourRef;
using platform::greenOf;
using platform::redOf;

enum class SystemColour : std::uint8_t { None, WindowText, Window, ButtonFace };

struct SchemeColour
{
    ColourRef value = 0; // used when system is None
    SystemColour system = SystemColour::None;
    constexpr bool operator==(const SchemeColour&) const = default;
};

} // namespace ostinel::highlighting
