// A document whose cells differ from their neighbours, for the tests of what
// reads, writes or moves a whole screen.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace mosaikon {

// Cell K holds glyph K * glyphStep (modulo the 112 glyphs) and the low 8 bits of
// K * attributeStep: with a step of 1 every glyph, and every attribute byte (FLASH
// and BRIGHT ones included), stands on the screen. Border and glyphs stay the fresh
// document's; each test keeps its own steps, for the bytes its files were made of.
inline Document variedCells(int glyphStep, int attributeStep) {
    Document doc;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(K * glyphStep % GLYPHS);
        doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(K * attributeStep);
    }
    return doc;
}

}  // namespace mosaikon
