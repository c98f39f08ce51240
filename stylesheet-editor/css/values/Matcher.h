#pragma once
// Matches component values against a grammar from a GrammarStore.
//
// Every node is asked "from position p, where can you end?" and answers with the set of
// end positions, so alternatives are explored side by side rather than by backtracking.
// Results for references and repeated groups are remembered per (node, position) on long
// values, and a step budget proportional to the value's length stops anything that would
// still grow too costly (the value is then not checked rather than judged).
#include "stylesheet-editor/css/syntax/ComponentValue.h"
#include "stylesheet-editor/css/values/Grammar.h"
#include "stylesheet-editor/css/values/ValueCheck.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace ostinel::css::values {

// The places a match may end: a set of positions, kept as a list while small and with a
// mark per position once large, so adding stays constant time however many there are.
class EndSet
{
public:
    EndSet() = default;
    EndSet(std::initializer_list<std::uint32_t> ends)
    {
        for (std::uint32_t e : ends)
            add(e);
    }
    bool add(std::uint32_t e);
    bool contains(std::uint32_t e) const;
    void erase(std::uint32_t e);
    void clear()
    {
        count_ = 0;
        spilled_ = false;
        spill_.clear();
        marks_.clear();
    }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const std::uint32_t* begin() const { return spilled_ ? spill_.data() : inline_.data(); }
    const std::uint32_t* end() const { return begin() + count_; }

private:
    // Most sets hold one or two ends: those stay in place, with no allocation.
    std::array<std::uint32_t, 6> inline_{};
    std::uint32_t count_ = 0;
    bool spilled_ = false;
    std::vector<std::uint32_t> spill_;
    std::vector<bool> marks_;
};

class Matcher
{
public:
    explicit Matcher(const GrammarStore& store)
        : store_(store)
    {}

    // The whole of `value` (whitespace ignored) against the grammar at `root`.
    MatchResult match(NodeId root, ComponentRange value);

private:
    using Ends = EndSet;
    struct Seq
    {
        std::vector<const ComponentValue*> items;
        std::uint32_t furthest = 0; // the furthest end any single value matched
        std::uint32_t size() const { return std::uint32_t(items.size()); }
    };

    std::uint32_t seqOf(ComponentRange range, const ComponentValue* owner);
    void matchNode(NodeId id, std::uint32_t seq, std::uint32_t pos, Ends& out);
    void matchRepeated(const Node& n, NodeId id, std::uint32_t seq, std::uint32_t pos, Ends& out);
    void matchOnce(const Node& n, NodeId id, std::uint32_t seq, std::uint32_t pos, Ends& out);
    void matchUnordered(const Node& n, std::uint32_t seq, std::uint32_t pos, Ends& out);
    void matchInside(const Node& n, std::uint32_t seq, std::uint32_t pos, Ends& out);
    void reached(std::uint32_t seq, std::uint32_t end);
    const Node& withFirsts(NodeId id);
    const ComponentValue* failurePoint(std::uint32_t seq) const;

    struct MemoKey
    {
        NodeId node;
        std::uint32_t seq, pos;
        bool operator==(const MemoKey&) const = default;
    };
    struct MemoHash
    {
        std::size_t operator()(const MemoKey& k) const
        {
            return (std::size_t(k.node) * 0x9E3779B97F4A7C15ull) ^ (std::size_t(k.seq) << 32) ^
                   k.pos;
        }
    };

    const GrammarStore& store_;
    std::vector<Seq> seqs_;
    std::unordered_map<const ComponentValue*, std::uint32_t> seqOfValue_;
    std::unordered_map<MemoKey, Ends, MemoHash> memo_;
    std::uint64_t steps_ = 0, budget_ = 0;
    int depth_ = 0;
    bool exhausted_ = false;
};

} // namespace ostinel::css::values
