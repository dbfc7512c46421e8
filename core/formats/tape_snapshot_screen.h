// The screen inside a tape (.tap, .tzx) or a snapshot (.sna, .z80, .szx), read with libspectrum.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace mosaikon {

struct ZxScreen {
    QByteArray dump;                 // 6912 bytes in the standard ZX layout
    std::optional<int> borderIndex;  // 0-7, from a snapshot or a tape's BASIC
    QStringList warnings;            // what the user should know, though the screen came in
};

struct ZxScreenOrMessage {
    std::optional<ZxScreen> screen;
    QString message;  // why there is none
};

// From a tape: the `block`-th (from 1) data block of 6912 bytes, as a loading
// screen is saved (CODE 16384,6912), and the border that the tape's first BASIC
// program sets first, if it does. From a snapshot: the screen the machine shows,
// RAM page 5, or page 7 when a 128K machine shows its shadow screen, and the border.
// `fileName` helps tell the format; it is never opened.
ZxScreenOrMessage screenOfTapeOrSnapshot(const QByteArray& bytes, const QString& fileName, int block);

enum class ZxFileKind { Tape, Snapshot };

// Which of the two the bytes are, told by the name's extension where it is one
// of theirs, else by the content: a signature, the header of a Z80 snapshot, the
// three sizes of SNA snapshots, or blocks that fill a TAP file exactly.
std::optional<ZxFileKind> zxFileKind(const QByteArray& bytes, const QString& fileName);

}  // namespace mosaikon
