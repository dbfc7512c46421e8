// Save keeps the undo: after Ctrl+S, Ctrl+Z still takes the last edit back, and the
// document is unsaved again, so that New asks first.
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include "gui_fixture.h"
#include "canvas_widget.h"

namespace mosaikon {
namespace {

class SaveKeepsUndoTest : public GuiTest {};

TEST_F(SaveKeepsUndoTest, CtrlZAfterSaveUndoesAndNewThenAsks) {
    QTemporaryDir dir;
    const QString project = dir.filePath("kept.zxt");
    QTest::mouseClick(window->Simbol, Qt::LeftButton, {}, QPoint(156, 372));  // the full block
    const QPoint cell = cellCentre(4, 5);
    QTest::mouseMove(window->OpenGLC, cell);
    QTest::mouseClick(window->OpenGLC, Qt::LeftButton, {}, cell);
    const int K = cellIndex(4, 5);
    ASSERT_EQ(editor().document().SIMBOL_NEW[K], editor().pen().NSIMBOL);
    ASSERT_NE(editor().pen().NSIMBOL, 0);
    EXPECT_EQ(window->windowTitle(), "Mosaikon editor \u2014 untitled *");

    whenModalShows<QFileDialog>([project](QFileDialog* dialog) {
        dialog->selectFile(project);
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(editor().currentFileName(), project);
    EXPECT_FALSE(editor().hasUnsavedChanges());
    EXPECT_EQ(window->windowTitle(), "Mosaikon editor \u2014 kept.zxt");
    EXPECT_TRUE(tool(Tool::Undo)->isEnabled());

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor().document().SIMBOL_NEW[K], 0);
    EXPECT_TRUE(editor().hasUnsavedChanges());
    EXPECT_EQ(window->windowTitle(), "Mosaikon editor \u2014 kept.zxt *");

    int asked = 0;
    whenModalShows<QMessageBox>([&asked](QMessageBox* box) {
        ++asked;
        box->done(QMessageBox::Cancel);
    });
    clickTool(Tool::NewBTN);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(editor().currentFileName(), project);  // cancelled: the document stays

    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);  // back at the save
    EXPECT_FALSE(editor().hasUnsavedChanges());
    clickTool(Tool::NewBTN);  // nothing to ask
    EXPECT_TRUE(editor().currentFileName().isEmpty());
}

}  // namespace
}  // namespace mosaikon
