#pragma once
// What the stream's reading and writing threads pass between them, and the fixed output
// buffer in front of the output (internal to the tool's library).

#include "stylesheet-editor/highlight-tool/HighlightStream.h"

#include <cstddef>
#include <memory>
#include <string>

namespace ostinel::highlighting::stream {

// A writer is handed at most this much text (and at most kRunsPerCall runs) at a time, so
// what one call adds to the output buffer is bounded: an escape is at most eight bytes per
// byte of text, a tag at most 40 bytes per run.
constexpr std::size_t kSlice = 16 << 10;
constexpr std::size_t kRunsPerCall = 512;
constexpr std::size_t kSliceOutput = 8 * kSlice + 40 * kRunsPerCall;

// A buffer of fixed size in front of the output; it is never allowed to grow.
class OutputBuffer
{
public:
    OutputBuffer(ByteOutput& output, std::size_t size)
        : output_(output)
        , size_(size)
    {
        bytes.reserve(size_ + kSliceOutput);
    }
    void flushIfFull()
    {
        if (bytes.size() >= size_) {
            flush();
        }
    }
    void flush()
    {
        if (!bytes.empty()) {
            output_.write(bytes);
            bytes.clear();
        }
    }
    std::string bytes;

private:
    ByteOutput& output_;
    std::size_t size_;
};

// What the reading thread hands to the writing thread: tokens (for the listing) or runs of
// one style no longer than kSlice bytes with their text (for the writers). The tokenizer
// writes either straight into the block's fixed array.
constexpr std::size_t kBlockText = 64 << 10;
constexpr std::size_t kBlockItems = 8 << 10;

struct Block
{
    std::size_t base = 0; // offset of the block's first byte in the whole text
    std::string text;     // the runs' text; empty for the listing, which needs none
    std::unique_ptr<Tokenizer::StyleRun[]> runs;
    std::unique_ptr<Tokenizer::TokenRun[]> tokens;
    std::size_t count = 0; // runs or tokens filled
    bool full() const { return count == kBlockItems || text.size() >= kBlockText; }
};

} // namespace ostinel::highlighting::stream
