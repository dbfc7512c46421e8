// The keyboard: command keys, typing keys, and the refresh every key press ends with.
#include <algorithm>
#include <optional>

#include "editor/command_handlers.h"
#include "editor/editor.h"
#include "editor/key_help.h"

namespace mosaikon {

namespace {

constexpr std::uint16_t KEY_SPACE = 32, KEY_0 = 48, KEY_9 = 57, KEY_F8 = 119, KEY_GRAVE = 192;
constexpr std::uint16_t KEY_SHIFT = 16, KEY_CONTROL = 17, KEY_ALT = 18, KEY_META = 91;
constexpr std::uint16_t KEY_BACKSPACE = 8, KEY_RETURN = 13;

// Shift, Ctrl, Alt and the system key, pressed alone: the start of a chord.
bool isModifierKey(std::uint16_t Key) {
    return Key == KEY_SHIFT || Key == KEY_CONTROL || Key == KEY_ALT || Key == KEY_META;
}

struct TypingKey {
    std::uint16_t key;
    std::int32_t glyph, shifted;  // glyph g shows ZX code g + 32
};

const TypingKey TYPING_KEYS[] = {
    {KEY_SPACE, 0, 0},
    {KEY_0, 16, 9},
    {49, 17, 1},
    {50, 18, 32},
    {51, 19, 3},
    {52, 20, 4},
    {53, 21, 5},
    {54, 22, 62},  // Shift: the ZX up arrow
    {55, 23, 6},
    {56, 24, 10},
    {KEY_9, 25, 8},
    {186, 27, 26},  // ; :
    {187, 29, 11},  // = +
    {188, 12, 28},  // , <
    {189, 13, 63},  // - _
    {190, 14, 30},  // . >
    {191, 15, 31},  // / ?
    {KEY_GRAVE, 94, 95},  // ~ and the circled C
    {219, 59, 91},  // [ {
    {220, 60, 92},  // \ |
    {221, 61, 93},  // ] }
    {222, 7, 2},    // ' "
};

constexpr std::int32_t GLYPH_POUND = 64;

// Number-pad keys type the character on their cap, with or without Shift.
std::optional<std::int32_t> numberPadGlyph(std::uint16_t Key, ShiftState Shift) {
    if ((Shift & ~SHIFT) != 0) return std::nullopt;
    if (Key >= KEY_NUMPAD0 && Key <= KEY_NUMPAD9) return 16 + (Key - KEY_NUMPAD0);
    switch (Key) {
        case KEY_MULTIPLY: return 10;  // *
        case KEY_ADD: return 11;       // +
        case KEY_SUBTRACT: return 13;  // -
        case KEY_DECIMAL: return 14;   // .
        case KEY_DIVIDE: return 15;    // /
        default: return std::nullopt;
    }
}

// The glyph a key types, if any.
std::optional<std::int32_t> typedGlyph(std::uint16_t Key, ShiftState Shift, bool FLAG_CAPS, bool FLAG_HOT_KEY) {
    const bool shifted = Shift == SHIFT;
    if (Key >= KEY_NUMPAD0 && Key <= KEY_DIVIDE) return numberPadGlyph(Key, Shift);
    if (Key >= KEY_A && Key <= KEY_Z) {
        if (FLAG_HOT_KEY) return std::nullopt;
        return (shifted || FLAG_CAPS) ? Key - 32 : Key;
    }
    // F1 is Help: block 128 is chosen in the symbol panel, never typed over a cell by it.
    if (Key == KEY_F1 && !shifted) return std::nullopt;
    if (Key >= KEY_F1 && Key <= KEY_F8) return shifted ? 111 - (Key - KEY_F1) : 96 + (Key - KEY_F1);
    if (Key == KEY_GRAVE && Shift == (CTRL | SHIFT)) return GLYPH_POUND;
    const auto entry = std::ranges::find(TYPING_KEYS, Key, &TypingKey::key);
    // A key that a command took (a digit choosing ink, a sign turning a block) types nothing.
    if (entry == std::end(TYPING_KEYS) || FLAG_HOT_KEY) return std::nullopt;
    return shifted ? entry->shifted : entry->glyph;
}

// What the typing keys above type, for the help window.
const KeyHelp TYPING_HELP[] = {
    {QStringLiteral("F2...F8"), QStringLiteral("type the block graphics 129-135")},
    {QStringLiteral("Shift+F1...F8"), QStringLiteral("type their inverses, block graphics 143-136")},
    {QStringLiteral("letters, digits"), QStringLiteral("type the character (Shift, Caps Lock)")},
    {QStringLiteral("signs, Space"), QStringLiteral("type the sign on the key, a space")},
    {QStringLiteral("number pad"), QStringLiteral("type the character on the key")},
    {QStringLiteral("Ctrl+Shift+`"), QStringLiteral("type the pound sign")},
    {QStringLiteral("Return"), QStringLiteral("go to the start of the next row")},
    {QStringLiteral("Backspace"), QStringLiteral("go back one cell and clear it")},
};

// The screen is a page of text for the typing keys: each runs on in reading order
// and stops at the page's edges, the first cell and the last.
void nextCell(Pointer& at) {
    if (at.ZX < COLUMNS - 1) {
        ++at.ZX;
    } else if (at.ZY < ROWS - 1) {
        at.ZX = 0;
        ++at.ZY;
    }
}

bool previousCell(Pointer& at) {
    if (at.ZX > 0) {
        --at.ZX;
    } else if (at.ZY > 0) {
        at.ZX = COLUMNS - 1;
        --at.ZY;
    } else {
        return false;
    }
    return true;
}

// Return on the last row goes back to its start: there is no row below to go to.
void nextRow(Pointer& at) {
    at.ZX = 0;
    at.ZY = std::min(at.ZY + 1, ROWS - 1);
}

}  // namespace

std::vector<KeyHelp> keyHelp() {
    std::vector<KeyHelp> lines;
    for (const Command& command : commands())
        if (command.window == CommandWindow::Main && command.key.has())
            lines.push_back({keyWords(command.key), QString::fromUtf8(command.words)});
    lines.insert(lines.end(), std::begin(TYPING_HELP), std::end(TYPING_HELP));
    return lines;
}

void Editor::FormKeyDown(std::uint16_t& Key, ShiftState Shift, bool capsLock) {
    const bool FLAG_CAPS = capsLock;
    bool FLAG_HOT_KEY = false;
    const std::uint16_t pressed = Key;
    // Any key stops Play; its own key then does not start it again. A modifier alone
    // does nothing while Play runs, or Play's own chord would stop it at its Ctrl and
    // start it again at its A.
    if (screenShow().playing) {
        if (isModifierKey(pressed)) return;
        stopPlay();
        if (command(CommandId::Play).key.matches(pressed, Shift)) {
            Key = 0;
            return;
        }
    }

    if (const Command* command = keyCommand(CommandWindow::Main, pressed, Shift)) {
        const CommandHandler& handler = commandHandler(command->id);
        if (!handler.keyApplies || handler.keyApplies(*this)) {
            runRow(command->id, pressed - command->key.first);
            if (command->key.taken) Key = 0;
            FLAG_HOT_KEY = command->key.hotKey;
        }
    }

    // Typing writes a glyph without choosing it for the pen, as text entry leaves the tools alone.
    std::optional<std::int32_t> typed = typedGlyph(pressed, Shift, FLAG_CAPS, FLAG_HOT_KEY);
    const bool newLine = pressed == KEY_RETURN && !FLAG_HOT_KEY;
    const bool backspace = pressed == KEY_BACKSPACE && !FLAG_HOT_KEY;
    if (pressed == KEY_SPACE || newLine || backspace) Key = 0;

    // The cursor may have been left over the monitor's margin by the pointer.
    pointer_.ZX = std::clamp(pointer_.ZX, 0, COLUMNS - 1);
    pointer_.ZY = std::clamp(pointer_.ZY, 0, ROWS - 1);
    if (newLine) nextRow(pointer_);
    // Backspace clears the cell it steps back to as a typed space would.
    if (backspace && previousCell(pointer_)) typed = 0;
    showCursorCell(false);
    announcePen();
    markGlyph(pen_.NSIMBOL);

    if (typed) {
        // Each typed symbol is an action of its own.
        edit(EditKind::Single).setCell(cellIndex(pointer_.ZX, pointer_.ZY), *typed, pen_.ATRIBUT);
        showCursorCell(true);
        if (!backspace) nextCell(pointer_);
    }

    pointer_.CURSORON = true;
    drawCursor();
    invalidate();
}

void Editor::moveKeyboardCursor(std::int32_t dx, std::int32_t dy) {
    pointer_.ZX += dx;
    pointer_.ZY += dy;
}

}  // namespace mosaikon
