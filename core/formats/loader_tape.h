// A tape that shows the screen on a ZX Spectrum after LOAD "": a BASIC loader that
// sets the border, then the screen dump as CODE 16384,6912. Written as .tap or .tzx.
#pragma once

#include <QByteArray>
#include <QString>

#include "document.h"
#include "screen.h"
#include "file_result.h"

namespace mosaikon {

enum class TapeFormat { Tap, Tzx };

constexpr int TAPE_NAME_LENGTH = 10;

// The ZX index of the border: its place among the normal colours. Any other value,
// a bright colour included (a Spectrum border has no BRIGHT), gives 0, black.
int borderIndex(Colour border);

// The name in both tape headers: the printable ASCII characters (0x20-0x7E) of
// `name`, at most ten, padded with spaces; "screen" when none are left.
QByteArray tapeHeaderName(const QString& name);

// The whole tape file, its headers named after `name` as above; empty when the tape
// library fails to write it.
QByteArray loaderTapeBytes(const Document& doc, const QString& name, TapeFormat format);

// A tape of every screen: a BASIC program of a line a screen that sets its border,
// loads it and waits its delay (the last until a key), then the screen dumps in
// order. One screen gives the loader tape above.
QByteArray screensTapeBytes(const Screens& screens, const QString& name, TapeFormat format);

// The headers are named after the file's base name, without folder and extension.
WriteResult SAVESTAPFILE(const QString& NAME, const Document& doc);
WriteResult SAVESTZXFILE(const QString& NAME, const Document& doc);
WriteResult saveScreensTap(const QString& NAME, const Screens& screens);
WriteResult saveScreensTzx(const QString& NAME, const Screens& screens);

}  // namespace mosaikon
