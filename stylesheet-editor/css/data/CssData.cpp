/*
 * Answers the CssData.h lookups by binary search over generated tables that are sorted by
 * lower-case name. Each lookup first lowers the ASCII letters of the name into a fixed 128-byte
 * buffer (LowerName), so it needs no allocation, and a longer name matches nothing. findByName
 * serves the tables keyed by name alone, findPseudo compares (kind, name, functional) tuples, and
 * chromiumForValue builds a "property keyword" key. A missing entry gives nullptr, or
 * kNoChromiumData for value versions.
 */
#include "stylesheet-editor/css/data/CssData.h"

#include "stylesheet-editor/css/data/TablesInternal.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace ostinel::css::data {
namespace {

// Names in the tables are lower case; CSS names are ASCII case-insensitive. Longer names
// than any in the tables cannot match, so a fixed buffer is enough.
class LowerName
{
public:
    // Only A to Z are lowered; other bytes, UTF-8 included, are copied unchanged. A name that is
    // too long leaves the size at 0, so callers must check tooLong before using view().
    explicit LowerName(std::string_view name)
    {
        if (name.size() > buffer_.size()) {
            tooLong_ = true;
            return;
        }
        std::transform(name.begin(), name.end(), buffer_.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        size_ = name.size();
    }
    bool tooLong() const { return tooLong_; }
    std::string_view view() const { return {buffer_.data(), size_}; }

private:
    std::array<char, 128> buffer_{};
    std::size_t size_ = 0;
    bool tooLong_ = false;
};

// The table must be sorted by name under plain byte comparison for lower_bound to work, and only
// an exact match of the lowered name is returned.
template <typename T>
const T* findByName(std::span<const T> table, std::string_view name)
{
    const LowerName key(name);
    if (key.tooLong())
        return nullptr;
    const auto it = std::lower_bound(table.begin(), table.end(), key.view(),
                                     [](const T& e, std::string_view k) { return e.name < k; });
    return it != table.end() && it->name == key.view() ? &*it : nullptr;
}

} // namespace

const Property* findProperty(std::string_view name)
{
    return findByName(properties(), name);
}
const NamedSyntax* findSyntax(std::string_view name)
{
    return findByName(namedSyntaxes(), name);
}
const Unit* findUnit(std::string_view name)
{
    return findByName(units(), name);
}

const AtRule* findAtRule(std::string_view name)
{
    // Only one leading '@' is removed, so "@@page" is looked up as "@page".
    if (name.starts_with('@'))
        name.remove_prefix(1);
    return findByName(atRules(), name);
}

const Descriptor* findDescriptor(const AtRule& rule, std::string_view name)
{
    // Relies on the rule's descriptor span being sorted by name, like the main tables.
    return findByName(rule.descriptors, name);
}

const Pseudo* findPseudo(PseudoKind kind, std::string_view name, bool functional)
{
    const LowerName key(name);
    if (key.tooLong())
        return nullptr;
    const auto table = pseudos();
    const auto wanted = std::make_tuple(kind, key.view(), functional);
    // The tuple orders by kind, then name, then functional, which must match the table's sort
    // order; "nth-child" written with and without "()" are separate entries.
    const auto it =
        std::lower_bound(table.begin(), table.end(), wanted, [](const Pseudo& e, const auto& k) {
            return std::make_tuple(e.kind, e.name, e.functional) < k;
        });
    return it != table.end() && std::make_tuple(it->kind, it->name, it->functional) == wanted
               ? &*it
               : nullptr;
}

std::uint16_t chromiumForValue(std::string_view property, std::string_view keyword)
{
    const LowerName p(property), k(keyword);
    if (p.tooLong() || k.tooLong())
        return kNoChromiumData;
    // Each name is at most 128 bytes, so the key (128 + 1 + 128 = 257 bytes) always fits in 260.
    // For example, "display" and "Flow-Root" become the key "display flow-root".
    std::array<char, 260> buffer{};
    const std::size_t size = p.view().size() + 1 + k.view().size();
    std::copy(p.view().begin(), p.view().end(), buffer.begin());
    buffer[p.view().size()] = ' ';
    std::copy(k.view().begin(), k.view().end(), buffer.begin() + p.view().size() + 1);
    const std::string_view key(buffer.data(), size);
    const auto table = detail::valueVersions();
    const auto it = std::lower_bound(
        table.begin(), table.end(), key,
        [](const detail::ValueVersion& e, std::string_view k) { return e.key < k; });
    return it != table.end() && it->key == key ? it->chromium : kNoChromiumData;
}

} // namespace ostinel::css::data
