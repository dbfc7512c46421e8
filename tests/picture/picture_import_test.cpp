#include "picture/picture_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "picture/cell_fit.h"
#include "import_helpers.h"
#include "picture/screen_picture.h"
#include "formats/screen_import.h"

namespace mosaikon {
namespace {

ImportResult importPicture(const QByteArray& bytes, const ImportOptions& options = {}) {
    return importBytes(bytes, ImportKind::Picture, "picture.png", Document().SIMBOL, options);
}

// Three upright bands, red, green and blue, the middle one twice as wide.
QImage bands(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        const QRgb colour = x < width / 4 ? qRgb(255, 0, 0) : x < 3 * width / 4 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
        for (int y = 0; y < height; ++y) image.setPixel(x, y, colour);
    }
    return image;
}

TEST(PictureImport, FitModesPlaceThePicture) {
    const QImage wide = bands(512, 192);  // twice as wide as the screen is, for its height
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0);
    struct Probe {
        int x, y;
        QRgb colour;
    };
    struct Case {
        FitMode fit;
        std::vector<Probe> probes;
    };
    for (const Case& c :
         {Case{FitMode::Cover, {{0, 0, green}, {255, 191, green}, {128, 96, green}}},
          Case{FitMode::Contain,
               {{10, 47, black}, {10, 48, red}, {128, 100, green}, {250, 143, blue}, {250, 144, black}}},
          Case{FitMode::Stretch,
               {{10, 0, red}, {60, 191, red}, {70, 5, green}, {190, 100, green}, {200, 191, blue}}}}) {
        const QImage screen = screenPicture(wide, c.fit);
        ASSERT_EQ(screen.size(), QSize(256, 192));
        for (const Probe& p : c.probes)
            EXPECT_EQ(screen.pixel(p.x, p.y), p.colour) << int(c.fit) << " at " << p.x << "," << p.y;
    }
}

TEST(PictureImport, ScreenSizedPicturesAreUsedAsTheyAre) {
    QImage checks(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 0) : qRgb(0, 0, 215));
    for (const FitMode fit : {FitMode::Cover, FitMode::Contain, FitMode::Stretch})
        EXPECT_EQ(screenPicture(checks, fit), checks);
}

TEST(PictureImport, ThinPicturesStayCheap) {
    for (const QSize size : {QSize(1, 100000), QSize(100000, 1)})
        for (const FitMode fit : {FitMode::Cover, FitMode::Contain, FitMode::Stretch})
            EXPECT_EQ(screenPicture(QImage(size, QImage::Format_Mono), fit).size(), QSize(256, 192));
}

TEST(PictureImport, APictureOfAScreenComesBackExactly) {
    std::mt19937 random(23);
    Document doc = randomDocument(random);
    for (auto& attribute : doc.ATRIBUT_NEW) attribute &= ~FLASH_BIT;  // a picture shows one phase
    const ImportResult result = importPicture(encoded(pictureImage(doc)));
    ASSERT_TRUE(result.screen) << result.message.toStdString();
    EXPECT_EQ(result.screen->totalError, 0);
    EXPECT_TRUE(result.screen->picture);
    EXPECT_TRUE(looksTheSame(doc, withImportedScreen(doc, *result.screen)));
}

TEST(PictureImport, TransparentPixelsCountAsBlack) {
    QImage clear(300, 200, QImage::Format_ARGB32);
    clear.fill(qRgba(255, 255, 255, 0));
    const ImportResult result = importPicture(encoded(clear));
    ASSERT_TRUE(result.screen) << result.message.toStdString();
    EXPECT_EQ(result.screen->totalError, 0);
    const std::vector<Colour> shown = shownPixels(withImportedScreen(Document(), *result.screen), false);
    EXPECT_TRUE(std::ranges::all_of(shown, [](Colour c) { return c == BLACK_COLOR_NORMAL; }));
}

