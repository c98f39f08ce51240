/*
 * Decides how raw file bytes are read as editor text. A UTF-8 byte order mark is stripped, bytes
 * that pass isValidUtf8 are taken as UTF-8, and anything else is decoded byte by byte as
 * Windows-1251 through a table built once from QtCore's decoder. Either way, the result goes
 * through normaliseToCrLf, so every line break ends up as CR LF.
 */
#include "stylesheet-editor/highlighting/cli/EditorText.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <cstring>

namespace ostinel::highlighting {

bool isValidUtf8(std::string_view bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // ASCII eight bytes at a time.
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = s[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        // lo and hi bound the second byte, which rejects overlong forms (E0 needs A0 or more, F0
        // needs 90 or more), surrogates, and code points past U+10FFFF (F4 allows at most 8F).
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0) {
                lo = 0xA0;
            } else if (b == 0xED) {
                hi = 0x9F; // no surrogates
            }
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0) {
                lo = 0x90;
            } else if (b == 0xF4) {
                hi = 0x8F;
            }
        } else {
            // Continuation bytes used as leads, C0, C1 and F5 to FF all fail here.
            return false;
        }
        // A sequence that the end of the text cuts short counts as invalid.
        if (i + len > n || s[i + 1] < lo || s[i + 1] > hi) {
            return false;
        }
        for (std::size_t k = 2; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                return false;
            }
        }
        i += len;
    }
    return true;
}

std::string normaliseToCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32 + 16);
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* brk = p;
        while (brk < end && *brk != '\r' && *brk != '\n') {
            ++brk;
        }
        out.append(p, brk);
        if (brk == end) {
            break;
        }
        out += "\r\n";
        // CR LF is consumed as one break; e.g. "a\rb\nc\r\n" becomes "a\r\nb\r\nc\r\n".
        p = (*brk == '\r' && brk + 1 < end && brk[1] == '\n') ? brk + 2 : brk + 1;
    }
    return out;
}

namespace {

// Each byte's character in Windows-1251, as UTF-8, taken from QtCore's decoder once; the
// text is then decoded in one pass with no UTF-16 copy of it.
const std::array<std::string, 256>& cp1251Table()
{
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        QStringDecoder decoder("windows-1251");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            // If the codec is unavailable, each byte maps to the code point of the same value.
            const QString ch = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1))
                                                 : QString(QChar(static_cast<char16_t>(b)));
            t[static_cast<std::size_t>(b)] = ch.toUtf8().toStdString();
        }
        return t;
    }();
    return table;
}

} // namespace

std::string editorText(std::string_view fileBytes)
{
    std::string_view body = fileBytes;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") {
        body.remove_prefix(3);
    }
    if (isValidUtf8(body)) {
        return normaliseToCrLf(body);
    }
    const auto& table = cp1251Table();
    std::string utf8;
    utf8.reserve(fileBytes.size() + fileBytes.size() / 4);
    for (char c : fileBytes) {
        const auto b = static_cast<unsigned char>(c);
        // ASCII bytes are copied as they are; only bytes from 0x80 up go through the table.
        if (b < 0x80) {
            utf8 += c;
        } else {
            utf8 += table[b];
        }
    }
    return normaliseToCrLf(utf8);
}

} // namespace ostinel::highlighting
