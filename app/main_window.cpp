/*
 * Builds the main window and passes its input to the editor, which holds the state the widgets
 * show. Signals, key presses, drops and timer ticks reach an Editor method through run, which then
 * calls sync to copy the editor's state back into the widgets, both timers and whichever side
 * windows exist. The constructor follows a fixed order: font, widgets, layout, connections,
 * application event filter, first sync. The filter lets the editor see a key before the focused
 * control does, and reports pointer moves over the passive parts of the window.
 */
#include "main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "editor/command_handlers.h"
#include "editor/window_layout.h"
#include "formats/recovery_file.h"
#include "drawing_tools_window.h"
#include "screens_window.h"
#include "help_window.h"
#include "indicator_shape.h"
#include "key_map.h"
#include "menu_bar.h"
#include "reference_window.h"
#include "monitor_widget.h"
#include "canvas_widget.h"
#include "status_bar.h"
#include "symbol_editor_window.h"
#include "toolbar.h"

// The icons live in a static library: their registration must be pulled in by hand.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace mosaikon {

namespace {

// Offset of a group box's client area inside its frame.
constexpr QPoint CLIENT_OFFSET(2, 18);

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would miss a
    // pointer merely passing over the box.
    box->setMouseTracking(true);
    return box;
}

// Places a child by its position inside the group box's client area.
template <typename W>
W* place(W* widget, const char* name, QPoint clientPos, QSize size = {}) {
    // Children sit at fixed places: the client position (88, 238) becomes (90, 256) in the box's
    // own coordinates once the frame offset is added.
    widget->setObjectName(QString::fromLatin1(name));
    widget->move(clientPos + CLIENT_OFFSET);
    // The default QSize is (-1, -1), which is not valid, so a widget placed without a size keeps
    // its own.
    if (size.isValid()) widget->setFixedSize(size);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint clientPos) {
    auto* l = place(new QLabel(text, parent), name, clientPos);
    // No layout manages the label, so it must take its text's size here, measured in the font in
    // force at this moment.
    l->adjustSize();
    return l;
}

QLabel* greyLabel(QWidget* parent, const char* name, const QString& text, QPoint clientPos) {
    QLabel* l = label(parent, name, text, clientPos);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::gray);
    l->setPalette(palette);
    return l;
}

}  // namespace

QPoint startingPlace(const QRect& available, const QSize& window) {
    // right() is the last column inside the area, hence the + 1. With an area 1920 wide from 0 and
    // a window 1800 wide, the limit is 120, so 230 becomes 120. For a window wider than the area
    // the inner max raises the limit to the left edge: std::clamp needs its bounds in order, and
    // the window's top left corner stays in view.
    const int x = std::clamp(230, available.left(), std::max(available.left(), available.right() + 1 - window.width()));
    const int y = std::clamp(0, available.top(), std::max(available.top(), available.bottom() + 1 - window.height()));
    return {x, y};
}

