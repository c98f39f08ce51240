/*
 * Parses value-definition grammar text into Node trees kept in one flat vector in GrammarStore,
 * where a NodeId is a node's index. GrammarParser does recursive descent over the text and appends
 * nodes as it goes; any failure clears ok_, and parseAll then returns kNoNode. GrammarStore caches
 * parse results by grammar text, and caches named types and properties by name. resolve then walks
 * from a root and fills in target and builtinRun for every Type and Property reference, parsing
 * referenced definitions on demand; parsing alone leaves those fields unset.
 */
#include "stylesheet-editor/css/values/Grammar.h"

#include "stylesheet-editor/css/data/CssData.h"
#include "stylesheet-editor/css/values/Builtins.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace ostinel::css::values {
namespace {

// Keyword and function names are stored lowercased so that later comparisons can be exact.
std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Bytes from 0x80 up count as name characters, so UTF-8 names stay in one piece.
bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

// Recursive descent over the grammar text, loosest operator first:
//   oneOf  := anyOf  ( '|'  anyOf )*
//   anyOf  := allOf  ( '||' allOf )*
//   allOf  := seq    ( '&&' seq )*
//   seq    := term+
//   term   := primary multiplier*
class GrammarParser
{
public:
    // The parser appends to the store directly, so nodes from a failed parse also stay in it.
    GrammarParser(GrammarStore& store, std::string_view text)
        : store_(store)
        , text_(text)
    {}

