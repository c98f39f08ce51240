#pragma once
// The two encodings the programs read and write text files in: UTF-8, or Windows-1251 for
// files that are not valid UTF-8. Plain C++, so the command-line tools share it without Qt.

namespace platform {

enum class TextEncoding { Utf8, Windows1251 };

} // namespace platform
