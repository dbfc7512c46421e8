// Why a tape cannot be read, in plain words with the byte where the fault lies:
// libspectrum only says that it failed and of what kind, so the TAP and TZX
// layouts are walked here, block by block, to find the first block that breaks.
#pragma once

#include <QByteArray>
#include <QString>
#include <libspectrum.h>

namespace mosaikon {

// "The block at byte 1,024 runs past the end of the file" and the like, for a tape of
// kind `type` that libspectrum refused with `error`; a kind of fault of its own when
// the walk finds none.
QString tapeFault(const QByteArray& bytes, libspectrum_id_t type, libspectrum_error error);

}  // namespace mosaikon
