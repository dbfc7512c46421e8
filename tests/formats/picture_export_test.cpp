/*
 * Checks the picture export pixel by pixel: first the colour conversion, then the image in memory,
 * then BMP and PNG files decoded again from disk. The colours to expect are worked out here from
 * the document's glyph and attribute bytes, independently of the exporter. The 256 x 192 size is
 * that of the 32 x 24 cells alone, so the border must stay out of the picture.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QSet>
#include <QTemporaryDir>

#include "formats/picture_export.h"
#include "picture/screen_picture.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

// The screen colour of pixel (x, y), worked out from the ZX rules: bit 0 of a
// colour index is blue, bit 1 red, bit 2 green; BRIGHT raises D7 to FF; FLASH plays no part.
QRgba64 expectedColour(const Document& doc, int x, int y) {
    const int K = cellIndex(x / 8, y / 8);
    const int atribut = doc.ATRIBUT_NEW[K];
    // A glyph takes 8 bytes, one per pixel row, with its leftmost pixel in bit 7. The code must
    // not be above 111, or the index runs past the table.
    const bool ink = doc.SIMBOL[8 * doc.SIMBOL_NEW[K] + y % 8] & (0x80 >> x % 8);
    // Ink is in bits 0 to 2 and paper in bits 3 to 5: 0x4A gives ink 2 (red) and paper 1 (blue),
    // and its bit 6 then picks the bright level.
    const int index = ink ? atribut & 7 : atribut >> 3 & 7;
    const quint16 level = atribut & 0x40 ? 0xFFFF : 0xD7D7;
    return QRgba64::fromRgba64(index & 2 ? level : 0, index & 4 ? level : 0, index & 1 ? level : 0, 0xFFFF);
}

// Every attribute byte (FLASH ones included) three times, over every glyph.
Document documentOfAllAttributes() {
    Document doc = variedCells(1, 1);
    doc.SIMBOL_NEW[cellIndex(0, 0)] = 111;  // solid block on bright red ink, blue paper
    doc.ATRIBUT_NEW[cellIndex(0, 0)] = 0x4A;
    doc.BORDER = GREEN_COLOR_NORMAL;
    return doc;
}

TEST(Setcolorbmp, SpreadsPaletteBytesOverSixteenBitsAndMakesOthersOpaqueBlack) {
    for (int index = 0; index < 8; ++index) {
        for (const quint16 level : {0xD7D7, 0xFFFF}) {
            // A Colour keeps red in the low byte, then green, then blue, so index 6 (red and
            // green) at D7 is 0x00D7D7.
            const Colour value = (index & 2 ? level & 0xFF : 0) | (index & 4 ? level & 0xFF00 : 0) |
                                 (index & 1 ? (level & 0xFF) << 16 : 0);
            EXPECT_EQ(SETCOLORBMP(value), QRgba64::fromRgba64(index & 2 ? level : 0, index & 4 ? level : 0,
                                                              index & 1 ? level : 0, 0xFFFF))
                << std::hex << value;
        }
    }
    // Two of these are near misses: bright white with a bit set in the fourth byte, and normal
    // white with its red one too low.
    for (const Colour other : {0x123456, 0x01FFFFFF, 0xD7D7D6, -1})
        EXPECT_EQ(SETCOLORBMP(other), QRgba64::fromRgba64(0, 0, 0, 0xFFFF)) << std::hex << other;
}

TEST(PictureImage, ShowsEveryCellInPaletteColours) {
    const Document doc = documentOfAllAttributes();
    const QImage image = pictureImage(doc);
    ASSERT_FALSE(image.hasAlphaChannel());
    ASSERT_EQ(image.size(), QSize(256, 192));
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(image.pixelColor(x, y).rgba64(), expectedColour(doc, x, y)) << x << "," << y;
}

TEST(PictureImage, CodeOutsideTheCharacterSetShowsPaper) {
    Document doc;
    // Code 255 would take expectedColour past the glyphs, so the fresh document's bright white
    // paper (attribute 0x78) is compared directly.
    doc.SIMBOL_NEW.fill(0xFF);
    const QImage image = pictureImage(doc);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) ASSERT_EQ(image.pixel(x, y), qRgb(0xFF, 0xFF, 0xFF));
}

class PictureFileTest : public ::testing::TestWithParam<const char*> {
protected:
    QTemporaryDir dir;

    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. A
    // file that does not decode gives a null image, which the callers' size check stops.
    QImage savedAndDecoded(const Document& doc) {
        const QString name = dir.filePath(QStringLiteral("pic.") + GetParam());
        const WriteResult result = QString(GetParam()) == "bmp" ? SAVESBMPFILE(name, doc) : SAVESPNGFILE(name, doc);
        EXPECT_TRUE(result.ok) << result.reason.toStdString();
        return QImage(name, GetParam());
    }
};

TEST_P(PictureFileTest, DecodesToTheScreenInExactEightBitColours) {
    const Document doc = documentOfAllAttributes();
    const QImage image = savedAndDecoded(doc);
    ASSERT_EQ(image.size(), QSize(256, 192));
    QSet<QRgb> colours;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb expected = expectedColour(doc, x, y).toArgb32();
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
            colours.insert(expected);
        }
    }
    // Eight colours at two levels make 16, but black is the same at both.
    EXPECT_EQ(colours.size(), 15);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(image.pixel(x, y), qRgb(0xFF, 0, 0));  // solid block: ink only
}

TEST_P(PictureFileTest, FreshDocumentIsWhiteWithoutBorder) {
    Document doc;
    doc.BORDER = BLUE_COLOR_NORMAL;
    const QImage image = savedAndDecoded(doc);
    ASSERT_EQ(image.size(), QSize(256, 192));
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) ASSERT_EQ(image.pixel(x, y), qRgb(0xFF, 0xFF, 0xFF));
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFileTest, ::testing::Values("bmp", "png"));

}  // namespace
}  // namespace mosaikon
