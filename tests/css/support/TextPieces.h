#pragma once
// A text handed to the CSS tokenizer in pieces of a fixed size, as a file read in chunks.

#include "stylesheet-editor/css/syntax/Tokenizer.h"

#include <string>
#include <string_view>

namespace ostinel::css::test {

class TextPieces : public TextSource
{
public:
    TextPieces(std::string_view text, std::size_t step)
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

} // namespace ostinel::css::test
