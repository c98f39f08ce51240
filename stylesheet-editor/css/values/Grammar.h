#pragma once
// Grammars in the CSS Value Definition Syntax, parsed into a graph of nodes kept in one
// store. Named productions (<color>, <'margin-top'>, <oklch()>) are looked up in the data
// tables and parsed once, when a grammar first refers to them.
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostinel::css::values {

using NodeId = std::uint32_t;
inline constexpr NodeId kNoNode = std::numeric_limits<NodeId>::max();
inline constexpr std::uint32_t kUnbounded = std::numeric_limits<std::uint32_t>::max();

struct Node
{
    enum class Kind : std::uint8_t {
        Keyword,    // text: the keyword, lower case
        KeywordSet, // a | b | c of plain keywords: words, sorted
        Literal,    // text: one character written literally (',', '/', '+', ':' ...)
        Type,       // text: a type's name (<length>, <color>, <oklch()>); target once resolved
        Property,   // text: a property's name (<'margin-top'>); target once resolved
        Function,   // text: the function's name, lower case; children[0]: its arguments
        Block,      // text: "(" or "["; children[0]: its contents
        Sequence,   // juxtaposition: every child in order
        AllOf,      // &&: every child, in any order
        AnyOf,      // ||: one or more children, in any order
        OneOf,      // |: exactly one child
    };
    Kind kind = Kind::Sequence;
    bool commaSeparated = false; // '#': repetitions are separated by commas
    bool nonEmpty = false;       // '!': the group must match at least one value
    bool hasRange = false;       // <type [min,max]>
    std::uint32_t min = 1, max = 1;
    double rangeMin = 0, rangeMax = 0;
    std::string text;
    std::vector<std::string> words;
    std::vector<NodeId> children;
    NodeId target = kNoNode; // Type/Property: the grammar it stands for, kNoNode for a built-in
    bool resolved = false;
    // Type/Property with no target: matched by the matcher itself, one value at a time or
    // as a run of values (set when resolved).
    bool builtinRun = false;

    // What a match can start with (FirstSet bits) and whether it can match nothing:
    // worked out by the matcher on first use, so that a value no alternative can start
    // with is turned away at once.
    enum class Firsts : std::uint8_t { Unknown, Working, Known };
    mutable Firsts firstsState = Firsts::Unknown;
    mutable bool nullable = false;
    mutable std::uint16_t firsts = 0;

    bool multiplied() const { return min != 1 || max != 1 || commaSeparated; }
};

class GrammarStore
{
public:
    // The root of a grammar text, or kNoNode when the text does not parse.
    NodeId parse(std::string_view grammar);
    // The grammar of a named production or property, parsed once; kNoNode when the data
    // lacks it (a built-in type is resolved by the matcher instead).
    NodeId namedType(std::string_view name);
    NodeId property(std::string_view name);
    // Resolves the references of everything reachable from `root`.
    void resolve(NodeId root);

    const Node& node(NodeId id) const { return nodes_[id]; }
    std::size_t size() const { return nodes_.size(); }

private:
    friend class GrammarParser;
    NodeId add(Node n);

    std::vector<Node> nodes_;
    std::map<std::string, NodeId, std::less<>> types_, properties_, texts_;
};

// Built-in productions the matcher knows without data ("length", "custom-ident", ...).
bool isBuiltinType(std::string_view name);

} // namespace ostinel::css::values
