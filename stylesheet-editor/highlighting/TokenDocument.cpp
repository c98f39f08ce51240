#include "stylesheet-editor/highlighting/TokenDocument.h"

#include "stylesheet-editor/highlighting/NextToken.h"

#include <algorithm>

namespace ostinel::highlighting {

TokenDocument::TokenDocument(const Tokenizer& tokenizer)
    : tokenizer_(&tokenizer)
{}

void TokenDocument::setText(std::string_view text)
{
    const detail::CompiledScheme& cs = tokenizer_->compiled();
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    slots_.clear();
    longFar_.clear();
    // A text of n bytes has at most n tokens. Reserving them all costs address space only:
    // the pages are taken as tokens fill them, and the array never moves while it grows.
    slots_.reserve(n + 1);
    std::size_t p = 0;
    StateSetId set = cs.start;
    const StyleNumber plainStyle = cs.styleOf[0];
    while (p < n) {
        // Bytes no rule takes (spaces, line breaks, commas) are most of the tokens.
        const detail::SetTables& tb = cs.tables[set];
        if (tb.action[t[p]] == detail::kPlain) {
            do {
                slots_.push_back({static_cast<std::uint32_t>(p), 0, plainStyle, set, 0});
                ++p;
            } while (p < n && tb.action[t[p]] == detail::kPlain);
            continue;
        }
        const Tokenizer::Step s = detail::nextToken(cs, t, n, p, set);
        const std::size_t end = p + s.length;
        const std::uint8_t ahead =
            s.reach <= end + kShortReach
                ? static_cast<std::uint8_t>(s.reach > end ? s.reach - end : 0)
                : lookAheadOf(p, end, s.reach, longFar_);
        slots_.push_back({static_cast<std::uint32_t>(p), s.value, cs.styleOf[s.value], set, ahead});
        p = end;
        set = s.after;
    }
    used_ = slots_.size();
    gapBegin_ = gapEnd_ = used_;
    textLength_ = n;
}

Token TokenDocument::token(std::size_t index) const
{
    const std::size_t phys = physical(index);
    const Slot& s = slots_[phys];
    const std::size_t start = startOfPhysical(phys);
    const std::size_t nextPhys = index + 1 < tokenCount() ? physical(index + 1) : used_;
    const std::size_t end = nextPhys < used_ ? startOfPhysical(nextPhys) : textLength_;
    return {start, end - start, s.value, s.style, s.setBefore};
}

std::size_t TokenDocument::tokenIndexAt(std::size_t pos) const
{
    const std::size_t count = tokenCount();
    if (pos >= textLength_ || count == 0) {
        return count;
    }
    // The last token whose start is <= pos.
    std::size_t lo = 0;
    std::size_t hi = count; // first index whose start > pos lies in (lo, hi]
    while (hi - lo > 1) {
        std::size_t mid = lo + (hi - lo) / 2;
        if (startOfPhysical(physical(mid)) <= pos) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return lo;
}

StyleNumber TokenDocument::styleAt(std::size_t pos) const
{
    std::size_t i = tokenIndexAt(pos);
    return i < tokenCount() ? slots_[physical(i)].style : StyleNumber{0};
}

TokenValue TokenDocument::valueAt(std::size_t pos) const
{
    std::size_t i = tokenIndexAt(pos);
    return i < tokenCount() ? slots_[physical(i)].value : TokenValue{0};
}

std::vector<Token> TokenDocument::tokens() const
{
    std::vector<Token> out;
    out.reserve(tokenCount());
    for (std::size_t i = 0, n = tokenCount(); i < n; ++i) {
        out.push_back(token(i));
    }
    return out;
}

void TokenDocument::moveGapTo(std::size_t index)
{
    const auto length = static_cast<std::uint32_t>(textLength_);
    if (index < gapBegin_) {
        // Tokens [index, gapBegin_) go behind the gap and count from the text's end.
        std::size_t count = gapBegin_ - index;
        for (std::size_t i = 0; i < count; ++i) {
            Slot s = slots_[gapBegin_ - 1 - i];
            s.start = length - s.start;
            slots_[gapEnd_ - 1 - i] = s;
        }
        gapBegin_ = index;
        gapEnd_ -= count;
    } else if (index > gapBegin_) {
        std::size_t count = index - gapBegin_;
        for (std::size_t i = 0; i < count; ++i) {
            Slot s = slots_[gapEnd_ + i];
            s.start = length - s.start;
            slots_[gapBegin_ + i] = s;
        }
        gapBegin_ = index;
        gapEnd_ += count;
    }
}

void TokenDocument::reserveGap(std::size_t count)
{
    if (gapLength() >= count) {
        return;
    }
    const std::size_t grow = std::max({count, used_ / 8, std::size_t{256}});
    const std::size_t tail = used_ - gapEnd_;
    slots_.resize(used_ + grow);
    std::move_backward(slots_.begin() + static_cast<std::ptrdiff_t>(gapEnd_),
                       slots_.begin() + static_cast<std::ptrdiff_t>(used_), slots_.end());
    used_ += grow;
    gapEnd_ = used_ - tail;
}

std::size_t TokenDocument::nearestAnchorBefore(std::size_t pos, std::size_t* tokenIndex) const
{
    const detail::CompiledScheme& cs = tokenizer_->compiled();
    std::size_t i = pos == 0 ? 0 : tokenIndexAt(std::min(pos, textLength_) - 1);
    if (pos > textLength_ && tokenCount() > 0) {
        i = tokenCount() - 1;
    }
    if (pos == 0 || tokenCount() == 0) {
        *tokenIndex = 0;
        return 0;
    }
    for (;;) {
        const std::size_t phys = physical(i);
        if (cs.anchor[slots_[phys].value]) {
            std::size_t start = startOfPhysical(phys);
            if (start < pos) {
                *tokenIndex = i;
                return start;
            }
        }
        if (i == 0) {
            break;
        }
        --i;
    }
    *tokenIndex = 0;
    return 0;
}

std::uint8_t TokenDocument::lookAheadOf(std::size_t start, std::size_t end, std::size_t reach,
                                        std::vector<FarReach>& longOnes)
{
    const std::size_t ahead = reach > end ? reach - end : 0;
    if (ahead <= kShortReach) {
        return static_cast<std::uint8_t>(ahead);
    }
    longOnes.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(reach)});
    return kLongReach;
}

