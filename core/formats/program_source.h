// The screen as source code to build into a program: Z80 assembler (".asm", for
// pasmo, z80asm and the like) and a C header (".h"). Both hold the same bytes in
// the same order: codes, attributes, border, then the glyphs when they are edited.
#pragma once

#include <QByteArray>
#include <QString>

#include "formats/file_result.h"
#include "model/document.h"

namespace mosaikon {

// `name` prefixes every label (see programName).
QByteArray assemblerSource(const Document& doc, const QString& name);
QByteArray cHeader(const Document& doc, const QString& name);

// The labels are named after the file's base name.
WriteResult SAVESASMFILE(const QString& NAME, const Document& doc);
WriteResult SAVESHFILE(const QString& NAME, const Document& doc);

}  // namespace mosaikon
