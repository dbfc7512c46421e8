#include "picture/own_glyph_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "import_helpers.h"
#include "model/document.h"
#include "picture/picture_fit.h"
#include "picture/screen_picture.h"
#include "ssim.h"

namespace mosaikon {
namespace {

QImage shown(const ImportedScreen& screen, const Charset& charset) {
    Document doc;
    doc.SIMBOL = charset;
    return pictureImage(withImportedScreen(doc, screen));
}

QImage examplePicture(const char* name) {
    const QImage picture(QStringLiteral(MOSAIKON_SOURCE "/docs/") + name);
    EXPECT_FALSE(picture.isNull()) << name;
    return screenPicture(picture, FitMode::Cover);
}

// `count` bitmaps in two screen colours each, repeated over the screen in no order.
QImage repeatedPatterns(int count, std::mt19937& random) {
    struct Pattern {
        std::array<std::uint8_t, 8> rows;
        std::uint8_t attribute;
    };
    std::vector<Pattern> patterns;
    for (int n = 0; n < count; ++n) {
        Pattern pattern{};
        for (std::uint8_t& row : pattern.rows) row = static_cast<std::uint8_t>(random());
        const int ink = static_cast<int>(random() % 8), paper = (ink + 1 + static_cast<int>(random() % 7)) % 8;
        pattern.attribute = static_cast<std::uint8_t>(ink | paper << 3 | (random() % 2 ? BRIGHT_BIT : 0));
        patterns.push_back(pattern);
    }
    Document doc;
    for (int n = 0; n < count; ++n) std::copy_n(patterns[n].rows.begin(), 8, doc.SIMBOL.begin() + 8 * n);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const int n = static_cast<int>(random() % count);
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(n);
        doc.ATRIBUT_NEW[K] = patterns[n].attribute;
    }
    return pictureImage(doc);
}

// A listing's screen: letters, digits and signs in three colour schemes.
QImage textScreen() {
    const char* lines[] = {"10 REM Mosaikon text screen", "20 FOR n=1 TO 10: PRINT n, n*n",
                           "30 NEXT n: BORDER 1: INK 7", "The quick brown fox jumps over",
                           "the lazy dog. 0123456789 #$%&@"};
    Document doc;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const std::string line = lines[rowOf(K) % std::size(lines)];
        const char ch = columnOf(K) < static_cast<int>(line.size()) ? line[columnOf(K)] : ' ';
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(ch - 32);
        doc.ATRIBUT_NEW[K] = rowOf(K) < 8 ? 0x38 : rowOf(K) < 16 ? 0x0F : BRIGHT_BIT | 6;
    }
    return pictureImage(doc);
}

// What must hold of every own-glyph fit: glyphs that are not free stay as they
// were, a free glyph changes only if cells show it, no more than `budget` free
// glyphs are shown, and the cells show what the fit says it measured.
void expectKeepsToItsGlyphs(const ImportedScreen& fit, const Charset& before, std::span<const int> freeGlyphs,
                            int budget) {
    ASSERT_TRUE(fit.glyphs);
    const Charset& after = *fit.glyphs;
    const std::set<int> shownGlyphs(fit.cells.begin(), fit.cells.end());
    const std::set<int> free(freeGlyphs.begin(), freeGlyphs.end());
    int freeShown = 0;
    for (int g = 0; g < GLYPHS; ++g) {
        const bool same = std::equal(before.begin() + 8 * g, before.begin() + 8 * g + 8, after.begin() + 8 * g);
        EXPECT_TRUE(same || (free.contains(g) && shownGlyphs.contains(g))) << "glyph " << g << " was redefined";
        freeShown += free.contains(g) && shownGlyphs.contains(g);
    }
    EXPECT_LE(freeShown, budget);
    EXPECT_EQ(fit.exact + fit.approximated, SIZE_MONITOR);
}

