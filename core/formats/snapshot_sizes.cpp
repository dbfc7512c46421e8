#include "formats/snapshot_sizes.h"

#include <zlib.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "formats/little_endian.h"

namespace mosaikon {

namespace {

// Z80: a 30-byte header with PC at byte 6; PC 0 means version 2 or 3, whose
// extra header follows its length at byte 30. Version 1 keeps 48K after the
// header, compressed when bit 5 of byte 12 is set (255 there means 1), and then
// ended by a mark, without which the file is damaged.
constexpr qsizetype Z80_HEADER = 30, Z80_PC_AT = 6, Z80_FLAGS_AT = 12, Z80_EXTRA_LENGTH_AT = 30;
constexpr int Z80_EXTRA_LENGTHS[] = {23, 54, 55};
constexpr std::uint8_t Z80_COMPRESSED_BIT = 0x20;
constexpr qsizetype MEMORY_48K = 49152;
constexpr char Z80_END_MARK[] = {0x00, '\xED', '\xED', 0x00};
// Each memory block of version 2 or 3: its length in two bytes (0xFFFF: 16K
// stored as it is), the page number, the data. Pages 8 and 10 hold RAM banks 5
// and 7, the two that a Spectrum shows.
constexpr qsizetype Z80_BLOCK_HEADER = 3;
constexpr std::uint16_t Z80_UNCOMPRESSED_BLOCK = 0xFFFF;
constexpr int Z80_SCREEN_PAGES[] = {8, 10};
// A run in compressed Z80 memory: ED ED, the count, the byte repeated.
constexpr std::uint8_t Z80_RUN_BYTE = 0xED;
constexpr qsizetype Z80_RUN_CODE = 4;

constexpr qsizetype PAGE_SIZE = 16384;
constexpr qsizetype SCREEN_SIZE = 6912;

// SZX: "ZXST", version, machine and flags, then chunks of a four-letter id and a 32-bit size.
constexpr qsizetype SZX_HEADER = 8, SZX_CHUNK_HEADER = 8;
// The chunks that come once a page (or a drive): two bytes of flags, then its number.
constexpr std::string_view SZX_PAGE_CHUNKS[] = {"RAMP", "ATRP", "CFRP", "DIRP", "DMRP", "GSRP",
                                                "LCRP", "SNEF", "SNER", "DOCK", "MDRV"};
constexpr qsizetype SZX_PAGE_AT = 2;
constexpr std::uint8_t SZX_DOCK_EXROM_BIT = 0x04;  // of the flags: the page is the EXROM's, not the dock's
// A RAM page: flags (bit 0: the data is zlib-compressed), the bank, the data.
constexpr qsizetype SZX_RAMP_DATA_AT = 3;
constexpr std::uint8_t SZX_COMPRESSED_BIT = 0x01;
constexpr int SZX_SCREEN_BANKS[] = {5, 7};

enum class PageFill { Whole, Short, Damaged };

// One memory block of a snapshot as the file stores it.
struct MemoryBlock {
    int page;
    QByteArrayView stored;
    bool compressed;
};

// The memory blocks of a Z80 snapshot, or none when its sizes do not add up to
// the file, compressed 48K has no end mark, or a page comes twice (libspectrum
// keeps the first without freeing it).
std::optional<std::vector<MemoryBlock>> z80Blocks(const QByteArray& bytes) {
    if (bytes.size() < Z80_HEADER) return std::nullopt;
    const QByteArrayView all(bytes);
    if (readLE16(bytes, Z80_PC_AT) != 0) {
        const std::uint8_t flags = static_cast<std::uint8_t>(bytes[Z80_FLAGS_AT]);
        const bool compressed = flags != 0xFF && (flags & Z80_COMPRESSED_BIT);
        if (!compressed && bytes.size() < Z80_HEADER + MEMORY_48K) return std::nullopt;
        const QByteArrayView body = all.sliced(Z80_HEADER);
        if (!compressed) return std::vector<MemoryBlock>{{0, body, false}};
        // libspectrum takes the first end mark it meets, byte by byte, for the end.
        const qsizetype end = body.indexOf(QByteArrayView(Z80_END_MARK, sizeof Z80_END_MARK));
        if (end < 0) return std::nullopt;
        return std::vector<MemoryBlock>{{0, body.first(end), true}};
    }
    if (!hasZ80Header(bytes)) return std::nullopt;
    qsizetype at = Z80_EXTRA_LENGTH_AT + 2 + readLE16(bytes, Z80_EXTRA_LENGTH_AT);
    if (at > bytes.size()) return std::nullopt;
    std::vector<MemoryBlock> blocks;
    while (at < bytes.size()) {
        if (at + Z80_BLOCK_HEADER > bytes.size()) return std::nullopt;
        const std::uint16_t length = readLE16(bytes, at);
        const bool compressed = length != Z80_UNCOMPRESSED_BLOCK;
        const qsizetype stored = compressed ? length : PAGE_SIZE;
        const int page = static_cast<std::uint8_t>(bytes[at + 2]);
        if (stored > bytes.size() - at - Z80_BLOCK_HEADER) return std::nullopt;
        if (std::ranges::find(blocks, page, &MemoryBlock::page) != blocks.end()) return std::nullopt;
        blocks.push_back({page, all.sliced(at + Z80_BLOCK_HEADER, stored), compressed});
        at += Z80_BLOCK_HEADER + stored;
    }
    return blocks;
}

// How much compressed Z80 memory unpacks to, set against the size it should have.
// Memory that ends inside a run is short by that run.
PageFill z80Fill(QByteArrayView packed, qsizetype whole) {
    const auto byte = [&](qsizetype i) { return static_cast<std::uint8_t>(packed[i]); };
    qsizetype size = 0;
    for (qsizetype at = 0; at < packed.size();) {
        if (byte(at) == Z80_RUN_BYTE && at + 1 < packed.size() && byte(at + 1) == Z80_RUN_BYTE) {
            if (at + Z80_RUN_CODE > packed.size()) return PageFill::Short;
            size += byte(at + 2);
            at += Z80_RUN_CODE;
        } else {
            ++size;
            ++at;
        }
    }
    return size < whole ? PageFill::Short : size > whole ? PageFill::Damaged : PageFill::Whole;
}

// How much zlib data inflates to, set against a page. At most a page and a byte
// is inflated, so a small chunk crafted to unpack to gigabytes costs nothing.
PageFill zlibFill(QByteArrayView packed) {
    std::vector<Bytef> page(PAGE_SIZE + 1);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return PageFill::Damaged;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = page.data();
    stream.avail_out = static_cast<uInt>(page.size());
    const int result = inflate(&stream, Z_FINISH);
    const uLong size = stream.total_out;
    inflateEnd(&stream);
    if (size > PAGE_SIZE) return PageFill::Damaged;
    if (result == Z_STREAM_END) return size == PAGE_SIZE ? PageFill::Whole : PageFill::Short;
    // Out of input before the end of the stream: the data stops part way.
    return result == Z_BUF_ERROR ? PageFill::Short : PageFill::Damaged;
}

// What a finding of a page's fill says of the snapshot.
SnapshotMemory memoryOf(PageFill fill, bool screen) {
    switch (fill) {
        case PageFill::Whole: return SnapshotMemory::Whole;
        case PageFill::Short: return screen ? SnapshotMemory::ScreenCutShort : SnapshotMemory::CutShort;
        case PageFill::Damaged: break;
    }
    return SnapshotMemory::Damaged;
}

// The chunks of an SZX snapshot, or none when one runs past the end of the file.
std::optional<std::vector<QByteArrayView>> szxChunks(const QByteArray& bytes) {
    if (bytes.size() < SZX_HEADER) return std::nullopt;
    std::vector<QByteArrayView> chunks;
    for (qsizetype at = SZX_HEADER; at < bytes.size();) {
        if (at + SZX_CHUNK_HEADER > bytes.size()) return std::nullopt;
        const qint64 size = readLE32(bytes, at + 4);
        if (size > bytes.size() - at - SZX_CHUNK_HEADER) return std::nullopt;
        chunks.push_back(QByteArrayView(bytes).sliced(at, SZX_CHUNK_HEADER + size));
        at += SZX_CHUNK_HEADER + size;
    }
    return chunks;
}

// What tells a chunk from the others: its id, and for a chunk of a page, the page.
QByteArray szxChunkKey(QByteArrayView chunk) {
    QByteArray key = chunk.first(4).toByteArray();
    if (std::ranges::find(SZX_PAGE_CHUNKS, std::string_view(chunk.data(), 4)) == std::end(SZX_PAGE_CHUNKS)) return key;
    const QByteArrayView body = chunk.sliced(SZX_CHUNK_HEADER);
    if (body.size() > SZX_PAGE_AT) key += body[SZX_PAGE_AT];
    if (key.startsWith("DOCK") && !body.isEmpty()) key += static_cast<char>(body[0] & SZX_DOCK_EXROM_BIT);
    return key;
}

// The worse of two findings: a damaged page refuses the file whatever else is
// found, and a cut screen says more than a cut page elsewhere.
SnapshotMemory worse(SnapshotMemory a, SnapshotMemory b) { return std::max(a, b); }

}  // namespace

bool isSnaSize(qsizetype size) { return std::ranges::find(SNA_SIZES, size) != std::end(SNA_SIZES); }

bool hasZ80Header(const QByteArray& bytes) {
    if (bytes.size() < Z80_EXTRA_LENGTH_AT + 2 || readLE16(bytes, Z80_PC_AT) != 0) return false;
    return std::ranges::find(Z80_EXTRA_LENGTHS, readLE16(bytes, Z80_EXTRA_LENGTH_AT)) != std::end(Z80_EXTRA_LENGTHS);
}

bool snaHoldsItsSize(const QByteArray& bytes) { return isSnaSize(bytes.size()); }

bool z80HoldsItsSizes(const QByteArray& bytes) { return z80Blocks(bytes).has_value(); }

bool szxHoldsItsSizes(const QByteArray& bytes) {
    const std::optional<std::vector<QByteArrayView>> chunks = szxChunks(bytes);
    if (!chunks) return false;
    // libspectrum keeps the first of two chunks of one thing without freeing it.
    std::set<QByteArray> seen;
    return std::ranges::all_of(*chunks, [&](QByteArrayView chunk) { return seen.insert(szxChunkKey(chunk)).second; });
}

SnapshotMemory snaMemory(const QByteArray&) { return SnapshotMemory::Whole; }

SnapshotMemory z80Memory(const QByteArray& bytes) {
    const std::optional<std::vector<MemoryBlock>> blocks = z80Blocks(bytes);
    if (!blocks) return SnapshotMemory::Damaged;
    const bool paged = hasZ80Header(bytes);
    SnapshotMemory found = SnapshotMemory::Whole;
    for (const MemoryBlock& block : *blocks) {
        if (!block.compressed) continue;  // stored whole, as z80Blocks checked
        const PageFill fill = z80Fill(block.stored, paged ? PAGE_SIZE : MEMORY_48K);
        // Version 1 memory starts with the screen, so whether the screen is cut
        // depends on how far it reaches; of the pages, two can be shown.
        const bool screen = paged ? std::ranges::find(Z80_SCREEN_PAGES, block.page) != std::end(Z80_SCREEN_PAGES)
                                  : z80Fill(block.stored, SCREEN_SIZE) == PageFill::Short;
        found = worse(found, memoryOf(fill, screen));
    }
    return found;
}

SnapshotMemory szxMemory(const QByteArray& bytes) {
    const std::optional<std::vector<QByteArrayView>> chunks = szxChunks(bytes);
    if (!chunks) return SnapshotMemory::Damaged;
    SnapshotMemory found = SnapshotMemory::Whole;
    for (const QByteArrayView chunk : *chunks) {
        if (!chunk.startsWith("RAMP")) continue;
        const QByteArrayView body = chunk.sliced(SZX_CHUNK_HEADER);
        if (body.size() < SZX_RAMP_DATA_AT) {
            found = worse(found, SnapshotMemory::Damaged);
            continue;
        }
        const QByteArrayView data = body.sliced(SZX_RAMP_DATA_AT);
        const PageFill fill = (readLE16(body, 0) & SZX_COMPRESSED_BIT) ? zlibFill(data)
                              : data.size() < PAGE_SIZE                 ? PageFill::Short
                              : data.size() > PAGE_SIZE                 ? PageFill::Damaged
                                                                        : PageFill::Whole;
        const bool screen = std::ranges::find(SZX_SCREEN_BANKS, static_cast<std::uint8_t>(body[SZX_PAGE_AT])) !=
                            std::end(SZX_SCREEN_BANKS);
        found = worse(found, memoryOf(fill, screen));
    }
    return found;
}

}  // namespace mosaikon
