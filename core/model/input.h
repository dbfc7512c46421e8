// The words of input that the windows hand the core: mouse buttons, the modifier
// set of a key press and the virtual-key codes, in a header of their own so that a
// window can name a button without the editor.
#pragma once

#include <cstdint>

namespace mosaikon {

enum class MouseButton { Left, Right, Middle, Other };

// Modifier set of a key press; conditions compare the whole set.
using ShiftState = std::uint8_t;
constexpr ShiftState SHIFT = 1, CTRL = 2, ALT = 4;

// Virtual-key codes of the keyboard handler.
constexpr std::uint16_t KEY_ESC = 27, KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40;
constexpr std::uint16_t KEY_1 = 49, KEY_8 = 56;
// The number pad with Num Lock on: digits 0-9, then * + (separator) - . /
constexpr std::uint16_t KEY_NUMPAD0 = 96, KEY_NUMPAD9 = 105, KEY_MULTIPLY = 106, KEY_ADD = 107,
                        KEY_SUBTRACT = 109, KEY_DECIMAL = 110, KEY_DIVIDE = 111;
constexpr std::uint16_t KEY_A = 65, KEY_B = 66, KEY_C = 67, KEY_D = 68, KEY_E = 69, KEY_F = 70,
                        KEY_G = 71, KEY_H = 72, KEY_I = 73, KEY_L = 76, KEY_M = 77, KEY_N = 78, KEY_O = 79, KEY_P = 80,
                        KEY_Q = 81, KEY_R = 82, KEY_S = 83, KEY_T = 84,
                        KEY_V = 86, KEY_X = 88, KEY_Y = 89, KEY_Z = 90;

constexpr std::uint16_t KEY_COMMA = 188, KEY_PERIOD = 190, KEY_SLASH = 191;

}  // namespace mosaikon
