#include "zx_file_library.h"

#include <libspectrum.h>

#include <cstdarg>

namespace mosaikon {

namespace {

// libspectrum reports errors through one global function; its words name its
// own internals, which mean nothing to the user.
libspectrum_error dropError(libspectrum_error error, const char*, va_list) { return error; }

}  // namespace

bool libspectrumReady() {
    static const bool ready = [] {
        libspectrum_error_function = dropError;
        return libspectrum_init() == LIBSPECTRUM_ERROR_NONE;
    }();
    return ready;
}

}  // namespace mosaikon
