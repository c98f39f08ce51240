// The "HTML / JS / VBS" scheme of the sample page editor: markup, JavaScript in script
// blocks, CSS in style blocks and ColdFusion tags.
//
// States: 0 markup (the start set is {0}), 2 script, 10 style block (with one of 50
// selector, 52 property, 53 value), 11 ColdFusion tag. The active set is always one of
// {0}, {2}, {11}, {10,50}, {10,52}, {10,53}. The global table serves the markup state;
// 2, 11, 50, 52 and 53 have tables of their own, 10 has none.

#include "stylesheet-editor/highlighting/SchemeBuilder.h"

namespace ostinel::highlighting {

namespace {

Scheme makeHtmlScheme()
{
    using namespace build;
    Scheme s;
    s.id = SchemeId::Html;
    s.name = "HTML / JS / VBS";
    s.editor = &standardEditorSettings();
    s.keyBindings = standardKeyBindings();

    const ColourRef white = colourRef(0xFF, 0xFF, 0xFF);
    const ColourRef black = 0;
    const ColourRef navy = colourRef(0x00, 0x00, 0x80);
    const ColourRef teal = colourRef(0x00, 0x80, 0x80);
    const ColourRef blue = colourRef(0x00, 0x00, 0xFF);
    const ColourRef yellow = colourRef(0xFF, 0xFF, 0x00);
    const ColourRef gray = colourRef(0x80, 0x80, 0x80);
    const ColourRef fuchsia = colourRef(0xFF, 0x00, 0xFF);
    const ColourRef purple = colourRef(0x80, 0x00, 0x80);
    const ColourRef green = colourRef(0x00, 0x80, 0x00);
    const ColourRef maroon = colourRef(0x80, 0x00, 0x00);
    const ColourRef red = colourRef(0xFF, 0x00, 0x00);
    const ColourRef orange = colourRef(0xFF, 0x80, 0x00);

    style(s, "Default Text", 0, Regular, own(black), own(white));
    style(s, "HTML Tags/Attributes", 4, Regular, own(navy), deflt(white));
    style(s, "Comments", 12, Regular, own(teal), deflt(white));
    style(s, "Strings", 2, Regular, own(blue), deflt(white));
    style(s, "Numbers", 1, Regular, own(blue), deflt(white));
    style(s, "Microsoft ASP Tags", 104, Regular, deflt(black), own(yellow));
    style(s, "HTML Special Characters", 17, Bold, own(gray), deflt(white));
    style(s, "HTML Anchor Tags", 100, Regular, own(fuchsia), deflt(white));
    style(s, "HTML Image Tags", 101, Regular, own(purple), deflt(white));
    style(s, "HTML Table Tags", 102, Regular, own(green), deflt(white));
    style(s, "Script Tags", 9, Regular, own(maroon), deflt(white));
    style(s, "Macromedia Cold Fusion Tags", 103, Regular, own(maroon), deflt(white));
    style(s, "HTML Style Tags", 120, Regular, own(purple), deflt(white));
    style(s, "Punctuation { } ; :", 150, Bold, own(navy), deflt(white));
    style(s, "JavaScript Keywords", 30, Bold, own(navy), deflt(white));
    style(s, "JavaScript Methods", 39, Bold, deflt(black), deflt(white));
    style(s, "JavaScript Symbols", 38, Regular, own(blue), deflt(white));
    style(s, "JavaScript Strings", 34, Italic, deflt(black), deflt(white));
    style(s, "JavaScript Identifiers", 36, Regular, deflt(black), deflt(white));
    style(s, "JavaScript Numbers", 37, Regular, own(fuchsia), deflt(white));
    style(s, "StyleSheet Selectors", 131, Regular, own(fuchsia), deflt(white));
    style(s, "StyleSheet Properties", 133, Regular, own(navy), deflt(white));
    style(s, "StyleSheet Values", 134, Regular, own(red), deflt(white));
    style(s, "Script Default", 13, Regular, own(maroon), deflt(white));
    style(s, "HTML Form Tags", 22, Regular, own(orange), deflt(white));

    RuleSet& r = s.rules;
    r.caseInsensitive = true;
    r.startSet = {0};
    r.restartAnchors.set(6);

    // The four follow kinds. A keyword whose kind is not named takes any character.
    const FollowClass any = FollowClass::anyCharacter();
    const FollowClass wordEnd = FollowClass::wordEnd();
    const FollowClass letterOrDigit =
        FollowClass::particular(CharClass(CharClass::letters() | CharClass::digits()));
    const FollowClass xX = FollowClass::particular(CharClass::of("Xx"));

    const CharClass anyChar = CharClass::anyCharacter();
    const CharClass hex = CharClass::hexDigits();
    const Extension toGt = Extension::run(anyChar, true, {CharClass::of(">")}, true);
    const Extension hexRun = Extension::run(hex, false, {~hex}, false);
    const Extension blockComment =
        Extension::run(anyChar, true, {CharClass::of("*"), CharClass::of("/")}, true);
    const CharClass identStart = CharClass(CharClass::letters() | CharClass::of("_"));
    const CharClass controlOrSpace = CharClass::range(1, 32);

    // Markup state.
    const StateSet markup{0};
    keywords(s, {"<", "</"}, 6, markup, letterOrDigit);
    keyword(s, "<!", 6, markup, any);
    continuation(s, 6, toGt);
    keyword(s, "<!--", 12, markup, any);
    continuation(s, 12,
                 Extension::run(anyChar, true, {CharClass::of("-"), CharClass::of(">")}, true));
    keyword(s, "<!---", 106, markup, any);
    continuation(s, 106,
                 Extension::run(anyChar, true,
                                {CharClass::of("-"), CharClass::of("-"), CharClass::of("-"),
                                 CharClass::of(">")},
                                true));
    keyword(s, "<%", 104, markup, any);
    continuation(s, 104,
                 Extension::run(anyChar, true, {CharClass::of("%"), CharClass::of(">")}, true));
    keywords(s, {"<a", "</a"}, 100, markup, wordEnd);
    continuation(s, 100, toGt);
    keyword(s, "<img", 101, markup, wordEnd);
    continuation(s, 101, toGt);
    keywords(s, {"<table",    "<td",    "<th",        "<tr",     "<caption", "<col",   "<colgroup",
                 "<tbody",    "<tfoot", "<thead",     "</table", "</td",     "</th",   "</tr",
                 "</caption", "</col",  "</colgroup", "</tbody", "</tfoot",  "</thead"},
             102, markup, wordEnd);
    continuation(s, 102, toGt);
    keywords(s, {"<button",  "</button", "<fieldset", "</fieldset", "<form",
                 "</form",   "<input",   "<isindex",  "<label",     "</label",
                 "<legend",  "</legend", "<optgroup", "</optgroup", "<option",
                 "</option", "<select",  "</select",  "<textarea",  "</textarea"},
             22, markup, wordEnd);
    continuation(s, 22, toGt);
    keywords(s, {"<Mv", "</Mv"}, 13, markup, any);
    continuation(s, 13, toGt);
    keywords(s, {"<cf", "</cf"}, 103, markup, any);
    keyword(s, "<script", 10, markup, wordEnd);
    continuation(s, 10, toGt);
    keyword(s, "<style", 121, markup, wordEnd);
    continuation(s, 121, toGt);

    charRule(s, r.globalTable, controlOrSpace, 15, markup,
             Extension::run(controlOrSpace, true, {~controlOrSpace}, false));
    charRule(s, r.globalTable, CharClass::of("&"), 17, markup,
             Extension::run(anyChar, true, {CharClass::of("\r ;")}, false));
    charRule(s, r.globalTable, identStart, 16, markup, Extension::scan(Scanner::Identifier));

    // ColdFusion tag state: everything up to the closing ">" in the tag's style; a ">"
    // inside a double-quoted string does not close it. The apostrophe is plain text.
    const StateSet cf{11};
    keyword(s, ">", 107, cf, any);
    CharTable& cfTable = stateTable(s, 11);
    charRule(s, cfTable, CharClass(anyChar & ~CharClass::of("'\"")), 103, cf,
             Extension::run(CharClass{}, true, {anyChar}, false));
    charRule(s, cfTable, CharClass::of("\""), 103, cf,
             Extension::scan(Scanner::DoubleQuotedString));

    // Script state.
    const StateSet script{2};
    keyword(s, "</script", 11, script, any);
    continuation(s, 11, toGt);
    keyword(s, "<!--", 151, script, any);
    continuation(s, 151,
                 Extension::run(CharClass(anyChar & ~CharClass::of("\r")), true,
                                {CharClass::of("\r")}, false));
    keyword(s, "-->", 14, script, any);
    keyword(s, "//", 43, script, any);
    continuation(s, 43, Extension::scan(Scanner::ScriptLineComment));
    keyword(s, "/*", 42, script, any);
    continuation(s, 42, blockComment);
    keywords(s, {"abstract",     "boolean", "break",      "byte",     "case",      "catch",
                 "char",         "class",   "const",      "continue", "default",   "do",
                 "double",       "else",    "extends",    "false",    "final",     "finally",
                 "float",        "for",     "function",   "goto",     "if",        "implements",
                 "import",       "in",      "instanceof", "int",      "interface", "long",
                 "native",       "new",     "null",       "package",  "private",   "protected",
                 "public",       "return",  "short",      "static",   "super",     "switch",
                 "synchronized", "this",    "throw",      "throws",   "transient", "true",
                 "try",          "var",     "void",       "while",    "with"},
             30, script, wordEnd);
    keywords(s, {"abs",          "acos",
                 "alert",        "anchor",
                 "asin",         "atan",
                 "back",         "big",
                 "blink",        "blur",
                 "bold",         "ceil",
                 "charAt",       "clear",
                 "clearTimeout", "click",
                 "close",        "confirm",
                 "cos",          "escape",
                 "eval",         "exp",
                 "fixed",        "floor",
                 "focus",        "fontcolor",
                 "fontsize",     "forward",
                 "getDate",      "getDay",
                 "getHours",     "getMinutes",
                 "getMonth",     "getSeconds",
                 "getTime",      "getTimezoneOffset",
                 "getYear",      "go",
                 "indexOf",      "isNaN",
                 "italics",      "lastIndexOf",
                 "link",         "log",
                 "max",          "min",
                 "open",         "parse",
                 "parseFloat",   "parseInt",
                 "pow",          "prompt",
                 "random",       "round",
                 "select",       "setDate",
                 "setHours",     "setMinutes",
                 "setMonth",     "setSeconds",
                 "setTimeout",   "setTime",
                 "setYear",      "sin",
                 "small",        "sqrt",
                 "strike",       "sub",
                 "submit",       "substring",
                 "sup",          "tan",
                 "toGMTString",  "toLocaleString",
                 "toLowerCase",  "toUpperCase",
                 "unescape",     "UTC",
                 "write",        "writeln"},
             39, script, wordEnd);
    keywords(s, {",",  "=",  "+=", "-=", "*=", "/=",  "%=", "<<=", ">>=", ">>>=", "&=",
                 "^=", "|=", "?:", "||", "&&", "|",   "^",  "&",   "==",  "!=",   "<",
                 "<=", ">",  ">=", "<<", ">>", ">>>", "+",  "-",   "*",   "/",    "%",
                 "!",  "~",  "++", "--", "(",  ")",   "[",  "]",   "."},
             38, script, any);
    keyword(s, "0", 40, script, xX);
    continuation(s, 40, Extension::run(CharClass(hex | CharClass::of("Xx")), false, {~hex}, false));

    CharTable& scriptTable = stateTable(s, 2);
    charRule(s, scriptTable, controlOrSpace, 32, script,
             Extension::run(controlOrSpace, true, {~controlOrSpace}, false));
    charRule(s, scriptTable, CharClass::of("\""), 34, script,
             Extension::scan(Scanner::EscapedString));
    charRule(s, scriptTable, CharClass(CharClass::digits() | CharClass::of(".")), 37, script,
             Extension::scan(Scanner::Number));
    charRule(s, scriptTable, CharClass::of(":{}"), 150, script,
             Extension::run(CharClass{}, true, {CharClass::everything()}, false));
    charRule(s, scriptTable, identStart, 36, script, Extension::scan(Scanner::Identifier));

    // Style block: the CSS rules with their own values and styles.
    const StateSet block{10};
    keyword(s, "</style", 122, block, wordEnd);
    continuation(s, 122, toGt);
    keywords(s, {"<!--", "-->"}, 130, block, any);
    keyword(s, "/*", 144, block, any);
    continuation(s, 144, blockComment);
    keyword(s, "{", 135, block, any);
    keyword(s, "}", 136, {52, 53}, any);
    keyword(s, ".", 140, {50}, any);
    keyword(s, ":", 137, {52}, any);
    keyword(s, ";", 138, {53}, any);
    keyword(s, "#", 145, {52, 53}, any);
    continuation(s, 145, hexRun);
    charRule(s, stateTable(s, 50), identStart, 131, {50}, Extension::scan(Scanner::Identifier));
    charRule(s, stateTable(s, 52), identStart, 133, {52}, Extension::scan(Scanner::Identifier));
    CharTable& valueTable = stateTable(s, 53);
    charRule(s, valueTable, identStart, 134, {53}, Extension::scan(Scanner::Identifier));
    charRule(s, valueTable, CharClass::of("\""), 142, {53},
             Extension::scan(Scanner::DoubleQuotedString));
    charRule(s, valueTable, CharClass::of("'"), 143, {53},
             Extension::scan(Scanner::SingleQuotedString));
    charRule(s, valueTable, CharClass(CharClass::digits() | CharClass::of(".")), 141, {53},
             Extension::scan(Scanner::Number));

    // State effects. Keyword tokens are accepted where their rule applies and in state 0;
    // the ColdFusion value 103 comes from both a keyword (markup) and the state-11 table,
    // so it is accepted in both.
    effect(s, 103, {0, 11}, {11}, {0});
    effect(s, 107, {0, 11}, {0}, {11});
    effect(s, 10, {0}, {2}, {0});
    effect(s, 121, {0}, {10, 50}, {0, 2});
    effect(s, 11, {0, 2}, {0}, {2});
    effect(s, 122, {0, 10}, {0}, {10, 50, 52, 53});
    effect(s, 135, {0, 10}, {52}, {50, 53});
    effect(s, 136, {0, 52, 53}, {50}, {52, 53});
    effect(s, 137, {0, 52}, {53}, {50, 52});
    effect(s, 138, {0, 53}, {52}, {50, 53});

    const std::pair<TokenValue, StyleNumber> map[] = {
        {6, 4},     {12, 12},   {106, 12},  {104, 104}, {100, 100}, {101, 101}, {102, 102},
        {22, 22},   {13, 13},   {103, 103}, {10, 9},    {121, 120}, {15, 0},    {17, 17},
        {16, 0},    {107, 103}, {11, 9},    {151, 12},  {14, 12},   {43, 12},   {42, 12},
        {30, 30},   {39, 39},   {38, 38},   {40, 37},   {32, 0},    {34, 34},   {37, 37},
        {150, 150}, {36, 36},   {122, 120}, {130, 12},  {144, 12},  {135, 150}, {136, 150},
        {140, 150}, {137, 150}, {138, 150}, {145, 1},   {131, 131}, {133, 133}, {134, 134},
        {142, 2},   {143, 2},   {141, 1},
    };
    for (const auto& [value, st] : map) {
        mapValue(s, value, st);
    }
    return s;
}

} // namespace

const Scheme& htmlScheme()
{
    static const Scheme s = makeHtmlScheme();
    return s;
}

} // namespace ostinel::highlighting
