#include "key_map.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <unordered_map>

namespace mosaikon {

namespace {

constexpr std::uint16_t KEY_0 = 48, KEY_9 = 57;

// Both characters of a key of the US layout map to the same code, so that
// Shift+1 (Qt::Key_Exclam) is key 49 with Shift, as the typing table expects.
const std::unordered_map<int, std::uint16_t>& keyCodes() {
    static const std::unordered_map<int, std::uint16_t> codes = [] {
        std::unordered_map<int, std::uint16_t> m = {
            {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
            {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},
            {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
            {Qt::Key_CapsLock, 20},     {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},
            {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
            {Qt::Key_Home, 36},         {Qt::Key_Left, 37},        {Qt::Key_Up, 38},
            {Qt::Key_Right, 39},        {Qt::Key_Down, 40},        {Qt::Key_Insert, 45},
            {Qt::Key_Delete, 46},       {Qt::Key_Meta, 91},
            // Shifted digits.
            {Qt::Key_ParenRight, 48},   {Qt::Key_Exclam, 49},      {Qt::Key_At, 50},
            {Qt::Key_NumberSign, 51},   {Qt::Key_Dollar, 52},      {Qt::Key_Percent, 53},
            {Qt::Key_AsciiCircum, 54},  {Qt::Key_Ampersand, 55},   {Qt::Key_Asterisk, 56},
            {Qt::Key_ParenLeft, 57},
            // Punctuation keys, unshifted and shifted.
            {Qt::Key_Semicolon, 186},   {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
            {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
            {Qt::Key_Minus, 189},       {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
            {Qt::Key_Greater, 190},     {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
            {Qt::Key_QuoteLeft, 192},   {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
            {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
            {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
            {Qt::Key_QuoteDbl, 222},
        };
        // Qt numbers digits, letters and function keys without gaps, so an offset is enough:
        // Qt::Key_C gives 65 + 2 = 67 and Qt::Key_F5 gives 112 + 4 = 116.
        for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) m[k] = static_cast<std::uint16_t>(48 + k - Qt::Key_0);
        for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) m[k] = static_cast<std::uint16_t>(65 + k - Qt::Key_A);
        for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) m[k] = static_cast<std::uint16_t>(112 + k - Qt::Key_F1);
        return m;
    }();
    return codes;
}

// A number-pad key is not the main-row key with the same character: with Num Lock
// on it has codes of its own; with Num Lock off (navigation keys) it has none.
std::uint16_t numberPadCode(int key) {
    // A 7 on the pad gives KEY_NUMPAD0 + 7, where the main row's 7 gives 48 + 7 = 55.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::uint16_t>(KEY_NUMPAD0 + key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk: return KEY_MULTIPLY;
        case Qt::Key_Plus: return KEY_ADD;
        case Qt::Key_Minus: return KEY_SUBTRACT;
        // Some keyboard layouts have a comma on the pad's decimal key, so both characters mean
        // that key.
        case Qt::Key_Period:
        case Qt::Key_Comma: return KEY_DECIMAL;
        case Qt::Key_Slash: return KEY_DIVIDE;
        // Unlike the other pad keys here, Enter shares its code with the main Return key.
        case Qt::Key_Enter: return 13;
        default: return 0;
    }
}

// The Caps Lock bit in the modifier state that X11 sends with a key event.
constexpr quint32 X11_LOCK_MASK = 0x2;

bool capsLockOf(const QKeyEvent& event, bool shift) {
    // On X11 the state comes with the event itself, so it is known for digits and arrows too.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return event.nativeModifiers() & X11_LOCK_MASK;
    // Elsewhere only a letter tells: its case disagrees with Shift when Caps Lock is on.
    const QString text = event.text();
    // A digit, an arrow or a key without text gives no evidence and counts as Caps Lock off.
    if (text.size() != 1 || !text[0].isLetter()) return false;
    // With Caps Lock on, the A key alone gives "A" (upper, no Shift) and with Shift gives "a"
    // (lower, Shift): the two sides differ both times, so the result is true.
    return text[0].isUpper() != shift;
}

}  // namespace

// Other modifiers, such as Meta, are dropped.
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers) {
    ShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= SHIFT;
    if (modifiers & Qt::ControlModifier) shift |= CTRL;
    if (modifiers & Qt::AltModifier) shift |= ALT;
    return shift;
}

KeyDown mapKey(const QKeyEvent& event) {
    KeyDown down;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Tested first because Qt reports the same key value for a digit on the pad and in the main
    // row; only this flag tells them apart.
    if (modifiers & Qt::KeypadModifier) {
        down.Key = numberPadCode(event.key());
    } else if (const auto found = keyCodes().find(event.key()); found != keyCodes().end()) {
        down.Key = found->second;
    }
    // Filled in even when Key stayed 0, so the modifiers are known for a key without a code.
    down.Shift = shiftStateOf(modifiers);
    down.capsLock = capsLockOf(event, modifiers & Qt::ShiftModifier);
    return down;
}

QKeySequence keySequence(const CommandKey& key) {
    // The Qt key of the code: a letter's or a digit's own (Qt's codes are theirs), else the
    // lowest of those mapped to it, so that the choice does not hang on the map's order.
    int qtKey = key.first;
    if (!((key.first >= KEY_A && key.first <= KEY_Z) || (key.first >= KEY_0 && key.first <= KEY_9))) {
        qtKey = Qt::Key_unknown;
        for (const auto& [qt, code] : keyCodes())
            if (code == key.first) qtKey = std::min(qtKey, qt);
    }
    Qt::KeyboardModifiers modifiers;
    if (key.modifiers & CTRL) modifiers |= Qt::ControlModifier;
    if (key.modifiers & ALT) modifiers |= Qt::AltModifier;
    if (key.modifiers & SHIFT) modifiers |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(qtKey)));
}

MouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Other;
    }
}

}  // namespace mosaikon
