#pragma once
// The tolerant parser of CSS Syntax Level 3 (with CSS Nesting): rules, at-rules and
// declarations with their positions, recovering from every error as the standard says, so
// a bad declaration never loses the rest of its block.
//
// It reads as a stream and hands each item to a handler as soon as it is complete, so
// memory stays bounded by the largest single prelude or declaration, and it keeps no call
// stack per nesting level (10,000 nested blocks are a vector of 10,000 entries):
//
//   struct Printer : StylesheetHandler {
//       void declaration(const Declaration& d) override { ... d.name, d.value.values() ... }
//   };
//   Printer p;
//   parseStylesheet(text, p);
//
// Every block is read the same way, as the standard reads a block's contents: declarations
// and rules in any order (`.a { color: red; .b { } @media print { color: blue } }`).
// Which at-rule allows what is for the checker to decide; the parser keeps every prelude
// as component values (for @media, @supports, @layer, @container, @import, ...).

#include "stylesheet-editor/css/syntax/ComponentValue.h"
#include "stylesheet-editor/css/syntax/Tokenizer.h"

#include <string>
#include <string_view>

namespace ostinel::css {

struct Declaration
{
    std::string name; // unescaped, as written (custom properties keep their case)
    SourceRange nameRange;
    // The value, without the whitespace around it and without "!important".
    ComponentValueList value;
    bool important = false;
    // From the name to the end of the value ("!important" included, ";" not).
    SourceRange range;

    bool isCustomProperty() const { return name.size() >= 2 && name[0] == '-' && name[1] == '-'; }
};

struct QualifiedRule
{
    // The selector (or keyframe selector), without the whitespace around it.
    ComponentValueList prelude;
    // From the prelude's start to the "{".
    SourceRange preludeRange;
    SourcePosition blockStart; // the "{"
};

struct AtRule
{
    std::string name; // without "@", unescaped
    SourceRange nameRange;
    // Everything between the name and the block or ";", whitespace around it removed.
    ComponentValueList prelude;
    bool hasBlock = false;
    // From the "@" to the "{" (with a block) or to the end of the rule (without one).
    SourceRange range;
};

struct BlockEnd
{
    SourcePosition position; // the "}", or the end of input
    bool unclosed = false;   // the input ended first
};

class StylesheetHandler
{
public:
    virtual ~StylesheetHandler() = default;
    // A style (or keyframe) rule: its block's contents follow, then endBlock().
    virtual void qualifiedRule(const QualifiedRule&) {}
    // An at-rule: when it has a block, its contents follow, then endBlock().
    virtual void atRule(const AtRule&) {}
    virtual void declaration(const Declaration&) {}
    virtual void endBlock(const BlockEnd&) {}
    virtual void parseError(const ParseError&) {}
};

// Parses a whole stylesheet held in memory.
void parseStylesheet(std::string_view text, StylesheetHandler& handler);
// Parses a stylesheet read piece by piece from `source`.
void parseStylesheet(TextSource& source, StylesheetHandler& handler);

// Parses one list of component values (a value typed in a field, a test's input).
ComponentValueList parseComponentValues(std::string_view text);

} // namespace ostinel::css
