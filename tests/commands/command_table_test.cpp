// The command table is the one list of commands: its rows must be complete and
// agree with each other, since the toolbar, the keys and every hint are made of them.
#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "commands/commands.h"
#include "editor/command_handlers.h"

namespace mosaikon {
namespace {

// Whether one set of modifiers held reaches both keys.
bool modifiersOverlap(const CommandKey& a, const CommandKey& b) {
    if (a.modifiers != ANY_MODIFIERS && b.modifiers != ANY_MODIFIERS) return a.modifiers == b.modifiers;
    // Each leaves at most one set to another row: some set reaches both.
    if (a.modifiers == ANY_MODIFIERS && b.modifiers == ANY_MODIFIERS) return true;
    const CommandKey& any = a.modifiers == ANY_MODIFIERS ? a : b;
    const CommandKey& exact = a.modifiers == ANY_MODIFIERS ? b : a;
    return exact.modifiers != any.except;
}

// A key pressed with a modifier set reaches one command at most, in each window.
TEST(CommandTableTest, EachKeyIsBoundOncePerModifierSet) {
    const auto rows = commands();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const CommandKey &a = rows[i].key, &b = rows[j].key;
            if (!a.has() || !b.has() || rows[i].window != rows[j].window) continue;
            const bool sameKey = a.first <= b.last && b.first <= a.last;
            EXPECT_FALSE(sameKey && modifiersOverlap(a, b))
                << keyWords(a).toStdString() << " is bound twice: rows " << i << " and " << j;
        }
}

// Every place on the toolbar has one button, left to right in the order of the places,
// with an icon that the resources carry.
TEST(CommandTableTest, EachToolbarPlaceHasOneButtonWithAnIcon) {
    std::set<int> places;
    int lastX = -1;
    QFile resources(QStringLiteral(MOSAIKON_SOURCE "/resources/resources.qrc"));
    ASSERT_TRUE(resources.open(QIODevice::ReadOnly));
    const QByteArray listed = resources.readAll();
    for (int i = 0; i < TOOL_COUNT; ++i) {
        const Tool tool = static_cast<Tool>(i);
        const Command& row = toolCommand(tool);
        const QString icon = QStringLiteral("icons/%1.svg").arg(QString::fromLatin1(toolName(tool)).toLower());
        SCOPED_TRACE(icon.toStdString());
        EXPECT_EQ(row.toolbar.tool, tool);
        EXPECT_GT(row.toolbar.x, lastX);
        lastX = row.toolbar.x;
        EXPECT_TRUE(QFile::exists(QStringLiteral(MOSAIKON_SOURCE "/resources/") + icon));
        EXPECT_TRUE(listed.contains(icon.toUtf8()));
    }
    for (const Command& row : commands())
        if (row.toolbar.has()) { EXPECT_TRUE(places.insert(static_cast<int>(row.toolbar.tool)).second); }
    EXPECT_EQ(places.size(), static_cast<std::size_t>(TOOL_COUNT));
}

// A button's states and a key's condition are given only where there is a button or a
// key (that each row has one handler, the editor's or the app's, is checked as it compiles).
TEST(CommandTableTest, EachRowHasItsStatesWhereTheyShow) {
    for (const Command& row : commands()) {
        const CommandHandler& handler = commandHandler(row.id);
        SCOPED_TRACE(static_cast<int>(row.id));
        EXPECT_EQ(handler.id, row.id);
        EXPECT_TRUE(row.key.has() || row.toolbar.has()) << "a command nothing runs";
        if (!row.toolbar.has()) { EXPECT_TRUE(handler.enabled == nullptr && handler.down == nullptr); }
        if (!row.key.has()) { EXPECT_EQ(handler.keyApplies, nullptr); }
        // A side window makes its buttons of its rows: each has a text and a hint.
        if (row.window == CommandWindow::SymbolEditor) { EXPECT_TRUE(row.button && *row.words); }
        // The main window's keys are listed in the help window with their words.
        if (row.window == CommandWindow::Main && row.key.has()) { EXPECT_TRUE(*row.words); }
    }
}

TEST(CommandTableTest, KeyWords) {
    const struct {
        CommandId id;
        int n;  // -1: the whole run
        const char* words;
    } CASES[] = {
        {CommandId::Save, -1, "Ctrl+S"},
        {CommandId::SaveAs, -1, "Ctrl+Shift+S"},
        {CommandId::RemoveReference, -1, "Ctrl+Alt+Shift+R"},
        {CommandId::TurnClockwise, -1, "Ctrl+Alt+."},
        {CommandId::NextScreen, -1, "Ctrl+PageDown"},
        {CommandId::Ink, -1, "Ctrl+1...8"},
        {CommandId::Parts, -1, "Alt+1...5"},
        {CommandId::Parts, 2, "Alt+3"},
        {CommandId::MoveCursor, -1, "arrows"},
        {CommandId::Roll, -1, "Alt+arrows"},
        {CommandId::Roll, 2, "Alt+Right"},
        {CommandId::Mirror, -1, "Ctrl+Shift+M"},
        {CommandId::Help, -1, "F1"},
        {CommandId::Quit, -1, "Alt+F4"},
        {CommandId::RunInEmulator, -1, "F9"},
        {CommandId::ScreenDelete, -1, "Delete"},
    };
    for (const auto& c : CASES)
        EXPECT_EQ(c.n < 0 ? keyWords(c.id) : keyWords(c.id, c.n), QString::fromUtf8(c.words)) << c.words;
}

}  // namespace
}  // namespace mosaikon
