// A tape that unpacks itself: a BASIC loader that sets the border, then one code
// block of our Z80 unpacker (zx0_unpacker.asm) with the screen dump compressed
// behind it; the unpacker shows the screen whole once it has unpacked it, and the
// program waits for a key. A project of several screens shows them in turn, as the
// loader tape's slideshow does: each later screen is a block of its compressed dump
// alone, loaded where the first one lay behind the unpacker.
#pragma once

#include <QByteArray>
#include <QString>

#include "formats/file_result.h"
#include "formats/loader_tape.h"
#include "model/document.h"
#include "model/screen.h"

namespace mosaikon {

// The whole tape, every header named after `name` as the loader tape's; empty when
// it cannot be made.
QByteArray zx0TapeBytes(const Screens& screens, const QString& name, TapeFormat format);

// The headers are named after the file's base name, without folder and extension.
WriteResult saveZx0Tap(const QString& NAME, const Document& doc);
WriteResult saveScreensZx0Tap(const QString& NAME, const Screens& screens);

}  // namespace mosaikon
