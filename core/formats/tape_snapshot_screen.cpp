#include "tape_snapshot_screen.h"

#include <libspectrum.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "screen_dump.h"
#include "zx_file_library.h"

namespace mosaikon {

namespace {

constexpr int SCREEN_PAGE = 5, SHADOW_SCREEN_PAGE = 7;
constexpr libspectrum_byte SHADOW_SCREEN_BIT = 0x08;  // of the last write to port 0x7FFD
constexpr libspectrum_byte BORDER_BITS = 0x07;        // of the last write to the ULA

ZxScreenOrMessage screenOfTape(const QByteArray& bytes, libspectrum_id_t type, const char* name, int block) {
    // Import's block number starts at 1; anything below it means the first.
    TapeBlock screen = savedTapeBlock(bytes, type, name, SCREEN_DUMP_SIZE, std::max(block, 1));
    if (!screen.bytes) return {std::nullopt, screen.message};
    return {ZxScreen{*std::move(screen.bytes), std::nullopt}, {}};
}

ZxScreenOrMessage screenOfSnapshot(const QByteArray& bytes, libspectrum_id_t type, const char* name) {
    const std::unique_ptr<libspectrum_snap, SnapFree> snap(libspectrum_snap_alloc());
    if (libspectrum_snap_read(snap.get(), libspectrumBytes(bytes), bytes.size(), type, name) != LIBSPECTRUM_ERROR_NONE)
        return {std::nullopt, libspectrumRejection("snapshot")};
    const bool paged = libspectrum_machine_capabilities(libspectrum_snap_machine(snap.get())) &
                       LIBSPECTRUM_MACHINE_CAPABILITY_128_MEMORY;
    const bool shadow = paged && (libspectrum_snap_out_128_memoryport(snap.get()) & SHADOW_SCREEN_BIT);
    const libspectrum_byte* page = libspectrum_snap_pages(snap.get(), shadow ? SHADOW_SCREEN_PAGE : SCREEN_PAGE);
    if (!page) return {std::nullopt, QStringLiteral("The snapshot holds no screen memory")};
    return {ZxScreen{QByteArray(reinterpret_cast<const char*>(page), SCREEN_DUMP_SIZE),
                     libspectrum_snap_out_ula(snap.get()) & BORDER_BITS},
            {}};
}

}  // namespace

ZxScreenOrMessage screenOfTapeOrSnapshot(const QByteArray& bytes, const QString& fileName, int block) {
    if (!libspectrumReady()) return {std::nullopt, QStringLiteral("The tape and snapshot reader could not start")};
    takeLibspectrumError();
    const QByteArray name = fileName.toLocal8Bit();
    const char* const namePointer = name.isEmpty() ? nullptr : name.constData();
    libspectrum_id_t type;
    const std::optional<libspectrum_class_t> kind = identifiedFile(bytes, namePointer, type);
    if (!kind) return {std::nullopt, libspectrumRejection("file")};
    if (kind == LIBSPECTRUM_CLASS_TAPE) return screenOfTape(bytes, type, namePointer, block);
    if (kind == LIBSPECTRUM_CLASS_SNAPSHOT) return screenOfSnapshot(bytes, type, namePointer);
    return {std::nullopt, QStringLiteral("The file is neither a tape nor a snapshot")};
}

bool isTapeOrSnapshot(const QByteArray& bytes) {
    if (!libspectrumReady()) return false;
    libspectrum_id_t type;
    const std::optional<libspectrum_class_t> kind = identifiedFile(bytes, nullptr, type);
    return kind == LIBSPECTRUM_CLASS_TAPE || kind == LIBSPECTRUM_CLASS_SNAPSHOT;
}

}  // namespace mosaikon
