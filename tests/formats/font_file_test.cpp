// Font files in and out: each kind a font comes in, and bad input leaving the set as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/font_file.h"
#include "model/glyph_operations.h"
#include "formats/project_file.h"
#include "zx_files.h"

namespace mosaikon {
namespace {

// Bytes no built-in glyph has: 0x3A, 0x3B, ... by position.
QByteArray patternBytes(int size, int start = 0x3A) {
    QByteArray bytes(size, 0);
    // Each byte is 7 more than the one before, cut to 8 bits: from 0x3A, byte 28 is 0xFE and byte
    // 29 wraps to 0x05. As 7 is odd, the run repeats only after 256 bytes, so a font shifted by a
    // few bytes would not compare equal.
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(start + i * 7);
    return bytes;
}

QByteArray setBytes(const Charset& glyphs) { return fontBytes(glyphs, FontLayout::WholeSet); }

// A set whose block graphics differ from the built-in ones, to see which glyphs a font replaces.
Charset startingSet() {
    Charset glyphs;
    INISIMBOL(glyphs);
    // Glyph 100 lies past the 96 glyphs (768 bytes, 8 each) of a ZX font, so it must survive the
    // reading of one, while a whole set of 112 glyphs must overwrite it.
    putGlyph(glyphs, 100, GlyphBitmap{1, 2, 3, 4, 5, 6, 7, 8});
    return glyphs;
}

QByteArray fontTape(libspectrum_id_t format, const std::vector<QByteArray>& fonts) {
    // The tape opens with a data block of 6912 bytes, the size of a screen, so a reader that took
    // the first data block for the font would fail. With no fonts given, this is the only block.
    std::vector<Block> blocks{{LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, QByteArray(6912, 's'))}};
    // Each font adds a 17-byte header block and its data block. Two fonts make five blocks on the
    // tape, yet the tests number the fonts 1 and 2: only 768-byte data blocks count.
    for (const QByteArray& font : fonts) {
        blocks.push_back({LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0x00, QByteArray(17, 'h'))});
        blocks.push_back({LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, font)});
    }
    return tapeFile(format, blocks);
}

