// The Host of the main window: message boxes, file dialogs, repaint requests,
// the help window and closing.
#pragma once

#include <QStringList>
#include <functional>

#include "commands/commands.h"
#include "editor/host.h"
#include "editor/window_layout.h"
#include "window_doors.h"

class QWidget;

namespace mosaikon {

class DrawingToolsWindow;
class Editor;
class ImportNote;
class MonitorWidget;
class ReferenceWindow;
class ScreensWindow;
class StatusBar;
class SymbolEditorWindow;
class TForm1;

// What the host reaches of the main window, handed to it so that it need not know
// the main window: the window (every dialog's parent), the widgets it reports in,
// the side windows it makes when first asked for (null until then; the main window
// keeps them) and the main window's own steps.
struct HostedWindow {
    QWidget& window;
    MonitorWidget*& monitor;
    StatusBar*& statusBar;
    TForm1*& help;
    SymbolEditorWindow*& symbolEditor;
    DrawingToolsWindow*& drawingTools;
    ReferenceWindow*& referenceWindow;
    ScreensWindow*& screens;
    std::function<Editor&()> editor;  // made after the host, which it needs
    std::function<void()> sync;       // both windows show the editor's state
    std::function<void()> close;      // closes the main window: Quit has asked already
};

class WindowHost : public Host {
public:
    explicit WindowHost(HostedWindow window) : window_(std::move(window)) {}

    void showError(const QString& text) override;
    void invalidateMonitor() override;
    Answer askToSave(const QString& text) override;
    bool confirm(const QString& text, const QString& action) override;
    void showStatus(const QString& text) override;
    std::optional<FileChoice> chooseOpenFile(const QString& title, const FileRows& rows, const QString& lastName) override;
    std::optional<FileChoice> chooseSaveFile(const QString& title, const std::vector<const FileFormat*>& formats) override;
    std::optional<ImportOptions> chooseImportOptions(const ImportPreview& preview, const ImportOptions& last) override;
    std::optional<int> chooseFontBlock(int count) override;
    void showImportReport(const QString& text) override;
    void showHelp() override;
    void toggleSymbolEditor() override;
    void showDrawingTools() override;
    void showReferenceWindow() override;
    void showScreens() override;
    void closeMainWindow() override;
    bool startProgram(const QString& program, const QStringList& arguments) override;

private:
    // The one door through which a side window acts: its handler, then every window
    // shows the editor's state and the monitor is drawn again.
    void run(const Handler& handler);
    RunHandler runner();
    template <typename Window, typename Make>
    Window* bringForward(Window*& window, Make make, SideWindowWish wish, std::optional<CommandWindow> own = {});

    HostedWindow window_;
    ImportNote* note_ = nullptr;  // made at the first report, owned by the window
};

// The rows as Qt's name filters, "words (*.a *.b)", in order.
QStringList nameFilters(const FileRows& rows);

}  // namespace mosaikon
