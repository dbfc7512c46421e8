/*
 * Checks patternDither, which chooses block glyphs and attributes for a whole grid of cells
 * together, by scoring its result with patternObjective. Each test builds the pixels row by row
 * across the full picture, wraps them in a PatternTarget with the grid size, and looks at the
 * cells that come back. CellCanon reduces choices that look alike to one form, so that cells can
 * be compared by glyph and attribute.
 */
#include "picture/pattern_dither.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "model/attributes.h"
#include "model/document.h"

namespace mosaikon {
namespace {

// A small picture of soft gradients with some noise, in DIN99d.
std::vector<Din99d> smoothPicture(int columns, int rows, std::mt19937& random) {
    std::vector<Din99d> pixels;
    const int width = 8 * columns, height = 8 * rows;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // One noise value, 0 to 39, serves all three channels of a pixel. With three columns,
            // red at x = 23 can reach 40 + 191 + 39 = 270, hence the cap at 255; green ends at 129
            // and needs none.
            const int noise = static_cast<int>(random() % 40);
            pixels.push_back(din99dOf(std::min(255, 40 + 200 * x / width + noise), 90 + noise,
                                      std::min(255, 30 + 190 * y / height + noise)));
        }
    return pixels;
}

// Every choice of every cell, tried on the objective worked out from scratch:
// none lowers it by more than the tolerance, and each cell is its one answer.
TEST(PatternDither, NoSingleCellChangeImproves) {
    const Document doc;
    const CellCanon canon(doc.SIMBOL);
    std::mt19937 random(11);
    // The single cell has no neighbours at all, and the two oblong grids would show columns and
    // rows being mixed up.
    for (const auto& [columns, rows] : {std::pair(3, 2), std::pair(1, 1), std::pair(2, 3)}) {
        SCOPED_TRACE(testing::Message() << columns << " x " << rows);
        const std::vector<Din99d> pixels = smoothPicture(columns, rows, random);
        const PatternTarget target{columns, rows, pixels};
        std::vector<CellFit> cells = patternDither(target, doc.SIMBOL);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(columns * rows));
        const double objective = patternObjective(target, cells, doc.SIMBOL);
        // Rounding in the sums must not pass for an improvement. The margin grows with the
        // objective, about 1e-6 at 1000, and stays at 2e-9 for objectives of 1 or less.
        const double tolerance = 1e-9 * std::max(1.0, objective) + 1e-9;
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            const CellFit chosen = cells[cell];
            const int bright = chosen.attribute & BRIGHT_BIT ? 1 : 0;
            EXPECT_EQ(chosen.attribute & FLASH_BIT, 0);
            // Putting a chosen cell through the canon again must leave it unchanged; otherwise the
            // search returned a lookalike instead of the one answer.
            const CellFit itself = canon(bright, chosen.glyph, inkOf(chosen.attribute), paperOf(chosen.attribute));
            EXPECT_EQ(itself.glyph, chosen.glyph);
            EXPECT_EQ(itself.attribute, chosen.attribute);
            std::set<std::pair<int, int>> tried;
            // That is 17 glyphs, 2 BRIGHT levels, 8 inks and 8 papers, or 2176 combinations for
            // each cell.
            for (const std::uint8_t glyph : glyphNumbers(GlyphSet::Blocks))
                for (int b = 0; b < 2; ++b)
                    for (int ink = 0; ink < 8; ++ink)
                        for (int paper = 0; paper < 8; ++paper) {
                            const CellFit other = canon(b, glyph, ink, paper);
                            // Many combinations share one look, such as a space with any of the
                            // eight inks. Each look is scored once, since every score works
                            // through the whole picture.
                            if (!tried.emplace(other.glyph, other.attribute).second) continue;
                            cells[cell] = other;
                            const double changed = patternObjective(target, cells, doc.SIMBOL);
                            EXPECT_GE(changed, objective - tolerance)
                                << "cell " << cell << " glyph " << int(other.glyph) << " attribute "
                                << int(other.attribute);
                        }
            // The result must be whole again before the next cell is tried, or later trials would
            // differ from it in more than one cell.
            cells[cell] = chosen;
        }
    }
}

// Cells the blocks draw exactly come back as they are, each in its one answer.
TEST(PatternDither, ExactScreensComeBack) {
    const Document doc;
    const CellCanon canon(doc.SIMBOL);
    const std::vector<std::uint8_t> blocks = glyphNumbers(GlyphSet::Blocks);
    std::mt19937 random(13);
    const int columns = 4, rows = 3;
    std::vector<CellFit> drawn;
    // The cells go through the canon as they are drawn, so the answers below can be compared with
    // them directly.
    for (int cell = 0; cell < columns * rows; ++cell)
        drawn.push_back(canon(random() % 2, blocks[random() % blocks.size()], random() % 8, random() % 8));
    std::vector<Din99d> pixels(64 * columns * rows);
    const auto& palette = attributeColourDin99d();
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int bright = drawn[cell].attribute & BRIGHT_BIT ? 1 : 0;
        for (int p = 0; p < 64; ++p) {
            const bool ink = glyphBit(doc.SIMBOL[8 * drawn[cell].glyph + p / 8], p % 8);
            const int slot = colourSlot(bright, ink ? inkOf(drawn[cell].attribute) : paperOf(drawn[cell].attribute));
            // The first part is the picture row times its width of 32 pixels, the rest the column.
            // Cell 5, pixel 10 lies at row 8 + 1 = 9 and column 8 + 2 = 10, which is index 298.
            pixels[(8 * (cell / columns) + p / 8) * 8 * columns + 8 * (cell % columns) + p % 8] = palette[slot];
        }
    }
    const PatternTarget target{columns, rows, pixels};
    const std::vector<CellFit> cells = patternDither(target, doc.SIMBOL);
    EXPECT_NEAR(patternObjective(target, cells, doc.SIMBOL), 0, 1e-9);
    for (int cell = 0; cell < columns * rows; ++cell) {
        EXPECT_EQ(cells[cell].glyph, drawn[cell].glyph) << cell;
        EXPECT_EQ(cells[cell].attribute, drawn[cell].attribute) << cell;
    }
}

// A grey half way between black and white: cells fitted alone all take the
// nearer colour, which the blurred term counts in full; patterns mix the two so
// that the blur comes close to the picture.
TEST(PatternDither, PatternsMatchTheBlurBetterThanCellsAlone) {
    const Document doc;
    // The lone cells are fitted with the blocks too, so the comparison is between ways of choosing
    // and not between glyph sets.
    const CellFitter fitter(doc.SIMBOL, GlyphSet::Blocks);
    for (const auto& [columns, rows] : {std::pair(4, 3), std::pair(32, 24)}) {
        SCOPED_TRACE(testing::Message() << columns << " x " << rows);
        const std::vector<Din99d> pixels(64 * columns * rows, din99dOf(110, 110, 110));
        const PatternTarget target{columns, rows, pixels};
        CellCosts costs;
        costs.fill(pixelCosts(pixels[0]));
        // All pixels are equal, so one fit stands for every cell of the grid.
        const std::vector<CellFit> alone(columns * rows, fitter.fit(costs));
        // The gain has to be more than a tenth, so a difference from rounding or a few lucky cells
        // is not enough.
        EXPECT_LT(patternObjective(target, patternDither(target, doc.SIMBOL), doc.SIMBOL),
                  0.9 * patternObjective(target, alone, doc.SIMBOL));
    }
}

}  // namespace
}  // namespace mosaikon
