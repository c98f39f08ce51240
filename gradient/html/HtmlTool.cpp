/*
 * Turns a command line into the designer's output text. runHtmlTool reads the arguments in one
 * pass into an Options value and checks each option's value as it meets it, returning at the first
 * problem. After the pass it checks, in order, --help, the two colour sources given together, a
 * missing TEXT and an empty colour list. It then passes text, entries, style, format and mixing to
 * designText. Every result is an HtmlToolRun: exit 0 with UTF-8 output, or exit 1 with one error
 * line.
 */
#include "gradient/html/HtmlTool.h"

#include "gradient/core/ColourList.h"
#include "gradient/core/GradientColour.h"
#include "gradient/core/GradientText.h"
#include "gradient/io/SchemeFile.h"

#include <algorithm>
#include <optional>

namespace gradient {

namespace {

// Prefixes every error message and is named in the hints that point to --help.
const QString kProgram = QStringLiteral("gradient-html");

// Gathers the parsed command line; entries start as startingEntries(), so with neither --colors
// nor --scheme that list is the gradient.
struct Options
{
    QStringList entries = startingEntries();
    // These two flags record which colour source appeared, so giving both is rejected after the
    // loop whatever their order; the later one still overwrites entries meanwhile.
    bool colorsGiven = false;
    bool schemeGiven = false;
    TextStyle style;
    OutputFormat format = OutputFormat::FontTags;
    ColourMixing mixing = ColourMixing::Srgb;
    std::optional<QString> text;
    bool help = false;
};

// True when at least one entry parses as RRGGBB; an empty list gives false.
bool hasColour(const QStringList& entries)
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [](const QString& entry) { return HexToColor(entry).has_value(); });
}

// Exit code 1, empty output and a message such as "gradient-html: --face needs a font name\n".
HtmlToolRun failed(const QString& message)
{
    return {1, {}, kProgram + QStringLiteral(": ") + message + QLatin1Char('\n')};
}

// The value of option `name` at `args[i]`: "--name=value" or "--name value".
std::optional<QString> optionValue(const QStringList& args, qsizetype& i, const QString& name)
{
    const QString& arg = args.at(i);
    // `name` is the part of `arg` before '=', so for "--size=12" name is "--size" (6 characters),
    // arg.at(6) is '=' and the value is "12"; "--size=" gives an empty value, not nullopt.
    if (arg.size() > name.size() && arg.at(name.size()) == QLatin1Char('=')) {
        return arg.mid(name.size() + 1);
    }
    if (i + 1 >= args.size()) {
        return std::nullopt;
    }
    // Advancing `i` makes the caller's loop skip the value. The next argument is taken even if it
    // starts with a dash: "--face --bold" sets the face to "--bold".
    return args.at(++i);
}

} // namespace

QString htmlToolUsage()
{
    return QStringLiteral(
        "Usage: gradient-html [OPTIONS] [--] TEXT\n"
        "Writes the HTML of TEXT in a colour gradient to standard output (UTF-8, CR LF).\n"
        "\n"
        "  --colors RRGGBB,...   the colour list (default 0000ff,00ff00,ff0000)\n"
        "  --scheme FILE.grd     take the colour list from a colour scheme file (or a pipe)\n"
        "  --face NAME           font face (default \"MS Sans Serif\")\n"
        "  --size POINTS         font size in points, 0 or more (default 8)\n"
        "  --bold, --italic, --underline   font styles\n"
        "  --format font|span|bbcode   a font tag per character (default), a span with a\n"
        "                        colour style per character, or BBCode colour tags\n"
        "  --mix srgb|oklab      mix neighbouring colours channel by channel in sRGB\n"
        "                        (default) or along a straight line in OKLab\n"
        "  --                    ends the options, for a text that starts with a dash\n"
        "  --help                show this text\n"
        "\n"
        "The character \u00A4 in TEXT stands for a line break.\n");
}

