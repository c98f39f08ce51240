// ostinel-highlight [--scheme css|html] [--format tokens|html|rtf] [FILE]
//
// Highlights a stylesheet or an HTML page with the editor's schemes. The file (standard
// input when none is named) is read as the editor loads it: UTF-8, or Windows-1251 when it
// is not valid UTF-8, with CR LF line breaks. Offsets in the token listing count bytes of
// that UTF-8 text.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"
#include "stylesheet-editor/highlighting/Writers.h"
#include "stylesheet-editor/highlighting/cli/EditorText.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sys/stat.h>

using namespace ostinel::highlighting;

namespace {

// The text printed for -h and --help, and appended after every argument error so the user sees the
// valid options.
constexpr std::string_view kUsage =
    "usage: ostinel-highlight [--scheme css|html] [--format tokens|html|rtf] [FILE]\n"
    "\n"
    "Highlights FILE (standard input when none is given) with the stylesheet editor's\n"
    "schemes. Without --scheme the scheme follows the file's extension: .htm and .html\n"
    "are HTML, everything else (and standard input) CSS.\n"
    "\n"
    "  tokens  one line per token: START LENGTH VALUE STYLE (byte offsets into the text\n"
    "          as UTF-8 with CR LF line breaks)\n"
    "  html    a standalone HTML page of the coloured text (the default)\n"
    "  rtf     the coloured text as RTF\n";

// The output kind chosen by --format; run starts from Html, so Html is used when the option is
// absent.
enum class Format { Tokens, Html, Rtf };

// Prints the message after the program name on standard error and returns 1, so a caller can
// return its result directly as the exit status.
int fail(const std::string& message)
{
    std::fprintf(stderr, "ostinel-highlight: %s\n", message.c_str());
    return 1;
}

// Output through a large buffer: the listing of a big file is millions of lines.
class Output
{
public:
    // The text waiting to go to standard output; the token listing and both writers append to this
    // one string.
    std::string buffer;
    // Set once a write to standard output comes up short; after that, flushes drop the buffer
    // without writing, and run reports the failure at the end.
    bool failed = false;
    // Called between batches, so output goes out about every kChunk bytes (1 MiB) instead of once
    // per token; the buffer can grow past kChunk by one batch's output before it is written.
    void flushIfFull()
    {
        if (buffer.size() >= kChunk) {
            flush();
        }
    }
    void flush()
    {
        if (!buffer.empty() && !failed) {
            failed = std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size();
        }
        // The buffer is cleared even after a failed write, so memory stays bounded while output is
        // broken.
        buffer.clear();
    }
    static constexpr std::size_t kChunk = 1 << 20;
};

// Reads the stream to its end in 64 KiB pieces; expected only sizes the first reservation. A short
// read ends the loop, and ferror then separates a read error (nullopt) from end of file (the bytes
// so far, possibly none).
std::optional<std::string> readAll(std::FILE* f, std::size_t expected = 0)
{
    std::string bytes;
    bytes.reserve(expected);
    std::array<char, 1 << 16> chunk;
    for (;;) {
        std::size_t got = std::fread(chunk.data(), 1, chunk.size(), f);
        bytes.append(chunk.data(), got);
        // For a 100 000-byte file, the first read returns 65 536 bytes and the second 34 464; the
        // second is short, so the loop stops there.
        if (got < chunk.size()) {
            if (std::ferror(f)) {
                return std::nullopt;
            }
            return bytes;
        }
    }
}

// Opens the file in binary mode, so CR LF pairs reach editorText unchanged; on failure it sets
// error to the path and reason and returns nullopt.
std::optional<std::string> readFile(const std::string& path, std::string& error)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot open '" + path + "': " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat info
    {};
    // fopen can succeed on a folder, so fstat turns that case into a clear message. If fstat
    // fails, info stays zeroed and the read is tried anyway.
    if (::fstat(::fileno(f), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(f);
        error = "cannot read '" + path + "': it is a folder";
        return std::nullopt;
    }
    // A regular file's size is known: read it into one allocation (the read stays
    // chunked, so a file that grows meanwhile is still read whole).
    const std::size_t expected =
        S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 0;
    // errno is cleared so that a read failure which sets no errno is reported as EIO, not as a
    // stale code from earlier.
    errno = 0;
    std::optional<std::string> bytes = readAll(f, expected);
    // Saved before fclose, which may change errno.
    const int readError = errno;
    std::fclose(f);
    if (!bytes) {
        error = "cannot read '" + path + "': " + std::strerror(readError ? readError : EIO);
    }
    return bytes;
}

// Compares the tail of s with suffix, lowering only ASCII A–Z in s, so suffix must already be
// lowercase: "PAGE.HTML" matches ".html" but never ".HTML".
bool endsWithNoCase(std::string_view s, std::string_view suffix)
{
    if (s.size() < suffix.size()) {
        return false;
    }
    s = s.substr(s.size() - suffix.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char a = s[i];
        if (a >= 'A' && a <= 'Z') {
            a = static_cast<char>(a + 32);
        }
        if (a != suffix[i]) {
            return false;
        }
    }
    return true;
}

// Writes v in decimal without a locale; 24 characters hold all 20 digits of the largest 64-bit
// value, so the ignored error code cannot report overflow.
void appendNumber(std::string& out, std::size_t v)
{
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    out.append(buf, end);
}

// Scans the text in batches of up to 4096 tokens until scan returns 0, and passes each run of
// same-styled neighbours to the writer as one slice of text.
template <class Writer>
void writeHighlighted(Writer& writer, const Tokenizer& tokenizer, std::string_view text,
                      Output& out)
{
    Tokenizer::Cursor cursor = tokenizer.begin();
    std::array<Token, 4096> batch;
    while (std::size_t count = tokenizer.scan(text, cursor, batch)) {
        // Neighbouring tokens of one style go out as one run.
        std::size_t i = 0;
        while (i < count) {
            std::size_t j = i + 1;
            while (j < count && batch[j].style == batch[i].style) {
                ++j;
            }
            const std::size_t start = batch[i].start;
            // A run spans from its first token's start to its last token's end. For tokens
            // (0,3,style 2), (3,1,style 2) and (4,5,style 1), the writes are bytes 0–4 in style 2
            // and then 4–9 in style 1. Runs are not joined across batches, so two writes of one
            // style can follow each other.
            const std::size_t end = batch[j - 1].start + batch[j - 1].length;
            writer.write(text.substr(start, end - start), batch[i].style);
            i = j;
        }
        out.flushIfFull();
    }
}

} // namespace

