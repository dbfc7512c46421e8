// The symbol editor: a tool window showing the glyph chosen in the SYMBOL panel
// as a large grid, with its commands as buttons and keys. Every change goes to the
// document through Editor::setCharset; the rules live in the core's SymbolEditor.
#pragma once

#include <QWidget>
#include <functional>

#include "change_listener.h"
#include "font_commands.h"
#include "symbol_editor.h"

class QAction;
class QLabel;

namespace mosaikon {

class Editor;
class GlyphGrid;
class Host;

class SymbolEditorWindow : public QWidget, private ChangeListener {
    Q_OBJECT
public:
    // `refresh` brings the main window's widgets up to date after a change.
    SymbolEditorWindow(Editor& editor, Host& host, std::function<void()> refresh, QWidget* parent);

    SymbolEditor& glyphEditor() { return glyphs_; }
    GlyphGrid* grid() const { return grid_; }
    QLabel* caption() const { return caption_; }
    // The command of that name ("Invert", "Undo", ...), as its button and key run it.
    QAction* command(const QString& name) const;

private:
    // ChangeListener
    void charsetChanged() override { showGlyph(); }
    void penChanged() override { showGlyph(); }
    void documentReplaced() override;

    int glyph() const;
    void showGlyph();
    void step(int by);
    // Runs a change, then the window and the main window follow.
    void act(const std::function<void()>& change);
    void restoreAll();
    void afterDialog(const std::function<void()>& withDialog);
    QAction* addCommand(const QString& name, const QString& hint, const QKeySequence& key,
                        const std::function<void()>& change);

    Editor& editor_;
    Host& host_;
    std::function<void()> refresh_;
    SymbolEditor glyphs_;
    FontCommands files_;
    GlyphGrid* grid_ = nullptr;
    QLabel* caption_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* paste_ = nullptr;
    QList<QAction*> commands_;
};

// "Glyph 33: code 65, A" and the like; the block graphics are named as such.
QString glyphCaption(int glyph);

}  // namespace mosaikon
