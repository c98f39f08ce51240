/*
 * Turns one diagnostic into one output line, either compiler-style text or a JSON object. Both
 * formats get the message from displayMessage, which translates it in the CssCheck context and
 * then puts in its arguments, so a translated text keeps its %1-style markers until substitution.
 */
#include "stylesheet-editor/check-tool/CheckReport.h"

#include <QCoreApplication>
#include <QString>

namespace ostinel::checktool {

std::string displayMessage(const css::check::Diagnostic& d)
{
    // Translation comes before substitution, so argument text such as a property name is not
    // passed to the catalogue.
    const QString text = QCoreApplication::translate(css::check::kTranslationContext, d.message);
    return css::check::formatMessage(text.toStdString(), d.arguments);
}

std::string jsonString(std::string_view s)
{
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

std::string formatDiagnostic(ReportFormat format, std::string_view file,
                             const css::check::Diagnostic& d)
{
    const std::string line = std::to_string(d.position.line);
    const std::string column = std::to_string(d.position.column);
    const std::string_view severity = css::check::severityName(d.severity);
    // Text returns here; the Json format builds its object below.
    if (format == ReportFormat::Text) {
        std::string out(file);
        out += ':' + line + ':' + column + ": ";
        out += severity;
        out += ": " + displayMessage(d) + " [";
        out += d.code;
        out += "]\n";
        return out;
    }
    std::string out = "{\"file\":" + jsonString(file) + ",\"line\":" + line +
                      ",\"column\":" + column + ",\"severity\":\"";
    // severityName gives one of three plain ASCII words, so it is written without escaping.
    out += severity;
    out += "\",\"code\":" + jsonString(d.code) + ",\"property\":" + jsonString(d.property) +
           ",\"message\":" + jsonString(displayMessage(d)) + "}\n";
    return out;
}

} // namespace ostinel::checktool
