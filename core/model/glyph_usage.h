// Which glyphs of a character set the cells show, and which of them drawing may
// redefine. Screens whose sets are the same share one set: a glyph is in use while
// a cell of any of them shows it, since redefining it would change that cell. A
// glyph no cell shows is free, as far as the user's budget allows, and free glyphs
// are taken in an order that spares what people type most.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/charset.h"
#include "model/document.h"
#include "model/screen.h"

namespace mosaikon {

class EditedDocument;

// Which glyphs drawing may redefine.
enum class GlyphBudget {
    Unshown,               // every glyph that no cell shows (the default)
    BlocksAndPunctuation,  // only the block graphics and the punctuation that no cell shows
    None,                  // none: drawing uses the glyphs as they are
};
constexpr int GLYPH_BUDGET_COUNT = 3;

// How many cells show each glyph, by glyph number k.
using GlyphCounts = std::array<std::int32_t, GLYPHS>;

// The documents of a project by screen index; nothing is copied.
using ScreenDocuments = std::vector<const Document*>;
ScreenDocuments screenDocuments(const Screens& screens);
// Every screen of the edited project, the current one with its edits.
ScreenDocuments screenDocuments(const EditedDocument& project);

// True when the two screens share one set: their glyphs are the same.
bool sharesGlyphs(const Document& a, const Document& b);

// The cells of one document, counted by the glyph each shows. A code outside the set counts for none.
GlyphCounts shownGlyphs(const Document& doc);
// The cells of every screen that shares the set of screen `screen`, the screen itself
// included, counted by glyph; the cells of screen `notCounting` (when it is an index
// of `screens`) are left out, as for a screen about to be replaced.
GlyphCounts shownGlyphs(const ScreenDocuments& screens, int screen, int notCounting = -1);

// How many glyphs at least one cell shows: "Characters: N of 112 in use".
int glyphsInUse(const GlyphCounts& shown);

// Every glyph number once, in the order drawing takes free glyphs: the block
// graphics (codes 128-143) first, then the punctuation from the rarest (©, ~, |) to
// the commonest (',', '.'), the lower-case letters, the digits, the capitals, and the
// space, which a cleared screen shows, last of all.
const std::array<std::uint8_t, GLYPHS>& freeGlyphOrder();

// Whether the budget lets drawing redefine glyph k (when no cell shows it).
bool budgetAllows(GlyphBudget budget, int k);

// The glyphs that no counted cell shows and the budget allows, in freeGlyphOrder.
std::vector<int> freeGlyphs(const GlyphCounts& shown, GlyphBudget budget);
// The same for screen `screen` of a project: the cells of every screen sharing its
// set count, but for those of screen `notCounting` (-1: every screen counts).
std::vector<int> freeGlyphs(const ScreenDocuments& screens, int screen, GlyphBudget budget, int notCounting = -1);

}  // namespace mosaikon