TEST(PictureImport, DitheringSpreadsTheErrorButLeavesScreenColoursAlone) {
    // A grey ramp: the plain fit gives each cell its flat nearest colour, the
    // dithered one mixes colours where the ramp lies between them.
    QImage ramp(256, 192, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 192; ++y) ramp.setPixel(x, y, qRgb(x, x, x));
    const ImportedScreen plain = fitPicture(ramp, Document().SIMBOL, GlyphSet::All, Dither::None);
    const ImportedScreen dithered = fitPicture(ramp, Document().SIMBOL, GlyphSet::All, Dither::FloydSteinberg);
    EXPECT_TRUE(plain.cells != dithered.cells || plain.attributes != dithered.attributes);
    EXPECT_GT(dithered.totalError, plain.totalError);

    std::mt19937 random(29);
    Document doc = randomDocument(random);
    for (auto& attribute : doc.ATRIBUT_NEW) attribute &= ~FLASH_BIT;
    const ImportedScreen exact = fitPicture(pictureImage(doc), doc.SIMBOL, GlyphSet::All, Dither::FloydSteinberg);
    EXPECT_EQ(exact.totalError, 0);
}

// A PNG that claims `width` x `height` pixels and holds almost none of them.
QByteArray emptyPng(quint32 width, quint32 height) {
    const auto be32 = [](quint32 value) {
        QByteArray bytes;
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
        return bytes;
    };
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray typed = type + data;
        quint32 crc = 0xFFFFFFFF;
        for (const char b : typed) {  // the CRC-32 that PNG chunks carry
            crc ^= static_cast<quint8>(b);
            for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
        }
        return be32(data.size()) + typed + be32(~crc);
    };
    const QByteArray header = be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray(2, 0)) +
           chunk("IEND", {});
}

TEST(PictureImport, UnreadableAndHugePicturesAreRefused) {
    struct Case {
        QByteArray bytes;
        const char* message;
    };
    for (const Case& c : {Case{emptyPng(50000, 40000), "The picture is too large (50000 \u00d7 40000 pixels)"},
                          Case{QByteArray("not a picture at all"), "The picture cannot be decoded"},
                          Case{encoded(bands(64, 64)).first(100), "The picture is cut short"}}) {
        const ImportResult result = importPicture(c.bytes);
        EXPECT_FALSE(result.screen);
        EXPECT_TRUE(result.message.startsWith(QString::fromUtf8(c.message))) << result.message.toStdString();
    }
}

// A pattern of black and white pixels halved in size is the grey of half the
// light, as the eye sees it from afar, not the sRGB middle (128).
TEST(PictureImport, ScalingAveragesInLinearLight) {
    QImage checks(512, 384, QImage::Format_RGB32);
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    for (const FitMode fit : {FitMode::Cover, FitMode::Contain, FitMode::Stretch}) {
        const QImage screen = screenPicture(checks, fit);
        for (const QPoint p : {QPoint(0, 0), QPoint(100, 77), QPoint(255, 191)}) {
            const QRgb pixel = screen.pixel(p);
            EXPECT_EQ(qRed(pixel), 188) << int(fit);
            EXPECT_EQ(qGreen(pixel), 188);
            EXPECT_EQ(qBlue(pixel), 188);
        }
    }
    // Half-transparent white over black is half the light too.
    QImage veil(300, 200, QImage::Format_ARGB32);
    veil.fill(qRgba(255, 255, 255, 128));
    EXPECT_NEAR(qRed(screenPicture(veil, FitMode::Stretch).pixel(10, 10)), 188, 1);
}

