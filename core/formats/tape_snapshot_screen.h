// The screen inside a tape (.tap, .tzx) or a snapshot (.sna, .z80, .szx), read with libspectrum.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace mosaikon {

struct ZxScreen {
    QByteArray dump;                 // 6912 bytes in the standard ZX layout
    std::optional<int> borderIndex;  // 0-7, from a snapshot
};

struct ZxScreenOrMessage {
    std::optional<ZxScreen> screen;
    QString message;  // why there is none
};

// From a tape: the `block`-th (from 1) data block of 6912 bytes, as a loading
// screen is saved (CODE 16384,6912). From a snapshot: the screen the machine shows,
// RAM page 5, or page 7 when a 128K machine shows its shadow screen, and the border.
// `fileName` helps libspectrum tell the format; it is never opened.
ZxScreenOrMessage screenOfTapeOrSnapshot(const QByteArray& bytes, const QString& fileName, int block);

// True when libspectrum takes the bytes for a tape or a snapshot.
bool isTapeOrSnapshot(const QByteArray& bytes);

}  // namespace mosaikon
