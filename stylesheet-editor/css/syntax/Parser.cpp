#include "stylesheet-editor/css/syntax/Parser.h"

#include <vector>

namespace ostinel::css {

namespace {

bool isOpening(TokenType t)
{
    return t == TokenType::Function || t == TokenType::LeftParen || t == TokenType::LeftBracket ||
           t == TokenType::LeftBrace;
}

TokenType closingFor(TokenType opening)
{
    switch (opening) {
    case TokenType::LeftBracket:
        return TokenType::RightBracket;
    case TokenType::LeftBrace:
        return TokenType::RightBrace;
    default:
        return TokenType::RightParen;
    }
}

// Where a list of component values stops at its top level (the stop token is not taken).
struct Stops
{
    bool semicolon = false;
    bool rightBrace = false; // otherwise a "}" is kept as a value
    bool leftBrace = false;  // otherwise a "{" starts a {}-block value
};

// Reads the stylesheet. Blocks are a stack of frames, never a recursion, and every token is
// read once: the one step that reads ahead and gives back (a declaration that turns out to
// be a nested rule's selector) gives back no more than that selector.
class Reader
{
public:
    Reader(Tokenizer& tokenizer, StylesheetHandler& handler)
        : tokenizer_(tokenizer)
        , handler_(handler)
    {
        tokenizer_.setErrorHandler([this](const ParseError& e) { handler_.parseError(e); });
        tokenizer_.next(cur_);
    }

    void run()
    {
        for (;;) {
            if (frames_.empty()) {
                if (!stylesheetStep())
                    return;
            } else if (!blockStep()) {
                return;
            }
        }
    }

    // Reads one list of component values up to the end of input.
    void readValues(ComponentValueList& list) { consumeList(list, Stops{}); }

private:
    struct Frame
    {
        bool silent = false; // a block the standard drops: no events for what is inside
    };

    Tokenizer& tokenizer_;
    StylesheetHandler& handler_;
    Token cur_;
    std::vector<Token> replay_; // tokens given back, the next one last
    bool recording_ = false;
    std::vector<Token> recorded_;
    std::vector<Frame> frames_;
    std::size_t silentDepth_ = 0;

    bool silent() const { return silentDepth_ > 0; }

    void advance()
    {
        if (recording_)
            recorded_.push_back(std::move(cur_));
        if (!replay_.empty()) {
            cur_ = std::move(replay_.back());
            replay_.pop_back();
        } else {
            tokenizer_.next(cur_);
        }
    }

    void mark()
    {
        recording_ = true;
        recorded_.clear();
    }
    void dropMark()
    {
        recording_ = false;
        recorded_.clear();
    }
    void restoreMark()
    {
        recording_ = false;
        replay_.push_back(std::move(cur_));
        for (auto it = recorded_.rbegin(); it != recorded_.rend(); ++it)
            replay_.push_back(std::move(*it));
        recorded_.clear();
        cur_ = std::move(replay_.back());
        replay_.pop_back();
    }

    void error(ParseErrorKind kind, SourcePosition at)
    {
        if (!silent())
            handler_.parseError(ParseError{kind, at});
    }

    void skipWhitespace()
    {
        while (cur_.type == TokenType::Whitespace)
            advance();
    }

    // Appends component values to `list` until a stop token at its top level or the end of
    // input; whitespace at either end of the list is left out. Returns the type it stopped
    // at (EndOfFile at the end of input).
    TokenType consumeList(ComponentValueList& list, Stops stops)
    {
        auto& nodes = list.nodes();
        std::vector<std::size_t> open; // indices of the unclosed functions and blocks
        std::size_t trailingSpace = SIZE_MAX;
        for (;;) {
            const TokenType t = cur_.type;
            if (t == TokenType::EndOfFile) {
                for (auto it = open.rbegin(); it != open.rend(); ++it) {
                    ComponentValue& v = nodes[*it];
                    v.unclosed = true;
                    v.end = cur_.range.begin;
                    v.size = static_cast<std::uint32_t>(nodes.size() - *it);
                }
                if (!open.empty())
                    error(ParseErrorKind::UnclosedBlock, cur_.range.begin);
                break;
            }
            if (open.empty()) {
                if ((stops.semicolon && t == TokenType::Semicolon) ||
                    (stops.rightBrace && t == TokenType::RightBrace) ||
                    (stops.leftBrace && t == TokenType::LeftBrace))
                    break;
                if (t == TokenType::Whitespace) {
                    if (nodes.empty()) {
                        advance();
                        continue;
                    }
                    if (trailingSpace == SIZE_MAX)
                        trailingSpace = nodes.size();
                } else {
                    trailingSpace = SIZE_MAX;
                }
            } else if (t == closingFor(nodes[open.back()].token.type)) {
                ComponentValue& v = nodes[open.back()];
                v.end = cur_.range.end;
                v.size = static_cast<std::uint32_t>(nodes.size() - open.back());
                open.pop_back();
                advance();
                continue;
            }
            ComponentValue& v = nodes.emplace_back();
            v.end = cur_.range.end;
            if (isOpening(t)) {
                v.kind = t == TokenType::Function ? ComponentKind::Function : ComponentKind::Block;
                open.push_back(nodes.size() - 1);
            }
            // While reading ahead the token is also kept to be given back.
            if (recording_)
                v.token = cur_;
            else
                v.token = std::move(cur_);
            advance();
        }
        if (trailingSpace != SIZE_MAX)
            nodes.resize(trailingSpace);
        return cur_.type;
    }

