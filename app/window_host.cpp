#include "window_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

#include "drawing_tools_window.h"
#include "editor/editor.h"
#include "editor/window_description.h"
#include "editor/window_layout.h"
#include "screens_window.h"
#include "side_window_keys.h"
#include "formats/file_formats.h"
#include "help_window.h"
#include "reference_window.h"
#include "import_note.h"
#include "import_options_dialog.h"
#include "picture/import_preview.h"
#include "monitor_widget.h"
#include "status_bar.h"
#include "symbol_editor_window.h"

namespace mosaikon {

// Gives one filter per row in the same order, because the file dialogs turn the chosen filter's
// index back into a row. A description "All files" with the pattern "*.*" becomes "All files (*)".
QStringList nameFilters(const FileRows& rows) {
    QStringList filters;
    for (const FileRow& row : rows) {
        // "*.*" means every file, also those without a dot.
        const QString patterns = row.patterns.join(QLatin1Char(' ')).replace(QStringLiteral("*.*"), QStringLiteral("*"));
        filters << QStringLiteral("%1 (%2)").arg(row.description, patterns);
    }
    return filters;
}

void WindowHost::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, &window_.window);
    box.exec();
}

void WindowHost::invalidateMonitor() {
    if (window_.monitor) window_.monitor->invalidate();
}

Answer WindowHost::askToSave(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Unsaved changes"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_.window);
    box.setInformativeText(QStringLiteral("Your changes will be lost if you don't save them."));
    // Qt names the middle button "Discard" on this platform; the question asks about saving.
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Don't Save"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: return Answer::Save;
        case QMessageBox::Discard: return Answer::DontSave;
        default: return Answer::Cancel;
    }
}

bool WindowHost::confirm(const QString& text, const QString& action) {
    QMessageBox box(QMessageBox::Question, action, text, QMessageBox::Cancel, &window_.window);
    QPushButton* yes = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == yes;
}

void WindowHost::showStatus(const QString& text) { window_.statusBar->showMessage(text); }

bool WindowHost::startProgram(const QString& program, const QStringList& arguments) {
    // An argument list, never a line for a shell: no name or path is ever read as a command.
    return QProcess::startDetached(program, arguments);
}

std::optional<FileChoice> WindowHost::chooseOpenFile(const QString& title, const FileRows& rows, const QString& lastName) {
    QFileDialog dialog(&window_.window, title);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(rows);
    dialog.setNameFilters(filters);
    if (!lastName.isEmpty()) dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const qsizetype row = filters.indexOf(dialog.selectedNameFilter());
    return FileChoice{dialog.selectedFiles().constFirst(), row < 0 ? nullptr : rows[row].format};
}

