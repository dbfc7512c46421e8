// A ZX Spectrum BASIC program that draws the screen with PRINT: as text for
// zmakebas (".bas") and as a tape that runs it after LOAD "". Colours change
// through the control codes embedded in the printed strings, only where the
// attribute changes; rows 22 and 23 are printed through PRINT #0 so nothing
// scrolls; the program ends waiting for a key. Edited glyphs travel as a second
// tape block: CHARS points at the font, the user-defined graphics at the blocks.
#pragma once

#include <QByteArray>
#include <QString>

#include "formats/file_result.h"
#include "model/document.h"

namespace mosaikon {

constexpr int GLYPHS_ADDRESS = 64000;  // where the program loads edited glyphs, above a CLEAR below it
// The system variables that point at the glyphs, and where they point at edited ones:
// CHARS 32 glyphs before code 32, UDG at the blocks after the font's 96 glyphs.
constexpr int CHARS_VARIABLE = 23606, UDG_VARIABLE = 23675;
constexpr int EDITED_CHARS = GLYPHS_ADDRESS - 256, EDITED_UDG = GLYPHS_ADDRESS + 768;

struct BasicScreen {
    QString text;       // the program as zmakebas reads it, with a comment header
    QByteArray program; // the same program as the ROM keeps it
    QByteArray glyphs;  // the 896 bytes it loads at GLYPHS_ADDRESS; empty with the built-in glyphs
};

// `name` is named in the comment header and the tape's headers.
BasicScreen basicScreen(const Document& doc, const QString& name);

// "BASIC program 1,143 bytes": the size of the program the file holds.
QString basicSizeLine(const Document& doc);

WriteResult SAVESBASFILE(const QString& NAME, const Document& doc);
WriteResult SAVESBASICTAPFILE(const QString& NAME, const Document& doc);

}  // namespace mosaikon
