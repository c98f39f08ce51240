#pragma once
// What the editors' find and replace look for, on a text whose line breaks are one "\n"
// each, so that an index in it is an editor position (see TSyntaxMemo.h).
//
// Every search wraps around at the end (or the start) of the text. A plain pattern is
// matched as it is written; a regular expression is Perl-like (QRegularExpression), with
// "^" and "$" at every line, and its replacement may name what it captured with \0 to \9.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace ostinel {

struct SearchOptions
{
    bool matchCase = false;         // "Учитывать регистр"
    bool wholeWord = false;         // "Слово целиком"
    bool regularExpression = false; // "Регулярное выражение"

    bool operator==(const SearchOptions&) const = default;
};

// A found stretch of the text, [start, end).
struct TextMatch
{
    int start = 0;
    int end = 0;

    bool operator==(const TextMatch&) const = default;
};

// A replacement text taken apart once: literal pieces and the numbers of captured groups.
class ReplacementTemplate
{
public:
    // In a regular expression's replacement \N (N = 0..9) is what group N captured, \n a
    // line break, \t a tab and \\ a backslash; any other backslash stays as it is.
    // Otherwise the text is taken literally.
    ReplacementTemplate(const QString& text, bool expandReferences);

    // The highest group named, -1 when none.
    int highestGroup() const { return highestGroup_; }
    QString expand(const QRegularExpressionMatch& match) const;
    // The text for a plain replacement, or when no group is named.
    const QString& literal() const { return literal_; }
    bool isLiteral() const { return highestGroup_ < 0; }

private:
    std::vector<std::variant<QString, int>> pieces_;
    QString literal_;
    int highestGroup_ = -1;
};

class TextSearch
{
    Q_DECLARE_TR_FUNCTIONS(ostinel::TextSearch)
public:
    TextSearch(const QString& pattern, SearchOptions options);

    const QString& pattern() const { return pattern_; }
    SearchOptions options() const { return options_; }
    // An empty pattern finds nothing and is not an error.
    bool isEmpty() const { return pattern_.isEmpty(); }
    // Empty when the pattern is usable; otherwise what is wrong with it, to show the user.
    const QString& error() const { return error_; }
    // What is wrong with `replacement` for this pattern (a group the expression lacks);
    // empty when it can be used.
    QString replacementError(const QString& replacement) const;

    // The first match after `current` (the selection: a match that starts inside it, or is
    // it, is passed over), wrapping around to the start.
    std::optional<TextMatch> findForward(const QString& text, TextMatch current) const;
    // The last match that starts before `current`, wrapping around to the end.
    std::optional<TextMatch> findBackward(const QString& text, TextMatch current) const;
    // The match `range` is exactly (what "Заменить" replaces), if it is one.
    std::optional<QRegularExpressionMatch> matchAt(const QString& text, TextMatch range) const;

    struct Replaced
    {
        int count = 0;
        TextMatch span;   // from the first match's start to the last one's end
        QString spanText; // the span as it reads after the replacements
    };
    // Every match replaced, as one stretch of text to put over `span`.
    Replaced replaceAll(const QString& text, const QString& replacement) const;

private:
    QString pattern_;
    SearchOptions options_;
    QRegularExpression expression_;
    QString error_;
};

} // namespace ostinel
