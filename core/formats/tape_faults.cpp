/*
 * Turns a failed tape read into one sentence for the user. For TAP and TZX it walks the raw bytes
 * from the start, hopping from block to block by the lengths they declare, and reports the first
 * that does not fit. A walk that reaches the end exactly yields nothing, and the message then
 * comes from the error code the caller passes in. Positions in the messages are offsets counted
 * from 0.
 */
#include "formats/tape_faults.h"

#include <optional>

#include "formats/little_endian.h"
#include "formats/screen_bytes.h"

namespace mosaikon {

namespace {

QString runsPast(qsizetype at) {
    return QStringLiteral("The block at byte %1 runs past the end of the file").arg(groupedNumber(at));
}

// A TAP file is blocks, each after its length in two bytes; a block holds at least
// its flag and its checksum.
std::optional<QString> tapFault(const QByteArray& bytes) {
    if (bytes.isEmpty()) return QStringLiteral("The tape is empty");
    qsizetype at = 0;
    while (at < bytes.size()) {
        // A single byte left over lands here, so the two-byte read below stays within the file.
        if (at + 2 > bytes.size())
            return QStringLiteral("The file ends at byte %1, inside the length of a block").arg(groupedNumber(at));
        const qsizetype length = readLE16(bytes, at);
        if (length < 2)
            return QStringLiteral("The block at byte %1 is too short to hold its flag and checksum").arg(groupedNumber(at));
        if (at + 2 + length > bytes.size()) return runsPast(at);
        // A block of length 19 at byte 0 puts the next at byte 21.
        at += 2 + length;
    }
    return std::nullopt;
}

// A TZX block after its ID: a head of fixed size, which may give the length of the
// data after it (in `lengthBytes` at `lengthAt`, counted in units of `unit` bytes).
struct TzxBlock {
    std::uint8_t id;
    int head, lengthAt = 0, lengthBytes = 0, unit = 1;
};
// A length field must lie wholly inside its head, since only the head is checked before the length
// is read. Entries without `lengthBytes` are all head: 0x22 is nothing but its ID.
constexpr TzxBlock TZX_BLOCKS[] = {
    {0x10, 4, 2, 2},  {0x11, 0x12, 0x0F, 3}, {0x12, 4},        {0x13, 1, 0, 1, 2}, {0x14, 0x0A, 7, 3},
    {0x15, 8, 5, 3},  {0x18, 4, 0, 4},       {0x19, 4, 0, 4},  {0x20, 2},          {0x21, 1, 0, 1},
    {0x22, 0},        {0x23, 2},             {0x24, 2},        {0x25, 0},          {0x26, 2, 0, 2, 2},
    {0x27, 0},        {0x28, 2, 0, 2},       {0x2A, 4},        {0x2B, 5},          {0x30, 1, 0, 1},
    {0x31, 2, 1, 1},  {0x32, 2, 0, 2},       {0x33, 1, 0, 1, 3}, {0x35, 0x14, 0x10, 4}, {0x5A, 9},
};
constexpr qsizetype TZX_HEADER = 10;  // "ZXTape!", 0x1A and the version's two bytes

std::optional<QString> tzxFault(const QByteArray& bytes) {
    if (!bytes.startsWith(QByteArrayView("ZXTape!\x1A", 8)) || bytes.size() < TZX_HEADER)
        return QStringLiteral("The file does not begin as a TZX tape does");
    qsizetype at = TZX_HEADER;
    while (at < bytes.size()) {
        const auto id = static_cast<std::uint8_t>(bytes[at]);
        const TzxBlock* block = nullptr;
        for (const TzxBlock& known : TZX_BLOCKS)
            if (known.id == id) block = &known;
        if (!block)
            return QStringLiteral("The block at byte %1 is of a kind this editor does not know (ID %2)")
                .arg(groupedNumber(at))
                .arg(QString::number(id, 16).toUpper().rightJustified(2, u'0'));
        const qsizetype body = at + 1;
        // Must come before the length is read, because the length is part of the head.
        if (body + block->head > bytes.size()) return runsPast(at);
        // For ID 0x13 a count of 3 in units of 2 gives 6 bytes, so a block at byte 10 ends before
        // byte 18 (ID, head of 1, data).
        const qsizetype length =
            block->lengthBytes ? qsizetype{readLE(bytes, body + block->lengthAt, block->lengthBytes)} * block->unit : 0;
        if (body + block->head + length > bytes.size()) return runsPast(at);
        at = body + block->head + length;
    }
    return std::nullopt;
}

}  // namespace

QString tapeFault(const QByteArray& bytes, libspectrum_id_t type, libspectrum_error error) {
    std::optional<QString> found;
    if (type == LIBSPECTRUM_ID_TAPE_TAP) found = tapFault(bytes);
    if (type == LIBSPECTRUM_ID_TAPE_TZX) found = tzxFault(bytes);
    // A fault found by the walk wins over `error`, as it can name the byte.
    if (found) return *found;
    switch (error) {
        case LIBSPECTRUM_ERROR_SIGNATURE: return QStringLiteral("The file does not begin as a tape of its kind does");
        case LIBSPECTRUM_ERROR_UNKNOWN:
            return QStringLiteral("The tape holds a kind of block this editor does not know");
        case LIBSPECTRUM_ERROR_CORRUPT:
            return QStringLiteral("The tape is damaged: its blocks do not hold what their headers say");
        default: return QStringLiteral("The tape cannot be read");
    }
}

}  // namespace mosaikon
