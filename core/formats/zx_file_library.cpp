#include "formats/zx_file_library.h"

#include "formats/tape_faults.h"

#include <libspectrum.h>

#include <cstdarg>
#include <memory>

namespace mosaikon {

namespace {

// libspectrum reports errors through one global function; its words name its
// own internals, which mean nothing to the user.
libspectrum_error dropError(libspectrum_error error, const char*, va_list) { return error; }

}  // namespace

bool libspectrumReady() {
    static const bool ready = [] {
        libspectrum_error_function = dropError;
        return libspectrum_init() == LIBSPECTRUM_ERROR_NONE;
    }();
    return ready;
}

const libspectrum_byte* libspectrumBytes(const QByteArray& bytes) {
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

std::optional<libspectrum_class_t> identifiedFile(const QByteArray& bytes, const char* name, libspectrum_id_t& type) {
    libspectrum_class_t kind = LIBSPECTRUM_CLASS_UNKNOWN;
    type = LIBSPECTRUM_ID_UNKNOWN;
    // Raw: a compressed file is not unpacked to look inside, which a small file
    // crafted to unpack to gigabytes would make take minutes.
    if (libspectrum_identify_file_raw(&type, name, libspectrumBytes(bytes), bytes.size()) != LIBSPECTRUM_ERROR_NONE ||
        libspectrum_identify_class(&kind, type) != LIBSPECTRUM_ERROR_NONE)
        return std::nullopt;
    // libspectrum 1.5 leaves a tape it failed to read as a Warajevo tape broken:
    // freeing it crashes. Such tapes are not taken.
    if (type == LIBSPECTRUM_ID_TAPE_WARAJEVO) return LIBSPECTRUM_CLASS_UNKNOWN;
    return kind;
}

namespace {

// A data block on tape holds a flag byte, the bytes saved and a checksum byte;
// data saved with SAVE carries the flag 0xFF (headers carry 0x00).
constexpr libspectrum_byte DATA_FLAG = 0xFF;

}  // namespace

bool isReadTapeKind(libspectrum_id_t type) {
    return type != LIBSPECTRUM_ID_TAPE_CSW && type != LIBSPECTRUM_ID_TAPE_Z80EM && type != LIBSPECTRUM_ID_TAPE_WAV;
}

const QString TAPE_KIND_NOT_READ = QStringLiteral("tapes of this kind are not read");

std::unique_ptr<libspectrum_tape, TapeFree> readTape(const QByteArray& bytes, libspectrum_id_t type, const char* name,
                                                     libspectrum_error* error) {
    if (!isReadTapeKind(type)) return nullptr;
    std::unique_ptr<libspectrum_tape, TapeFree> tape(libspectrum_tape_alloc());
    const libspectrum_error read = libspectrum_tape_read(tape.get(), libspectrumBytes(bytes), bytes.size(), type, name);
    if (error) *error = read;
    if (read != LIBSPECTRUM_ERROR_NONE) return nullptr;
    return tape;
}

TapeBlock savedTapeBlock(const QByteArray& bytes, libspectrum_id_t type, const char* name, int length, int block) {
    if (!isReadTapeKind(type)) return {std::nullopt, 0, TAPE_KIND_NOT_READ};
    libspectrum_error error = LIBSPECTRUM_ERROR_NONE;
    const std::unique_ptr<libspectrum_tape, TapeFree> tape = readTape(bytes, type, name, &error);
    if (!tape) return {std::nullopt, 0, tapeFault(bytes, type, error)};
    TapeBlock chosen;
    libspectrum_tape_iterator it;
    for (libspectrum_tape_block* b = libspectrum_tape_iterator_init(&it, tape.get()); b;
         b = libspectrum_tape_iterator_next(&it)) {
        if (!holdsBytes(b) || libspectrum_tape_block_data_length(b) != static_cast<std::size_t>(length) + 2) continue;
        const libspectrum_byte* data = libspectrum_tape_block_data(b);
        if (data[0] == DATA_FLAG && ++chosen.found == block)
            chosen.bytes = QByteArray(reinterpret_cast<const char*>(data + 1), length);
    }
    if (chosen.found == 0)
        chosen.message = QStringLiteral("The tape holds no %1-byte block").arg(length);
    else if (!chosen.bytes)
        chosen.message = QStringLiteral("The tape holds %1 block%2 of %3 bytes; there is no block %4")
                             .arg(chosen.found)
                             .arg(chosen.found == 1 ? "" : "s")
                             .arg(length)
                             .arg(block);
    return chosen;
}

}  // namespace mosaikon
