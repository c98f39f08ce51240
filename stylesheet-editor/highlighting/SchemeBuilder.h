#pragma once
// Small helpers the built-in schemes are written with, so each scheme's source reads as
// its tables do: styles, keywords, character rules, state effects.

#include "stylesheet-editor/highlighting/Scheme.h"

#include <initializer_list>
#include <string_view>

namespace ostinel::highlighting::build {

struct Colour
{
    ColourRef value;
    bool useDefault;
};
// A colour the style uses, and one it defers to style 0 for (keeping the stored value).
inline constexpr Colour own(ColourRef value)
{
    return {value, false};
}
inline constexpr Colour deflt(ColourRef stored)
{
    return {stored, true};
}

inline void addStyle(Scheme& s, std::string_view name, StyleNumber number, std::uint8_t fontStyle,
                     Colour fg, Colour bg)
{
    Style st;
    st.number = number;
    st.name = storedStyleName(name);
    st.fontStyle = fontStyle;
    st.foreground = fg.value;
    st.useDefaultForeground = fg.useDefault;
    st.background = bg.value;
    st.useDefaultBackground = bg.useDefault;
    s.styles.push_back(st);
}

inline void mapValue(Scheme& s, TokenValue value, StyleNumber style)
{
    s.styleOfValue[value] = style;
}

inline void keyword(Scheme& s, std::string_view text, TokenValue value, StateSet states,
                    FollowClass follow)
{
    s.rules.keywords.push_back({std::string(text), value, states, follow});
}

inline void keywords(Scheme& s, std::initializer_list<std::string_view> texts, TokenValue value,
                     StateSet states, FollowClass follow)
{
    for (std::string_view t : texts) {
        keyword(s, t, value, states, follow);
    }
}

inline void continuation(Scheme& s, TokenValue value, const Extension& how)
{
    s.rules.continuations.emplace_back(value, how);
}

// Adds a character rule and points every byte of `first` in `table` at it.
inline void charRule(Scheme& s, CharTable& table, CharClass first, TokenValue value,
                     StateSet states, const Extension& how)
{
    s.rules.charRules.push_back({value, states, how});
    auto index = static_cast<std::int16_t>(s.rules.charRules.size() - 1);
    for (unsigned b = 0; b < 256; ++b) {
        if (first.contains(b)) {
            table.rule[b] = index;
        }
    }
}

inline CharTable& stateTable(Scheme& s, StateNumber state)
{
    for (auto& [number, table] : s.rules.stateTables) {
        if (number == state) {
            return table;
        }
    }
    s.rules.stateTables.emplace_back(state, CharTable{});
    return s.rules.stateTables.back().second;
}

inline void effect(Scheme& s, TokenValue value, StateSet accepting, StateSet enters,
                   StateSet leaves)
{
    s.rules.effects.emplace_back(value, StateEffect{accepting, enters, leaves});
}

} // namespace ostinel::highlighting::build
