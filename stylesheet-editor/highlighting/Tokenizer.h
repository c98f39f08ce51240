#pragma once
// The tokenizer: a scheme's rules compiled into per-state-set lookup tables and a
// byte-at-a-time state machine over UTF-8 text. Positions and lengths are byte offsets.
//
//   const Tokenizer& t = Tokenizer::forScheme(SchemeId::Css);
//   Tokenizer::Cursor c = t.begin();
//   std::array<Token, 1024> batch;
//   while (std::size_t n = t.scan(text, c, batch)) { ... batch[0..n) ... }
//
// For an editor that keeps tokens across edits see TokenDocument.h.

#include "stylesheet-editor/highlighting/Scheme.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace ostinel::highlighting {

namespace detail {
struct CompiledScheme;
}

// An active state set as the tokenizer knows it: an index into the sets reachable from
// the scheme's start set (see Tokenizer::states).
using StateSetId = std::uint8_t;

struct Token
{
    std::size_t start = 0;
    std::size_t length = 0;
    TokenValue value = 0;
    StyleNumber style = 0;
    StateSetId setBefore = 0; // the active set the token was read in
};

class Tokenizer
{
public:
    // Compiles the rules; throws std::invalid_argument when they cannot be compiled (more
    // than 255 reachable state sets, a keyword longer than 255 bytes).
    explicit Tokenizer(const Scheme& scheme);
    ~Tokenizer();
    Tokenizer(const Tokenizer&);
    Tokenizer& operator=(const Tokenizer&);

    // The built-in schemes, compiled once.
    static const Tokenizer& forScheme(SchemeId id);

    const Scheme& scheme() const;
    StateSetId startSet() const;
    // The state numbers of a set id; the number of reachable sets.
    StateSet states(StateSetId id) const;
    std::size_t setCount() const;
    bool isRestartAnchor(TokenValue value) const;

    // One step of the "next token" algorithm at `pos` (< text.size()) with the active set
    // `active`: the token's length (at least 1), its value and the set after it. `reach` is
    // one past the last byte the decision looked at, text.size() + 1 when it looked at the
    // end of the text: a token is unaffected by an edit that starts at or beyond it.
    struct Step
    {
        std::size_t length = 1;
        TokenValue value = 0;
        StateSetId after = 0;
        std::size_t reach = 0;
    };
    Step next(std::string_view text, std::size_t pos, StateSetId active) const;

    // Where a scan stands: the next token's start and the active set there.
    struct Cursor
    {
        std::size_t pos = 0;
        StateSetId set = 0;
    };
    Cursor begin() const { return {0, startSet()}; }

    // Reads tokens on from `cursor` into `out` and advances the cursor. Returns the number
    // written: 0 only when the cursor stands at the end of the text.
    std::size_t scan(std::string_view text, Cursor& cursor, std::span<Token> out) const;
    // As scan(), for a text that goes on beyond `text`: stops before the first token whose
    // decision looked at the end of `text`, since more text could change it. Tokens read
    // this way are the tokens of the whole text.
    std::size_t scanDecided(std::string_view text, Cursor& cursor, std::span<Token> out) const;

    // Neighbouring tokens of one style as one run of at most `maxRun` bytes (a longer
    // token is cut into runs of `maxRun`): all a writer needs. The runs follow each other
    // from the cursor on. With `decidedOnly` it stops where scanDecided() stops; the runs
    // cover the text the tokens cover. A token is never split between two calls: one that
    // needs more runs than `out` has room for left stops the call (0 when it is the first).
    struct StyleRun
    {
        std::uint32_t length = 0;
        StyleNumber style = 0;
    };
    std::size_t scanRuns(std::string_view text, Cursor& cursor, std::span<StyleRun> out,
                         bool decidedOnly, std::uint32_t maxRun = UINT32_MAX) const;

    // The tokens as a listing needs them, without their offsets (each follows the last):
    // a token, or a stretch of `length` plain one-byte tokens (spaces, line breaks) as one
    // entry. Otherwise as scanDecided() (with `decidedOnly`) or scan().
    struct TokenRun
    {
        std::uint32_t length = 0;
        TokenValue value = 0;
        StyleNumber style = 0;
        bool plainBytes = false;
    };
    std::size_t scanTokenRuns(std::string_view text, Cursor& cursor, std::span<TokenRun> out,
                              bool decidedOnly) const;

    const detail::CompiledScheme& compiled() const { return *compiled_; }

private:
    std::shared_ptr<const detail::CompiledScheme> compiled_;
};

} // namespace ostinel::highlighting
