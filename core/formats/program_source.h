// The screen as source code to build into a program: Z80 assembler (".asm", for
// pasmo, z80asm and the like) and a C header (".h"). Both hold the same bytes in
// the same order: codes, attributes, border, then the glyphs when they are edited.
#pragma once

#include <QByteArray>
#include <QString>

#include "formats/file_result.h"
#include "model/document.h"

namespace mosaikon {

// The tables as they are, or each packed with ZX0 and labelled with "_zx0" added (the border,
// one byte, stays as it is).
enum class Packing { Plain, Zx0 };

// `name` prefixes every label (see programName).
QByteArray assemblerSource(const Document& doc, const QString& name, Packing packing = Packing::Plain);
QByteArray cHeader(const Document& doc, const QString& name, Packing packing = Packing::Plain);

// The labels are named after the file's base name.
WriteResult SAVESASMFILE(const QString& NAME, const Document& doc);
WriteResult SAVESHFILE(const QString& NAME, const Document& doc);
WriteResult savePackedAssembler(const QString& NAME, const Document& doc);
WriteResult savePackedHeader(const QString& NAME, const Document& doc);

}  // namespace mosaikon
