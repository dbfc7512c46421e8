// The screen as the bytes a program needs to draw it: the ZX character code and
// the attribute of each cell row by row, the border, and the glyphs when they are
// not the Spectrum's own. The assembler, C and BASIC exports share them.
#pragma once

#include <QByteArray>
#include <QString>

#include "model/attributes.h"
#include "model/document.h"

namespace mosaikon {

constexpr int FIRST_CODE = 32;          // glyph 0 is ZX code 32, the space
constexpr int FIRST_BLOCK_CODE = 128;   // the block graphics, glyphs 96-111
constexpr int BLOCK_GLYPHS = 16;
constexpr int BLOCK_BYTES = 8 * BLOCK_GLYPHS;  // 128

// The ZX index of the border colour: its place among the normal colours. Any
// other value, a bright colour included (a Spectrum border has no BRIGHT), gives
// 0, black.
int borderIndex(Colour border);

struct ScreenBytes {
    QByteArray codes;  // 768 ZX codes 32-143, row by row, left to right
    QByteArray attrs;  // 768 attribute bytes in the same order
    int border = 0;    // 0-7
    QByteArray font;   // codes 32-127, 768 bytes, when the glyph set differs from the built-in one
    QByteArray blocks; // codes 128-143, 128 bytes, likewise
    bool glyphsEdited() const { return !font.isEmpty(); }
};

ScreenBytes screenBytes(const Document& doc);

// Which parts of a glyph set differ from the built-in one: codes 32-127, the blocks 128-143.
struct GlyphEdits {
    bool font = false;
    bool blocks = false;
    bool any() const { return font || blocks; }
};
GlyphEdits glyphEdits(const Charset& glyphs);

// The attribute the ROM gives the lower screen after BORDER (and keeps in BORDCR):
// the border as paper, white ink on the four dark colours.
constexpr int lowerScreenAttribute(int border) { return border * 8 | (border < 4 ? 7 : 0); }

// A name a program can use for the screen: the file's base name with letters,
// digits and '_' kept, any other character turned into '_', and '_' before a
// leading digit; "screen" when the base name is empty.
QString programName(const QString& fileName);

// "1,143": thousands apart with commas, as the size lines give them.
QString groupedNumber(qint64 value);

}  // namespace mosaikon
