// Qt input as the core's handlers take it: virtual-key codes of the physical
// key with the modifier set and the Caps Lock state, and mouse buttons.
#pragma once

#include <QKeySequence>
#include <Qt>
#include <cstdint>

#include "commands/command_key.h"
#include "model/input.h"

class QKeyEvent;

namespace mosaikon {

struct KeyDown {
    std::uint16_t Key = 0;  // 0 when the key has no code
    ShiftState Shift = 0;
    bool capsLock = false;
};

KeyDown mapKey(const QKeyEvent& event);
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers);
MouseButton toMouseButton(Qt::MouseButton button);
// A single key of the command table as Qt's shortcut for it (a side window's keys).
QKeySequence keySequence(const CommandKey& key);

}  // namespace mosaikon
