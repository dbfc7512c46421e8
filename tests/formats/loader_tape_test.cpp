/*
 * Builds Spectrum tapes, reads them back with libspectrum and compares their blocks with the BASIC
 * program, screen dump or compressed stream they should hold. readTape turns a tape into a list of
 * blocks with flag and checksum still in them, and expectHeader and expectData check single
 * blocks. The tests assert the number of blocks first, since they then index into the list. The
 * LoaderTapeTest cases run for .tap and for .tzx; the tests of border colours and of the unpacking
 * tape use .tap alone.
 */
#include <gtest/gtest.h>

#include <libspectrum.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "formats/basic_program.h"
#include "file_helpers.h"
#include "formats/loader_tape.h"
#include "formats/screen_dump.h"
#include "formats/zx0.h"
#include "formats/zx0_tape.h"
#include "formats/zx0_unpacker_code.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

struct Block {
    QByteArray bytes;  // flag, content, checksum
    libspectrum_dword pauseMs;
};

struct TapeFree {
    void operator()(libspectrum_tape* tape) const { libspectrum_tape_free(tape); }
};

// The tape as the library reads it back; every block must be a standard ROM block.
std::vector<Block> readTape(const QByteArray& file, TapeFormat format) {
    EXPECT_EQ(libspectrum_init(), LIBSPECTRUM_ERROR_NONE);
    const std::unique_ptr<libspectrum_tape, TapeFree> tape(libspectrum_tape_alloc());
    const libspectrum_id_t type = format == TapeFormat::Tap ? LIBSPECTRUM_ID_TAPE_TAP : LIBSPECTRUM_ID_TAPE_TZX;
    const auto* data = reinterpret_cast<const libspectrum_byte*>(file.constData());
    if (libspectrum_tape_read(tape.get(), data, file.size(), type, nullptr) != LIBSPECTRUM_ERROR_NONE) {
        // Marks the test as failed but returns normally; the empty list then stops the caller at
        // its check of the block count.
        ADD_FAILURE() << "libspectrum could not read the tape";
        return {};
    }
    std::vector<Block> blocks;
    libspectrum_tape_iterator it;
    for (auto* block = libspectrum_tape_iterator_init(&it, tape.get()); block; block = libspectrum_tape_iterator_next(&it)) {
        EXPECT_EQ(libspectrum_tape_block_type(block), LIBSPECTRUM_TAPE_BLOCK_ROM);
        const auto* bytes = reinterpret_cast<const char*>(libspectrum_tape_block_data(block));
        // QByteArray copies the bytes here, so the blocks outlast the tape, which is freed when
        // this function returns.
        blocks.push_back({QByteArray(bytes, static_cast<qsizetype>(libspectrum_tape_block_data_length(block))),
                          libspectrum_tape_block_pause(block)});
    }
    return blocks;
}

// The check a Spectrum makes after loading: the XOR of every byte, the last included, is 0.
char xorOf(const QByteArray& bytes) {
    char sum = 0;
    // The last byte is the XOR of those before it, so it cancels them: 0xFF and 0x01 give 0xFE,
    // and 0xFE again gives 0.
    for (const char b : bytes) sum ^= b;
    return sum;
}