std::optional<FileChoice> WindowHost::chooseSaveFile(const QString& title, const std::vector<const FileFormat*>& formats) {
    QFileDialog dialog(&window_.window, title);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The button saves whatever the list shows; a name without an extension gets
    // the chosen format's from the editor, which also reads a typed one.
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Save"));
    const QStringList filters = nameFilters(rowsOf(formats));
    dialog.setNameFilters(filters);
    // Under the list of formats, for those that can be written packed; a desktop's own dialog
    // would have no room for it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* zx0 = new QCheckBox(QStringLiteral("Pack the tables with ZX0"), &dialog);
    zx0->setObjectName(QStringLiteral("Zx0Box"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(zx0, grid->rowCount(), 0, 1, -1);
    const auto packs = [&](const QString& filter) {
        const qsizetype row = filters.indexOf(filter);
        return row >= 0 && formats[row]->writeZx0;
    };
    // The list's own box: it changes whether the user or the dialog chooses the row.
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        QObject::connect(types, &QComboBox::currentTextChanged, zx0, [&](const QString& filter) { zx0->setVisible(packs(filter)); });
    zx0->setVisible(packs(dialog.selectedNameFilter()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const qsizetype row = filters.indexOf(dialog.selectedNameFilter());
    if (row < 0) return std::nullopt;
    return FileChoice{dialog.selectedFiles().constFirst(), formats[row], packs(filters[row]) && zx0->isChecked()};
}

std::optional<ImportOptions> WindowHost::chooseImportOptions(const ImportPreview& preview, const ImportOptions& last) {
    ImportOptionsDialog dialog(&window_.window, preview, last);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.options();
}

std::optional<int> WindowHost::chooseFontBlock(int count) {
    bool chosen = false;
    // The answer starts at 1: for a count of 3 the user can pick 1 to 3, beginning at 1. The count
    // must be at least 1 for the range to make sense. The dialog belongs to whichever window is
    // active, which may be a side window.
    const int block = QInputDialog::getInt(QApplication::activeWindow(), QStringLiteral("Load font"),
                                           QStringLiteral("The tape holds %1 fonts of 768 bytes. Load font:").arg(count),
                                           1, 1, count, 1, &chosen);
    if (!chosen) return std::nullopt;
    return block;
}

void WindowHost::showImportReport(const QString& text) {
    if (!note_) note_ = new ImportNote(window_.monitor, window_.monitor->parentWidget());
    note_->report(text);
}

namespace {

// A side window opens beside the main window where the screen has room, so that
// the monitor stays in sight; else over the monitor, never over the panels or the
// toolbar. Its frame is taken to be as thick as the main window's.
void placeBeside(QWidget& side, const QWidget& main, SideWindowWish wish) {
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = main.frameGeometry();
    const QSize frameExtra = frame.size() - main.size();
    // The monitor's box from the picture's top down, below the toolbar and the box's caption.
    QRect coverable = frame;
    if (const auto* monitor = main.findChild<const QWidget*>(QStringLiteral("OpenGLC"))) {
        const QWidget& box = *monitor->parentWidget();
        coverable = QRect(box.mapToGlobal(QPoint(0, monitor->y())), box.mapToGlobal(QPoint(box.width() - 1, box.height() - 1)));
    }
    side.adjustSize();
    side.move(sideWindowPlace(screen->availableGeometry(), frame, coverable, side.size() + frameExtra, wish));
}

// A side window wishing for the main window's top on one side: the tools and the screens
// open left of it, the symbol editor, help and the reference picture right of it, so that
// both sides are used before the monitor is.
SideWindowWish atTop(const QWidget& main, Side side) { return {side, main.frameGeometry().top()}; }

}  // namespace

void WindowHost::run(const Handler& handler) {
    handler(window_.editor());
    window_.sync();
    invalidateMonitor();
}

RunHandler WindowHost::runner() {
    return [this](const Handler& handler) { run(handler); };
}

// A side window is made when it is first asked for: placed then, and passing the main
// window's command keys on (`own`: the window's own rows of the table); each asking
// brings it to the front where the user left it.
template <typename Window, typename Make>
Window* WindowHost::bringForward(Window*& window, Make make, SideWindowWish wish, std::optional<CommandWindow> own) {
    if (!window) {
        window = passingCommandKeys(make(), own, runner());
        placeBeside(*window, window_.window, wish);
    }
    window->show();
    window->raise();
    return window;
}

void WindowHost::showHelp() {
    bringForward(window_.help, [this] { return new TForm1(&window_.window); }, atTop(window_.window, Side::Right));
}

// Each window reads only its description, made here from the editor.
void WindowHost::toggleSymbolEditor() {
    if (window_.symbolEditor && window_.symbolEditor->isVisible()) {
        window_.symbolEditor->close();
        return;
    }
    bringForward(
        window_.symbolEditor,
        [this] {
            return new SymbolEditorWindow(
                runner(), [this] { return describeSymbolEditor(window_.editor()); }, &window_.window);
        },
        atTop(window_.window, Side::Right), CommandWindow::SymbolEditor)
        ->activateWindow();
}

void WindowHost::showDrawingTools() {
    bringForward(
        window_.drawingTools,
        [this] {
            return new DrawingToolsWindow(
                runner(), [this] { return describeDrawingTools(window_.editor().drawingTools()); },
                [this] { return describeTextTool(window_.editor().textTool()); }, &window_.window);
        },
        atTop(window_.window, Side::Left));
}

void WindowHost::showReferenceWindow() {
    bringForward(
        window_.referenceWindow,
        [this] {
            return new ReferenceWindow(
                runner(), [this] { return describeReferenceWindow(window_.editor().reference()); }, &window_.window);
        },
        atTop(window_.window, Side::Right));
}

void WindowHost::showScreens() {
    // Below the drawing tools' place.
    const QRect main = window_.window.frameGeometry();
    bringForward(
        window_.screens,
        [this] {
            return new ScreensWindow(
                runner(),
                [this](const std::vector<ScreenStamp>& shown) { return describeScreens(window_.editor(), shown); },
                &window_.window);
        },
        {Side::Left, main.top() + main.height() / 2}, CommandWindow::ScreenList)
        ->activateWindow();
}

void WindowHost::closeMainWindow() { window_.close(); }

}  // namespace mosaikon
