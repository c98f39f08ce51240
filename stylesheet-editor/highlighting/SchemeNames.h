#pragma once
// The names of the built-in schemes' token values, states and styles. The schemes are
// written with them and the tests' tables compare with them, so each line of a scheme
// can be read against the rows that check it. The numbers are the schemes' own: token
// dumps, stored style numbers and the reference files use them.

#include "stylesheet-editor/highlighting/RuleModel.h"

namespace ostinel::highlighting {

// ---------------------------------------------------------------------------------------
// "Cascading Style Sheets"
namespace css {

namespace token {
inline constexpr TokenValue Plain = 0;
inline constexpr TokenValue DoubleQuotedString = 1;
inline constexpr TokenValue SingleQuotedString = 2;
inline constexpr TokenValue Number = 3;
inline constexpr TokenValue UnusedAnchor = 10; // a restart anchor that no rule produces
inline constexpr TokenValue Selector = 11;
inline constexpr TokenValue Property = 13;
inline constexpr TokenValue Value = 14;
inline constexpr TokenValue OpenBrace = 15;  // "{"
inline constexpr TokenValue CloseBrace = 16; // "}"
inline constexpr TokenValue Colon = 17;      // ":"
inline constexpr TokenValue Semicolon = 18;  // ";"
inline constexpr TokenValue Comment = 19;    // "/* ... */"
inline constexpr TokenValue ClassDot = 20;   // "." in a selector
inline constexpr TokenValue HexColour = 21;  // "#339999"
} // namespace token

namespace state {
inline constexpr StateNumber Base = 0; // always active
inline constexpr StateNumber Selector = 50;
inline constexpr StateNumber Property = 52; // inside a declaration block
inline constexpr StateNumber Value = 53;    // after ":"
} // namespace state

namespace style {
inline constexpr StyleNumber DefaultText = 0;
inline constexpr StyleNumber Strings = 1;
inline constexpr StyleNumber Numbers = 3;
inline constexpr StyleNumber Punctuation = 4;
inline constexpr StyleNumber Comments = 10;
inline constexpr StyleNumber Selectors = 11;
inline constexpr StyleNumber Properties = 13;
inline constexpr StyleNumber Values = 14;
} // namespace style

} // namespace css

// ---------------------------------------------------------------------------------------
// "HTML / JS / VBS"
namespace html {

namespace token {
inline constexpr TokenValue Plain = 0;
// Markup.
inline constexpr TokenValue Tag = 6; // "<x", "</x", "<!...>"
inline constexpr TokenValue ScriptOpen = 10;
inline constexpr TokenValue ScriptClose = 11;
inline constexpr TokenValue Comment = 12; // "<!-- ... -->"
inline constexpr TokenValue MvTag = 13;
inline constexpr TokenValue Blanks = 15; // control characters and spaces
inline constexpr TokenValue Word = 16;
inline constexpr TokenValue SpecialCharacter = 17; // "&amp;"
inline constexpr TokenValue FormTag = 22;
inline constexpr TokenValue AnchorTag = 100;
inline constexpr TokenValue ImageTag = 101;
inline constexpr TokenValue TableTag = 102;
inline constexpr TokenValue ColdFusionTag = 103;
inline constexpr TokenValue AspTag = 104;            // "<% ... %>"
inline constexpr TokenValue ColdFusionComment = 106; // "<!--- ... --->"
inline constexpr TokenValue ColdFusionTagEnd = 107;  // ">" closing a ColdFusion tag
inline constexpr TokenValue StyleOpen = 121;
inline constexpr TokenValue StyleClose = 122;
// Script.
inline constexpr TokenValue ScriptCommentEnd = 14; // "-->"
inline constexpr TokenValue ScriptKeyword = 30;
inline constexpr TokenValue ScriptBlanks = 32;
inline constexpr TokenValue ScriptString = 34;
inline constexpr TokenValue ScriptIdentifier = 36;
inline constexpr TokenValue ScriptNumber = 37;
inline constexpr TokenValue ScriptSymbol = 38;
inline constexpr TokenValue ScriptMethod = 39;
inline constexpr TokenValue ScriptHexNumber = 40;    // "0x1F"
inline constexpr TokenValue ScriptBlockComment = 42; // "/* ... */"
inline constexpr TokenValue ScriptLineComment = 43;  // "// ..."
inline constexpr TokenValue ScriptPunctuation = 150; // ":", "{", "}"
inline constexpr TokenValue ScriptHtmlComment = 151; // "<!--" to the end of the line
// Style block.
inline constexpr TokenValue CssHtmlComment = 130; // "<!--" and "-->"
inline constexpr TokenValue CssSelector = 131;
inline constexpr TokenValue CssProperty = 133;
inline constexpr TokenValue CssValue = 134;
inline constexpr TokenValue CssOpenBrace = 135;
inline constexpr TokenValue CssCloseBrace = 136;
inline constexpr TokenValue CssColon = 137;
inline constexpr TokenValue CssSemicolon = 138;
inline constexpr TokenValue CssClassDot = 140;
inline constexpr TokenValue CssNumber = 141;
inline constexpr TokenValue CssDoubleQuotedString = 142;
inline constexpr TokenValue CssSingleQuotedString = 143;
inline constexpr TokenValue CssComment = 144;
inline constexpr TokenValue CssHexColour = 145;
} // namespace token

namespace state {
inline constexpr StateNumber Markup = 0;
inline constexpr StateNumber Script = 2;
inline constexpr StateNumber StyleBlock = 10; // with one of Selector, Property, Value
inline constexpr StateNumber ColdFusionTag = 11;
inline constexpr StateNumber Selector = 50;
inline constexpr StateNumber Property = 52;
inline constexpr StateNumber Value = 53;
} // namespace state

namespace style {
inline constexpr StyleNumber DefaultText = 0;
inline constexpr StyleNumber Numbers = 1;
inline constexpr StyleNumber Strings = 2;
inline constexpr StyleNumber TagsAttributes = 4;
inline constexpr StyleNumber ScriptTags = 9;
inline constexpr StyleNumber Comments = 12;
inline constexpr StyleNumber ScriptDefault = 13;
inline constexpr StyleNumber SpecialCharacters = 17;
inline constexpr StyleNumber FormTags = 22;
inline constexpr StyleNumber ScriptKeywords = 30;
inline constexpr StyleNumber ScriptStrings = 34;
inline constexpr StyleNumber ScriptIdentifiers = 36;
inline constexpr StyleNumber ScriptNumbers = 37;
inline constexpr StyleNumber ScriptSymbols = 38;
inline constexpr StyleNumber ScriptMethods = 39;
inline constexpr StyleNumber AnchorTags = 100;
inline constexpr StyleNumber ImageTags = 101;
inline constexpr StyleNumber TableTags = 102;
inline constexpr StyleNumber ColdFusionTags = 103;
inline constexpr StyleNumber AspTags = 104;
inline constexpr StyleNumber StyleTags = 120;
inline constexpr StyleNumber StyleSheetSelectors = 131;
inline constexpr StyleNumber StyleSheetProperties = 133;
inline constexpr StyleNumber StyleSheetValues = 134;
inline constexpr StyleNumber Punctuation = 150;
} // namespace style

} // namespace html

} // namespace ostinel::highlighting
