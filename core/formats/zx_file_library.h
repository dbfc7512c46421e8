// libspectrum, set up once for the whole program. Its errors are kept for the
// user instead of going to standard error.
#pragma once

#include <QString>
#include <libspectrum.h>

namespace mosaikon {

// True once libspectrum is initialised and may be used.
bool libspectrumReady();
// The library's last complaint on this thread, empty if none; taking it clears it.
QString takeLibspectrumError();

// Deleters for libspectrum's objects, to hold them in std::unique_ptr.
struct TapeFree {
    void operator()(libspectrum_tape* tape) const { libspectrum_tape_free(tape); }
};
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
