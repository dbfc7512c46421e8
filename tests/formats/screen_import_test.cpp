/*
 * Checks how input is sorted into screen dump, tape or snapshot, or picture, and what is said when
 * an import is refused or summed up. The kind is told either from the name alone or from the bytes
 * alone. The refusal tests look at both parts of what importBytes returns: no screen, and the
 * exact message. The summary test fills an ImportedScreen by hand and runs no import.
 */
#include "formats/file_formats.h"
#include "formats/screen_import.h"

#include <gtest/gtest.h>

#include "import_helpers.h"
#include "formats/screen_dump.h"

namespace mosaikon {
namespace {

// Case does not matter, and only an extension of the last path part counts: dir.v2/game.tap is a
// tape, while dir.scr/file and a bare scr have no kind.
TEST(ScreenImport, KindsByExtension) {
    struct Case {
        const char* name;
        std::optional<ImportKind> kind;
    };
    for (const Case& c :
         {Case{"title.scr", ImportKind::Screen}, Case{"TITLE.SCR", ImportKind::Screen},
          Case{"dir.v2/game.tap", ImportKind::TapeOrSnapshot}, Case{"game.TZX", ImportKind::TapeOrSnapshot},
          Case{"s.sna", ImportKind::TapeOrSnapshot}, Case{"s.z80", ImportKind::TapeOrSnapshot},
          Case{"s.szx", ImportKind::TapeOrSnapshot}, Case{"p.png", ImportKind::Picture},
          Case{"p.JPG", ImportKind::Picture}, Case{"p.jpeg", ImportKind::Picture}, Case{"p.bmp", ImportKind::Picture},
          Case{"p.gif", ImportKind::Picture}, Case{"p.tif", ImportKind::Picture}, Case{"p.TIFF", ImportKind::Picture},
          Case{"p.webp", ImportKind::Picture}, Case{"p.tga", ImportKind::Picture},
          Case{"project.zxt", std::nullopt}, Case{"notes.txt", std::nullopt},
          Case{"scr", std::nullopt}, Case{"dir.scr/file", std::nullopt}}) {
        EXPECT_EQ(importKindOf(c.name), c.kind) << c.name;
    }
}

TEST(ScreenImport, KindsByContent) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_EQ(importKindOfContent(encoded(image, "PNG")), ImportKind::Picture);
    EXPECT_EQ(importKindOfContent(encoded(image, "BMP")), ImportKind::Picture);
    EXPECT_EQ(importKindOfContent(encoded(image, "TIFF")), ImportKind::Picture);
    EXPECT_EQ(importKindOfContent(encoded(image, "WEBP")), ImportKind::Picture);
    EXPECT_EQ(importKindOfContent(screenDumpBytes(Document())), ImportKind::Screen);
    // A bitmap without its 768 attribute bytes: 6912 - 768 = 6144.
    EXPECT_EQ(importKindOfContent(QByteArray(6144, '\0')), ImportKind::Screen);
    // The explicit length 10 takes in the signature and version bytes and no block, so the head
    // alone must settle the kind.
    EXPECT_EQ(importKindOfContent(QByteArray("ZXTape!\x1a\x01\x14", 10)), ImportKind::TapeOrSnapshot);
    EXPECT_EQ(importKindOfContent(QByteArray("just some words")), std::nullopt);
}

TEST(ScreenImport, ScreenDumpsOfAnotherSizeAreRefused) {
    // One byte either side of both accepted sizes, and 13824 = 2 * 6912, since two dumps in a row
    // are not a dump either.
    for (const int size : {1, 6143, 6145, 6911, 6913, 13824}) {
        const ImportResult result =
            importBytes(QByteArray(size, '\0'), ImportKind::Screen, "x.scr", Document().SIMBOL, {});
        EXPECT_FALSE(result.screen);
        EXPECT_EQ(result.message,
                  QStringLiteral("The screen dump has %1 bytes; a screen dump has 6912 (or 6144) bytes").arg(size));
    }
}

TEST(ScreenImport, EmptyAndUnknownInputSayWhatWasExpected) {
    // Emptiness is reported before the kind matters, so a missing kind gives the same message as a
    // given one.
    for (const std::optional<ImportKind> kind :
         {std::optional<ImportKind>(), std::optional(ImportKind::Screen), std::optional(ImportKind::TapeOrSnapshot),
          std::optional(ImportKind::Picture)}) {
        const ImportResult result = importBytes(QByteArray(), kind, "in", Document().SIMBOL, {});
        EXPECT_FALSE(result.screen);
        EXPECT_EQ(result.message, "The file is empty");
    }
    const ImportResult unknown = importBytes("words", std::nullopt, "in", Document().SIMBOL, {});
    EXPECT_FALSE(unknown.screen);
    EXPECT_EQ(unknown.message, "not a screen dump, tape, snapshot or picture that can be imported");
}

TEST(ScreenImport, SummaryLines) {
    ImportedScreen screen;
    screen.exact = 702;
    screen.approximated = 66;
    EXPECT_EQ(importSummary(screen), "768 cells: 702 exact, 66 approximated");
    // A picture's cells are told by what they hold; kinds with no cell are left out.
    screen.picture = true;
    // Glyph 0 is the space, so every cell not set below counts as one.
    screen.cells.fill(0);
    for (int K = 0; K < 231; ++K) screen.cells[K] = 97 + K % 15;  // blocks 129-143
    screen.cells[300] = 96;                                          // block 128 is blank
    screen.cells[301] = 33;                                          // A
    // 768 - 231 - 1 = 536 spaces, among them cell 300, whose blank block is not counted as a block
    // graphic.
    EXPECT_EQ(importSummary(screen), "Picture fitted into 768 cells: 231 block graphics, 1 letter or digit, 536 spaces");
}

}  // namespace
}  // namespace mosaikon
