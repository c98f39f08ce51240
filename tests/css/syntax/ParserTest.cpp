// The parser: what each stylesheet reads as (rules, at-rules, declarations, errors), how it
// recovers, where things are, and that hostile input (deep nesting, huge lines, cut-off
// text) is read in bounded stack and linear time.
#include "stylesheet-editor/css/syntax/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ostinel::css;

namespace {

// Writes each event as a short text: "sel{", "@name prelude{", "@name prelude;",
// "name:value", "name:value!", "}" ("}?" when the input ended first), "E:code".
class Log : public StylesheetHandler
{
public:
    // The events in order, each written as a short text and joined by single spaces.
    std::string text;
    // A copy of each event, kept for tests that check positions and parts.
    std::vector<Declaration> declarations;
    std::vector<QualifiedRule> rules;
    std::vector<AtRule> atRules;
    std::vector<ParseError> errors;
    // qualifiedRule and an at-rule with a block raise depth, endBlock lowers it, and maxDepth
    // keeps the deepest level seen.
    std::size_t depth = 0, maxDepth = 0;

    // A qualified rule is reported only with its block, so it always opens a level that endBlock
    // later closes.
    void qualifiedRule(const QualifiedRule& r) override
    {
        add(serialize(r.prelude.values()) + "{");
        rules.push_back(r);
        maxDepth = std::max(maxDepth, ++depth);
    }
    // An at-rule without a block ends at ';' and gets no endBlock, so only one with a block raises
    // depth.
    void atRule(const AtRule& r) override
    {
        std::string s = "@" + r.name;
        if (!r.prelude.empty())
            s += " " + serialize(r.prelude.values());
        add(s + (r.hasBlock ? "{" : ";"));
        atRules.push_back(r);
        if (r.hasBlock)
            maxDepth = std::max(maxDepth, ++depth);
    }
    // A trailing "!" marks an important declaration; "!important" itself is not part of the value.
    void declaration(const Declaration& d) override
    {
        add(d.name + ":" + serialize(d.value.values()) + (d.important ? "!" : ""));
        declarations.push_back(d);
    }
    // unclosed is set for a block the input ended inside, so "}?" marks a block closed by the end
    // of the text.
    void endBlock(const BlockEnd& e) override
    {
        add(e.unclosed ? "}?" : "}");
        --depth;
    }
    void parseError(const ParseError& e) override
    {
        // The error kind is written as its short code, the text the test cases expect.
        add("E:" + std::string(parseErrorCode(e.kind)));
        errors.push_back(e);
    }

private:
    void add(const std::string& s)
    {
        if (!text.empty())
            text += ' ';
        text += s;
    }
};

// Collects everything one parse of the whole text reports.
Log parse(std::string_view css)
{
    Log log;
    parseStylesheet(css, log);
    return log;
}

} // namespace

