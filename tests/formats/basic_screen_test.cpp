// The BASIC program that draws the screen, read back the way the ROM runs it: the
// permanent colours and CLS of its set-up line, then every PRINT's string with its
// control codes, on a model of the screen's 24 rows. The emulator test runs a few
// programs in fuse; this runs many sparse screens, where AT jumps and must avoid 13.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "formats/basic_screen.h"
#include "formats/screen_bytes.h"

namespace mosaikon {
namespace {

constexpr std::uint8_t PRINT_TOKEN = 0xF5, CLS_TOKEN = 0xFB, BORDER_TOKEN = 0xE7, PAPER_TOKEN = 0xDA, INK_TOKEN = 0xD9,
                       BRIGHT_TOKEN = 0xDC, FLASH_TOKEN = 0xDB;
constexpr std::uint8_t INK_CODE = 16, PAPER_CODE = 17, BRIGHT_CODE = 19, AT_CODE = 22;  // FLASH is 18
constexpr int UPPER_CELLS = 22 * COLUMNS;

struct Cell {
    int code = 32;
    int attr = 0;
    bool operator==(const Cell&) const = default;
};
using Screen = std::array<Cell, SIZE_MONITOR>;  // row by row

// The value of "KEYWORD n" in a tokenised line: the digits after the token.
int numberAfter(const QByteArray& line, std::uint8_t token) {
    int value = 0;
    for (qsizetype i = line.indexOf(static_cast<char>(token)) + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        value = value * 10 + line[i] - '0';
    return value;
}

// Runs the program's lines on a model screen; the border is left out.
std::optional<Screen> run(const QByteArray& program) {
    Screen screen{};
    int permanent = 0;
    int position = 0;  // the upper screen's print position lasts from PRINT to PRINT
    qsizetype at = 0;
    while (at + 4 <= program.size()) {
        const int length = static_cast<std::uint8_t>(program[at + 2]) | static_cast<std::uint8_t>(program[at + 3]) << 8;
        const QByteArray line = program.mid(at + 4, length);
        at += 4 + length;
        if (line.contains(static_cast<char>(CLS_TOKEN))) {
            permanent = numberAfter(line, PAPER_TOKEN) << 3 | numberAfter(line, INK_TOKEN) |
                        numberAfter(line, BRIGHT_TOKEN) << 6 | numberAfter(line, FLASH_TOKEN) << 7;
            const int border = numberAfter(line, BORDER_TOKEN);
            for (int i = 0; i < SIZE_MONITOR; ++i)
                screen[i] = {32, i < UPPER_CELLS ? permanent : (border * 8 | (border < 4 ? 7 : 0))};
            continue;
        }
        if (static_cast<std::uint8_t>(line[0]) != PRINT_TOKEN) continue;
        const bool lower = line[1] == '#';
        const qsizetype open = line.indexOf('"'), close = line.lastIndexOf('"');
        QByteArray string = line.mid(open + 1, close - open - 1);
        if (string.contains('\r')) return std::nullopt;  // the ROM would stop: Nonsense in BASIC
        string.replace("\"\"", "\"");
        // PRINT #0 starts with the lower screen's colours at its own place: neither is relied on.
        int attr = lower ? -1 : permanent, place = lower ? -1 : position;
        for (qsizetype i = 0; i < string.size(); ++i) {
            const auto byte = static_cast<std::uint8_t>(string[i]);
            if (byte >= INK_CODE && byte <= BRIGHT_CODE) {
                const int shift = byte == INK_CODE ? 0 : byte == PAPER_CODE ? 3 : byte == BRIGHT_CODE ? 6 : 7;
                const int mask = (byte <= PAPER_CODE ? 7 : 1) << shift;
                attr = ((attr < 0 ? 0 : attr) & ~mask) | string[++i] << shift;
            } else if (byte == AT_CODE) {
                place = (lower ? UPPER_CELLS : 0) + string[i + 1] * COLUMNS + string[i + 2];
                i += 2;
            } else {
                if (place < 0 || attr < 0 || attr > 255 || place >= (lower ? SIZE_MONITOR : UPPER_CELLS)) return std::nullopt;
                screen[place++] = {byte, attr};
            }
        }
        if (!lower) position = place;
    }
    return screen;
}

// The pixel rows a printed code shows: the set's glyph, a block graphic drawn as a UDG from the set's blocks.
QByteArray rowsOf(const Document& doc, int code) {
    const int glyph = code >= 144 ? 96 + code - 144 : code - 32;
    return QByteArray(reinterpret_cast<const char*>(doc.SIMBOL.data()) + 8 * glyph, 8);
}

TEST(BasicScreen, PrintsEverySparseScreenExactly) {
    std::mt19937 random(28);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        Document doc;
        const int filled = static_cast<int>(random() % 60);
        for (int n = 0; n < filled; ++n) {
            const int K = static_cast<int>(random() % SIZE_MONITOR);
            doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(random() % GLYPHS);
            doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : DEFAULT_ATRIBUT);
        }
        doc.BORDER = NORMAL_COLOURS[random() % 8];
        if (round % 3 == 0) doc.SIMBOL[8 * (96 + random() % 16) + random() % 8] ^= 0x3C;  // blocks print as UDGs
        const BasicScreen basic = basicScreen(doc, "sparse");
        ASSERT_FALSE(basic.program.isEmpty());
        const ScreenBytes expected = screenBytes(doc);
        const std::optional<Screen> shown = run(basic.program);
        ASSERT_TRUE(shown.has_value());
        for (int i = 0; i < SIZE_MONITOR; ++i) {
            const Cell& cell = (*shown)[i];
            EXPECT_EQ(rowsOf(doc, cell.code), rowsOf(doc, static_cast<std::uint8_t>(expected.codes[i]))) << "cell " << i;
            EXPECT_EQ(cell.attr, static_cast<std::uint8_t>(expected.attrs[i])) << "cell " << i;
        }
        EXPECT_EQ(basicSizeLine(doc), "BASIC program " + groupedNumber(basic.program.size()) + " bytes");
    }
}

}  // namespace
}  // namespace mosaikon
