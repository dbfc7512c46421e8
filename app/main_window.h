// TZX_form: the main window. It lays out the components, forwards every event
// to the editor and then mirrors the editor's state; it decides nothing itself.
#pragma once

#include <QWidget>
#include <memory>

#include "editor/editor.h"
#include "window_host.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QTimer;
class QToolButton;

namespace mosaikon {

class DrawingToolsWindow;
class ReferenceWindow;
class ScreensWindow;
struct RecoveryCopy;
class IndicatorShape;
class MenuBar;
class MonitorWidget;
class CanvasWidget;
class StatusBar;
class SymbolEditorWindow;
class TForm1;
class ToolBar;

// Where the window opens: at (230, 0), unless that would reach past the edge of
// the screen's free area; then as far left and up as it must be to be seen whole.
QPoint startingPlace(const QRect& available, const QSize& window);

class TZX_form : public QWidget {
    Q_OBJECT
public:
    TZX_form();
    ~TZX_form() override;

    Editor& editor() { return *editor_; }
    // Every event of the main window goes through here (a side window's through the
    // host's run), so that every window follows the editor.
    template <typename Handler>
    void run(Handler&& handler) {
        handler();
        sync();
    }
    // Shows the editor's state in the widgets of both windows.
    void sync();
    // Quit has already asked about unsaved changes.
    void closeWithoutAsking();
    // The file named when the editor was started: opened or imported.
    void openAtStart(const QString& name);
    // A dead editor's copy, taken up at start-up as an unsaved document under its file
    // name, back on the screen that was being edited.
    void recoverAtStart(const RecoveryCopy& recovered);

    MenuBar* menuBar = nullptr;
    ToolBar* ToolBar1 = nullptr;
    QGroupBox* ZX_MONITOR = nullptr;
    MonitorWidget* OpenGLC = nullptr;
    QGroupBox* ZX_PALIT = nullptr;
    CanvasWidget* Palitr = nullptr;
    QLabel* INK = nullptr;
    QLabel* PAPER = nullptr;
    QLabel* BORDER_Label = nullptr;
    QCheckBox* FLASH = nullptr;
    QCheckBox* BRING = nullptr;
    IndicatorShape* BorderShape = nullptr;
    IndicatorShape* PaperShape = nullptr;
    IndicatorShape* INKShape = nullptr;
    QLabel* ink_label = nullptr;
    QLabel* paper_label = nullptr;
    QToolButton* Toggle = nullptr;
    QGroupBox* ZX_SIMBOLS = nullptr;
    CanvasWidget* Simbol = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* playTimer = nullptr;  // Play's tick, a fiftieth of a second
    TForm1* FORMHELP = nullptr;
    SymbolEditorWindow* SymbolEditor = nullptr;  // made when first asked for
    DrawingToolsWindow* drawingTools = nullptr;  // made when first asked for
    ReferenceWindow* referenceWindow = nullptr;  // made when first asked for
    ScreensWindow* screens = nullptr;            // made when first asked for

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPalette();
    void layOut();  // the parts where the window's size puts them
    void connectEvents();
    bool previewKey(QWidget* receiver, QKeyEvent* event);

    WindowHost host_;
    std::unique_ptr<Editor> editor_;
    bool closeConfirmed_ = false;
    bool forwardingKey_ = false;
};

}  // namespace mosaikon
