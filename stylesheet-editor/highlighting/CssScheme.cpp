// The "Cascading Style Sheets" scheme of the stylesheet editor.
//
// States: 0 base (always active), 50 selector, 52 property (inside a declaration block),
// 53 value (after ":"). The active set is always {0} with exactly one of 50, 52, 53; the
// global table is empty and 50, 52 and 53 have tables of their own.
// Token values, states and styles are written by their names (SchemeNames.h).

#include "stylesheet-editor/highlighting/EditorSettings.h"
#include "stylesheet-editor/highlighting/SchemeBuilder.h"
#include "stylesheet-editor/highlighting/SchemeNames.h"

namespace ostinel::highlighting {

namespace {

Scheme makeCssScheme()
{
    using namespace build;
    using namespace css;
    Scheme s;
    s.id = SchemeId::Css;
    s.name = "Cascading Style Sheets";
    s.editor = &standardEditorSettings();
    s.keyBindings = standardKeyBindings();

    const ColourRef white = colourRef(0xFF, 0xFF, 0xFF);
    const ColourRef black = 0;
    addStyle(s, "Comments", style::Comments, Regular, own(colourRef(0x80, 0x80, 0x80)),
             deflt(white));
    addStyle(s, "Selectors", style::Selectors, Regular, own(colourRef(0x80, 0x00, 0x80)),
             deflt(white));
    addStyle(s, "Properties", style::Properties, Regular, own(colourRef(0x00, 0x00, 0xFF)),
             deflt(white));
    addStyle(s, "Values", style::Values, Regular, own(colourRef(0xFF, 0x00, 0x00)), deflt(white));
    addStyle(s, "Punctuation", style::Punctuation, Bold, own(colourRef(0x00, 0x00, 0x80)),
             deflt(white));
    addStyle(s, "Numbers", style::Numbers, Regular, own(colourRef(0x80, 0x00, 0x00)), deflt(white));
    addStyle(s, "Strings", style::Strings, Italic, deflt(black), deflt(white));
    addStyle(s, "Default Text", style::DefaultText, Regular, own(black), own(white));

    RuleSet& r = s.rules;
    r.caseInsensitive = true;
    r.startSet = {state::Base, state::Selector};
    r.restartAnchors.set(token::UnusedAnchor);
    r.restartAnchors.set(token::Selector);

    // Every keyword here takes any character after it; "any character" is not given as
    // codes, so even a NUL byte follows.
    const FollowClass any = FollowClass::none();
    const CharClass hex = CharClass::hexDigits();

    keyword(s, ".", token::ClassDot, {state::Selector}, any);
    keyword(s, "{", token::OpenBrace, {state::Base}, any);
    keyword(s, ":", token::Colon, {state::Property}, any);
    keyword(s, ";", token::Semicolon, {state::Value}, any);
    keyword(s, "}", token::CloseBrace, {state::Property, state::Value}, any);
    keyword(s, "#", token::HexColour, {state::Value}, any);
    continuation(s, token::HexColour, Extension::run(hex, false, {~hex}, false));
    keyword(s, "/*", token::Comment, {state::Base}, any);
    continuation(s, token::Comment,
                 Extension::run(CharClass::everything(), true,
                                {CharClass::of("*"), CharClass::of("/")}, true));

    const CharClass identStart = CharClass(CharClass::letters() | CharClass::of("_"));
    charRule(s, stateTable(s, state::Selector), identStart, token::Selector, {state::Selector},
             Extension::scan(Scanner::Identifier));
    charRule(s, stateTable(s, state::Property), identStart, token::Property, {state::Property},
             Extension::scan(Scanner::Identifier));
    CharTable& value = stateTable(s, state::Value);
    charRule(s, value, identStart, token::Value, {state::Value},
             Extension::scan(Scanner::Identifier));
    charRule(s, value, CharClass(CharClass::digits() | CharClass::of(".")), token::Number,
             {state::Value}, Extension::scan(Scanner::Number));
    charRule(s, value, CharClass::of("\""), token::DoubleQuotedString, {state::Value},
             Extension::scan(Scanner::DoubleQuotedString));
    charRule(s, value, CharClass::of("'"), token::SingleQuotedString, {state::Value},
             Extension::scan(Scanner::SingleQuotedString));

    // A keyword token is accepted where its rule applies and in state 0, so acceptance
    // never rejects a token of this scheme.
    effect(s, token::OpenBrace, {state::Base}, {state::Property}, {state::Selector, state::Value});
    effect(s, token::Colon, {state::Base, state::Property}, {state::Value},
           {state::Selector, state::Property});
    effect(s, token::Semicolon, {state::Base, state::Value}, {state::Property},
           {state::Selector, state::Value});
    effect(s, token::CloseBrace, {state::Base, state::Property, state::Value}, {state::Selector},
           {state::Property, state::Value});

    mapValue(s, token::Selector, style::Selectors);
    mapValue(s, token::ClassDot, style::Punctuation);
    mapValue(s, token::OpenBrace, style::Punctuation);
    mapValue(s, token::Property, style::Properties);
    mapValue(s, token::Colon, style::Punctuation);
    mapValue(s, token::Value, style::Values);
    mapValue(s, token::Number, style::Numbers);
    mapValue(s, token::HexColour, style::Numbers);
    mapValue(s, token::DoubleQuotedString, style::Strings);
    mapValue(s, token::SingleQuotedString, style::Strings);
    mapValue(s, token::Semicolon, style::Punctuation);
    mapValue(s, token::CloseBrace, style::Punctuation);
    mapValue(s, token::Comment, style::Comments);
    return s;
}

} // namespace

const Scheme& cssScheme()
{
    static const Scheme s = makeCssScheme();
    return s;
}

} // namespace ostinel::highlighting
