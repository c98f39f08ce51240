/*
 * Adapts the program's CSS checker and grammar data to the assist interfaces. CheckerDiagnostics
 * runs the stylesheet checker, translating each message and turning positions into an offset and a
 * length. It hands one MatchedValues cache from check to check under a lock. GrammarFacts copies
 * names, statuses and property facts out of the data tables.
 */
#include "stylesheet-editor/assist/CssKnowledge.h"

#include "stylesheet-editor/css/check/StylesheetChecker.h"
#include "stylesheet-editor/css/data/CssData.h"
#include "stylesheet-editor/css/values/ValueCheck.h"

#include <QCoreApplication>

#include <algorithm>

namespace ostinel::assist {

namespace {

Status statusOf(css::data::Status status)
{
    switch (status) {
    case css::data::Status::Standard:
        return Status::Standard;
    case css::data::Status::Experimental:
        return Status::Experimental;
    case css::data::Status::Nonstandard:
        return Status::Nonstandard;
    case css::data::Status::Obsolete:
        return Status::Obsolete;
    }
    // Reached only for a value outside the enumerators; it counts as Standard.
    return Status::Standard;
}

Severity severityOf(css::check::Severity severity)
{
    switch (severity) {
    case css::check::Severity::Error:
        return Severity::Error;
    case css::check::Severity::Warning:
        return Severity::Warning;
    case css::check::Severity::Note:
        break;
    }
    return Severity::Note;
}

} // namespace

std::size_t problemLength(std::string_view css, std::size_t offset)
{
    std::size_t end = offset;
    // A name, a number with its unit, a hash: up to the first byte that ends a value.
    while (end < css.size() && end - offset < 200) {
        const char c = css[end];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == ':' || c == '{' ||
            c == '}' || c == ',' || c == ')') {
            break;
        }
        ++end;
    }
    return std::max<std::size_t>(end - offset, 1);
}

CheckerDiagnostics::CheckerDiagnostics()
    : matched_(std::make_unique<css::check::MatchedValues>())
{}

CheckerDiagnostics::~CheckerDiagnostics() = default;

std::vector<Problem> CheckerDiagnostics::check(std::string_view css, int previewChromium) const
{
    // Taking the cache out under the lock means two checks at once never share it; the second one
    // to start works with a fresh, empty one.
    std::unique_ptr<css::check::MatchedValues> matched;
    {
        const std::lock_guard<std::mutex> lock(matchedLock_);
        matched = std::move(matched_);
    }
    if (!matched) {
        matched = std::make_unique<css::check::MatchedValues>();
    }
    std::vector<Problem> problems;
    css::check::CheckOptions options;
    // The option holds 16 bits: -3 becomes 0 and 70000 becomes 65534.
    options.previewChromium = std::uint16_t(std::clamp(previewChromium, 0, 0xFFFE));
    options.matched = matched.get();
    css::check::checkStylesheet(css, options, [&](const css::check::Diagnostic& d) {
        // An offset beyond the text is pulled back to its end.
        const std::size_t offset = std::min<std::size_t>(d.position.offset, css.size());
        const std::string translated =
            QCoreApplication::translate(css::check::kTranslationContext, d.message).toStdString();
        problems.push_back({severityOf(d.severity), offset, problemLength(css, offset),
                            std::string(d.code),
                            css::check::formatMessage(translated, d.arguments)});
    });
    {
        const std::lock_guard<std::mutex> lock(matchedLock_);
        // The cache goes back only into an empty slot; when a parallel check has already put one
        // back, this one is dropped.
        if (!matched_) {
            matched_ = std::move(matched);
        }
    }
    // Stable, so problems at the same offset keep the checker's order.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.offset < b.offset; });
    return problems;
}

std::vector<Name> GrammarFacts::propertyNames() const
{
    std::vector<Name> names;
    for (const css::data::Property& p : css::data::properties()) {
        names.push_back({std::string(p.name), statusOf(p.status)});
    }
    return names;
}

std::vector<std::string> GrammarFacts::valuesFor(std::string_view property) const
{
    css::values::Vocabulary words = css::values::vocabularyOf(property);
    // Keywords first, then each function with '(' appended, as the list inserts it.
    std::vector<std::string> values = std::move(words.keywords);
    for (const std::string& function : words.functions) {
        values.push_back(function + "(");
    }
    return values;
}

std::vector<Name> GrammarFacts::atRules() const
{
    std::vector<Name> names;
    for (const css::data::AtRule& r : css::data::atRules()) {
        names.push_back({std::string(r.name), statusOf(r.status)});
    }
    return names;
}

namespace {

std::vector<Name> pseudosOf(css::data::PseudoKind kind)
{
    std::vector<Name> names;
    for (const css::data::Pseudo& p : css::data::pseudos()) {
        if (p.kind == kind) {
            // A functional pseudo is listed with '(' after its name.
            names.push_back({std::string(p.name) + (p.functional ? "(" : ""), statusOf(p.status)});
        }
    }
    return names;
}

} // namespace

std::vector<Name> GrammarFacts::pseudoClasses() const
{
    return pseudosOf(css::data::PseudoKind::Class);
}

std::vector<Name> GrammarFacts::pseudoElements() const
{
    return pseudosOf(css::data::PseudoKind::Element);
}

std::optional<PropertyFacts> GrammarFacts::property(std::string_view name) const
{
    const css::data::Property* p = css::data::findProperty(name);
    if (!p) {
        return std::nullopt;
    }
    PropertyFacts facts;
    facts.syntax = p->syntax;
    // With no initial value listed, the longhands are shown in its place.
    facts.initial = p->initial.empty() ? std::string(p->longhands) : std::string(p->initial);
    facts.inherited = p->inherited;
    facts.status = statusOf(p->status);
    facts.mdnUrl = p->mdnUrl;
    // A property never in Chromium gets 100000, above any version of at most five digits.
    facts.firstChromium = p->chromium == css::data::kNeverInChromium ? 100000 : p->chromium;
    return facts;
}

} // namespace ostinel::assist
