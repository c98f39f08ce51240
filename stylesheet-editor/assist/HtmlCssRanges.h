#pragma once
// The CSS inside an HTML page: the contents of its <style> elements and the values of its
// style attributes, as byte ranges of the page.

#include <cstddef>
#include <string_view>
#include <vector>

namespace ostinel::assist {

struct ByteRange
{
    std::size_t offset = 0;
    std::size_t length = 0;

    bool operator==(const ByteRange&) const = default;
};

// In order of offset. Comments are skipped; an unclosed <style> runs to the end.
std::vector<ByteRange> cssRangesInHtml(std::string_view html);

} // namespace ostinel::assist