int word(const QByteArray& bytes, int at) {
    // Low byte first: 00 1B is 0x1B00 = 6912. The casts keep a byte of 0x80 or more from being
    // widened as a negative number where char is signed, as in 32768, stored as 00 80.
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

// The 19 bytes are the flag, the type, ten of name, three words and the checksum. For a program
// (type 0) the second word is the line it starts itself at and the third its length without
// variables; for code (type 3) the second is the address it loads to.
void expectHeader(const Block& block, char type, const QByteArray& name, int length, int first, int second) {
    // A failed ASSERT leaves only this helper, before it could index past a short block; the
    // calling test goes on.
    ASSERT_EQ(block.bytes.size(), 19);
    EXPECT_EQ(block.bytes[0], 0x00);  // header flag
    EXPECT_EQ(block.bytes[1], type);
    EXPECT_EQ(block.bytes.sliced(2, 10), name);
    EXPECT_EQ(word(block.bytes, 12), length);
    EXPECT_EQ(word(block.bytes, 14), first);
    EXPECT_EQ(word(block.bytes, 16), second);
    EXPECT_EQ(xorOf(block.bytes), 0);
}

void expectData(const Block& block, const QByteArray& content) {
    ASSERT_EQ(block.bytes.size(), content.size() + 2);
    EXPECT_EQ(static_cast<std::uint8_t>(block.bytes[0]), 0xFF);  // data flag
    EXPECT_EQ(block.bytes.sliced(1, content.size()), content);
    EXPECT_EQ(xorOf(block.bytes), 0);
}

Document sampleDocument(Colour border) {
    Document doc = variedCells(7, 1);
    doc.BORDER = border;
    return doc;
}

class LoaderTapeTest : public ::testing::TestWithParam<TapeFormat> {};

TEST_P(LoaderTapeTest, HoldsTheLoaderThenTheScreenInRomBlocks) {
    const Document doc = sampleDocument(CYAN_COLOR_NORMAL);
    const std::vector<Block> blocks = readTape(loaderTapeBytes(doc, "Sunset", GetParam()), GetParam());
    ASSERT_EQ(blocks.size(), 4u);
    const QByteArray program = loaderProgram(5);
    expectHeader(blocks[0], 0, "Sunset    ", program.size(), 10, program.size());
    expectData(blocks[1], program);
    // 16384 is the start of the Spectrum's screen memory, so loading this block shows the picture
    // as it comes in.
    expectHeader(blocks[2], 3, "Sunset    ", SCREEN_DUMP_SIZE, 16384, 32768);
    expectData(blocks[3], screenDumpBytes(doc));
    if (GetParam() == TapeFormat::Tzx) {  // .tap keeps no pauses
        for (const Block& block : blocks) EXPECT_EQ(block.pauseMs, 1000u);
    }
}

TEST_P(LoaderTapeTest, SavedFileIsNamedAfterItsBaseName) {
    QTemporaryDir dir;
    const Document doc = sampleDocument(BLUE_COLOR_NORMAL);
    const bool tap = GetParam() == TapeFormat::Tap;
    // The inner dot stays and the name is cut at ten characters. A file called only .tap or .tzx
    // falls back to "screen". The accented letter, being no ASCII, is dropped without leaving a
    // gap.
    const struct {
        const char* file;
        QByteArray name;
    } cases[] = {{"My.Loading screen", "My.Loading"}, {"", "screen    "}, {"f\xc3\xbcr Oma", "fr Oma    "}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.file) + (tap ? ".tap" : ".tzx"));
        const WriteResult result = tap ? SAVESTAPFILE(path, doc) : SAVESTZXFILE(path, doc);
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        const QByteArray file = fileBytes(path);
        EXPECT_EQ(file, loaderTapeBytes(doc, QString::fromLatin1(c.name), GetParam()));
        const std::vector<Block> blocks = readTape(file, GetParam());
        ASSERT_EQ(blocks.size(), 4u);
        EXPECT_EQ(blocks[0].bytes.sliced(2, 10), c.name) << c.file;
        EXPECT_EQ(blocks[2].bytes.sliced(2, 10), c.name) << c.file;
    }
}

