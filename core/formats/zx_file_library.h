// libspectrum, set up once for the whole program. Its errors are kept for the
// user instead of going to standard error.
#pragma once

#include <QString>

namespace mosaikon {

// True once libspectrum is initialised and may be used.
bool libspectrumReady();
// The library's last complaint on this thread, empty if none; taking it clears it.
QString takeLibspectrumError();

}  // namespace mosaikon
