#pragma once
// Declarations already found to match their property's grammar, kept from one check of a
// stylesheet to the next. An editor checks the same stylesheet again after every pause in
// typing, and almost all of its declarations are as they were; most stylesheets repeat
// their values besides ("margin: 0", "display: flex"). A declaration found here is not
// matched again: its verdict depends on nothing but the property's name and the value's
// tokens, and the key holds both (the value serialized, which tokenizes back the same).
//
// Only matches are kept: a declaration with an error is checked afresh each time, so its
// message always says where matching stopped. Not safe to share between threads: give each
// running check its own.

#include <cstddef>
#include <string>
#include <unordered_set>

namespace ostinel::css::check {

class MatchedValues
{
public:
    // Beyond this many keys the set starts afresh, so that its memory stays bounded (some
    // 10 MB) whatever is checked.
    static constexpr std::size_t kMaxKeys = 1u << 17;

    bool contains(const std::string& key) const { return keys_.count(key) != 0; }
    void add(std::string key)
    {
        if (keys_.size() >= kMaxKeys)
            keys_.clear();
        keys_.insert(std::move(key));
    }
    std::size_t size() const { return keys_.size(); }

private:
    std::unordered_set<std::string> keys_;
};

} // namespace ostinel::css::check
