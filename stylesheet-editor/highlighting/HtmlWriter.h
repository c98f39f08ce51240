#pragma once
// Highlighted text as a standalone HTML page, one CSS class per style of the scheme. The
// writer takes runs of text with their style number and appends to a string, which the
// caller may flush and clear between runs (the command-line tool streams this way; it
// appends in pieces of a few kilobytes, see flush()).
// Text is UTF-8; CR LF, LF and CR all count as one line break.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ostinel::highlighting {

class HtmlWriter
{
public:
    HtmlWriter(const Scheme& scheme, std::string& out);
    // The page head with one CSS class per style; `title` is escaped.
    void begin(std::string_view title);
    void write(std::string_view text, StyleNumber style);
    // The runs one after another from the start of `text`, as write() for each.
    void writeRuns(std::string_view text, std::span<const Tokenizer::StyleRun> runs);
    void end();
    // Runs are mostly a few bytes long, so write() gathers its output and appends it to
    // `out` a few kilobytes at a time; flush() appends what is gathered (end() does too).
    void flush();

private:
    char* stageRun(char* p, std::string_view text, StyleNumber style);
    void closeSpan();
    const Scheme& scheme_;
    std::string& out_;
    // The tags that switch to each style: from no open span, and from an open one.
    struct Tag
    {
        std::array<char, 32> bytes{};
        std::size_t length = 0;
    };
    std::array<Tag, 256> open_{};
    std::array<Tag, 256> switchTo_{};
    int current_ = -1; // style of the open span, -1 none
    bool pendingCr_ = false;
    std::array<char, 8192> stage_;
    std::size_t staged_ = 0;
};

// A whole text, tokenized with the scheme, as a page; `title` is escaped.
std::string highlightToHtml(const Scheme& scheme, std::string_view text,
                            std::string_view title = {});

} // namespace ostinel::highlighting