TEST(OwnGlyphFit, FitsPicturesWithTheirOwnGlyphs) {
    std::mt19937 random(53);
    const Charset rom = Document().SIMBOL;
    const std::vector<int> all = everyGlyphFree();
    struct Case {
        const char* name;
        QImage picture;
        int budget;
        bool exact;
    };
    const QImage patterns = repeatedPatterns(9, random);
    for (const Case& c : {Case{"photo", examplePicture("import-photo.png"), MOST_OWN_GLYPHS, false},
                          Case{"photo with few glyphs", examplePicture("import-photo.png"), 6, false},
                          Case{"nine patterns, nine glyphs", patterns, 9, true},
                          Case{"nine patterns, eight glyphs", patterns, 8, false},
                          Case{"text", textScreen(), MOST_OWN_GLYPHS, true}}) {
        SCOPED_TRACE(c.name);
        const ImportedScreen fit = fitOwnGlyphs(c.picture, rom, all, c.budget);
        expectKeepsToItsGlyphs(fit, rom, all, c.budget);
        EXPECT_EQ(fit.totalError == 0, c.exact) << fit.totalError;
        if (c.exact) {
            EXPECT_EQ(shown(fit, *fit.glyphs), c.picture.convertToFormat(QImage::Format_RGB32));
        }
    }
}

// The free glyphs are taken in the order given, except that one already showing
// a bitmap the picture needs keeps it: text keeps its letters where they are.
TEST(OwnGlyphFit, TakesFreeGlyphsInTheirOrder) {
    std::mt19937 random(59);
    const Charset rom = Document().SIMBOL;
    std::vector<int> order = everyGlyphFree();
    std::ranges::reverse(order);  // the space first, then the capitals from Z
    const ImportedScreen patterned = fitOwnGlyphs(repeatedPatterns(4, random), rom, order, MOST_OWN_GLYPHS);
    EXPECT_EQ(std::set<int>(patterned.cells.begin(), patterned.cells.end()),
              (std::set<int>{0, 'Z' - 32, 'Y' - 32, 'X' - 32}));

    const QImage text = textScreen();
    const ImportedScreen listing = fitOwnGlyphs(text, rom, order, MOST_OWN_GLYPHS);
    EXPECT_EQ(*listing.glyphs, rom);
    const ImportedScreen plain = fitPicture(text, rom, GlyphSet::All, Dither::None);
    for (int K = 0; K < SIZE_MONITOR; ++K)
        EXPECT_TRUE(plain.cells[K] == 0 || listing.cells[K] == plain.cells[K]) << "cell " << K;
}

// Glyphs that other screens show are not free: they stay, and cells may show
// them; the budget holds however small.
TEST(OwnGlyphFit, RedefinesOnlyFreeGlyphsWithinTheBudget) {
    const Charset rom = Document().SIMBOL;
    const QImage photo = examplePicture("import-sunset.png");
    std::vector<int> free;
    for (int g = 0; g < GLYPHS; ++g)
        if (g < 33 || g > 58) free.push_back(g);  // the capitals are shown elsewhere
    double lastError = -1;
    for (const int budget : {40, 8, 1, 0}) {
        SCOPED_TRACE(budget);
        const ImportedScreen fit = fitOwnGlyphs(photo, rom, free, budget);
        expectKeepsToItsGlyphs(fit, rom, free, budget);
        EXPECT_GT(fit.totalError, lastError);
        lastError = fit.totalError;
        if (budget == 0) {  // the capitals alone
            EXPECT_TRUE(std::ranges::all_of(fit.cells, [](int g) { return g >= 33 && g <= 58; }));
        }
    }
}

// Judged by the eye's measure on the README's example pictures: the own glyphs
// close at least nine tenths of the gap between the fit with the ZX glyphs and
// every cell having a bitmap of its own.
TEST(OwnGlyphFit, ClosesMostOfTheGapToOwnBitmaps) {
    const Charset rom = Document().SIMBOL;
    for (const char* name : {"import-sunset.png", "import-photo.png"}) {
        SCOPED_TRACE(name);
        const QImage picture = examplePicture(name);
        const double zx = luminanceSsim(shown(fitPicture(picture, rom, GlyphSet::All, Dither::None), rom), picture);
        const ImportedScreen own = fitOwnGlyphs(picture, rom, everyGlyphFree(), MOST_OWN_GLYPHS);
        const double ownGlyphs = luminanceSsim(shown(own, *own.glyphs), picture);
        const double bound = luminanceSsim(ownBitmapPicture(picture), picture);
        std::printf("%s: SSIM with the ZX glyphs %.4f, own glyphs %.4f, own bitmaps %.4f: %.1f %% of the gap\n",
                    name, zx, ownGlyphs, bound, 100 * (ownGlyphs - zx) / (bound - zx));
        EXPECT_GT(bound, zx);
        EXPECT_GE(ownGlyphs - zx, 0.9 * (bound - zx));
    }
}

}  // namespace
}  // namespace mosaikon
