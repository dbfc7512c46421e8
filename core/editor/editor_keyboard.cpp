// The keyboard: command keys, typing keys, and the refresh every key press ends with.
#include <algorithm>
#include <optional>

#include "editor/editor.h"
#include "editor/key_help.h"

namespace mosaikon {

namespace {

constexpr int ANY_MODIFIERS = -1;
constexpr std::uint16_t KEY_PAGE_UP = 33, KEY_PAGE_DOWN = 34;
constexpr std::uint16_t KEY_SPACE = 32, KEY_0 = 48, KEY_9 = 57, KEY_F1 = 112, KEY_F4 = 115, KEY_F8 = 119,
                        KEY_GRAVE = 192;

struct KeyCommand {
    std::uint16_t first, last;  // key codes
    int modifiers;              // the exact set, or ANY_MODIFIERS
    bool hotKey;                // stops letters and the digits 1-8 from being typed
    bool (*applies)(const Editor&);
    void (*run)(Editor&, std::uint16_t& Key);
    const char* help;           // the help window's words for it
};

bool inSelectMode(const Editor& e) { return e.modes().SELECTBTNON; }

// A key that does what a toolbar button does runs the button's own handler, so
// that the button's hint can name the key (toolKeys).
template <Tool T>
void clickTool(Editor& e, std::uint16_t&) {
    handleToolClick(e, T);
}

// Tried in this order, which is also the help window's; the modifier sets of one key never overlap.
const KeyCommand KEY_COMMANDS[] = {
    {KEY_S, KEY_S, CTRL, true, nullptr, clickTool<Tool::Save>, "Save"},
    {KEY_S, KEY_S, CTRL | SHIFT, true, nullptr, clickTool<Tool::SaveAS>, "Save as..."},
    {KEY_S, KEY_S, CTRL | ALT, true, nullptr, clickTool<Tool::SelectBTN>,
     "on/off selecting area mode"},
    {KEY_A, KEY_A, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.selectAll(); }, "select all"},
    {KEY_O, KEY_O, CTRL, true, nullptr, clickTool<Tool::Open>, "Open"},
    {KEY_I, KEY_I, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.ImportBTNClick(); },
     "Import a screen, tape, snapshot or picture"},
    {KEY_N, KEY_N, CTRL, true, nullptr, clickTool<Tool::NewBTN>, "New"},
    {KEY_Z, KEY_Z, CTRL, true, nullptr, clickTool<Tool::Undo>, "Undo"},
    {KEY_Y, KEY_Y, CTRL, true, nullptr, clickTool<Tool::Redo>, "Redo"},
    {KEY_X, KEY_X, CTRL, true, inSelectMode, clickTool<Tool::CutBTN>, "cut selected area"},
    {KEY_C, KEY_C, CTRL, true, inSelectMode, clickTool<Tool::CopyBTN>, "copy selected area"},
    {KEY_V, KEY_V, CTRL, true, nullptr, clickTool<Tool::PasteBTN>, "paste selected area"},
    {KEY_D, KEY_D, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.DeletBTNClick(); }, "delete selected area"},
    {KEY_B, KEY_B, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.BringhtClick(); }, "on/off bright mode"},
    {KEY_F, KEY_F, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.FlashClick(); }, "on/off flash mode"},
    {KEY_P, KEY_P, CTRL, true, nullptr, clickTool<Tool::PipetteBTN>, "on/off pipette mode"},
    {KEY_F, KEY_F, CTRL | ALT, true, nullptr, clickTool<Tool::FillScreenBTN>,
     "fill the screen with the pen"},
    {KEY_G, KEY_G, CTRL | SHIFT, true, nullptr, clickTool<Tool::GridBTN>,
     "on/off grid on screen"},
    // Digit n: ink of the palette's row n; with Shift the paper of row n, listed in reverse.
    {KEY_1, KEY_8, CTRL, true, nullptr, [](Editor& e, std::uint16_t& Key) { e.chooseInk(Key - KEY_1); },
     "select ink color"},
    {KEY_1, KEY_8, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t& Key) { e.choosePaper(Key - KEY_1); },
     "select paper color"},
    {KEY_E, KEY_E, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.EraseBTNClick(); },
     "fill selected area with the pen"},
    {KEY_F, KEY_F, CTRL | SHIFT, true, nullptr, clickTool<Tool::FlashBTN>,
     "blinking on/off (FLASH button)"},
    {KEY_T, KEY_T, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.ToggleClick(); }, "swap ink and paper"},
    // The drawing tools, the block-pixel resolution and the parts a tool applies.
    {KEY_P, KEY_P, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.toolKey(DrawingTool::Pen); }, "pen"},
    {KEY_L, KEY_L, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.toolKey(DrawingTool::Line); },
     "line: press, drag, release"},
    {KEY_R, KEY_R, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.toolKey(DrawingTool::Rectangle); },
     "rectangle; again: filled, and back"},
    {KEY_E, KEY_E, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.toolKey(DrawingTool::Ellipse); },
     "ellipse; again: filled, and back"},
    {KEY_B, KEY_B, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.toolKey(DrawingTool::RegionFill); },
     "region fill; Shift+press: every matching cell"},
    {KEY_Q, KEY_Q, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.BlockPixelsClick(); },
     "on/off block pixels (64 x 48, right button clears)"},
    {KEY_1, KEY_1 + CELL_PART_COUNT - 1, ALT, true, nullptr,
     [](Editor& e, std::uint16_t& Key) { e.togglePart(static_cast<CellPart>(Key - KEY_1)); },
     "on/off apply character, ink, paper, bright, flash"},
    // Flips and turns of the block being pasted or of the selected block.
    {KEY_H, KEY_H, CTRL | ALT, true, nullptr,
     [](Editor& e, std::uint16_t&) { e.transformBlockKey(Transform::FlipLeftRight); }, "flip the block left to right"},
    {KEY_V, KEY_V, CTRL | ALT, true, nullptr,
     [](Editor& e, std::uint16_t&) { e.transformBlockKey(Transform::FlipTopBottom); }, "flip the block top to bottom"},
    {KEY_PERIOD, KEY_PERIOD, CTRL | ALT, true, nullptr,
     [](Editor& e, std::uint16_t&) { e.transformBlockKey(Transform::TurnClockwise); },
     "turn the block 90\u00B0 clockwise"},
    {KEY_COMMA, KEY_COMMA, CTRL | ALT, true, nullptr,
     [](Editor& e, std::uint16_t&) { e.transformBlockKey(Transform::TurnAnticlockwise); },
     "turn the block 90\u00B0 anticlockwise"},
    {KEY_SLASH, KEY_SLASH, CTRL | ALT, true, nullptr,
     [](Editor& e, std::uint16_t&) { e.transformBlockKey(Transform::TurnHalf); }, "turn the block 180\u00B0"},
    // The reference picture under the screen.
    {KEY_R, KEY_R, CTRL | ALT, true, nullptr, [](Editor& e, std::uint16_t&) { e.referenceKey(); },
     "reference picture: load one, or show its window"},
    {KEY_B, KEY_B, CTRL | ALT, true, nullptr, [](Editor& e, std::uint16_t&) { e.toggleReference(); },
     "hide/show the reference picture"},
    {KEY_R, KEY_R, CTRL | ALT | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.removeReference(); },
     "remove the reference picture"},
    {KEY_I, KEY_I, CTRL | ALT, true, nullptr, [](Editor& e, std::uint16_t&) { e.traceReference(); },
     "trace: fit the reference picture into the block (or the screen)"},
    // The project's screens.
    {KEY_PAGE_DOWN, KEY_PAGE_DOWN, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.stepScreen(1); },
     "next screen"},
    {KEY_PAGE_UP, KEY_PAGE_UP, CTRL, true, nullptr, [](Editor& e, std::uint16_t&) { e.stepScreen(-1); },
     "previous screen"},
    {KEY_N, KEY_N, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.addScreen(); },
     "add an empty screen after this one"},
    {KEY_D, KEY_D, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.duplicateScreen(); },
     "duplicate this screen"},
    {KEY_O, KEY_O, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.toggleOnionSkin(); },
     "onion skin on/off: the previous screen faintly over this one"},
    {KEY_A, KEY_A, CTRL | SHIFT, true, nullptr, [](Editor& e, std::uint16_t&) { e.togglePlay(); },
     "play the screens in turn on/off"},
    {KEY_LEFT, KEY_DOWN, ANY_MODIFIERS, false, nullptr,
     [](Editor& e, std::uint16_t& Key) {
         // Left, Up, Right, Down
         constexpr std::int32_t dx[] = {-1, 0, 1, 0}, dy[] = {0, -1, 0, 1};
         e.moveKeyboardCursor(dx[Key - KEY_LEFT], dy[Key - KEY_LEFT]);
         Key = 0;
     },
     "move the keyboard cursor"},
    {KEY_ESC, KEY_ESC, ANY_MODIFIERS, false, nullptr, [](Editor& e, std::uint16_t&) { e.cancelSelectionAndPaste(); },
     "drop the selection and a waiting paste"},
    {KEY_F1, KEY_F1, ANY_MODIFIERS, false, nullptr, clickTool<Tool::HelpBTN>, "Help"},
    {KEY_F4, KEY_F4, ALT, true, nullptr, clickTool<Tool::Quit>, "Exit"},
};

