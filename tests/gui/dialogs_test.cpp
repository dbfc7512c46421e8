// The real file dialogs, the unsaved-changes prompt of the close box and the help window.
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "gui_fixture.h"
#include "help_window.h"
#include "import_note.h"
#include "import_options_dialog.h"
#include "picture/import_preview.h"
#include "formats/screen_dump.h"
#include "formats/screen_import.h"
#include "formats/screens_file.h"
#include "model/glyph_usage.h"
#include "symbol_editor_window.h"

namespace mosaikon {
namespace {

// Answers the next save dialog with a name and a filter.
void chooseInSaveDialog(const QString& name, int filterIndex) {
    // Only arms the answer, so call it before the click that opens the dialog. The name and index
    // are captured by value because the handler runs after this function has returned. filterIndex
    // counts from 1: 4 picks nameFilters()[3].
    whenModalShows<QFileDialog>([name, filterIndex](QFileDialog* dialog) {
        // The filter first: choosing it rewrites the suffix of a name already typed.
        dialog->selectNameFilter(dialog->nameFilters().value(filterIndex - 1));
        dialog->selectFile(name);
        // QFileDialog declares accept() protected, while QDialog has it public and virtual, so the
        // cast reaches the file dialog's own override.
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
}

// Saves twice from one window, first as a project and then as a picture. The order matters: the
// second half checks that the panel still holds the project path set by the first.
TEST_F(GuiTest, SaveAsWritesTheProjectAndExportsAPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTest::mouseClick(window->OpenGLC, Qt::LeftButton, {}, cellCentre(3, 3));  // an edit to save
    ASSERT_TRUE(editor().hasUnsavedChanges());

    const QString project = dir.filePath("picture.zxt");
    // The answer has to be in place before the click, since the click opens a modal dialog and the
    // next line of the test runs only once that dialog has closed.
    chooseInSaveDialog(project, 1);
    clickTool(Tool::SaveAS);
    QFile saved(project);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The size and the leading mark are checked on the bytes on disk, so a change to the project
    // format's layout shows up here.
    EXPECT_EQ(bytes.size(), 2452);
    EXPECT_TRUE(bytes.startsWith("ZX_TESRA"));
    EXPECT_EQ(panel(INDEX_NAME), project);
    EXPECT_EQ(window->StatusBar1->panel(INDEX_NAME)->toolTip(), project);
    EXPECT_EQ(window->StatusBar1->message(), "Saved picture.zxt");
    EXPECT_FALSE(editor().hasUnsavedChanges());

    // Filter 4 has to be the PNG entry, so adding or reordering formats in the dialog means
    // changing this index too.
    chooseInSaveDialog(dir.filePath("picture.png"), 4);
    clickTool(Tool::SaveAS);
    const QImage exported(dir.filePath("picture.png"));
    EXPECT_EQ(exported.size(), QSize(256, 192));
    EXPECT_EQ(panel(INDEX_NAME), project);  // exports leave the current name alone
    EXPECT_EQ(window->StatusBar1->message(), "Exported picture.png");
}

// The check box under the list of formats shows for those that can be packed, and packs them.
TEST_F(GuiTest, SaveAsPacksTheProgramSourcesWhenTicked) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Saves once through the dialog and returns whether the check box was on show for the chosen
    // filter. The handler writes `shown` by reference, which works because the click returns only
    // after the dialog is done.
    const auto saveAs = [this](const QString& name, const QString& filter, bool tick) {
        bool shown = false;
        whenModalShows<QFileDialog>([&, name, filter, tick](QFileDialog* dialog) {
            auto* box = dialog->findChild<QCheckBox*>("Zx0Box");
            ASSERT_NE(box, nullptr);
            // Matches by a part of the filter's text instead of its position, and insists on
            // exactly one hit so that an ambiguous text fails instead of picking the first.
            const QStringList filters = dialog->nameFilters().filter(filter);
            ASSERT_EQ(filters.size(), 1);
            dialog->selectNameFilter(filters[0]);
            // isVisibleTo asks whether the box would be seen with the dialog open, so the answer
            // depends on the box's own hidden state and not on whether the dialog is on screen
            // yet. It is read after the filter is chosen, since the filter decides it.
            shown = box->isVisibleTo(dialog);
            // Set whether or not the box is on show: the PNG case below ticks a hidden box.
            box->setChecked(tick);
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();
        });
        clickTool(Tool::SaveAS);
        return shown;
    };
    // The three calls cover packed, unpacked and not packable. The label in the source,
    // title_codes, follows the file name, and the _zx0 ending appears in the ticked case.
    EXPECT_TRUE(saveAs(dir.filePath("title.asm"), "Assembler source", true));
    EXPECT_TRUE(fileBytes(dir.filePath("title.asm")).contains("\ntitle_codes_zx0:\n"));
    EXPECT_TRUE(saveAs(dir.filePath("title.h"), "C header", false));
    EXPECT_TRUE(fileBytes(dir.filePath("title.h")).contains(" title_codes[768] = {"));
    // The tick on the hidden box must have no effect: the file still has to load as an ordinary
    // 256 by 192 picture.
    EXPECT_FALSE(saveAs(dir.filePath("title.png"), "Portable Network Graphic", true));
    EXPECT_EQ(QImage(dir.filePath("title.png")).size(), QSize(256, 192));
}

// Both save dialogs' buttons say what they do, though no name is typed yet.
TEST_F(GuiTest, SaveDialogsAcceptButtonReadsSave) {
    QStringList labels;
    // Arms a handler that notes the text of each button with the accept role, then rejects the
    // dialog so that nothing is written. It is armed anew before each of the two dialogs.
    const auto readLabel = [&labels] {
        whenModalShows<QFileDialog>([&labels](QFileDialog* dialog) {
            auto* box = dialog->findChild<QDialogButtonBox*>();
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) labels << button->text().remove('&');
            dialog->reject();
        });
    };
    readLabel();
    clickTool(Tool::SaveAS);
    clickTool(Tool::EditorSymbolBTN);
    // The symbol editor is looked up only after the tool click above, which is what opens it.
    auto* symbols = window->findChild<SymbolEditorWindow*>();
    ASSERT_NE(symbols, nullptr);
    readLabel();
    symbols->command("Save font...")->trigger();
    // One entry for each dialog, in the order they were opened. A second button with the accept
    // role, or a handler that did not run, would change the count and fail as well.
    EXPECT_EQ(labels, QStringList({"Save", "Save"}));
}

TEST_F(GuiTest, CloseBoxAsksAboutUnsavedChanges) {
    // Without an edit there would be nothing to ask about and the close would go straight through.
    QTest::mouseClick(window->OpenGLC, Qt::LeftButton, {}, cellCentre(3, 3));
    QStringList prompts;
    // The question is answered from the keyboard: Escape cancels, D is Don't Save.
    const auto answer = [&prompts](Qt::Key key) {
        // The whole prompt is folded into one string, so a single comparison covers title, text,
        // buttons and default. The key is copied because the handler outlives this call, while
        // `prompts` belongs to the test and outlives both.
        whenModalShows<QMessageBox>([&prompts, key](QMessageBox* box) {
            QStringList buttons;
            for (QAbstractButton* button : box->buttons()) buttons << button->text().remove(QLatin1Char('&'));
            // The order of buttons in a message box depends on the platform's style, so the names
            // are sorted to compare the same everywhere.
            buttons.sort();
            prompts << box->windowTitle() + ": " + box->text() + " [" + buttons.join(", ") + "] default " +
                           box->defaultButton()->text().remove(QLatin1Char('&'));
            QTest::keyClick(box, key);
        });
    };

    // Cancelling has to stop the close: the window stays visible and the edit stays unsaved, which
    // is why Quit below asks again.
    answer(Qt::Key_Escape);
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], "Unsaved changes: Save changes to untitled before closing? [Cancel, Don't Save, Save] default Save");

