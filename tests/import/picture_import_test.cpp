/*
 * Checks how a picture becomes a 256 by 192 screen: first the fitting of other sizes, then the
 * choice of a glyph and an attribute for each cell, and last the refusal of bytes that cannot be
 * used. Some tests call the fitting steps directly with a QImage. Others encode an image and send
 * the bytes through the general import entry, so decoding is covered too. Random documents use
 * fixed seeds, so a failure repeats.
 */
#include "picture_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "import_helpers.h"
#include "picture_export.h"
#include "screen_import.h"

namespace mosaikon {
namespace {

// Glyphs are matched against the character set of a fresh Document, not that of the document a
// test may have drawn.
ImportResult importPicture(const QByteArray& bytes, const ImportOptions& options = {}) {
    return importBytes(bytes, ImportKind::Picture, "picture.png", Document().SIMBOL, options);
}

// Three upright bands, red, green and blue, the middle one twice as wide.
QImage bands(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // For width 512 red covers columns 0 to 127, green 128 to 383 and blue 384 to 511.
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
    // Cover keeps the height and cuts the sides, leaving source columns 128 to 383, all green.
    // Contain halves both sides to 256 by 96 and centres the result in rows 48 to 143, with black
    // above and below. Stretch halves the width alone, so red ends at column 63 and green at 191.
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
    // Neighbouring pixels always differ, so a shift by one pixel or any smoothing would change the
    // image.
    QImage checks(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 0) : qRgb(0, 0, 215));
    for (const FitMode fit : {FitMode::Cover, FitMode::Contain, FitMode::Stretch})
        EXPECT_EQ(screenPicture(checks, fit), checks);
}

TEST(PictureImport, ThinPicturesStayCheap) {
    // Filling the width from 1 by 100000 would need 256 by 25600000 pixels if the whole picture
    // were scaled before cropping. The pixels are never set, so the size is all that can be
    // checked.
    for (const QSize size : {QSize(1, 100000), QSize(100000, 1)})
        for (const FitMode fit : {FitMode::Cover, FitMode::Contain, FitMode::Stretch})
            EXPECT_EQ(screenPicture(QImage(size, QImage::Format_Mono), fit).size(), QSize(256, 192));
}

TEST(PictureImport, APictureOfAScreenComesBackExactly) {
    std::mt19937 random(23);
    Document doc = randomDocument(random);
    for (auto& attribute : doc.ATRIBUT_NEW) attribute &= ~FLASH_BIT;  // a picture shows one phase
    // The document is drawn, encoded and imported again. Looks are compared rather than cell
    // values, because different glyphs can show the same bitmap, as 0 and 96 do.
    const ImportResult result = importPicture(encoded(pictureImage(doc)));
    ASSERT_TRUE(result.screen) << result.message.toStdString();
    EXPECT_EQ(result.screen->totalError, 0);
    EXPECT_TRUE(result.screen->picture);
    EXPECT_TRUE(looksTheSame(doc, withCells(doc, *result.screen)));
}

TEST(PictureImport, TransparentPixelsCountAsBlack) {
    QImage clear(300, 200, QImage::Format_ARGB32);
    // The hidden colour is white, so dropping the alpha channel would give a white screen instead
    // of a black one.
    clear.fill(qRgba(255, 255, 255, 0));
    const ImportResult result = importPicture(encoded(clear));
    ASSERT_TRUE(result.screen) << result.message.toStdString();
    EXPECT_EQ(result.screen->totalError, 0);
    const std::vector<Colour> shown = shownPixels(withCells(Document(), *result.screen), false);
    // A zero error alone would not do, since an all-white screen could be matched exactly too.
    EXPECT_TRUE(std::ranges::all_of(shown, [](Colour c) { return c == BLACK_COLOR_NORMAL; }));
}

TEST(PictureImport, DitheringSpreadsTheErrorButLeavesScreenColoursAlone) {
    QImage grey(256, 192, QImage::Format_RGB32);
    // Grey 100 lies between the screen's channel levels 0 and 215, so there is an error to spread.
    grey.fill(qRgb(100, 100, 100));
    const ImportedScreen plain = fitPicture(grey, Document().SIMBOL, GlyphSet::All, Dither::None);
    const ImportedScreen dithered = fitPicture(grey, Document().SIMBOL, GlyphSet::All, Dither::FloydSteinberg);
    EXPECT_NE(plain.cells, dithered.cells);
    EXPECT_EQ(std::set(plain.attributes.begin(), plain.attributes.end()).size(), 1u);  // one flat colour
    EXPECT_GT(std::set(dithered.attributes.begin(), dithered.attributes.end()).size(), 1u);
    EXPECT_GT(dithered.totalError,
              plain.totalError);  // measured against the picture: the plain fit is optimal per cell

    std::mt19937 random(29);
    Document doc = randomDocument(random);
    for (auto& attribute : doc.ATRIBUT_NEW) attribute &= ~FLASH_BIT;
    // Pixels that already have screen colours leave no error to pass on, so dithering must not
    // disturb an exact match.
    const ImportedScreen exact = fitPicture(pictureImage(doc), doc.SIMBOL, GlyphSet::All, Dither::FloydSteinberg);
    EXPECT_EQ(exact.totalError, 0);
}

// A PNG that claims `width` x `height` pixels and holds almost none of them.
QByteArray emptyPng(quint32 width, quint32 height) {
    const auto be32 = [](quint32 value) {
        QByteArray bytes;
        // PNG numbers put the high byte first: 50000 is 0xC350 and becomes 00 00 C3 50.
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
        return bytes;
    };
    const auto chunk = [&](const char* type, const QByteArray& data) {
        // The checksum covers the chunk type and its data but not the length, which counts the
        // data alone.
        const QByteArray typed = type + data;
        quint32 crc = 0xFFFFFFFF;
        for (const char b : typed) {  // the CRC-32 that PNG chunks carry
            // Without the cast a byte such as 0x89 could be sign-extended and spoil the upper
            // bits.
            crc ^= static_cast<quint8>(b);
            for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
        }
        return be32(data.size()) + typed + be32(~crc);
    };
    const QByteArray header = be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    // The explicit length keeps the signature at its 8 bytes. The two zero bytes in IDAT are no
    // valid compressed stream, so the size can be read but the pixels cannot.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray(2, 0)) +
           chunk("IEND", {});
}

TEST(PictureImport, UnreadableAndHugePicturesAreRefused) {
    struct Case {
        QByteArray bytes;
        const char* message;
    };
    // The first case claims 2000000000 pixels. Its data cannot be decoded either, so getting the
    // size message shows that the size is judged before decoding. The last case is a real image
    // cut off after 100 bytes.
    for (const Case& c : {Case{emptyPng(50000, 40000), "The picture is too large (50000 \u00d7 40000 pixels)"},
                          Case{QByteArray("not a picture at all"), "The picture cannot be decoded"},
                          Case{encoded(bands(64, 64)).first(100), "The picture cannot be decoded"}}) {
        const ImportResult result = importPicture(c.bytes);
        EXPECT_FALSE(result.screen);
        EXPECT_TRUE(result.message.startsWith(QString::fromUtf8(c.message))) << result.message.toStdString();
    }
}

}  // namespace
}  // namespace mosaikon
