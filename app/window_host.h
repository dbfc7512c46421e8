// The Host of the main window: message boxes, file dialogs, repaint requests,
// the help window and closing.
#pragma once

#include <QStringList>
#include <functional>

#include "editor/host.h"

namespace mosaikon {

class ImportNote;
class TZX_form;

class WindowHost : public Host {
public:
    explicit WindowHost(TZX_form& window) : window_(window) {}

    void showError(const QString& text) override;
    void invalidateMonitor() override;
    Answer askToSave(const QString& text) override;
    bool confirm(const QString& text, const QString& action) override;
    void showStatus(const QString& text) override;
    std::optional<FileChoice> chooseOpenFile(const FileRows& rows, const QString& lastName) override;
    std::optional<FileChoice> chooseSaveFile(const std::vector<const FileFormat*>& formats) override;
    std::optional<ImportOptions> chooseImportOptions(const ImportPreview& preview, const ImportOptions& last) override;
    std::optional<int> chooseFontBlock(int count) override;
    void showImportReport(const QString& text) override;
    void showHelp() override;
    void toggleSymbolEditor() override;
    void showDrawingTools() override;
    void showReferenceWindow() override;
    void showScreens() override;
    void closeMainWindow() override;

private:
    std::function<void()> refreshAfterChange();

    TZX_form& window_;
    ImportNote* note_ = nullptr;  // made at the first report, owned by the window
};

// The rows as Qt's name filters, "words (*.a *.b)", in order.
QStringList nameFilters(const FileRows& rows);

}  // namespace mosaikon