    // Quit asks once; closing the window then does not ask again.
    answer(Qt::Key_D);
    clickTool(Tool::Quit);
    EXPECT_FALSE(window->isVisible());
    // One prompt from the cancelled close and one from Quit. A third would mean that the close
    // that follows Quit had asked once more.
    EXPECT_EQ(prompts.size(), 2);
}

// Checks the help window's shape, then its text, then how it is hidden and shown again. The text
// checks go by line number in places, so lines added near the top of the help shift them.
TEST_F(GuiTest, HelpWindowShowsItsFixedTextOnce) {
    clickTool(Tool::HelpBTN);
    clickTool(Tool::HelpBTN);
    // The third way in, by key, after two clicks. All three must end at the same window, so one
    // TForm1 is expected below.
    QTest::keyClick(window->BRING, Qt::Key_F1);
    EXPECT_EQ(window->findChildren<TForm1*>().size(), 1);
    TForm1* help = window->FORMHELP;
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Help");
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    EXPECT_EQ(help->minimumSize(), QSize(638, 600));
    EXPECT_EQ(help->maximumSize(), QSize(638, 600));
    EXPECT_EQ(help->Memo1->geometry(), help->rect());
    EXPECT_EQ(help->Memo1->font().pixelSize(), 13);
    EXPECT_EQ(help->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    const QString text = help->Memo1->toPlainText();
    const QStringList lines = text.split('\n');
    // An assertion, not an expectation, because the lines below are indexed directly, up to 40 in
    // the loop over key lines, and a short text would be read out of range.
    ASSERT_GT(lines.size(), 51);
    EXPECT_EQ(lines[0], " .-[ requirements ]-.");
    EXPECT_TRUE(lines[8].startsWith("  || ") && lines[8].contains("ZX Spectrum pseudographics"));
    EXPECT_EQ(lines[9], "  |. it uses the standard ZX Spectrum block graphics.");
    EXPECT_EQ(lines[18], "  || - Use mouse        - moving, selecting, drawing");
    // The line just before the credits heading. If the heading is absent, indexOf gives -1 and
    // value(-2) gives an empty string, so the check fails without reading out of range.
    EXPECT_EQ(lines.value(lines.indexOf(" .-[ credits ]-.") - 1), "   :");
    EXPECT_TRUE(lines.contains("  :| - Ctrl+I           - Import a screen, tape, snapshot or picture"));
    // The symbol editor's keys come from its window's own table.
    EXPECT_TRUE(lines.contains("   | - I                - Invert the glyph"));
    EXPECT_TRUE(lines.contains("   | - Ctrl+Shift+R     - Restore all glyphs from the ZX font"));
    EXPECT_TRUE(text.contains("*.ch8 - zx font, codes 32-127 (768 bytes)"));
    for (const char* format : {"*.tap - tape with loader", "*.gif - animated gif", "*.sna *.z80 *.szx"})
        EXPECT_TRUE(text.contains(format)) << format;
    // Every key of the main window is listed, the ones added since the first help text
    // too, in words true of this platform.
    for (const char* key : {"- Ctrl+E           - ", "- Ctrl+Shift+F     - ", "- Ctrl+T           - ",
                            "- arrows           - ", "- Esc              - ", "- F1               - Help",
                            "- Alt+F4           - Exit", "- mouse wheel      - zoom screen",
                            "- Ctrl+Alt+H       - flip the block left to right", "- Ctrl+Alt+.       - ",
                            "- Ctrl+Alt+,       - ", "- Ctrl+Alt+/       - ", "- Ctrl+Alt+Shift+R - ",
                            "- Ctrl+Alt+I       - ", "- Ctrl+Alt+wheel   - "})
        EXPECT_TRUE(text.contains(key)) << key;
    for (const char* wrong : {"windows", "whell", "bight", "pippete"}) EXPECT_FALSE(text.contains(wrong)) << wrong;
    // Every key line has its second dash in the same column.
    for (int i = 18; i <= 40; ++i) EXPECT_EQ(lines[i].indexOf(" - ", 6), 23) << lines[i].toStdString();

    // Typing into the text must leave it as it was, which shows that the memo is read-only.
    QTest::keyClicks(help->Memo1, "typed");
    EXPECT_EQ(help->Memo1->toPlainText(), text);

    // Its close box only hides it; Help shows the same window again, and Escape hides it too.
    help->close();
    EXPECT_FALSE(help->isVisible());
    clickTool(Tool::HelpBTN);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(window->findChildren<TForm1*>().size(), 1);
    help->activateWindow();
    // Activation is asynchronous, so the test waits for it before sending Escape, which is meant
    // for a window that has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->Memo1, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

// Ctrl+I: the import dialog with its filters, then the options box showing the
// screen each choice gives; the imported screen is then on the monitor at once,
// with a short note over the border above it and no box to click.
TEST_F(GuiTest, ImportOfAPictureThroughTheRealDialogs) {
    QTemporaryDir dir;
    // 320 by 200 is deliberately not the screen's 256 by 192, so the import has to fit the
    // picture. The gradient keeps each channel in range: at x = 319 red is 254, and at y = 199
    // green is 159 and blue 56.
    QImage picture(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) picture.setPixel(x, y, qRgb(x * 255 / 320, 60 + y / 2, 255 - y));
    ASSERT_TRUE(picture.save(dir.filePath("scene.png")));
    QStringList filters;
    QString title;
    QImage plainPreview, patternPreview;
    // Starts as true, the opposite of what is expected, so the check fails if the handler never
    // runs.
    bool glyphsWithPattern = true;
    whenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        dialog->selectFile(dir.filePath("scene.png"));
        static_cast<QDialog*>(dialog)->accept();
        // Armed from inside the first handler, because the options box opens only after the file
        // dialog has been accepted. The references to the test's locals stay valid, as the key
        // press below returns after both dialogs are done.
        whenModalShows<ImportOptionsDialog>([&](ImportOptionsDialog* options) {
            // Taken before the dither is changed, so it shows the screen for the default options.
            plainPreview = options->screen->pixmap().toImage();
            // Uses the enum's value as the list index, so the entries of the box must stay in the
            // order of Dither.
            options->dither->setCurrentIndex(static_cast<int>(Dither::Pattern));
            patternPreview = options->screen->pixmap().toImage();
            glyphsWithPattern = options->glyphs->isEnabled();
            EXPECT_TRUE(options->hint->text().contains("block graphics only")) << options->hint->text().toStdString();
            EXPECT_EQ(options->findChild<QLabel*>("fileName")->text(), "scene.png");
            EXPECT_FALSE(options->original->pixmap().isNull());
            EXPECT_EQ(options->glyphs->itemText(2), "Block graphics only");
            options->accept();
        });
    });
    QTest::keyClick(window->OpenGLC, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(title, "Import");
    EXPECT_EQ(filters.value(0), "All importable files (*.scr *.tap *.tzx *.sna *.z80 *.szx *.png *.jpg *.jpeg *.bmp *.gif "
                                "*.tif *.tiff *.webp *.tga *.zx0 *.zxt)");
    EXPECT_EQ(filters.value(5), "Mosaikon project (*.zxt)");
    EXPECT_EQ(filters.value(3), "Picture (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.tga)");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The previews are the screens the core makes, at twice the size.
    ImportPreview preview(picture, Document().SIMBOL);
    // Brings a core screen to the form of the dialog's pixmap: 256 by 192 doubled to 512 by 384,
    // in one pixel format, so that equality compares pixels and not formats.
    const auto doubled = [](const QImage& screen) {
        return screen.convertToFormat(QImage::Format_RGB32).scaled(512, 384);
    };
    ImportOptions pattern;
    pattern.dither = Dither::Pattern;
    EXPECT_EQ(plainPreview.convertToFormat(QImage::Format_RGB32), doubled(preview.screen({})));
    EXPECT_EQ(patternPreview.convertToFormat(QImage::Format_RGB32), doubled(preview.screen(pattern)));
    EXPECT_NE(plainPreview, patternPreview);
    EXPECT_FALSE(glyphsWithPattern);

    // Imports the same file directly with the options chosen in the dialog, so the editor's
    // contents can be compared cell by cell with what the core gives.
    const ImportResult expected = importBytes(fileBytes(dir.filePath("scene.png")), ImportKind::Picture,
                                              dir.filePath("scene.png"), Document().SIMBOL, pattern);
    ASSERT_TRUE(expected.screen);
    EXPECT_EQ(editor().document().SIMBOL_NEW, expected.screen->cells);
    EXPECT_EQ(editor().document().ATRIBUT_NEW, expected.screen->attributes);
    const QImage shown = monitor();
    // Three cells, the last in the bottom right corner. Whether the centre pixel is ink or paper
    // depends on the glyph, so either colour of the cell's attribute is accepted, which still
    // proves the new screen is drawn.
    for (const auto& [column, row] : {std::pair(5, 3), std::pair(10, 10), std::pair(31, 23)}) {
        const int K = cellIndex(column, row);
        const TCOLORIT colours = SETATRIBUT(expected.screen->attributes[K]);
        const QPoint c = cellCentre(column, row);
        const QRgb pixel = pixelAt(shown, c.x(), c.y());
        EXPECT_TRUE(pixel == rgb(colours.COLORINK) || pixel == rgb(colours.COLORPAPE)) << column << "," << row;
    }

    auto* note = window->findChild<QLabel*>("ImportNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), importSummary(*expected.screen));
    // Over the border band only: the picture, the panels and the status bar stay in view.
    const QRect noteOnMonitor = note->geometry().translated(-window->OpenGLC->pos());
    // Moving the note by minus the monitor's position puts it in the monitor's coordinates, so it
    // can be tested against the picture's area and then against the monitor's own rectangle.
    EXPECT_FALSE(noteOnMonitor.intersects(QRect(PICTURE_LEFT, PICTURE_TOP, 672, 540)));
    EXPECT_TRUE(QRect(QPoint(0, 0), window->OpenGLC->size()).contains(noteOnMonitor));
    // The mouse reaches the monitor through it.
    EXPECT_TRUE(note->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Nothing was edited before the import, so one Undo has to lead back to a new document.
    clickTool(Tool::Undo);
    EXPECT_EQ(editor().document().SIMBOL_NEW, Document().SIMBOL_NEW);
    EXPECT_EQ(editor().document().ATRIBUT_NEW, Document().ATRIBUT_NEW);
    // The note goes away by itself. The wait polls until then and allows 5 seconds beyond its
    // showing time for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([note] { return !note->isVisible(); }, ImportNote::SHOWN_MS + 5000));
}

// The options box offers characters made for the picture, as many as the screen
// has free: glyphs that another screen sharing the set shows are not free. The
// screen comes in with its glyphs, and one Undo takes back cells and glyphs.
TEST_F(GuiTest, ImportWithCharactersMadeForThePicture) {
    QTemporaryDir dir;
    Document listing;
    const QByteArray words = "HELLO WORLD";
    // Glyph numbers start at the space, code 32: H is 72, so glyph 40, and the space is glyph 0.
    // The words fill the first 11 cells of the top row.
    for (int i = 0; i < words.size(); ++i) listing.SIMBOL_NEW[cellIndex(i, 0)] = static_cast<std::uint8_t>(words[i] - 32);
    // Two screens in one project: the first is empty and receives the import, the second holds the
    // words and so keeps their glyphs in use.
    ASSERT_TRUE(SAVESFILE(dir.filePath("two.zxt"), Screens{Screen{}, Screen{.document = listing}}).ok);
    ASSERT_TRUE(editor().openFile(dir.filePath("two.zxt")));
    QImage picture(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) picture.setPixel(x, y, qRgb(x, (x * y) & 0xFF, 255 - y));
    ASSERT_TRUE(picture.save(dir.filePath("scene.png")));

    // H, E, L, O, W, R, D and the space are shown by screen 2.
    const std::vector<int> free = freeGlyphs(screenDocuments(editor().project()), 0, GlyphBudget::Unshown, 0);
    // Eight different characters are in use, as the repeated L and O count once. This count is
    // what the dialog must offer below.
    ASSERT_EQ(free.size(), 104u);
    int offered = 0, largest = 0;
    // Both start as true and must be read as false, so a handler that never ran cannot pass.
    bool ditherWithOwn = true, countWithoutOwn = true;
    QImage ownPreview;
    whenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        dialog->selectFile(dir.filePath("scene.png"));
        static_cast<QDialog*>(dialog)->accept();
        whenModalShows<ImportOptionsDialog>([&](ImportOptionsDialog* options) {
            offered = options->ownGlyphCount->value();
            largest = options->ownGlyphCount->maximum();
            // Read before the box is ticked, since the count is to be enabled only with own glyphs
            // chosen. The dither is read after the tick for the opposite reason: own glyphs switch
            // it off.
            countWithoutOwn = options->ownGlyphCount->isEnabled();
            options->ownGlyphs->setChecked(true);
            // 60 differs from the 104 offered, so the result shows whether the entered number is
            // used and not the default.
            options->ownGlyphCount->setValue(60);
            ditherWithOwn = options->dither->isEnabled();
            ownPreview = options->screen->pixmap().toImage();
            options->accept();
        });
    });
    QTest::keyClick(window->OpenGLC, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(offered, 104);
    EXPECT_EQ(largest, 104);
    EXPECT_FALSE(countWithoutOwn);
    EXPECT_FALSE(ditherWithOwn);

    ImportOptions own;
    own.ownGlyphs = 60;
    // Built from the picture in memory with the same font and the same free glyphs as the dialog
    // should use. A different list of free glyphs would put the new characters in other places and
    // the comparisons would fail.
    const ImportPreview preview(picture, Document().SIMBOL, {}, free);
    const ImportedScreen expected = preview.imported(own);
    EXPECT_EQ(ownPreview.convertToFormat(QImage::Format_RGB32),
              preview.screen(own).convertToFormat(QImage::Format_RGB32).scaled(512, 384));
    EXPECT_EQ(editor().document().SIMBOL, *expected.glyphs);
    EXPECT_EQ(editor().document().SIMBOL_NEW, expected.cells);
    EXPECT_EQ(editor().document().ATRIBUT_NEW, expected.attributes);
    // Each glyph takes 8 bytes, so H, glyph 40, is bytes 320 to 327 of the set. They must equal
    // the standard font's, or the words on screen 2 would change with the import.
    for (const char letter : words)
        EXPECT_TRUE(std::equal(expected.glyphs->begin() + 8 * (letter - 32), expected.glyphs->begin() + 8 * (letter - 31),
                               Document().SIMBOL.begin() + 8 * (letter - 32)))
            << letter;

    // Cells and glyphs have to travel together both ways: cells restored without their glyphs
    // would show the wrong characters.
    clickTool(Tool::Undo);
    EXPECT_EQ(editor().document().SIMBOL, Document().SIMBOL);
    EXPECT_EQ(editor().document().SIMBOL_NEW, Document().SIMBOL_NEW);
    clickTool(Tool::Redo);
    EXPECT_EQ(editor().document().SIMBOL, *expected.glyphs);
    EXPECT_EQ(editor().document().SIMBOL_NEW, expected.cells);
}

// A file dropped on the window comes in as an import.
TEST_F(GuiTest, DroppedScreenDumpIsImported) {
    QTemporaryDir dir;
    Document source;
    // In binary 0x50 is 01010000: bit 6 is bright, bits 3 to 5 hold paper 2, red, and the low bits
    // hold ink 0, black.
    for (int K = 0; K < SIZE_MONITOR; ++K) source.ATRIBUT_NEW[K] = 0x50;  // bright red paper
    QFile file(dir.filePath("red.scr"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(screenDumpBytes(source));
    // Closed before the drop so that the bytes are on disk when the import opens the file.
    file.close();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.filePath("red.scr"))});
    // A drop is delivered only to a window that accepted the drag first, so the two events are
    // sent in that order. sendEvent is synchronous, and both events point at `data`, which must
    // live until the drop has been handled.
    QDragEnterEvent enter(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(editor().document().ATRIBUT_NEW, source.ATRIBUT_NEW);
    const QPoint c = cellCentre(20, 20);
    // The cells were left at their default glyphs, so the centre of one shows its paper.
    EXPECT_EQ(pixelAt(monitor(), c.x(), c.y()), rgb(RED_COLOR_BRIGHT));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A screen dump already follows the machine's rules, so all 768 cells come in exactly and none
    // is approximated.
    EXPECT_EQ(window->findChild<QLabel*>("ImportNote")->text(), "768 cells: 768 exact, 0 approximated");
}

}  // namespace
}  // namespace mosaikon
