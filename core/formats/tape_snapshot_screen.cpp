#include "tape_snapshot_screen.h"

#include <libspectrum.h>

#include <memory>

#include "screen_dump.h"
#include "zx_file_library.h"

namespace mosaikon {

namespace {

// A data block on tape holds a flag byte, the bytes saved and a checksum byte;
// data saved with SAVE carries the flag 0xFF (headers carry 0x00).
constexpr std::size_t TAPE_BLOCK_OF_SCREEN = SCREEN_DUMP_SIZE + 2;
constexpr libspectrum_byte DATA_FLAG = 0xFF;
constexpr int SCREEN_PAGE = 5, SHADOW_SCREEN_PAGE = 7;
constexpr libspectrum_byte SHADOW_SCREEN_BIT = 0x08;  // of the last write to port 0x7FFD
constexpr libspectrum_byte BORDER_BITS = 0x07;        // of the last write to the ULA

QString rejection(const char* what) {
    QString message = QStringLiteral("The %1 cannot be read").arg(QLatin1String(what));
    const QString reason = takeLibspectrumError();
    if (!reason.isEmpty()) message += QStringLiteral(" (libspectrum: %1)").arg(reason);
    return message;
}

const libspectrum_byte* bytesOf(const QByteArray& bytes) {
    return reinterpret_cast<const libspectrum_byte*>(bytes.constData());
}

bool holdsBytes(libspectrum_tape_block* block) {
    switch (libspectrum_tape_block_type(block)) {
        case LIBSPECTRUM_TAPE_BLOCK_ROM:
        case LIBSPECTRUM_TAPE_BLOCK_TURBO:
        case LIBSPECTRUM_TAPE_BLOCK_PURE_DATA:
            return true;
        default:
            return false;
    }
}

ZxScreenOrMessage screenOfTape(const QByteArray& bytes, libspectrum_id_t type, const char* name, int block) {
    const std::unique_ptr<libspectrum_tape, TapeFree> tape(libspectrum_tape_alloc());
    if (libspectrum_tape_read(tape.get(), bytesOf(bytes), bytes.size(), type, name) != LIBSPECTRUM_ERROR_NONE)
        return {std::nullopt, rejection("tape")};
    int found = 0;
    libspectrum_tape_iterator it;
    for (libspectrum_tape_block* b = libspectrum_tape_iterator_init(&it, tape.get()); b;
         b = libspectrum_tape_iterator_next(&it)) {
        if (!holdsBytes(b) || libspectrum_tape_block_data_length(b) != TAPE_BLOCK_OF_SCREEN) continue;
        const libspectrum_byte* data = libspectrum_tape_block_data(b);
        if (data[0] != DATA_FLAG || ++found < block) continue;
        return {ZxScreen{QByteArray(reinterpret_cast<const char*>(data + 1), SCREEN_DUMP_SIZE), std::nullopt}, {}};
    }
    if (found == 0) return {std::nullopt, QStringLiteral("The tape holds no 6912-byte block")};
    return {std::nullopt, QStringLiteral("The tape holds %1 block%2 of 6912 bytes; there is no block %3")
                              .arg(found)
                              .arg(found == 1 ? "" : "s")
                              .arg(block)};
}

ZxScreenOrMessage screenOfSnapshot(const QByteArray& bytes, libspectrum_id_t type, const char* name) {
    const std::unique_ptr<libspectrum_snap, SnapFree> snap(libspectrum_snap_alloc());
    if (libspectrum_snap_read(snap.get(), bytesOf(bytes), bytes.size(), type, name) != LIBSPECTRUM_ERROR_NONE)
        return {std::nullopt, rejection("snapshot")};
    const bool paged = libspectrum_machine_capabilities(libspectrum_snap_machine(snap.get())) &
                       LIBSPECTRUM_MACHINE_CAPABILITY_128_MEMORY;
    const bool shadow = paged && (libspectrum_snap_out_128_memoryport(snap.get()) & SHADOW_SCREEN_BIT);
    const libspectrum_byte* page = libspectrum_snap_pages(snap.get(), shadow ? SHADOW_SCREEN_PAGE : SCREEN_PAGE);
    if (!page) return {std::nullopt, QStringLiteral("The snapshot holds no screen memory")};
    return {ZxScreen{QByteArray(reinterpret_cast<const char*>(page), SCREEN_DUMP_SIZE),
                     libspectrum_snap_out_ula(snap.get()) & BORDER_BITS},
            {}};
}

// What libspectrum takes the bytes for, by their content and the name's extension;
// nothing when the identification itself fails.
std::optional<libspectrum_class_t> identified(const QByteArray& bytes, const char* name, libspectrum_id_t& type) {
    libspectrum_class_t kind = LIBSPECTRUM_CLASS_UNKNOWN;
    type = LIBSPECTRUM_ID_UNKNOWN;
    if (libspectrum_identify_file_with_class(&type, &kind, name, bytesOf(bytes), bytes.size()) != LIBSPECTRUM_ERROR_NONE)
        return std::nullopt;
    return kind;
}

}  // namespace

ZxScreenOrMessage screenOfTapeOrSnapshot(const QByteArray& bytes, const QString& fileName, int block) {
    if (!libspectrumReady()) return {std::nullopt, QStringLiteral("The tape and snapshot reader could not start")};
    takeLibspectrumError();
    const QByteArray name = fileName.toLocal8Bit();
    const char* const namePointer = name.isEmpty() ? nullptr : name.constData();
    libspectrum_id_t type;
    const std::optional<libspectrum_class_t> kind = identified(bytes, namePointer, type);
    if (!kind) return {std::nullopt, rejection("file")};
    if (kind == LIBSPECTRUM_CLASS_TAPE) return screenOfTape(bytes, type, namePointer, block);
    if (kind == LIBSPECTRUM_CLASS_SNAPSHOT) return screenOfSnapshot(bytes, type, namePointer);
    return {std::nullopt, QStringLiteral("The file is neither a tape nor a snapshot")};
}

bool isTapeOrSnapshot(const QByteArray& bytes) {
    if (!libspectrumReady()) return false;
    libspectrum_id_t type;
    const std::optional<libspectrum_class_t> kind = identified(bytes, nullptr, type);
    return kind == LIBSPECTRUM_CLASS_TAPE || kind == LIBSPECTRUM_CLASS_SNAPSHOT;
}

}  // namespace mosaikon