std::size_t TokenDocument::firstReachingPast(std::size_t pos, std::size_t index) const
{
    const std::size_t count = tokenCount();
    const std::size_t limit = index < count ? startOfPhysical(physical(index)) : textLength_;
    std::size_t first = index;
    for (const FarReach& f : longFar_) {
        if (f.start >= limit) {
            break;
        }
        if (f.reach > pos) {
            first = tokenIndexAt(f.start);
            break;
        }
    }
    // A short look-ahead reaches pos only from a token that ends within kShortReach of it.
    std::size_t end = limit;
    for (std::size_t i = std::min(index, count); i > 0 && end + kShortReach > pos;) {
        --i;
        const std::size_t phys = physical(i);
        const std::uint8_t ahead = slots_[phys].lookAhead;
        if (ahead != kLongReach && end + ahead > pos) {
            first = std::min(first, i);
        }
        end = startOfPhysical(phys);
    }
    return first;
}

std::size_t TokenDocument::restartPoint(std::size_t pos) const
{
    std::size_t index = 0;
    std::size_t point = nearestAnchorBefore(pos, &index);
    // A token before the anchor whose rule looked at bytes from pos on (a rule that ran
    // on to a failure there) depends on the change: start before that token instead.
    const std::size_t reaching = firstReachingPast(pos, index);
    if (reaching < index) {
        point = nearestAnchorBefore(startOfPhysical(physical(reaching)) + 1, &index);
    }
    return point;
}

