#include "edited_document.h"

namespace mosaikon {

DocumentEdit::DocumentEdit(EditedDocument& target, EditKind kind) : target_(target), kind_(kind) {
    if (kind == EditKind::Action || kind == EditKind::Placement) target_.history_.beginAction();
}

DocumentEdit::~DocumentEdit() {
    switch (kind_) {
        case EditKind::Stroke:
        case EditKind::Action:
        case EditKind::Single:
            target_.history_.discardRedo();
            break;
        case EditKind::Unrecorded:
            if (changed_) target_.unsavedOutsideHistory_ = true;
            break;
        case EditKind::Placement:
        case EditKind::Restore:
        case EditKind::Replace:
        case EditKind::Saved:
            break;
    }
    if (changed_) target_.announce(&ChangeListener::documentChanged);
}

void DocumentEdit::setCell(int K, std::int32_t symbol, std::int32_t atribut) {
    EditHistory& history = target_.history_;
    Document& doc = target_.doc_;
    switch (kind_) {
        case EditKind::Stroke:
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
    changed_ = true;
    target_.announce(&ChangeListener::cellChanged, K);
}

void DocumentEdit::setBorder(std::int32_t colour) {
    // Within an action (an import from a tape) the border is undone with the cells.
    if (kind_ == EditKind::Action) target_.history_.record(BORDER_RECORD, target_.doc_);
    target_.doc_.BORDER = colour;
    changed_ = true;
    target_.announce(&ChangeListener::borderChanged);
}

void DocumentEdit::setCharset(const Charset& glyphs) {
    target_.doc_.SIMBOL = glyphs;
    changed_ = true;
    target_.announce(&ChangeListener::charsetChanged);
    target_.announce(&ChangeListener::allCellsChanged);
}

void DocumentEdit::replace(const Document& doc, const QString& name, bool unsaved) {
    const Document old = target_.doc_;
    target_.doc_ = doc;
    target_.fileName_ = name;
    target_.history_.clear();
    target_.unsavedOutsideHistory_ = unsaved;
    changed_ = true;
    if (doc.BORDER != old.BORDER) target_.announce(&ChangeListener::borderChanged);
    if (doc.SIMBOL != old.SIMBOL) target_.announce(&ChangeListener::charsetChanged);
    target_.announce(&ChangeListener::allCellsChanged);
    target_.announce(&ChangeListener::documentReplaced);
}

void DocumentEdit::markSaved(const QString& name) {
    target_.fileName_ = name;
    target_.history_.clear();
    target_.unsavedOutsideHistory_ = false;
    changed_ = true;
}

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

}  // namespace mosaikon
