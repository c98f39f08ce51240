// The "HTML / JS / VBS" scheme of the sample page editor: markup, JavaScript in script
// blocks, CSS in style blocks and ColdFusion tags.
//
// States: 0 markup (the start set is {0}), 2 script, 10 style block (with one of 50
// selector, 52 property, 53 value), 11 ColdFusion tag. The active set is always one of
// {0}, {2}, {11}, {10,50}, {10,52}, {10,53}. The global table serves the markup state;
// 2, 11, 50, 52 and 53 have tables of their own, 10 has none.
// Token values, states and styles are written by their names (SchemeNames.h).

#include "stylesheet-editor/highlighting/EditorSettings.h"
#include "stylesheet-editor/highlighting/SchemeBuilder.h"
#include "stylesheet-editor/highlighting/SchemeNames.h"

namespace ostinel::highlighting {

namespace {

// Builds the whole scheme in one pass: identity and shared editor data, then the style list, then
// the rule set with keywords, continuations and per-state character rules, then the state effects,
// and last the token-to-style map. Everything is local to this call; htmlScheme keeps the only
// result.
Scheme makeHtmlScheme()
{
    using namespace build;
    using namespace html;
    Scheme s;
    s.id = SchemeId::Html;
    s.name = "HTML / JS / VBS";
    // Both fields point at static data shared by every scheme, so the scheme holds them without
    // owning them, and the addresses stay valid.
    s.editor = &standardEditorSettings();
    s.keyBindings = standardKeyBindings();

    // Named colour values used only by the styles below; black is the zero value.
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

    // Default Text is the only style with its own foreground and its own background. Microsoft ASP
    // Tags is the only other style with its own background, and the JavaScript methods, strings
    // and identifiers keep the default foreground. The map at the end refers to these style
    // numbers, so renaming or dropping a style here means checking that map too.
    addStyle(s, "Default Text", style::DefaultText, Regular, own(black), own(white));
    addStyle(s, "HTML Tags/Attributes", style::TagsAttributes, Regular, own(navy), deflt(white));
    addStyle(s, "Comments", style::Comments, Regular, own(teal), deflt(white));
    addStyle(s, "Strings", style::Strings, Regular, own(blue), deflt(white));
    addStyle(s, "Numbers", style::Numbers, Regular, own(blue), deflt(white));
    addStyle(s, "Microsoft ASP Tags", style::AspTags, Regular, deflt(black), own(yellow));
    addStyle(s, "HTML Special Characters", style::SpecialCharacters, Bold, own(gray), deflt(white));
    addStyle(s, "HTML Anchor Tags", style::AnchorTags, Regular, own(fuchsia), deflt(white));
    addStyle(s, "HTML Image Tags", style::ImageTags, Regular, own(purple), deflt(white));
    addStyle(s, "HTML Table Tags", style::TableTags, Regular, own(green), deflt(white));
    addStyle(s, "Script Tags", style::ScriptTags, Regular, own(maroon), deflt(white));
    addStyle(s, "Macromedia Cold Fusion Tags", style::ColdFusionTags, Regular, own(maroon),
             deflt(white));
    addStyle(s, "HTML Style Tags", style::StyleTags, Regular, own(purple), deflt(white));
    addStyle(s, "Punctuation { } ; :", style::Punctuation, Bold, own(navy), deflt(white));
    addStyle(s, "JavaScript Keywords", style::ScriptKeywords, Bold, own(navy), deflt(white));
    addStyle(s, "JavaScript Methods", style::ScriptMethods, Bold, deflt(black), deflt(white));
    addStyle(s, "JavaScript Symbols", style::ScriptSymbols, Regular, own(blue), deflt(white));
    addStyle(s, "JavaScript Strings", style::ScriptStrings, Italic, deflt(black), deflt(white));
    addStyle(s, "JavaScript Identifiers", style::ScriptIdentifiers, Regular, deflt(black),
             deflt(white));
    addStyle(s, "JavaScript Numbers", style::ScriptNumbers, Regular, own(fuchsia), deflt(white));
    addStyle(s, "StyleSheet Selectors", style::StyleSheetSelectors, Regular, own(fuchsia),
             deflt(white));
    addStyle(s, "StyleSheet Properties", style::StyleSheetProperties, Regular, own(navy),
             deflt(white));
    addStyle(s, "StyleSheet Values", style::StyleSheetValues, Regular, own(red), deflt(white));
    addStyle(s, "Script Default", style::ScriptDefault, Regular, own(maroon), deflt(white));
    addStyle(s, "HTML Form Tags", style::FormTags, Regular, own(orange), deflt(white));

    RuleSet& r = s.rules;
    // The flag covers the whole rule set, including mixed-case entries such as "<Mv", "getDate"
    // and "UTC".
    r.caseInsensitive = true;
    // Scanning begins with only markup active, the first of the active sets listed above.
    r.startSet = {state::Markup};
    r.restartAnchors.set(token::Tag);

    // The four follow kinds. A keyword whose kind is not named takes any character.
    const FollowClass any = FollowClass::anyCharacter();
    const FollowClass wordEnd = FollowClass::wordEnd();
    // letterOrDigit and xX are built from character classes, while any and wordEnd are ready-made;
    // each keyword below names one of the four.
    const FollowClass letterOrDigit =
        FollowClass::particular(CharClass(CharClass::letters() | CharClass::digits()));
    const FollowClass xX = FollowClass::particular(CharClass::of("Xx"));

    const CharClass anyChar = CharClass::anyCharacter();
    const CharClass hex = CharClass::hexDigits();
    // These extensions are shared: toGt serves ten tag tokens and blockComment serves both the
    // script and the CSS block comment. Changing one changes every token that uses it.
    const Extension toGt = Extension::run(anyChar, true, {CharClass::of(">")}, true);
    const Extension hexRun = Extension::run(hex, false, {~hex}, false);
    const Extension blockComment =
        Extension::run(anyChar, true, {CharClass::of("*"), CharClass::of("/")}, true);
    const CharClass identStart = CharClass(CharClass::letters() | CharClass::of("_"));
    // Codes 1 to 32 cover the control characters and the space; both blanks rules use this class
    // for the first character and for the run.
    const CharClass controlOrSpace = CharClass::range(1, 32);

    // Markup state.
    const StateSet markup{state::Markup};
    // Plain "<" and "</" take the letter-or-digit follow class, while "<!" takes any. The longer
    // openers below that share these prefixes get tokens of their own.
    keywords(s, {"<", "</"}, token::Tag, markup, letterOrDigit);
    keyword(s, "<!", token::Tag, markup, any);
    continuation(s, token::Tag, toGt);
    // The same "<!--" text is registered again for the script and style states with other tokens;
    // the StateSet argument decides which registration applies.
    keyword(s, "<!--", token::Comment, markup, any);
    continuation(s, token::Comment,
                 Extension::run(anyChar, true, {CharClass::of("-"), CharClass::of(">")}, true));
    // This terminator sequence has three dashes before ">", against one in the ordinary comment's
    // sequence.
    keyword(s, "<!---", token::ColdFusionComment, markup, any);
    continuation(s, token::ColdFusionComment,
                 Extension::run(anyChar, true,
                                {CharClass::of("-"), CharClass::of("-"), CharClass::of("-"),
                                 CharClass::of(">")},
                                true));
    keyword(s, "<%", token::AspTag, markup, any);
    continuation(s, token::AspTag,
                 Extension::run(anyChar, true, {CharClass::of("%"), CharClass::of(">")}, true));
    // The named tag groups use the word-end follow class, unlike the "<Mv" and "<cf" openers,
    // which take any character.
    keywords(s, {"<a", "</a"}, token::AnchorTag, markup, wordEnd);
    continuation(s, token::AnchorTag, toGt);
    keyword(s, "<img", token::ImageTag, markup, wordEnd);
    continuation(s, token::ImageTag, toGt);
    keywords(s, {"<table",    "<td",    "<th",        "<tr",     "<caption", "<col",   "<colgroup",
                 "<tbody",    "<tfoot", "<thead",     "</table", "</td",     "</th",   "</tr",
                 "</caption", "</col",  "</colgroup", "</tbody", "</tfoot",  "</thead"},
             token::TableTag, markup, wordEnd);
    continuation(s, token::TableTag, toGt);
    keywords(s, {"<button",  "</button", "<fieldset", "</fieldset", "<form",
                 "</form",   "<input",   "<isindex",  "<label",     "</label",
                 "<legend",  "</legend", "<optgroup", "</optgroup", "<option",
                 "</option", "<select",  "</select",  "<textarea",  "</textarea"},
             token::FormTag, markup, wordEnd);
    continuation(s, token::FormTag, toGt);
    keywords(s, {"<Mv", "</Mv"}, token::MvTag, markup, any);
    continuation(s, token::MvTag, toGt);
    // Unlike the other tag openers, "<cf" has no continuation. Its effect below moves the active
    // set to {11}, and the state-11 table colours the rest of the tag until ">" returns the set to
    // {0}.
    keywords(s, {"<cf", "</cf"}, token::ColdFusionTag, markup, any);
    // The script and style openers only run to ">" here; the change of state comes from their
    // effects below.
    keyword(s, "<script", token::ScriptOpen, markup, wordEnd);
    continuation(s, token::ScriptOpen, toGt);
    keyword(s, "<style", token::StyleOpen, markup, wordEnd);
    continuation(s, token::StyleOpen, toGt);

    // The global table serves the markup state, so these three rules cover markup characters that
    // start no keyword.
    charRule(s, r.globalTable, controlOrSpace, token::Blanks, markup,
             Extension::run(controlOrSpace, true, {~controlOrSpace}, false));
    // An entity starting with "&" runs until a carriage return, a space or a semicolon.
    charRule(s, r.globalTable, CharClass::of("&"), token::SpecialCharacter, markup,
             Extension::run(anyChar, true, {CharClass::of("\r ;")}, false));
    charRule(s, r.globalTable, identStart, token::Word, markup,
             Extension::scan(Scanner::Identifier));

    // ColdFusion tag state: everything up to the closing ">" in the tag's style; a ">"
    // inside a double-quoted string does not close it. The apostrophe is plain text.
    const StateSet cf{state::ColdFusionTag};
    // The closing ">" is a keyword of state 11 with its own token, so that its effect can return
    // the set to {0}.
    keyword(s, ">", token::ColdFusionTagEnd, cf, any);
    CharTable& cfTable = stateTable(s, state::ColdFusionTag);
    // Every character but the two quote marks goes to the first rule, and the double quote starts
    // a string scan; the apostrophe matches neither rule.
    charRule(s, cfTable, CharClass(anyChar & ~CharClass::of("'\"")), token::ColdFusionTag, cf,
             Extension::run(CharClass{}, true, {anyChar}, false));
    charRule(s, cfTable, CharClass::of("\""), token::ColdFusionTag, cf,
             Extension::scan(Scanner::DoubleQuotedString));

    // Script state.
    const StateSet script{state::Script};
    // "</script" takes any follow class, and through the ScriptClose effect it is the only way out
    // of state 2.
    keyword(s, "</script", token::ScriptClose, script, any);
    continuation(s, token::ScriptClose, toGt);
    // Inside a script, "<!--" runs to the carriage return, which is left out of the body, and
    // "-->" is a token of its own with no continuation.
    keyword(s, "<!--", token::ScriptHtmlComment, script, any);
    continuation(s, token::ScriptHtmlComment,
                 Extension::run(CharClass(anyChar & ~CharClass::of("\r")), true,
                                {CharClass::of("\r")}, false));
    keyword(s, "-->", token::ScriptCommentEnd, script, any);
    keyword(s, "//", token::ScriptLineComment, script, any);
    continuation(s, token::ScriptLineComment, Extension::scan(Scanner::ScriptLineComment));
    keyword(s, "/*", token::ScriptBlockComment, script, any);
    continuation(s, token::ScriptBlockComment, blockComment);
    keywords(s, {"abstract",     "boolean", "break",      "byte",     "case",      "catch",
                 "char",         "class",   "const",      "continue", "default",   "do",
                 "double",       "else",    "extends",    "false",    "final",     "finally",
                 "float",        "for",     "function",   "goto",     "if",        "implements",
                 "import",       "in",      "instanceof", "int",      "interface", "long",
                 "native",       "new",     "null",       "package",  "private",   "protected",
                 "public",       "return",  "short",      "static",   "super",     "switch",
                 "synchronized", "this",    "throw",      "throws",   "transient", "true",
                 "try",          "var",     "void",       "while",    "with"},
             token::ScriptKeyword, script, wordEnd);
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
             token::ScriptMethod, script, wordEnd);
    // Operators take any following character. Multi-character entries such as ">>>=" share
    // prefixes with shorter ones such as ">" and ">>".
    keywords(s, {",",  "=",  "+=", "-=", "*=", "/=",  "%=", "<<=", ">>=", ">>>=", "&=",
                 "^=", "|=", "?:", "||", "&&", "|",   "^",  "&",   "==",  "!=",   "<",
                 "<=", ">",  ">=", "<<", ">>", ">>>", "+",  "-",   "*",   "/",    "%",
                 "!",  "~",  "++", "--", "(",  ")",   "[",  "]",   "."},
             token::ScriptSymbol, script, any);
    // A "0" starts a hex number only when X or x comes next; any other zero falls to the digit
    // rule in the script table. The run then covers hex digits and X or x, so "0x1F" is one token.
    keyword(s, "0", token::ScriptHexNumber, script, xX);
    continuation(s, token::ScriptHexNumber,
                 Extension::run(CharClass(hex | CharClass::of("Xx")), false, {~hex}, false));

