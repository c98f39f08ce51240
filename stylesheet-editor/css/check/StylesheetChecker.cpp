/*
 * Checks a stylesheet while the parser reads it: the parser calls qualifiedRule and atRule as
 * blocks open, declaration for each declaration, endBlock as blocks close and parseError for what
 * it cannot read. State keeps a stack of frames, one for each open block, and the top frame
 * decides how a declaration is checked: as a property against its grammar, as a descriptor of the
 * enclosing at-rule, as an error, or not at all. Each finding is built into a Diagnostic and
 * handed to the caller's sink straight away. Matched values found in options.matched skip grammar
 * matching, and previewChromium adds warnings for what that engine version lacks.
 */
#include "stylesheet-editor/css/check/StylesheetChecker.h"

#include "stylesheet-editor/css/data/CssData.h"
#include "stylesheet-editor/css/values/ValueCheck.h"

#include <array>
#include <string>
#include <vector>

namespace ostinel::css::check {

namespace {

// What a block's declarations are checked as.
enum class Context : std::uint8_t {
    Style,       // a style rule, a keyframe, a nested group rule: properties
    TopGroup,    // @media, @supports, ... outside any style rule: rules only
    Keyframes,   // @keyframes: keyframe rules only
    Descriptors, // @font-face, @property, @page, ...: the at-rule's own descriptors
    Ignored,     // an unknown at-rule, or a rule where none belongs: not checked inside
};

// One frame for each open block: qualifiedRule and block-holding at-rules push one, and endBlock
// pops it.
struct Frame
{
    Context context = Context::Style;
    bool insideStyle = false; // some enclosing block is a style rule
    std::string atRule;       // Descriptors: the at-rule's name, unprefixed
};

// Counted in bytes of the serialized value, not in characters.
constexpr std::size_t kShownValueLength = 60;

// A value as a message shows it: on one line, and cut when long.
std::string shown(ComponentRange values)
{
    std::string s = serialize(values);
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '\t' || c == '\f')
            c = ' ';
    // The cut steps back over UTF-8 continuation bytes: if byte 60 is the second byte of a
    // two-byte letter, cut becomes 59 and the whole letter is dropped before the ellipsis.
    if (s.size() > kShownValueLength) {
        std::size_t cut = kShownValueLength;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 sequence
        s = s.substr(0, cut) + "…";
    }
    return s;
}

// Lowercases ASCII letters only; other bytes, UTF-8 included, are kept as they are.
std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Compares ignoring ASCII case; atRule uses the answer to choose between TopGroup and Style for
// the block.
bool isGroupRule(std::string_view name)
{
    static constexpr std::array<std::string_view, 7> kGroups = {
        "media", "supports", "container", "layer", "scope", "starting-style", "document"};
    for (std::string_view g : kGroups)
        if (equalsIgnoringAsciiCase(name, g))
            return true;
    return false;
}

// Consulted only for an at-rule directly inside a @page block, whose margin boxes then hold
// properties.
bool isPageMarginRule(std::string_view name)
{
    static constexpr std::array<std::string_view, 16> kMargins = {
        "top-left-corner",    "top-left",    "top-center",    "top-right",    "top-right-corner",
        "bottom-left-corner", "bottom-left", "bottom-center", "bottom-right", "bottom-right-corner",
        "left-top",           "left-middle", "left-bottom",   "right-top",    "right-middle",
        "right-bottom"};
    for (std::string_view m : kMargins)
        if (equalsIgnoringAsciiCase(name, m))
            return true;
    return false;
}

// Whether var(), env() or attr() appear anywhere in the value.
bool hasSubstitution(const ComponentValueList& value)
{
    for (const ComponentValue& v : value.nodes())
        if (v.isFunction("var") || v.isFunction("env") || v.isFunction("attr"))
            return true;
    return false;
}

// CSS nesting as the parser reads it: with "&" or a combinator first since Chromium 112,
// and a selector starting with a type name (".a { div { } }") since Chromium 120.
constexpr std::uint16_t kNestingChromium = 112;
constexpr std::uint16_t kRelaxedNestingChromium = 120;

} // namespace

// All the checker's state, reached by every callback through state_.
struct StylesheetChecker::State
{
    CheckOptions options;
    DiagnosticSink sink;
    std::vector<Frame> frames;

    // code is kept as a string_view and message as a pointer, so every caller passes string
    // literals. The sink is called before report returns.
    void report(Severity severity, std::string_view code, SourcePosition at, std::string property,
                const char* message, std::vector<std::string> args = {})
    {
        Diagnostic d;
        d.severity = severity;
        d.code = code;
        d.position = at;
        d.property = std::move(property);
        d.message = message;
        d.arguments = std::move(args);
        sink(d);
    }

