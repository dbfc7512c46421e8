// The screen as a GIF (256 x 192, no border) in the picture exports' colours. With
// FLASH cells it is an endless animation of two frames, ink and paper of those cells
// swapped in the second; without, a single still frame. A project's screens make
// one animation of them all.
#pragma once

#include <QString>

#include "formats/file_result.h"
#include "model/document.h"
#include "model/screen.h"

namespace mosaikon {

// A Spectrum swaps FLASH cells every 16 frames of its 50 Hz picture: 0.32 s.
constexpr int FLASH_DELAY_CENTISECONDS = 32;

WriteResult SAVESGIFFILE(const QString& NAME, const Document& doc);
// Every screen in turn for its delay, looping for ever, FLASH cells blinking as on a
// Spectrum from the start of the animation; one screen gives what SAVESGIFFILE gives.
WriteResult saveScreensGif(const QString& NAME, const Screens& screens);

}  // namespace mosaikon
