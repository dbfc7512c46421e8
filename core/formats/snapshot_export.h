// The screen as a 48K ZX Spectrum snapshot (.z80, .sna, .szx), written through
// libspectrum: the screen in the machine's memory, the border on the ULA and the
// processor stopped on a loop in RAM (HALT, then back) with interrupts on in
// mode 1, so that the ROM's interrupt routine runs, counts the frames and scans the
// keyboard without touching the screen, and FLASH cells blink as on a Spectrum.
// Edited glyphs lie at GLYPHS_ADDRESS as the BASIC program tape loads them, CHARS and
// UDG pointing at them.
#pragma once

#include <QByteArray>
#include <QString>

#include "formats/file_result.h"
#include "model/document.h"

namespace mosaikon {

enum class SnapshotFormat { Z80, Sna, Szx };

constexpr int SNAPSHOT_LOOP_ADDRESS = 0x8000;  // the loop's HALT, with the stack below it

// The whole snapshot file; empty when libspectrum fails to write it.
QByteArray snapshotBytes(const Document& doc, SnapshotFormat format);

WriteResult saveZ80Snapshot(const QString& NAME, const Document& doc);
WriteResult saveSnaSnapshot(const QString& NAME, const Document& doc);
WriteResult saveSzxSnapshot(const QString& NAME, const Document& doc);

}  // namespace mosaikon
