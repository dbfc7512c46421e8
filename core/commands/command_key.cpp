/*
 * Builds the words that hints and the help window show for a command's key. Both keyWords
 * overloads join a modifier prefix to a key name; they differ in naming the whole run or one key
 * of it.
 */
#include "commands/command_key.h"

#include "drawing/drawing_tools.h"

namespace mosaikon {

namespace {

// Names of keys and runs of keys that are not a letter.
struct KeyName {
    std::uint16_t first, last;
    const char* name;
};
// Both ends must match, so the arrows' run and the Left key alone have separate rows. A key that
// is neither letter nor digit needs a row: without one, KEY_F1 (112) would read as "p".
constexpr KeyName KEY_NAMES[] = {
    {KEY_1, KEY_8, "1...8"}, {KEY_1, KEY_1 + CELL_PART_COUNT - 1, "1...5"}, {KEY_LEFT, KEY_DOWN, "arrows"},
    {KEY_ESC, KEY_ESC, "Esc"}, {KEY_F1, KEY_F1, "F1"},  {KEY_F4, KEY_F4, "F4"}, {KEY_F9, KEY_F9, "F9"},
    {KEY_PERIOD, KEY_PERIOD, "."}, {KEY_COMMA, KEY_COMMA, ","}, {KEY_SLASH, KEY_SLASH, "/"},
    {KEY_PAGE_UP, KEY_PAGE_UP, "PageUp"}, {KEY_PAGE_DOWN, KEY_PAGE_DOWN, "PageDown"},
    {KEY_INSERT, KEY_INSERT, "Insert"}, {KEY_DELETE, KEY_DELETE, "Delete"}, {KEY_LEFT, KEY_LEFT, "Left"},
    {KEY_UP, KEY_UP, "Up"}, {KEY_RIGHT, KEY_RIGHT, "Right"}, {KEY_DOWN, KEY_DOWN, "Down"},
};

QString modifierWords(int modifiers) {
    QString words;
    // ANY_MODIFIERS is -1, with every bit set, so the tests below would name all three modifiers.
    if (modifiers == ANY_MODIFIERS) return words;
    if (modifiers & CTRL) words += QStringLiteral("Ctrl+");
    if (modifiers & ALT) words += QStringLiteral("Alt+");
    if (modifiers & SHIFT) words += QStringLiteral("Shift+");
    return words;
}

QString keyName(std::uint16_t first, std::uint16_t last) {
    for (const KeyName& name : KEY_NAMES)
        if (name.first == first && name.last == last) return QLatin1String(name.name);
    return QChar(first);  // a letter or a digit
}

}  // namespace

QString keyWords(const CommandKey& key) { return modifierWords(key.modifiers) + keyName(key.first, key.last); }

QString keyWords(const CommandKey& key, int n) {
    // `n` counts from 0 and isn't checked against `last`: for Parts, 2 gives "Alt+3".
    const auto code = static_cast<std::uint16_t>(key.first + n);
    return modifierWords(key.modifiers) + keyName(code, code);
}

}  // namespace mosaikon
