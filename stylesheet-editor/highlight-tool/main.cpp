// ostinel-highlight [--scheme css|html] [--format tokens|html|rtf] [FILE]
//
// Highlights a stylesheet or an HTML page with the editor's schemes. The file (standard
// input when none is named) is read as the editor loads it: UTF-8, or Windows-1251 when it
// is not valid UTF-8, with CR LF line breaks. Offsets in the token listing count bytes of
// that UTF-8 text. Reading, highlighting and writing go as a stream (HighlightStream.h);
// how pipes are decided is in ToolInput.h.

#include "platform/core/EditorTextStream.h"
#include "stylesheet-editor/highlight-tool/HighlightStream.h"
#include "stylesheet-editor/highlight-tool/ToolInput.h"
#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

using namespace ostinel::highlighting;

namespace {

// Appended to every message about a bad argument.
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
    "  rtf     the coloured text as RTF\n"
    "\n"
    "The input is read, highlighted and written as a stream, so files of any size and\n"
    "endless pipes take the same memory. A file is UTF-8 unless its bytes are not valid\n"
    "UTF-8, then Windows-1251; a pipe is decided on its first 8 MiB. Exit status 0 on\n"
    "success, 1 with a message on standard error.\n";

// How much of a pipe is held back to decide between UTF-8 and Windows-1251.
constexpr std::size_t kDecisionBytes = 8 << 20;

// Returns the exit status, so callers can write "return fail(...)".
int fail(const std::string& message)
{
    std::fprintf(stderr, "ostinel-highlight: %s\n", message.c_str());
    return 1;
}

// Standard output, written as the stream fills its buffer.
class StandardOutput : public ByteOutput
{
public:
    // ::write may take only part of the bytes; the loop drops what was written and retries after
    // an interruption.
    void write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t put = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw StreamError(std::string("cannot write the output: ") + std::strerror(errno));
            }
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
    }
};

// Folds only ASCII A-Z in `s`, so `suffix` must already be lowercase; for example, "PAGE.HTML"
// matches ".html".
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

} // namespace

int run(int argc, char** argv)
{
    std::optional<SchemeId> schemeId;
    OutputFormat format = OutputFormat::Html;
    std::optional<std::string> path;

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes "--name=value" or "--name value"; the second form advances i past the value. A
        // name that comes last gives nullopt, which equals no choice below and so leads to the
        // error, as does "--scheme=" with its empty value.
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
        // Help is printed to standard output and exits 0 wherever it stands, unless an earlier
        // argument has already failed.
        if (arg == "-h" || arg == "--help") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        }
        // Only the exact option or its "=" form matches; "--schemes" falls through to the
        // unknown-option case.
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
                format = OutputFormat::Tokens;
            } else if (v == "html") {
                format = OutputFormat::Html;
            } else if (v == "rtf") {
                format = OutputFormat::Rtf;
            } else {
                return fail("--format takes tokens, html or rtf\n" + std::string(kUsage));
            }
        } else if (arg == "-") {
            // "-" names standard input and drops any path given before it, so "a.css -" reads
            // standard input and a later file name is still accepted.
            path.reset();
        } else if (arg.starts_with("-")) {
            return fail("unknown option '" + std::string(arg) + "'\n" + std::string(kUsage));
        } else if (path) {
            return fail("only one file can be highlighted at a time\n" + std::string(kUsage));
        } else {
            path = std::string(arg);
        }
    }

    // An explicit --scheme wins; otherwise only a path ending in .htm or .html, in any case, gives
    // HTML.
    if (!schemeId) {
        const bool html = path && (endsWithNoCase(*path, ".htm") || endsWithNoCase(*path, ".html"));
        schemeId = html ? SchemeId::Html : SchemeId::Css;
    }

    // The encoding is decided before the decoder is built, because the decoder takes it at
    // construction; opening and deciding may throw StreamError, which main reports.
    ToolInput input(path);
    const ToolInput::Decision decision = input.decideEncoding(kDecisionBytes);
    platform::EditorTextDecoder decoder(decision.encoding);
    StandardOutput output;
    highlightStream(Tokenizer::forScheme(*schemeId), format, path ? *path : std::string("stdin"),
                    input, decoder, output);
    // The cause named depends on how the decision was made: after a check of the whole input,
    // bytes that are not UTF-8 can only mean the input changed between the check and the second
    // read.
    if (decoder.invalidBytes() > 0) {
        // Every byte was highlighted, but not all of them as the editor would read them.
        const std::string count = std::to_string(decoder.invalidBytes());
        std::fprintf(stderr, "ostinel-highlight: warning: %s\n",
                     (decision.fromWholeInput
                          ? input.name() + " changed while it was read: " + count +
                                " bytes are no longer UTF-8"
                          : input.name() + " was read as UTF-8, as its first " +
                                std::to_string(kDecisionBytes >> 20) + " MiB are, but " + count +
                                " later bytes are not UTF-8")
                         .c_str());
        std::fprintf(stderr, "ostinel-highlight: each was read as its Windows-1251 character\n");
    }
    return 0;
}

int main(int argc, char** argv)
{
    // Every failure becomes exit status 1 with one line on standard error; running out of memory
    // gets its own message instead of the library's text.
    try {
        return run(argc, argv);
    } catch (const StreamError& e) {
        return fail(e.what());
    } catch (const std::bad_alloc&) {
        return fail("not enough memory for this file");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}
