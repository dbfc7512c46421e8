/*
 * Checks the fitter that picks a glyph and an attribute for a cell from the costs of its 64
 * pixels. Helpers build cells of one colour, of random colours or of a few screen colours, and the
 * same costs go both to CellFitter and to fitCellByBruteForce, whose answer is the reference.
 * Further tests pin the colour conversion, the glyphs each set may use and the winner when several
 * choices cost the same.
 */
#include "cell_fit.h"

#include <gtest/gtest.h>

#include <random>

#include "attributes.h"
#include "document.h"

namespace mosaikon {
namespace {

constexpr GlyphSet ALL_SETS[] = {GlyphSet::All, GlyphSet::Text, GlyphSet::Blocks};

CellCosts uniformCell(int red, int green, int blue) {
    CellCosts costs;
    costs.fill(pixelCosts(labOf(red, green, blue)));
    return costs;
}

// The order in which the three draws reach red, green and blue is up to the compiler, so cells may
// differ between builds; the tests hold anyway, as both fitters get the same costs.
CellCosts randomCell(std::mt19937& random) {
    CellCosts costs;
    for (PixelCosts& pixel : costs) pixel = pixelCosts(labOf(random() & 0xFF, random() & 0xFF, random() & 0xFF));
    return costs;
}

// Pixels in two or three screen colours only: many choices tie.
CellCosts screenColourCell(std::mt19937& random) {
    const int colours[3] = {static_cast<int>(random() % 16), static_cast<int>(random() % 16),
                            static_cast<int>(random() % 16)};
    // Two or three of the colours are in play, but the draws may repeat, so a cell can also come
    // out in a single colour.
    const int used = 2 + random() % 2;
    CellCosts costs;
    for (PixelCosts& pixel : costs) pixel = slotCosts(colours[random() % used]);
    return costs;
}

// The error is compared exactly, without a tolerance, and glyph and attribute must match too, so
// both searches have to break ties alike.
void expectSameFit(const CellFit& fast, const CellFit& reference) {
    EXPECT_EQ(fast.error, reference.error);
    EXPECT_EQ(fast.glyph, reference.glyph);
    EXPECT_EQ(fast.attribute, reference.attribute);
}

TEST(CellFit, LabMatchesPublishedValues) {
    struct Case {
        int r, g, b;
        Lab lab;
    };
    for (const Case& c : {Case{0, 0, 0, {0, 0, 0}}, Case{255, 255, 255, {100, 0, 0}},
                          Case{255, 0, 0, {53.2408, 80.0925, 67.2032}}, Case{0, 255, 0, {87.7347, -86.1827, 83.1793}},
                          Case{0, 0, 255, {32.2970, 79.1875, -107.8602}}, Case{128, 128, 128, {53.5850, 0, 0}}}) {
        const Lab lab = labOf(c.r, c.g, c.b);
        EXPECT_NEAR(lab.L, c.lab.L, 0.01) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(lab.a, c.lab.a, 0.01) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(lab.b, c.lab.b, 0.01) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(CellFit, ChoosesWhatTryingEveryCellChooses) {
    const Document doc;
    std::mt19937 random(7);
    for (const GlyphSet glyphs : ALL_SETS) {
        const CellFitter fitter(doc.SIMBOL, glyphs);
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE(i);
            const CellCosts costs = i % 2 ? randomCell(random) : screenColourCell(random);
            const CellFit fit = fitter.fit(costs);
            expectSameFit(fit, fitCellByBruteForce(costs, doc.SIMBOL, glyphs));
            // Recomputing the error from the chosen glyph's own eight rows catches a mistake that
            // both searches share; glyph 5, for example, has bytes 40 to 47.
            EXPECT_EQ(fit.error,
                      cellError(costs, std::span<const std::uint8_t, 8>(doc.SIMBOL.data() + 8 * fit.glyph, 8),
                                fit.attribute));
        }
    }
}

TEST(CellFit, KeepsToTheGlyphSet) {
    Document doc;
    std::mt19937 random(5);
    for (auto& row : doc.SIMBOL) row = static_cast<std::uint8_t>(random());  // a set where every glyph differs
    struct Case {
        GlyphSet glyphs;
        std::size_t count;
        bool (*allowed)(int);
    };
    // Blocks counts 17 because the 16 glyphs from 96 to 111 are joined by glyph 0, which Text
    // holds as well.
    for (const Case& c :
         {Case{GlyphSet::All, 112, [](int) { return true; }}, Case{GlyphSet::Text, 96, [](int g) { return g < 96; }},
          Case{GlyphSet::Blocks, 17, [](int g) { return g == 0 || g >= 96; }}}) {
        EXPECT_EQ(glyphNumbers(c.glyphs).size(), c.count);
        const CellFitter fitter(doc.SIMBOL, c.glyphs);
        for (int i = 0; i < 30; ++i) {
            const CellCosts costs = randomCell(random);
            const CellFit fit = fitter.fit(costs);
            EXPECT_TRUE(c.allowed(fit.glyph)) << int(fit.glyph);
            expectSameFit(fit, fitCellByBruteForce(costs, doc.SIMBOL, c.glyphs));
        }
    }
}

// Ties go to BRIGHT 0, then the lower glyph, the lower ink, the lower paper.
TEST(CellFit, TiesFollowTheStatedOrder) {
    const Document doc;
    const CellFitter fitter(doc.SIMBOL, GlyphSet::All);
    struct Case {
        const char* what;
        CellCosts costs;
        int glyph, attribute;
    };
    // Block graphic 5 in red on black, which its complement, block 10, in black on red also draws.
    CellCosts block5;
    // Pixels run row by row: pixel 19 is row 2, column 3. Set pixels cost as slot 2 and the others
    // as slot 0, both without BRIGHT.
    for (int pixel = 0; pixel < 64; ++pixel) {
        const bool set = glyphBit(doc.SIMBOL[8 * (96 + 5) + pixel / 8], pixel % 8);
        block5[pixel] = slotCosts(colourSlot(false, set ? 2 : 0));
    }
    // Paper sits three bits up, so 7 << 3 is 0x38, white paper with ink 0. Grey 0xE0 is 9 steps
    // from 0xD7 but 31 from 0xFF, hence no BRIGHT.
    for (const Case& c : {Case{"black: BRIGHT 0, glyph 0, ink 0, paper 0", uniformCell(0, 0, 0), 0, 0x00},
                          Case{"normal white: glyph 0 and ink 0", uniformCell(0xD7, 0xD7, 0xD7), 0, 7 << 3},
                          Case{"bright white", uniformCell(0xFF, 0xFF, 0xFF), 0, BRIGHT_BIT | 7 << 3},
                          Case{"a grey between: the nearer white", uniformCell(0xE0, 0xE0, 0xE0), 0, 7 << 3},
                          Case{"block 5 before block 10", block5, 96 + 5, 2 | 0 << 3}}) {
        SCOPED_TRACE(c.what);
        const CellFit fit = fitter.fit(c.costs);
        EXPECT_EQ(fit.glyph, c.glyph);
        EXPECT_EQ(fit.attribute, c.attribute);
        expectSameFit(fit, fitCellByBruteForce(c.costs, doc.SIMBOL, GlyphSet::All));
    }
}

}  // namespace
}  // namespace mosaikon
