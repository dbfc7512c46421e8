// Which glyphs count as in use across the screens that share a set, and which the
// budgets leave free, in the order drawing takes them.
#include <gtest/gtest.h>

#include "model/glyph_usage.h"

namespace mosaikon {
namespace {

int glyphOf(char code) { return static_cast<unsigned char>(code) - 32; }
constexpr int FIRST_BLOCK = 96, SPACE = 0;

TEST(GlyphUsage, FreeOrderSparesWhatIsTypedMost) {
    const auto& order = freeGlyphOrder();
    const auto at = [&order](int k) { return std::ranges::find(order, k) - order.begin(); };
    // Each row: a glyph that must be taken before the next.
    const int taken[] = {FIRST_BLOCK,   FIRST_BLOCK + 15, glyphOf('~'), glyphOf('.'), glyphOf('a'),
                         glyphOf('z'),  glyphOf('0'),     glyphOf('9'), glyphOf('A'), glyphOf('Z'), SPACE};
    for (std::size_t i = 1; i < std::size(taken); ++i)
        EXPECT_LT(at(taken[i - 1]), at(taken[i])) << taken[i - 1] << " before " << taken[i];
    EXPECT_EQ(order.front(), FIRST_BLOCK);
    EXPECT_EQ(order.back(), SPACE);
}

TEST(GlyphUsage, BudgetsChooseWhatMayBeRedefined) {
    struct Case {
        GlyphBudget budget;
        int k;
        bool allowed;
    };
    const Case cases[] = {
        {GlyphBudget::Unshown, glyphOf('A'), true},
        {GlyphBudget::Unshown, SPACE, true},
        {GlyphBudget::BlocksAndPunctuation, FIRST_BLOCK + 7, true},
        {GlyphBudget::BlocksAndPunctuation, glyphOf('#'), true},
        {GlyphBudget::BlocksAndPunctuation, glyphOf('.'), true},
        {GlyphBudget::BlocksAndPunctuation, glyphOf('q'), false},
        {GlyphBudget::BlocksAndPunctuation, glyphOf('5'), false},
        {GlyphBudget::BlocksAndPunctuation, SPACE, false},
        {GlyphBudget::None, FIRST_BLOCK, false},
        {GlyphBudget::None, glyphOf('~'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(budgetAllows(c.budget, c.k), c.allowed) << static_cast<int>(c.budget) << " glyph " << c.k;

    GlyphCounts none{};
    EXPECT_EQ(freeGlyphs(none, GlyphBudget::Unshown).size(), std::size_t(GLYPHS));
    EXPECT_EQ(freeGlyphs(none, GlyphBudget::BlocksAndPunctuation).size(), std::size_t(16 + 33));
    EXPECT_TRUE(freeGlyphs(none, GlyphBudget::None).empty());
}

TEST(GlyphUsage, ScreensSharingTheSetCountTogether) {
    // Screen 0 shows 'A' in one cell, screen 1 (the same set) shows a block graphic,
    // screen 2 has a set of its own and shows 'B'.
    Screens screens(3);
    screens[0].document.SIMBOL_NEW[5] = glyphOf('A');
    screens[1].document.SIMBOL_NEW[700] = FIRST_BLOCK;
    screens[2].document.SIMBOL[8 * glyphOf('#')] ^= 0xFF;
    screens[2].document.SIMBOL_NEW[0] = glyphOf('B');
    const ScreenDocuments documents = screenDocuments(screens);

    struct Case {
        int screen, notCounting;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {0, -1, {SPACE, glyphOf('A'), FIRST_BLOCK}},
        {1, -1, {SPACE, glyphOf('A'), FIRST_BLOCK}},
        {0, 0, {SPACE, FIRST_BLOCK}},               // screen 0 about to be replaced
        {0, 1, {SPACE, glyphOf('A')}},
        {2, -1, {SPACE, glyphOf('B')}},             // its own set: the others do not count
    };
    for (const Case& c : cases) {
        const GlyphCounts shown = shownGlyphs(documents, c.screen, c.notCounting);
        std::vector<int> inUse;
        for (int k = 0; k < GLYPHS; ++k)
            if (shown[k] > 0) inUse.push_back(k);
        EXPECT_EQ(inUse, c.shown) << "screen " << c.screen << " not counting " << c.notCounting;
        EXPECT_EQ(glyphsInUse(shown), static_cast<int>(c.shown.size()));
        const std::vector<int> free = freeGlyphs(documents, c.screen, GlyphBudget::Unshown, c.notCounting);
        EXPECT_EQ(free.size() + c.shown.size(), std::size_t(GLYPHS));
        for (const int k : c.shown) EXPECT_EQ(std::ranges::count(free, k), 0) << k;
    }
    // A block graphic in use: the free ones start at the next in the order.
    EXPECT_EQ(freeGlyphs(documents, 0, GlyphBudget::Unshown).front(), FIRST_BLOCK + 1);
    EXPECT_EQ(shownGlyphs(documents, 0)[SPACE], 2 * SIZE_MONITOR - 2);
}

}  // namespace
}  // namespace mosaikon