    // The end of the last top-level value, or `fallback` for an empty list.
    static SourcePosition endOf(const ComponentValueList& list, SourcePosition fallback)
    {
        const ComponentValue* last = nullptr;
        for (const ComponentValue& v : list.values())
            last = &v;
        return last ? last->end : fallback;
    }

    // Removes a final "! important" (any case, whitespace allowed) and the whitespace
    // before it; true when there was one.
    static bool takeImportant(ComponentValueList& list)
    {
        // The last two top-level values that are not whitespace, and where the value
        // before them ends.
        const ComponentValue* before = list.values().data();
        const ComponentValue* bang = nullptr;
        const ComponentValue* last = nullptr;
        for (const ComponentValue& v : list.values()) {
            if (v.isWhitespace())
                continue;
            if (bang)
                before = bang + bang->size;
            bang = last;
            last = &v;
        }
        if (!bang || !bang->isDelim('!') || !last->isIdent("important"))
            return false;
        list.nodes().resize(static_cast<std::size_t>(before - list.nodes().data()));
        return true;
    }

    // One step of reading the stylesheet's top level; false at the end of input.
    bool stylesheetStep()
    {
        switch (cur_.type) {
        case TokenType::EndOfFile:
            return false;
        case TokenType::Whitespace:
        case TokenType::CDO:
        case TokenType::CDC:
            advance();
            return true;
        case TokenType::AtKeyword:
            consumeAtRule(false);
            return true;
        default:
            consumeQualifiedRule(false);
            return true;
        }
    }

    // One step of reading a block's contents; false at the end of input.
    bool blockStep()
    {
        switch (cur_.type) {
        case TokenType::EndOfFile:
            error(ParseErrorKind::UnclosedBlock, cur_.range.begin);
            while (!frames_.empty())
                closeBlock(cur_.range.begin, true);
            return false;
        case TokenType::Whitespace:
        case TokenType::Semicolon:
            advance();
            return true;
        case TokenType::RightBrace: {
            const SourcePosition at = cur_.range.begin;
            advance();
            closeBlock(at, false);
            return true;
        }
        case TokenType::AtKeyword:
            consumeAtRule(true);
            return true;
        default:
            mark();
            if (consumeDeclaration()) {
                dropMark();
            } else {
                restoreMark();
                consumeQualifiedRule(true);
            }
            return true;
        }
    }

    void openBlock(bool silentBlock)
    {
        const bool s = silentBlock || silent();
        frames_.push_back(Frame{s});
        if (s)
            ++silentDepth_;
    }

    void closeBlock(SourcePosition at, bool unclosed)
    {
        const Frame f = frames_.back();
        frames_.pop_back();
        if (f.silent) {
            --silentDepth_;
            return;
        }
        handler_.endBlock(BlockEnd{at, unclosed});
    }

    void consumeAtRule(bool nested)
    {
        AtRule rule;
        rule.name = std::move(cur_.value);
        rule.nameRange = cur_.range;
        rule.range.begin = cur_.range.begin;
        advance();
        skipWhitespace();
        const TokenType stop = consumeList(
            rule.prelude, Stops{.semicolon = true, .rightBrace = nested, .leftBrace = true});
        rule.range.end = endOf(rule.prelude, rule.nameRange.end);
        switch (stop) {
        case TokenType::LeftBrace:
            rule.hasBlock = true;
            rule.range.end = cur_.range.end;
            advance();
            if (!silent())
                handler_.atRule(rule);
            openBlock(false);
            return;
        case TokenType::Semicolon:
            rule.range.end = cur_.range.end;
            advance();
            break;
        case TokenType::RightBrace:
            // A "}" ends the enclosing block: the rule ends without one.
            error(ParseErrorKind::RuleWithoutBlock, cur_.range.begin);
            break;
        default:
            break;
        }
        if (!silent())
            handler_.atRule(rule);
    }

