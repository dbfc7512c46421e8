// Feeds arbitrary bytes to the ZX0 unpacker, which either refuses them or unpacks no more than its
// limit. What it unpacks is packed again: that unpacks the same, and is no longer than the input,
// since the input is one of the ways of writing it and the packer writes the shortest.
#include <cstdlib>

#include "formats/zx0.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t LIMIT = 16384;
    const std::span<const std::uint8_t> stream(data, size);
    const auto unpacked = decompressZx0(stream, LIMIT);
    if (!unpacked) return 0;
    if (unpacked->size() > LIMIT) std::abort();
    // Packing costs the unpacked length times the window, so only short results are packed again.
    if (unpacked->size() > 256) return 0;
    const std::vector<std::uint8_t> packed = compressZx0(*unpacked);
    if (packed.size() > size || decompressZx0(packed, unpacked->size()) != unpacked) std::abort();
    return 0;
}
