// The tokenizer on what the corpus does not cover: line and column counting, the
// standard's preprocessing (CR LF, FF, NUL, invalid UTF-8), errors and their positions, and
// a stream split at every byte giving the same tokens as the whole text.
#include "stylesheet-editor/css/syntax/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ostinel::css;

namespace {

struct Read
{
    std::vector<Token> tokens;
    std::vector<ParseError> errors;
};

Read tokenize(Tokenizer& t)
{
    Read r;
    t.setErrorHandler([&](const ParseError& e) { r.errors.push_back(e); });
    Token tok;
    while (t.next(tok))
        r.tokens.push_back(tok);
    return r;
}

Read tokenize(std::string_view text)
{
    Tokenizer t(text);
    return tokenize(t);
}

// Hands the text over in pieces of `step` bytes.
class Pieces : public TextSource
{
public:
    Pieces(std::string_view text, std::size_t step)
        : text_(text)
        , step_(step)
    {}
    bool read(std::string& out) override
    {
        if (pos_ >= text_.size())
            return false;
        out.append(text_.substr(pos_, step_));
        pos_ += step_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t step_;
    std::size_t pos_ = 0;
};

// "ident:a@1:1" per token, whitespace as "ws".
std::string describe(const Read& r)
{
    std::string out;
    for (const Token& t : r.tokens) {
        if (!out.empty())
            out += ' ';
        out += tokenTypeName(t.type);
        if (!t.value.empty())
            out += ":" + t.value;
        if (!t.unit.empty())
            out += ":" + t.unit;
        out +=
            "@" + std::to_string(t.range.begin.line) + "." + std::to_string(t.range.begin.column);
    }
    return out;
}

} // namespace

TEST(Tokenizer, LinesAndColumns)
{
    struct Case
    {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"a\nb", "ident:a@1.1 whitespace@1.2 ident:b@2.1"},
        // CR LF is one line break; CR and FF alone are one each.
        {"a\r\nb\rc\fd", "ident:a@1.1 whitespace@1.2 ident:b@2.1 whitespace@2.2 ident:c@3.1 "
                         "whitespace@3.2 ident:d@4.1"},
        // Columns count code points, not bytes.
        {"\xD0\xB6\xD0\xB6 x", "ident:\xD0\xB6\xD0\xB6@1.1 whitespace@1.3 ident:x@1.4"},
        // Comments are dropped but their lines count.
        {"/* a\n\n */b", "ident:b@3.4"},
        // An escaped line break inside a string is no line of the value, but a line.
        {"'a\\\r\nb' c", "string:ab@1.1 whitespace@2.3 ident:c@2.4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(tokenize(c.text)), c.want) << c.text;
}

TEST(Tokenizer, PreprocessingReplacesNulAndInvalidUtf8)
{
    struct Case
    {
        std::string text;
        std::string want;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {std::string("a\0b", 3), "ident:a" + fffd + "b@1.1"},
        {"a\xFF"
         "b",
         "ident:a" + fffd + "b@1.1"},
        // A lone continuation byte and a truncated sequence each read as one U+FFFD.
        {"\x80", "ident:" + fffd + "@1.1"},
        {"x\xE2\x82", "ident:x" + fffd + "@1.1"},
        // A surrogate written in UTF-8 is invalid: each byte of it is one U+FFFD, as the
        // encoding standard's decoder has it.
        {"\xED\xA0\x80", "ident:" + fffd + fffd + fffd + "@1.1"},
        {"'\\0'", "string:" + fffd + "@1.1"},
        {"'\\110000'", "string:" + fffd + "@1.1"},
        {"'\\d800'", "string:" + fffd + "@1.1"},
        {std::string("'\\\0'", 4), "string:" + fffd + "@1.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(tokenize(c.text)), c.want);
}

TEST(Tokenizer, ErrorsAndWhereTheyAre)
{
    struct Case
    {
        std::string text;
        ParseErrorKind kind;
        std::uint32_t line, column;
        std::string tokens;
    };
    const Case cases[] = {
        {"a /* never closed", ParseErrorKind::UnterminatedComment, 1, 18,
         "ident:a@1.1 whitespace@1.2"},
        {"'abc", ParseErrorKind::UnterminatedString, 1, 5, "string:abc@1.1"},
        {"'ab\nc'", ParseErrorKind::NewlineInString, 1, 4,
         "bad-string:ab@1.1 whitespace@1.4 ident:c@2.1 string@2.2"},
        {"url(a", ParseErrorKind::UnterminatedUrl, 1, 6, "url:a@1.1"},
        {"url(a b) x", ParseErrorKind::BadUrl, 1, 7, "bad-url@1.1 whitespace@1.9 ident:x@1.10"},
        {"url(a\"b) x", ParseErrorKind::BadUrl, 1, 6, "bad-url@1.1 whitespace@1.9 ident:x@1.10"},
        {"\\\nx", ParseErrorKind::InvalidEscape, 1, 1, "delim@1.1 whitespace@1.2 ident:x@2.1"},
        {"a\\", ParseErrorKind::InvalidEscape, 1, 3, "ident:a\xEF\xBF\xBD@1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Read r = tokenize(c.text);
        EXPECT_EQ(describe(r), c.tokens);
        ASSERT_FALSE(r.errors.empty());
        EXPECT_EQ(r.errors.front().kind, c.kind);
        EXPECT_EQ(r.errors.front().position.line, c.line);
        EXPECT_EQ(r.errors.front().position.column, c.column);
    }
}

TEST(Tokenizer, AStreamCutAnywhereReadsAsTheWholeText)
{
    const std::string text = "@media (min-width: 10.5e1px) {\r\n  a:hover::before { content: "
                             "'\\201C x\\\r\ny'; background: url( a.png ) #fff; }\r\n"
                             "/* note */ <!-- --> \xD0\xB6\xE2\x82\xAC\xF0\x9F\x98\x80 -.5% "
                             "+3 1e-2 U+0-7F \\31 23 'end";
    const Read whole = tokenize(text);
    for (std::size_t step : {1u, 2u, 3u, 7u, 64u}) {
        SCOPED_TRACE(step);
        Pieces pieces(text, step);
        Tokenizer t(pieces);
        const Read streamed = tokenize(t);
        ASSERT_EQ(describe(streamed), describe(whole));
        for (std::size_t i = 0; i < whole.tokens.size(); ++i) {
            EXPECT_EQ(streamed.tokens[i].range, whole.tokens[i].range);
            EXPECT_EQ(streamed.tokens[i].number, whole.tokens[i].number);
        }
        ASSERT_EQ(streamed.errors.size(), whole.errors.size());
    }
}

TEST(Tokenizer, NumbersKeepTheirRepresentation)
{
    const Read r = tokenize("+.5 -0 1E3 10px 1e-x 2.50%");
    ASSERT_EQ(r.tokens.size(), 11u);
    EXPECT_EQ(r.tokens[0].value, "+.5");
    EXPECT_EQ(r.tokens[0].number, 0.5);
    EXPECT_EQ(r.tokens[4].number, 1000);
    EXPECT_EQ(r.tokens[4].numberType, NumberType::Number);
    EXPECT_EQ(r.tokens[6].unit, "px");
    EXPECT_EQ(r.tokens[6].numberType, NumberType::Integer);
    // "1e-x" is 1 with the unit "e-x".
    EXPECT_EQ(r.tokens[8].type, TokenType::Dimension);
    EXPECT_EQ(r.tokens[8].unit, "e-x");
    EXPECT_EQ(r.tokens[10].type, TokenType::Percentage);
    EXPECT_EQ(r.tokens[10].value, "2.50");
}
