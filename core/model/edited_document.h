// Everything edited: the document, its two histories (the cells' and the
// glyphs'), the file name and the saved state, and the one way to change any of
// them, a scoped edit. An edit records into a history as its kind says, announces
// each change to the views as it is made, and when it closes tells every listener
// once what it changed. A stroke or a glyph drag is one edit held open from the
// press to the release; any other edit closes it first.
#pragma once

#include <QString>
#include <bitset>
#include <optional>
#include <vector>

#include "model/change_listener.h"
#include "model/document.h"
#include "model/glyph_history.h"
#include "model/glyph_operations.h"
#include "model/history.h"
#include "model/screen.h"

namespace mosaikon {

enum class EditKind {
    Stroke,        // a pen stroke: its first record opens its action
    Placement,     // Paste placing the clipboard: opens an action that a drag continues
    Action,        // many records as one action: block commands, fill, import
    Single,        // one typed symbol: an action of one record
    Restore,       // Undo and Redo of cells: the history keeps what it moves
    Border,        // nothing to undo, yet the document is unsaved
    Glyphs,        // a change of the character set: one change of the glyph history
    RestoreGlyphs, // Undo and Redo of the glyph history
    Replace,       // New, Open, a recovered copy: another document, the histories empty
    Saved,         // Save and Save As: the document now matches its file
    UndoMode,      // whole actions or one record per Undo: no change of the document
    ScreenList,    // the project's list of screens: another current, one added, deleted, moved, renamed, retimed
};

class EditedDocument;

class DocumentEdit {
public:
    // Closes any held edit first, so that edits of the document never overlap.
    DocumentEdit(EditedDocument& target, EditKind kind);
    ~DocumentEdit();
    DocumentEdit(const DocumentEdit&) = delete;
    DocumentEdit& operator=(const DocumentEdit&) = delete;

    EditKind kind() const { return kind_; }

    // Writes a symbol and the low 8 bits of an attribute into cell K.
    void setCell(int K, std::int32_t symbol, std::int32_t atribut);
    void setBorder(std::int32_t colour);
    // Glyph k, or every glyph that differs from `glyphs`.
    void setGlyph(int k, const GlyphBitmap& glyph);
    void setCharset(const Charset& glyphs);
    // Drawing in pixels redefines glyph k, one that no cell of this screen shows: in a
    // stroke or an action, a record of it, so that Undo takes the glyph back with the
    // cells. The other screens sharing the set take it too where no cell of theirs
    // shows glyph k (one that does keeps its glyph, and its set goes its own way).
    void redefineGlyph(int k, const GlyphBitmap& glyph);
    // The whole document; with `unsaved` it counts as changed against the file `name`.
    void replace(const Document& doc, const QString& name, bool unsaved);
    // The whole project: `screens` (1 to MAX_SCREENS), screen `current` edited.
    void replaceScreens(const Screens& screens, int current, const QString& name, bool unsaved);
    // The document matches the file `name`.
    void markSaved(const QString& name);
    // One action (or one record) of cells back or forward; false when there was none.
    bool undo();
    bool redo();
    // One change of the glyphs back or forward; false when there was none.
    bool undoGlyphs();
    bool redoGlyphs();

    // The screens: each keeps its document and both histories while another is edited.
    // Screen `index` becomes the one edited; the views redraw as for another document.
    void selectScreen(int index);
    // `screens` go in before position `at` (0 to the count); the first of them becomes current.
    // Screens past MAX_SCREENS are left out; false when none fitted.
    bool insertScreens(int at, const Screens& screens);
    // The last screen is never deleted. A deleted screen keeps its histories, to come back.
    bool deleteScreen(int index);
    // The screen deleted last comes back where it was, as the current one; false when none.
    bool restoreDeletedScreen();
    // Screen `from` moves to position `to`, staying current if it was.
    bool moveScreen(int from, int to);
    void renameScreen(int index, const QString& name);  // cut to MAX_SCREEN_NAME_BYTES
    void setScreenDelay(int index, std::int32_t delay);  // held to MIN_DELAY ... MAX_DELAY