TEST(FontRead, EachKindOfFont) {
    const QByteArray zxFont = patternBytes(ZX_FONT_SIZE);
    const QByteArray other = patternBytes(ZX_FONT_SIZE, 0x11);
    Charset wholeSet{};
    wholeSet.fill(0x5A);
    Document project;
    project.SIMBOL = wholeSet;
    putGlyph(project.SIMBOL, 7, GlyphBitmap{0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0});

    Charset expectedZx = startingSet();
    // A ZX font replaces the first 768 bytes only; the 128 after them, glyph 100 included, stay as
    // startingSet() made them.
    std::copy(zxFont.begin(), zxFont.end(), expectedZx.begin());
    Charset expectedOther = startingSet();
    std::copy(other.begin(), other.end(), expectedOther.begin());

    // An empty name stands for input that has none, as from a pipe; the kind must then be told
    // from the bytes. The block number counts the 768-byte blocks of a tape from 1.
    struct Case {
        const char* what;
        QByteArray bytes;
        QString name;
        int block;
        Charset expected;
    };
    const Case cases[] = {
        {"ZX font", zxFont, "font.ch8", 1, expectedZx},
        {"ZX font as raw .bin", zxFont, "font.bin", 1, expectedZx},
        {"ZX font from a pipe", zxFont, "", 1, expectedZx},
        {"whole set", setBytes(wholeSet), "set.bin", 1, wholeSet},
        {"project file", projectBytes(project), "work.zxt", 1, project.SIMBOL},
        {"project file under another name", projectBytes(project), "", 1, project.SIMBOL},
        {".tap", fontTape(LIBSPECTRUM_ID_TAPE_TAP, {zxFont}), "font.tap", 1, expectedZx},
        {".tzx", fontTape(LIBSPECTRUM_ID_TAPE_TZX, {zxFont}), "font.tzx", 1, expectedZx},
        {".tzx without a name", fontTape(LIBSPECTRUM_ID_TAPE_TZX, {zxFont}), "", 1, expectedZx},
        {"second block of a tape", fontTape(LIBSPECTRUM_ID_TAPE_TAP, {zxFont, other}), "fonts.tap", 2, expectedOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Charset glyphs = startingSet();
        // readFont changes the set in place and returns a message only when it fails, so an empty
        // optional is success.
        const std::optional<QString> message = readFont(c.bytes, c.name, c.block, glyphs);
        EXPECT_FALSE(message) << message.value_or("").toStdString();
        EXPECT_EQ(glyphs, c.expected);
    }
}

TEST(FontRead, TapesTellHowManyFontsTheyHold) {
    const QByteArray font = patternBytes(ZX_FONT_SIZE);
    // The tape of three fonts has seven blocks, and neither its three headers nor the leading
    // 6912-byte block adds to the 3.
    EXPECT_EQ(fontBlocksOnTape(fontTape(LIBSPECTRUM_ID_TAPE_TAP, {font, font, font}), "three.tap"), 3);
    EXPECT_EQ(fontBlocksOnTape(fontTape(LIBSPECTRUM_ID_TAPE_TZX, {font}), "one.tzx"), 1);
    EXPECT_EQ(fontBlocksOnTape(fontTape(LIBSPECTRUM_ID_TAPE_TZX, {}), "none.tzx"), 0);
    // The bytes of a bare font are no tape, so the answer is 0, not 1, though readFont accepts the
    // same bytes.
    EXPECT_EQ(fontBlocksOnTape(font, "font.ch8"), 0);
}

TEST(FontRead, BadInputLeavesTheSetAsItWas) {
    Document project;
    QByteArray badSum = projectBytes(project);
    badSum[100] = static_cast<char>(badSum[100] ^ 1);
    const QByteArray tapeOfTwo = fontTape(LIBSPECTRUM_ID_TAPE_TAP, {patternBytes(768), patternBytes(768, 1)});
    const QByteArray screenTape = fontTape(LIBSPECTRUM_ID_TAPE_TAP, {});
    // The right size under flag 0x00, a header's flag: a font has to be a data block, so the size
    // alone must not be enough.
    const QByteArray headerOnlyFont = tapeFile(
        LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0x00, patternBytes(ZX_FONT_SIZE))}});
    const QByteArray snapshot = snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_SNA, SPECTRUM_48, QByteArray(6912, 1), {}, 0, 2);
    // An empty input is refused with the same message as a snapshot, so a failure to build one
    // would otherwise pass unnoticed.
    ASSERT_FALSE(snapshot.isEmpty());

    const QString notAFont = "Not a font: a font is 768 bytes (codes 32-127) or 896 bytes (all 112 glyphs), "
                             "a project file, or a tape holding a 768-byte code block";
    struct Case {
        const char* what;
        QByteArray bytes;
        QString name;
        int block;
        QString message;  // its beginning
    };
    // Lengths one byte off 768 and 896 show that sizes must match exactly. The cut tape keeps 800
    // bytes, fewer than its first block needs, hence the complaint about byte 0. The CSW bytes
    // come with their length, 25, because the literal's own last zero byte would otherwise be
    // taken for its end.
    const Case cases[] = {
        {"empty", {}, "empty.ch8", 1, notAFont},
        {"767 bytes", patternBytes(767), "short.ch8", 1, notAFont},
        {"769 bytes", patternBytes(769), "long.ch8", 1, notAFont},
        {"895 bytes", patternBytes(895), "short.bin", 1, notAFont},
        {"897 bytes", patternBytes(897), "long.bin", 1, notAFont},
        {"a screen dump", patternBytes(6912), "screen.scr", 1, notAFont},
        {"a snapshot", snapshot, "game.sna", 1, notAFont},
        {"project file with a wrong sum", badSum, "bad.zxt", 1, "the file is damaged: its checksum does not match its contents"},
        {"project file cut short", projectBytes(project).first(2000), "cut.zxt", 1, "the file is cut short"},
        {"tape without a font", screenTape, "screen.tap", 1, "The tape holds no 768-byte block"},
        {"font on a header block", headerOnlyFont, "header.tap", 1, "The tape holds no 768-byte block"},
        {"tape block beyond the last", tapeOfTwo, "fonts.tap", 3,
         "The tape holds 2 blocks of 768 bytes; there is no block 3"},
        {"tape cut short", tapeOfTwo.first(800), "cut.tap", 1, "The block at byte 0 runs past the end of the file"},
        // Sampled sound, with no blocks of bytes; libspectrum would keep memory it allocated for these.
        {"CSW tape", QByteArray("Compressed Square Wave\x1a\x02\x00", 25) + QByteArray(40, 2), "font.csw", 1,
         "tapes of this kind are not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Charset glyphs = startingSet();
        const std::optional<QString> message = readFont(c.bytes, c.name, c.block, glyphs);
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->startsWith(c.message)) << message->toStdString();
        EXPECT_EQ(glyphs, startingSet());
    }
}

