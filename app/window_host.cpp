#include "window_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "drawing_tools_window.h"
#include "file_formats.h"
#include "help_window.h"
#include "import_note.h"
#include "import_options_dialog.h"
#include "import_preview.h"
#include "main_window.h"
#include "monitor_widget.h"
#include "symbol_editor_window.h"

namespace mosaikon {

QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file, also those without a dot.
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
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

std::optional<QString> WindowHost::chooseOpenFile(const QString& filter, const QString& lastName) {
    QFileDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(filter));
    if (!lastName.isEmpty()) dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<SaveChoice> WindowHost::chooseSaveFile(const std::vector<const FileFormat*>& formats) {
    QFileDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(formats.front()->extension().mid(1));
    // One name filter a format, in the order of `formats`.
    const QStringList filters = nameFilters(dialogFilter(formats));
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const qsizetype row = filters.indexOf(dialog.selectedNameFilter());
    if (row < 0) return std::nullopt;
    return SaveChoice{dialog.selectedFiles().constFirst(), formats[row]};
}

std::optional<ImportOptions> WindowHost::chooseImportOptions() {
    // The options are asked for the picture just chosen in the import dialog.
    const Editor& editor = window_.editor();
    std::optional<ImportPreview> preview;
    if (std::optional<QImage> picture = pictureOfFile(editor.importDialogName()))
        preview.emplace(std::move(*picture), editor.document().SIMBOL);
    ImportOptionsDialog dialog(&window_, preview ? &*preview : nullptr);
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
    if (!symbolEditor_)
        symbolEditor_ = new SymbolEditorWindow(
            window_.editor(), *this,
            [this] {
                window_.sync();
                invalidateMonitor();
            },
            &window_);
    symbolEditor_->show();
    symbolEditor_->raise();
    symbolEditor_->activateWindow();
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

void WindowHost::closeMainWindow() { window_.closeWithoutAsking(); }

}  // namespace mosaikon
