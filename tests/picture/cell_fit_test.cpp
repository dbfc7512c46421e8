/*
 * Checks CellFitter, which picks the glyph and attribute nearest to one cell of 64 pixels,
 * together with the colour measure and glyph weights behind that choice. Helpers turn a flat
 * colour, a drawn glyph or random pixels into CellCosts, one PixelCosts per pixel. The tests pass
 * these to fit and compare the answer with fitCellByBruteForce, with fixed expected cells, or with
 * both. The generators have fixed seeds, so a failing cell can be reached again.
 */
#include "picture/cell_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "model/attributes.h"
#include "model/document.h"

namespace mosaikon {
namespace {

constexpr GlyphSet ALL_SETS[] = {GlyphSet::All, GlyphSet::Text, GlyphSet::Blocks};

CellCosts uniformCell(int red, int green, int blue) {
    CellCosts costs;
    costs.fill(pixelCosts(din99dOf(red, green, blue)));
    return costs;
}

// A glyph drawn with two attribute colour slots.
CellCosts drawnCell(const Charset& charset, int glyph, int inkSlot, int paperSlot) {
    CellCosts costs;
    // Pixels run row by row, and a glyph takes 8 bytes of the charset, one per row: pixel 13 is
    // column 5 of row 1, read from byte 8 * glyph + 1.
    for (int pixel = 0; pixel < 64; ++pixel)
        costs[pixel] = slotCosts(glyphBit(charset[8 * glyph + pixel / 8], pixel % 8) ? inkSlot : paperSlot);
    return costs;
}

CellCosts randomCell(std::mt19937& random) {
    CellCosts costs;
    for (PixelCosts& pixel : costs) pixel = pixelCosts(din99dOf(random() & 0xFF, random() & 0xFF, random() & 0xFF));
    return costs;
}

// Pixels in two or three screen colours only: many choices tie.
CellCosts screenColourCell(std::mt19937& random) {
    // The slots span both BRIGHT levels while an attribute has a single BRIGHT bit, so not every
    // such cell can be matched exactly. Slots may also repeat, which leaves a cell with fewer
    // colours than were drawn for it.
    const int colours[3] = {static_cast<int>(random() % 16), static_cast<int>(random() % 16),
                            static_cast<int>(random() % 16)};
    const int used = 2 + random() % 2;
    CellCosts costs;
    for (PixelCosts& pixel : costs) pixel = slotCosts(colours[random() % used]);
    return costs;
}

// Comparing the error alone would accept any of several tied choices. Glyph and attribute must
// agree too, so the fast search has to break ties just as the reference does.
void expectSameFit(const CellFit& fast, const CellFit& reference) {
    EXPECT_EQ(fast.error, reference.error);
    EXPECT_EQ(fast.glyph, reference.glyph);
    EXPECT_EQ(fast.attribute, reference.attribute);
}

// Worked out step by step from the definition: CIELAB of (1.12 X - 0.12 Z, Y, Z)
// against the D65 white, lightness and chroma compressed, hue turned by 50 degrees.
TEST(CellFit, Din99dFollowsItsDefinition) {
    struct Case {
        int r, g, b;
        Din99d expected;
    };
    // Greys do not lie at a = b = 0 in this table. Changing X before dividing by the unchanged
    // white leaves white's X at about 0.934 against 0.950, hence its a of -3.9161.
    for (const Case& c : {Case{0, 0, 0, {0, 0, 0}}, Case{255, 255, 255, {100.0002, -3.9161, 0.2495}},
                          Case{255, 0, 0, {57.0283, 38.9467, 25.9158}}, Case{0, 255, 0, {89.2661, -33.6221, 35.3017}},
                          Case{0, 0, 255, {35.7716, 10.7265, -45.8499}}, Case{128, 128, 128, {57.3663, -2.4301, 0.1548}},
                          Case{0xD7, 0, 0xD7, {54.9200, 36.5945, -26.1523}},
                          Case{120, 60, 40, {36.1467, 21.8974, 16.1788}}}) {
        const Din99d d = din99dOf(c.r, c.g, c.b);
        EXPECT_NEAR(d.L, c.expected.L, 0.001) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(d.a, c.expected.a, 0.001) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(d.b, c.expected.b, 0.001) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(CellFit, LettersWeighTwiceOtherSignsAQuarterMore) {
    const std::set<int> letters = {35, 36, 37, 38, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 63,  64,  65,  66,
                                   67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81,  82,  83,  84,
                                   85, 86, 87, 88, 89, 90, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106,
                                   107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 127};
    // A set drops duplicates, so a code entered twice in place of another would show here as a
    // smaller count.
    ASSERT_EQ(letters.size(), 70u);
    for (int code = 32; code < 144; ++code) {
        // The weights are in quarters: 4 counts an error once, 5 one and a quarter times, 8 twice.
        // The table holds character codes while glyphWeight takes glyph numbers, which are 32
        // lower: code 65 is glyph 33 and weighs 8.
        const int expected = letters.contains(code) ? 8 : code == 32 || code >= 128 ? 4 : 5;
        EXPECT_EQ(glyphWeight(code - 32), expected) << "code " << code;
    }
}

TEST(CellFit, ChoosesWhatTryingEveryCellChooses) {
    const Document doc;
    std::mt19937 random(7);
    for (const GlyphSet glyphs : ALL_SETS) {
        const CellFitter fitter(doc.SIMBOL, glyphs);
        for (int i = 0; i < 60; ++i) {
            SCOPED_TRACE(i);
            const int glyph = static_cast<int>(random() % GLYPHS), ink = static_cast<int>(random() % 16),
                      paper = static_cast<int>(random() % 16);
            // Each kind of cell gets 20 of the 60 turns. The drawn glyph may lie outside the set
            // under test, and then the fitter has to find the best substitute.
            const CellCosts costs = i % 3 == 0   ? randomCell(random)
                                    : i % 3 == 1 ? screenColourCell(random)
                                                 : drawnCell(doc.SIMBOL, glyph, ink, paper);
            const CellFit fit = fitter.fit(costs);
            expectSameFit(fit, fitCellByBruteForce(costs, doc.SIMBOL, glyphs));
            // The error reported is the plain error of the chosen glyph and attribute. The weight
            // steers the choice but must not leak into this number.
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
    // The space belongs to both smaller sets: Text is glyphs 0 to 95, and Blocks is glyph 0 with
    // the 16 glyphs from 96 to 111, which makes 17.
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

// Cells that look alike have one answer; other ties go to the lowest BRIGHT,
// glyph, ink, paper.
TEST(CellFit, OneAnswerForCellsThatLookAlike) {
    const Document doc;
    const Charset& set = doc.SIMBOL;
    struct Case {
        const char* what;
        CellCosts costs;
        int glyph, attribute;
    };
    const int red = colourSlot(false, 2), blue = colourSlot(false, 1), black = 0, brightRed = colourSlot(true, 2);
    // An attribute holds ink in its low three bits, paper in the next three, then BRIGHT. Blocks n
    // and 15 - n are each other's negative, so swapping ink and paper makes them look alike and
    // the lower number wins: block 13 in red (2) on blue (1) becomes block 2 with ink 1 and paper
    // 2, which is 2 << 3 | 1 = 17.
    for (const Case& c : {
             Case{"black: BRIGHT 0, space, ink and paper black", uniformCell(0, 0, 0), 0, 0x00},
             Case{"normal white: space in white on white", uniformCell(0xD7, 0xD7, 0xD7), 0, 7 << 3 | 7},
             Case{"bright white", uniformCell(0xFF, 0xFF, 0xFF), 0, BRIGHT_BIT | 7 << 3 | 7},
             Case{"a letter in one colour is a space", drawnCell(set, 33, brightRed, brightRed), 0,
                  BRIGHT_BIT | 2 << 3 | 2},
             Case{"the full block is a space", drawnCell(set, 111, blue, black), 0, 1 << 3 | 1},
             Case{"block 5 in red on black", drawnCell(set, 96 + 5, red, black), 96 + 5, 2},
             Case{"block 10 is block 5 with ink and paper swapped", drawnCell(set, 96 + 10, black, red), 96 + 5, 2},
             Case{"block 13 red on blue is block 2 blue on red", drawnCell(set, 96 + 13, red, blue), 96 + 2,
                  2 << 3 | 1},
             Case{"black on bright red keeps BRIGHT", drawnCell(set, 96 + 3, black, brightRed), 96 + 3,
                  BRIGHT_BIT | 2 << 3},
             Case{"a letter as drawn", drawnCell(set, 33, black, colourSlot(false, 7)), 33, 7 << 3}}) {
        SCOPED_TRACE(c.what);
        for (const GlyphSet glyphs : ALL_SETS) {
            // A set without the expected glyph cannot give this answer, so it is passed over: the
            // letter cases skip Blocks, and the patterned block cases skip Text. The binary search
            // relies on glyphNumbers being in ascending order.
            if (!std::ranges::binary_search(glyphNumbers(glyphs), static_cast<std::uint8_t>(c.glyph))) continue;
            const CellFit fit = CellFitter(set, glyphs).fit(c.costs);
            EXPECT_EQ(fit.glyph, c.glyph);
            EXPECT_EQ(fit.attribute, c.attribute);
            EXPECT_EQ(fit.error, 0);
            expectSameFit(fit, fitCellByBruteForce(c.costs, set, glyphs));
        }
    }
}

// The weight keeps letters out of cells that a plainer glyph matches nearly as well.
TEST(CellFit, LettersNeedToFitClearly) {
    const Document doc;
    const Charset& set = doc.SIMBOL;
    const int letterA = 33, ink = colourSlot(false, 0), paper = colourSlot(false, 7);
    CellCosts costs = drawnCell(set, letterA, ink, paper);
    const CellFit exact = CellFitter(set, GlyphSet::All).fit(costs);
    // A perfect match has error 0, and doubling that still gives 0, so the weight never costs a
    // letter its exact cell.
    EXPECT_EQ(exact.glyph, letterA);
    // The letter's strokes half-faded towards the paper: unweighted the letter is
    // still nearest, weighted a space in the paper colour wins.
    const Din99d faded = din99dOf(85, 85, 85);
    // Only the strokes change. The paper pixels stay exact, so a space in the paper colour errs on
    // the strokes alone.
    for (int pixel = 0; pixel < 64; ++pixel)
        if (glyphBit(set[8 * letterA + pixel / 8], pixel % 8)) costs[pixel] = pixelCosts(faded);
    const Cost letter = cellError(costs, glyphRows(set, letterA), 7 << 3);
    const Cost space = cellError(costs, glyphRows(set, 0), 7 << 3 | 7);
    // These two bounds are what gives the test its meaning: the letter must be nearer unweighted,
    // yet lose once its error counts twice. Should another grey break either one, the checks below
    // would prove nothing, so the test stops here.
    ASSERT_LT(letter, space);
    ASSERT_GT(2 * letter, space);
    const CellFit fit = CellFitter(set, GlyphSet::All).fit(costs);
    // Another light glyph may beat even the space, so only the letter is ruled out here; the brute
    // force settles which glyph is right.
    EXPECT_NE(fit.glyph, letterA);
    expectSameFit(fit, fitCellByBruteForce(costs, set, GlyphSet::All));
}

}  // namespace
}  // namespace mosaikon
