#pragma once
// The CSS named colours (148 names, grey and gray spellings both, `rebeccapurple`
// included), `transparent`, and the system colours with the values they take when the
// desktop gives none.

#include "stylesheet-editor/css/colour/Colour.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ostinel::css::colour {

struct NamedColour
{
    std::string_view name; // lower case
    std::uint32_t rgb;     // 0xRRGGBB
};

// Every named colour, in alphabetical order (transparent is not among them).
std::span<const NamedColour> namedColours();

// The colour a name stands for (ASCII case-insensitive), `transparent` included.
std::optional<Colour> namedColour(std::string_view name);

// The name of an opaque sRGB colour 0xRRGGBB, if it has one; of two names for one
// colour the first in alphabetical order ("aqua" before "cyan", "gray" before "grey").
std::optional<std::string_view> nameOf(std::uint32_t rgb);

// The system colours of CSS Color 4 (Canvas, CanvasText, LinkText …) and the deprecated
// ones, each of which now means one of them.
enum class SystemColour : std::uint8_t {
    AccentColor,
    AccentColorText,
    ActiveText,
    ButtonBorder,
    ButtonFace,
    ButtonText,
    Canvas,
    CanvasText,
    Field,
    FieldText,
    GrayText,
    Highlight,
    HighlightText,
    LinkText,
    Mark,
    MarkText,
    SelectedItem,
    SelectedItemText,
    VisitedText,
};

struct SystemColourName
{
    SystemColour colour;
    bool deprecated; // a name kept for old style sheets
};

// The system colour `name` names (ASCII case-insensitive), deprecated names included.
std::optional<SystemColourName> systemColour(std::string_view name);
// The name as CSS writes it ("CanvasText").
std::string_view systemColourName(SystemColour colour);
// The usual light scheme's value when the desktop gives none: black text on white,
// blue links (0xRRGGBB).
std::uint32_t defaultSystemColour(SystemColour colour);

} // namespace ostinel::css::colour