    // nullptr at the top level, before any block is open.
    const Frame* top() const { return frames.empty() ? nullptr : &frames.back(); }
    // A new frame copies this value before it is pushed, so being inside a style rule passes down
    // to every block nested in it.
    bool insideStyle() const
    {
        const Frame* f = top();
        return f && (f->insideStyle || f->context == Context::Style);
    }

    // The preview cannot show something that its engine's Chromium does not have.
    void checkPreview(std::uint16_t chromium, SourcePosition at, const std::string& property,
                      const std::string& what)
    {
        // Nothing is said when no preview version is set, when there is no data, or when the
        // preview has it: with a preview of 110, something needing 120 warns and one needing 110
        // does not.
        const std::uint16_t preview = options.previewChromium;
        if (preview == 0 || chromium == data::kNoChromiumData || chromium <= preview)
            return;
        // Something Chromium never had gets a message without a version number.
        if (chromium == data::kNeverInChromium)
            report(Severity::Warning, "preview-unsupported", at, property,
                   QT_TRANSLATE_NOOP(
                       "CssCheck", "Просмотр (Chromium %1) не покажет «%2»: в Chromium этого нет"),
                   {std::to_string(preview), what});
        else
            report(Severity::Warning, "preview-unsupported", at, property,
                   QT_TRANSLATE_NOOP("CssCheck",
                                     "Просмотр (Chromium %1) не покажет «%2»: нужен Chromium %3"),
                   {std::to_string(preview), what, std::to_string(chromium)});
    }

    // Only non-standard states give a diagnostic, and then only a note; standard features stay
    // silent.
    void checkStatus(data::Status status, SourcePosition at, const std::string& property,
                     const std::string& what)
    {
        switch (status) {
        case data::Status::Standard:
            return;
        case data::Status::Experimental:
            report(Severity::Note, "experimental", at, property,
                   QT_TRANSLATE_NOOP("CssCheck", "«%1» — экспериментальная возможность CSS"),
                   {what});
            return;
        case data::Status::Nonstandard:
            report(Severity::Note, "nonstandard", at, property,
                   QT_TRANSLATE_NOOP("CssCheck", "«%1» — нестандартная возможность"), {what});
            return;
        case data::Status::Obsolete:
            report(Severity::Note, "obsolete", at, property,
                   QT_TRANSLATE_NOOP("CssCheck", "«%1» устарело"), {what});
            return;
        }
    }

    // Functions and keywords of a value that the preview's engine lacks.
    void checkValuePreview(const Declaration& d)
    {
        // Runs only with a preview version set.
        if (options.previewChromium == 0)
            return;
        // A property the preview lacks was said so already: its keywords add nothing.
        const values::PropertyLookup found = values::lookupProperty(d.name);
        // A property newer than the preview was warned about by checkProperty already, so its
        // keywords are skipped; its functions are still checked.
        const bool propertyTooNew = found.property && found.property->chromium != 0 &&
                                    found.property->chromium > options.previewChromium;
        // Each function or keyword is warned about once per declaration, at its first place in the
        // value; later repeats are skipped by this linear search.
        std::vector<std::string> seen;
        for (const ComponentValue& v : d.value.nodes()) {
            std::string what;
            std::uint16_t chromium = 0;
            if (v.isFunction()) {
                // A function is looked up by its lowercased name with "()" appended, so CLAMP and
                // clamp find the same syntax entry.
                what = lower(v.token.value) + "()";
                if (const data::NamedSyntax* s = data::findSyntax(what))
                    chromium = s->chromium;
            } else if (v.isToken(TokenType::Ident) && !propertyTooNew) {
                what = lower(v.token.value);
                chromium = data::chromiumForValue(d.name, what);
            }
            // 0 means no data was found, and that is not warned about.
            if (chromium == 0 || chromium <= options.previewChromium)
                continue;
            bool repeated = false;
            for (const std::string& s : seen)
                repeated = repeated || s == what;
            if (repeated)
                continue;
            seen.push_back(what);
            checkPreview(chromium, v.token.range.begin, d.name, what);
        }
    }

