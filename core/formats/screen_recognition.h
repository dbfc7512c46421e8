// A ZX screen (6912 bytes, or the 6144 pixel bytes alone) turned back into
// cells of the character set.
#pragma once

#include <QByteArrayView>
#include <span>

#include "formats/screen_dump.h"
#include "model/charset.h"
#include "model/imported_screen.h"
#include "picture/import_options.h"

namespace mosaikon {

constexpr std::uint8_t BITMAP_ONLY_ATTRIBUTE = 0x38;  // black ink on white paper

// True when two cells look the same in both FLASH phases.
bool cellsLookAlike(std::span<const std::uint8_t, 8> rowsA, std::uint8_t attributeA,
                    std::span<const std::uint8_t, 8> rowsB, std::uint8_t attributeB);

// `dump` holds 6912 or 6144 bytes in the standard ZX layout. Each cell becomes the
// glyph its bitmap equals, else the glyph its complement equals with ink and paper
// swapped; a match that is not inverted wins, then the lower glyph, so that a dump
// made by this editor comes back as it was written. A cell whose ink equals its
// paper keeps an exact match or becomes glyph 0. Any other cell is fitted from
// its colours with a glyph of `fitGlyphs`, keeping its FLASH bit.
ImportedScreen recogniseScreen(QByteArrayView dump, const Charset& charset, GlyphSet fitGlyphs);

}  // namespace mosaikon
