// The files mosaikon-cli reads: named files, pipes, and "-" for standard input.
#pragma once

#include <QFile>
#include <QString>
#include <optional>

#include "model/charset.h"
#include "model/document.h"
#include "model/screen.h"

namespace mosaikon {

// Opens `name` for reading, or standard input when it is "-".
bool openInput(QFile& file, const QString& name);

// A project file; on failure the complaint is printed.
std::optional<Document> readProject(const QString& name);

// A project file of one screen or of several; on failure the complaint is printed.
std::optional<Screens> readScreens(const QString& name);

// Any font that mosaikon-cli takes (see font_file.h) into `glyphs`, from a tape its
// `block`-th 768-byte code block. On failure returns why and leaves `glyphs` alone.
std::optional<QString> readFontInput(const QString& name, int block, Charset& glyphs);

}  // namespace mosaikon
