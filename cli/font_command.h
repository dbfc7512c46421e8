// mosaikon-cli font: a project's glyphs out to a font file, or a font's glyphs into a copy of a project.
#pragma once

#include <QStringList>

namespace mosaikon {

// The lines of the font commands for the usage text.
extern const char FONT_USAGE[];

// Runs `mosaikon-cli font` with the arguments after the word "font". Returns the
// exit status: 0 done, 1 bad or unreadable input or failed write (nothing written),
// 2 bad usage.
int runFontCommand(const QStringList& args);

}  // namespace mosaikon
