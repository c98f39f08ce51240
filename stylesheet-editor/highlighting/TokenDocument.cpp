#include "highlighting/TokenDocument.h"

#include "highlighting/CompiledScheme.h"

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
    far_.clear();
    slots_.reserve(n / 3 + 16);
    std::size_t p = 0;
    StateSetId set = cs.start;
    while (p < n) {
        const Tokenizer::Step s = detail::nextToken(cs, t, n, p, set);
        slots_.push_back({static_cast<std::uint32_t>(p), s.value, cs.styleOf[s.value], set, 0});
        if (s.reach > p + s.length + 1) {
            far_.push_back({static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(s.reach)});
        }
        p += s.length;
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

std::size_t TokenDocument::restartPoint(std::size_t pos) const
{
    std::size_t index = 0;
    std::size_t point = nearestAnchorBefore(pos, &index);
    // A token before the anchor whose rule looked at bytes from pos on (a rule that ran
    // on to a failure there) depends on the change: start before that token instead.
    for (const FarReach& f : far_) {
        if (f.start >= point) {
            break;
        }
        if (f.reach > pos) {
            point = nearestAnchorBefore(f.start + std::size_t{1}, &index);
            break;
        }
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

    // Where to start: the restart point, and the token that starts there.
    std::size_t restartIndex = 0;
    std::size_t restart = restartPoint(pos);
    if (restart > 0) {
        restartIndex = tokenIndexAt(restart);
    }
    const StateSetId startSet = restart > 0 && restartIndex < tokenCount()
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

    std::vector<FarReach> newFar;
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
        slots_[gapBegin_++] = {static_cast<std::uint32_t>(p), s.value, cs.styleOf[s.value], set, 0};
        if (s.reach > p + s.length + 1) {
            newFar.push_back({static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(s.reach)});
        }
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
    auto firstRescanned =
        std::lower_bound(far_.begin(), far_.end(), restart,
                         [](const FarReach& f, std::size_t v) { return f.start < v; });
    auto firstKept = std::lower_bound(firstRescanned, far_.end(), resyncOld,
                                      [](const FarReach& f, std::size_t v) { return f.start < v; });
    for (auto it = firstKept; it != far_.end(); ++it) {
        it->start = static_cast<std::uint32_t>(static_cast<std::int64_t>(it->start) + delta);
        it->reach = static_cast<std::uint32_t>(static_cast<std::int64_t>(it->reach) + delta);
    }
    auto at = far_.erase(firstRescanned, firstKept);
    far_.insert(at, newFar.begin(), newFar.end());

    return {restart, p};
}

} // namespace ostinel::highlighting
