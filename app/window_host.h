// The Host of the main window: message boxes, file dialogs, repaint requests,
// the help window and closing.
#pragma once

#include <QStringList>

#include "host.h"

namespace mosaikon {

class ImportNote;
class SymbolEditorWindow;
class TZX_form;

class WindowHost : public Host {
public:
    explicit WindowHost(TZX_form& window) : window_(window) {}

    void showError(const QString& text) override;
    void invalidateMonitor() override;
    Answer askWarning(const QString& text) override;
    std::optional<QString> chooseOpenFile(const QString& filter, const QString& lastName) override;
    std::optional<SaveChoice> chooseSaveFile(const std::vector<const FileFormat*>& formats) override;
    std::optional<ImportOptions> chooseImportOptions() override;
    std::optional<int> chooseFontBlock(int count) override;
    void showImportReport(const QString& text) override;
    void showHelp() override;
    void showSymbolEditor() override;
    void showDrawingTools() override;
    void closeMainWindow() override;

private:
    TZX_form& window_;
    ImportNote* note_ = nullptr;  // made at the first report, owned by the window
    SymbolEditorWindow* symbolEditor_ = nullptr;  // made on first use, a child of the main window
};

// "desc|pattern|desc|pattern" as Qt name filters "desc (pattern)".
QStringList nameFilters(const QString& filter);

}  // namespace mosaikon
