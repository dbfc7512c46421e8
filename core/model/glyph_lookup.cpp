/*
 * Keeps a map from a bitmap, packed into one 64-bit key, to a mask of the glyphs that look that
 * way, so that a lookup is one hash access and a bit scan.
 */
#include "model/glyph_lookup.h"

#include <bit>

namespace mosaikon {

std::uint64_t packedGlyph(const GlyphBitmap& glyph) {
    std::uint64_t packed = 0;
    for (const std::uint8_t row : glyph) packed = packed << 8 | row;
    return packed;
}

GlyphBitmap unpackedGlyph(std::uint64_t packed) {
    GlyphBitmap glyph;
    for (int r = 0; r < GLYPH_EDGE; ++r) glyph[r] = static_cast<std::uint8_t>(packed >> (8 * (GLYPH_EDGE - 1 - r)));
    return glyph;
}

namespace {

std::uint64_t& bitOf(int k, std::uint64_t& low, std::uint64_t& high) { return k < 64 ? low : high; }

}  // namespace

GlyphLookup::GlyphLookup(const Charset& glyphs) {
    glyphs_.reserve(2 * GLYPHS);
    for (int k = 0; k < GLYPHS; ++k) {
        GlyphMask& mask = glyphs_[packedGlyph(glyphAt(glyphs, k))];
        // Glyph 70, say, sets bit 6 of the high half. Glyphs that look alike gather under one key.
        bitOf(k, mask.low, mask.high) |= std::uint64_t{1} << (k % 64);
    }
}

std::optional<int> GlyphLookup::lowest(std::uint64_t packed) const {
    const auto found = glyphs_.find(packed);
    if (found == glyphs_.end()) return std::nullopt;
    const GlyphMask& mask = found->second;
    // Needs at least one bit set, which holds because redefine erases an entry it empties; two
    // zero halves would give 128, no glyph number.
    return mask.low ? std::countr_zero(mask.low) : 64 + std::countr_zero(mask.high);
}

void GlyphLookup::redefine(int k, std::uint64_t before, std::uint64_t after) {
    const std::uint64_t bit = std::uint64_t{1} << (k % 64);
    if (const auto old = glyphs_.find(before); old != glyphs_.end()) {
        GlyphMask& mask = old->second;
        bitOf(k, mask.low, mask.high) &= ~bit;
        if (mask.low == 0 && mask.high == 0) glyphs_.erase(old);
    }
    // Fetched after the erase, so that when `before` equals `after` an entry just removed is made
    // again.
    GlyphMask& mask = glyphs_[after];
    bitOf(k, mask.low, mask.high) |= bit;
}

}  // namespace mosaikon
