// The scheme compiler: turns a scheme's rules into the tables of CompiledTables.h, one set
// of tables per active state set reachable from the start set.

#include "stylesheet-editor/highlighting/CompiledTables.h"

#include <algorithm>

#include <map>
#include <stdexcept>
#include <string>

namespace ostinel::highlighting::detail {

namespace {

unsigned char fold(unsigned char c, bool caseInsensitive)
{
    // Lowers only ASCII A–Z, and only for case-insensitive rules; every other byte passes through
    // unchanged.
    return (caseInsensitive && c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// Gives each byte one byte of flags for the scanner. kBody is set when the body class holds the
// byte. kEnd0 shifted by k is set when the byte may stand at position k of the end sequence. kStop
// is set where the byte is outside the body or may open the end sequence.
CompiledExtension compileExtension(const Extension& e)
{
    CompiledExtension x;
    x.scanner = e.scanner;
    x.endFirst = e.endFirst;
    x.includeEnd = e.includeEnd;
    x.endLength = e.endLength;
    for (unsigned b = 0; b < 256; ++b) {
        std::uint8_t bits = 0;
        if (e.body.contains(b)) {
            bits |= kBody;
        }
        for (unsigned k = 0; k < e.endLength; ++k) {
            if (e.end[k].contains(b)) {
                bits |= static_cast<std::uint8_t>(kEnd0 << k);
            }
        }
        // With endLength 0 this holds for every byte, so every entry gets kStop.
        if (!(bits & kBody) || (bits & kEnd0) || e.endLength == 0) {
            bits |= kStop;
        }
        x.cls[b] = bits;
    }
    return x;
}

FollowTable compileFollow(const FollowClass& f)
{
    FollowTable t;
    t.tested = f.tested;
    t.acceptsAtEnd = f.acceptsAtEnd;
    for (unsigned b = 0; b < 256; ++b) {
        t.accepts[b] = f.chars.contains(b) ? 1 : 0;
    }
    return t;
}

// Trie under construction: children by folded byte.
struct BuildNode
{
    std::map<unsigned char, std::uint32_t> children;
    std::vector<Candidate> candidates;
};

class Compiler
{
public:
    explicit Compiler(const Scheme& s)
        : scheme_(s)
        , rules_(s.rules)
    {}

    // Order matters here: continuationOf_ and followIndex_ are filled before any set's tables are
    // built, because keywordTrie reads both.
    CompiledScheme run()
    {
        CompiledScheme cs;
        cs.scheme = &scheme_;
        cs.caseInsensitive = rules_.caseInsensitive;
        for (unsigned v = 0; v < 256; ++v) {
            cs.styleOf[v] = scheme_.styleOfValue[v];
            cs.anchor[v] = rules_.restartAnchors.test(v) ? 1 : 0;
        }
        for (const FollowClass* f : followsInOrder()) {
            cs.follows.push_back(compileFollow(*f));
        }
        // Every continuation is compiled first, so character rule i's extension sits at
        // continuations.size() + i. A value listed twice keeps the later index in continuationOf_.
        for (const auto& [value, ext] : rules_.continuations) {
            continuationOf_[value] = static_cast<std::int16_t>(cs.extensions.size());
            cs.extensions.push_back(compileExtension(ext));
        }
        // cs.rules runs parallel to rules_.charRules, so one rule index from a character table
        // selects both.
        for (const CharRule& r : rules_.charRules) {
            CompiledRule cr;
            cr.value = r.value;
            cr.extension = static_cast<std::int16_t>(cs.extensions.size());
            cs.extensions.push_back(compileExtension(r.how));
            cs.rules.push_back(cr);
        }

        cs.start = intern(cs, rules_.startSet);
        // Breadth first over the sets the tokens of each set lead to.
        for (std::size_t i = 0; i < cs.sets.size(); ++i) {
            cs.tables.push_back(SetTables{});
            buildTables(cs, static_cast<StateSetId>(i));
        }
        return cs;
    }

private:
    // The distinct follow classes; followIndex_ gives each keyword rule its own.
    std::vector<const FollowClass*> followsInOrder()
    {
        // Compares each keyword's follow class with the classes kept so far on all three fields
        // and reuses the first equal one. followIndex_ gets one entry per keyword, in keyword
        // order, which keywordTrie reads by k.
        for (const KeywordRule& k : rules_.keywords) {
            std::size_t j = 0;
            for (; j < distinctFollows_.size(); ++j) {
                const FollowClass& d = distinctFollows_[j];
                if (d.tested == k.follow.tested && d.acceptsAtEnd == k.follow.acceptsAtEnd &&
                    d.chars == k.follow.chars) {
                    break;
                }
            }
            if (j == distinctFollows_.size()) {
                // Indexes are stored as uint8_t, so a 257th distinct class is refused.
                if (j > 255) {
                    throw std::invalid_argument("more than 256 distinct follow classes");
                }
                distinctFollows_.push_back(k.follow);
            }
            followIndex_.push_back(static_cast<std::uint8_t>(j));
        }
        std::vector<const FollowClass*> out;
        for (const FollowClass& d : distinctFollows_) {
            out.push_back(&d);
        }
        return out;
    }

    StateSetId intern(CompiledScheme& cs, const StateSet& set)
    {
        // Linear search, so equal sets share one id; this is what lets the loop in run come to an
        // end.
        for (std::size_t i = 0; i < cs.sets.size(); ++i) {
            if (cs.sets[i] == set) {
                return static_cast<StateSetId>(i);
            }
        }
        // Ids stay below kRejected, which fillAfterSets stores for values a set does not accept.
        if (cs.sets.size() >= kRejected) {
            throw std::invalid_argument("more than 255 reachable state sets");
        }
        cs.sets.push_back(set);
        return static_cast<StateSetId>(cs.sets.size() - 1);
    }

    const StateEffect* effectOf(TokenValue v) const
    {
        // The first effect listed for a value is the one used.
        for (const auto& [value, e] : rules_.effects) {
            if (value == v) {
                return &e;
            }
        }
        return nullptr;
    }

    StateSet applied(const StateSet& set, const StateEffect& e) const
    {
        // leaves is applied after enters, so a state named in both ends up absent. For example,
        // set {1} with enters {2,3} and leaves {3} gives {1,2}.
        return StateSet((set | e.enters) & ~e.leaves);
    }

    // The tables of one state set, in phases: which character rules apply, the keyword
    // trie, the set after each token value, the word table, and the action per first byte.
    void buildTables(CompiledScheme& cs, StateSetId id)
    {
        // Copied rather than referenced, because fillAfterSets may intern new sets and so
        // reallocate cs.sets.
        const StateSet set = cs.sets[id];
        SetTables& tb = cs.tables[id];
        // Collects every value a token read in this set can get, starting with the plain value 0.
        // Duplicates only rewrite the same after entry.
        std::vector<TokenValue> produced{0};
        tb.charRule = activeCharRules(set, produced);
        const std::vector<BuildNode> nodes = keywordTrie(set, produced);
        packTrie(tb.trie, nodes);
        fillAfterSets(cs, id, produced);
        // Must run before chooseActions, which reads the wordStarts_ this fills for the set.
        buildWords(cs, tb, nodes);
        chooseActions(cs, tb, id, nodes);
    }

    // The character table: the lowest-numbered active state with a table of its own, else
    // the global table; a rule whose states the set does not meet does not apply. Adds the
    // values the applying rules produce.
    std::array<std::int16_t, 256> activeCharRules(const StateSet& set,
                                                  std::vector<TokenValue>& produced) const
    {
        const CharTable* table = &rules_.globalTable;
        // Starting at 256 lets any contained state with its own table replace the global table;
        // among several such states the lowest number wins.
        int owner = 256;
        for (const auto& [state, t] : rules_.stateTables) {
            if (set.contains(state) && state < owner) {
                owner = state;
                table = &t;
            }
        }
        std::array<std::int16_t, 256> charRule{};
        for (unsigned b = 0; b < 256; ++b) {
            std::int16_t r = table->rule[b];
            // A negative entry means no rule. A rule whose states do not meet the set is disabled
            // for this byte. Each byte that keeps its rule adds that rule's value once.
            if (r >= 0 && !rules_.charRules[static_cast<std::size_t>(r)].states.meets(set)) {
                r = -1;
            }
            charRule[b] = r;
            if (r >= 0) {
                produced.push_back(rules_.charRules[static_cast<std::size_t>(r)].value);
            }
        }
        return charRule;
    }

    // The keywords that apply in the set, as a trie over folded bytes. Adds their values.
    std::vector<BuildNode> keywordTrie(const StateSet& set, std::vector<TokenValue>& produced) const
    {
        const bool ci = rules_.caseInsensitive;
        std::vector<BuildNode> nodes(1);
        for (std::size_t k = 0; k < rules_.keywords.size(); ++k) {
            const KeywordRule& kw = rules_.keywords[k];
            // Keywords that do not apply in the set, and empty texts, get no trie path.
            if (!kw.states.meets(set) || kw.text.empty()) {
                continue;
            }
            if (kw.text.size() > 255) {
                throw std::invalid_argument("keyword longer than 255 bytes");
            }
            std::uint32_t node = 0;
            for (char ch : kw.text) {
                // Bytes are folded on insert, so under case-insensitive rules "Color" and "color"
                // share one path and their candidates sit on one node, in keyword order.
                unsigned char c = fold(static_cast<unsigned char>(ch), ci);
                auto it = nodes[node].children.find(c);
                if (it == nodes[node].children.end()) {
                    nodes.push_back({});
                    auto child = static_cast<std::uint32_t>(nodes.size() - 1);
                    nodes[node].children.emplace(c, child);
                    node = child;
                } else {
                    node = it->second;
                }
            }
            Candidate cand;
            cand.value = kw.value;
            cand.follow = followIndex_[k];
            auto cont = continuationOf_.find(kw.value);
            cand.extension = cont == continuationOf_.end() ? std::int16_t{-1} : cont->second;
            nodes[node].candidates.push_back(cand);
            produced.push_back(kw.value);
        }
        // Node ids are stored in the uint16_t next table, so the node count must fit in 16 bits.
        if (nodes.size() > 0xFFFF) {
            throw std::invalid_argument("keyword trie too large");
        }
        return nodes;
    }

    // The trie in its lookup form: an alphabet of the bytes that occur in keywords (both
    // cases of a folded letter), a dense next table and the packed candidate ranges.
    void packTrie(Trie& trie, const std::vector<BuildNode>& nodes) const
    {
        const bool ci = rules_.caseInsensitive;
        // A zero symbol marks a folded byte that occurs in no keyword; chooseActions reads zero as
        // "no path".
        std::array<std::uint8_t, 256> symbolOfFolded{};
        for (const BuildNode& n : nodes) {
            for (const auto& [c, child] : n.children) {
                if (symbolOfFolded[c] == 0) {
                    symbolOfFolded[c] = static_cast<std::uint8_t>(trie.alphabet++);
                }
            }
        }
        for (unsigned b = 0; b < 256; ++b) {
            // Each raw byte goes through its folded form, so under folding both cases of a letter
            // get the same symbol.
            trie.symbol[b] = symbolOfFolded[fold(static_cast<unsigned char>(b), ci)];
        }
        // Row-major, with one row of alphabet entries per node. A 0 entry means no child; 0 is
        // free for this because the root, node 0, is never a child.
        trie.next.assign(nodes.size() * trie.alphabet, 0);
        trie.candidatesOf.assign(nodes.size(), 0);
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            for (const auto& [c, child] : nodes[n].children) {
                trie.next[n * trie.alphabet + symbolOfFolded[c]] =
                    static_cast<std::uint16_t>(child);
            }
            if (nodes[n].candidates.size() > 0xFF || trie.candidates.size() > 0xFFFFFF) {
                throw std::invalid_argument("too many keyword rules with one text");
            }
            // Packs the start offset shifted left by 8 with the count in the low 8 bits. For
            // example, 2 candidates starting at offset 5 give 5 << 8 | 2 = 1282.
            trie.candidatesOf[n] = static_cast<std::uint32_t>(trie.candidates.size() << 8 |
                                                              nodes[n].candidates.size());
            for (const Candidate& c : nodes[n].candidates) {
                trie.candidates.push_back(c);
            }
        }
    }

    // The set after each value a token read here can have; interning new sets queues them
    // for their own tables.
    void fillAfterSets(CompiledScheme& cs, StateSetId id, const std::vector<TokenValue>& produced)
    {
        const StateSet set = cs.sets[id];
        SetTables& tb = cs.tables[id];
        // Values outside produced, and values whose effect does not accept this set, keep
        // kRejected.
        tb.after.fill(kRejected);
        for (TokenValue v : produced) {
            const StateEffect* e = effectOf(v);
            if (!e) {
                tb.after[v] = id;
            } else if (e->accepting.meets(set)) {
                tb.after[v] = intern(cs, applied(set, *e));
            }
        }
        const StateEffect* plainEffect = effectOf(0);
        tb.afterPlain = plainEffect ? intern(cs, applied(set, *plainEffect)) : id;
        // Value 0 always takes the plain effect's set, whatever the loop wrote for it.
        tb.after[0] = tb.afterPlain;
    }

    // What the step does at each first byte: the cheapest action that gives the same token.
    void chooseActions(const CompiledScheme& cs, SetTables& tb, StateSetId id,
                       const std::vector<BuildNode>& nodes) const
    {
        const Trie& trie = tb.trie;
        for (unsigned b = 0; b < 256; ++b) {
            std::uint32_t sym = trie.symbol[b];
            // Row 0 is the root, so next[sym] is the node reached by the single byte b.
            std::uint32_t child = sym ? trie.next[sym] : 0; // root is node 0
            if (child != 0) {
                const BuildNode& n = nodes[child];
                // kSingle needs b to be a whole keyword that no longer keyword extends. Its first
                // candidate must also have no continuation and an untested follow class.
                bool single = n.children.empty() && !n.candidates.empty();
                if (single) {
                    const Candidate& c = n.candidates.front();
                    const FollowTable& f = cs.follows[c.follow];
                    single = c.extension < 0 && !f.tested;
                }
                tb.action[b] = single ? kSingle : kGeneric;
                tb.quickValue[b] = single ? n.candidates.front().value : 0;
                // Otherwise the word table may stand in for the trie where buildWords marked b as
                // a word start; quickValue then holds the character rule's value.
                if (!single && tb.charRule[b] >= 0 && wordStarts_[b]) {
                    tb.action[b] = kWord;
                    tb.quickValue[b] =
                        rules_.charRules[static_cast<std::size_t>(tb.charRule[b])].value;
                }
            } else if (tb.charRule[b] >= 0) {
                const CharRule& r = rules_.charRules[static_cast<std::size_t>(tb.charRule[b])];
                bool ident =
                    r.how.scanner == Scanner::Identifier && kWordChar[b] && !(b >= '0' && b <= '9');
                tb.action[b] = ident ? kIdentifier : kCharRule;
                tb.quickValue[b] = r.value;
            } else {
                // kPlain is chosen only where plain text keeps the state set; where the plain
                // effect moves elsewhere, the byte gets kCharRule although it has no rule.
                tb.action[b] = tb.afterPlain == id ? kPlain : kCharRule;
            }
        }
    }

    // Finds the first bytes at which only whole words can be keywords (every keyword
    // starting there is made of word characters, has no continuation and a follow class
    // that takes no word character) and whose character rule is the identifier scanner;
    // fills the set's word table with those keywords.
    void buildWords(const CompiledScheme& cs, SetTables& tb, const std::vector<BuildNode>& nodes)
    {
        // A depth-first walk with an explicit stack. w.text holds the folded bytes of the path, so
        // the stored texts and their hashes are in folded form.
        const bool ci = rules_.caseInsensitive;
        wordStarts_.fill(0);
        // Every keyword path from the root: words, by their first folded byte.
        std::array<bool, 256> ok{};
        std::array<bool, 256> seen{};
        struct Word
        {
            std::string text;
            std::uint32_t node;
        };
        std::vector<Word> words;
        std::vector<Word> stack{{"", 0}};
        while (!stack.empty()) {
            Word w = stack.back();
            stack.pop_back();
            const BuildNode& n = nodes[w.node];
            if (!w.text.empty()) {
                const auto first = static_cast<unsigned char>(w.text[0]);
                if (!seen[first]) {
                    seen[first] = true;
                    // Set true on the first visit and afterwards only cleared, so one path that
                    // breaks a condition disqualifies every keyword with that first byte.
                    ok[first] = true;
                }
                const auto last = static_cast<unsigned char>(w.text.back());
                // Checked at every node on the path, not only where a keyword ends, so every byte
                // of every keyword below this first byte must be a word character.
                if (!kWordChar[last]) {
                    ok[first] = false;
                }
                for (const Candidate& c : n.candidates) {
                    const FollowTable& f = cs.follows[c.follow];
                    // A class ends a word only if it is tested and accepts no word character.
                    bool endsWord = f.tested;
                    for (unsigned b = 0; b < 256 && endsWord; ++b) {
                        endsWord = !(kWordChar[b] && f.accepts[b]);
                    }
                    if (!endsWord || c.extension >= 0) {
                        ok[first] = false;
                    }
                }
                // Every keyword end is kept here; those under a disqualified first byte are
                // skipped when the table is filled.
                if (!n.candidates.empty()) {
                    words.push_back(w);
                }
            }
            for (const auto& [c, child] : n.children) {
                stack.push_back({w.text + static_cast<char>(c), child});
            }
        }
        WordTable& table = tb.words;
        // The size is a power of two, at least 16 and at least four slots per word, so the table
        // stays at most a quarter full. For example, 10 words step through 16 and 32 to 64.
        std::uint32_t size = 16;
        while (size < 4 * words.size()) {
            size *= 2;
        }
        table.slots.assign(size, -1);
        table.mask = size - 1;
        for (const Word& w : words) {
            const auto first = static_cast<unsigned char>(w.text[0]);
            if (!ok[first]) {
                continue;
            }
            WordTable::Entry e;
            e.text = static_cast<std::uint32_t>(table.pool.size());
            e.length = static_cast<std::uint32_t>(w.text.size());
            // Reuses the trie node's packed candidate range, so a word lookup yields the same
            // candidates as the trie.
            e.candidates = tb.trie.candidatesOf[w.node];
            table.pool += w.text;
            table.longest = std::max(table.longest, e.length);
            std::uint32_t slot =
                wordHash(reinterpret_cast<const unsigned char*>(w.text.data()), w.text.size(), ci) &
                table.mask;
            // Linear probing, with -1 marking an empty slot; there are more slots than entries, so
            // a free slot is always found.
            while (table.slots[slot] >= 0) {
                slot = (slot + 1) & table.mask;
            }
            table.slots[slot] = static_cast<std::int32_t>(table.entries.size());
            table.entries.push_back(e);
        }
        for (unsigned b = 0; b < 256; ++b) {
            const auto folded = fold(static_cast<unsigned char>(b), ci);
            // ok is indexed by folded byte, so under folding both cases of a letter can become
            // word starts. The byte also needs an active identifier rule and must be a non-digit
            // word character.
            if (!ok[folded] || tb.charRule[b] < 0) {
                continue;
            }
            const CharRule& r = rules_.charRules[static_cast<std::size_t>(tb.charRule[b])];
            wordStarts_[b] =
                r.how.scanner == Scanner::Identifier && kWordChar[b] && !(b >= '0' && b <= '9');
        }
    }

    const Scheme& scheme_;
    const RuleSet& rules_;
    // Per-set scratch: buildWords resets and fills it, and chooseActions reads it for the same
    // set.
    std::array<std::uint8_t, 256> wordStarts_{};
    // Maps a token value to the index of its continuation in cs.extensions.
    std::map<TokenValue, std::int16_t> continuationOf_;
    // One follow-class index per keyword rule, in keyword order.
    std::vector<std::uint8_t> followIndex_;
    // Owns the classes that the pointers returned by followsInOrder refer to.
    std::vector<FollowClass> distinctFollows_;
};

} // namespace

CompiledScheme CompiledScheme::compile(const Scheme& scheme)
{
    // A fresh Compiler is built for each call, since run appends to followIndex_ and
    // distinctFollows_.
    return Compiler(scheme).run();
}

} // namespace ostinel::highlighting::detail