    // Turns a match result into at most one diagnostic, plus preview warnings on a match.
    // descriptor chooses the wording and reads the at-rule name from frames.back(), which
    // declaration passes only from a Descriptors frame.
    void reportMatch(const values::MatchResult& r, const Declaration& d, bool descriptor)
    {
        switch (r.verdict) {
        case values::Verdict::Matches:
            checkValuePreview(d);
            return;
        case values::Verdict::NotChecked:
            // A value that was not checked gets a note only when var(), env() or attr() explains
            // it; otherwise nothing is reported.
            if (hasSubstitution(d.value))
                report(Severity::Note, "not-checked", d.nameRange.begin, d.name,
                       QT_TRANSLATE_NOOP("CssCheck", "Значение «%1» не проверяется: в нём есть "
                                                     "var(), env() или attr()"),
                       {d.name});
            return;
        case values::Verdict::UnknownName:
            if (descriptor)
                report(Severity::Warning, "unknown-descriptor", d.nameRange.begin, d.name,
                       QT_TRANSLATE_NOOP("CssCheck", "Неизвестный дескриптор «%1» в @%2"),
                       {d.name, frames.back().atRule});
            else
                report(Severity::Warning, "unknown-property", d.nameRange.begin, d.name,
                       QT_TRANSLATE_NOOP("CssCheck", "Неизвестное свойство «%1»"), {d.name});
            return;
        case values::Verdict::Mismatch:
            break;
        }
        // Browsers' own prefixed names and keywords are described loosely by the data, if
        // at all: a mismatch there is worth a note, not an error.
        const bool prefixedValue =
            r.failedAt && (r.failedAt->isToken(TokenType::Ident) || r.failedAt->isFunction()) &&
            !values::vendorPrefix(r.failedAt->token.value).empty();
        // A vendor prefix on the property or on the token where matching failed lowers the
        // mismatch to a note.
        if (prefixedValue || !values::vendorPrefix(d.name).empty()) {
            report(Severity::Note, "vendor-prefixed",
                   r.failedAt ? r.failedAt->token.range.begin : d.range.end, d.name,
                   QT_TRANSLATE_NOOP("CssCheck", "Значение с префиксом производителя не "
                                                 "проверяется: «%1: %2»"),
                   {d.name, shown(d.value.values())});
            return;
        }
        // Where matching stopped; the value's end when more was needed.
        const SourcePosition at = r.failedAt ? r.failedAt->token.range.begin : d.range.end;
        // An empty value gets its own message, since there is nothing to show after the name.
        if (d.value.empty())
            report(Severity::Error, "invalid-value", at, d.name,
                   QT_TRANSLATE_NOOP("CssCheck", "Пустое значение «%1»"), {d.name});
        else
            report(Severity::Error, "invalid-value", at, d.name,
                   descriptor
                       ? QT_TRANSLATE_NOOP("CssCheck", "Недопустимое значение дескриптора «%1»: %2")
                       : QT_TRANSLATE_NOOP("CssCheck", "Недопустимое значение свойства «%1»: %2"),
                   {d.name, shown(d.value.values())});
    }

    // Custom properties accept any value, unknown and prefixed names get one diagnostic and stop
    // here, and only known names go on to status, preview and grammar checks.
    void checkProperty(const Declaration& d)
    {
        const values::PropertyLookup found = values::lookupProperty(d.name);
        switch (found.kind) {
        case values::NameKind::Custom:
            return; // any value
        case values::NameKind::Unknown:
            report(Severity::Warning, "unknown-property", d.nameRange.begin, d.name,
                   QT_TRANSLATE_NOOP("CssCheck", "Неизвестное свойство «%1»"), {d.name});
            return;
        case values::NameKind::VendorPrefixed:
            report(Severity::Note, "vendor-prefixed", d.nameRange.begin, d.name,
                   QT_TRANSLATE_NOOP(
                       "CssCheck", "«%1» — имя с префиксом производителя: значение не проверяется"),
                   {d.name});
            return;
        case values::NameKind::Known:
            break;
        }
        // A known name may come without property data; then only its value is matched.
        if (found.property) {
            checkStatus(found.property->status, d.nameRange.begin, d.name, d.name);
            checkPreview(found.property->chromium, d.nameRange.begin, d.name, d.name);
        }
        std::string key;
        if (options.matched) {
            key.reserve(d.name.size() + 32);
            // The separator keeps keys apart: name "a" with value "bc" and name "ab" with value
            // "c" would both read "abc" without it.
            key = d.name;
            key += '\0'; // no name or serialized value holds one
            key += serialize(d.value.values());
            // A cached value skips matching but still gets its preview check, since the cache
            // holds only matches and not preview warnings.
            if (options.matched->contains(key)) {
                checkValuePreview(d);
                return;
            }
        }
        const values::MatchResult r = values::matchProperty(d.name, d.value.values());
        // Only matches are added; a failing value is matched again next time.
        if (options.matched && r.verdict == values::Verdict::Matches)
            options.matched->add(std::move(key));
        reportMatch(r, d, false);
    }
};

