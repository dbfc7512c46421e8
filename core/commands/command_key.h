// The key of a command: one key code, or a run of them (the digits 1-8), with the
// exact modifier set it needs or any, and the words a hint or the help window
// names it by. Every key the windows tell of is named here and nowhere else.
#pragma once

#include <QString>
#include <cstdint>

#include "model/input.h"

namespace mosaikon {

constexpr int ANY_MODIFIERS = -1;
constexpr int NO_MODIFIER_SET = -2;  // no set at all, unlike 0: none held
constexpr std::uint16_t KEY_PAGE_UP = 33, KEY_PAGE_DOWN = 34, KEY_INSERT = 45, KEY_DELETE = 46, KEY_F1 = 112,
                        KEY_F4 = 115, KEY_F9 = 120;

struct CommandKey {
    std::uint16_t first = 0, last = 0;  // key codes; 0: the command has no key
    int modifiers = 0;                  // the exact set, or ANY_MODIFIERS
    int except = NO_MODIFIER_SET;       // with ANY_MODIFIERS: one exact set left to another row
    bool hotKey = true;                 // stops letters and the digits 1-8 from being typed
    bool taken = false;                 // the key goes no further than the command (the arrows)

    constexpr bool has() const { return first != 0; }
    constexpr bool matches(std::uint16_t key, ShiftState shift) const {
        return has() && key >= first && key <= last &&
               (modifiers == ANY_MODIFIERS ? shift != except : modifiers == shift);
    }
};

// The keys as the command table writes them: one key, a run of keys, and a key with
// any modifiers (but the set `except`) that does not stop typing (taken: it goes no further).
constexpr CommandKey keyChord(std::uint16_t code, int modifiers) { return {code, code, modifiers}; }
constexpr CommandKey keyRun(std::uint16_t first, std::uint16_t last, int modifiers) { return {first, last, modifiers}; }
constexpr CommandKey anyModifiersKey(std::uint16_t first, std::uint16_t last, bool taken = false,
                                     int except = NO_MODIFIER_SET) {
    return {first, last, ANY_MODIFIERS, except, false, taken};
}

// "Ctrl+Shift+S", "Ctrl+1...8", "arrows"; with `n`, the run's nth key alone ("Alt+3").
QString keyWords(const CommandKey& key);
QString keyWords(const CommandKey& key, int n);

}  // namespace mosaikon
