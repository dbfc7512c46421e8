/*
 * Shows a glyph in a grid above buttons made from symbolEditorCommands(). Mouse strokes on the
 * grid and triggered actions go to the editor through run_; sync() brings back the caption, the
 * glyph with its colours, and whether Undo, Redo and Paste can be used. Each command is one
 * QAction that holds its text, shortcut and enabled state, and its button only mirrors that
 * action. The constructor has to find the Undo, Redo and Paste actions before it calls sync(),
 * which uses them unchecked.
 */
#include "symbol_editor_window.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/editor.h"
#include "glyph_grid.h"
#include "symbol_editor_commands.h"

namespace mosaikon {

namespace {

constexpr int BUTTON_COLUMNS = 4;

}  // namespace

SymbolEditorWindow::SymbolEditorWindow(RunHandler run, Describe<SymbolEditorState> describe, QWidget* main)
    : QWidget(main, Qt::Tool), run_(std::move(run)), describe_(std::move(describe)) {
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
    // Only the press carries the ink; the drags after it name just a cell, so the press decides
    // what the whole stroke does.
    connect(grid_, &GlyphGrid::pressed, this,
            [this](int row, int column, bool ink) { run_([=](Editor& e) { e.glyphPressed(row, column, ink); }); });
    connect(grid_, &GlyphGrid::dragged, this,
            [this](int row, int column) { run_([=](Editor& e) { e.glyphDragged(row, column); }); });
    connect(grid_, &GlyphGrid::released, this, [this] { run_([](Editor& e) { e.glyphReleased(); }); });

    for (const SymbolEditorCommand& row : symbolEditorCommands()) {
        const auto handler = row.run;
        QAction* action = addCommand(QString::fromUtf8(row.name), QString::fromUtf8(row.hint), row.key,
                                     [this, handler, dialog = row.showsDialog] {
                                         if (dialog)
                                             runWithDialog(handler);
                                         else
                                             run_(handler);
                                     });
        // Matched by the exact button text in the command table: a row renamed there has to be
        // renamed here too.
        if (action->text() == QLatin1String("Paste")) paste_ = action;
        if (action->text() == QLatin1String("Undo")) undo_ = action;
        if (action->text() == QLatin1String("Redo")) redo_ = action;
    }

    auto* buttons = new QGridLayout;
    for (int i = 0; i < commands_.size(); ++i) {
        auto* button = new QToolButton(this);
        // The button takes text, tooltip and enabled state from the action and follows its later
        // changes, so sync() need not touch the buttons.
        button->setDefaultAction(commands_[i]);
        button->setObjectName(commands_[i]->objectName());
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Fills row by row in table order: with four columns, command 5 lands in row 1, column 1.
        buttons->addWidget(button, i / BUTTON_COLUMNS, i % BUTTON_COLUMNS);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sync();
}

// Finds a command by its exact button text; null when there is none.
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
    // The shortcut answers only in its own window's context, so the same key can mean something
    // else elsewhere.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
    connect(action, &QAction::triggered, this, trigger);
    // Being the window's child is not enough: an action's shortcut works only once the action is
    // added to a widget.
    addAction(action);
    // The order of this list is the order of the buttons.
    commands_ << action;
    return action;
}

// The window is activated after the handler, since a dialog opened later would take the focus away
// again.
void SymbolEditorWindow::runWithDialog(const Handler& handler) {
    run_(handler);
    // The host's dialogs belong to the main window, which their closing activates;
    // the keys are to reach this window again.
    activateWindow();
}

void SymbolEditorWindow::sync() {
    const SymbolEditorState state = describe_();
    caption_->setText(state.caption);
    grid_->setGlyph(state.glyph, state.ink, state.paper);
    // A disabled action also turns off its shortcut and its button, so the key cannot run a
    // command that the button shows as unavailable.
    undo_->setEnabled(state.undo);
    redo_->setEnabled(state.redo);
    paste_->setEnabled(state.paste);
}

}  // namespace mosaikon
