// Every text the windows show as the user meets them (titles, buttons, labels,
// hints, the help text, the status bar, the file dialogs' titles and filters)
// decodes as UTF-8 and calls block graphics by their name.
#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>

#include "gui_fixture.h"
#include "help_window.h"
#include "reference_window.h"
#include "shown_text_check.h"
#include "symbol_editor_window.h"

namespace mosaikon {
namespace {

// The texts of a window and of everything on it.
void gatherTexts(QWidget* top, QStringList& texts) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        texts << w->windowTitle() << w->toolTip() << w->statusTip() << w->accessibleName();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) texts << memo->toPlainText().split(QLatin1Char('\n'));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text() << list->item(i)->toolTip();
        if (auto* bar = qobject_cast<QStatusBar*>(w)) texts << bar->currentMessage();
        for (QAction* action : w->actions()) texts << action->text() << action->toolTip();
    }
}

class ShownTextsTest : public GuiTest {
protected:
    // The title and filters of the file dialog that `open` shows, which is then cancelled.
    void gatherDialog(const std::function<void()>& open, const char* what) {
        bool shown = false;
        whenModalShows<QFileDialog>([this, &shown](QFileDialog* dialog) {
            texts << dialog->windowTitle() << dialog->nameFilters();
            shown = true;
            dialog->reject();
        });
        open();
        EXPECT_TRUE(shown) << what;
    }

    QStringList texts;
};

TEST_F(ShownTextsTest, EveryWindowAndDialogShowsItsWordsDecodedAsUtf8) {
    clickTool(Tool::HelpBTN);
    clickTool(Tool::ToolsBTN);
    clickTool(Tool::BaseBTN);
    clickTool(Tool::EditorSymbolBTN);
    auto* symbols = window->findChild<SymbolEditorWindow*>();
    ASSERT_NE(symbols, nullptr);
    ASSERT_TRUE(window->FORMHELP && window->FORMHELP->isVisible());

    gatherDialog([this] { clickTool(Tool::Open); }, "Open");
    gatherDialog([this] { clickTool(Tool::SaveAS); }, "Save As");
    gatherDialog([this] { QTest::keyClick(window->OpenGLC, Qt::Key_I, Qt::ControlModifier); }, "Import");
    gatherDialog([symbols] { symbols->command(QStringLiteral("Load font..."))->trigger(); }, "Load font");
    gatherDialog([symbols] { symbols->command(QStringLiteral("Save font..."))->trigger(); }, "Save font");
    // Without a picture the reference's key asks for one; with one it shows the Reference window.
    const auto referenceKey = [this] {
        QTest::keyClick(window->OpenGLC, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    };
    gatherDialog(referenceKey, "Reference picture");
    QTemporaryDir dir;
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.filePath("blue.png")));
    ASSERT_TRUE(editor().loadReferenceFile(dir.filePath("blue.png")));
    referenceKey();
    ASSERT_TRUE(window->referenceWindow && window->referenceWindow->isVisible());

    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) {
            gatherTexts(top, texts);
            ++windows;
        }
    EXPECT_GE(windows, 6);  // the main window, Help, Drawing tools, Screens, Symbol editor, Reference
    // The help text is among them, with its degree sign.
    EXPECT_FALSE(texts.filter(QStringLiteral("Ctrl+Alt+.")).filter(QStringLiteral("turn the block 90\u00B0 clockwise")).isEmpty());
    EXPECT_TRUE(allTextsShowRight(texts));
}

}  // namespace
}  // namespace mosaikon
