// libspectrum, set up once for the whole program. Its complaints are dropped
// rather than printed on standard error: each caller says in its own words what
// it could not read.
#pragma once

#include <QByteArray>
#include <QString>
#include <libspectrum.h>

#include <memory>
#include <optional>

namespace mosaikon {

// True once libspectrum is initialised and may be used.
bool libspectrumReady();

const libspectrum_byte* libspectrumBytes(const QByteArray& bytes);

// True for the tape blocks that hold bytes (ROM, turbo and pure data blocks).
bool holdsBytes(libspectrum_tape_block* block);

// What libspectrum takes the bytes for, by their content and the name's extension
// (`name` may be null); nothing when the identification itself fails.
std::optional<libspectrum_class_t> identifiedFile(const QByteArray& bytes, const char* name, libspectrum_id_t& type);

struct TapeFree {
    void operator()(libspectrum_tape* tape) const { libspectrum_tape_free(tape); }
};

// False for tapes of sampled sound (CSW, Z80Em, WAV): libspectrum turns them
// into pulses, never into blocks of bytes, so no screen or font comes from them;
// and libspectrum 1.5 keeps what it allocated for a CSW tape it refuses (an
// unknown version, damaged compressed data). They are not handed to it.
bool isReadTapeKind(libspectrum_id_t type);

// What is said of a tape of another kind.
extern const QString TAPE_KIND_NOT_READ;

// The tape libspectrum reads from the bytes, or none when it cannot read them
// (`error`, when given, tells libspectrum's kind of fault) or they are not of a
// kind that is read.
std::unique_ptr<libspectrum_tape, TapeFree> readTape(const QByteArray& bytes, libspectrum_id_t type, const char* name,
                                                     libspectrum_error* error = nullptr);

struct TapeBlock {
    std::optional<QByteArray> bytes;  // the block asked for
    int found = 0;                    // data blocks of the length asked for on the tape
    QString message;                  // why there are no bytes
};

// The bytes SAVE wrote in the `block`-th (from 1) data block (flag 0xFF) of exactly
// `length` bytes on a tape of format `type`.
TapeBlock savedTapeBlock(const QByteArray& bytes, libspectrum_id_t type, const char* name, int length, int block);

// Deleters for libspectrum's other objects, to hold them in std::unique_ptr.
struct TapeBlockFree {
    void operator()(libspectrum_tape_block* block) const { libspectrum_tape_block_free(block); }
};
struct SnapFree {
    void operator()(libspectrum_snap* snap) const { libspectrum_snap_free(snap); }
};
struct BufferFree {
    void operator()(libspectrum_byte* buffer) const { libspectrum_free(buffer); }
};

}  // namespace mosaikon
