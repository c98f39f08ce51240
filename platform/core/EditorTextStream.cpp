#include "platform/core/EditorTextStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <iconv.h>

namespace platform {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Each byte's Windows-1251 character as UTF-8 (one to three bytes), from the C library's
// converter (no Qt here, so the command-line tools start without it). The one byte the
// code page leaves undefined, 0x98, stands for the control character of the same number,
// as Qt's and the desktop's converters have it, so no byte is lost; without the converter
// every byte stands for that character.
struct Cp1251Char
{
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
};

Cp1251Char sameNumber(unsigned b)
{
    Cp1251Char c;
    if (b < 0x80) {
        c.bytes[0] = static_cast<char>(b);
        c.length = 1;
    } else {
        c.bytes[0] = static_cast<char>(0xC0 | (b >> 6));
        c.bytes[1] = static_cast<char>(0x80 | (b & 0x3F));
        c.length = 2;
    }
    return c;
}

const std::array<Cp1251Char, 256>& cp1251Chars()
{
    static const std::array<Cp1251Char, 256> table = [] {
        std::array<Cp1251Char, 256> t;
        const iconv_t converter = ::iconv_open("UTF-8", "CP1251");
        const bool haveConverter = converter != reinterpret_cast<iconv_t>(-1);
        for (unsigned b = 0; b < 256; ++b) {
            Cp1251Char& c = t[b];
            c = sameNumber(b);
            if (!haveConverter) {
                continue;
            }
            char in = static_cast<char>(b);
            char* inAt = &in;
            std::size_t inLeft = 1;
            std::array<char, 8> out{};
            char* outAt = out.data();
            std::size_t outLeft = out.size();
            if (::iconv(converter, &inAt, &inLeft, &outAt, &outLeft) !=
                static_cast<std::size_t>(-1)) {
                const auto length = static_cast<std::size_t>(outAt - out.data());
                if (length >= 1 && length <= c.bytes.size()) {
                    c.length = static_cast<std::uint8_t>(length);
                    std::memcpy(c.bytes.data(), out.data(), length);
                }
            }
            ::iconv(converter, nullptr, nullptr, nullptr, nullptr); // a fresh state each time
        }
        if (haveConverter) {
            ::iconv_close(converter);
        }
        return t;
    }();
    return table;
}

// The length a lead byte announces, 1 for a byte that cannot start a sequence; and the
// range the second byte must fall in (no overlong forms, no surrogates, nothing above
// U+10FFFF).
struct Lead
{
    std::size_t length = 1;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
};

Lead leadOf(unsigned char b)
{
    if (b >= 0xC2 && b <= 0xDF) {
        return {2};
    }
    if (b >= 0xE0 && b <= 0xEF) {
        return {3, static_cast<unsigned char>(b == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(b == 0xED ? 0x9F : 0xBF)};
    }
    if (b >= 0xF0 && b <= 0xF4) {
        return {4, static_cast<unsigned char>(b == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(b == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

enum class Sequence { Valid, Invalid, CutShort };

// The multi-byte sequence at s[0] with `available` bytes readable.
Sequence sequenceAt(const unsigned char* s, std::size_t available, std::size_t& length)
{
    const Lead lead = leadOf(s[0]);
    length = lead.length;
    if (lead.length == 1) {
        return Sequence::Invalid;
    }
    const std::size_t readable = std::min(lead.length, available);
    if (readable > 1 && (s[1] < lead.lo || s[1] > lead.hi)) {
        return Sequence::Invalid;
    }
    for (std::size_t k = 2; k < readable; ++k) {
        if ((s[k] & 0xC0) != 0x80) {
            return Sequence::Invalid;
        }
    }
    return readable < lead.length ? Sequence::CutShort : Sequence::Valid;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Non-zero when one of the eight bytes of `w` is `c`.
inline std::uint64_t hasByte(std::uint64_t w, unsigned char c)
{
    const std::uint64_t v = w ^ (kOnes * c);
    return (v - kOnes) & ~v & kHighBits;
}

bool validUtf8(const unsigned char* s, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, s + i, 8);
            if ((w & kHighBits) == 0) {
                i += 8;
                continue;
            }
        }
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 1;
        if (sequenceAt(s + i, n - i, length) != Sequence::Valid) {
            return false;
        }
        i += length;
    }
    return true;
}

// Where a sequence that the end of the chunk cuts short starts, or n.
std::size_t cutShortTail(const unsigned char* s, std::size_t n)
{
    for (std::size_t k = 1; k <= std::min<std::size_t>(3, n); ++k) {
        const unsigned char b = s[n - k];
        if ((b & 0xC0) == 0x80) {
            continue;
        }
        return leadOf(b).length > k ? n - k : n;
    }
    return n;
}

const unsigned char* bytesOf(std::string_view s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

} // namespace

void Utf8Check::feed(std::string_view bytes)
{
    if (!started_) {
        const std::size_t take = std::min(3 - head_.size(), bytes.size());
        head_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (head_.size() < 3) {
            return;
        }
        started_ = true;
        const std::string head = std::move(head_);
        if (head != kBom) {
            feed(head);
        }
    }
    if (!valid_) {
        return;
    }
    if (!carry_.empty()) {
        const std::size_t need = leadOf(static_cast<unsigned char>(carry_[0])).length;
        const std::size_t take = std::min(need - carry_.size(), bytes.size());
        carry_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (carry_.size() < need) {
            return;
        }
        valid_ = validUtf8(bytesOf(carry_), carry_.size());
        carry_.clear();
    }
    const std::size_t cut = cutShortTail(bytesOf(bytes), bytes.size());
    valid_ = valid_ && validUtf8(bytesOf(bytes), cut);
    carry_.assign(bytes.substr(cut));
}

bool Utf8Check::finish()
{
    if (!started_) {
        started_ = true;
        const std::string head = std::move(head_);
        feed(head.starts_with(kBom) ? std::string_view(head).substr(3) : std::string_view(head));
    }
    valid_ = valid_ && carry_.empty();
    carry_.clear();
    return valid_;
}

EditorTextDecoder::EditorTextDecoder(TextEncoding encoding)
    : encoding_(encoding)
{
    // UTF-8 text needs the table only for a byte that is not UTF-8, which is rare: the
    // codec behind it is loaded only then.
    if (encoding_ == TextEncoding::Windows1251) {
        cp1251Chars();
    }
}

std::size_t EditorTextDecoder::decode(std::string_view bytes, char* out)
{
    char* o = out;
    if (!started_) {
        const std::size_t take = std::min(3 - head_.size(), bytes.size());
        head_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (head_.size() < 3) {
            return 0;
        }
        started_ = true;
        std::string_view head = head_;
        if (encoding_ == TextEncoding::Utf8 && head == kBom) {
            head = {};
        }
        o += decodeBody(head, false, o);
    }
    o += decodeBody(bytes, false, o);
    return static_cast<std::size_t>(o - out);
}

std::size_t EditorTextDecoder::finish(char* out)
{
    char* o = out;
    if (!started_) {
        started_ = true;
        std::string_view head = head_;
        if (encoding_ == TextEncoding::Utf8 && head.starts_with(kBom)) {
            head.remove_prefix(3);
        }
        o += decodeBody(head, false, o);
    }
    o += decodeBody({}, true, o);
    return static_cast<std::size_t>(o - out);
}

std::size_t EditorTextDecoder::decodeBody(std::string_view bytes, bool final, char* out)
{
    char* o = out;
    if (encoding_ == TextEncoding::Windows1251) {
        windows1251(bytesOf(bytes), bytes.size(), o);
        return static_cast<std::size_t>(o - out);
    }
    if (!carry_.empty()) {
        // The cut sequence with the first bytes of this chunk, which complete it if it
        // can be completed at all.
        std::string joined = carry_;
        joined.append(bytes.substr(0, 4));
        const bool all = bytes.size() <= 4;
        const std::size_t used = utf8(bytesOf(joined), joined.size(), final && all, o);
        if (used < carry_.size()) {
            carry_ = joined.substr(used); // still cut short: the chunk was tiny
            return static_cast<std::size_t>(o - out);
        }
        bytes.remove_prefix(used - carry_.size());
        carry_.clear();
    }
    const std::size_t used = utf8(bytesOf(bytes), bytes.size(), final, o);
    carry_.assign(bytes.substr(used));
    return static_cast<std::size_t>(o - out);
}

// UTF-8 copied as it is, with line breaks as CR LF; stops before a sequence cut short by
// the end unless `final`. Returns the bytes used.
std::size_t EditorTextDecoder::utf8(const unsigned char* s, std::size_t n, bool final, char*& out)
{
    char* o = out;
    std::size_t i = 0;
    while (i < n) {
        // Plain ASCII without line breaks, eight bytes at a time; in a word with a line
        // break or a non-ASCII byte, the bytes before it (the lowest bit of the mask marks
        // the first such byte exactly).
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, s + i, 8);
            const std::uint64_t special = (w & kHighBits) | hasByte(w, '\n') | hasByte(w, '\r');
            const unsigned plain = special == 0 ? 8 : unsigned(std::countr_zero(special)) / 8;
            if (plain > 0) {
                std::memcpy(o, &w, 8); // the text has room for it: see maxTextSize()
                o += plain;
                i += plain;
                afterCr_ = false;
                continue;
            }
        }
        const unsigned char b = s[i];
        if (b < 0x80) {
            if (b == '\r' || (b == '\n' && !afterCr_)) {
                *o++ = '\r';
                *o++ = '\n';
            } else if (b != '\n') {
                *o++ = static_cast<char>(b);
            }
            afterCr_ = b == '\r';
            ++i;
            continue;
        }
        afterCr_ = false;
        std::size_t length = 1;
        const Sequence seq = sequenceAt(s + i, n - i, length);
        if (seq == Sequence::Valid) {
            std::memcpy(o, s + i, length);
            o += length;
            i += length;
            continue;
        }
        if (seq == Sequence::CutShort && !final) {
            break;
        }
        const Cp1251Char& c = cp1251Chars()[b];
        std::memcpy(o, c.bytes.data(), c.length);
        o += c.length;
        ++invalid_;
        ++i;
    }
    out = o;
    return i;
}

void EditorTextDecoder::windows1251(const unsigned char* s, std::size_t n, char*& out)
{
    const auto& cp1251 = cp1251Chars();
    char* o = out;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            if (b == '\r' || (b == '\n' && !afterCr_)) {
                *o++ = '\r';
                *o++ = '\n';
            } else if (b != '\n') {
                *o++ = static_cast<char>(b);
            }
        } else {
            const Cp1251Char& c = cp1251[b];
            std::memcpy(o, c.bytes.data(), c.length);
            o += c.length;
        }
        afterCr_ = b == '\r';
    }
    out = o;
}

} // namespace platform
