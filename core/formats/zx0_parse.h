// The choice of literal runs and copies that the ZX0 stream is written from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mosaikon {

constexpr int ZX0_MAX_OFFSET = 32640;  // 255 blocks of 128: the highest block number marks the end

// A literal run (offset 0) or a copy of `length` bytes from `offset` bytes back.
struct Zx0Element {
    int length = 0;
    int offset = 0;
};

// The elements that cover `data` in the fewest bits the stream needs; the first is a literal run.
std::vector<Zx0Element> zx0Parse(std::span<const std::uint8_t> data);

}  // namespace mosaikon
