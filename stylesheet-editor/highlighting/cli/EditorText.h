#pragma once
// Text as the editor holds it: bytes decoded as UTF-8, or as Windows-1251 when they are
// not valid UTF-8, re-encoded as UTF-8 with every line break as CR LF.

#include <string>
#include <string_view>

namespace ostinel::highlighting {

bool isValidUtf8(std::string_view bytes);
// CR LF, lone LF and lone CR all become CR LF.
std::string normaliseToCrLf(std::string_view text);
// A UTF-8 byte order mark is dropped.
std::string editorText(std::string_view fileBytes);

} // namespace ostinel::highlighting
