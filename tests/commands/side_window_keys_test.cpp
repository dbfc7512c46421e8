// Which keys pressed in a side window go on to the main window: its command keys do,
// the side window's own keys and every key that would type into the cells do not.
#include <gtest/gtest.h>

#include <optional>

#include "commands/commands.h"

namespace mosaikon {
namespace {

constexpr std::uint16_t KEY_SPACE = 32, KEY_3 = 51, KEY_2 = 50, KEY_F2 = 113;

struct ForwardCase {
    const char* name;
    std::optional<CommandWindow> own;
    std::uint16_t key;
    ShiftState shift;
    std::optional<CommandId> forwarded;  // none: the key stays the side window's
};

TEST(SideWindowKeysTest, ForwardingTable) {
    using enum CommandId;
    constexpr auto SYMBOLS = CommandWindow::SymbolEditor, SCREENS = CommandWindow::ScreenList;
    const ForwardCase cases[] = {
        // The main window's command keys, from every side window.
        {"grid from the help window", std::nullopt, KEY_G, CTRL | SHIFT, Grid},
        {"grid from the symbol editor", SYMBOLS, KEY_G, CTRL | SHIFT, Grid},
        {"grid from the Screens window", SCREENS, KEY_G, CTRL | SHIFT, Grid},
        {"Undo from the Screens window: the drawing's", SCREENS, KEY_Z, CTRL, Undo},
        {"Undo from the reference window", std::nullopt, KEY_Z, CTRL, Undo},
        {"Save from the Screens window", SCREENS, KEY_S, CTRL, Save},
        {"ink 3 from the symbol editor", SYMBOLS, KEY_3, CTRL, Ink},
        {"the second part from the help window", std::nullopt, KEY_2, ALT, Parts},
        {"a turn of the block", SYMBOLS, KEY_PERIOD, CTRL | ALT, TurnClockwise},
        {"Help", SCREENS, KEY_F1, 0, Help},
        {"a roll, beside the symbol editor's own arrows", SYMBOLS, KEY_LEFT, ALT, Roll},
        {"the mirror from the Screens window", SCREENS, KEY_M, CTRL | SHIFT, Mirror},
        // The side windows' own rows.
        {"the symbol editor's glyph Undo", SYMBOLS, KEY_Z, CTRL, std::nullopt},
        {"the symbol editor's Save font", SYMBOLS, KEY_S, CTRL, std::nullopt},
        {"the symbol editor's Restore all, not the rectangle", SYMBOLS, KEY_R, CTRL | SHIFT, std::nullopt},
        {"the symbol editor's Next glyph, not the next screen", SYMBOLS, KEY_PAGE_DOWN, 0, std::nullopt},
        {"the Screens window's Delete", SCREENS, KEY_DELETE, 0, std::nullopt},
        {"the Screens window's Undo delete", SCREENS, KEY_INSERT, 0, std::nullopt},
        // Keys that stay in the window they are pressed in.
        {"Escape closes a dialog", std::nullopt, KEY_ESC, 0, std::nullopt},
        {"Ctrl+Escape", SCREENS, KEY_ESC, CTRL, std::nullopt},
        {"the arrows move in the window", std::nullopt, KEY_LEFT, 0, std::nullopt},
        {"Ctrl+Down", SCREENS, KEY_DOWN, CTRL, std::nullopt},
        {"Alt+F4 closes the window it is pressed in", std::nullopt, KEY_F4, ALT, std::nullopt},
        // Typing never reaches the cells from a side window.
        {"a letter", std::nullopt, KEY_Q, 0, std::nullopt},
        {"a capital", SCREENS, KEY_A, SHIFT, std::nullopt},
        {"a digit", SYMBOLS, KEY_3, 0, std::nullopt},
        {"a space", SCREENS, KEY_SPACE, 0, std::nullopt},
        {"a block graphic", std::nullopt, KEY_F2, 0, std::nullopt},
        {"Shift+F1 types a block graphic beside Help", std::nullopt, KEY_F1, SHIFT, std::nullopt},
        {"the symbol editor's letter key", SYMBOLS, KEY_I, 0, std::nullopt},
    };
    for (const ForwardCase& c : cases) {
        const Command* row = forwardedKey(c.own, c.key, c.shift);
        EXPECT_EQ(row ? std::optional(row->id) : std::nullopt, c.forwarded) << c.name;
    }
}

// However the table changes, a side window's own key is never taken from it.
TEST(SideWindowKeysTest, NoOwnRowIsForwarded) {
    for (const Command& row : commands()) {
        if (row.window == CommandWindow::Main || !row.key.has()) continue;
        for (std::uint16_t key = row.key.first; key <= row.key.last; ++key)
            EXPECT_EQ(forwardedKey(row.window, key, static_cast<ShiftState>(row.key.modifiers)), nullptr)
                << keyWords(row.key).toStdString();
    }
}

}  // namespace
}  // namespace mosaikon
