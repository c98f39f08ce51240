// The "Cascading Style Sheets" scheme of the stylesheet editor.
//
// States: 0 base (always active), 50 selector, 52 property (inside a declaration block),
// 53 value (after ":"). The active set is always {0} with exactly one of 50, 52, 53; the
// global table is empty and 50, 52 and 53 have tables of their own.

#include "stylesheet-editor/highlighting/SchemeBuilder.h"

namespace ostinel::highlighting {

namespace {

Scheme makeCssScheme()
{
    using namespace build;
    Scheme s;
    s.id = SchemeId::Css;
    s.name = "Cascading Style Sheets";
    s.editor = &standardEditorSettings();
    s.keyBindings = standardKeyBindings();

    const ColourRef white = colourRef(0xFF, 0xFF, 0xFF);
    const ColourRef black = 0;
    style(s, "Comments", 10, Regular, own(colourRef(0x80, 0x80, 0x80)), deflt(white));
    style(s, "Selectors", 11, Regular, own(colourRef(0x80, 0x00, 0x80)), deflt(white));
    style(s, "Properties", 13, Regular, own(colourRef(0x00, 0x00, 0xFF)), deflt(white));
    style(s, "Values", 14, Regular, own(colourRef(0xFF, 0x00, 0x00)), deflt(white));
    style(s, "Punctuation", 4, Bold, own(colourRef(0x00, 0x00, 0x80)), deflt(white));
    style(s, "Numbers", 3, Regular, own(colourRef(0x80, 0x00, 0x00)), deflt(white));
    style(s, "Strings", 1, Italic, deflt(black), deflt(white));
    style(s, "Default Text", 0, Regular, own(black), own(white));

    RuleSet& r = s.rules;
    r.caseInsensitive = true;
    r.startSet = {0, 50};
    r.restartAnchors.set(10);
    r.restartAnchors.set(11);

    // Every keyword here takes any character after it; "any character" is not given as
    // codes, so even a NUL byte follows.
    const FollowClass any = FollowClass::none();
    const CharClass hex = CharClass::hexDigits();

    keyword(s, ".", 20, {50}, any);
    keyword(s, "{", 15, {0}, any);
    keyword(s, ":", 17, {52}, any);
    keyword(s, ";", 18, {53}, any);
    keyword(s, "}", 16, {52, 53}, any);
    keyword(s, "#", 21, {53}, any);
    continuation(s, 21, Extension::run(hex, false, {~hex}, false));
    keyword(s, "/*", 19, {0}, any);
    continuation(s, 19,
                 Extension::run(CharClass::everything(), true,
                                {CharClass::of("*"), CharClass::of("/")}, true));

    const CharClass identStart = CharClass(CharClass::letters() | CharClass::of("_"));
    charRule(s, stateTable(s, 50), identStart, 11, {50}, Extension::scan(Scanner::Identifier));
    charRule(s, stateTable(s, 52), identStart, 13, {52}, Extension::scan(Scanner::Identifier));
    CharTable& value = stateTable(s, 53);
    charRule(s, value, identStart, 14, {53}, Extension::scan(Scanner::Identifier));
    charRule(s, value, CharClass(CharClass::digits() | CharClass::of(".")), 3, {53},
             Extension::scan(Scanner::Number));
    charRule(s, value, CharClass::of("\""), 1, {53}, Extension::scan(Scanner::DoubleQuotedString));
    charRule(s, value, CharClass::of("'"), 2, {53}, Extension::scan(Scanner::SingleQuotedString));

    // A keyword token is accepted where its rule applies and in state 0, so acceptance
    // never rejects a token of this scheme.
    effect(s, 15, {0}, {52}, {50, 53});
    effect(s, 17, {0, 52}, {53}, {50, 52});
    effect(s, 18, {0, 53}, {52}, {50, 53});
    effect(s, 16, {0, 52, 53}, {50}, {52, 53});

    mapValue(s, 11, 11);
    mapValue(s, 20, 4);
    mapValue(s, 15, 4);
    mapValue(s, 13, 13);
    mapValue(s, 17, 4);
    mapValue(s, 14, 14);
    mapValue(s, 3, 3);
    mapValue(s, 21, 3);
    mapValue(s, 1, 1);
    mapValue(s, 2, 1);
    mapValue(s, 18, 4);
    mapValue(s, 16, 4);
    mapValue(s, 19, 10);
    return s;
}

} // namespace

const Scheme& cssScheme()
{
    static const Scheme s = makeCssScheme();
    return s;
}

} // namespace ostinel::highlighting
