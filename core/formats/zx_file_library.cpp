#include "zx_file_library.h"

#include <libspectrum.h>

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace mosaikon {

namespace {

thread_local QString lastError;

// libspectrum reports errors through one global function.
libspectrum_error keepError(libspectrum_error error, const char* format, va_list ap) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, ap);
    lastError = QString::fromLocal8Bit(text);
    return error;
}

}  // namespace

bool libspectrumReady() {
    static const bool ready = [] {
        libspectrum_error_function = keepError;
        return libspectrum_init() == LIBSPECTRUM_ERROR_NONE;
    }();
    return ready;
}

QString takeLibspectrumError() { return std::exchange(lastError, QString()); }

}  // namespace mosaikon