// Names of keys and runs of keys, for the help window.
struct KeyName {
    std::uint16_t first, last;
    const char* name;
};
const KeyName KEY_NAMES[] = {
    {KEY_1, KEY_8, "1...8"}, {KEY_1, KEY_1 + CELL_PART_COUNT - 1, "1...5"}, {KEY_LEFT, KEY_DOWN, "arrows"},
    {KEY_ESC, KEY_ESC, "Esc"}, {KEY_F1, KEY_F1, "F1"},  {KEY_F4, KEY_F4, "F4"},
    {KEY_PERIOD, KEY_PERIOD, "."}, {KEY_COMMA, KEY_COMMA, ","}, {KEY_SLASH, KEY_SLASH, "/"},
    {KEY_PAGE_UP, KEY_PAGE_UP, "PageUp"}, {KEY_PAGE_DOWN, KEY_PAGE_DOWN, "PageDown"},
};

QString keysOf(const KeyCommand& command) {
    QString keys;
    if (command.modifiers != ANY_MODIFIERS) {
        if (command.modifiers & CTRL) keys += QStringLiteral("Ctrl+");
        if (command.modifiers & ALT) keys += QStringLiteral("Alt+");
        if (command.modifiers & SHIFT) keys += QStringLiteral("Shift+");
    }
    for (const KeyName& name : KEY_NAMES)
        if (name.first == command.first && name.last == command.last) return keys + QLatin1String(name.name);
    return keys + QChar(command.first);  // a letter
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
    {QStringLiteral("F2...F8"), QStringLiteral("UDG symbols")},
    {QStringLiteral("Shift+F1...F8"), QStringLiteral("inverse UDG symbols")},
    {QStringLiteral("letters, digits"), QStringLiteral("type the character (Shift, Caps Lock)")},
    {QStringLiteral("signs, Space"), QStringLiteral("type the sign on the key, a space")},
    {QStringLiteral("number pad"), QStringLiteral("type the character on the key")},
    {QStringLiteral("Ctrl+Shift+`"), QStringLiteral("type the pound sign")},
};

}  // namespace