// Parses the arguments, reads and decodes the input, settles the scheme and then writes one of
// three formats through Output; it returns 0, or 1 through fail.
int run(int argc, char** argv)
{
    std::optional<SchemeId> schemeId;
    Format format = Format::Html;
    std::optional<std::string> path;

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Accepts both "--name=value" and "--name value"; the second form uses up the next
        // argument by advancing i. A bare option with nothing after it yields nullopt, which
        // matches no value, so the usage is printed.
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                arg[name.size()] == '=') {
                return arg.substr(name.size() + 1);
            }
            if (arg == name && i + 1 < argc) {
                return std::string_view(argv[++i]);
            }
            return std::nullopt;
        };
        if (arg == "-h" || arg == "--help") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        }
        if (arg == "--scheme" || arg.starts_with("--scheme=")) {
            auto v = value("--scheme");
            if (v == "css") {
                schemeId = SchemeId::Css;
            } else if (v == "html") {
                schemeId = SchemeId::Html;
            } else {
                return fail("--scheme takes css or html\n" + std::string(kUsage));
            }
        } else if (arg == "--format" || arg.starts_with("--format=")) {
            auto v = value("--format");
            if (v == "tokens") {
                format = Format::Tokens;
            } else if (v == "html") {
                format = Format::Html;
            } else if (v == "rtf") {
                format = Format::Rtf;
            } else {
                return fail("--format takes tokens, html or rtf\n" + std::string(kUsage));
            }
        } else if (arg == "-") {
            // "-" selects standard input and forgets any file named earlier, so "a.css -" reads
            // standard input.
            path.reset();
        } else if (arg.starts_with("-")) {
            // Tested after the lone "-" case, so a single dash is never taken for an unknown
            // option.
            return fail("unknown option '" + std::string(arg) + "'\n" + std::string(kUsage));
        } else if (path) {
            return fail("only one file can be highlighted at a time\n" + std::string(kUsage));
        } else {
            path = std::string(arg);
        }
    }

    std::optional<std::string> bytes;
    if (path) {
        std::string error;
        bytes = readFile(*path, error);
        if (!bytes) {
            return fail(error);
        }
    } else {
        bytes = readAll(stdin);
        if (!bytes) {
            return fail("cannot read standard input");
        }
    }
    // The extension decides the scheme only when --scheme was not given, and standard input always
    // gets CSS. "Index.HTM" gets HTML, while "page.xhtml" gets CSS because no dot comes before
    // "html".
    if (!schemeId) {
        const bool html = path && (endsWithNoCase(*path, ".htm") || endsWithNoCase(*path, ".html"));
        schemeId = html ? SchemeId::Html : SchemeId::Css;
    }

    // Every offset the tokenizer returns indexes this decoded string, not the bytes that were
    // read.
    std::string text = editorText(*bytes);
    bytes.reset(); // only the decoded text is needed from here on

    const Tokenizer& tokenizer = Tokenizer::forScheme(*schemeId);
    const Scheme& scheme = tokenizer.scheme();
    Output out;
    // Reserves 64 KiB beyond the flush threshold, leaving room for what is appended before the
    // next flushIfFull.
    out.buffer.reserve(Output::kChunk + (1 << 16));

    switch (format) {
    // The token listing prints every token as four raw numbers and does no run merging.
    case Format::Tokens: {
        Tokenizer::Cursor cursor = tokenizer.begin();
        std::array<Token, 4096> batch;
        while (std::size_t count = tokenizer.scan(text, cursor, batch)) {
            for (std::size_t i = 0; i < count; ++i) {
                const Token& t = batch[i];
                appendNumber(out.buffer, t.start);
                out.buffer += ' ';
                appendNumber(out.buffer, t.length);
                out.buffer += ' ';
                appendNumber(out.buffer, t.value);
                out.buffer += ' ';
                appendNumber(out.buffer, t.style);
                out.buffer += '\n';
            }
            out.flushIfFull();
        }
        break;
    }
    case Format::Html: {
        HtmlWriter writer(scheme, out.buffer);
        // The page title is the path as it was typed, or "stdin" when the text came from standard
        // input.
        std::string title = path ? *path : std::string("stdin");
        writer.begin(title);
        writeHighlighted(writer, tokenizer, text, out);
        writer.end();
        break;
    }
    case Format::Rtf: {
        RtfWriter writer(scheme, out.buffer);
        writer.begin();
        writeHighlighted(writer, tokenizer, text, out);
        writer.end();
        break;
    }
    }
    // Writes whatever is left in the buffer; the fflush that follows brings out errors still held
    // in stdio's own buffer.
    out.flush();
    if (out.failed || std::fflush(stdout) != 0) {
        return fail("cannot write the output");
    }
    return 0;
}

// Exceptions thrown by run become a message and exit status 1; running out of memory gets its own
// message.
int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        return fail("not enough memory for this file");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}