    CharTable& scriptTable = stateTable(s, state::Script);
    charRule(s, scriptTable, controlOrSpace, token::ScriptBlanks, script,
             Extension::run(controlOrSpace, true, {~controlOrSpace}, false));
    charRule(s, scriptTable, CharClass::of("\""), token::ScriptString, script,
             Extension::scan(Scanner::EscapedString));
    charRule(s, scriptTable, CharClass(CharClass::digits() | CharClass::of(".")),
             token::ScriptNumber, script, Extension::scan(Scanner::Number));
    // Colons and braces in a script get the punctuation token, which the map sends to the bold
    // Punctuation style.
    charRule(s, scriptTable, CharClass::of(":{}"), token::ScriptPunctuation, script,
             Extension::run(CharClass{}, true, {CharClass::everything()}, false));
    charRule(s, scriptTable, identStart, token::ScriptIdentifier, script,
             Extension::scan(Scanner::Identifier));

    // Style block: the CSS rules with their own values and styles.
    const StateSet block{state::StyleBlock};
    // These rules apply only while StyleBlock is active; each sub-state then has its own character
    // table for identifiers.
    keyword(s, "</style", token::StyleClose, block, wordEnd);
    continuation(s, token::StyleClose, toGt);
    keywords(s, {"<!--", "-->"}, token::CssHtmlComment, block, any);
    keyword(s, "/*", token::CssComment, block, any);
    continuation(s, token::CssComment, blockComment);
    keyword(s, "{", token::CssOpenBrace, block, any);
    // Which keyword a CSS character yields depends on the sub-state: "{" in the block, "}" only in
    // property or value, "." only in selector, ":" only in property, ";" only in value.
    keyword(s, "}", token::CssCloseBrace, {state::Property, state::Value}, any);
    keyword(s, ".", token::CssClassDot, {state::Selector}, any);
    keyword(s, ":", token::CssColon, {state::Property}, any);
    keyword(s, ";", token::CssSemicolon, {state::Value}, any);
    // "#" followed by a run of hex digits gives a colour token, accepted in the property or value
    // state and coloured as a number.
    keyword(s, "#", token::CssHexColour, {state::Property, state::Value}, any);
    continuation(s, token::CssHexColour, hexRun);
    charRule(s, stateTable(s, state::Selector), identStart, token::CssSelector, {state::Selector},
             Extension::scan(Scanner::Identifier));
    charRule(s, stateTable(s, state::Property), identStart, token::CssProperty, {state::Property},
             Extension::scan(Scanner::Identifier));
    // Only the value state recognises strings and numbers; the selector and property states read
    // identifiers alone.
    CharTable& valueTable = stateTable(s, state::Value);
    charRule(s, valueTable, identStart, token::CssValue, {state::Value},
             Extension::scan(Scanner::Identifier));
    charRule(s, valueTable, CharClass::of("\""), token::CssDoubleQuotedString, {state::Value},
             Extension::scan(Scanner::DoubleQuotedString));
    charRule(s, valueTable, CharClass::of("'"), token::CssSingleQuotedString, {state::Value},
             Extension::scan(Scanner::SingleQuotedString));
    charRule(s, valueTable, CharClass(CharClass::digits() | CharClass::of(".")), token::CssNumber,
             {state::Value}, Extension::scan(Scanner::Number));

