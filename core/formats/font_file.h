// Font files: the glyphs of a character set in and out. In: a 768-byte ZX font
// (codes 32-127, as .ch8 and raw .bin files hold it), a 896-byte set of all 112
// glyphs, a project file's glyphs, or a 768-byte code block from a tape (.tap,
// .tzx). Out: 768 bytes (.ch8) or 896 bytes (.bin).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "formats/file_result.h"
#include "model/charset.h"

namespace mosaikon {

constexpr int ZX_FONT_SIZE = 768;  // codes 32-127, 8 bytes a glyph

enum class FontLayout {
    ZxFont,     // 768 bytes, ".ch8"
    WholeSet,   // 896 bytes, ".bin"
};

// The layout a file name's extension asks for, if any, as the format table says.
std::optional<FontLayout> fontLayoutOf(const QString& name);

QByteArray fontBytes(const Charset& glyphs, FontLayout layout);

// Written atomically: an existing file is replaced only when the new one is complete.
WriteResult writeFont(const QString& name, const Charset& glyphs, FontLayout layout);

// The 768-byte code blocks of a tape, 0 for anything that is not a tape holding one.
// `fileName` helps tell a tape format; it is never opened.
int fontBlocksOnTape(const QByteArray& bytes, const QString& fileName);

// Reads a font into `glyphs`; from a tape, its `block`-th (from 1) 768-byte code
// block. A 768-byte font replaces codes 32-127 and keeps the block graphics. On
// failure returns the message for the user and leaves `glyphs` as they were.
std::optional<QString> readFont(const QByteArray& bytes, const QString& fileName, int block, Charset& glyphs);

}  // namespace mosaikon
