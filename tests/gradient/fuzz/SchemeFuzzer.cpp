// Fuzzes the scheme file reader: any bytes read as a scheme and saved back unchanged give
// the same lines byte for byte (a NUL byte ends the file, the UTF-8 byte order mark stays,
// every line ends in CR LF), and the saved file reads back as the same list.

#include "gradient/core/SchemeFormat.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Reports the line of the property that failed, then stops the fuzzer.
void check(bool ok, int line = __builtin_LINE())
{
    if (!ok) {
        std::fprintf(stderr, "property at line %d failed\n", line);
        std::abort();
    }
}

// The file as saving it unchanged must write it, worked out byte by byte.
QByteArray savedUnchanged(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes = bytes.first(nul);
    }
    QByteArray out;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        out += "\xEF\xBB\xBF";
        bytes = bytes.sliced(3);
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            continue;
        }
        out += bytes.sliced(start, i - start);
        out += "\r\n";
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < bytes.size()) {
        out += bytes.sliced(start);
        out += "\r\n";
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const gradient::SchemeText scheme = gradient::parseSchemeBytes(bytes);
    for (const QString& entry : scheme.entries) {
        check(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')) &&
              !entry.contains(QChar(u'\0')));
    }

    const QByteArray saved = gradient::formatSchemeBytes(scheme.entries, scheme.source);
    check(saved == savedUnchanged(bytes));

    const gradient::SchemeText again = gradient::parseSchemeBytes(saved);
    check(again.entries == scheme.entries);
    check(gradient::formatSchemeBytes(again.entries, again.source) == saved);

    // The text form of the list agrees with the bytes' form.
    check(gradient::parseScheme(gradient::formatScheme(scheme.entries)) == scheme.entries);
    return 0;
}