TEST_P(LoaderTapeTest, ScreensTapeHoldsOneProgramThenEveryScreenInOrder) {
    Screens screens(3);
    const Colour borders[] = {BLUE_COLOR_NORMAL, GREEN_COLOR_NORMAL, YELLOW_COLOR_NORMAL};
    for (int i = 0; i < 3; ++i) {
        screens[i].document = sampleDocument(borders[i]);
        // Sets the first cell to glyph 0, 1 or 2. The documents otherwise differ in border alone,
        // which a dump of pixels and attributes does not hold, so without this a wrong order of
        // screens would not show in the data blocks.
        screens[i].document.SIMBOL_NEW[0] = static_cast<std::uint8_t>(i);
        screens[i].delay = 10 + i;
    }
    const std::vector<Block> blocks = readTape(screensTapeBytes(screens, "Show", GetParam()), GetParam());
    ASSERT_EQ(blocks.size(), 8u);
    // Each line pauses for its screen's delay, 10 and 11 fiftieths of a second, but the last has 0
    // instead of its 12: PAUSE 0 waits for a key.
    const QByteArray program = basicLine(10, "BORDER 1: LOAD \"\" SCREEN$ : PAUSE 10") +
                               basicLine(20, "BORDER 4: LOAD \"\" SCREEN$ : PAUSE 11") +
                               basicLine(30, "BORDER 6: LOAD \"\" SCREEN$ : PAUSE 0");
    expectHeader(blocks[0], 0, "Show      ", program.size(), 10, program.size());
    expectData(blocks[1], program);
    for (int i = 0; i < 3; ++i) {
        expectHeader(blocks[2 + 2 * i], 3, "Show      ", SCREEN_DUMP_SIZE, 16384, 32768);
        expectData(blocks[3 + 2 * i], screenDumpBytes(screens[i].document));
    }
    // One screen: the loader tape itself.
    EXPECT_EQ(screensTapeBytes({screens[0]}, "Show", GetParam()), loaderTapeBytes(screens[0].document, "Show", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Formats, LoaderTapeTest, ::testing::Values(TapeFormat::Tap, TapeFormat::Tzx),
                         [](const auto& tested) { return tested.param == TapeFormat::Tap ? "Tap" : "Tzx"; });

TEST(LoaderTape, ProgramSetsTheBorderByItsPlaceAmongTheNormalColours) {
    for (int index = 0; index < 8; ++index) {
        const std::vector<Block> blocks =
            readTape(loaderTapeBytes(sampleDocument(NORMAL_COLOURS[index]), "x", TapeFormat::Tap), TapeFormat::Tap);
        ASSERT_EQ(blocks.size(), 4u);
        expectData(blocks[1], loaderProgram(index));
    }
    // Bright colours and stray values are no border a Spectrum has: black.
    for (const Colour other : {BLUE_COLOR_BRIGHT, WHITE_COLOR_BRIGHT, 0x123456}) {
        const std::vector<Block> blocks =
            readTape(loaderTapeBytes(sampleDocument(other), "x", TapeFormat::Tap), TapeFormat::Tap);
        ASSERT_EQ(blocks.size(), 4u);
        expectData(blocks[1], loaderProgram(0));
    }
}

// The tape that unpacks itself: one program line a screen, then the unpacker with the
// first screen compressed behind it, then each later screen's compressed dump where the
// first one lay. Each stream unpacks to its screen's dump exactly.
TEST(UnpackingTape, HoldsTheLoaderThenTheUnpackerAndEachScreenCompressed) {
    Screens screens(3);
    const Colour borders[] = {RED_COLOR_NORMAL, GREEN_COLOR_NORMAL, WHITE_COLOR_NORMAL};
    for (int i = 0; i < 3; ++i) {
        screens[i].document = sampleDocument(borders[i]);
        screens[i].document.SIMBOL_NEW[5] = static_cast<std::uint8_t>(i);
        screens[i].delay = 50 + i;
    }
    // CLEAR puts the top of BASIC's memory just below the unpacker, so that BASIC and its stack
    // stay clear of the code. Once is enough, so only the first line has it.
    const QByteArray clear = "CLEAR " + QByteArray::number(ZX0_UNPACKER_START - 1) + ": ";
    // LOAD CODE takes its address from the block's header. Every line calls the same start, as the
    // unpacker that came with the first screen stays in memory while later blocks replace only the
    // stream after it.
    const QByteArray run = "LOAD \"\" CODE : RANDOMIZE USR " + QByteArray::number(ZX0_UNPACKER_START) + ": PAUSE ";
    const struct {
        std::size_t screens;
        QByteArray program;
    } cases[] = {
        {1, basicLine(10, "BORDER 2: " + clear + run + "0")},
        {3, basicLine(10, "BORDER 2: " + clear + run + "50") + basicLine(20, "BORDER 4: " + run + "51") +
                basicLine(30, "BORDER 7: " + run + "0")},
    };
    const QByteArray unpacker(reinterpret_cast<const char*>(ZX0_UNPACKER), sizeof ZX0_UNPACKER);
    // The first code block is one piece, unpacker and then stream, loaded at one address; its
    // stream lands at the address the later ones load to only if the code ends exactly there.
    ASSERT_EQ(ZX0_UNPACKER_START + unpacker.size(), ZX0_UNPACKER_STREAM);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screens);
        const Screens shown(screens.begin(), screens.begin() + static_cast<std::ptrdiff_t>(c.screens));
        const std::vector<Block> blocks = readTape(zx0TapeBytes(shown, "Packed", TapeFormat::Tap), TapeFormat::Tap);
        ASSERT_EQ(blocks.size(), 2 + 2 * c.screens);
        ASSERT_FALSE(c.program.isEmpty());
        expectHeader(blocks[0], 0, "Packed    ", c.program.size(), 10, c.program.size());
        expectData(blocks[1], c.program);
        for (std::size_t i = 0; i < c.screens; ++i) {
            const QByteArray data = blocks[3 + 2 * i].bytes.sliced(1, blocks[3 + 2 * i].bytes.size() - 2);
            const int address = i == 0 ? ZX0_UNPACKER_START : ZX0_UNPACKER_STREAM;
            expectHeader(blocks[2 + 2 * i], 3, "Packed    ", data.size(), address, 32768);
            const QByteArray stream = i == 0 ? data.sliced(unpacker.size()) : data;
            if (i == 0) {
                EXPECT_EQ(data.first(unpacker.size()), unpacker);
            }
            const auto unpacked = decompressZx0(
                std::span(reinterpret_cast<const std::uint8_t*>(stream.constData()), stream.size()), SCREEN_DUMP_SIZE);
            ASSERT_TRUE(unpacked);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(unpacked->data()), static_cast<qsizetype>(unpacked->size())),
                      screenDumpBytes(shown[i].document));
            // The compressed bytes must end before ZX0_UNPACKER_BUFFER begins; ending right up
            // against it is still allowed.
            EXPECT_LE(ZX0_UNPACKER_STREAM + stream.size(), ZX0_UNPACKER_BUFFER);
        }
    }
}

TEST(TapeHeaderName, KeepsTenPrintableAsciiCharactersPaddedWithSpaces) {
    // Characters outside printable ASCII go first and the cut to ten comes after: the name with
    // two accented letters has twelve characters, and the ten left are "and screen"; cutting first
    // would lose the "en". If nothing but spaces remains, the name is "screen".
    const std::pair<QString, QByteArray> cases[] = {
        {"screen", "screen    "},
        {"Eleven char", "Eleven cha"},
        {"~ !x{}", "~ !x{}    "},
        {QString::fromUtf8("\xc3\x91" "and\xc3\xba screen"), "and screen"},
        {"tab\there\x7f", "tabhere   "},
        {"", "screen    "},
        {"   ", "screen    "},
        {QString::fromUtf8("\xe2\x98\x85"), "screen    "},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(tapeHeaderName(name), expected) << name.toStdString();
}

}  // namespace
}  // namespace mosaikon
