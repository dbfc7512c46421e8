// The symbol editor: a tool window showing the pen's glyph as a large grid, with
// its commands as buttons and keys. It holds no state of its own: every event goes
// through the host's `run` (given to it) into the editor, and the window shows its
// description (describeSymbolEditor) after each.
#pragma once

#include <QWidget>

#include "editor/window_state.h"
#include "window_doors.h"

class QAction;
class QLabel;

namespace mosaikon {

class GlyphGrid;

class SymbolEditorWindow : public QWidget {
    Q_OBJECT
public:
    // The window opens beside `main`, its parent.
    SymbolEditorWindow(RunHandler run, Describe<SymbolEditorState> describe, QWidget* main);

    GlyphGrid* grid() const { return grid_; }
    QLabel* caption() const { return caption_; }
    // The command of that name ("Invert", "Undo", ...), as its button and key run it.
    QAction* command(const QString& name) const;
    // Shows the pen's glyph and which commands can be used.
    void sync();

private:
    // A handler that shows a dialog of the main window: the keys come back here after it.
    void runWithDialog(const Handler& handler);
    QAction* addCommand(const QString& name, const QString& hint, const QKeySequence& key,
                        const std::function<void()>& trigger);

    RunHandler run_;
    Describe<SymbolEditorState> describe_;
    GlyphGrid* grid_ = nullptr;
    QLabel* caption_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* paste_ = nullptr;
    QList<QAction*> commands_;
};

}  // namespace mosaikon
