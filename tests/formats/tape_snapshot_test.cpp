// Tapes and snapshots made here with libspectrum itself, then imported.
#include <gtest/gtest.h>

#include <QDir>
#include <map>
#include <random>

#include "formats/basic_program.h"
#include "file_helpers.h"
#include "import_helpers.h"
#include "formats/little_endian.h"
#include "formats/loader_tape.h"
#include "formats/screen_dump.h"
#include "formats/screen_import.h"
#include "formats/tape_snapshot_screen.h"
#include "zx_files.h"

namespace mosaikon {
namespace {

class TapeSnapshotImport : public ::testing::Test {
protected:
    std::mt19937 random{17};
    const Document first = randomDocument(random), second = randomDocument(random);

    static ImportResult import(const QByteArray& bytes, const QString& name, int block = 1) {
        ImportOptions options;
        options.block = block;
        return importBytes(bytes, ImportKind::TapeOrSnapshot, name, Document().SIMBOL, options);
    }

    static void expectScreen(const ImportResult& result, const Document& doc, std::optional<int> border) {
        ASSERT_TRUE(result.screen) << result.message.toStdString();
        EXPECT_EQ(result.screen->exact, SIZE_MONITOR);
        EXPECT_TRUE(looksTheSame(doc, withImportedScreen(doc, *result.screen)));
        EXPECT_EQ(result.screen->borderIndex, border);
    }
};

TEST_F(TapeSnapshotImport, TapesGiveTheChosenScreenBlock) {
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
        const ImportResult third = import(tape, name, 3);
        EXPECT_FALSE(third.screen);
        EXPECT_EQ(third.message, "The tape holds 2 blocks of 6912 bytes; there is no block 3");
    }
}

TEST_F(TapeSnapshotImport, TurboAndPureDataBlocksCount) {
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
    for (const Case& c : {Case{LIBSPECTRUM_ID_SNAPSHOT_Z80, "48.z80", SPECTRUM_48, 0x08, 2, first},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_SNA, "48.sna", SPECTRUM_48, 0x00, 1, first},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_SZX, "48.szx", SPECTRUM_48, 0x00, 6, first},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_Z80, "128.z80", SPECTRUM_128, 0x08 | 0x07, 5, second},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_SZX, "128.szx", SPECTRUM_128, 0x08, 0, second},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_SNA, "128.sna", SPECTRUM_128, 0x08 | 0x03, 7, second},
                          Case{LIBSPECTRUM_ID_SNAPSHOT_Z80, "128-normal.z80", SPECTRUM_128, 0x07, 4, first}}) {
        SCOPED_TRACE(c.name);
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
    // A header (21 bytes with its length) and a block of 1,003: the next block starts at byte 1,024.
    const QByteArray header = tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()}});
    const QByteArray kilobyte =
        tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()},
                                           {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, QByteArray(999, 'x'))}});
    const QByteArray tzxHead("ZXTape!\x1a\x01\x14", 10);
    struct Case {
        QByteArray bytes;
        const char* name;
        const char* message;
    };
    // The library's own words name its internals; the message says what is wrong and where.
    for (const Case& c :
         {Case{tape, "noscreen.tap", "The tape holds no 6912-byte block"},
          Case{screenTape.first(3000), "cut.tap", "The block at byte 0 runs past the end of the file"},
          Case{kilobyte + screenTape.first(500), "long.tap", "The block at byte 1,024 runs past the end of the file"},
          Case{header + QByteArray(1, '\x13'), "odd.tap", "The file ends at byte 21, inside the length of a block"},
          Case{tzxHead + QByteArray("\x99", 1), "bad.tzx", "The block at byte 10 is of a kind this editor does not know (ID 99)"},
          Case{tzxHead + QByteArray("\x10\0\0\0\x01", 5) + QByteArray(10, '\xff'), "cut.tzx",
               "The block at byte 10 runs past the end of the file"},
          Case{tzxHead + QByteArray("\x11\0\0", 3), "head.tzx", "The block at byte 10 runs past the end of the file"},
          Case{QByteArray("ZXTape?\x1a\x01\x14\x10\0\0\0\0", 15), "wrong.tzx", "The file does not begin as a TZX tape does"},
          Case{QByteArray(1000, 'x'), "short.sna", "The file cannot be read as a snapshot (SNA)"},
          Case{QByteArray(1000, 'x'), "short.z80", "The file cannot be read as a snapshot (Z80)"},
          Case{QByteArray(), "empty.z80", "The file is empty"},
          // What libspectrum takes for a Warajevo tape, then fails to read and cannot free.
          Case{QByteArray(8, 0) + QByteArray(90, '\xff') + QByteArray("\0\0\0\0\xb6\0\x54\x9e\x5e\0\0\0\xdf\0\0", 15),
               "in", "The file is neither a tape nor a snapshot"}}) {
        SCOPED_TRACE(c.name);
        const ImportResult result = import(c.bytes, c.name);
        EXPECT_FALSE(result.screen);
        EXPECT_EQ(result.message, c.message) << result.message.toStdString();
    }
    EXPECT_EQ(import(screenTape, "screen.tap", 0).message, "Tape blocks are counted from 1");
}

