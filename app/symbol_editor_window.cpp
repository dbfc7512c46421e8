#include "symbol_editor_window.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor.h"
#include "glyph_grid.h"
#include "main_window.h"

namespace mosaikon {

namespace {

constexpr int BUTTON_COLUMNS = 4;

}  // namespace

SymbolEditorWindow::SymbolEditorWindow(TZX_form& main) : QWidget(&main, Qt::Tool), main_(main) {
    setObjectName(QStringLiteral("SymbolEditor"));
    setWindowTitle(QStringLiteral("Symbol editor"));

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("GlyphCaption"));
    auto* hint = new QLabel(QStringLiteral("Left button: set a pixel. Right button: clear it."), this);
    hint->setObjectName(QStringLiteral("GlyphHint"));
    // Escape closes the window, as it does a dialog; the main window keeps the glyph shown.
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    grid_ = new GlyphGrid(this);
    connect(grid_, &GlyphGrid::pressed, this,
            [this](int row, int column, bool ink) { run([=](Editor& e) { e.glyphPressed(row, column, ink); }); });
    connect(grid_, &GlyphGrid::dragged, this,
            [this](int row, int column) { run([=](Editor& e) { e.glyphDragged(row, column); }); });
    connect(grid_, &GlyphGrid::released, this, [this] { run([](Editor& e) { e.glyphReleased(); }); });

    const auto glyph = [this](GlyphCommand command) {
        return [this, command] { run([command](Editor& e) { e.runGlyphCommand(command); }); };
    };
    const auto handler = [this](void (Editor::*what)()) { return [this, what] { run([what](Editor& e) { (e.*what)(); }); }; };
    const auto withDialog = [this](void (Editor::*what)()) {
        return [this, what] { runWithDialog([what](Editor& e) { (e.*what)(); }); };
    };
    addCommand("Invert", "Invert the glyph", Qt::Key_I, glyph(GlyphCommand::Invert));
    addCommand("Flip H", "Flip left-right", Qt::Key_H, glyph(GlyphCommand::FlipLeftRight));
    addCommand("Flip V", "Flip top-bottom", Qt::Key_V, glyph(GlyphCommand::FlipTopBottom));
    addCommand("Rotate", "Rotate a quarter turn clockwise", Qt::Key_R, glyph(GlyphCommand::RotateClockwise));
    addCommand("\u2190", "Shift one pixel left, wrapping around", Qt::Key_Left, glyph(GlyphCommand::ShiftLeft));
    addCommand("\u2192", "Shift one pixel right, wrapping around", Qt::Key_Right, glyph(GlyphCommand::ShiftRight));
    addCommand("\u2191", "Shift one pixel up, wrapping around", Qt::Key_Up, glyph(GlyphCommand::ShiftUp));
    addCommand("\u2193", "Shift one pixel down, wrapping around", Qt::Key_Down, glyph(GlyphCommand::ShiftDown));
    addCommand("Clear", "Clear the glyph", Qt::Key_Delete, glyph(GlyphCommand::Clear));
    addCommand("Copy", "Copy the glyph", QKeySequence::Copy, handler(&Editor::copyGlyph));
    paste_ = addCommand("Paste", "Paste the copied glyph", QKeySequence::Paste, handler(&Editor::pasteGlyph));
    addCommand("Restore", "Restore this glyph from the ZX font", Qt::CTRL | Qt::Key_R, handler(&Editor::restoreGlyph));
    addCommand("Restore all", "Restore all glyphs from the ZX font", Qt::CTRL | Qt::SHIFT | Qt::Key_R,
               withDialog(&Editor::restoreAllGlyphs));
    undo_ = addCommand("Undo", "Undo the last glyph change", Qt::CTRL | Qt::Key_Z, handler(&Editor::undoGlyphChange));
    redo_ = addCommand("Redo", "Redo the glyph change undone", Qt::CTRL | Qt::Key_Y, handler(&Editor::redoGlyphChange));
    addCommand("Previous", "Previous glyph", Qt::Key_PageUp, [this] { run([](Editor& e) { e.stepGlyph(-1); }); });
    addCommand("Next", "Next glyph", Qt::Key_PageDown, [this] { run([](Editor& e) { e.stepGlyph(1); }); });
    addCommand("Load font...", "Load a font: .ch8, .bin, a project file or a tape", Qt::CTRL | Qt::Key_O,
               withDialog(&Editor::loadFont));
    addCommand("Save font...", "Save the font: .ch8 (codes 32-127) or .bin (all 112 glyphs)", Qt::CTRL | Qt::Key_S,
               withDialog(&Editor::saveFont));

    auto* buttons = new QGridLayout;
    for (int i = 0; i < commands_.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(commands_[i]);
        button->setObjectName(commands_[i]->objectName());
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button, i / BUTTON_COLUMNS, i % BUTTON_COLUMNS);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Beside the main window, so the monitor stays in sight.
    const QRect frame = main.frameGeometry();
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    const int x = frame.right() + 8;
    if (screen && x + sizeHint().width() <= screen->availableGeometry().right()) move(x, frame.top());
    mirror(main.editor().symbolEditorWindow());
}

QAction* SymbolEditorWindow::command(const QString& name) const {
    for (QAction* action : commands_)
        if (action->text() == name) return action;
    return nullptr;
}

QAction* SymbolEditorWindow::addCommand(const QString& name, const QString& hint, const QKeySequence& key,
                                        const std::function<void()>& trigger) {
    auto* action = new QAction(name, this);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
    connect(action, &QAction::triggered, this, trigger);
    addAction(action);
    commands_ << action;
    return action;
}

void SymbolEditorWindow::run(const std::function<void(Editor&)>& handler) {
    main_.run([&] { handler(main_.editor()); });
}

void SymbolEditorWindow::runWithDialog(const std::function<void(Editor&)>& handler) {
    run(handler);
    // The host's dialogs belong to the main window, which their closing activates;
    // the keys are to reach this window again.
    activateWindow();
}

void SymbolEditorWindow::mirror(const SymbolEditorState& state) {
    caption_->setText(state.caption);
    grid_->setGlyph(state.glyph, state.ink, state.paper);
    undo_->setEnabled(state.undo);
    redo_->setEnabled(state.redo);
    paste_->setEnabled(state.paste);
}

}  // namespace mosaikon
