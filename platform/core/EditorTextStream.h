#pragma once
// The editor's text read chunk by chunk, for readers that must not hold a whole file (the
// command-line highlighter reads files of any size and endless pipes). It gives the same
// text as reading the file whole: UTF-8 without its byte order mark, or Windows-1251 when
// the bytes after the mark are not valid UTF-8, re-encoded as UTF-8 with every line break
// as CR LF.
//
// Whether a file is UTF-8 depends on all of its bytes, so the encoding is decided first
// (Utf8Check over the whole file, or over as much of a pipe as the reader can keep) and
// the decoder is then told which one to use.

#include "platform/core/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Whether a file's bytes after its byte order mark are valid UTF-8, fed in chunks.
class Utf8Check
{
public:
    void feed(std::string_view bytes);
    // False as soon as an invalid sequence was seen.
    bool validSoFar() const { return valid_; }
    // The answer for the whole file: a sequence cut short by the end is invalid.
    bool finish();

private:
    std::string head_;  // the first bytes, until the byte order mark is known
    std::string carry_; // a sequence cut by the end of the last chunk
    bool started_ = false;
    bool valid_ = true;
};

class EditorTextDecoder
{
public:
    explicit EditorTextDecoder(TextEncoding encoding);

    // The most text decode() or finish() writes for `bytes` input bytes.
    static constexpr std::size_t maxTextSize(std::size_t bytes) { return 3 * bytes + 16; }

    // Decodes the next bytes of the file, writing the text at `out` (room for
    // maxTextSize(bytes.size())); returns the length written. A sequence cut by the end
    // of the chunk is held until the next one.
    std::size_t decode(std::string_view bytes, char* out);
    // The end of the file.
    std::size_t finish(char* out);

    // With UTF-8 chosen: bytes that turned out not to be valid UTF-8 (a pipe decided on
    // its first part, a file that changed after the check). Each is decoded as its
    // Windows-1251 character, so no byte is lost.
    std::uint64_t invalidBytes() const { return invalid_; }

private:
    std::size_t decodeBody(std::string_view bytes, bool final, char* out);
    std::size_t utf8(const unsigned char* s, std::size_t n, bool final, char*& out);
    void windows1251(const unsigned char* s, std::size_t n, char*& out);

    TextEncoding encoding_;
    std::string head_;
    std::string carry_;
    bool started_ = false;
    bool afterCr_ = false;
    std::uint64_t invalid_ = 0;
};

} // namespace platform