// libspectrum trusts the sizes a snapshot declares; each is checked first, and
// the kinds of snapshot the import is not proven on are not read at all.
TEST_F(TapeSnapshotImport, SnapshotsAreHeldToTheSizesTheyDeclare) {
    const QByteArray normal = screenDumpBytes(first), shadow = screenDumpBytes(second);
    const QByteArray z80 = snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_Z80, SPECTRUM_128, normal, shadow, 0, 1);
    const QByteArray szx = snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_SZX, SPECTRUM_128, normal, shadow, 0, 1);
    ASSERT_FALSE(z80.isEmpty() || szx.isEmpty());
    // A whole SP snapshot, of a kind libspectrum reads but the import is not proven on:
    // "SP", the length and start of the memory it holds, registers, then that memory.
    QByteArray sp = QByteArray("SP\x00\xc0\x00\x40", 6) + QByteArray(32, '\0') + normal;
    sp += QByteArray(49152 - normal.size(), '\0');
    QByteArray v1 = QByteArray(30, '\0') + normal;  // version 1, memory not compressed
    v1[6] = 1;                                       // PC, not 0
    const qsizetype ramp = szx.indexOf("RAMP");
    ASSERT_GE(ramp, 0);
    const QByteArray szxPageTwice = szx + szx.sliced(ramp, 8 + readLE32(szx, ramp + 4));  // a page given twice
    QByteArray szxTooLong = szx + QByteArray("RAMP", 4);
    szxTooLong += QByteArray("\xff\xff\0\0", 4);  // a chunk of 65535 bytes that are not there
    struct Case {
        QByteArray bytes;
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{z80.first(z80.size() - 1), "cut.z80", "The file cannot be read as a snapshot (Z80)"},
                          Case{z80 + QByteArray(2, '\0'), "long.z80", "The file cannot be read as a snapshot (Z80)"},
                          Case{z80.first(40), "header.z80", "The file cannot be read as a snapshot (Z80)"},
                          Case{v1, "v1.z80", "The file cannot be read as a snapshot (Z80)"},
                          Case{szx.first(szx.size() - 1), "cut.szx", "The file cannot be read as a snapshot (SZX)"},
                          Case{szxTooLong, "long.szx", "The file cannot be read as a snapshot (SZX)"},
                          Case{szx.first(6), "header.szx", "The file cannot be read as a snapshot (SZX)"},
                          Case{szxPageTwice, "twice.szx", "The file cannot be read as a snapshot (SZX)"},
                          Case{QByteArray(49180, '\0'), "long.sna", "The file cannot be read as a snapshot (SNA)"},
                          Case{sp, "game.sp", "snapshots of this kind are not read"}}) {
        SCOPED_TRACE(c.name);
        const ImportResult result = import(c.bytes, c.name);
        EXPECT_FALSE(result.screen);
        EXPECT_EQ(result.message, c.message);
    }
    // What is whole still comes in.
    expectScreen(import(z80, "whole.z80"), first, 1);
    expectScreen(import(szx, "whole.szx"), first, 1);
}

// Compressed Z80 memory: `size` bytes of `value` in runs of ED ED, count, byte.
QByteArray z80Runs(qsizetype size, char value) {
    QByteArray packed;
    for (; size > 0; size -= 255) packed += QByteArray("\xed\xed", 2) + static_cast<char>(std::min<qsizetype>(size, 255)) + value;
    return packed;
}

