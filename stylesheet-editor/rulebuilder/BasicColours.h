#pragma once
// The 16 basic colours the rule builder's colour drop-downs offer, in their list order.

#include "stylesheet-editor/rulebuilder/ColorToHex.h"

#include <array>

namespace ostinel {

struct BasicColour
{
    const char* name;
    ColourValue value;
};

inline constexpr std::array<BasicColour, 16> kBasicColours{{
    {"black", rgbValue(0x00, 0x00, 0x00)},
    {"maroon", rgbValue(0x80, 0x00, 0x00)},
    {"green", rgbValue(0x00, 0x80, 0x00)},
    {"olive", rgbValue(0x80, 0x80, 0x00)},
    {"navy", rgbValue(0x00, 0x00, 0x80)},
    {"purple", rgbValue(0x80, 0x00, 0x80)},
    {"teal", rgbValue(0x00, 0x80, 0x80)},
    {"gray", rgbValue(0x80, 0x80, 0x80)},
    {"silver", rgbValue(0xC0, 0xC0, 0xC0)},
    {"red", rgbValue(0xFF, 0x00, 0x00)},
    {"lime", rgbValue(0x00, 0xFF, 0x00)},
    {"yellow", rgbValue(0xFF, 0xFF, 0x00)},
    {"blue", rgbValue(0x00, 0x00, 0xFF)},
    {"fuchsia", rgbValue(0xFF, 0x00, 0xFF)},
    {"aqua", rgbValue(0x00, 0xFF, 0xFF)},
    {"white", rgbValue(0xFF, 0xFF, 0xFF)},
}};

} // namespace ostinel
