/*
 * Turns the find-dialog pattern and options into one compiled expression and runs it over the
 * editor text. TextSearch checks the pattern once, keeping either a usable expression or an error
 * message; each later call returns nothing while the pattern is empty or faulty. findForward and
 * findBackward wrap around the text, matchAt checks that a selection is exactly a match, and
 * replaceAll expands a ReplacementTemplate per match. A template is parsed once, so capture
 * references are not re-read for every match.
 */
#include "stylesheet-editor/syntaxmemo/TextSearch.h"

#include <algorithm>
#include <utility>

namespace ostinel {

namespace {

QRegularExpression::PatternOptions patternOptions(SearchOptions options)
{
    // Unicode properties: \w and word ends know Cyrillic letters as letters.
    QRegularExpression::PatternOptions flags =
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption;
    // Case is folded only when the user did not ask to match it.
    if (!options.matchCase) {
        flags |= QRegularExpression::CaseInsensitiveOption;
    }
    return flags;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// The pattern as an expression; `wrap` adds the whole-word conditions.
QString expressionSource(const QString& pattern, SearchOptions options, bool wrap)
{
    // A plain pattern is escaped so its characters, dots and brackets included, match only
    // themselves.
    if (!options.regularExpression) {
        QString source = QRegularExpression::escape(pattern);
        // Not \b: a word end is asked for only where the pattern has a letter, so "-top"
        // matches in "a-top" but not in "a-topmost".
        if (wrap && isWordCharacter(pattern.front())) {
            source.prepend(QStringLiteral("(?<!\\w)"));
        }
        if (wrap && isWordCharacter(pattern.back())) {
            source.append(QStringLiteral("(?!\\w)"));
        }
        return source;
    }
    // The non-capturing group keeps an alternation such as "a|b" inside both conditions without
    // shifting any capture number.
    return wrap ? QStringLiteral("(?<!\\w)(?:%1)(?!\\w)").arg(pattern) : pattern;
}

TextMatch span(const QRegularExpressionMatch& m)
{
    // Offsets are qsizetype in Qt but int in TextMatch, so they are narrowed here.
    return {int(m.capturedStart()), int(m.capturedEnd())};
}

} // namespace

// --- ReplacementTemplate -------------------------------------------------------------------

ReplacementTemplate::ReplacementTemplate(const QString& text, bool expandReferences)
{
    if (!expandReferences) {
        literal_ = text;
        pieces_.emplace_back(text);
        return;
    }
    QString piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A lone backslash at the very end has nothing to escape and is kept as typed.
        if (c != u'\\' || i + 1 == text.size()) {
            piece += c;
            continue;
        }
        const QChar next = text.at(++i);
        // Only one digit is read, so "\12" is group 1 followed by a literal "2". For example
        // "x\1y" becomes the pieces "x", 1, "y" with highestGroup_ 1.
        if (next >= u'0' && next <= u'9') {
            if (!piece.isEmpty()) {
                pieces_.emplace_back(std::exchange(piece, QString()));
            }
            const int group = next.unicode() - u'0';
            pieces_.emplace_back(group);
            highestGroup_ = std::max(highestGroup_, group);
        } else if (next == u'n') {
            piece += u'\n';
        } else if (next == u't') {
            piece += u'\t';
        } else if (next == u'\\') {
            piece += u'\\';
        } else {
            // An unknown escape such as "\q" keeps both characters.
            piece += c;
            piece += next;
        }
    }
    if (!piece.isEmpty()) {
        pieces_.emplace_back(piece);
    }
    // With no group every piece is a QString, so std::get cannot fail here.
    if (highestGroup_ < 0) {
        for (const auto& p : pieces_) {
            literal_ += std::get<QString>(p);
        }
    }
}

QString ReplacementTemplate::expand(const QRegularExpressionMatch& match) const
{
    if (isLiteral()) {
        return literal_;
    }
    QString out;
    for (const auto& p : pieces_) {
        if (const auto* group = std::get_if<int>(&p)) {
            out += match.capturedView(*group);
        } else {
            out += std::get<QString>(p);
        }
    }
    return out;
}

// --- TextSearch ----------------------------------------------------------------------------

TextSearch::TextSearch(const QString& pattern, SearchOptions options)
    : pattern_(pattern)
    , options_(options)
{
    if (pattern_.isEmpty()) {
        return;
    }
    // Checked as the user wrote it, so the place of a fault is a place in the pattern.
    const QRegularExpression own(expressionSource(pattern_, options_, false),
                                 patternOptions(options_));
    expression_.setPattern(expressionSource(pattern_, options_, options_.wholeWord));
    expression_.setPatternOptions(patternOptions(options_));
    // The unwrapped pattern is checked first so its error offset points into what the user typed;
    // the wrapped one is reported only when just the wrapping fails.
    const QRegularExpression& faulty = own.isValid() ? expression_ : own;
    if (!faulty.isValid()) {
        // The offset is clamped to the pattern and shown counting from 1.
        const qsizetype at = qBound<qsizetype>(0, faulty.patternErrorOffset(), pattern_.size());
        error_ = tr("Ошибка в выражении (символ %1): %2").arg(at + 1).arg(faulty.errorString());
        return;
    }
    // Compiles the expression now rather than on the first search.
    expression_.optimize();
}

QString TextSearch::replacementError(const QString& replacement) const
{
    // A plain search never expands references, so its replacement cannot name a missing group.
    if (!options_.regularExpression || !error_.isEmpty() || isEmpty()) {
        return {};
    }
    const ReplacementTemplate parsed(replacement, true);
    // captureCount excludes group 0, which always exists: with "(a)" the count is 1, so \1 passes
    // and \2 is reported.
    if (parsed.highestGroup() > expression_.captureCount()) {
        return tr("В выражении нет группы \\%1").arg(parsed.highestGroup());
    }
    return {};
}

std::optional<TextMatch> TextSearch::findForward(const QString& text, TextMatch current) const
{
    if (isEmpty() || !error_.isEmpty()) {
        return std::nullopt;
    }
    auto from = [&](qsizetype offset) -> std::optional<TextMatch> {
        // An offset past the end, from stepping over an empty match at the very end, gives no
        // match here instead of reaching the expression.
        if (offset > text.size()) {
            return std::nullopt;
        }
        const QRegularExpressionMatch m = expression_.match(text, offset);
        return m.hasMatch() ? std::optional(span(m)) : std::nullopt;
    };
    std::optional<TextMatch> found = from(current.end);
    if (found && *found == current) {
        // An empty match where the caret stands: the next one is further on.
        found = from(current.end + 1);
    }
    if (!found) {
        // Wrapping to the start can find the current match itself, e.g. the only "-" in "a-b" with
        // the selection {1,2}.
        found = from(0);
    }
    return found;
}

std::optional<TextMatch> TextSearch::findBackward(const QString& text, TextMatch current) const
{
    if (isEmpty() || !error_.isEmpty()) {
        return std::nullopt;
    }
    std::optional<TextMatch> before;
    std::optional<TextMatch> last;
    QRegularExpressionMatchIterator it = expression_.globalMatch(text);
    while (it.hasNext()) {
        const TextMatch m = span(it.next());
        // Matches come in text order, so the first one at or after the selection ends the search.
        if (m.start < current.start) {
            before = m;
        } else if (before) {
            return before; // the last one before the selection; no need to go on
        }
        last = m;
    }
    // With no match before the selection, the last match in the text is the wrapped result.
    return before ? before : last;
}

std::optional<QRegularExpressionMatch> TextSearch::matchAt(const QString& text,
                                                           TextMatch range) const
{
    if (isEmpty() || !error_.isEmpty() || range.start < 0 || range.start > text.size()) {
        return std::nullopt;
    }
    QRegularExpressionMatch m =
        expression_.match(text, range.start, QRegularExpression::NormalMatch,
                          QRegularExpression::AnchorAtOffsetMatchOption);
    // Anchoring at range.start and requiring the same end means a selection inside or across
    // matches is not one.
    if (!m.hasMatch() || m.capturedEnd() != range.end) {
        return std::nullopt;
    }
    return m;
}

TextSearch::Replaced TextSearch::replaceAll(const QString& text, const QString& replacement) const
{
    Replaced result;
    if (isEmpty() || !error_.isEmpty()) {
        return result;
    }
    const ReplacementTemplate parsed(replacement, options_.regularExpression);
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = expression_.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The span starts at the first match, so text before it is never copied.
        if (result.count == 0) {
            result.span.start = int(m.capturedStart());
            copied = m.capturedStart();
            result.spanText.reserve(text.size() - copied);
        }
        // Gaps between matches are copied unchanged. For "a1b2" with "\d" and "#", the result is
        // span {1,4} and spanText "#b#".
        result.spanText += QStringView(text).sliced(copied, m.capturedStart() - copied);
        result.spanText += parsed.expand(m);
        copied = m.capturedEnd();
        result.span.end = int(copied);
        ++result.count;
    }
    return result;
}

} // namespace ostinel
