// The menu bar is made from the table of commands: every command of the main window
// is an item (or its row says why not), every item is a command, and each item shows
// the key that runs its command.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "commands/menus.h"

namespace mosaikon {
namespace {

int runLength(const CommandKey& key) { return key.last - key.first + 1; }

// The letter after "&", the one that chooses the item (or opens the menu) from the keyboard.
QChar mnemonic(const QString& text) {
    const qsizetype at = text.indexOf(u'&');
    return at < 0 || at + 1 >= text.size() ? QChar() : text[at + 1].toLower();
}

TEST(MenuTableTest, EveryMainWindowCommandIsAnItemOrSaysWhyNot) {
    for (const Command& row : commands()) {
        SCOPED_TRACE(static_cast<int>(row.id));
        const MenuPlace& place = row.menu;
        if (row.window != CommandWindow::Main) {
            // A side window's keys are its own and show on its buttons or in its hint.
            EXPECT_FALSE(place.has());
            continue;
        }
        if (!place.has()) {
            ASSERT_NE(place.noItem, nullptr) << "a command of the main window with no item and no reason";
            EXPECT_GT(QString::fromUtf8(place.noItem).size(), 10);
            continue;
        }
        EXPECT_EQ(place.noItem, nullptr);
        ASSERT_NE(place.text, nullptr);
        // A run of keys is a submenu of one item a key; a single key is one item.
        const bool run = row.key.has() && runLength(row.key) > 1;
        EXPECT_EQ(place.runNames.size(), run ? static_cast<std::size_t>(runLength(row.key)) : 0u);
    }
}

TEST(MenuTableTest, EveryItemIsACommandWithItsKey) {
    std::map<CommandId, std::set<int>> shown;
    for (const MenuItem& item : menuItems()) {
        const Command& row = command(item.id);
        SCOPED_TRACE(item.text.toStdString());
        EXPECT_EQ(item.menu, row.menu.menu);
        EXPECT_TRUE(shown[item.id].insert(item.n).second) << "an item shown twice";
        if (!row.key.has()) {
            EXPECT_TRUE(item.keyWords.isEmpty());
        } else if (runLength(row.key) > 1) {
            EXPECT_EQ(item.keyWords, keyWords(row.key, item.n));
            EXPECT_EQ(item.submenu, QString::fromUtf8(row.menu.text));
        } else {
            EXPECT_EQ(item.keyWords, keyWords(row.key));
            EXPECT_TRUE(item.submenu.isEmpty());
        }
    }
    for (const Command& row : commands()) {
        if (!row.menu.has()) continue;
        const int items = row.menu.runNames.empty() ? 1 : static_cast<int>(row.menu.runNames.size());
        EXPECT_EQ(shown[row.id].size(), static_cast<std::size_t>(items)) << static_cast<int>(row.id);
    }
}

// The menus stand in their order, each item once in its menu's order of places, and
// a separator only between two groups of the same menu.
TEST(MenuTableTest, MenusAndItemsInOrder) {
    const std::vector<MenuItem>& items = menuItems();
    ASSERT_FALSE(items.empty());
    std::set<Menu> menus;
    for (std::size_t i = 0; i < items.size(); ++i) {
        menus.insert(items[i].menu);
        if (i == 0) continue;
        const MenuItem &before = items[i - 1], &item = items[i];
        EXPECT_LE(static_cast<int>(before.menu), static_cast<int>(item.menu));
        const int placeBefore = command(before.id).menu.place, place = command(item.id).menu.place;
        if (before.menu == item.menu) {
            EXPECT_LE(placeBefore, place);
            EXPECT_EQ(item.separatorBefore, placeBefore / 10 != place / 10) << item.text.toStdString();
        } else {
            EXPECT_FALSE(item.separatorBefore);
        }
    }
    EXPECT_EQ(menus.size(), static_cast<std::size_t>(MENU_COUNT)) << "a menu without an item";
    EXPECT_FALSE(items.front().separatorBefore);
}

// Alt with a menu's letter opens the menu; no command of the main window has that key,
// so the Alt keys of the table (Alt+1...5, Alt+F4) keep working. Within an open menu
// each letter chooses one item.
TEST(MenuTableTest, LettersOpenAndChooseOneEach) {
    std::set<QChar> titles;
    for (int m = 1; m <= MENU_COUNT; ++m) {
        const QString title = menuTitle(static_cast<Menu>(m));
        const QChar letter = mnemonic(title);
        ASSERT_TRUE(letter.isLetter()) << title.toStdString();
        EXPECT_TRUE(titles.insert(letter).second) << title.toStdString();
        const auto code = static_cast<std::uint16_t>(letter.toUpper().unicode());
        EXPECT_EQ(keyCommand(CommandWindow::Main, code, ALT), nullptr) << title.toStdString();
    }
    std::map<QString, std::set<QChar>> letters;  // by menu title and submenu
    for (const MenuItem& item : menuItems()) {
        const QString text = item.submenu.isEmpty() ? item.text : item.submenu;
        const QString menu = menuTitle(item.menu);
        if (!item.submenu.isEmpty() && item.n > 0) continue;  // the submenu's title counts once
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text.count(u'&'), 1);
        EXPECT_TRUE(letters[menu].insert(mnemonic(text)).second) << "a letter taken twice in " << menu.toStdString();
    }
}

// Some items as the user reads them: the text, the key, the submenu.
TEST(MenuTableTest, ItemsAsShown) {
    const struct {
        Menu menu;
        const char* submenu;
        const char* text;
        const char* keys;
    } CASES[] = {
        {Menu::File, "", "&Import...", "Ctrl+I"},
        {Menu::File, "", "E&xit", "Alt+F4"},
        {Menu::Edit, "", "&Undo", "Ctrl+Z"},
        {Menu::Edit, "", "Dr&op selection and paste", "Esc"},
        {Menu::View, "", "&Grid", "Ctrl+Shift+G"},
        {Menu::View, "", "&Onion skin", "Ctrl+Shift+O"},
        {Menu::Draw, "", "Flip left to rig&ht", "Ctrl+Alt+H"},
        {Menu::Draw, "", "Turn &180\u00B0", "Ctrl+Alt+/"},
        {Menu::Draw, "&Ink", "Black", "Ctrl+1"},
        {Menu::Draw, "&Ink", "White", "Ctrl+8"},
        {Menu::Draw, "P&aper", "White", "Ctrl+Shift+1"},
        {Menu::Draw, "Appl&y", "Flash", "Alt+5"},
        {Menu::ScreensMenu, "", "&Next screen", "Ctrl+PageDown"},
        {Menu::ScreensMenu, "", "&Screens window", ""},
        {Menu::Tools, "", "&Trace the reference picture", "Ctrl+Alt+I"},
        {Menu::Tools, "", "&Symbol editor", ""},
        {Menu::Help, "", "&Help", "F1"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.text);
        const auto found = std::ranges::find_if(menuItems(), [&](const MenuItem& item) {
            return item.menu == c.menu && item.submenu == QString::fromUtf8(c.submenu) &&
                   item.text == QString::fromUtf8(c.text);
        });
        ASSERT_NE(found, menuItems().end());
        EXPECT_EQ(found->keyWords, QString::fromUtf8(c.keys));
    }
}

}  // namespace
}  // namespace mosaikon
