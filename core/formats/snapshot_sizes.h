// The sizes a snapshot declares and the sizes its memory pages unpack to, checked
// against the bytes before libspectrum reads them: libspectrum trusts the sizes a
// header declares, and a file that lies about them makes it read past the end of
// the bytes it was given; it keeps a page as short as it unpacked, so a screen
// read from it would run past the page's end; and it leaks what it unpacked from a
// compressed block of a single byte.
#pragma once

#include <QByteArray>

namespace mosaikon {

// An SNA snapshot has no signature, only its size: 48K, or 128K with five or six more pages.
constexpr qsizetype SNA_SIZES[] = {49179, 131103, 147487};

bool isSnaSize(qsizetype size);

// A Z80 snapshot of version 2 or 3: PC 0 at byte 6 and an extra header of a
// length its version gives.
bool hasZ80Header(const QByteArray& bytes);

// Whether the bytes hold what the header says, to the last byte: one of the SNA
// sizes; a Z80 snapshot's extra header and memory blocks, or 48K after a version 1
// header that says its memory is not compressed; an SZX snapshot's chunks, each
// once (a chunk of a memory page once a page).
bool snaHoldsItsSize(const QByteArray& bytes);
bool z80HoldsItsSizes(const QByteArray& bytes);
bool szxHoldsItsSizes(const QByteArray& bytes);

// Whether every memory page unpacks to its 16K exactly (for a version 1 Z80
// snapshot, its memory to 48K); if not, whether one that falls short is a page a
// Spectrum can show (RAM banks 5 and 7), or whether one is damaged otherwise
// (unpacks to more, or is not a zlib stream). Asked of bytes whose sizes hold.
enum class SnapshotMemory { Whole, CutShort, ScreenCutShort, Damaged };
SnapshotMemory snaMemory(const QByteArray& bytes);
SnapshotMemory z80Memory(const QByteArray& bytes);
SnapshotMemory szxMemory(const QByteArray& bytes);

}  // namespace mosaikon