// Inputs that broke a reader once (see the import's tests): refused whole, under
// their own names, and as fed to the reader, leaving the set as it was. A tape
// holding a font is read as one.
TEST(FontRead, DamagedFilesLeaveTheSetAsItWas) {
    const QStringList fonts = {"font-spelling-a-project-signature.tap"};
    const QFileInfoList files = QDir(MOSAIKON_TEST_DATA "/damaged").entryInfoList(QDir::Files);
    // A missing or empty folder gives an empty list, and the loops below would then pass without
    // checking a file.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const QByteArray bytes = fileBytes(file.filePath());
        // Each file is read three ways: whole under its name, then without its first byte, once
        // with the name and once with none to go by.
        for (const auto& [input, name] : {std::pair{bytes, file.fileName()}, std::pair{bytes.mid(1), file.fileName()},
                                          std::pair{bytes.mid(1), QString()}}) {
            const bool whole = input.size() == bytes.size();
            SCOPED_TRACE((name + (whole ? " as it is" : " as fed")).toStdString());
            Charset glyphs = startingSet();
            const std::optional<QString> message = readFont(input, name, 1, glyphs);
            // The listed tape is a good font only while it is whole; with its first byte gone it
            // has to be refused like the others.
            if (whole && fonts.contains(file.fileName())) {
                EXPECT_FALSE(message) << message.value_or("").toStdString();
                continue;
            }
            ASSERT_TRUE(message);
            EXPECT_FALSE(message->isEmpty() || message->contains('\n')) << message->toStdString();
            EXPECT_EQ(glyphs, startingSet());
        }
    }
}

// A font is told by its name and size before any signature: glyphs that spell a
// project's first bytes read back as the font that was saved.
TEST(FontRead, GlyphsSpellingASignatureReadBack) {
    for (const char* signature : {"ZX_SCRNS", "ZX_TESRA"}) {
        QByteArray font = patternBytes(ZX_FONT_SIZE);
        font.replace(0, 8, signature);
        // Past byte 768 this set is that of startingSet(), which is also where reading begins, so
        // both the 768-byte file and the whole set must give back exactly these glyphs.
        Charset saved = startingSet();
        std::copy(font.begin(), font.end(), saved.begin());
        for (const FontLayout layout : {FontLayout::ZxFont, FontLayout::WholeSet}) {
            SCOPED_TRACE(signature + std::string(layout == FontLayout::ZxFont ? " as .ch8" : " as .bin"));
            Charset glyphs = startingSet();
            const std::optional<QString> message =
                readFont(fontBytes(saved, layout), layout == FontLayout::ZxFont ? "font.ch8" : "set.bin", 1, glyphs);
            EXPECT_FALSE(message) << message.value_or("").toStdString();
            EXPECT_EQ(glyphs, saved);
        }
    }
}

TEST(FontWrite, LayoutByExtensionAndBytesThatReadBack) {
    // Letter case in the extension makes no difference, and an unknown extension gives no layout.
    // Neither does a bare "ch8", which is a name without an extension.
    for (const auto& [name, layout] : {std::pair{"font.ch8", std::optional{FontLayout::ZxFont}},
                                       std::pair{"FONT.CH8", std::optional{FontLayout::ZxFont}},
                                       std::pair{"set.bin", std::optional{FontLayout::WholeSet}},
                                       std::pair{"set.Bin", std::optional{FontLayout::WholeSet}},
                                       std::pair{"font.fnt", std::optional<FontLayout>{}},
                                       std::pair{"ch8", std::optional<FontLayout>{}}})
        EXPECT_EQ(fontLayoutOf(name), layout) << name;

    QTemporaryDir dir;
    Charset glyphs{};
    const QByteArray pattern = patternBytes(SIZE_SYMBOL);
    std::copy(pattern.begin(), pattern.end(), glyphs.begin());
    ASSERT_TRUE(writeFont(dir.filePath("font.ch8"), glyphs, FontLayout::ZxFont).ok);
    ASSERT_TRUE(writeFont(dir.filePath("set.bin"), glyphs, FontLayout::WholeSet).ok);
    EXPECT_EQ(fileBytes(dir.filePath("font.ch8")), pattern.first(ZX_FONT_SIZE));
    EXPECT_EQ(fileBytes(dir.filePath("set.bin")), pattern);

    Charset back = startingSet();
    EXPECT_FALSE(readFont(fileBytes(dir.filePath("set.bin")), "set.bin", 1, back));
    EXPECT_EQ(back, glyphs);

    // Found by fuzzing: glyphs whose bytes begin as a tape's signature still read back as a font.
    const QByteArray signature("Compressed Square Wave\x1a");
    // The 23 signature bytes overlay glyphs 0 and 1 and all but the last byte of glyph 2; the file
    // sizes stay those of a font.
    std::copy(signature.begin(), signature.end(), glyphs.begin());
    for (const auto& [name, layout] : {std::pair{"wave.bin", FontLayout::WholeSet}, std::pair{"wave.ch8", FontLayout::ZxFont}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeFont(dir.filePath(name), glyphs, layout).ok);
        back = startingSet();
        EXPECT_FALSE(readFont(fileBytes(dir.filePath(name)), name, 1, back));
        // Only the first 768 bytes are compared, since wave.ch8 holds no more and the rest of the
        // set then comes from startingSet().
        EXPECT_TRUE(std::equal(back.begin(), back.begin() + ZX_FONT_SIZE, glyphs.begin()));
    }
}

}  // namespace
}  // namespace mosaikon