// A screen that really is text, shown at twice its size as a screenshot would
// be: every letter comes back as it was, in its colours.
TEST(PictureImport, TextComesBackAsText) {
    const char* lines[] = {"10 REM Mosaikon text screen",
                           "20 FOR n=1 TO 10: PRINT n, n*n",
                           "30 NEXT n: BORDER 1: INK 7",
                           "40 PRINT AT 5,3;\"Hello, world!\"",
                           "50 IF x>=128 THEN GO TO 20",
                           "The quick brown fox jumps over",
                           "the lazy dog. 0123456789 #$%&@",
                           "Program: mosaikon  Line: 40 (c)"};
    Document doc;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const int row = rowOf(K), column = columnOf(K);
        const std::string line = lines[row % std::size(lines)];
        const char ch = column < static_cast<int>(line.size()) ? line[column] : ' ';
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(ch - 32);
        // Black on white, white on blue, bright yellow on black: as listings and title screens are.
        doc.ATRIBUT_NEW[K] = row < 8 ? 0x38 : row < 16 ? 0x0F : BRIGHT_BIT | 6;
    }
    QImage screenshot = pictureImage(doc).convertToFormat(QImage::Format_RGB32).scaled(512, 384);
    const ImportResult result = importPicture(encoded(screenshot));
    ASSERT_TRUE(result.screen) << result.message.toStdString();
    EXPECT_EQ(result.screen->totalError, 0);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        SCOPED_TRACE(K);
        EXPECT_EQ(result.screen->cells[K], doc.SIMBOL_NEW[K]);
        // A space shows its paper alone: its one answer is ink and paper both
        // that colour, and BRIGHT 0 when that is black.
        const int attribute = doc.ATRIBUT_NEW[K], paper = paperOf(attribute);
        const int space = paper == 0 ? 0 : (attribute & BRIGHT_BIT) | paper << 3 | paper;
        EXPECT_EQ(result.screen->attributes[K], doc.SIMBOL_NEW[K] == 0 ? space : attribute);
    }
}

TEST(PictureImport, PatternDitherUsesBlocksAndKeepsTheirScreensExact) {
    std::mt19937 random(41);
    Document doc;
    const std::vector<std::uint8_t> blocks = glyphNumbers(GlyphSet::Blocks);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        doc.SIMBOL_NEW[K] = blocks[random() % blocks.size()];
        doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(random() & 0x7F);
    }
    const ImportedScreen exact = fitPicture(pictureImage(doc), doc.SIMBOL, GlyphSet::Text, Dither::Pattern);
    EXPECT_EQ(exact.totalError, 0);
    EXPECT_EQ(exact.exact, SIZE_MONITOR);
    EXPECT_TRUE(looksTheSame(doc, withImportedScreen(doc, exact)));

    // A flat grey between the screen's colours becomes a pattern of blocks.
    QImage grey(256, 192, QImage::Format_RGB32);
    grey.fill(qRgb(110, 110, 110));
    const ImportedScreen patterned = fitPicture(grey, doc.SIMBOL, GlyphSet::All, Dither::Pattern);
    EXPECT_TRUE(std::ranges::all_of(patterned.cells, [](int g) { return g == 0 || g >= 96; }));
    EXPECT_GT(std::set(patterned.cells.begin(), patterned.cells.end()).size(), 1u);
}

// The fit of a whole picture, cell by cell, against trying every combination:
// soft gradients, noise, and cells drawn in screen colours where many choices tie.
TEST(PictureImport, EveryCellIsTheExactOptimum) {
    std::mt19937 random(43);
    const Document doc = randomDocument(random);
    QImage picture = pictureImage(doc).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 128; ++x) {
            const int noise = static_cast<int>(random() % 48);
            picture.setPixel(x, y, qRgb(x * 2, (y + noise) % 256, (x + y) / 2 + noise));
        }
    const std::vector<Din99d> target = din99dPixels(picture);
    for (const GlyphSet glyphs : {GlyphSet::All, GlyphSet::Text, GlyphSet::Blocks}) {
        const ImportedScreen fitted = fitPicture(picture, doc.SIMBOL, glyphs, Dither::None);
        for (int K = 0; K < SIZE_MONITOR; K += 5) {
            CellCosts costs;
            for (int p = 0; p < 64; ++p)
                costs[p] = pixelCosts(target[(8 * rowOf(K) + p / 8) * 256 + 8 * columnOf(K) + p % 8]);
            const CellFit reference = fitCellByBruteForce(costs, doc.SIMBOL, glyphs);
            ASSERT_EQ(fitted.cells[K], reference.glyph) << "cell " << K << " glyphs " << int(glyphs);
            ASSERT_EQ(fitted.attributes[K], reference.attribute) << "cell " << K << " glyphs " << int(glyphs);
        }
    }
}

}  // namespace
}  // namespace mosaikon
