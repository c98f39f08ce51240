#pragma once
// Highlighting as a stream: bytes are read in chunks, decoded into a window of text,
// tokenized and written out through a buffer of fixed size, so memory does not grow with
// the input. The output is byte for byte what highlighting the whole text at once gives.
//
// The window holds the text from the next token on. A token whose decision looks at the
// end of the window waits for more text; only a token that needs more look-ahead than
// StreamLimits::maxWindow (an unclosed comment, a word many megabytes long) stops the
// stream with an error.

#include "platform/core/EditorTextStream.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostinel::highlighting {

enum class OutputFormat { Tokens, Html, Rtf };

// Where the bytes come from and where the output goes. Both throw StreamError on failure.
class ByteInput
{
public:
    virtual ~ByteInput() = default;
    // Up to `max` bytes into `to`; 0 only at the end of the input.
    virtual std::size_t read(char* to, std::size_t max) = 0;
};

class ByteOutput
{
public:
    virtual ~ByteOutput() = default;
    virtual void write(std::string_view bytes) = 0;
};

struct StreamError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct StreamLimits
{
    std::size_t readChunk = 64 << 10;
    std::size_t window = 256 << 10;   // text kept for look-ahead in the ordinary case
    std::size_t maxWindow = 16 << 20; // the most a single token may need
    std::size_t outputBuffer = 256 << 10;
};

// Highlights all of `input`, decoded by `decoder`, into `output`. `title` names the input
// in the HTML page.
void highlightStream(const Tokenizer& tokenizer, OutputFormat format, std::string_view title,
                     ByteInput& input, platform::EditorTextDecoder& decoder, ByteOutput& output,
                     const StreamLimits& limits = {});

} // namespace ostinel::highlighting