HtmlToolRun runHtmlTool(const QStringList& arguments)
{
    Options options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // A lone "-" counts as text, since options need more than one character; after "--" every
        // argument is text.
        const bool isOption = !optionsEnded && arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
        if (!isOption) {
            // A second text is an error, not appended, so a text with spaces must arrive as one
            // argument.
            if (options.text) {
                return failed(QStringLiteral("only one TEXT may be given (quote a text with "
                                             "spaces); found \"%1\" after \"%2\"")
                                  .arg(arg, *options.text));
            }
            options.text = arg;
            continue;
        }
        // Flags are compared whole, so "--bold=x" matches no branch and is reported as unknown.
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("--help")) {
            options.help = true;
        } else if (arg == QLatin1String("--bold")) {
            options.style.bold = true;
        } else if (arg == QLatin1String("--italic")) {
            options.style.italic = true;
        } else if (arg == QLatin1String("--underline")) {
            options.style.underline = true;
        } else if (name == QLatin1String("--colors") || name == QLatin1String("--scheme") ||
                   name == QLatin1String("--face") || name == QLatin1String("--size") ||
                   name == QLatin1String("--format") || name == QLatin1String("--mix")) {
            const auto value = optionValue(arguments, i, name);
            if (!value) {
                return failed(QStringLiteral("%1 needs a value").arg(name));
            }
            if (name == QLatin1String("--colors")) {
                options.colorsGiven = true;
                // Splitting keeps empty parts: "--colors=ff0000," gives a trailing "" that fails
                // the check below.
                options.entries = value->split(QLatin1Char(','));
                for (const QString& entry : std::as_const(options.entries)) {
                    if (!HexToColor(entry)) {
                        return failed(QStringLiteral("\"%1\" in --colors is not a colour: give "
                                                     "hexadecimal RRGGBB values separated by "
                                                     "commas")
                                          .arg(entry));
                    }
                }
            } else if (name == QLatin1String("--scheme")) {
                options.schemeGiven = true;
                // Pipes and standard input (/dev/stdin) are read too, up to the same size.
                const auto scheme = readSchemeFile(*value, SchemeSource::AnyFile);
                if (!scheme) {
                    return failed(scheme.error());
                }
                // An empty scheme passes here and is rejected instead by the empty-list check
                // after the loop.
                if (!scheme->entries.isEmpty() && !hasColour(scheme->entries)) {
                    // A binary or UTF-16 file would give an all-black gradient.
                    return failed(QStringLiteral("no line of the scheme file \"%1\" is a colour "
                                                 "(RRGGBB)")
                                      .arg(*value));
                }
                // Lines that are not colours are kept too; only a list with no colour at all was
                // refused.
                options.entries = scheme->entries;
            } else if (name == QLatin1String("--format")) {
                const auto format = formatFromKeyword(*value);
                if (!format) {
                    return failed(QStringLiteral("--format must be font, span or bbcode, not "
                                                 "\"%1\"")
                                      .arg(*value));
                }
                options.format = *format;
            } else if (name == QLatin1String("--mix")) {
                const auto mixing = mixingFromKeyword(*value);
                if (!mixing) {
                    return failed(
                        QStringLiteral("--mix must be srgb or oklab, not \"%1\"").arg(*value));
                }
                options.mixing = *mixing;
            } else if (name == QLatin1String("--face")) {
                if (value->isEmpty()) {
                    return failed(QStringLiteral("--face needs a font name"));
                }
                options.style.face = *value;
            } else {
                bool ok = false;
                const int size = value->toInt(&ok);
                // The heading follows from every size of 0 points and more.
                if (!ok || size < 0) {
                    return failed(QStringLiteral("--size must be a whole number of points, 0 or "
                                                 "more, not \"%1\"")
                                      .arg(*value));
                }
                // A size of 0 is accepted; only negative or non-numeric values fail.
                options.style.points = size;
            }
        } else {
            return failed(QStringLiteral("unknown option \"%1\" (put -- before a text that "
                                         "starts with a dash); see %2 --help")
                              .arg(arg, kProgram));
        }
    }

    // Help is answered before the text and colour checks, so "--help" alone succeeds; errors met
    // inside the loop are still returned first.
    if (options.help) {
        return {0, htmlToolUsage().toUtf8(), {}};
    }
    if (options.colorsGiven && options.schemeGiven) {
        return failed(QStringLiteral("give either --colors or --scheme, not both"));
    }
    if (!options.text) {
        return failed(QStringLiteral("no TEXT given; see %1 --help").arg(kProgram));
    }
    // designText needs a non-empty entry list; this check comes after the source checks so their
    // messages win.
    if (options.entries.isEmpty()) {
        return failed(QStringLiteral("the colour list is empty"));
    }
    return {
        0,
        designText(*options.text, options.entries, options.style, options.format, options.mixing)
            .toUtf8(),
        {}};
}

} // namespace gradient
