/*
 * Looks up a scheme's styles by number and works out the colours a style is shown with once its
 * use-default flags apply. styleSlot is the one search the other lookups build on. It scans
 * `styles` in order, so when two styles share a number the first one wins.
 */
#include "stylesheet-editor/highlighting/Scheme.h"

namespace ostinel::highlighting {

bool Scheme::hasStyle(StyleNumber number) const
{
    return styleSlot(number) >= 0;
}

int Scheme::styleSlot(StyleNumber number) const
{
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (styles[i].number == number) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Style& Scheme::style(StyleNumber number) const
{
    int slot = styleSlot(number);
    if (slot < 0) {
        slot = styleSlot(0);
    }
    // Returned only when neither the number nor style 0 exists. It is a function-local static, so
    // the returned reference outlives the call.
    static const Style kPlain{};
    return slot < 0 ? kPlain : styles[static_cast<std::size_t>(slot)];
}

EffectiveStyle Scheme::effectiveStyle(StyleNumber number) const
{
    const Style& own = style(number);
    const Style& plain = style(0);
    EffectiveStyle e;
    e.fontStyle = own.fontStyle;
    // A colour under a set use-default flag is not used: style 0's colour stands in, and
    // when style 0 defers as well, the desktop's window colours.
    if (!own.useDefaultForeground) {
        e.foreground = {own.foreground, SystemColour::None};
    } else if (!plain.useDefaultForeground) {
        e.foreground = {plain.foreground, SystemColour::None};
    } else {
        e.foreground = {0, SystemColour::WindowText};
    }
    if (!own.useDefaultBackground) {
        e.background = {own.background, SystemColour::None};
    } else if (!plain.useDefaultBackground) {
        e.background = {plain.background, SystemColour::None};
    } else {
        e.background = {0, SystemColour::Window};
    }
    return e;
}

const Scheme& scheme(SchemeId id)
{
    return id == SchemeId::Html ? htmlScheme() : cssScheme();
}

std::string storedStyleName(std::string_view name)
{
    // substr clamps to the string's size, so a name of 25 characters or fewer comes back
    // unchanged.
    return std::string(name.substr(0, kMaxStyleNameLength));
}

} // namespace ostinel::highlighting
