#include "zx_file_library.h"

#include <libspectrum.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <utility>

namespace mosaikon {

namespace {

thread_local QString lastError;

// libspectrum reports errors through one global function.
libspectrum_error keepError(libspectrum_error error, const char* format, va_list ap) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, ap);
    lastError = QString::fromLocal8Bit(text);
    return error;
}

}  // namespace

bool libspectrumReady() {
    static const bool ready = [] {
        libspectrum_error_function = keepError;
        return libspectrum_init() == LIBSPECTRUM_ERROR_NONE;
    }();
    return ready;
}

QString takeLibspectrumError() { return std::exchange(lastError, QString()); }

QString libspectrumRejection(const char* what) {
    QString message = QStringLiteral("The %1 cannot be read").arg(QLatin1String(what));
    const QString reason = takeLibspectrumError();
    if (!reason.isEmpty()) message += QStringLiteral(" (libspectrum: %1)").arg(reason);
    return message;
}

const libspectrum_byte* libspectrumBytes(const QByteArray& bytes) {
    return reinterpret_cast<const libspectrum_byte*>(bytes.constData());
}

std::optional<libspectrum_class_t> identifiedFile(const QByteArray& bytes, const char* name, libspectrum_id_t& type) {
    libspectrum_class_t kind = LIBSPECTRUM_CLASS_UNKNOWN;
    type = LIBSPECTRUM_ID_UNKNOWN;
    if (libspectrum_identify_file_with_class(&type, &kind, name, libspectrumBytes(bytes), bytes.size()) !=
        LIBSPECTRUM_ERROR_NONE)
        return std::nullopt;
    return kind;
}

namespace {

// A data block on tape holds a flag byte, the bytes saved and a checksum byte;
// data saved with SAVE carries the flag 0xFF (headers carry 0x00).
constexpr libspectrum_byte DATA_FLAG = 0xFF;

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

}  // namespace

TapeBlock savedTapeBlock(const QByteArray& bytes, libspectrum_id_t type, const char* name, int length, int block) {
    const std::unique_ptr<libspectrum_tape, TapeFree> tape(libspectrum_tape_alloc());
    if (libspectrum_tape_read(tape.get(), libspectrumBytes(bytes), bytes.size(), type, name) !=
        LIBSPECTRUM_ERROR_NONE)
        return {std::nullopt, 0, libspectrumRejection("tape")};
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