    // State effects. Keyword tokens are accepted where their rule applies and in state 0;
    // the ColdFusion value 103 comes from both a keyword (markup) and the state-11 table,
    // so it is accepted in both.
    effect(s, token::ColdFusionTag, {state::Markup, state::ColdFusionTag}, {state::ColdFusionTag},
           {state::Markup});
    // Read against the active sets listed above, the third argument adds states and the fourth
    // removes them. So ColdFusionTag takes {0} to {11}, and ColdFusionTagEnd takes {11} back to
    // {0}.
    effect(s, token::ColdFusionTagEnd, {state::Markup, state::ColdFusionTag}, {state::Markup},
           {state::ColdFusionTag});
    // ScriptOpen takes {0} to {2}; StyleOpen adds 10 and 50, giving {10,50}.
    effect(s, token::ScriptOpen, {state::Markup}, {state::Script}, {state::Markup});
    effect(s, token::StyleOpen, {state::Markup}, {state::StyleBlock, state::Selector},
           {state::Markup, state::Script});
    // Each closing tag removes every state its block can hold, so StyleClose sends {10,53}, or any
    // other style set, straight back to {0}.
    effect(s, token::ScriptClose, {state::Markup, state::Script}, {state::Markup}, {state::Script});
    effect(s, token::StyleClose, {state::Markup, state::StyleBlock}, {state::Markup},
           {state::StyleBlock, state::Selector, state::Property, state::Value});
    // The CSS punctuation steps through the sub-states: "{" takes {10,50} to {10,52}, ":" takes it
    // to {10,53}, ";" back to {10,52}, and "}" from either to {10,50}. Each removal list names the
    // other sub-states, so only one of them stays beside 10.
    effect(s, token::CssOpenBrace, {state::Markup, state::StyleBlock}, {state::Property},
           {state::Selector, state::Value});
    effect(s, token::CssCloseBrace, {state::Markup, state::Property, state::Value},
           {state::Selector}, {state::Property, state::Value});
    effect(s, token::CssColon, {state::Markup, state::Property}, {state::Value},
           {state::Selector, state::Property});
    effect(s, token::CssSemicolon, {state::Markup, state::Value}, {state::Property},
           {state::Selector, state::Value});

