#include "formats/snapshot_export.h"

#include <libspectrum.h>

#include <cstring>
#include <memory>

#include "formats/atomic_file.h"
#include "formats/basic_screen.h"
#include "formats/screen_bytes.h"
#include "formats/screen_dump.h"
#include "formats/zx_file_library.h"

namespace mosaikon {

namespace {

constexpr int RAM_START = 0x4000, PAGE_SIZE = 0x4000;
// The 48K machine's RAM, 0x4000 up, as libspectrum numbers its 16K pages.
constexpr int PAGES_IN_ORDER[] = {5, 2, 0};

// The system variables the ROM's interrupt routine and keyboard scan use, and the
// ones a program reading the memory looks at for the glyphs and the colours.
constexpr int KSTATE = 23552, REPDEL = 23561, REPPER = 23562, ERR_NR = 23610, BORDCR = 23624, RAMTOP = 23730,
              P_RAMT = 23732;
constexpr int SYSTEM_VARIABLES_IY = 23610;  // the ROM reaches them all through IY
constexpr int ROM_CHARS = 0x3C00, ROM_UDG = 0xFF58;
constexpr int ROM_RAMTOP = ROM_UDG - 1;
constexpr int ROM_UDG_GLYPHS = 21;  // the ROM starts its user-defined graphics as the letters A-U
constexpr std::uint8_t ROM_INTERRUPT_PAGE = 0x3F;  // what the ROM puts in register I

// HALT waits for the next interrupt; JR jumps back to it.
constexpr std::uint8_t LOOP[] = {0x76, 0x18, 0xFD};

class Memory {
public:
    Memory() : bytes_(3 * PAGE_SIZE, 0) {}
    void put(int address, const QByteArray& data) { bytes_.replace(address - RAM_START, data.size(), data); }
    void put(int address, std::uint8_t byte) { bytes_[address - RAM_START] = static_cast<char>(byte); }
    void putWord(int address, int value) {
        put(address, static_cast<std::uint8_t>(value & 0xFF));
        put(address + 1, static_cast<std::uint8_t>(value >> 8 & 0xFF));
    }
    QByteArray page(int index) const { return bytes_.mid(index * PAGE_SIZE, PAGE_SIZE); }

private:
    QByteArray bytes_;
};

Memory machineMemory(const Document& doc) {
    Memory memory;
    memory.put(RAM_START, screenDumpBytes(doc));
    const int border = borderIndex(doc.BORDER);
    memory.put(BORDCR, static_cast<std::uint8_t>(lowerScreenAttribute(border)));
    // Keyboard state as the ROM starts it: both key slots free, its repeat delays.
    memory.put(KSTATE, 0xFF);
    memory.put(KSTATE + 4, 0xFF);
    memory.put(REPDEL, 35);
    memory.put(REPPER, 5);
    memory.put(ERR_NR, 0xFF);  // no error
    memory.putWord(P_RAMT, 0xFFFF);

    Charset builtIn;
    INISIMBOL(builtIn);
    constexpr int letterA = 'A' - FIRST_CODE;
    memory.put(ROM_UDG, QByteArray(reinterpret_cast<const char*>(builtIn.data()) + 8 * letterA, 8 * ROM_UDG_GLYPHS));
    const GlyphEdits edits = glyphEdits(doc.SIMBOL);
    if (edits.any()) memory.put(GLYPHS_ADDRESS, QByteArray(reinterpret_cast<const char*>(doc.SIMBOL.data()), SIZE_SYMBOL));
    memory.putWord(CHARS_VARIABLE, edits.font ? EDITED_CHARS : ROM_CHARS);
    memory.putWord(UDG_VARIABLE, edits.blocks ? EDITED_UDG : ROM_UDG);
    memory.putWord(RAMTOP, edits.any() ? GLYPHS_ADDRESS - 1 : ROM_RAMTOP);

    memory.put(SNAPSHOT_LOOP_ADDRESS, QByteArray(reinterpret_cast<const char*>(LOOP), sizeof LOOP));
    return memory;
}

libspectrum_id_t libspectrumType(SnapshotFormat format) {
    switch (format) {
        case SnapshotFormat::Z80: return LIBSPECTRUM_ID_SNAPSHOT_Z80;
        case SnapshotFormat::Sna: return LIBSPECTRUM_ID_SNAPSHOT_SNA;
        case SnapshotFormat::Szx: break;
    }
    return LIBSPECTRUM_ID_SNAPSHOT_SZX;
}

template <SnapshotFormat format>
WriteResult saveSnapshot(const QString& NAME, const Document& doc) {
    return writeMadeFile(NAME, snapshotBytes(doc, format));
}

}  // namespace

QByteArray snapshotBytes(const Document& doc, SnapshotFormat format) {
    if (!libspectrumReady()) return {};
    const std::unique_ptr<libspectrum_snap, SnapFree> snap(libspectrum_snap_alloc());
    libspectrum_snap_set_machine(snap.get(), LIBSPECTRUM_MACHINE_48);
    const Memory memory = machineMemory(doc);
    for (int i = 0; i < 3; ++i) {
        auto* page = libspectrum_new(libspectrum_byte, PAGE_SIZE);
        std::memcpy(page, memory.page(i).constData(), PAGE_SIZE);
        libspectrum_snap_set_pages(snap.get(), PAGES_IN_ORDER[i], page);  // the snapshot frees it
    }
    libspectrum_snap_set_pc(snap.get(), SNAPSHOT_LOOP_ADDRESS);
    libspectrum_snap_set_sp(snap.get(), SNAPSHOT_LOOP_ADDRESS);
    libspectrum_snap_set_iy(snap.get(), SYSTEM_VARIABLES_IY);
    libspectrum_snap_set_i(snap.get(), ROM_INTERRUPT_PAGE);
    libspectrum_snap_set_im(snap.get(), 1);
    libspectrum_snap_set_iff1(snap.get(), 1);
    libspectrum_snap_set_iff2(snap.get(), 1);
    libspectrum_snap_set_out_ula(snap.get(), static_cast<libspectrum_byte>(borderIndex(doc.BORDER)));

    libspectrum_byte* written = nullptr;
    size_t length = 0;
    int lost = 0;  // what the format could not keep: nothing of ours
    const libspectrum_error error =
        libspectrum_snap_write(&written, &length, &lost, snap.get(), libspectrumType(format), nullptr, 0);
    const std::unique_ptr<libspectrum_byte, BufferFree> owned(written);
    if (error != LIBSPECTRUM_ERROR_NONE || !written) return {};
    return QByteArray(reinterpret_cast<const char*>(written), static_cast<qsizetype>(length));
}

WriteResult saveZ80Snapshot(const QString& NAME, const Document& doc) {
    return saveSnapshot<SnapshotFormat::Z80>(NAME, doc);
}
WriteResult saveSnaSnapshot(const QString& NAME, const Document& doc) {
    return saveSnapshot<SnapshotFormat::Sna>(NAME, doc);
}
WriteResult saveSzxSnapshot(const QString& NAME, const Document& doc) {
    return saveSnapshot<SnapshotFormat::Szx>(NAME, doc);
}

}  // namespace mosaikon
