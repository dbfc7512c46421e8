// The lowest glyph of a set that shows a bitmap, found by a hash map from the
// bitmap to the glyphs showing it, kept in step as glyphs are redefined, so that
// drawing a pixel never searches the set.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "model/charset.h"
#include "model/glyph_operations.h"

namespace mosaikon {

// A glyph's eight rows as one number, the top row in the high byte.
std::uint64_t packedGlyph(const GlyphBitmap& glyph);
GlyphBitmap unpackedGlyph(std::uint64_t packed);
// The bit of pixel p (8 * row + column) in a packed glyph.
constexpr std::uint64_t packedPixel(int p) { return std::uint64_t{1} << (63 - p); }

class GlyphLookup {
public:
    explicit GlyphLookup(const Charset& glyphs);
    // The lowest glyph number showing `packed`, if any does.
    std::optional<int> lowest(std::uint64_t packed) const;
    // Glyph k was `before` and now shows `after`.
    void redefine(int k, std::uint64_t before, std::uint64_t after);

private:
    // Glyphs 0-63 in `low`, 64-111 in `high`, a bit each.
    struct GlyphMask {
        std::uint64_t low = 0, high = 0;
    };
    std::unordered_map<std::uint64_t, GlyphMask> glyphs_;
};

}  // namespace mosaikon
