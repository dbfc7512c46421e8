#include "formats/zx0_parse.h"

#include <algorithm>

namespace mosaikon {

namespace {

int matchLength(std::span<const std::uint8_t> data, std::size_t at, std::size_t offset) {
    std::size_t length = 0;
    while (at + length < data.size() && data[at + length] == data[at + length - offset]) ++length;
    return static_cast<int>(length);
}

}  // namespace

std::vector<Zx0Element> zx0Parse(std::span<const std::uint8_t> data) {
    std::vector<Zx0Element> elements;
    if (data.empty()) return elements;
    elements.push_back({1, 0});
    int lastOffset = 1;
    for (std::size_t at = 1; at < data.size();) {
        int bestLength = 0, bestOffset = 0;
        const auto reach = std::min<std::size_t>(at, ZX0_MAX_OFFSET);
        for (std::size_t offset = 1; offset <= reach; ++offset) {
            const int length = matchLength(data, at, offset);
            if (length > bestLength) bestLength = length, bestOffset = static_cast<int>(offset);
        }
        const bool afterLiteral = elements.back().offset == 0;
        const int repeat = afterLiteral ? matchLength(data, at, lastOffset) : 0;
        if (repeat > 0 && repeat + 1 >= bestLength) {
            elements.push_back({repeat, lastOffset});
            at += repeat;
        } else if (bestLength >= 2) {
            elements.push_back({bestLength, bestOffset});
            lastOffset = bestOffset;
            at += bestLength;
        } else {
            if (afterLiteral) ++elements.back().length;
            else elements.push_back({1, 0});
            ++at;
        }
    }
    return elements;
}

}  // namespace mosaikon