TokenDocument::Range TokenDocument::update(std::string_view newText, std::size_t pos,
                                           std::size_t removed, std::size_t inserted)
{
    const std::size_t oldLength = textLength_;
    if (pos > oldLength || removed > oldLength - pos ||
        newText.size() != oldLength - removed + inserted) {
        // The edit does not fit the text held: start afresh.
        setText(newText);
        return {0, newText.size()};
    }

    // Where to start: every token keeps the active set it was read in, so any token
    // boundary is an exact restart point as long as no token before it looked at the
    // changed bytes. Ordinary tokens look at most one byte past their end, so the token
    // holding the byte before the change is the place, unless a far-looking one (a rule
    // that ran on to a failure) reached the change: then the scan starts at that token.
    std::size_t restartIndex = pos == 0 ? 0 : tokenIndexAt(pos - 1);
    if (restartIndex >= tokenCount()) {
        restartIndex = tokenCount() == 0 ? 0 : tokenCount() - 1;
    }
    restartIndex = firstReachingPast(pos, restartIndex);
    const std::size_t restart =
        restartIndex < tokenCount() ? startOfPhysical(physical(restartIndex)) : 0;
    const StateSetId startSet = restartIndex < tokenCount()
                                    ? slots_[physical(restartIndex)].setBefore
                                    : tokenizer_->startSet();

    moveGapTo(restartIndex);

    const detail::CompiledScheme& cs = tokenizer_->compiled();
    const auto* t = reinterpret_cast<const unsigned char*>(newText.data());
    const std::size_t n = newText.size();
    // Old tokens behind the gap hold their distance from the old text's end; for those
    // beyond the edit it is also their distance from the new end. An old token starts in
    // the edited bytes when that distance exceeds the length of the unchanged tail.
    const std::size_t unchangedTail = oldLength - pos - removed;
    const std::uint32_t newLength = static_cast<std::uint32_t>(n);

    std::vector<FarReach> newLongFar;
    std::size_t p = restart;
    StateSetId set = startSet;
    std::size_t resyncOld = oldLength; // old start of the token scanning fell in step at
    bool resynced = false;
    while (p < n) {
        // Drop old tokens that the new ones have passed or that start in the edited bytes;
        // stop when the next old token starts here, beyond the edit, in the same set.
        while (gapEnd_ < used_) {
            const Slot& old = slots_[gapEnd_];
            const std::size_t distance = old.start;
            if (distance <= unchangedTail) {
                const std::size_t oldStartNew = newLength - distance;
                if (oldStartNew == p && old.setBefore == set) {
                    resynced = true;
                    resyncOld = oldLength - distance;
                    break;
                }
                if (oldStartNew > p) {
                    break;
                }
            }
            ++gapEnd_;
        }
        if (resynced) {
            break;
        }
        const Tokenizer::Step s = detail::nextToken(cs, t, n, p, set);
        if (gapBegin_ == gapEnd_) {
            reserveGap(1);
        }
        slots_[gapBegin_++] = {static_cast<std::uint32_t>(p), s.value, cs.styleOf[s.value], set,
                               lookAheadOf(p, p + s.length, s.reach, newLongFar)};
        p += s.length;
        set = s.after;
    }
    if (!resynced) {
        gapEnd_ = used_; // nothing of the old tail survives
        resyncOld = oldLength;
    }
    textLength_ = n;

    // Far records: keep those before the restart, replace those scanned again, shift
    // those beyond the point where scanning fell in step.
    const auto delta = static_cast<std::int64_t>(inserted) - static_cast<std::int64_t>(removed);
    auto splice = [&](std::vector<FarReach>& list, const std::vector<FarReach>& fresh) {
        auto before = [](const FarReach& f, std::size_t v) { return f.start < v; };
        auto firstRescanned = std::lower_bound(list.begin(), list.end(), restart, before);
        auto firstKept = std::lower_bound(firstRescanned, list.end(), resyncOld, before);
        for (auto it = firstKept; it != list.end(); ++it) {
            it->start = static_cast<std::uint32_t>(it->start + delta);
            it->reach = static_cast<std::uint32_t>(it->reach + delta);
        }
        auto at = list.erase(firstRescanned, firstKept);
        list.insert(at, fresh.begin(), fresh.end());
    };
    splice(longFar_, newLongFar);

    return {restart, p};
}

} // namespace ostinel::highlighting
