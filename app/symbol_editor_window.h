// The symbol editor: a tool window showing the pen's glyph as a large grid, with
// its commands as buttons and keys. It holds no state of its own: every event goes
// through the main window's `run` (given to it) into the editor, and the window
// shows `Editor::symbolEditorWindow()` after each.
#pragma once

#include <QWidget>
#include <functional>

#include "editor/window_state.h"

class QAction;
class QLabel;

namespace mosaikon {

class Editor;
class GlyphGrid;

class SymbolEditorWindow : public QWidget {
    Q_OBJECT
public:
    // `runHandler` runs a handler, then every window shows the editor's state. The window
    // opens beside `main`, its parent.
    SymbolEditorWindow(Editor& editor, std::function<void(const std::function<void()>&)> runHandler, QWidget* main);

    GlyphGrid* grid() const { return grid_; }
    QLabel* caption() const { return caption_; }
    // The command of that name ("Invert", "Undo", ...), as its button and key run it.
    QAction* command(const QString& name) const;
    void mirror(const SymbolEditorState& state);

private:
    // Runs a handler of the editor, then both windows show its state.
    void run(const std::function<void(Editor&)>& handler);
    // A handler that shows a dialog of the main window: the keys come back here after it.
    void runWithDialog(const std::function<void(Editor&)>& handler);
    QAction* addCommand(const QString& name, const QString& hint, const QKeySequence& key,
                        const std::function<void()>& trigger);

    Editor& editor_;
    std::function<void(const std::function<void()>&)> run_;
    GlyphGrid* grid_ = nullptr;
    QLabel* caption_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* paste_ = nullptr;
    QList<QAction*> commands_;
};

}  // namespace mosaikon
