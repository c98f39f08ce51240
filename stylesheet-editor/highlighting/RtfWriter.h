#pragma once
// Highlighted text as RTF, coloured with the scheme's styles: the editor's copy and the
// command-line tool's RTF output. The writer takes runs of text with their style number and
// appends to a string, which the caller may flush and clear between runs.
// Text is UTF-8; CR LF, LF and CR all count as one line break.

#include "stylesheet-editor/highlighting/Scheme.h"

#include <array>
#include <string>
#include <string_view>

namespace ostinel::highlighting {

class TokenDocument;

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

// A whole text, tokenized with the scheme.
std::string highlightToRtf(const Scheme& scheme, std::string_view text);
// The bytes [from, to) of the document's text, coloured by the tokens it holds (the
// editor's copy).
std::string documentRangeToRtf(const TokenDocument& document, std::string_view text,
                               std::size_t from, std::size_t to);

} // namespace ostinel::highlighting
