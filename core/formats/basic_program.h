// ZX Spectrum BASIC lines as the ROM keeps them in memory and on tape: keywords as
// one-byte tokens, every number followed by its hidden five-byte form.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace mosaikon {

constexpr int LAST_BASIC_LINE = 9999;
constexpr int LOADER_LINE = 10;  // the first line of our programs, where they start on their own

// One program line: its number (two bytes, high first), the length of the rest (two
// bytes, low first), the text and ENTER (0x0D). Keywords are found in either case with
// or without spaces around them; spaces are dropped except in strings and after REM,
// as typing the line on a Spectrum would. Numbers are decimal, written as typed and
// followed by 0x0E and five bytes: integers up to 65535 as 00 00 low high 00, others
// as exponent and mantissa. DEF FN and BIN are not keywords here: they need encodings
// of their own that no line of ours uses.
// Empty when the line cannot be stored: a number outside 0-9999, a character that
// is not printable ASCII, or a number beyond the Spectrum's range.
QByteArray basicLine(int number, const QString& text);

// A line with a string literal of any bytes but ENTER between `before` and
// `after`, as PRINT takes control codes: a quote inside is stored doubled, as the
// ROM reads it back as one.
QByteArray basicLine(int number, const QString& before, const std::optional<QByteArray>& string, const QString& after);

// 10 BORDER b: LOAD "" SCREEN$ : PAUSE 0 -- sets the border, loads the screen that
// follows on the tape and waits for a key. `borderIndex` is a ZX colour 0-7.
QByteArray loaderProgram(int borderIndex);

// A line a screen from line 10 on, ten apart: BORDER b: LOAD "" SCREEN$ : PAUSE d,
// each screen's border and delay in fiftieths, and PAUSE 0 after the last so that
// it stays until a key. `steps` holds (border index, delay) pairs, 1 to 256 of them.
QByteArray slideshowProgram(const std::vector<std::pair<int, int>>& steps);

// The border a program sets before anything else: its first line begins BORDER n,
// n a number 0-7 (its hidden five-byte form counts, as for the ROM) followed by
// a colon or the line's end. Nothing for any other program.
std::optional<int> programBorder(QByteArrayView program);

}  // namespace mosaikon
