// What `check` tells of the characters a project's screens show: a line for each
// set, whose count takes in every screen sharing that set.
#pragma once

#include <QStringList>

#include "model/screen.h"

namespace mosaikon {

// "Characters: 87 of 112 in use", and with several screens which of them each count covers.
QStringList glyphUseLines(const Screens& screens);

}  // namespace mosaikon