    // The undo mode lives in the history but changes no document.
    void setUndoMode(std::int32_t mode);

private:
    friend class EditedDocument;  // a drag continues a placement as a stroke
    EditHistory::CellWriter restoring();
    // Glyph k of this screen and of the others sharing its set, as redefineGlyph says.
    void setSharedGlyph(int k, const GlyphBitmap& glyph);
    // Screen `index`, parked or new, becomes the one edited and the views redraw.
    void showScreen(int index);

    EditedDocument& target_;
    EditKind kind_;
    DocumentChange change_;
    const bool wasUnsaved_;
    const QString oldName_;
    std::optional<Charset> glyphsBefore_;  // the set at the first glyph written
    // The other screens sharing the set, found at the first glyph shared, each with the
    // glyphs its cells show: no cell of theirs changes while this edit is open, so each
    // further glyph costs a look at a bit for each of them.
    struct SharingScreen {
        int index = 0;
        std::bitset<GLYPHS> shown;
    };
    std::optional<std::vector<SharingScreen>> sharing_;
};

class EditedDocument {
public:
    EditedDocument() = default;
    EditedDocument(const EditedDocument&) = delete;
    EditedDocument& operator=(const EditedDocument&) = delete;
    ~EditedDocument();

    const Document& document() const { return doc_; }
    const EditHistory& history() const { return history_; }
    const GlyphHistory& glyphHistory() const { return glyphHistory_; }
    const QString& fileName() const { return fileName_; }
    // Unsaved exactly when a history of any screen stands away from its mark of the
    // last Save or Open, or a border (which no history keeps) or the list of screens
    // changed since.
    bool hasUnsavedChanges() const;

    int screenCount() const { return static_cast<int>(screens_.size()); }
    int currentScreen() const { return current_; }
    const Document& screenDocument(int index) const {
        return index == current_ ? doc_ : screens_[static_cast<std::size_t>(index)].screen.document;
    }
    const QString& screenName(int index) const { return screens_[static_cast<std::size_t>(index)].screen.name; }
    std::int32_t screenDelay(int index) const { return screens_[static_cast<std::size_t>(index)].screen.delay; }
    // Every screen as it stands, the current one with its edits.
    Screens screens() const;
    bool canRestoreDeletedScreen() const { return !deleted_.empty(); }

    // The edit held open by a stroke or a glyph drag: the one of `kind` already held
    // (a stroke continues a placement), or a new one after closing any other.
    DocumentEdit& hold(EditKind kind);
    // The release: the held edit closes and announces.
    void closeHeld() { held_.reset(); }
    std::optional<EditKind> heldKind() const {
        return held_ ? std::optional<EditKind>(held_->kind()) : std::nullopt;
    }

    // A new listener hears every later announcement. Listening changes nothing
    // edited, so a reader of the document (the recovery copy's) may listen too.
    void addListener(ChangeListener* listener) const { listeners_.push_back(listener); }
    // For a listener that ends before the document.
    void removeListener(ChangeListener* listener) const { std::erase(listeners_, listener); }
    // The editor's pen changed: no edit, as the pen is no part of what is edited.
    void announcePen() { announce(&ChangeListener::penChanged); }

private:
    friend class DocumentEdit;
    template <typename... Params, typename... Args>
    void announce(void (ChangeListener::*what)(Params...), const Args&... args) {
        for (ChangeListener* listener : listeners_) (listener->*what)(args...);
    }

    // A screen with what it keeps while another is edited. The current one's
    // document and histories live in doc_, history_ and glyphHistory_ instead, so
    // that the views can hold on to the one document they draw.
    struct ParkedScreen {
        Screen screen{};
        ParkedHistory history{};
        GlyphHistory glyphHistory{};
        bool changedOutsideHistories = false;
    };
    struct DeletedScreen {
        int index = 0;
        ParkedScreen screen;
    };
    void parkCurrent();
    void unparkCurrent();

    Document doc_;
    EditHistory history_;
    GlyphHistory glyphHistory_;
    QString fileName_;
    bool changedOutsideHistories_ = false;  // the border since the last Save or Open, or a recovered copy
    std::vector<ParkedScreen> screens_{1};
    int current_ = 0;
    bool screensChanged_ = false;  // the list of screens since the last Save or Open
    std::vector<DeletedScreen> deleted_;
    mutable std::vector<ChangeListener*> listeners_;
    std::optional<DocumentEdit> held_;
};

}  // namespace mosaikon