    // The whole text must be consumed. Example: "a ]" parses "a", then finds ']' left over and
    // returns kNoNode.
    NodeId parseAll()
    {
        const NodeId root = oneOf();
        skipSpace();
        return ok_ && pos_ == text_.size() ? root : kNoNode;
    }

private:
    void skipSpace()
    {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    // peek skips whitespace first, so take does too, and positions are never measured from inside
    // blank space.
    bool peek(std::string_view s)
    {
        skipSpace();
        return text_.substr(pos_).starts_with(s);
    }
    bool take(std::string_view s)
    {
        if (!peek(s))
            return false;
        pos_ += s.size();
        return true;
    }
    // A sequence stops before any of these. "|" also covers "||", and the quoted forms close '['
    // and '(' literal blocks.
    bool atGroupEnd()
    {
        skipSpace();
        return pos_ >= text_.size() || peek("|") || peek("&&") || peek("]") || peek(")") ||
               peek("']'") || peek("')'");
    }

    // A lone child is returned as it is, with no wrapper. Example: "a" passes through all four
    // levels as one Keyword node.
    NodeId group(Node::Kind kind, std::vector<NodeId> children)
    {
        if (children.size() == 1)
            return children.front();
        Node n;
        n.kind = kind;
        n.children = std::move(children);
        return store_.add(std::move(n));
    }

    NodeId oneOf()
    {
        std::vector<NodeId> alternatives{anyOf()};
        // The "||" guard keeps its first character from being taken as a one-bar separator.
        while (ok_ && !peek("||") && take("|"))
            alternatives.push_back(anyOf());
        if (alternatives.size() > 1) {
            // All plain keywords: one sorted set instead of a walk through each.
            const bool keywords =
                std::all_of(alternatives.begin(), alternatives.end(), [&](NodeId id) {
                    const Node& n = store_.nodes_[id];
                    return n.kind == Node::Kind::Keyword && !n.multiplied();
                });
            if (keywords) {
                Node set;
                set.kind = Node::Kind::KeywordSet;
                for (NodeId id : alternatives)
                    set.words.push_back(store_.nodes_[id].text);
                std::sort(set.words.begin(), set.words.end());
                // unique only removes neighbouring copies, so the sort just above is required.
                set.words.erase(std::unique(set.words.begin(), set.words.end()), set.words.end());
                return store_.add(std::move(set));
            }
        }
        return group(Node::Kind::OneOf, std::move(alternatives));
    }
    NodeId anyOf()
    {
        std::vector<NodeId> parts{allOf()};
        while (ok_ && take("||"))
            parts.push_back(allOf());
        return group(Node::Kind::AnyOf, std::move(parts));
    }
    NodeId allOf()
    {
        std::vector<NodeId> parts{sequence()};
        while (ok_ && take("&&"))
            parts.push_back(sequence());
        return group(Node::Kind::AllOf, std::move(parts));
    }
    // Terms are read until a separator or a closing bracket comes next.
    NodeId sequence()
    {
        std::vector<NodeId> parts;
        while (ok_ && !atGroupEnd())
            parts.push_back(term());
        // An empty sequence is allowed only right before ')'; in "foo()" it becomes a default
        // Node.
        if (parts.empty()) {
            if (!peek(")"))
                return fail(); // "a |", "[ ]"
            Node empty;        // "foo()" takes no arguments
            return store_.add(empty);
        }
        return group(Node::Kind::Sequence, std::move(parts));
    }

    // Multipliers keep being applied for as long as one follows.
    NodeId term()
    {
        NodeId id = primary();
        while (ok_) {
            skipSpace();
            if (pos_ >= text_.size())
                break;
            const char c = text_[pos_];
            std::uint32_t min = 0, max = 0;
            bool comma = false, bang = false;
            if (c == '?') {
                min = 0, max = 1;
            } else if (c == '*') {
                min = 0, max = kUnbounded;
            } else if (c == '+') {
                min = 1, max = kUnbounded;
            } else if (c == '#') {
                min = 1, max = kUnbounded, comma = true;
            } else if (c == '!') {
                // '!' marks the current node as nonEmpty and leaves its min and max alone, as in
                // "[ a? b? ]!".
                bang = true;
            } else if (c == '{') {
                ++pos_;
                if (!range(min, max))
                    return fail();
                // range has already moved pos_ past the '}', so this step back makes the shared
                // ++pos_ below land just after it.
                --pos_; // range() consumed the '}', the ++pos_ below steps past nothing
            } else {
                break;
            }
            ++pos_;
            if (bang) {
                store_.nodes_[id].nonEmpty = true;
                continue;
            }
            // {A,B} right after '#' bounds the comma-separated list itself.
            Node& current = store_.nodes_[id];
            // Example: in "<length>#{1,4}", '#' gives 1..unbounded, and {1,4} then narrows those
            // bounds in place instead of wrapping the node.
            if (c == '{' && current.commaSeparated && current.min == 1 &&
                current.max == kUnbounded) {
                current.min = min, current.max = max;
                continue;
            }
            // When multiplied() reports an earlier multiplier, the node is wrapped in a one-child
            // Sequence and the new multiplier goes on the wrapper, so "a+#" reads as [a+]#.
            if (current.multiplied()) { // a+# : wrap, and multiply the wrapper
                Node wrapper;
                wrapper.kind = Node::Kind::Sequence;
                wrapper.children = {id};
                id = store_.add(std::move(wrapper));
            }
            // The node is fetched again because store_.add may have grown nodes_, which leaves
            // `current` pointing at freed memory.
            Node& n = store_.nodes_[id];
            n.min = min, n.max = max, n.commaSeparated = comma;
        }
        return id;
    }

    // Reads {A}, {A,} or {A,B}. Example: {2} gives 2..2, {1,} gives 1..unbounded, and {3,1} fails
    // its min <= max check.
    bool range(std::uint32_t& min, std::uint32_t& max)
    {
        const std::size_t close = text_.find('}', pos_);
        if (close == std::string_view::npos)
            return false;
        const std::string_view inside = text_.substr(pos_, close - pos_);
        const std::size_t comma = inside.find(',');
        auto number = [](std::string_view s, std::uint32_t& out) {
            while (!s.empty() && s.front() == ' ')
                s.remove_prefix(1);
            while (!s.empty() && s.back() == ' ')
                s.remove_suffix(1);
            return std::from_chars(s.data(), s.data() + s.size(), out).ec == std::errc();
        };
        if (!number(inside.substr(0, comma), min))
            return false;
        if (comma == std::string_view::npos)
            max = min;
        else if (inside.substr(comma + 1).find_first_not_of(' ') == std::string_view::npos)
            max = kUnbounded;
        else if (!number(inside.substr(comma + 1), max))
            return false;
        pos_ = close + 1;
        return min <= max;
    }

    NodeId primary()
    {
        skipSpace();
        if (pos_ >= text_.size())
            return fail();
        const char c = text_[pos_];
        // The bracketed group gets its own Sequence even with one child, because group() would
        // otherwise collapse it and a following multiplier would land on the inner node.
        if (c == '[') {
            ++pos_;
            const NodeId inner = oneOf();
            if (!take("]"))
                return fail();
            // A bracketed group keeps its own node so that a multiplier applies to all of it.
            Node g;
            g.kind = Node::Kind::Sequence;
            g.children = {inner};
            return store_.add(std::move(g));
        }
        if (c == '<')
            return reference();
        // A quoted '[' or '(' opens a literal block, while an empty pair of quotes fails.
        if (c == '\'') {
            const std::size_t close = text_.find('\'', pos_ + 1);
            if (close == std::string_view::npos || close == pos_ + 1)
                return fail();
            const std::string_view literal = text_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            if (literal == "[" || literal == "(")
                return block(literal);
            Node n;
            n.kind = Node::Kind::Literal;
            n.text = std::string(literal);
            return store_.add(std::move(n));
        }
        if (c == '(') {
            ++pos_;
            return block("(");
        }
        // Each of these punctuation characters becomes a one-character Literal node.
        if (c == ',' || c == '/' || c == ':' || c == ';' || c == '=' || c == '*' || c == '+' ||
            c == '-' || c == '.' || c == '%') {
            // A '-' followed by a name character starts a word, as in "-webkit-box".
            if (c == '-' && pos_ + 1 < text_.size() && isNameChar(text_[pos_ + 1]))
                return word();
            ++pos_;
            Node n;
            n.kind = Node::Kind::Literal;
            n.text = std::string(1, c);
            return store_.add(std::move(n));
        }
        // A backslash may start or continue a word.
        if (isNameChar(c) || c == '\\')
            return word();
        return fail();
    }

    // A keyword, or a function when '(' follows at once.
    NodeId word()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (isNameChar(text_[pos_]) || text_[pos_] == '\\'))
            ++pos_;
        const std::string name = lower(text_.substr(start, pos_ - start));
        // Only a '(' directly after the name, with no space, makes a function; its arguments are
        // parsed as a full oneOf and must end with ')'.
        if (pos_ < text_.size() && text_[pos_] == '(') {
            ++pos_;
            const NodeId args = oneOf();
            if (!take(")"))
                return fail();
            Node f;
            f.kind = Node::Kind::Function;
            f.text = name;
            f.children = {args};
            return store_.add(std::move(f));
        }
        Node n;
        n.kind = Node::Kind::Keyword;
        n.text = name;
        return store_.add(std::move(n));
    }

