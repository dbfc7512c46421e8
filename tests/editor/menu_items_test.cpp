// A menu item runs its command as the command's key does, and the menu bar's
// description shows each on/off command's check mark and which items are offered.
#include <gtest/gtest.h>

#include "commands/menus.h"
#include "editor/menu_description.h"
#include "editor_fixture.h"

namespace mosaikon {
namespace {

class MenuItemsTest : public EditorTest {
protected:
    MenuItemState state(CommandId id, int n = 0) const {
        const std::vector<MenuItem>& items = menuItems();
        const std::vector<MenuItemState> states = describeMenuItems(editor);
        EXPECT_EQ(states.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].id == id && items[i].n == n) return states[i];
        ADD_FAILURE() << "no item";
        return {};
    }
};

// Each on/off command's item turns it on and off, and its check mark shows what the editor has.
TEST_F(MenuItemsTest, OnOffItemsShowTheirState) {
    const struct {
        CommandId id;
        int n;
        bool (*on)(const Editor& e);
    } CASES[] = {
        {CommandId::Grid, 0, [](const Editor& e) { return e.modes().GRIDON; }},
        {CommandId::SelectMode, 0, [](const Editor& e) { return e.modes().SELECTBTNON; }},
        {CommandId::Pipette, 0, [](const Editor& e) { return e.modes().PIPETTEBTNON; }},
        {CommandId::Blink, 0, [](const Editor& e) { return e.flash().FLASHBTNON; }},
        {CommandId::Bright, 0, [](const Editor& e) { return (e.pen().ATRIBUT & BRIGHT_BIT) != 0; }},
        {CommandId::FlashPen, 0, [](const Editor& e) { return (e.pen().ATRIBUT & FLASH_BIT) != 0; }},
        {CommandId::BlockPixels, 0,
         [](const Editor& e) { return e.drawingTools().resolution == Resolution::BlockPixels; }},
        {CommandId::ZxPixels, 0, [](const Editor& e) { return e.drawingTools().resolution == Resolution::ZxPixels; }},
        {CommandId::Parts, 0, [](const Editor& e) { return e.drawingTools().parts.character; }},
        {CommandId::Parts, 4, [](const Editor& e) { return e.drawingTools().parts.flash; }},
        {CommandId::OnionSkin, 0, [](const Editor& e) { return e.screenShow().onionSkin; }},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(static_cast<int>(c.id) * 10 + c.n);
        const bool before = c.on(editor);
        EXPECT_TRUE(state(c.id, c.n).checkable);
        EXPECT_EQ(state(c.id, c.n).checked, before);
        editor.runMenuItem(c.id, c.n);
        EXPECT_NE(c.on(editor), before);
        EXPECT_EQ(state(c.id, c.n).checked, !before);
        editor.runMenuItem(c.id, c.n);
        EXPECT_EQ(c.on(editor), before);
        EXPECT_EQ(state(c.id, c.n).checked, before);
    }
    // The mirror steps through three ways before it is off again: checked in each of them.
    for (int press = 1; press <= 4; ++press) {
        editor.runMenuItem(CommandId::Mirror, 0);
        EXPECT_EQ(state(CommandId::Mirror).checked, press < 4) << press;
    }
    // A command that is not on or off has no mark.
    EXPECT_FALSE(state(CommandId::Save).checkable);
    EXPECT_FALSE(state(CommandId::FlipLeftRight).checkable);
}

// The run's items are the run's keys: the nth item does what the nth key does.
TEST_F(MenuItemsTest, RunItemsAreTheirKeys) {
    editor.runMenuItem(CommandId::Ink, 2);
    EXPECT_EQ(editor.pen().ATRIBUT & 7, 2);
    EXPECT_TRUE(state(CommandId::Ink, 2).checked);
    EXPECT_FALSE(state(CommandId::Ink, 0).checked);
    press(KEY_1 + 5, CTRL);
    EXPECT_TRUE(state(CommandId::Ink, 5).checked);
    // The palette lists the papers in reverse: the first item is white, colour 7.
    editor.runMenuItem(CommandId::Paper, 0);
    EXPECT_EQ((editor.pen().ATRIBUT >> 3) & 7, 7);
    EXPECT_TRUE(state(CommandId::Paper, 0).checked);
    editor.runMenuItem(CommandId::Rectangle, 0);
    EXPECT_EQ(editor.drawingTools().active, DrawingTool::Rectangle);
    EXPECT_TRUE(state(CommandId::Rectangle).checked);
    EXPECT_FALSE(state(CommandId::Pen).checked);
}

// An item is offered where its button is enabled and its key would act: Undo once
// there is something to undo, Cut and Copy with a selected block only.
TEST_F(MenuItemsTest, ItemsOfferedWhereTheCommandActs) {
    EXPECT_FALSE(state(CommandId::Undo).enabled);
    EXPECT_FALSE(state(CommandId::Cut).enabled);
    EXPECT_FALSE(state(CommandId::Copy).enabled);
    EXPECT_TRUE(state(CommandId::Grid).enabled);
    editor.runMenuItem(CommandId::SelectAll, 0);
    EXPECT_TRUE(state(CommandId::Cut).enabled);
    EXPECT_TRUE(state(CommandId::Copy).enabled);
    editor.runMenuItem(CommandId::FillScreen, 0);
    EXPECT_TRUE(state(CommandId::Undo).enabled);
}

// A row that only shows a window goes to the window's host, as its key and button do.
TEST_F(MenuItemsTest, WindowItemsGoToTheHost) {
    editor.runMenuItem(CommandId::Help, 0);
    editor.runMenuItem(CommandId::ShowScreens, 0);
    EXPECT_EQ(host.helpShown, 1);
    EXPECT_EQ(host.screensShown, 1);
}

}  // namespace
}  // namespace mosaikon
