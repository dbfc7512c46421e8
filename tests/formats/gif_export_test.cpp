#include <gtest/gtest.h>

#include <QImageReader>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/gif_export.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

// The colour of pixel (x, y) from the ZX rules: bit 0 of a colour index is blue,
// bit 1 red, bit 2 green; BRIGHT raises D7 to FF. In the second half of the blink a
// FLASH cell shows its ink where the glyph has paper and the other way round.
QRgb expectedColour(const Document& doc, int x, int y, bool blinked) {
    const int K = cellIndex(x / 8, y / 8);
    const int atribut = doc.ATRIBUT_NEW[K];
    bool ink = doc.SIMBOL[8 * doc.SIMBOL_NEW[K] + y % 8] & (0x80 >> x % 8);
    if (blinked && (atribut & 0x80)) ink = !ink;
    const int index = ink ? atribut & 7 : atribut >> 3 & 7;
    const int level = atribut & 0x40 ? 0xFF : 0xD7;
    return qRgb(index & 2 ? level : 0, index & 4 ? level : 0, index & 1 ? level : 0);
}

// Every attribute byte three times, each over another glyph: FLASH cells in every
// ink and paper, normal and BRIGHT, beside cells without FLASH.
Document documentOfAllAttributes(std::uint8_t attributeMask = 0xFF) {
    Document doc = variedCells(5, 1);
    for (std::uint8_t& attribute : doc.ATRIBUT_NEW) attribute &= attributeMask;
    doc.BORDER = RED_COLOR_NORMAL;
    return doc;
}

void expectFrame(const QImage& frame, const Document& doc, bool blinked) {
    ASSERT_EQ(frame.size(), QSize(256, 192));
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(frame.pixel(x, y) | 0xFF000000, expectedColour(doc, x, y, blinked)) << x << "," << y;
}

class GifExportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("screen.gif");

    void save(const Document& doc) {
        const WriteResult result = SAVESGIFFILE(path, doc);
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        // Logical screen descriptor: a global table of 2^(3+1) = 16 colours.
        EXPECT_EQ(fileBytes(path)[10] & 0x87, 0x83);
    }
};

TEST_F(GifExportTest, FlashCellsBlinkForEverInTwoFramesOfAThirdOfASecond) {
    const Document doc = documentOfAllAttributes();
    save(doc);
    QImageReader reader(path, "gif");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.loopCount(), -1);  // Qt's word for a loop count of 0 in the file: for ever
    for (const bool blinked : {false, true}) {
        SCOPED_TRACE(blinked ? "second frame" : "first frame");
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.nextImageDelay(), 320);
        expectFrame(frame, doc, blinked);
    }
    EXPECT_TRUE(reader.read().isNull());
}

TEST_F(GifExportTest, WithoutFlashOneStillFrame) {
    const Document doc = documentOfAllAttributes(0x7F);
    save(doc);
    QImageReader reader(path, "gif");
    EXPECT_EQ(reader.imageCount(), 1);
    EXPECT_EQ(reader.loopCount(), 0);
    const QImage frame = reader.read();
    ASSERT_FALSE(frame.isNull()) << reader.errorString().toStdString();
    expectFrame(frame, doc, false);
    EXPECT_TRUE(reader.read().isNull());
}


// Each frame of the screens' GIF against the one-screen export of the screen it
// shows (its first frame, or the second for the turned FLASH phase), with its delay.
TEST_F(GifExportTest, ScreensFollowEachOtherWithTheirDelaysAndFlashTurnsOnTheSpectrumsClock) {
    Screens screens(3);
    screens[0].document = documentOfAllAttributes(0x7F);  // no FLASH: one frame
    screens[0].delay = 10;
    screens[1].document = documentOfAllAttributes();  // FLASH from fiftieth 10 to 50
    screens[1].delay = 40;
    screens[2].document = documentOfAllAttributes(0x3F);
    screens[2].delay = 1;
    const QString all = dir.filePath("all.gif");
    ASSERT_TRUE(saveScreensGif(all, screens).ok);

    // Fiftieths 10-16 steady, 16-32 turned, 32-48 steady, 48-50 turned.
    struct Expected {
        int screen;
        bool turned;
        int centiseconds;
    };
    const Expected frames[] = {{0, false, 20}, {1, false, 12}, {1, true, 32}, {1, false, 32}, {1, true, 4}, {2, false, 2}};
    std::vector<std::array<QImage, 2>> single;
    for (int i = 0; i < 3; ++i) {
        const QString one = dir.filePath(QStringLiteral("%1.gif").arg(i));
        ASSERT_TRUE(SAVESGIFFILE(one, screens[i].document).ok);
        QImageReader reader(one, "gif");
        single.push_back({reader.read(), reader.read()});
    }
    QImageReader reader(all, "gif");
    EXPECT_EQ(reader.imageCount(), 6);
    EXPECT_EQ(reader.loopCount(), -1);
    for (const Expected& want : frames) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.nextImageDelay(), 10 * want.centiseconds);
        EXPECT_EQ(frame, single[want.screen][want.turned ? 1 : 0]) << want.screen << " " << want.turned;
    }
    EXPECT_TRUE(reader.read().isNull());

    // One screen: the one-screen export, byte for byte.
    ASSERT_TRUE(saveScreensGif(all, {screens[1]}).ok);
    EXPECT_EQ(fileBytes(all), fileBytes(dir.filePath("1.gif")));
}

}  // namespace
}  // namespace mosaikon
