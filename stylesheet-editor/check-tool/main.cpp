// ostinel-check [--format text|json] [--preview-engine N] FILE...|-
//
// Checks stylesheets as the editor would: parse errors, unknown names, values against the
// grammar, and (with --preview-engine) what a preview on that Chromium version cannot
// show. Each file is read as the editor loads it (UTF-8, or Windows-1251 when not valid
// UTF-8) and checked as a stream, so any size takes the same memory.

#include "platform/core/EditorTextStream.h"
#include "stylesheet-editor/check-tool/CheckReport.h"
#include "stylesheet-editor/css/check/StylesheetChecker.h"
#include "stylesheet-editor/highlight-tool/ToolInput.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

using namespace ostinel;

namespace {

// Must match the scope passed to QT_TRANSLATE_NOOP below, or lupdate and translate() would look in
// different contexts.
constexpr const char* kContext = "ostinel-check";

// Only marked here; translated() turns it into the user's language each time it is printed.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "ostinel-check",
    "Использование: ostinel-check [--format text|json] [--preview-engine N] ФАЙЛ...|-\n"
    "\n"
    "Проверяет таблицы стилей CSS: ошибки разбора, неизвестные свойства и at-правила,\n"
    "значения по грамматике CSS. «-» или отсутствие файлов — стандартный ввод.\n"
    "\n"
    "  --format text      строки «ФАЙЛ:СТРОКА:СТОЛБЕЦ: уровень: сообщение [код]» (по умолчанию)\n"
    "  --format json      один объект JSON в строке: file, line, column, severity, code,\n"
    "                     property, message\n"
    "  --preview-engine N предупреждать о том, чего не покажет просмотр на Chromium N\n"
    "\n"
    "Код выхода: 0 — ошибок нет, 1 — найдены ошибки, 2 — файл не удалось прочитать.\n");

std::string translated(const char* text)
{
    return QCoreApplication::translate(kContext, text).toStdString();
}

// Standard output through a buffer of fixed size.
class Output
{
public:
    ~Output() { flush(); }
    void write(std::string_view s)
    {
        buffer_ += s;
        // 64 << 10 is 65536 bytes: output is written once the buffer reaches that, so it holds at
        // most that much plus the last string added.
        if (buffer_.size() >= (64 << 10))
            flush();
    }
    void flush()
    {
        std::string_view rest = buffer_;
        // A write may take only part of the buffer, so the loop continues from what is left. EINTR
        // is retried, and any other error is thrown as StreamError.
        while (!rest.empty()) {
            const ssize_t put = ::write(STDOUT_FILENO, rest.data(), rest.size());
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                throw highlighting::StreamError(std::strerror(errno));
            }
            rest.remove_prefix(static_cast<std::size_t>(put));
        }
        buffer_.clear();
    }

private:
    std::string buffer_;
};

// The decoded text of a ToolInput, piece by piece.
class DecodedSource : public css::TextSource
{
public:
    DecodedSource(highlighting::ToolInput& input, platform::EditorTextDecoder& decoder)
        : input_(input)
        , decoder_(decoder)
        , chunk_(kChunk, '\0')
    {}

    // Appends the next piece of decoded text to out and returns false when nothing more is coming.
    // Each call reads up to kChunk bytes, makes room for the decoder's largest possible output,
    // then shrinks out to what was actually written.
    bool read(std::string& out) override
    {
        if (done_)
            return false;
        const std::size_t n = input_.read(chunk_.data(), chunk_.size());
        const std::size_t start = out.size();
        // At the end of input, finish() lets the decoder put out whatever it still holds. done_
        // makes every later call return false, and this call returns true only if finish()
        // produced text.
        if (n == 0) {
            out.resize(start + platform::EditorTextDecoder::maxTextSize(0));
            out.resize(start + decoder_.finish(out.data() + start));
            done_ = true;
            return out.size() > start;
        }
        out.resize(start + platform::EditorTextDecoder::maxTextSize(n));
        out.resize(start + decoder_.decode(std::string_view(chunk_.data(), n), out.data() + start));
        // True even when decode() wrote nothing for this chunk, since more input may follow.
        return true;
    }

private:
    static constexpr std::size_t kChunk = 64 << 10;
    highlighting::ToolInput& input_;
    platform::EditorTextDecoder& decoder_;
    std::string chunk_;
    bool done_ = false;
};

// How much of a pipe is held back to decide between UTF-8 and Windows-1251.
constexpr std::size_t kDecisionBytes = 8 << 20;

// Every message goes to standard error with the tool's name first, so it stays apart from the
// diagnostics on standard output.
void complain(const std::string& message)
{
    std::fprintf(stderr, "ostinel-check: %s\n", message.c_str());
}

// Translates first, then puts the arguments in, the same order as displayMessage.
std::string withArgs(const char* text, std::vector<std::string> args)
{
    return css::check::formatMessage(translated(text), args);
}

struct Options
{
    checktool::ReportFormat format = checktool::ReportFormat::Text;
    css::check::CheckOptions check;
    std::vector<std::optional<std::string>> files; // nullopt: standard input
};