TEST(Parser, ReadsStylesheetsAsTheStandardDoes)
{
    struct Case
    {
        const char* css;
        const char* want;
    };
    // Each case pairs a stylesheet with its expected event text. The cases show these rules:
    // "!important" not at the end of a value stays in the value; a bad declaration is dropped up
    // to its ';' and the block goes on; "@foo x" before '}' is reported and still given as a
    // statement; a top-level rule that looks like a custom property is dropped whole; "<!--" and
    // "-->" are skipped at the top level; and an unclosed function and an unclosed block are each
    // reported once.
    const Case cases[] = {
        {"a { color: red; margin : 0 auto }", "a{ color:red margin:0 auto }"},
        {"a{color:red!important;b:c ! IMPORTANT}", "a{ color:red! b:c! }"},
        {"a{x: y !important z}", "a{ x:y !important z }"},
        // Nesting: rules, relaxed selectors and at-rules inside a style rule.
        {".a { color: red; .b { x: 1 } & > c { y: 2 } > d { z: 3 } }",
         ".a{ color:red .b{ x:1 } & > c{ y:2 } > d{ z:3 } }"},
        {"a { b:hover { x: 1 } }", "a{ b:hover{ x:1 } }"},
        {"a { div:not(.x) span { x: 1 } }", "a{ div:not(.x) span{ x:1 } }"},
        {"a { @media (width >= 600px) { color: blue; .c { d: e } } }",
         "a{ @media (width >= 600px){ color:blue .c{ d:e } } }"},
        // Declarations after nested rules are still declarations.
        {"a { .b {} color: red }", "a{ .b{ } color:red }"},
        // At-rules with and without blocks, preludes kept.
        {"@import url(x.css) layer(base) supports(display: grid) screen;",
         "@import url(x.css) layer(base) supports(display: grid) screen;"},
        {"@layer reset, base; @layer base { a { x: 1 } }",
         "@layer reset, base; @layer base{ a{ x:1 } }"},
        {"@container sidebar (min-width: 400px) { .c { x: 1 } }",
         "@container sidebar (min-width: 400px){ .c{ x:1 } }"},
        {"@font-face { font-family: X; src: url(a.woff2) format('woff2') }",
         "@font-face{ font-family:X src:url(a.woff2) format(\"woff2\") }"},
        {"@keyframes k { from { x: 0 } 50% { x: 1 } to { x: 2 } }",
         "@keyframes k{ from{ x:0 } 50%{ x:1 } to{ x:2 } }"},
        {"@page :first { margin: 1in; @top-left { content: 'a' } }",
         "@page :first{ margin:1in @top-left{ content:\"a\" } }"},
        {"@scope (.card) to (.content) { img { x: 1 } }",
         "@scope (.card) to (.content){ img{ x:1 } }"},
        {"@media (400px <= width <= 700px) { a { x: 1 } }",
         "@media (400px <= width <= 700px){ a{ x:1 } }"},
        // Custom properties take anything, blocks included; their case is kept.
        {"a { --Main-Color: { a: b } [x]; --e:; --f: a {b} c }",
         "a{ --Main-Color:{ a: b } [x] --e: --f:a {b} c }"},
        // Recovery: a bad declaration never loses the rest of the block.
        {"a { color red; margin: 0; }", "a{ E:invalid-declaration margin:0 }"},
        {"a { : x; b: c }", "a{ E:invalid-declaration b:c }"},
        {"a { 12px; b: c }", "a{ E:invalid-declaration b:c }"},
        {"a { x: (;) [;] ; y: z }", "a{ x:(;) [;] y:z }"},
        {"a { ;; x: y;; }", "a{ x:y }"},
        {"a { @foo; x: y } b { }", "a{ @foo; x:y } b{ }"},
        {"a { @foo x } b { }", "a{ E:rule-without-block @foo x; } b{ }"},
        // A rule's prelude may run over ";" at the top level.
        {"a; b { x: y }", "a; b{ x:y }"},
        {"} a { }", "E:stray-closing-brace } a{ }"},
        {"--x: y { a: b } c { }", "E:custom-property-like-rule c{ }"},
        {"<!-- a { } --> b { }", "a{ } b{ }"},
        // Unterminated everything.
        {"a { b: c", "a{ b:c E:unclosed-block }?"},
        {"a { b: f(c", "a{ E:unclosed-block b:f(c E:unclosed-block }?"},
        {"a { .b { .c {", "a{ .b{ .c{ E:unclosed-block }? }? }?"},
        {"@media x", "@media x;"},
        {"a", "E:rule-without-block"},
        {"a { b: 'c", "a{ E:unterminated-string b:\"c\" E:unclosed-block }?"},
        // A bad string leaves the declaration whole: the value check rejects it.
        {"a { b: 'c\n; d: e }", "a{ E:newline-in-string b:\"c\" d:e }"},
    };
    // The stylesheet is added to each failure message, since the cases have no names.
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.css).text, c.want) << c.css;
}

