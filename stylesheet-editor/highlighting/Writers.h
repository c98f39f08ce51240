#pragma once
// Highlighted text as a standalone HTML page or as RTF, coloured with a scheme's styles.
// The writers take runs of text with their style number and append to a string, which
// the caller may flush and clear between runs (the command-line tool streams this way;
// HtmlWriter appends in pieces of a few kilobytes, see flush()).
// Text is UTF-8; CR LF, LF and CR all count as one line break.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ostinel::highlighting {

class TokenDocument;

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

class RtfWriter
{
public:
    RtfWriter(const Scheme& scheme, std::string& out);
    // The header: font table with the scheme's font and the colour table of its styles.
    void begin();
    void write(std::string_view text, StyleNumber style);
    void end();

private:
    const Scheme& scheme_;
    std::string& out_;
    std::array<std::string, 256> codes_; // control words that switch to each style
    std::string colourTable_;
    int current_ = -1;
    bool pendingCr_ = false;
    // A character whose UTF-8 bytes the last run cut: finished by the next run, so a text
    // written in pieces gives the same RTF as written whole.
    std::string cut_;
};

// Whole texts, tokenized with the scheme.
std::string highlightToHtml(const Scheme& scheme, std::string_view text,
                            std::string_view title = {});
std::string highlightToRtf(const Scheme& scheme, std::string_view text);
// The bytes [from, to) of the document's text as RTF, coloured by the tokens it holds
// (the editor's copy).
std::string documentRangeToRtf(const TokenDocument& document, std::string_view text,
                               std::size_t from, std::size_t to);

} // namespace ostinel::highlighting