// The options are copied, so a caller's later changes to its CheckOptions do not reach a checker
// already made.
StylesheetChecker::StylesheetChecker(const CheckOptions& options, DiagnosticSink sink)
    : state_(std::make_unique<State>())
{
    state_->options = options;
    state_->sink = std::move(sink);
}

StylesheetChecker::~StylesheetChecker() = default;

// A rule at the top level or directly in a group rule is a style rule, one inside a style rule is
// a nested style rule, and one inside @keyframes is a keyframe. Inside descriptor or ignored
// blocks its contents are not checked.
void StylesheetChecker::qualifiedRule(const QualifiedRule& rule)
{
    State& s = *state_;
    const Frame* parent = s.top();
    Frame f;
    f.insideStyle = s.insideStyle();
    if (!parent || parent->context == Context::TopGroup) {
        f.context = Context::Style;
    } else if (parent->context == Context::Style) {
        f.context = Context::Style;
        const ComponentRange prelude = rule.prelude.values();
        // A nested selector starting with a type name needs the later version: with a preview of
        // 115, "div { }" warns while "& .b { }" does not.
        const bool relaxed = !prelude.empty() && prelude.begin()->isToken(TokenType::Ident);
        const std::uint16_t needed = relaxed ? kRelaxedNestingChromium : kNestingChromium;
        if (s.options.previewChromium != 0 && needed > s.options.previewChromium)
            s.report(Severity::Warning, "preview-unsupported", rule.preludeRange.begin, {},
                     QT_TRANSLATE_NOOP("CssCheck", "Просмотр (Chromium %1) не покажет вложенное "
                                                   "правило: нужен Chromium %2"),
                     {std::to_string(s.options.previewChromium), std::to_string(needed)});
    } else if (parent->context == Context::Keyframes) {
        f.context = Context::Style;
    } else {
        f.context = Context::Ignored;
    }
    // Every qualified rule pushes a frame, which endBlock later pops.
    s.frames.push_back(std::move(f));
}

void StylesheetChecker::atRule(const AtRule& rule)
{
    State& s = *state_;
    const Frame* parent = s.top();
    // The name is shown with its "@" in messages and as the diagnostic's property.
    const std::string name = "@" + rule.name;
    Frame f;
    f.insideStyle = s.insideStyle();
    // Inside an ignored block nothing is checked or reported, not even an unknown at-rule.
    if (parent && parent->context == Context::Ignored) {
        f.context = Context::Ignored;
    } else if (parent && parent->context == Context::Descriptors && parent->atRule == "page" &&
               isPageMarginRule(rule.name)) {
        f.context = Context::Style;
    } else if (const data::AtRule* known = values::lookupAtRule(rule.name)) {
        // A prefixed name spelled differently from the data's own name gets a prefix note instead
        // of a status note; the preview check below applies either way.
        if (!values::vendorPrefix(rule.name).empty() &&
            !equalsIgnoringAsciiCase(known->name, rule.name))
            s.report(Severity::Note, "vendor-prefixed", rule.nameRange.begin, name,
                     QT_TRANSLATE_NOOP("CssCheck", "«%1» — имя с префиксом производителя"), {name});
        else
            s.checkStatus(known->status, rule.nameRange.begin, name, name);
        s.checkPreview(known->chromium, rule.nameRange.begin, name, name);
        // A prefixed at-rule's prelude is the browser's own dialect: not checked.
        if (!known->prelude.empty() && !rule.prelude.empty() &&
            values::vendorPrefix(rule.name).empty()) {
            const values::MatchResult r =
                values::matchGrammar(known->prelude, rule.prelude.values());
            if (r.verdict == values::Verdict::Mismatch)
                s.report(Severity::Error, "invalid-prelude",
                         r.failedAt ? r.failedAt->token.range.begin : rule.range.begin, name,
                         QT_TRANSLATE_NOOP("CssCheck", "Недопустимое условие правила «%1»: %2"),
                         {name, shown(rule.prelude.values())});
        }
        // The block's context follows from the data's lowercased name: @keyframes holds keyframes,
        // @page and at-rules with descriptors hold descriptors, group rules hold rules, and
        // anything else is ignored.
        const std::string plain = lower(known->name);
        if (plain == "keyframes")
            f.context = Context::Keyframes;
        else if (plain == "page" || !known->descriptors.empty())
            f.context = Context::Descriptors;
        else if (isGroupRule(plain))
            // Inside a style rule a group rule holds declarations too; @scope always does.
            f.context = (f.insideStyle || plain == "scope") ? Context::Style : Context::TopGroup;
        else
            f.context = Context::Ignored;
        // Kept lowercase: matchDescriptor, descriptor messages and the @page tests all use this
        // form.
        f.atRule = plain;
    } else {
        s.report(Severity::Warning, "unknown-at-rule", rule.nameRange.begin, name,
                 QT_TRANSLATE_NOOP("CssCheck", "Неизвестное at-правило «%1»"), {name});
        f.context = Context::Ignored;
    }
    // A rule without a block pushes nothing, since it opens no block for declarations.
    if (rule.hasBlock)
        s.frames.push_back(std::move(f));
}