    // The contents of a ( ) or '[' ']' block, after its opening.
    NodeId block(std::string_view opening)
    {
        // '(' may close with ) or ')', but '[' closes only with ']'.
        const NodeId inner = oneOf();
        if (!(opening == "(" ? take(")") || take("')'") : take("']'")))
            return fail();
        Node b;
        b.kind = Node::Kind::Block;
        b.text = std::string(opening);
        b.children = {inner};
        return store_.add(std::move(b));
    }

    // <name>, <name [min,max]>, <'property'>, <name()>
    NodeId reference()
    {
        // The reference ends at the first '>' after pos_.
        const std::size_t close = text_.find('>', pos_);
        if (close == std::string_view::npos)
            return fail();
        std::string_view inside = text_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        Node n;
        n.kind = Node::Kind::Type;
        // Example: "<length [0,∞]>" keeps the text "length" with the range 0..infinity. Without a
        // comma, or when a bound fails to parse, hasRange is false, but the bracket part is still
        // removed.
        const std::size_t bracket = inside.find('[');
        if (bracket != std::string_view::npos) {
            const std::size_t end = inside.find(']', bracket);
            const std::string_view bounds = inside.substr(bracket + 1, end - bracket - 1);
            const std::size_t comma = bounds.find(',');
            n.hasRange = comma != std::string_view::npos &&
                         bound(bounds.substr(0, comma), n.rangeMin) &&
                         bound(bounds.substr(comma + 1), n.rangeMax);
            inside = inside.substr(0, bracket);
        }
        while (!inside.empty() && inside.back() == ' ')
            inside.remove_suffix(1);
        // Example: "<'margin-top'>" becomes a Property node named margin-top.
        if (inside.size() >= 2 && inside.front() == '\'' && inside.back() == '\'') {
            n.kind = Node::Kind::Property;
            inside = inside.substr(1, inside.size() - 2);
        }
        if (inside.empty())
            return fail();
        n.text = std::string(inside);
        return store_.add(std::move(n));
    }

    static bool bound(std::string_view s, double& out)
    {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        // Each of these infinity spellings is matched exactly, after trimming spaces.
        if (s == "∞" || s == "+∞" || s == "inf") {
            out = INFINITY;
            return true;
        }
        if (s == "-∞") {
            out = -INFINITY;
            return true;
        }
        const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return r.ec == std::errc(); // a unit after the number ("0px") is allowed and ignored
    }

