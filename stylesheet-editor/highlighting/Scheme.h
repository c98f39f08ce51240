#pragma once
// A highlighting scheme: its styles, the map from token values to styles, its rules and
// the editor settings and key bindings it carries. The two built-in schemes are compiled
// into the program and never change while it runs.
//
// The scheme only points at the editor settings and key bindings; what they hold is
// EditorSettings.h, which readers of styles and rules need not include.

#include "stylesheet-editor/highlighting/RuleModel.h"
#include "stylesheet-editor/highlighting/SchemeColour.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostinel::highlighting {

struct EditorSettings;
struct KeyBinding;

enum FontStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

constexpr std::size_t kMaxStyleNameLength = 25;

struct Style
{
    StyleNumber number = 0;
    std::string name; // at most kMaxStyleNameLength characters (longer names are cut)
    std::uint8_t fontStyle = Regular; // FontStyle bits
    ColourRef foreground = 0;
    ColourRef background = 0;
    bool useDefaultForeground = false; // take style 0's colour (or the system colour)
    bool useDefaultBackground = false;
};

// The colours and font style a style is actually shown with, after the use-default flags.
struct EffectiveStyle
{
    std::uint8_t fontStyle = Regular;
    SchemeColour foreground; // SystemColour::WindowText when style 0 defers too
    SchemeColour background; // SystemColour::Window when style 0 defers too
};

enum class SchemeId : std::uint8_t { Css, Html };

struct Scheme
{
    SchemeId id = SchemeId::Css;
    std::string name;                            // "Cascading Style Sheets", "HTML / JS / VBS"
    std::vector<Style> styles;                   // in the order the scheme keeps them
    std::array<StyleNumber, 256> styleOfValue{}; // token values not in the map: style 0
    RuleSet rules;
    const EditorSettings* editor = nullptr;
    std::span<const KeyBinding> keyBindings;

    // The style with that number, or style 0 when the scheme has none.
    const Style& style(StyleNumber number) const;
    bool hasStyle(StyleNumber number) const;
    // Position of the style in `styles` (the editor's compact style slot), or -1.
    int styleSlot(StyleNumber number) const;
    EffectiveStyle effectiveStyle(StyleNumber number) const;
    StyleNumber styleOf(TokenValue value) const { return styleOfValue[value]; }
};

const Scheme& cssScheme();
const Scheme& htmlScheme();
const Scheme& scheme(SchemeId id);

// Cuts a style name to kMaxStyleNameLength characters, as the scheme stores it.
std::string storedStyleName(std::string_view name);

} // namespace ostinel::highlighting