void StylesheetChecker::declaration(const Declaration& d)
{
    State& s = *state_;
    const Frame* f = s.top();
    if (!f)
        return; // the parser hands none at the top level
    switch (f->context) {
    case Context::Ignored:
        return;
    case Context::TopGroup:
    case Context::Keyframes:
        // A declaration directly in a top-level group rule or in @keyframes is an error, because a
        // browser drops it.
        s.report(Severity::Error, "declaration-outside-rule", d.nameRange.begin, d.name,
                 QT_TRANSLATE_NOOP("CssCheck",
                                   "Объявление «%1» вне правила со стилем: браузер его пропустит"),
                 {d.name});
        return;
    case Context::Descriptors:
        // Custom properties inside @page are let through unchecked.
        if (d.isCustomProperty() && f->atRule == "page")
            return;
        s.reportMatch(values::matchDescriptor(f->atRule, d.name, d.value.values()), d, true);
        return;
    case Context::Style:
        s.checkProperty(d);
        return;
    }
}

// An end with no open frame is ignored, so the stack never underflows.
void StylesheetChecker::endBlock(const BlockEnd&)
{
    if (!state_->frames.empty())
        state_->frames.pop_back();
}

// Each parse error becomes an error diagnostic with the code from parseErrorCode, no property and
// no arguments.
void StylesheetChecker::parseError(const ParseError& e)
{
    const char* message = "";
    switch (e.kind) {
    case ParseErrorKind::UnterminatedComment:
        message = QT_TRANSLATE_NOOP("CssCheck", "Комментарий не закрыт до конца текста");
        break;
    case ParseErrorKind::UnterminatedString:
        message = QT_TRANSLATE_NOOP("CssCheck", "Строка не закрыта до конца текста");
        break;
    case ParseErrorKind::NewlineInString:
        message = QT_TRANSLATE_NOOP("CssCheck", "Строка прервана переводом строки");
        break;
    case ParseErrorKind::UnterminatedUrl:
        message = QT_TRANSLATE_NOOP("CssCheck", "url( не закрыт до конца текста");
        break;
    case ParseErrorKind::BadUrl:
        message = QT_TRANSLATE_NOOP("CssCheck",
                                    "Недопустимый символ в адресе url(): возьмите адрес в кавычки");
        break;
    case ParseErrorKind::InvalidEscape:
        message = QT_TRANSLATE_NOOP("CssCheck", "Недопустимая escape-последовательность «\\»");
        break;
    case ParseErrorKind::UnclosedBlock:
        message = QT_TRANSLATE_NOOP("CssCheck", "Скобка не закрыта до конца текста");
        break;
    case ParseErrorKind::RuleWithoutBlock:
        message = QT_TRANSLATE_NOOP("CssCheck", "У правила нет блока { }");
        break;
    case ParseErrorKind::InvalidDeclaration:
        message = QT_TRANSLATE_NOOP("CssCheck",
                                    "Не объявление «свойство: значение»: пропущено до «;» или «}»");
        break;
    case ParseErrorKind::StrayClosingBrace:
        message = QT_TRANSLATE_NOOP("CssCheck", "Лишняя закрывающая скобка «}»");
        break;
    case ParseErrorKind::CustomPropertyLikeRule:
        message = QT_TRANSLATE_NOOP("CssCheck",
                                    "Правило, начатое как «--имя:», браузер пропускает целиком");
        break;
    }
    state_->report(Severity::Error, parseErrorCode(e.kind), e.position, {}, message);
}

// The checker lives only for this call, so every diagnostic reaches the sink before it returns;
// the text is parsed as a whole.
void checkStylesheet(std::string_view text, const CheckOptions& options, DiagnosticSink sink)
{
    StylesheetChecker checker(options, std::move(sink));
    parseStylesheet(text, checker);
}

// The same check on text that source hands over piece by piece, so memory does not grow with the
// stylesheet's size.
void checkStylesheet(TextSource& source, const CheckOptions& options, DiagnosticSink sink)
{
    StylesheetChecker checker(options, std::move(sink));
    parseStylesheet(source, checker);
}

} // namespace ostinel::css::check