// host_ is declared before editor_ and so is built first, while the editor needs the host at its
// own construction. The lambda therefore looks editor_ up when called; taking the reference here
// would dereference a null pointer.
TZX_form::TZX_form()
    : host_({*this, OpenGLC, StatusBar1, FORMHELP, SymbolEditor, drawingTools, referenceWindow, screens,
             [this]() -> Editor& { return *editor_; }, [this] { sync(); }, [this] { closeWithoutAsking(); }}),
      editor_(std::make_unique<Editor>(host_)) {
    initResources();
    setObjectName(QStringLiteral("ZX_FORM"));
    setWindowIcon(QIcon(QStringLiteral(":/mosaikon.svg")));
    setMinimumSize(minimumWindow());
    setAcceptDrops(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(openingSize(available));
        // The place depends on the size the window really got, so resize comes first.
        move(startingPlace(available, size()));
        // A window manager fits a maximised window with its frame into the free area.
        if (size() != FULL_WINDOW) setWindowState(Qt::WindowMaximized);
    } else {
        resize(FULL_WINDOW);
        move(230, 0);
    }
    // A compact font, so that the captions fit their fixed-size controls.
    QFont compact = font();
    // Set before any child is made, as label() measures its text at once with the font inherited
    // from here.
    compact.setPixelSize(11);
    setFont(compact);

    ZX_MONITOR = groupBox(this, "ZX_MONITOR", QStringLiteral("MONITOR"));
    OpenGLC = new MonitorWidget(*editor_, ZX_MONITOR);
    OpenGLC->setObjectName(QStringLiteral("OpenGLC"));
    ZX_PALIT = groupBox(this, "ZX_PALIT", QStringLiteral("PALETTE"));
    buildPalette();
    ZX_SIMBOLS = groupBox(this, "ZX_SIMBOLS", QStringLiteral("SYMBOL"));
    Simbol = place(new CanvasWidget(editor_->picker().Simbol, ZX_SIMBOLS), "Simbol", {0, 0});
    menuBar = new MenuBar(this);
    ToolBar1 = new ToolBar(this);
    StatusBar1 = new StatusBar(this);
    // Uses the pointers of all the parts, so it must follow the last of them. The resize above
    // does not reach resizeEvent yet: Qt holds that event back until a hidden widget is shown.
    layOut();

    playTimer = new QTimer(this);
    playTimer->setObjectName(QStringLiteral("playTimer"));
    playTimer->setInterval(20);
    // Qt's default coarse timers may be off by about 5%, which would make a 20 ms tick uneven.
    playTimer->setTimerType(Qt::PreciseTimer);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    connectEvents();
    // On the application, the filter sees the events of every widget, whichever has the focus. It
    // compares them with the parts' pointers and calls the editor, so both must exist by now.
    qApp->installEventFilter(this);
    sync();
}

// editor_ is destroyed after this body, and eventFilter calls it, so the filter is taken off
// first.
TZX_form::~TZX_form() { qApp->removeEventFilter(this); }

void TZX_form::layOut() {
    const WindowLayout layout = layOutWindow(size());
    menuBar->setGeometry(layout.menuBar);
    ToolBar1->setGeometry(layout.toolbar);
    ZX_MONITOR->setGeometry(layout.monitor);
    // In the coordinates of ZX_MONITOR, the control's parent, unlike the other rectangles, which
    // are in the window's.
    OpenGLC->setGeometry(layout.monitorControl);
    ZX_PALIT->setGeometry(layout.palette);
    ZX_SIMBOLS->setGeometry(layout.symbols);
    StatusBar1->setGeometry(layout.statusBar);
}

void TZX_form::resizeEvent(QResizeEvent* event) {
    layOut();
    QWidget::resizeEvent(event);
}

void TZX_form::buildPalette() {
    Palitr = place(new CanvasWidget(editor_->palette().Palitr, ZX_PALIT), "Palitr", {0, 14});
    INK = label(ZX_PALIT, "INK", QStringLiteral("INK"), {18, 0});
    PAPER = label(ZX_PALIT, "PAPER", QStringLiteral("PAPER"), {64, 0});
    BORDER_Label = label(ZX_PALIT, "BORDER_Label", QStringLiteral("BORDER"), {118, 0});
    FLASH = place(new QCheckBox(QStringLiteral("FLASH"), ZX_PALIT), "FLASH", {8, 246}, {55, 19});
    BRING = place(new QCheckBox(QStringLiteral("BRIGHT"), ZX_PALIT), "BRING", {8, 284}, {61, 19});
    // Siblings stack in the order they are made, so the border's square, which encloses the other
    // two, has to come first to lie behind them.
    BorderShape = place(new IndicatorShape(ZX_PALIT), "BorderShape", {84, 234}, {75, 75});
    PaperShape = place(new IndicatorShape(ZX_PALIT), "PaperShape", {89, 264}, {42, 40});
    INKShape = place(new IndicatorShape(ZX_PALIT), "INKShape", {114, 239}, {41, 41});
    paper_label = greyLabel(ZX_PALIT, "paper_label", QStringLiteral("PAP"), {94, 284});
    ink_label = greyLabel(ZX_PALIT, "ink_label", QStringLiteral("INK"), {129, 243});
    // Fills the corner the two indicators leave free: 88 + 26 = 114 is the ink shape's left edge
    // and 238 + 26 = 264 the paper shape's top.
    Toggle = place(new QToolButton(ZX_PALIT), "Toggle", {88, 238}, {26, 26});
    Toggle->setAutoRaise(true);
    Toggle->setIcon(QIcon(QStringLiteral(":/toggle.svg")));
    Toggle->setIconSize(QSize(22, 22));
    // The ink indicator overlaps the paper one; its label stays readable on top.
    INKShape->raise();
    ink_label->raise();
}