    // An empty node is still added, so callers always receive a valid index; clearing ok_ stops
    // every parsing loop above.
    NodeId fail()
    {
        ok_ = false;
        return store_.add(Node{});
    }

    GrammarStore& store_;
    std::string_view text_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// A NodeId is an index into nodes_, and it stays valid even when a push_back moves the stored
// nodes.
NodeId GrammarStore::add(Node n)
{
    nodes_.push_back(std::move(n));
    return NodeId(nodes_.size() - 1);
}

// The cache is keyed on the exact grammar text, and failed parses are cached as kNoNode too.
NodeId GrammarStore::parse(std::string_view grammar)
{
    if (const auto it = texts_.find(grammar); it != texts_.end())
        return it->second;
    const NodeId root = GrammarParser(*this, grammar).parseAll();
    texts_.emplace(std::string(grammar), root);
    return root;
}

NodeId GrammarStore::namedType(std::string_view name)
{
    if (const auto it = types_.find(name); it != types_.end())
        return it->second;
    // Built-in names are never looked up in the data, so they resolve to kNoNode.
    const data::NamedSyntax* syntax = isBuiltinType(name) ? nullptr : data::findSyntax(name);
    NodeId root = kNoNode;
    types_.emplace(std::string(name), kNoNode); // a grammar naming itself stops here
    if (syntax)
        root = parse(syntax->syntax);
    // The result replaces the kNoNode entry written before parsing.
    types_[std::string(name)] = root;
    return root;
}

// An unknown property is cached as kNoNode, just as a known one is cached with its root.
NodeId GrammarStore::property(std::string_view name)
{
    if (const auto it = properties_.find(name); it != properties_.end())
        return it->second;
    const data::Property* p = data::findProperty(name);
    const NodeId root = p ? parse(p->syntax) : kNoNode;
    properties_.emplace(std::string(name), root);
    return root;
}

// Walks depth-first with an explicit stack. The resolved flag means each node is handled once, so
// named types that refer to each other in a cycle still end.
void GrammarStore::resolve(NodeId root)
{
    if (root == kNoNode)
        return;
    std::vector<NodeId> pending{root};
    while (!pending.empty()) {
        const NodeId id = pending.back();
        pending.pop_back();
        if (nodes_[id].resolved)
            continue;
        nodes_[id].resolved = true;
        const Node::Kind kind = nodes_[id].kind;
        if (kind == Node::Kind::Type || kind == Node::Kind::Property) {
            // The name is copied because namedType and property can append to nodes_ and so move
            // it.
            const std::string name = nodes_[id].text;
            const NodeId target = kind == Node::Kind::Type ? namedType(name) : property(name);
            nodes_[id].target = target;
            if (target != kNoNode)
                pending.push_back(target);
            else
                nodes_[id].builtinRun =
                    kind == Node::Kind::Property || !isBuiltinType(name) || isBuiltinRun(name);
        }
        for (NodeId child : nodes_[id].children)
            pending.push_back(child);
    }
}

// The match is exact and case-sensitive, with a linear search through the list.
bool isBuiltinType(std::string_view name)
{
    static constexpr std::string_view builtins[]{"angle",
                                                 "any-value",
                                                 "attr-unit",
                                                 "custom-ident",
                                                 "custom-property-name",
                                                 "dashed-ident",
                                                 "decibel",
                                                 "declaration-value",
                                                 "dimension",
                                                 "dimension-token",
                                                 "flex",
                                                 "frequency",
                                                 "function-token",
                                                 "hash-token",
                                                 "hex-color",
                                                 "ident",
                                                 "ident-token",
                                                 "integer",
                                                 "length",
                                                 "number",
                                                 "number-token",
                                                 "percentage",
                                                 "percentage-token",
                                                 "resolution",
                                                 "semitones",
                                                 "string",
                                                 "string-token",
                                                 "time",
                                                 "url-token",
                                                 "zero",
                                                 "urange",
                                                 "an-plus-b",
                                                 "id-selector",
                                                 "length-percentage",
                                                 "angle-percentage",
                                                 "time-percentage",
                                                 "frequency-percentage",
                                                 "param()",
                                                 "delim-token",
                                                 "calc-sum"};
    return std::find(std::begin(builtins), std::end(builtins), name) != std::end(builtins);
}

} // namespace ostinel::css::values
