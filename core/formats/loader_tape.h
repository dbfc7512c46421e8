// A tape that shows the screen on a ZX Spectrum after LOAD "": a BASIC loader that
// sets the border, then the screen dump as CODE 16384,6912. Written as .tap or .tzx.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "formats/file_result.h"
#include "formats/screen_bytes.h"
#include "model/document.h"
#include "model/screen.h"

namespace mosaikon {

enum class TapeFormat { Tap, Tzx };

constexpr int TAPE_NAME_LENGTH = 10;

// The name in both tape headers: the printable ASCII characters (0x20-0x7E) of
// `name`, at most ten, padded with spaces; "screen" when none are left.
QByteArray tapeHeaderName(const QString& name);

// A block of bytes loaded with LOAD "" CODE to its address.
struct CodeBlock {
    int address;
    QByteArray bytes;
};

// A tape of a BASIC program that starts itself at its first line, then the code
// blocks, every header named after `name` as above; empty when the tape library
// fails to write it.
QByteArray programTapeBytes(const QString& name, const QByteArray& program, const std::vector<CodeBlock>& code,
                            TapeFormat format);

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
