// The snapshot exports, read back by libspectrum and by the editor's own import.
#include <gtest/gtest.h>

#include <libspectrum.h>

#include <memory>
#include <random>

#include "formats/basic_screen.h"
#include "formats/screen_bytes.h"
#include "formats/screen_dump.h"
#include "formats/snapshot_export.h"
#include "formats/tape_snapshot_screen.h"
#include "formats/zx_file_library.h"
#include "import_helpers.h"

namespace mosaikon {
namespace {

struct Kind {
    SnapshotFormat format;
    const char* name;
    libspectrum_id_t type;
};
constexpr Kind KINDS[] = {{SnapshotFormat::Z80, "shown.z80", LIBSPECTRUM_ID_SNAPSHOT_Z80},
                          {SnapshotFormat::Sna, "shown.sna", LIBSPECTRUM_ID_SNAPSHOT_SNA},
                          {SnapshotFormat::Szx, "shown.szx", LIBSPECTRUM_ID_SNAPSHOT_SZX}};

// The machine libspectrum reads from the bytes, with its 48K of RAM from 0x4000 up.
struct Machine {
    std::unique_ptr<libspectrum_snap, SnapFree> snap{libspectrum_snap_alloc()};
    QByteArray ram;

    int byte(int address) const { return static_cast<std::uint8_t>(ram[address - 0x4000]); }
    int word(int address) const { return byte(address) | byte(address + 1) << 8; }
};

Machine readMachine(const QByteArray& bytes, libspectrum_id_t type) {
    Machine machine;
    EXPECT_TRUE(libspectrumReady());
    EXPECT_EQ(libspectrum_snap_read(machine.snap.get(), libspectrumBytes(bytes), bytes.size(), type, nullptr),
              LIBSPECTRUM_ERROR_NONE);
    for (const int page : {5, 2, 0}) {
        const libspectrum_byte* data = libspectrum_snap_pages(machine.snap.get(), page);
        if (data) machine.ram += QByteArray(reinterpret_cast<const char*>(data), 0x4000);
    }
    EXPECT_EQ(machine.ram.size(), 0xC000);
    return machine;
}

Document withBorder(Document doc, int border) {
    doc.BORDER = NORMAL_COLOURS[border];
    return doc;
}

// Each kind shows the screen dump with the border, and the machine is left on a
// loop that stays: a HALT with interrupts on in mode 1 and a jump back to it.
TEST(SnapshotExport, EachKindHoldsTheScreenAndWaitsOnALoop) {
    std::mt19937 random(5);
    const Document doc = withBorder(randomDocument(random), 2);
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        const QByteArray bytes = snapshotBytes(doc, kind.format);
        const ZxScreenOrMessage read = screenOfTapeOrSnapshot(bytes, kind.name, 1);
        ASSERT_TRUE(read.screen) << read.message.toStdString();
        EXPECT_EQ(read.screen->dump, screenDumpBytes(doc));
        EXPECT_EQ(read.screen->borderIndex, 2);

        const Machine machine = readMachine(bytes, kind.type);
        if (machine.ram.size() != 0xC000) continue;
        libspectrum_snap* snap = machine.snap.get();
        EXPECT_EQ(libspectrum_snap_machine(snap), LIBSPECTRUM_MACHINE_48);
        EXPECT_EQ(libspectrum_snap_pc(snap), SNAPSHOT_LOOP_ADDRESS);
        EXPECT_EQ(machine.byte(SNAPSHOT_LOOP_ADDRESS), 0x76);      // HALT
        EXPECT_EQ(machine.word(SNAPSHOT_LOOP_ADDRESS + 1), 0xFD18);  // JR back to it
        EXPECT_EQ(libspectrum_snap_im(snap), 1);
        EXPECT_EQ(libspectrum_snap_iff1(snap), 1);
        EXPECT_EQ(libspectrum_snap_iy(snap), 23610);
        EXPECT_EQ(machine.byte(23624), lowerScreenAttribute(2));  // BORDCR
    }
}

// As the BASIC program tape does: the glyph set at GLYPHS_ADDRESS when any glyph
// is edited, CHARS pointing at it for an edited font, UDG at its blocks for edited
// blocks; the ROM's own addresses otherwise.
TEST(SnapshotExport, EditedGlyphsLieInMemoryWithCharsAndUdgAtThem) {
    struct Case {
        const char* name;
        bool font, blocks;
        int chars, udg;
    };
    const Case cases[] = {{"built-in glyphs", false, false, 0x3C00, 0xFF58},
                          {"font edited", true, false, EDITED_CHARS, 0xFF58},
                          {"blocks edited", false, true, 0x3C00, EDITED_UDG},
                          {"both edited", true, true, EDITED_CHARS, EDITED_UDG}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        if (c.font) doc.SIMBOL['A' - FIRST_CODE] ^= 0xFF;
        if (c.blocks) doc.SIMBOL[SIZE_SYMBOL - 1] ^= 0x0F;
        for (const Kind& kind : KINDS) {
            SCOPED_TRACE(kind.name);
            const Machine machine = readMachine(snapshotBytes(doc, kind.format), kind.type);
            if (machine.ram.size() != 0xC000) continue;
            EXPECT_EQ(machine.word(CHARS_VARIABLE), c.chars);
            EXPECT_EQ(machine.word(UDG_VARIABLE), c.udg);
            const QByteArray glyphs = machine.ram.mid(GLYPHS_ADDRESS - 0x4000, SIZE_SYMBOL);
            const QByteArray own(reinterpret_cast<const char*>(doc.SIMBOL.data()), SIZE_SYMBOL);
            EXPECT_EQ(glyphs == own, c.font || c.blocks);
            // Where CHARS points, code 32 on is the document's font: the ROM's when not edited.
            if (c.font) {
                EXPECT_EQ(machine.ram.mid(c.chars + 256 - 0x4000, 768), own.first(768));
            }
            if (c.blocks) {
                EXPECT_EQ(machine.ram.mid(c.udg - 0x4000, 128), own.sliced(768));
            }
        }
    }
}

}  // namespace
}  // namespace mosaikon
