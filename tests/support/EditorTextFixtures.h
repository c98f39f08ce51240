#pragma once
// Files' bytes and the text the editor holds for them (UTF-8, CR LF line breaks), with the
// encoding they are read in. One table for every reader of files: the text unit, the
// editor and the command-line highlighter all run it.

#include <string>
#include <vector>

namespace fixtures {

struct EditorTextCase
{
    const char* name;
    std::string bytes;
    std::string text; // UTF-8, every line break CR LF
    bool utf8;        // false: read as Windows-1251
    bool hadBom;      // a UTF-8 byte order mark was dropped
};

inline const std::vector<EditorTextCase>& editorTextCases()
{
    using namespace std::string_literals;
    // Windows-1251 letters are written as bytes: "\xcf\xf0\xe8\xe2\xe5\xf2" is "Привет".
    static const std::vector<EditorTextCase> cases = {
        {"every kind of line break", "a\r\nb\nc\rd\n\re\r\r\n\n"s,
         "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\n\r\n"s, true, false},
        {"a lone CR at the very end", "a\r"s, "a\r\n"s, true, false},
        {"UTF-8 letters and an emoji", "\xd0\x96 \xe2\x82\xac \xf0\x9f\x98\x80\n"s,
         "\xd0\x96 \xe2\x82\xac \xf0\x9f\x98\x80\r\n"s, true, false},
        {"byte order mark",
         "\xef\xbb\xbf"
         "a\nb"s,
         "a\r\nb"s, true, true},
        {"byte order mark alone", "\xef\xbb\xbf"s, ""s, true, true},
        {"byte order mark and invalid UTF-8",
         "\xef\xbb\xbf"
         "a \xe6\n"s,
         "\xd0\xbf\xc2\xbb\xd1\x97"
         "a \xd0\xb6\r\n"s,
         false, false},
        {"part of a byte order mark", "\xef\xbb"s, "\xd0\xbf\xc2\xbb"s, false, false},
        {"NUL characters kept",
         "a\x00"
         "b\x00\r\n\x00"s,
         "a\x00"
         "b\x00\r\n\x00"s,
         true, false},
        {"Windows-1251 text", "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0!\r\n"s,
         "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xd0\xbc\xd0\xb8\xd1\x80!\r\n"s, false,
         false},
        {"Windows-1251 with mixed line ends", "\xf6\r\n\xf6\n\xf6\r"s,
         "\xd1\x86\r\n\xd1\x86\r\n\xd1\x86\r\n"s, false, false},
        {"Windows-1251 that is valid UTF-8 too", "\xd0\xb8\xd0\x81"s, "\xd0\xb8\xd0\x81"s, true,
         false},
        {"Windows-1251 punctuation", "\x88 \x93q\x94"s, "\xe2\x82\xac \xe2\x80\x9cq\xe2\x80\x9d"s,
         false, false},
        {"a sequence cut short by the end", "ab\xd0"s, "ab\xd0\xa0"s, false, false},
        {"an overlong form", "\xc0\xaf"s, "\xd0\x90\xd0\x87"s, false, false},
        {"an encoded surrogate", "\xed\xa0\x80"s, "\xd0\xbd\xc2\xa0\xd0\x82"s, false, false},
        {"a code point above U+10FFFF", "\xf4\x90\x80\x80"s, "\xd1\x84\xd1\x92\xd0\x82\xd0\x82"s,
         false, false},
        {"a continuation byte alone", "a\x80z"s, "a\xd0\x82z"s, false, false},
        {"empty", ""s, ""s, true, false},
    };
    return cases;
}

} // namespace fixtures
