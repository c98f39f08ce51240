#pragma once
// Tables only the lookups read, defined in the generated source.
#include <cstdint>
#include <span>
#include <string_view>

namespace ostinel::css::data::detail {

// "property keyword" (one space between) → first Chromium version, sorted by key.
struct ValueVersion
{
    std::string_view key;
    std::uint16_t chromium;
};
std::span<const ValueVersion> valueVersions();

} // namespace ostinel::css::data::detail