void TZX_form::connectEvents() {
    // Capturing e by reference binds the lambdas to the Editor itself, not to this local name, so
    // they stay valid after the return for as long as editor_ keeps the same object.
    Editor& e = *editor_;
    connect(ToolBar1, &ToolBar::clicked, this, [this, &e](Tool tool) { run([&] { e.runRow(toolCommand(tool).id); }); });
    connect(menuBar, &MenuBar::chosen, this, [this, &e](CommandId id, int n) { run([&] { e.runMenuItem(id, n); }); });
    connect(ToolBar1->MenuFull1, &QAction::triggered, this, [this, &e] { run([&] { e.MenuFull1Click(); }); });
    connect(ToolBar1->MenuOne1, &QAction::triggered, this, [this, &e] { run([&] { e.MenuOne1Click(); }); });
    connect(ToolBar1->MenuFlasing2, &QAction::triggered, this, [this, &e] { run([&] { e.MenuFlasing2Click(); }); });
    connect(ToolBar1->MenuSwitch2, &QAction::triggered, this, [this, &e] { run([&] { e.MenuSwitch2Click(); }); });

    connect(OpenGLC, &MonitorWidget::pressed, this,
            [this, &e](MouseButton b, int x, int y, ShiftState shift) { run([&] { e.OpenGLCMouseDown(b, x, y, shift); }); });
    connect(OpenGLC, &MonitorWidget::moved, this, [this, &e](int x, int y) { run([&] { e.OpenGLCMouseMove(x, y); }); });
    connect(OpenGLC, &MonitorWidget::released, this,
            [this, &e](MouseButton b, int x, int y) { run([&] { e.OpenGLCMouseUp(b, x, y); }); });
    connect(OpenGLC, &MonitorWidget::wheeled, this,
            [this, &e](int delta, ShiftState shift) { run([&] { e.OpenGLCMouseWheel(delta, shift); }); });
    connect(OpenGLC, &MonitorWidget::left, this, [this, &e] { run([&] { e.FormMouseMove(); }); });

    connect(Palitr, &CanvasWidget::pressed, this,
            [this, &e](MouseButton b, int x, int y) { run([&] { e.ZXPalitMouseDown(b, x, y); }); });
    connect(Simbol, &CanvasWidget::pressed, this,
            [this, &e](MouseButton b, int x, int y) { run([&] { e.ZXSimbolMouseDown(b, x, y); }); });
    // Moves over these two canvases count as moves off the monitor, like those eventFilter reports
    // for the bars and boxes.
    for (CanvasWidget* panel : {Palitr, Simbol})
        connect(panel, &CanvasWidget::moved, this, [this, &e] { run([&] { e.FormMouseMove(); }); });

    connect(BRING, &QCheckBox::clicked, this, [this, &e](bool on) { run([&] { e.setBringChecked(on); }); });
    connect(FLASH, &QCheckBox::clicked, this, [this, &e](bool on) { run([&] { e.setFlashChecked(on); }); });
    connect(Toggle, &QToolButton::clicked, this, [this, &e] { run([&] { e.ToggleClick(); }); });
    connect(Timer1, &QTimer::timeout, this, [this, &e] { run([&] { e.Timer1Timer(); }); });
    connect(playTimer, &QTimer::timeout, this, [this, &e] { run([&] { e.playTick(); }); });
}

