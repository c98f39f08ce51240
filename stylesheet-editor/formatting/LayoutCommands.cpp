/*
 * Runs the CSS layout functions on the editor's bytes and writes the result back through one
 * replaceBytes call tagged with its undo kind. A null result from the layout functions becomes
 * TokensWouldDiffer and the text is left alone. Format works on the whole text, or with a
 * non-empty selection on the range formatRules returns; Minify always takes the whole text.
 * hasLineLongerThan measures lines for the long-line bar.
 */
#include "stylesheet-editor/formatting/LayoutCommands.h"

#include "stylesheet-editor/css/format/Layout.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "stylesheet-editor/highlighting/EditorSettings.h"

namespace ostinel::formatting {

namespace {

namespace fmt = css::format;

// The editor holds its text with CR LF breaks, as it writes them back.
constexpr const char* kLineBreak = "\r\n";

// Unchanged is reported whenever replaceBytes returns false.
LayoutResult replace(TSyntaxMemo& editor, qint64 begin, qint64 end, const std::string& text,
                     UndoKind kind)
{
    return editor.replaceBytes({begin, end}, QByteArray::fromStdString(text), kind)
               ? LayoutResult::Changed
               : LayoutResult::Unchanged;
}

} // namespace

QString indentOf(const TSyntaxMemo& editor)
{
    if (editor.options() & highlighting::smoUseTAB) {
        return QStringLiteral("\t");
    }
    // qMax keeps at least one space when the tab width is zero or negative, so a width of 0 gives
    // one space.
    return QString(qMax(1, editor.tabWidth()), QLatin1Char(' '));
}

LayoutResult formatText(TSyntaxMemo& editor)
{
    const QByteArray bytes = editor.documentBytes();
    const std::string_view css(bytes.constData(), std::size_t(bytes.size()));
    const fmt::LayoutOptions options{indentOf(editor).toStdString(), kLineBreak};
    const Selection sel = editor.byteSelection();
    // The begin and end that formatRules returns bound the text replaced, which need not match the
    // selection.
    if (sel.start != sel.end) {
        const auto rules =
            fmt::formatRules(css, std::size_t(sel.start), std::size_t(sel.end), options);
        if (!rules) {
            return LayoutResult::TokensWouldDiffer;
        }
        return replace(editor, qint64(rules->begin), qint64(rules->end), rules->text,
                       UndoKind::Format);
    }
    const auto formatted = fmt::formatStylesheet(css, options);
    if (!formatted) {
        return LayoutResult::TokensWouldDiffer;
    }
    // The whole document is replaced, from byte 0 to its byte size.
    return replace(editor, 0, bytes.size(), *formatted, UndoKind::Format);
}

LayoutResult minifyText(TSyntaxMemo& editor)
{
    const QByteArray bytes = editor.documentBytes();
    const auto minified =
        fmt::minifyStylesheet(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!minified) {
        return LayoutResult::TokensWouldDiffer;
    }
    return replace(editor, 0, bytes.size(), *minified, UndoKind::Minify);
}

bool hasLineLongerThan(const TSyntaxMemo& editor, qsizetype characters)
{
    using Sci = QsciScintillaBase;
    // SCI_GETLINEENDPOSITION excludes the line break, so CR LF never counts toward a line's
    // length.
    const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line) {
        const auto start =
            editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const auto end =
            editor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        // A character is at least one byte: only a line of more bytes can be too long.
        if (end - start > characters &&
            editor.editorPosition(end) - editor.editorPosition(start) > characters) {
            // The scan stops at the first long line; a text with no line past the limit, an empty
            // one included, gives false.
            return true;
        }
    }
    return false;
}

} // namespace ostinel::formatting
