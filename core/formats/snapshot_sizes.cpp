#include "formats/snapshot_sizes.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "formats/little_endian.h"

namespace mosaikon {

namespace {

// Z80: a 30-byte header with PC at byte 6; PC 0 means version 2 or 3, whose
// extra header follows its length at byte 30. Version 1 keeps 48K after the
// header, compressed when bit 5 of byte 12 is set (255 there means 1).
constexpr qsizetype Z80_HEADER = 30, Z80_PC_AT = 6, Z80_FLAGS_AT = 12, Z80_EXTRA_LENGTH_AT = 30;
constexpr int Z80_EXTRA_LENGTHS[] = {23, 54, 55};
constexpr std::uint8_t Z80_COMPRESSED_BIT = 0x20;
constexpr qsizetype MEMORY_48K = 49152;
// Each memory block of version 2 or 3: its length in two bytes (0xFFFF: 16K
// stored as it is), the page number, the data.
constexpr qsizetype Z80_BLOCK_HEADER = 3;
constexpr std::uint16_t Z80_UNCOMPRESSED_BLOCK = 0xFFFF;
constexpr qsizetype PAGE_SIZE = 16384;

// SZX: "ZXST", version, machine and flags, then chunks of a four-letter id and a 32-bit size.
constexpr qsizetype SZX_HEADER = 8, SZX_CHUNK_HEADER = 8;
// The chunks that come once a page (or a drive): two bytes of flags, then its number.
constexpr std::string_view SZX_PAGE_CHUNKS[] = {"RAMP", "ATRP", "CFRP", "DIRP", "DMRP", "GSRP",
                                                "LCRP", "SNEF", "SNER", "DOCK", "MDRV"};
constexpr qsizetype SZX_PAGE_AT = 2;
constexpr std::uint8_t SZX_DOCK_EXROM_BIT = 0x04;  // of the flags: the page is the EXROM's, not the dock's

// What tells a chunk from the others: its id, and for a chunk of a page, the page.
QByteArray szxChunkKey(QByteArrayView chunk) {
    QByteArray key = chunk.first(4).toByteArray();
    if (std::ranges::find(SZX_PAGE_CHUNKS, std::string_view(chunk.data(), 4)) == std::end(SZX_PAGE_CHUNKS)) return key;
    const QByteArrayView body = chunk.sliced(SZX_CHUNK_HEADER);
    if (body.size() > SZX_PAGE_AT) key += body[SZX_PAGE_AT];
    if (key.startsWith("DOCK") && !body.isEmpty()) key += static_cast<char>(body[0] & SZX_DOCK_EXROM_BIT);
    return key;
}

}  // namespace

bool isSnaSize(qsizetype size) { return std::ranges::find(SNA_SIZES, size) != std::end(SNA_SIZES); }

bool hasZ80Header(const QByteArray& bytes) {
    if (bytes.size() < Z80_EXTRA_LENGTH_AT + 2 || readLE16(bytes, Z80_PC_AT) != 0) return false;
    return std::ranges::find(Z80_EXTRA_LENGTHS, readLE16(bytes, Z80_EXTRA_LENGTH_AT)) != std::end(Z80_EXTRA_LENGTHS);
}

bool snaHoldsItsSize(const QByteArray& bytes) { return isSnaSize(bytes.size()); }

bool z80HoldsItsSizes(const QByteArray& bytes) {
    if (bytes.size() < Z80_HEADER) return false;
    if (readLE16(bytes, Z80_PC_AT) != 0) {
        const std::uint8_t flags = static_cast<std::uint8_t>(bytes[Z80_FLAGS_AT]);
        const bool compressed = flags != 0xFF && (flags & Z80_COMPRESSED_BIT);
        return compressed || bytes.size() >= Z80_HEADER + MEMORY_48K;
    }
    if (!hasZ80Header(bytes)) return false;
    qsizetype at = Z80_EXTRA_LENGTH_AT + 2 + readLE16(bytes, Z80_EXTRA_LENGTH_AT);
    if (at > bytes.size()) return false;
    while (at < bytes.size()) {
        if (at + Z80_BLOCK_HEADER > bytes.size()) return false;
        const std::uint16_t length = readLE16(bytes, at);
        at += Z80_BLOCK_HEADER + (length == Z80_UNCOMPRESSED_BLOCK ? PAGE_SIZE : length);
    }
    return at == bytes.size();
}

bool szxHoldsItsSizes(const QByteArray& bytes) {
    if (bytes.size() < SZX_HEADER) return false;
    std::set<QByteArray> seen;
    qsizetype at = SZX_HEADER;
    while (at < bytes.size()) {
        if (at + SZX_CHUNK_HEADER > bytes.size()) return false;
        const qint64 size = readLE32(bytes, at + 4);
        if (size > bytes.size() - at - SZX_CHUNK_HEADER) return false;
        // libspectrum keeps the first of two chunks of one thing without freeing it.
        if (!seen.insert(szxChunkKey(QByteArrayView(bytes).sliced(at, SZX_CHUNK_HEADER + size))).second) return false;
        at += SZX_CHUNK_HEADER + size;
    }
    return true;
}

}  // namespace mosaikon
