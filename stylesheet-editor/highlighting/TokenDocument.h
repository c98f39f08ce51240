#pragma once
// The tokens of one document, kept up to date as it is edited. The text itself stays with
// the caller (the editor); every call that scans is given the whole current text as UTF-8
// with CR LF line breaks, and positions are byte offsets into it.
//
// Every token keeps the active state set it was read in. After an edit, update() starts
// again at the token before the first changed byte, with that token's set (further back
// only when an earlier token's rule looked at the changed bytes), and stops as soon as the
// new tokens fall back in step with the old ones beyond the edit: same start, same set. So
// a small edit costs microseconds whatever the size of the text, and the tokens are always
// exactly those of a full scan of the current text.
//
// Tokens live in one contiguous array with a gap at the last edit (as editors keep their
// text), so repeated edits in one place move nothing; no token owns heap memory.

#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ostinel::highlighting {

class TokenDocument
{
public:
    explicit TokenDocument(const Tokenizer& tokenizer);
    explicit TokenDocument(SchemeId id)
        : TokenDocument(Tokenizer::forScheme(id))
    {}

    const Tokenizer& tokenizer() const { return *tokenizer_; }
    const Scheme& scheme() const { return tokenizer_->scheme(); }

    // Tokenizes the whole text, replacing everything held. Texts of 4 GB and more are
    // not supported (positions are held in 32 bits).
    void setText(std::string_view text);

    // A byte range of the current text whose token values and styles may have changed.
    struct Range
    {
        std::size_t from = 0;
        std::size_t to = 0;
        bool empty() const { return from >= to; }
    };

    // The text changed: at `pos`, `removed` bytes of the old text were replaced by
    // `inserted` bytes; `newText` is the whole text after the edit. Returns the range of
    // `newText` to restyle. Only the bytes from the restart point up to a little beyond
    // the returned range are read.
    Range update(std::string_view newText, std::size_t pos, std::size_t removed,
                 std::size_t inserted);

    std::size_t textLength() const { return textLength_; }
    std::size_t tokenCount() const { return used_ - gapLength(); }
    bool empty() const { return tokenCount() == 0; }

    Token token(std::size_t index) const;
    // Index of the token that contains byte `pos`; tokenCount() when pos >= textLength().
    std::size_t tokenIndexAt(std::size_t pos) const;
    StyleNumber styleAt(std::size_t pos) const;
    TokenValue valueAt(std::size_t pos) const;

    // Calls f(const Token&) for every token that overlaps [from, to), in order.
    template <class F>
    void forEachToken(std::size_t from, std::size_t to, F&& f) const
    {
        if (from >= to || from >= textLength_) {
            return;
        }
        for (std::size_t i = tokenIndexAt(from), n = tokenCount(); i < n; ++i) {
            const Token t = token(i);
            if (t.start >= to) {
                break;
            }
            f(t);
        }
    }

    // The scheme's restart point for a change at `pos`, for a highlighter that keeps no
    // state sets: the start of the nearest token before it whose value is a restart
    // anchor, or 0, where the start set is active. Moved further back when a token before
    // that anchor looked at bytes from `pos` on (its rule ran on to a failure there), so a
    // scan from the returned point with the start set is exact. update() needs none of it.
    std::size_t restartPoint(std::size_t pos) const;

    // A copy of all tokens, in order (for tests and tools).
    std::vector<Token> tokens() const;

private:
    struct Slot
    {
        std::uint32_t start; // before the gap: from the text start; after it: from the end
        TokenValue value;
        StyleNumber style;
        StateSetId setBefore;
        std::uint8_t lookAhead; // how far past its end the token's decision looked
    };
    // Tokens whose rule ran on to a failure more than kShortReach bytes past their end (a
    // NUL in a tag, say) are listed in longFar_, sorted by start; their lookAhead reads
    // kLongReach.
    struct FarReach
    {
        std::uint32_t start;
        std::uint32_t reach;
    };
    static constexpr std::size_t kShortReach = 32;
    static constexpr std::uint8_t kLongReach = 0xFF;
    std::uint8_t lookAheadOf(std::size_t start, std::size_t end, std::size_t reach,
                             std::vector<FarReach>& longOnes);

    std::size_t gapLength() const { return gapEnd_ - gapBegin_; }
    std::size_t physical(std::size_t index) const
    {
        return index < gapBegin_ ? index : index + gapLength();
    }
    std::size_t startOfPhysical(std::size_t phys) const
    {
        return phys < gapBegin_ ? slots_[phys].start : textLength_ - slots_[phys].start;
    }
    void moveGapTo(std::size_t index);
    void reserveGap(std::size_t count);
    std::size_t nearestAnchorBefore(std::size_t pos, std::size_t* tokenIndex) const;
    // The first token before token `index` that looked at bytes from `pos` on: its index,
    // or `index` when there is none.
    std::size_t firstReachingPast(std::size_t pos, std::size_t index) const;

    const Tokenizer* tokenizer_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0; // slots in use, the gap included
    std::size_t gapBegin_ = 0;
    std::size_t gapEnd_ = 0;
    std::size_t textLength_ = 0;
    std::vector<FarReach> longFar_;
};

} // namespace ostinel::highlighting
