/*
 * Checks the 6912-byte screen dump: 6144 bytes of pixels in the order of the ZX Spectrum's video
 * memory, then 768 attributes row by row. Most tests put one cell with a distinctive glyph into an
 * otherwise blank document, so that a misplaced byte shows.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/screen_dump.h"

namespace mosaikon {
namespace {

constexpr std::uint8_t MARKED_ROWS[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};

// A blank document with one cell showing a glyph whose rows are all different.
Document documentWithMarkedCell(int column, int row, std::uint8_t atribut) {
    Document doc;
    // Glyph 40 is shown by no other cell of the fresh document, whose codes are all 0, so the
    // marks appear once.
    std::copy(std::begin(MARKED_ROWS), std::end(MARKED_ROWS), doc.SIMBOL.begin() + 8 * 40);
    doc.SIMBOL_NEW[cellIndex(column, row)] = 40;
    doc.ATRIBUT_NEW[cellIndex(column, row)] = atribut;
    return doc;
}

TEST(ScreenDump, FreshDocumentIsBlankPixelsOnDefaultAttributes) {
    const QByteArray bytes = screenDumpBytes(Document());
    EXPECT_EQ(bytes, QByteArray(6144, '\0') + QByteArray(768, '\x78'));
}

TEST(ScreenDump, PutsEachCellAtItsVideoMemoryOffsets) {
    struct Case {
        int column, row;
        int firstLine, attribute;
    };
    // firstLine is 2048 * (row / 8) + 32 * (row % 8) + column, and attribute is 6144 + 32 * row +
    // column. Column 1, row 9 gives 2048 + 32 + 1 = 2081 and 6144 + 288 + 1 = 6433.
    for (const Case& c : {Case{1, 9, 2081, 6433}, Case{0, 0, 0, 6144}, Case{31, 23, 4351, 6911},
                          Case{0, 8, 2048, 6400}, Case{5, 7, 229, 6373}}) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.row);
        // FLASH and BRIGHT are kept as stored, whatever the blink phase.
        const QByteArray bytes = screenDumpBytes(documentWithMarkedCell(c.column, c.row, 0xC5));
        ASSERT_EQ(bytes.size(), 6912);
        QByteArray expected(6144, '\0');
        // The eight pixel lines of a cell lie 256 bytes apart.
        for (int line = 0; line < 8; ++line) expected[c.firstLine + 256 * line] = static_cast<char>(MARKED_ROWS[line]);
        EXPECT_EQ(bytes.first(6144), expected);
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[c.attribute]), 0xC5);
        EXPECT_EQ(bytes.sliced(6144).count('\x78'), 767);
    }
}

TEST(ScreenDump, CodeOutsideTheCharacterSetDumpsBlank) {
    Document doc;
    // Code 255 would start at byte 2040, past the 896 bytes of glyphs.
    doc.SIMBOL_NEW.fill(0xFF);
    EXPECT_EQ(screenDumpBytes(doc).first(6144), QByteArray(6144, '\0'));
}

TEST(ScreenDump, SaveWritesTheDumpBytes) {
    QTemporaryDir dir;
    const Document doc = documentWithMarkedCell(3, 17, 0x0A);
    ASSERT_TRUE(SAVESSCRFILE(dir.filePath("pic.scr"), doc).ok);
    EXPECT_EQ(fileBytes(dir.filePath("pic.scr")), screenDumpBytes(doc));
}

}  // namespace
}  // namespace mosaikon
