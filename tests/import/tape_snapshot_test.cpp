// Tapes and snapshots made here with libspectrum itself, then imported.
#include <gtest/gtest.h>

#include <random>

#include "import_helpers.h"
#include "screen_dump.h"
#include "screen_import.h"
#include "zx_files.h"

namespace mosaikon {
namespace {

// Each test gets a new fixture and so the same two documents. Two different screens are needed to
// tell which block or which screen memory was imported.
class TapeSnapshotImport : public ::testing::Test {
protected:
    // The generator must stay declared above the documents: members are initialised in order of
    // declaration, and both documents draw from it.
    std::mt19937 random{17};
    const Document first = randomDocument(random), second = randomDocument(random);

    // Block numbers start at 1, so a call without one asks for the first screen block.
    static ImportResult import(const QByteArray& bytes, const QString& name, int block = 1) {
        ImportOptions options;
        options.block = block;
        return importBytes(bytes, ImportKind::TapeOrSnapshot, name, Document().SIMBOL, options);
    }

    // A failed ASSERT leaves this helper but not the calling test. It stands first because the
    // lines below dereference the screen.
    static void expectScreen(const ImportResult& result, const Document& doc, std::optional<int> border) {
        ASSERT_TRUE(result.screen) << result.message.toStdString();
        // The count must reach 768, the number of cells in 32 columns by 24 rows.
        EXPECT_EQ(result.screen->exact, SIZE_MONITOR);
        EXPECT_TRUE(looksTheSame(doc, withCells(doc, *result.screen)));
        // An empty optional means the source has no border, which differs from border 0, black.
        EXPECT_EQ(result.screen->borderIndex, border);
    }
};

TEST_F(TapeSnapshotImport, TapesGiveTheChosenScreenBlock) {
    // A screen is 6144 bitmap bytes plus 768 attribute bytes, 6912 in all. Of these five blocks
    // the third and the fifth qualify and become numbers 1 and 2. The second has the right length
    // but the wrong flag, and the fourth is one byte short.
    const std::vector<Block> blocks = {
        {LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()},
        {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0x00, QByteArray(6912, 'h'))},  // a header flag: not saved data
        {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, screenDumpBytes(first))},
        {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, QByteArray(6911, 'x'))},
        {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, screenDumpBytes(second))},
    };
    for (const auto& [format, name] :
         {std::pair{LIBSPECTRUM_ID_TAPE_TAP, "game.tap"}, std::pair{LIBSPECTRUM_ID_TAPE_TZX, "game.tzx"}}) {
        SCOPED_TRACE(name);
        const QByteArray tape = tapeFile(format, blocks);
        expectScreen(import(tape, name), first, std::nullopt);
        expectScreen(import(tape, name, 2), second, std::nullopt);
        // One past the last screen block: the message must count the two that qualify, not the
        // five on the tape.
        const ImportResult third = import(tape, name, 3);
        EXPECT_FALSE(third.screen);
        EXPECT_EQ(third.message, "The tape holds 2 blocks of 6912 bytes; there is no block 3");
    }
}

TEST_F(TapeSnapshotImport, TurboAndPureDataBlocksCount) {
    // TZX is used because a TAP file has no way to mark a block as turbo or pure data. Both kinds
    // share one numbering.
    const QByteArray tape = tapeFile(LIBSPECTRUM_ID_TAPE_TZX,
                                     {{LIBSPECTRUM_TAPE_BLOCK_TURBO, tapeBlock(0xFF, screenDumpBytes(first))},
                                      {LIBSPECTRUM_TAPE_BLOCK_PURE_DATA, tapeBlock(0xFF, screenDumpBytes(second))}});
    expectScreen(import(tape, "turbo.tzx"), first, std::nullopt);
    expectScreen(import(tape, "turbo.tzx", 2), second, std::nullopt);
}

TEST_F(TapeSnapshotImport, SnapshotsGiveTheShownScreenAndBorder) {
    const QByteArray normal = screenDumpBytes(first), shadow = screenDumpBytes(second);
    struct Case {
        libspectrum_id_t format;
        const char* name;
        const Machine& machine;
        libspectrum_byte port;
        int border;
        const Document& shown;
    };
    // Bit 3 of the port value (0x08) selects the shadow screen on a 128, while the low three bits
    // page a memory bank. So 0x0F shows the second document, but 0x07 pages bank 7 and still shows
    // the first. A 48 has no such paging, and 0x08 must change nothing there.
    for (const Case& c : {Case{LIBSPECTRUM_ID_SNAPSHOT_Z80, "48.z80", SPECTRUM_48, 0x08, 2, first},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_SNA, "48.sna", SPECTRUM_48, 0x00, 1, first},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_SZX, "48.szx", SPECTRUM_48, 0x00, 6, first},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_Z80, "128.z80", SPECTRUM_128, 0x08 | 0x07, 5, second},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_SZX, "128.szx", SPECTRUM_128, 0x08, 0, second},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_SNA, "128.sna", SPECTRUM_128, 0x08 | 0x03, 7, second},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_Z80, "128-normal.z80", SPECTRUM_128, 0x07, 4, first}}) {
        SCOPED_TRACE(c.name);
        // Both screens are handed to the snapshot writer each time, so the importer has to pick
        // the shown one itself.
        expectScreen(import(snapshotFile(c.format, c.machine, normal, shadow, c.port, c.border), c.name), c.shown,
                     c.border);
    }
}

TEST_F(TapeSnapshotImport, RefusedFilesSayWhy) {
    const QByteArray tape =
        tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()},
                                           {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, QByteArray(100, 'x'))}});
    const QByteArray screenTape =
        tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, screenDumpBytes(first))}});
    struct Case {
        QByteArray bytes;
        const char* name;
        const char* message;
    };
    // In order: a readable tape whose data block is too short, a tape cut inside its screen block,
    // a TZX header followed by a lone block type byte, 1000 bytes where a 48K SNA needs 49179, and
    // no bytes at all.
    for (const Case& c :
         {Case{tape, "noscreen.tap", "The tape holds no 6912-byte block"},
          Case{screenTape.first(3000), "cut.tap", "The tape cannot be read (libspectrum: "},
          Case{QByteArray("ZXTape!\x1a\x01\x14\x99", 11), "bad.tzx", "The tape cannot be read (libspectrum: "},
          Case{QByteArray(1000, 'x'), "short.sna", "The snapshot cannot be read (libspectrum: "},
          Case{QByteArray(), "empty.z80", "The "}}) {
        SCOPED_TRACE(c.name);
        const ImportResult result = import(c.bytes, c.name);
        EXPECT_FALSE(result.screen);
        // Just the start is compared, since libspectrum's own wording follows it.
        EXPECT_TRUE(result.message.startsWith(c.message)) << result.message.toStdString();
    }
    // This tape does hold a screen, so the number 0 is the one reason to refuse it.
    EXPECT_EQ(import(screenTape, "screen.tap", 0).message, "Tape blocks are counted from 1");
}

}  // namespace
}  // namespace mosaikon