// Bytes as compressed Z80 memory without runs: each ED is a run of one, so that
// no two make a run's mark.
QByteArray z80Packed(const QByteArray& bytes) {
    QByteArray packed;
    for (const char b : bytes) packed += b == '\xed' ? QByteArray("\xed\xed\x01\xed", 4) : QByteArray(1, b);
    return packed;
}

// A version 2 Z80 snapshot of a 48K Spectrum with these memory blocks, each a
// page number and the bytes stored (compressed, or a whole page stored as it is).
struct Z80Block {
    int page;
    QByteArray stored;
    bool compressed = true;
};
QByteArray z80Version2(const std::vector<Z80Block>& blocks) {
    QByteArray file(30, '\0');  // registers; PC 0 says that an extra header follows
    QByteArray extra(23, '\0');  // PC 0x8000, hardware 0 (a 48K Spectrum)
    extra[1] = '\x80';
    file += QByteArray("\x17\x00", 2) + extra;
    for (const Z80Block& b : blocks) {
        const int length = b.compressed ? static_cast<int>(b.stored.size()) : 0xFFFF;
        file += static_cast<char>(length & 0xFF);
        file += static_cast<char>(length >> 8);
        file += static_cast<char>(b.page);
        file += b.stored;
    }
    return file;
}

// The SZX snapshot with the chunk of RAM bank `bank` given these flags and data.
QByteArray withSzxBank(const QByteArray& szx, int bank, char flags, const QByteArray& data) {
    QByteArray out = szx.first(8);
    for (qsizetype at = 8; at < szx.size();) {
        const qsizetype size = readLE32(szx, at + 4);
        QByteArray chunk = szx.mid(at, 8 + size);
        if (chunk.startsWith("RAMP") && chunk[8 + 2] == bank) {
            const QByteArray body = QByteArray(1, flags) + '\0' + static_cast<char>(bank) + data;
            chunk = "RAMP";
            appendLE32(chunk, static_cast<std::uint32_t>(body.size()));
            chunk += body;
        }
        out += chunk;
        at += 8 + size;
    }
    return out;
}

// libspectrum keeps a memory page as short as it unpacked, so every page must
// unpack to a whole page before it reads one: a screen is never read past its
// page's end, and what it would leak on is never handed to it.
TEST_F(TapeSnapshotImport, SnapshotMemoryMustUnpackToWholePages) {
    const QByteArray normal = screenDumpBytes(first);
    const QByteArray screenPage = normal + QByteArray(16384 - normal.size(), '\0');
    const Z80Block screen{8, screenPage, false}, page4{4, z80Runs(16384, 4)}, page5{5, z80Runs(16384, 5)};
    const QByteArray szx = snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_SZX, SPECTRUM_48, normal, {}, 0, 3);
    const QByteArray packedScreen = qCompress(screenPage).mid(4);  // a zlib stream after Qt's length
    ASSERT_FALSE(szx.isEmpty());
    const char* const screenCut = "the snapshot's screen page is cut short";
    const char* const memoryCut = "the snapshot's memory is cut short";
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* name;
        const char* message;
    };
    for (const Case& c : {
             Case{"a screen page of one run", z80Version2({page4, page5, {8, z80Runs(255, 0)}}), "run.z80", screenCut},
             Case{"a screen page ending inside a run",
                  z80Version2({page4, page5, {8, z80Runs(16384, 0).chopped(1)}}), "inside.z80", screenCut},
             Case{"another page cut", z80Version2({{4, z80Runs(100, 4)}, page5, screen}), "page.z80", memoryCut},
             Case{"a page that unpacks too long", z80Version2({page4, {5, z80Runs(16385, 5)}, screen}), "long.z80",
                  "The file cannot be read as a snapshot (Z80)"},
             Case{"a page given twice", z80Version2({page4, page5, screen, page4}), "twice.z80",
                  "The file cannot be read as a snapshot (Z80)"},
             Case{"a compressed screen bank of 100 bytes", withSzxBank(szx, 5, 1, qCompress(QByteArray(100, 'x')).mid(4)),
                  "short.szx", screenCut},
             Case{"a compressed screen bank stopping part way", withSzxBank(szx, 5, 1, packedScreen.first(20)),
                  "part.szx", screenCut},
             Case{"a stored screen bank of 100 bytes", withSzxBank(szx, 5, 0, QByteArray(100, 'x')), "stored.szx",
                  screenCut},
             Case{"another bank cut", withSzxBank(szx, 2, 0, QByteArray(100, 'x')), "bank.szx", memoryCut},
             Case{"a bank that is no zlib stream", withSzxBank(szx, 5, 1, QByteArray(100, 'x')), "bad.szx",
                  "The file cannot be read as a snapshot (SZX)"}}) {
        SCOPED_TRACE(c.what);
        const ImportResult result = import(c.bytes, c.name);
        EXPECT_FALSE(result.screen);
        EXPECT_EQ(result.message, c.message);
    }
    // The same snapshots made whole come in.
    expectScreen(import(z80Version2({page4, page5, screen}), "whole.z80"), first, 0);
    expectScreen(import(z80Version2({page4, page5, {8, z80Packed(screenPage)}}), "packed.z80"), first, 0);
    expectScreen(import(withSzxBank(szx, 5, 1, packedScreen), "packed.szx"), first, 3);
}