std::vector<KeyHelp> keyHelp() {
    std::vector<KeyHelp> lines;
    for (const KeyCommand& command : KEY_COMMANDS) lines.push_back({keysOf(command), QLatin1String(command.help)});
    lines.insert(lines.end(), std::begin(TYPING_HELP), std::end(TYPING_HELP));
    return lines;
}

QString toolKeys(Tool tool) {
#define TOOL_CLICK(name, hint, x, kind, handler) &clickTool<Tool::name>,
    static constexpr std::array<void (*)(Editor&, std::uint16_t&), TOOL_COUNT> clicks = {TOOLBAR_BUTTONS(TOOL_CLICK)};
#undef TOOL_CLICK
    for (const KeyCommand& command : KEY_COMMANDS)
        if (command.run == clicks[static_cast<int>(tool)]) return keysOf(command);
    return {};
}

void Editor::FormKeyDown(std::uint16_t& Key, ShiftState Shift, bool capsLock) {
    const bool FLAG_CAPS = capsLock;
    bool FLAG_HOT_KEY = false;
    const std::uint16_t pressed = Key;
    // Any key stops Play; its own key then does not start it again.
    if (screenShow().playing) {
        stopPlay();
        if (pressed == KEY_A && Shift == (CTRL | SHIFT)) {
            Key = 0;
            return;
        }
    }

    for (const KeyCommand& command : KEY_COMMANDS) {
        if (pressed < command.first || pressed > command.last) continue;
        if (command.modifiers != ANY_MODIFIERS && command.modifiers != Shift) continue;
        if (command.applies && !command.applies(*this)) continue;
        command.run(*this, Key);
        FLAG_HOT_KEY = command.hotKey;
        break;
    }

    const std::optional<std::int32_t> typed = typedGlyph(pressed, Shift, FLAG_CAPS, FLAG_HOT_KEY);
    const bool FLAG = typed.has_value();
    if (FLAG) pen_.NSIMBOL = *typed;
    if (pressed == KEY_SPACE) Key = 0;

    // The cursor may have been left over the monitor's margin by the pointer.
    pointer_.ZX = std::clamp(pointer_.ZX, 0, COLUMNS - 1);
    pointer_.ZY = std::clamp(pointer_.ZY, 0, ROWS - 1);
    showCursorCell(false);
    announcePen();
    markGlyph(pen_.NSIMBOL);

    if (FLAG) {
        // Each typed symbol is an action of its own.
        edit(EditKind::Single).setCell(cellIndex(pointer_.ZX, pointer_.ZY), pen_.NSIMBOL, pen_.ATRIBUT);
        showCursorCell(true);
        if (pointer_.ZX != COLUMNS - 1) ++pointer_.ZX;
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
