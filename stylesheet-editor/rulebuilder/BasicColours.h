/*
 * Lists each basic colour's name with its colour reference in the order the drop-downs show them;
 * the table is constexpr, so it is built at compile time.
 */
#pragma once
// The 16 basic colours the rule builder's colour drop-downs offer, in their list order.

#include "stylesheet-editor/rulebuilder/ColorToHex.h"

#include <array>

namespace ostinel {

// `name` points at a string literal that lives as long as the program, so entries can be copied
// freely.
struct BasicColour
{
    const char* name;
    ColourRef value;
};

// Giving more than 16 entries does not compile.
inline constexpr std::array<BasicColour, 16> kBasicColours{{
    {"black", platform::colourRef(0x00, 0x00, 0x00)},
    {"maroon", platform::colourRef(0x80, 0x00, 0x00)},
    {"green", platform::colourRef(0x00, 0x80, 0x00)},
    {"olive", platform::colourRef(0x80, 0x80, 0x00)},
    {"navy", platform::colourRef(0x00, 0x00, 0x80)},
    {"purple", platform::colourRef(0x80, 0x00, 0x80)},
    {"teal", platform::colourRef(0x00, 0x80, 0x80)},
    {"gray", platform::colourRef(0x80, 0x80, 0x80)},
    {"silver", platform::colourRef(0xC0, 0xC0, 0xC0)},
    {"red", platform::colourRef(0xFF, 0x00, 0x00)},
    {"lime", platform::colourRef(0x00, 0xFF, 0x00)},
    {"yellow", platform::colourRef(0xFF, 0xFF, 0x00)},
    {"blue", platform::colourRef(0x00, 0x00, 0xFF)},
    {"fuchsia", platform::colourRef(0xFF, 0x00, 0xFF)},
    {"aqua", platform::colourRef(0x00, 0xFF, 0xFF)},
    {"white", platform::colourRef(0xFF, 0xFF, 0xFF)},
}};

} // namespace ostinel