    // Each token value the rules produce has exactly one entry, 45 in all; a new token needs its
    // pair here. Several tokens share a style: eight map to Comments.
    const std::pair<TokenValue, StyleNumber> map[] = {
        {token::Tag, style::TagsAttributes},
        {token::Comment, style::Comments},
        {token::ColdFusionComment, style::Comments},
        {token::AspTag, style::AspTags},
        {token::AnchorTag, style::AnchorTags},
        {token::ImageTag, style::ImageTags},
        {token::TableTag, style::TableTags},
        {token::FormTag, style::FormTags},
        {token::MvTag, style::ScriptDefault},
        {token::ColdFusionTag, style::ColdFusionTags},
        {token::ScriptOpen, style::ScriptTags},
        {token::StyleOpen, style::StyleTags},
        {token::Blanks, style::DefaultText},
        {token::SpecialCharacter, style::SpecialCharacters},
        {token::Word, style::DefaultText},
        {token::ColdFusionTagEnd, style::ColdFusionTags},
        {token::ScriptClose, style::ScriptTags},
        {token::ScriptHtmlComment, style::Comments},
        {token::ScriptCommentEnd, style::Comments},
        {token::ScriptLineComment, style::Comments},
        {token::ScriptBlockComment, style::Comments},
        {token::ScriptKeyword, style::ScriptKeywords},
        {token::ScriptMethod, style::ScriptMethods},
        {token::ScriptSymbol, style::ScriptSymbols},
        {token::ScriptHexNumber, style::ScriptNumbers},
        {token::ScriptBlanks, style::DefaultText},
        {token::ScriptString, style::ScriptStrings},
        {token::ScriptNumber, style::ScriptNumbers},
        {token::ScriptPunctuation, style::Punctuation},
        {token::ScriptIdentifier, style::ScriptIdentifiers},
        {token::StyleClose, style::StyleTags},
        {token::CssHtmlComment, style::Comments},
        {token::CssComment, style::Comments},
        {token::CssOpenBrace, style::Punctuation},
        {token::CssCloseBrace, style::Punctuation},
        {token::CssClassDot, style::Punctuation},
        {token::CssColon, style::Punctuation},
        {token::CssSemicolon, style::Punctuation},
        {token::CssHexColour, style::Numbers},
        {token::CssSelector, style::StyleSheetSelectors},
        {token::CssProperty, style::StyleSheetProperties},
        {token::CssValue, style::StyleSheetValues},
        {token::CssDoubleQuotedString, style::Strings},
        {token::CssSingleQuotedString, style::Strings},
        {token::CssNumber, style::Numbers},
    };
    // One mapValue call per pair, in table order.
    for (const auto& [value, st] : map) {
        mapValue(s, value, st);
    }
    // Returned by value to htmlScheme, which stores it.
    return s;
}

} // namespace

// The scheme is built on the first call only. The function-local static is initialised once even
// when first calls run at the same time, and every caller gets the same object for the program's
// lifetime.
const Scheme& htmlScheme()
{
    static const Scheme s = makeHtmlScheme();
    return s;
}

} // namespace ostinel::highlighting
