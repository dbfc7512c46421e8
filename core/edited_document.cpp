/*
 * Carries each change to the document through a short-lived edit object. Its constructor opens the
 * step in the history that its kind calls for, its setters write and tell the listeners of each
 * change at once, and its destructor settles the histories and announces the sum. An edit can also
 * be held open across calls, so that a stroke made of many calls is one action.
 */
#include "edited_document.h"

namespace mosaikon {

EditedDocument::~EditedDocument() {
    // No listener is told of a stroke cut short by the end of the editor.
    std::vector<ChangeListener*>().swap(listeners_);
    // Done in the body, while the document and histories that the held edit's destructor uses
    // still exist.
    held_.reset();
}

DocumentEdit& EditedDocument::hold(EditKind kind) {
    // A stroke after a placement joins it, but a placement after a stroke starts afresh, as does
    // any other change of kind.
    const bool continues =
        held_ && (held_->kind() == kind || (kind == EditKind::Stroke && held_->kind() == EditKind::Placement));
    if (!continues) {
        // The old edit ends first, so its closing announcement comes before the new edit notes the
        // unsaved state.
        held_.reset();
        held_.emplace(*this, kind);
    }
    // A drag after placing draws as a stroke does, in the placement's action.
    held_->kind_ = kind;
    return *held_;
}

DocumentEdit::DocumentEdit(EditedDocument& target, EditKind kind)
    : target_(target), kind_(kind), wasUnsaved_(target.hasUnsavedChanges()), oldName_(target.fileName_) {
    // The clipboard and the undo mode leave a stroke open: its next cells stay in its action.
    if (kind != EditKind::ClipboardAndModes) target_.closeHeld();
    // The remaining kinds open no step here.
    switch (kind) {
        case EditKind::Action:
        case EditKind::Placement: target_.history_.beginAction(); break;
        case EditKind::Stroke: target_.history_.beginStroke(); break;
        default: break;
    }
}

DocumentEdit::~DocumentEdit() {
    switch (kind_) {
        case EditKind::Stroke:
        case EditKind::Action:
        case EditKind::Single:
            // A placement that a drag went on with has the kind Stroke by now and ends here; one
            // left as it was keeps the redo stack.
            target_.history_.discardRedo();
            break;
        case EditKind::Glyphs:
            // Compares whole sets, so glyphs changed and then put back within one edit leave no
            // undo step.
            if (glyphsBefore_ && *glyphsBefore_ != target_.doc_.SIMBOL)
                target_.glyphHistory_.keep(*glyphsBefore_, target_.doc_.SIMBOL);
            break;
        default:
            break;
    }
    // Worked out after the switch, once the histories are settled. It also catches an edit that
    // merely tips the document between saved and unsaved, without a call to markSaved.
    change_.saved = change_.saved || wasUnsaved_ != target_.hasUnsavedChanges() || oldName_ != target_.fileName_;
    if (change_.any()) target_.announce(&ChangeListener::documentChanged, change_);
}

void DocumentEdit::setCell(int K, std::int32_t symbol, std::int32_t atribut) {
    EditHistory& history = target_.history_;
    Document& doc = target_.doc_;
    // Recording comes before the write below, while the document still holds the cell's old
    // values. The kinds not listed write without recording.
    switch (kind_) {
        case EditKind::Stroke:
            // The redo stack goes with the first cell, as the window shows it during the stroke.
            history.discardRedo();
            history.recordInStroke(K, doc);
            break;
        case EditKind::Placement:
            history.recordInStroke(K, doc);
            break;
        case EditKind::Action:
            history.record(K, doc);
            break;
        case EditKind::Single:
            history.recordSingle(K, doc);
            break;
        default:
            break;
    }
    doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>(symbol);
    doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(atribut);
    change_.cells.set(static_cast<std::size_t>(K));
    target_.announce(&ChangeListener::cellChanged, K);
}

// BORDER_RECORD takes the place of a cell index, which lets the border share the cells' history.
void DocumentEdit::setBorder(std::int32_t colour) {
    // Within an action (an import from a tape) the border is undone with the cells.
    if (kind_ == EditKind::Action) target_.history_.record(BORDER_RECORD, target_.doc_);
    target_.doc_.BORDER = colour;
    // No history records a border set on its own, so this flag is what remembers the change.
    if (kind_ == EditKind::Border) target_.changedOutsideHistories_ = true;
    change_.border = true;
    target_.announce(&ChangeListener::borderChanged);
}

void DocumentEdit::setGlyph(int k, const Glyph& glyph) {
    Charset& set = target_.doc_.SIMBOL;
    // An equal glyph ends here, so setCharset can pass the whole set and only the glyphs that
    // differ are announced.
    if (glyphAt(set, k) == glyph) return;
    // The whole set is copied once, before the first write, which makes all the glyph changes of
    // one edit a single undo step.
    if (!glyphsBefore_) glyphsBefore_ = set;
    putGlyph(set, k, glyph);
    change_.glyphs.set(static_cast<std::size_t>(k));
    target_.announce(&ChangeListener::glyphChanged, k);
}

void DocumentEdit::setCharset(const Charset& glyphs) {
    for (int k = 0; k < GLYPHS; ++k) setGlyph(k, glyphAt(glyphs, k));
}

void DocumentEdit::replace(const Document& doc, const QString& name, bool unsaved) {
    target_.doc_ = doc;
    target_.fileName_ = name;
    // The recorded steps belong to the old document. With both histories emptied, the flag below
    // carries the unsaved state.
    target_.history_.clear();
    target_.glyphHistory_.clear();
    target_.changedOutsideHistories_ = unsaved;
    change_.replaced = true;
    target_.announce(&ChangeListener::documentReplaced);
}

void DocumentEdit::markSaved(const QString& name) {
    target_.fileName_ = name;
    target_.history_.markSaved();
    target_.glyphHistory_.markSaved();
    target_.changedOutsideHistories_ = false;
    change_.saved = true;
}

// Undo and redo write through the ordinary setters, so listeners hear of each restored cell. For
// the border, the symbol holds the colour and the attribute is ignored. The function keeps a
// pointer to this edit and must not outlive it.
EditHistory::CellWriter DocumentEdit::restoring() {
    return [this](int K, std::int32_t symbol, std::int32_t atribut) {
        if (K == BORDER_RECORD)
            setBorder(symbol);
        else
            setCell(K, symbol, atribut);
    };
}

bool DocumentEdit::undo() { return target_.history_.undo(target_.doc_, restoring()); }

bool DocumentEdit::redo() { return target_.history_.redo(target_.doc_, restoring()); }

// The history gives null when there is no step to take, and nothing is written then. In an edit of
// kind Glyphs the destructor would keep the restored set as a new step.
bool DocumentEdit::undoGlyphs() {
    const Charset* shown = target_.glyphHistory_.undo();
    if (shown) setCharset(*shown);
    return shown != nullptr;
}

bool DocumentEdit::redoGlyphs() {
    const Charset* shown = target_.glyphHistory_.redo();
    if (shown) setCharset(*shown);
    return shown != nullptr;
}

void DocumentEdit::clearClipboard() { target_.history_.clearClipboard(); }

void DocumentEdit::copyToClipboard(std::int32_t offset, std::int32_t symbol, std::int32_t atribut) {
    target_.history_.copyToClipboard(offset, symbol, atribut);
}

void DocumentEdit::setUndoMode(std::int32_t mode) { target_.history_.setUndoMode(mode); }

}  // namespace mosaikon