// Inputs found by fuzzing: each file's first byte is the fuzz target's choice
// of name and block, the rest what it fed the reader. Each is tried as it is,
// under its own name, and as it was fed, with and without that name.
TEST_F(TapeSnapshotImport, DamagedFilesAreRefusedInOneLine) {
    const QFileInfoList files = QDir(MOSAIKON_TEST_DATA "/damaged").entryInfoList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    struct Found {
        QString message;
        bool fuzzed;  // a fuzz target's input, whose first byte is its own
    };
    const std::map<QString, Found> found = {
        {"csw-unknown-version.csw", {"tapes of this kind are not read", true}},
        {"csw-damaged-data.csw", {"tapes of this kind are not read", true}},
        {"sp-snapshot-overflow.sp", {"snapshots of this kind are not read", true}},
        {"szx-page-twice.szx", {"The file cannot be read as a snapshot (SZX)", true}},
        {"z80-short-screen-page.z80", {"the snapshot's screen page is cut short", false}},
        {"z80-one-byte-body.z80", {"the snapshot's screen page is cut short", false}},
        {"font-spelling-a-project-signature.tap", {"The tape holds no 6912-byte block", false}},
    };
    for (const QFileInfo& file : files) {
        const QByteArray bytes = fileBytes(file.filePath());
        const Found& expected = found.at(file.fileName());
        std::vector<std::pair<QByteArray, QString>> inputs = {{bytes, file.fileName()}};
        if (expected.fuzzed) inputs.insert(inputs.end(), {{bytes.mid(1), file.fileName()}, {bytes.mid(1), QString()}});
        for (const auto& [input, name] : inputs) {
            SCOPED_TRACE((name + (input.size() == bytes.size() ? " as it is" : " as fed")).toStdString());
            const ImportResult result = import(input, name);
            EXPECT_FALSE(result.screen);
            EXPECT_EQ(result.message, expected.message);
        }
    }
}

TEST_F(TapeSnapshotImport, BlockFailingItsChecksumComesInWithAWarning) {
    QByteArray damaged = tapeBlock(0xFF, screenDumpBytes(first));
    damaged[100] = static_cast<char>(damaged[100] ^ 0x10);  // as a bad load flips a bit
    const QByteArray tape = tapeFile(LIBSPECTRUM_ID_TAPE_TZX, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()},
                                                               {LIBSPECTRUM_TAPE_BLOCK_ROM, damaged},
                                                               {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, screenDumpBytes(second))}});
    const ImportResult bad = import(tape, "game.tzx");
    ASSERT_TRUE(bad.screen);
    EXPECT_EQ(bad.screen->warnings, QStringList{"block 1 fails its checksum"});
    EXPECT_EQ(importReport(*bad.screen), importSummary(*bad.screen) + "\nBlock 1 fails its checksum");
    const ImportResult good = import(tape, "game.tzx", 2);
    expectScreen(good, second, std::nullopt);
    EXPECT_TRUE(good.screen->warnings.isEmpty());
    EXPECT_EQ(importReport(*good.screen), importSummary(*good.screen));
}