// Checks one file; false when it could not be read.
bool checkFile(const std::optional<std::string>& path, const Options& options, Output& out,
               bool& errorFound)
{
    // Standard input is named "-" in diagnostics and complaints.
    std::string name = path ? *path : std::string("-");
    try {
        highlighting::ToolInput input(path);
        // The encoding is chosen once, from at most kDecisionBytes (8 MiB) of input, and the whole
        // file is decoded with it.
        const highlighting::ToolInput::Decision decision = input.decideEncoding(kDecisionBytes);
        platform::EditorTextDecoder decoder(decision.encoding);
        DecodedSource source(input, decoder);
        // Diagnostics are written as they arrive rather than collected, so memory does not grow
        // with their number; any error-level one marks the run as having found errors.
        css::check::checkStylesheet(source, options.check, [&](const css::check::Diagnostic& d) {
            if (d.severity == css::check::Severity::Error)
                errorFound = true;
            out.write(checktool::formatDiagnostic(options.format, name, d));
        });
        // Bytes read as Windows-1251 give a warning on standard error only; it does not change the
        // exit code.
        if (decoder.invalidBytes() > 0)
            complain(withArgs(QT_TRANSLATE_NOOP("ostinel-check",
                                                "предупреждение: %1: %2 байт не в UTF-8 прочитаны "
                                                "как символы Windows-1251"),
                              {input.name(), std::to_string(decoder.invalidBytes())}));
        return true;
    } catch (const highlighting::StreamError& e) {
        // Diagnostics already found in this file go out before the complaint about it. Returning
        // false makes the run end with 2, but the remaining files are still checked.
        out.flush();
        complain(withArgs(QT_TRANSLATE_NOOP("ostinel-check", "не удалось прочитать %1: %2"),
                          {name, e.what()}));
        return false;
    }
}

// Parses the arguments, checks each file in order and returns the exit code: 0 with no errors, 1
// when some file has an error, 2 on a bad argument or an unreadable file.
int run(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Accepts both "--opt=value" and "--opt value"; the second form moves i past the value.
        // "--format=json" and "--format json" both give "json"; "--format" as the last argument
        // gives nullopt.
        auto value = [&](std::string_view option) -> std::optional<std::string_view> {
            if (arg.size() > option.size() && arg.substr(0, option.size()) == option &&
                arg[option.size()] == '=')
                return arg.substr(option.size() + 1);
            if (arg == option && i + 1 < argc)
                return std::string_view(argv[++i]);
            return std::nullopt;
        };
        // Help is printed and the run ends with 0 at once, even when files were named before it.
        if (arg == "-h" || arg == "--help") {
            const std::string usage = translated(kUsage);
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            return 0;
        }
        if (arg == "--format" || arg.starts_with("--format=")) {
            const auto v = value("--format");
            // A missing value is nullopt, which equals neither word, so it takes the error branch.
            if (v == "text") {
                options.format = checktool::ReportFormat::Text;
            } else if (v == "json") {
                options.format = checktool::ReportFormat::Json;
            } else {
                complain(
                    translated(QT_TRANSLATE_NOOP("ostinel-check", "--format принимает text или json")));
                return 2;
            }
        } else if (arg == "--preview-engine" || arg.starts_with("--preview-engine=")) {
            const auto v = value("--preview-engine");
            unsigned version = 0;
            // The value must be a decimal number taking up the whole string: "120" passes, "12a"
            // stops before the end and "" fails to parse. A missing value is made an
            // invalid_argument result so the same test rejects it.
            const auto r = v ? std::from_chars(v->data(), v->data() + v->size(), version)
                             : std::from_chars_result{nullptr, std::errc::invalid_argument};
            // 0 is refused because it is the option's default and switches preview checks off;
            // values from 0xFFFF up are refused so the number fits the uint16_t field.
            if (!v || r.ec != std::errc() || r.ptr != v->data() + v->size() || version == 0 ||
                version >= 0xFFFF) {
                complain(translated(QT_TRANSLATE_NOOP("ostinel-check",
                                              "--preview-engine принимает номер версии Chromium")));
                return 2;
            }
            options.check.previewChromium = static_cast<std::uint16_t>(version);
        } else if (arg == "-") {
            options.files.emplace_back(std::nullopt);
        } else if (arg == "--") {
            for (++i; i < argc; ++i)
                options.files.emplace_back(std::string(argv[i]));
        } else if (arg.starts_with("-")) {
            complain(withArgs(QT_TRANSLATE_NOOP("ostinel-check", "неизвестный параметр «%1»"),
                              {std::string(arg)}));
            std::fputs(translated(kUsage).c_str(), stderr);
            return 2;
        } else {
            options.files.emplace_back(std::string(arg));
        }
    }
    // With no files named, standard input is checked.
    if (options.files.empty())
        options.files.emplace_back(std::nullopt);

    Output out;
    bool errorFound = false;
    bool unreadable = false;
    for (const auto& file : options.files)
        if (!checkFile(file, options, out, errorFound))
            unreadable = true;
    out.flush();
    // An unreadable file outranks errors: one file with errors and one unreadable file give 2.
    return unreadable ? 2 : errorFound ? 1 : 0;
}

} // namespace

// std::bad_alloc is caught before std::exception, from which it derives, so running out of memory
// gets its own translated message; both paths end with 2.
int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        complain(translated(QT_TRANSLATE_NOOP("ostinel-check", "не хватает памяти")));
        return 2;
    } catch (const std::exception& e) {
        complain(e.what());
        return 2;
    }
}
