#include "formats/tape_snapshot_screen.h"

#include <libspectrum.h>

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <utility>

#include "formats/basic_program.h"
#include "formats/little_endian.h"
#include "formats/screen_dump.h"
#include "formats/snapshot_sizes.h"
#include "formats/tape_faults.h"
#include "formats/zx_file_library.h"

namespace mosaikon {

namespace {

// A block on tape holds a flag byte, the bytes saved and a checksum byte that
// makes the XOR of them all 0. Data saved with SAVE carries the flag 0xFF; its
// header, 17 bytes of which the first is the type (0: a BASIC program), 0x00.
constexpr std::size_t TAPE_BLOCK_OF_SCREEN = SCREEN_DUMP_SIZE + 2;
constexpr std::size_t TAPE_HEADER_BLOCK = 19;
constexpr libspectrum_byte DATA_FLAG = 0xFF, HEADER_FLAG = 0x00, PROGRAM_TYPE = 0x00;
constexpr int SCREEN_PAGE = 5, SHADOW_SCREEN_PAGE = 7;
constexpr libspectrum_byte SHADOW_SCREEN_BIT = 0x08;  // of the last write to port 0x7FFD
constexpr libspectrum_byte BORDER_BITS = 0x07;        // of the last write to the ULA

struct ZxType {
    libspectrum_id_t id;
    ZxFileKind kind;
};

// The snapshot kinds the import is proven on, each checked against the sizes its
// header declares and its pages unpack to before libspectrum reads it. libspectrum
// knows more kinds, but reads at least one of them (SP) past the end of a file that
// lies about its length.
struct ReadSnapshot {
    libspectrum_id_t id;
    bool (*holdsItsSizes)(const QByteArray&);
    SnapshotMemory (*memory)(const QByteArray&);
};
constexpr ReadSnapshot READ_SNAPSHOTS[] = {{LIBSPECTRUM_ID_SNAPSHOT_SNA, snaHoldsItsSize, snaMemory},
                                           {LIBSPECTRUM_ID_SNAPSHOT_Z80, z80HoldsItsSizes, z80Memory},
                                           {LIBSPECTRUM_ID_SNAPSHOT_SZX, szxHoldsItsSizes, szxMemory}};

// A TAP file is nothing but blocks, each after its length in two bytes.
bool isTapBlocks(const QByteArray& bytes) {
    qsizetype at = 0;
    while (at + 2 <= bytes.size()) {
        const int length = readLE16(bytes, at);
        if (length < 2) return false;  // every block has at least its flag and checksum
        at += 2 + length;
    }
    return at == bytes.size() && at > 0;
}

// libspectrum takes nearly any file for a Z80 snapshot when nothing else fits:
// that guess stands only for a name ending .z80 or a version 2 or 3 header.
std::optional<ZxType> zxType(const QByteArray& bytes, const QString& fileName) {
    if (!libspectrumReady()) return std::nullopt;
    const QByteArray name = fileName.toLocal8Bit();
    libspectrum_id_t id = LIBSPECTRUM_ID_UNKNOWN;
    std::optional<libspectrum_class_t> kind = identifiedFile(bytes, name.isEmpty() ? nullptr : name.constData(), id);
    if (!kind) return std::nullopt;
    const bool namedZ80 = QFileInfo(fileName).suffix().compare(QLatin1String("z80"), Qt::CaseInsensitive) == 0;
    if (id == LIBSPECTRUM_ID_SNAPSHOT_Z80 && !namedZ80 && !hasZ80Header(bytes)) kind = LIBSPECTRUM_CLASS_UNKNOWN;
    if (kind == LIBSPECTRUM_CLASS_TAPE) return ZxType{id, ZxFileKind::Tape};
    if (kind == LIBSPECTRUM_CLASS_SNAPSHOT) return ZxType{id, ZxFileKind::Snapshot};
    if (isSnaSize(bytes.size())) return ZxType{LIBSPECTRUM_ID_SNAPSHOT_SNA, ZxFileKind::Snapshot};
    if (isTapBlocks(bytes)) return ZxType{LIBSPECTRUM_ID_TAPE_TAP, ZxFileKind::Tape};
    return std::nullopt;
}

// What the file was taken for, to say that it is not one after all.
QString cannotRead(const ZxType& type) {
    const char* format = nullptr;
    switch (type.id) {
        case LIBSPECTRUM_ID_TAPE_TAP: format = "TAP"; break;
        case LIBSPECTRUM_ID_TAPE_TZX: format = "TZX"; break;
        case LIBSPECTRUM_ID_TAPE_PZX: format = "PZX"; break;
        case LIBSPECTRUM_ID_SNAPSHOT_SNA: format = "SNA"; break;
        case LIBSPECTRUM_ID_SNAPSHOT_Z80: format = "Z80"; break;
        case LIBSPECTRUM_ID_SNAPSHOT_SZX: format = "SZX"; break;
        default: break;
    }
    const QString what = type.kind == ZxFileKind::Tape ? QStringLiteral("tape") : QStringLiteral("snapshot");
    if (!format) return QStringLiteral("The file cannot be read as a %1").arg(what);
    return QStringLiteral("The file cannot be read as a %1 (%2)").arg(what, QLatin1String(format));
}

// The bytes of each block that holds bytes, in tape order.
template <typename Visit>
void forEachBytesBlock(libspectrum_tape* tape, Visit visit) {
    libspectrum_tape_iterator it;
    for (libspectrum_tape_block* b = libspectrum_tape_iterator_init(&it, tape); b;
         b = libspectrum_tape_iterator_next(&it))
        if (holdsBytes(b) && libspectrum_tape_block_data_length(b) > 0)
            if (!visit(QByteArrayView(libspectrum_tape_block_data(b), libspectrum_tape_block_data_length(b)))) return;
}

// The border set by the first BASIC program: the block after the first program header.
std::optional<int> firstProgramBorder(libspectrum_tape* tape) {
    std::optional<int> border;
    bool programNext = false;
    forEachBytesBlock(tape, [&](QByteArrayView block) {
        if (!programNext) {
            programNext = block.size() == TAPE_HEADER_BLOCK && static_cast<std::uint8_t>(block[0]) == HEADER_FLAG &&
                          static_cast<std::uint8_t>(block[1]) == PROGRAM_TYPE;
            return true;
        }
        if (block.size() >= 2 && static_cast<std::uint8_t>(block[0]) == DATA_FLAG) border = programBorder(block.sliced(1, block.size() - 2));
        return false;
    });
    return border;
}

bool checksumHolds(QByteArrayView block) {
    char sum = 0;
    for (const char b : block) sum ^= b;
    return sum == 0;
}

ZxScreenOrMessage screenOfTape(const QByteArray& bytes, const ZxType& type, const char* name, int block) {
    if (!isReadTapeKind(type.id)) return {std::nullopt, TAPE_KIND_NOT_READ};
    libspectrum_error error = LIBSPECTRUM_ERROR_NONE;
    const std::unique_ptr<libspectrum_tape, TapeFree> tape = readTape(bytes, type.id, name, &error);
    if (!tape) return {std::nullopt, tapeFault(bytes, type.id, error)};
    int found = 0;
    std::optional<ZxScreen> screen;
    forEachBytesBlock(tape.get(), [&](QByteArrayView data) {
        if (data.size() != TAPE_BLOCK_OF_SCREEN || static_cast<std::uint8_t>(data[0]) != DATA_FLAG || ++found < block)
            return true;
        screen = ZxScreen{data.sliced(1, SCREEN_DUMP_SIZE).toByteArray(), firstProgramBorder(tape.get()), {}};
        // A Spectrum shows the screen as it loads, whatever the checksum says.
        if (!checksumHolds(data)) screen->warnings << QStringLiteral("block %1 fails its checksum").arg(block);
        return false;
    });
    if (screen) return {screen, {}};
    if (found == 0) return {std::nullopt, QStringLiteral("The tape holds no 6912-byte block")};
    return {std::nullopt, QStringLiteral("The tape holds %1 block%2 of 6912 bytes; there is no block %3")
                              .arg(found)
                              .arg(found == 1 ? "" : "s")
                              .arg(block)};
}

ZxScreenOrMessage screenOfSnapshot(const QByteArray& bytes, const ZxType& type, const char* name) {
    const auto read = std::ranges::find(READ_SNAPSHOTS, type.id, &ReadSnapshot::id);
    if (read == std::end(READ_SNAPSHOTS)) return {std::nullopt, QStringLiteral("snapshots of this kind are not read")};
    if (!read->holdsItsSizes(bytes)) return {std::nullopt, cannotRead(type)};
    switch (read->memory(bytes)) {
        case SnapshotMemory::Whole: break;
        case SnapshotMemory::CutShort: return {std::nullopt, QStringLiteral("the snapshot's memory is cut short")};
        case SnapshotMemory::ScreenCutShort:
            return {std::nullopt, QStringLiteral("the snapshot's screen page is cut short")};
        case SnapshotMemory::Damaged: return {std::nullopt, cannotRead(type)};
    }
    const std::unique_ptr<libspectrum_snap, SnapFree> snap(libspectrum_snap_alloc());
    if (libspectrum_snap_read(snap.get(), libspectrumBytes(bytes), bytes.size(), type.id, name) != LIBSPECTRUM_ERROR_NONE)
        return {std::nullopt, cannotRead(type)};
    const bool paged = libspectrum_machine_capabilities(libspectrum_snap_machine(snap.get())) &
                       LIBSPECTRUM_MACHINE_CAPABILITY_128_MEMORY;
    const bool shadow = paged && (libspectrum_snap_out_128_memoryport(snap.get()) & SHADOW_SCREEN_BIT);
    const libspectrum_byte* page = libspectrum_snap_pages(snap.get(), shadow ? SHADOW_SCREEN_PAGE : SCREEN_PAGE);
    if (!page) return {std::nullopt, QStringLiteral("The snapshot holds no screen memory")};
    return {ZxScreen{QByteArray(reinterpret_cast<const char*>(page), SCREEN_DUMP_SIZE),
                     libspectrum_snap_out_ula(snap.get()) & BORDER_BITS,
                     {}},
            {}};
}

}  // namespace

ZxScreenOrMessage screenOfTapeOrSnapshot(const QByteArray& bytes, const QString& fileName, int block) {
    if (!libspectrumReady()) return {std::nullopt, QStringLiteral("The tape and snapshot reader could not start")};
    const std::optional<ZxType> type = zxType(bytes, fileName);
    if (!type) return {std::nullopt, QStringLiteral("The file is neither a tape nor a snapshot")};
    const QByteArray name = fileName.toLocal8Bit();
    const char* const namePointer = name.isEmpty() ? nullptr : name.constData();
    if (type->kind == ZxFileKind::Tape) return screenOfTape(bytes, *type, namePointer, block);
    return screenOfSnapshot(bytes, *type, namePointer);
}

std::optional<ZxFileKind> zxFileKind(const QByteArray& bytes, const QString& fileName) {
    const std::optional<ZxType> type = zxType(bytes, fileName);
    if (!type) return std::nullopt;
    return type->kind;
}

}  // namespace mosaikon
