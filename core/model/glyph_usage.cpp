/*
 * Works out which glyphs drawing may redefine. Cell counts are summed over the screens whose sets
 * are equal; then FREE_ORDER is walked and each glyph with a zero count that the budget allows is
 * collected, so the result is already in the order of taking. That order is built and checked at
 * compile time. Projects are passed as lists of pointers, which hold only while the screens they
 * point to stay in place.
 */
#include "model/glyph_usage.h"

#include <algorithm>

#include "model/edited_document.h"

namespace mosaikon {

namespace {

constexpr int FIRST_CODE = 32;        // glyph k shows code 32 + k
constexpr int FIRST_BLOCK_CODE = 128;  // the block graphics, codes 128-143
constexpr int SPACE_CODE = 32;

// The punctuation, rarest in typed text first.
constexpr char PUNCTUATION_RAREST_FIRST[] = {
    127, '~', '|', '\\', '{', '}', '^', '_', '`', '@', '[', ']', '#', '&', '%', '$', '<',
    '>', '=', '*', '+', ';', '/', '"', '(', ')', '\'', ':', '?', '!', '-', ',', '.',
};

constexpr std::array<std::uint8_t, GLYPHS> makeOrder() {
    // 16 block codes, 33 punctuation marks, 26 + 10 + 26 letters and digits and the space make
    // 112, which fills the array exactly.
    std::array<std::uint8_t, GLYPHS> order{};
    std::size_t n = 0;
    const auto add = [&](int code) { order[n++] = static_cast<std::uint8_t>(code - FIRST_CODE); };
    for (int code = FIRST_BLOCK_CODE; code < FIRST_CODE + GLYPHS; ++code) add(code);
    for (const char code : PUNCTUATION_RAREST_FIRST) add(static_cast<unsigned char>(code));
    for (int code = 'a'; code <= 'z'; ++code) add(code);
    for (int code = '0'; code <= '9'; ++code) add(code);
    for (int code = 'A'; code <= 'Z'; ++code) add(code);
    add(SPACE_CODE);
    return order;
}

constexpr std::array<std::uint8_t, GLYPHS> FREE_ORDER = makeOrder();

// Every glyph exactly once: the order leaves none out and takes none twice.
static_assert([] {
    // A code missing from makeOrder would leave a 0 at the end, the space's number a second time,
    // so the test for duplicates finds gaps as well.
    std::array<bool, GLYPHS> seen{};
    for (const std::uint8_t k : FREE_ORDER) {
        if (k >= GLYPHS || seen[k]) return false;
        seen[k] = true;
    }
    return true;
}());

// The block graphics and the punctuation come first in the order, the space is last.
constexpr int BLOCKS_AND_PUNCTUATION = 16 + static_cast<int>(std::size(PUNCTUATION_RAREST_FIRST));

}  // namespace

ScreenDocuments screenDocuments(const Screens& screens) {
    ScreenDocuments documents;
    documents.reserve(screens.size());
    for (const Screen& screen : screens) documents.push_back(&screen.document);
    return documents;
}

ScreenDocuments screenDocuments(const EditedDocument& project) {
    ScreenDocuments documents;
    documents.reserve(static_cast<std::size_t>(project.screenCount()));
    for (int i = 0; i < project.screenCount(); ++i) documents.push_back(&project.screenDocument(i));
    return documents;
}

// Compares the sets by content, so two screens stop sharing as soon as one glyph differs.
bool sharesGlyphs(const Document& a, const Document& b) { return a.SIMBOL == b.SIMBOL; }

GlyphCounts shownGlyphs(const Document& doc) {
    GlyphCounts shown{};
    // The range test also keeps a code of 112 or more from writing past the counts.
    for (const std::uint8_t k : doc.SIMBOL_NEW)
        if (k < GLYPHS) ++shown[k];
    return shown;
}

GlyphCounts shownGlyphs(const ScreenDocuments& screens, int screen, int notCounting) {
    GlyphCounts shown{};
    const Document& own = *screens[static_cast<std::size_t>(screen)];
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        const Document& other = *screens[static_cast<std::size_t>(i)];
        // Sharing is judged against the set of `screen` even when that screen is itself left out.
        // The default -1 equals no index, so it leaves out none.
        if (i == notCounting || !sharesGlyphs(own, other)) continue;
        const GlyphCounts counted = shownGlyphs(other);
        for (int k = 0; k < GLYPHS; ++k) shown[k] += counted[k];
    }
    return shown;
}

int glyphsInUse(const GlyphCounts& shown) {
    return static_cast<int>(std::ranges::count_if(shown, [](std::int32_t n) { return n > 0; }));
}

const std::array<std::uint8_t, GLYPHS>& freeGlyphOrder() { return FREE_ORDER; }

// Looks only at the glyph's place in the order, not at whether a cell shows it; freeGlyphs tests
// the count itself. The first 49 entries (16 + 33) are blocks and punctuation, so 'a', at index
// 49, is already refused under that budget.
bool budgetAllows(GlyphBudget budget, int k) {
    switch (budget) {
        case GlyphBudget::Unshown: return true;
        case GlyphBudget::BlocksAndPunctuation:
            return std::find(FREE_ORDER.begin(), FREE_ORDER.begin() + BLOCKS_AND_PUNCTUATION, k) !=
                   FREE_ORDER.begin() + BLOCKS_AND_PUNCTUATION;
        case GlyphBudget::None: break;
    }
    return false;
}

std::vector<int> freeGlyphs(const GlyphCounts& shown, GlyphBudget budget) {
    std::vector<int> free;
    for (const std::uint8_t k : FREE_ORDER)
        if (shown[k] == 0 && budgetAllows(budget, k)) free.push_back(k);
    return free;
}

std::vector<int> freeGlyphs(const ScreenDocuments& screens, int screen, GlyphBudget budget, int notCounting) {
    return freeGlyphs(shownGlyphs(screens, screen, notCounting), budget);
}

}  // namespace mosaikon
