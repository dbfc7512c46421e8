// The real file dialogs, the unsaved-changes prompt of the close box and the help window.
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include "gui_fixture.h"
#include "help_window.h"
#include "screen_dump.h"

namespace mosaikon {
namespace {

// Answers the next save dialog with a name and a filter.
void chooseInSaveDialog(const QString& name, int filterIndex) {
    whenModalShows<QFileDialog>([name, filterIndex](QFileDialog* dialog) {
        // The filter first: choosing it rewrites the suffix of a name already typed.
        dialog->selectNameFilter(dialog->nameFilters().value(filterIndex - 1));
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
}

TEST_F(GuiTest, SaveAsWritesTheProjectAndExportsAPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTest::mouseClick(window->OpenGLC, Qt::LeftButton, {}, cellCentre(3, 3));  // an edit to save
    ASSERT_TRUE(editor().hasUnsavedChanges());

    const QString project = dir.filePath("picture.zxt");
    chooseInSaveDialog(project, 1);
    clickTool(Tool::SaveAS);
    QFile saved(project);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.size(), 2452);
    EXPECT_TRUE(bytes.startsWith("ZX_TESRA"));
    EXPECT_EQ(panel(INDEX_NAME), project);
    EXPECT_EQ(window->StatusBar1->panel(INDEX_NAME)->toolTip(), project);
    EXPECT_FALSE(editor().hasUnsavedChanges());

    chooseInSaveDialog(dir.filePath("picture.png"), 4);
    clickTool(Tool::SaveAS);
    const QImage exported(dir.filePath("picture.png"));
    EXPECT_EQ(exported.size(), QSize(256, 192));
    EXPECT_EQ(panel(INDEX_NAME), project);  // exports leave the current name alone
}

TEST_F(GuiTest, CloseBoxAsksAboutUnsavedChanges) {
    QTest::mouseClick(window->OpenGLC, Qt::LeftButton, {}, cellCentre(3, 3));
    QStringList prompts;
    const auto answer = [&prompts](QMessageBox::StandardButton button) {
        whenModalShows<QMessageBox>([&prompts, button](QMessageBox* box) {
            prompts << box->windowTitle() + ": " + box->text();
            box->button(button)->click();
        });
    };

    answer(QMessageBox::Cancel);
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], "Warning: Do you want save changes before exit?");

    // Quit asks once; closing the window then does not ask again.
    answer(QMessageBox::No);
    clickTool(Tool::Quit);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts.size(), 2);
}

TEST_F(GuiTest, HelpWindowShowsItsFixedTextOnce) {
    clickTool(Tool::HelpBTN);
    clickTool(Tool::HelpBTN);
    QTest::keyClick(window->BRING, Qt::Key_F1);
    EXPECT_EQ(window->findChildren<TForm1*>().size(), 1);
    TForm1* help = window->FORMHELP;
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Help");
    EXPECT_EQ(help->minimumSize(), QSize(638, 600));
    EXPECT_EQ(help->maximumSize(), QSize(638, 600));
    EXPECT_EQ(help->Memo1->geometry(), help->rect());
    EXPECT_EQ(help->Memo1->font().pixelSize(), 13);
    EXPECT_EQ(help->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    const QString text = help->Memo1->toPlainText();
    const QStringList lines = text.split('\n');
    ASSERT_GT(lines.size(), 51);
    EXPECT_EQ(lines[0], " .-[ requirements ]-.");
    EXPECT_TRUE(lines[8].startsWith("  || ") && lines[8].contains("ZX Spectrum pseudographics"));
    EXPECT_EQ(lines[9], "  |. it uses the standard ZX Spectrum UDG pseudographics set.");
    EXPECT_EQ(lines[18], "  || - Use mouse        - moving, selecting, drawing");
    EXPECT_EQ(lines.value(lines.indexOf(" .-[ credits ]-.") - 1), "   :");
    EXPECT_TRUE(lines.contains("  :| - Ctrl+I           - Import a screen, tape, snapshot or picture"));
    EXPECT_TRUE(lines.contains("   | - I                - invert the glyph"));
    EXPECT_TRUE(text.contains("*.ch8 - zx font, codes 32-127 (768 bytes)"));
    for (const char* format : {"*.tap - tape with loader", "*.gif - animated gif", "*.sna *.z80 *.szx"})
        EXPECT_TRUE(text.contains(format)) << format;
    // Every key line has its second dash in the same column.
    for (int i = 18; i <= 40; ++i) EXPECT_EQ(lines[i].indexOf(" - ", 6), 23) << lines[i].toStdString();

    QTest::keyClicks(help->Memo1, "typed");
    EXPECT_EQ(help->Memo1->toPlainText(), text);

    // Its close box only hides it; Help shows the same window again.
    help->close();
    EXPECT_FALSE(help->isVisible());
    clickTool(Tool::HelpBTN);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(window->findChildren<TForm1*>().size(), 1);
}

// Ctrl+I: the import dialog with its filters, then the options box for a picture,
// then the report; the monitor shows the imported cells.
TEST_F(GuiTest, ImportOfAPictureThroughTheRealDialogs) {
    QTemporaryDir dir;
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(dir.filePath("blue.png")));
    QStringList filters;
    whenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->selectFile(dir.filePath("blue.png"));
        static_cast<QDialog*>(dialog)->accept();
        whenModalShows<QDialog>([](QDialog* options) {
            ASSERT_EQ(options->objectName(), "ImportOptionsDialog");
            options->accept();
            whenModalShows<QMessageBox>([](QMessageBox* report) {
                EXPECT_EQ(report->windowTitle(), "Import");
                EXPECT_TRUE(report->text().startsWith("768 cells fitted")) << report->text().toStdString();
                report->accept();
            });
        });
    });
    QTest::keyClick(window->OpenGLC, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(filters.value(0), "All importable files (*.scr *.tap *.tzx *.sna *.z80 *.szx *.png *.jpg *.jpeg *.bmp *.gif)");
    EXPECT_EQ(filters.value(3), "Picture (*.png *.jpg *.jpeg *.bmp *.gif)");
    const QPoint c = cellCentre(10, 10);
    EXPECT_EQ(pixelAt(monitor(), c.x(), c.y()), rgb(BLUE_COLOR_BRIGHT));
    EXPECT_TRUE(tool(Tool::Undo)->isEnabled());
}

// A file dropped on the window comes in as an import.
TEST_F(GuiTest, DroppedScreenDumpIsImported) {
    QTemporaryDir dir;
    Document source;
    for (int K = 0; K < SIZE_MONITOR; ++K) source.ATRIBUT_NEW[K] = 0x50;  // bright red paper
    QFile file(dir.filePath("red.scr"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(screenDumpBytes(source));
    file.close();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.filePath("red.scr"))});
    QDragEnterEvent enter(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    whenModalShows<QMessageBox>([](QMessageBox* report) { report->accept(); });
    QDropEvent drop(QPointF(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(editor().document().ATRIBUT_NEW, source.ATRIBUT_NEW);
    const QPoint c = cellCentre(20, 20);
    EXPECT_EQ(pixelAt(monitor(), c.x(), c.y()), rgb(RED_COLOR_BRIGHT));
}

}  // namespace
}  // namespace mosaikon
