#pragma once
// The tokenizer of CSS Syntax Level 3, reading a whole text or a stream of pieces.
//
//   Tokenizer t(text);
//   Token tok;
//   while (t.next(tok)) { ... }          // false once tok is EndOfFile
//
// The input is preprocessed as the standard says: CR, CR LF and FF are line breaks, NUL
// and invalid UTF-8 read as U+FFFD. Comments are dropped; every other token is returned.
// Time is linear in the input; memory holds the current token (a 5 MB string is 5 MB).

#include "stylesheet-editor/css/syntax/ParseError.h"
#include "stylesheet-editor/css/syntax/Token.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ostinel::css {

// Text handed over piece by piece (a file read in chunks).
class TextSource
{
public:
    virtual ~TextSource() = default;
    // Appends the next piece (any length, UTF-8 split anywhere) to `out`; false at the end.
    virtual bool read(std::string& out) = 0;
};

class Tokenizer
{
public:
    explicit Tokenizer(std::string_view text);
    explicit Tokenizer(TextSource& source);
    ~Tokenizer();
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // Called with each tokenizer error and where it happened.
    void setErrorHandler(std::function<void(const ParseError&)> handler);

    // The next token; false (with an EndOfFile token) at the end of input.
    bool next(Token& token);

    // Where the next token will start.
    SourcePosition position() const;

private:
    struct State;
    State* state_;
};

} // namespace ostinel::css