    static bool looksLikeCustomProperty(const ComponentValueList& prelude)
    {
        int seen = 0;
        for (const ComponentValue& v : prelude.values()) {
            if (v.isWhitespace())
                continue;
            if (seen == 0) {
                if (!v.isToken(TokenType::Ident) || v.token.value.rfind("--", 0) != 0)
                    return false;
            } else {
                return v.isToken(TokenType::Colon);
            }
            ++seen;
        }
        return false;
    }

    void consumeQualifiedRule(bool nested)
    {
        QualifiedRule rule;
        rule.preludeRange.begin = cur_.range.begin;
        const TokenType stop = consumeList(
            rule.prelude, Stops{.semicolon = nested, .rightBrace = nested, .leftBrace = true});
        rule.preludeRange.end = endOf(rule.prelude, rule.preludeRange.begin);
        if (!nested)
            for (const ComponentValue& v : rule.prelude.values())
                if (v.isToken(TokenType::RightBrace))
                    error(ParseErrorKind::StrayClosingBrace, v.token.range.begin);
        if (stop != TokenType::LeftBrace) {
            // Nothing is taken: a ";" or "}" is the enclosing block's to read. Inside a
            // block this was meant as a declaration far more often than as a rule.
            if (nested)
                error(ParseErrorKind::InvalidDeclaration, rule.preludeRange.begin);
            else
                error(ParseErrorKind::RuleWithoutBlock, cur_.range.begin);
            return;
        }
        rule.blockStart = cur_.range.begin;
        advance();
        if (looksLikeCustomProperty(rule.prelude)) {
            error(ParseErrorKind::CustomPropertyLikeRule, rule.preludeRange.begin);
            openBlock(true);
            return;
        }
        if (!silent())
            handler_.qualifiedRule(rule);
        openBlock(false);
    }

    // Appends the tokens a list was read from to the recorded ones, closing brackets
    // included, so restoreMark() gives all of them back.
    void giveBack(ComponentValueList& list)
    {
        auto& nodes = list.nodes();
        std::vector<std::pair<std::size_t, Token>> closers; // (due before node, token)
        for (std::size_t i = 0; i <= nodes.size(); ++i) {
            while (!closers.empty() && closers.back().first == i) {
                recorded_.push_back(std::move(closers.back().second));
                closers.pop_back();
            }
            if (i == nodes.size())
                break;
            ComponentValue& v = nodes[i];
            if (v.kind != ComponentKind::Token && !v.unclosed) {
                // Every closing bracket is one byte on the line where the value ends.
                Token c;
                c.type = closingFor(v.token.type);
                c.range.end = v.end;
                c.range.begin = v.end;
                c.range.begin.offset -= 1;
                c.range.begin.column -= 1;
                closers.emplace_back(i + v.size, std::move(c));
            }
            recorded_.push_back(std::move(v.token));
        }
        nodes.clear();
    }

    // Reads a declaration at cur_; false, having reported nothing, when what follows is not
    // one (the caller then reads it again as a nested rule). It stops at the first sign of
    // a rule rather than reading on to the ";" as the standard's text does: what it would
    // read is given back and read again as the rule anyway, and stopping keeps nested rules
    // linear. A non-custom property whose value would start with a {}-block is read as a
    // rule "name: {...}" too: neither reading makes it valid.
    bool consumeDeclaration()
    {
        if (cur_.type != TokenType::Ident)
            return false;
        Declaration decl;
        decl.nameRange = cur_.range;
        decl.range.begin = cur_.range.begin;
        decl.name = cur_.value;
        advance();
        skipWhitespace();
        if (cur_.type != TokenType::Colon)
            return false;
        const SourcePosition colonEnd = cur_.range.end;
        advance();
        skipWhitespace();
        const bool custom = decl.isCustomProperty();
        // The value's tokens are kept in the list itself: no need to record them too.
        recording_ = false;
        const TokenType stop = consumeList(
            decl.value, Stops{.semicolon = true, .rightBrace = true, .leftBrace = !custom});
        if (stop == TokenType::LeftBrace) {
            giveBack(decl.value);
            return false;
        }
        decl.range.end = endOf(decl.value, colonEnd);
        decl.important = takeImportant(decl.value);
        if (!silent())
            handler_.declaration(decl);
        return true;
    }
};

} // namespace

void parseStylesheet(std::string_view text, StylesheetHandler& handler)
{
    Tokenizer tokenizer(text);
    Reader(tokenizer, handler).run();
}

void parseStylesheet(TextSource& source, StylesheetHandler& handler)
{
    Tokenizer tokenizer(source);
    Reader(tokenizer, handler).run();
}

ComponentValueList parseComponentValues(std::string_view text)
{
    StylesheetHandler ignore;
    Tokenizer tokenizer(text);
    Reader reader(tokenizer, ignore);
    ComponentValueList list;
    reader.readValues(list);
    return list;
}

} // namespace ostinel::css
