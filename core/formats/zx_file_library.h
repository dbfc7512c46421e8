// libspectrum, set up once for the whole program. Its complaints are dropped
// rather than printed on standard error: each caller says in its own words what
// it could not read.
#pragma once

#include <libspectrum.h>

namespace mosaikon {

// True once libspectrum is initialised and may be used.
bool libspectrumReady();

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
