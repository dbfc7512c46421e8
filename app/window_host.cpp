#include "window_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "drawing_tools_window.h"
#include "screens_window.h"
#include "file_formats.h"
#include "help_window.h"
#include "import_note.h"
#include "import_options_dialog.h"
#include "import_preview.h"
#include "main_window.h"
#include "monitor_widget.h"
#include "symbol_editor_window.h"

namespace mosaikon {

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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, &window_);
    box.exec();
}

void WindowHost::invalidateMonitor() {
    if (window_.OpenGLC) window_.OpenGLC->invalidate();
}

Answer WindowHost::askWarning(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &window_);
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

std::optional<FileChoice> WindowHost::chooseOpenFile(const FileRows& rows, const QString& lastName) {
    QFileDialog dialog(&window_);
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

std::optional<FileChoice> WindowHost::chooseSaveFile(const std::vector<const FileFormat*>& formats) {
    QFileDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The button saves whatever the list shows; a name without an extension gets
    // the chosen format's from the editor, which also reads a typed one.
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Save"));
    const QStringList filters = nameFilters(rowsOf(formats));
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const qsizetype row = filters.indexOf(dialog.selectedNameFilter());
    if (row < 0) return std::nullopt;
    return FileChoice{dialog.selectedFiles().constFirst(), formats[row]};
}

std::optional<ImportOptions> WindowHost::chooseImportOptions(const ImportPreview& preview) {
    ImportOptionsDialog dialog(&window_, preview);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.options();
}

std::optional<int> WindowHost::chooseFontBlock(int count) {
    bool chosen = false;
    const int block = QInputDialog::getInt(QApplication::activeWindow(), QStringLiteral("Load font"),
                                           QStringLiteral("The tape holds %1 fonts of 768 bytes. Load font:").arg(count),
                                           1, 1, count, 1, &chosen);
    if (!chosen) return std::nullopt;
    return block;
}

void WindowHost::showImportReport(const QString& text) {
    if (!note_) note_ = new ImportNote(window_.OpenGLC, window_.OpenGLC->parentWidget());
    note_->report(text);
}

void WindowHost::showHelp() {
    if (!window_.FORMHELP) window_.FORMHELP = new TForm1(&window_);  // made when first asked for
    window_.FORMHELP->show();
}

void WindowHost::showSymbolEditor() {
    if (!window_.SymbolEditor) window_.SymbolEditor = new SymbolEditorWindow(window_);
    window_.SymbolEditor->show();
    window_.SymbolEditor->raise();
    window_.SymbolEditor->activateWindow();
}

void WindowHost::showDrawingTools() {
    if (!window_.drawingTools)
        window_.drawingTools = new DrawingToolsWindow(
            window_.editor(),
            [this] {
                window_.sync();
                invalidateMonitor();
            },
            &window_);
    window_.drawingTools->show();
    window_.drawingTools->raise();
}

void WindowHost::showScreens() {
    if (!window_.screens)
        window_.screens = new ScreensWindow(
            window_.editor(),
            [this](const std::function<void()>& handler) {
                window_.run(handler);
                invalidateMonitor();
            },
            &window_);
    window_.screens->show();
    window_.screens->raise();
    window_.screens->activateWindow();
}

void WindowHost::closeMainWindow() { window_.closeWithoutAsking(); }

}  // namespace mosaikon
