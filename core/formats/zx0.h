// ZX0 (format version 2), the compression most ZX programs unpack their screens with: literal runs
// and copies from earlier output, their lengths in interlaced Elias gamma codes, offsets up to 32,640.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mosaikon {

// The ZX0 (version 2) stream of `data`, the shortest the format allows. The format cannot say
// "nothing" (a stream opens with a literal run of at least one byte), so no data gives no stream.
std::vector<std::uint8_t> compressZx0(std::span<const std::uint8_t> data);

// `stream` unpacked; nullopt when it is damaged (runs past its end, an offset before the start,
// no end mark, bytes after the end mark) or would unpack to more than `limit` bytes. An empty
// stream unpacks to nothing, the other way round of the above.
std::optional<std::vector<std::uint8_t>> decompressZx0(std::span<const std::uint8_t> stream, std::size_t limit);

}  // namespace mosaikon
