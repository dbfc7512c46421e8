// The document being edited, with its history, file name and unsaved state, and the
// one way to change any of them: a scoped edit. An edit records into the history as
// its kind says, announces each change to the views, and when it closes does the
// common tail and tells every listener once that the document changed.
#pragma once

#include <QString>
#include <vector>

#include "change_listener.h"
#include "document.h"
#include "history.h"

namespace mosaikon {

enum class EditKind {
    Stroke,      // a pen stroke's next cell: the stroke's first record opens its action
    Placement,   // Paste placing the clipboard: opens an action that a drag continues; redo stays
    Action,      // many records as one action: block commands, fill, import
    Single,      // one typed symbol: an action of one record
    Restore,     // Undo and Redo: the history keeps what it moves
    Unrecorded,  // the border and the glyphs: nothing to undo, yet the document is unsaved
    Replace,     // New, Open, a recovered copy: another document, the history empty
    Saved,       // Save and Save As: the document now matches its file
};

class DocumentEdit;

class EditedDocument {
public:
    const Document& document() const { return doc_; }
    const EditHistory& history() const { return history_; }
    // The clipboard, the undo mode and a stroke's start change no document.
    EditHistory& clipboardAndModes() { return history_; }
    const QString& fileName() const { return fileName_; }
    // A border or glyph change records nothing, yet the project file holds it.
    bool hasUnsavedChanges() const { return history_.UNDOCNT() > 0 || unsavedOutsideHistory_; }

    // A new listener hears every later announcement.
    void addListener(ChangeListener* listener) { listeners_.push_back(listener); }
    // For a listener that ends before the document.
    void removeListener(ChangeListener* listener) { std::erase(listeners_, listener); }
    template <typename... Args>
    void announce(void (ChangeListener::*what)(Args...), Args... args) {
        for (ChangeListener* listener : listeners_) (listener->*what)(args...);
    }

private:
    friend class DocumentEdit;
    friend struct EditorSetup;  // builds states for tests and benchmarks
    Document doc_;
    EditHistory history_;
    QString fileName_;
    bool unsavedOutsideHistory_ = false;
    std::vector<ChangeListener*> listeners_;
};

class DocumentEdit {
public:
    DocumentEdit(EditedDocument& target, EditKind kind);
    ~DocumentEdit();
    DocumentEdit(const DocumentEdit&) = delete;
    DocumentEdit& operator=(const DocumentEdit&) = delete;

    // Writes a symbol and the low 8 bits of an attribute into cell K.
    void setCell(int K, std::int32_t symbol, std::int32_t atribut);
    void setBorder(std::int32_t colour);
    void setCharset(const Charset& glyphs);
    // The whole document; with `unsaved` it counts as changed against the file `name`.
    void replace(const Document& doc, const QString& name, bool unsaved);
    // The document matches the file `name`.
    void markSaved(const QString& name);
    // One action (or one record) back or forward; false when there was none.
    bool undo();
    bool redo();

private:
    EditHistory::CellWriter restoring();

    EditedDocument& target_;
    EditKind kind_;
    bool changed_ = false;
};

}  // namespace mosaikon
