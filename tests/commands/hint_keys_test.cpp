// A side window's hint names a key by the table's words; pressed on the main
// window, the key so named must do what the control does.
#include <gtest/gtest.h>

#include "commands/commands.h"
#include "describe/drawing_tools_description.h"
#include "describe/screens_description.h"
#include "editor/editor.h"
#include "recording_host.h"

namespace mosaikon {
namespace {

struct NamedKey {
    std::uint16_t code = 0;
    ShiftState shift = 0;
};

// The main window's key that `words` names ("Ctrl+Shift+R", "Alt+2"); none when no key is so named.
std::optional<NamedKey> keyNamed(const QString& words) {
    for (const Command& row : commands()) {
        if (row.window != CommandWindow::Main || !row.key.has() || row.key.modifiers == ANY_MODIFIERS) continue;
        for (int n = 0; n <= row.key.last - row.key.first; ++n)
            if (keyWords(row.key, n) == words)
                return NamedKey{static_cast<std::uint16_t>(row.key.first + n),
                                static_cast<ShiftState>(row.key.modifiers)};
    }
    return std::nullopt;
}

class HintKeysTest : public ::testing::Test {
protected:
    RecordingHost host;
    Editor editor{host};

    void press(NamedKey key) {
        std::uint16_t code = key.code;
        editor.FormKeyDown(code, key.shift, false);
    }
};

TEST_F(HintKeysTest, EachDrawingToolsKeyChecksItsControl) {
    for (const ToolControl& control : describeDrawingTools(editor.drawingTools())) {
        SCOPED_TRACE(control.text.toStdString());
        QString words = control.key;
        const bool again = words.endsWith(QStringLiteral(" again"));
        if (again) words.chop(6);
        const std::optional<NamedKey> key = keyNamed(words);
        ASSERT_TRUE(key) << words.toStdString();
        EXPECT_TRUE(control.hint.endsWith(QStringLiteral("(%1)").arg(control.key)));
        const auto checked = [&] {
            for (const ToolControl& c : describeDrawingTools(editor.drawingTools()))
                if (c.id == control.id) return c.checked;
            return false;
        };
        const bool before = checked();
        press(*key);
        // "again": a first press may only choose the shape; the press again fills it.
        if (again && checked() == before) press(*key);
        // A tool or a choice becomes the one chosen; a check box turns over.
        EXPECT_EQ(checked(), control.isTool || control.isChoice || !before);
    }
}

TEST_F(HintKeysTest, TheScreensWindowsMainWindowKeysAddScreens) {
    int screens = 1;
    for (const ScreensControl& control : describeScreens(editor, {}).controls) {
        if (control.id != ScreensControlId::Add && control.id != ScreensControlId::Duplicate) continue;
        const std::optional<NamedKey> key = keyNamed(control.key);
        ASSERT_TRUE(key) << control.key.toStdString();
        press(*key);
        EXPECT_EQ(editor.project().screenCount(), ++screens) << control.key.toStdString();
    }
    EXPECT_EQ(screens, 3);
}

}  // namespace
}  // namespace mosaikon