void TZX_form::sync() {
    // One snapshot serves the main window's widgets, so they all show the same moment.
    const WindowState ui = editor_->window();
    menuBar->mirror(ui);
    ToolBar1->mirror(ui);
    // The boxes report only clicks, so showing the pen's bits runs no handler.
    BRING->setChecked(ui.BRING);
    FLASH->setChecked(ui.FLASH);
    BorderShape->setFill(ui.BorderShape);
    PaperShape->setFill(ui.PaperShape);
    INKShape->setFill(ui.INKShape);
    StatusBar1->setTexts(ui.panels);
    if (windowTitle() != ui.title) setWindowTitle(ui.title);
    // Starting a running timer begins its interval again. As sync follows every mouse move, an
    // unguarded start could put the 500 ms timeout off for as long as the pointer moves.
    if (ui.Timer1 && !Timer1->isActive()) Timer1->start();
    if (!ui.Timer1) Timer1->stop();
    if (ui.playTimer && !playTimer->isActive()) playTimer->start();
    if (!ui.playTimer) playTimer->stop();
    Palitr->update();
    Simbol->update();
    // A side window's pointer is null until the window is first asked for.
    if (SymbolEditor) SymbolEditor->sync();
    if (drawingTools) drawingTools->sync();
    if (referenceWindow) referenceWindow->sync();
    if (screens) screens->sync();
}

void TZX_form::openAtStart(const QString& name) {
    run([&] { editor_->takeFile(name); });
}

void TZX_form::recoverAtStart(const RecoveryCopy& recovered) {
    run([&] { editor_->restoreScreens(recovered.screens, recovered.fileName, recovered.currentScreen); });
}

// A file dropped anywhere on the window is opened or imported.
void TZX_form::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Taking exactly one local file here is what lets dropEvent use the first URL without checking
    // the list.
    if (urls.size() == 1 && urls.constFirst().isLocalFile()) event->acceptProposedAction();
}

void TZX_form::dropEvent(QDropEvent* event) {
    const QString name = event->mimeData()->urls().constFirst().toLocalFile();
    event->acceptProposedAction();
    run([&] { editor_->takeFile(name); });
}

void TZX_form::closeWithoutAsking() {
    closeConfirmed_ = true;
    // close() delivers the close event before it returns, so the flag covers just this attempt and
    // a later close asks again.
    close();
    closeConfirmed_ = false;
}

void TZX_form::closeEvent(QCloseEvent* event) {
    if (!closeConfirmed_) {
        bool mayClose = false;
        // run returns nothing, so the answer comes out through the captured variable. The sync
        // after it shows whatever the question changed, even if the window stays open.
        run([&] { mayClose = editor_->confirmClose(); });
        if (!mayClose) {
            event->ignore();
            return;
        }
    }
    // By default Qt leaves app.exec() when the last window closes, so a help window left open
    // could keep the program running.
    if (FORMHELP) FORMHELP->close();
    event->accept();
}

bool TZX_form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !forwardingKey_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys of other windows pass through unpreviewed, as do presses sent to objects that are
        // not widgets, such as the native window object that gets a key before its focused widget.
        if (widget && widget->window() == this) return previewKey(widget, static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::MouseMove) {
        if (watched == menuBar || watched == ToolBar1 || watched == ZX_MONITOR || watched == ZX_PALIT || watched == ZX_SIMBOLS ||
            watched == StatusBar1)
            run([this] { editor_->FormMouseMove(); });
    }
    // The pointer moves reported above are not consumed: the part itself still receives them.
    return QWidget::eventFilter(watched, event);
}

// Key preview: the editor sees the key first; a key it consumes goes no further,
// any other is handed on to the control (once, without being previewed again).
bool TZX_form::previewKey(QWidget* receiver, QKeyEvent* event) {
    const QPointer<QWidget> target(receiver);  // a command may take the control away
    KeyDown down = mapKey(*event);
    // The editor marks a key as consumed by setting down.Key to 0, so the code is kept for
    // comparison. A key that goes from 65 to 0 was consumed; one that had no code was 0 from the
    // start and is handed on.
    const std::uint16_t code = down.Key;
    run([&] { editor_->FormKeyDown(down.Key, down.Shift, down.capsLock); });
    if (code != 0 && down.Key == 0) {
        // Returning true is not enough for a key: Qt offers an unaccepted one to the parent widget
        // next, where it would be previewed again.
        event->accept();
        return true;
    }
    if (target) {
        const std::unique_ptr<QEvent> copy(event->clone());
        forwardingKey_ = true;
        // sendEvent passes through the application's filter too; the flag makes eventFilter let
        // this copy by instead of previewing it without end.
        QCoreApplication::sendEvent(target, copy.get());
        forwardingKey_ = false;
    }
    // The copy has already travelled up the parents; the original must not.
    event->accept();
    return true;
}

}  // namespace mosaikon
