/*
 * Connects the screen dump to the ZX0 packer in both directions. Qt byte arrays are lent to the
 * packer as spans, and its results are copied back into new arrays. Saving adds an atomic write
 * and a note of the size; unpacking accepts only the lengths a screen can have.
 */
#include "formats/packed_screen.h"

#include "formats/atomic_file.h"
#include "formats/screen_bytes.h"
#include "formats/screen_dump.h"
#include "formats/zx0.h"

namespace mosaikon {

namespace {

// A view, not a copy: `bytes` must outlive the span and stay unchanged while it is used.
std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

template <typename Bytes>
QByteArray toByteArray(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

}  // namespace

QByteArray packedWithZx0(const QByteArray& bytes) { return toByteArray(compressZx0(bytesOf(bytes))); }

QByteArray packedScreenBytes(const Document& doc) { return packedWithZx0(screenDumpBytes(doc)); }

WriteResult savePackedScreen(const QString& NAME, const Document& doc) {
    const QByteArray packed = packedScreenBytes(doc);
    WriteResult result = writeFileAtomically(NAME, packed);
    result.detail = QStringLiteral("%1 bytes packed into %2").arg(groupedNumber(SCREEN_DUMP_SIZE), groupedNumber(packed.size()));
    return result;
}

UnpackedScreen unpackScreen(const QByteArray& packed) {
    const auto dump = decompressZx0(bytesOf(packed), SCREEN_DUMP_SIZE);
    // Broken data and sound data of the wrong length get separate messages, so the user can tell a
    // damaged file from one that holds something else.
    if (!dump)
        return {std::nullopt, QStringLiteral("The packed screen is damaged: its ZX0 data does not unpack to a screen dump")};
    // 6912 is 6144 bytes of pixels plus 768 of attributes; both lengths pass, while 6913 or 6143
    // would be refused.
    if (dump->size() != SCREEN_DUMP_SIZE && dump->size() != SCREEN_PIXEL_BYTES)
        return {std::nullopt, QStringLiteral("The packed screen unpacks to %1 bytes; a screen dump has %2 (or %3) bytes")
                                  .arg(dump->size())
                                  .arg(SCREEN_DUMP_SIZE)
                                  .arg(SCREEN_PIXEL_BYTES)};
    return {toByteArray(*dump), {}};
}

}  // namespace mosaikon