TEST(Parser, PositionsOfDeclarationsAndRules)
{
    const Log log = parse("a {\n  color : red !important;\n  @media print {\n  }\n}\n");
    ASSERT_EQ(log.declarations.size(), 1u);
    const Declaration& d = log.declarations[0];
    EXPECT_EQ(d.nameRange.begin.line, 2u);
    EXPECT_EQ(d.nameRange.begin.column, 3u);
    EXPECT_EQ(d.nameRange.begin.offset, 6u);
    EXPECT_EQ(d.nameRange.end.column, 8u);
    // The range ends after "!important", before ";".
    EXPECT_EQ(d.range.end.column, 25u);
    // Whitespace around the value and the "!important" are not among its values, which leaves the
    // one token "red".
    ASSERT_EQ(d.value.values().count(), 1u);
    EXPECT_EQ(d.value.values().begin()->token.range.begin.column, 11u);

    ASSERT_EQ(log.rules.size(), 1u);
    EXPECT_EQ(log.rules[0].preludeRange.begin.column, 1u);
    // blockStart is the position of the '{' itself, in "a {" column 3.
    EXPECT_EQ(log.rules[0].blockStart.column, 3u);
    ASSERT_EQ(log.atRules.size(), 1u);
    EXPECT_EQ(log.atRules[0].nameRange.begin.line, 3u);
    EXPECT_EQ(log.atRules[0].nameRange.begin.column, 3u);
}

TEST(Parser, ComponentValuesNestAndKeepTheirEnds)
{
    // The text starts with two spaces, so "rgb(" begins at column 3; the function runs to column
    // 24, so its end is 25.
    const ComponentValueList list = parseComponentValues("  rgb(1 2 calc(3 + (4))) [a] x  ");
    const ComponentRange top = list.values();
    ASSERT_EQ(top.count(), 5u); // rgb() ws [] ws x: outer whitespace trimmed
    const ComponentValue& rgb = *top.begin();
    // isFunction ignores case, matching "rgb" against "RGB".
    EXPECT_TRUE(rgb.isFunction("RGB"));
    // Inside rgb(): "1", space, "2", space and calc(...), five values.
    EXPECT_EQ(rgb.children().trimmed().count(), 5u);
    EXPECT_EQ(rgb.end.column, 25u);
    EXPECT_EQ(serialize(top), "rgb(1 2 calc(3 + (4))) [a] x");
    // An unclosed function is written back without adding a ')' the input lacked.
    EXPECT_EQ(serialize(parseComponentValues("f(a").values()), "f(a");
}

TEST(Parser, DeepNestingNeedsNoDeepStack)
{
    // Each of these would overflow a parser that recursed once per level.
    const std::size_t depth = 100000;
    // 100000 rules, each opened inside the one before and none closed: all must be reported, each
    // one level deeper.
    std::string rules;
    for (std::size_t i = 0; i < depth; ++i)
        rules += "a:hover{";
    const Log nested = parse(rules);
    EXPECT_EQ(nested.maxDepth, depth);
    EXPECT_EQ(nested.rules.size(), depth);

    // One declaration whose value is 100000 '(' and then 100000 '[', all unclosed, giving one node
    // per open bracket.
    std::string value = "a{b:";
    value += std::string(depth, '(');
    value += std::string(depth, '[');
    const Log deepValue = parse(value);
    ASSERT_EQ(deepValue.declarations.size(), 1u);
    EXPECT_EQ(deepValue.declarations[0].value.nodes().size(), 2 * depth);
}

TEST(Parser, ReadsFromAStreamAsFromTheWholeText)
{
    // Hands out the text 5 bytes at a time, the last piece shorter, so piece edges fall inside
    // tokens; for example "hover" is split across two pieces.
    class Pieces : public TextSource
    {
    public:
        explicit Pieces(std::string_view text)
            : text_(text)
        {}
        bool read(std::string& out) override
        {
            if (pos_ >= text_.size())
                return false;
            out.append(text_.substr(pos_, 5));
            pos_ += 5;
            return true;
        }

    private:
        std::string_view text_;
        std::size_t pos_ = 0;
    };
    const std::string css = "a { b: c; .d:hover { e: f(g) !important } }\n@media x { h { } }";
    Pieces pieces(css);
    Log streamed;
    parseStylesheet(pieces, streamed);
    // Reading in pieces must give the same events, in the same order, as parsing the whole text at
    // once.
    EXPECT_EQ(streamed.text, parse(css).text);
}