// What the editor's own tapes carry: 10 BORDER b: LOAD "" SCREEN$ ...
TEST_F(TapeSnapshotImport, TheFirstProgramGivesItsBorder) {
    const QByteArray screen = tapeBlock(0xFF, screenDumpBytes(first));
    const auto programTape = [&](const QByteArray& program) {
        QByteArray header(1, 0);  // a program header: type 0, name, length, autostart line, length again
        header += "loader    ";
        for (const int word : {int(program.size()), 10, int(program.size())}) {
            header += static_cast<char>(word & 0xFF);
            header += static_cast<char>(word >> 8);
        }
        return tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0x00, header)},
                                                  {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, program)},
                                                  {LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()},
                                                  {LIBSPECTRUM_TAPE_BLOCK_ROM, screen}});
    };
    for (int border = 0; border < 8; ++border)
        expectScreen(import(programTape(loaderProgram(border)), "loader.tap"), first, border);
    expectScreen(import(programTape(basicLine(10, "PAPER 1: BORDER 2")), "paper.tap"), first, std::nullopt);
    expectScreen(import(tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screen}}), "bare.tap"), first,
                 std::nullopt);
    for (const TapeFormat format : {TapeFormat::Tap, TapeFormat::Tzx}) {
        Document doc = first;
        doc.BORDER = NORMAL_COLOURS[6];
        expectScreen(import(loaderTapeBytes(doc, "title", format), format == TapeFormat::Tap ? "t.tap" : "t.tzx"),
                     first, 6);
    }
}

// Standard input and names without an extension say nothing of the format.
TEST_F(TapeSnapshotImport, SnapshotsAndTapesToldByContent) {
    const QByteArray normal = screenDumpBytes(first), shadow = screenDumpBytes(second);
    const QByteArray sna48 = snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_SNA, SPECTRUM_48, normal, shadow, 0, 3);
    const QByteArray sna128 = snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_SNA, SPECTRUM_128, normal, shadow, 0x08, 4);
    const QByteArray z80 = snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_Z80, SPECTRUM_128, normal, shadow, 0x00, 5);
    const QByteArray tap =
        tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screenHeader()},
                                           {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, normal)}});
    ASSERT_EQ(sna48.size(), 49179);
    ASSERT_EQ(sna128.size(), 131103);
    for (const QString& name : {QString(), QStringLiteral("GAME"), QStringLiteral("dir.v2/game")}) {
        SCOPED_TRACE(name.toStdString());
        expectScreen(import(sna48, name), first, 3);
        expectScreen(import(sna128, name), second, 4);
        expectScreen(import(z80, name), first, 5);
        expectScreen(import(tap, name), first, std::nullopt);
        EXPECT_EQ(zxFileKind(sna48, name), ZxFileKind::Snapshot);
        EXPECT_EQ(zxFileKind(z80, name), ZxFileKind::Snapshot);
        EXPECT_EQ(zxFileKind(tap, name), ZxFileKind::Tape);
    }
    EXPECT_EQ(importKindOfContent(sna48), ImportKind::TapeOrSnapshot);
    EXPECT_EQ(importKindOfContent(sna128 + QByteArray(147487 - 131103, '\0')), ImportKind::TapeOrSnapshot);
    EXPECT_EQ(importKindOfContent(tap), ImportKind::TapeOrSnapshot);
    // A tape cut short is still told for one, and said to be damaged.
    EXPECT_EQ(import(tap.first(tap.size() - 1), QString()).message, "The block at byte 21 runs past the end of the file");
    // A compressed file, even of a tape, is not unpacked to look inside.
    const QByteArray gzippedTzx(
        "\x1f\x8b\x08\0\0\0\0\0\x02\x03\x8b\x8a\x08\x49\x2c\x48\x55\x94\x62\x14\x01\0\xc9\xd9\x95\x28\x0a\0\0\0", 30);
    EXPECT_EQ(zxFileKind(gzippedTzx, QString()), std::nullopt);
    // Neither tape nor snapshot, though the library would guess an old kind of snapshot.
    for (const QByteArray& other :
         {QByteArray("words") + QByteArray(995, '\0'), QByteArray("words") + QByteArray(49175, '\0')}) {
        EXPECT_EQ(zxFileKind(other, QString()), std::nullopt);
        EXPECT_EQ(importKindOfContent(other), std::nullopt);
    }
}

}  // namespace
}  // namespace mosaikon
