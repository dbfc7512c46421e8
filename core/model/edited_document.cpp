/*
 * Carries out edits through DocumentEdit: its constructor opens an action or stroke where the kind
 * needs one, its setters record, write and announce, and its destructor sends one summary of the
 * whole edit. The current screen is worked on in doc_, history_ and glyphHistory_, so its document
 * and histories in screens_ are stale until parkCurrent() puts the live state back there. Commands
 * that switch, add, delete or move screens therefore park first, rearrange screens_, and finish
 * with showScreen(), which loads the screen now current. A stroke or drag stays open in held_
 * between calls.
 */
#include "model/edited_document.h"

#include <algorithm>
#include <utility>

namespace mosaikon {

EditedDocument::~EditedDocument() {
    // No listener is told of a stroke cut short by the end of the editor.
    std::vector<ChangeListener*>().swap(listeners_);
    // Closing still works on the histories and reads the file name, so it happens here while those
    // members exist.
    held_.reset();
}

bool EditedDocument::hasUnsavedChanges() const {
    if (!history_.atSavedMark() || !glyphHistory_.atSavedMark() || changedOutsideHistories_ || screensChanged_)
        return true;
    for (int i = 0; i < screenCount(); ++i) {
        const ParkedScreen& other = screens_[static_cast<std::size_t>(i)];
        // The current screen is skipped because its live state was tested above; its entry here
        // holds only what the last unparking left.
        if (i != current_ &&
            (!other.history.atSavedMark() || !other.glyphHistory.atSavedMark() || other.changedOutsideHistories))
            return true;
    }
    return false;
}

// Names and delays are kept in screens_ even for the current screen, so only its document has to
// be replaced by the live one.
Screens EditedDocument::screens() const {
    Screens all;
    all.reserve(screens_.size());
    for (const ParkedScreen& each : screens_) all.push_back(each.screen);
    all[static_cast<std::size_t>(current_)].document = doc_;
    return all;
}

// Moves the live histories out, leaving them unfit for editing until unparkCurrent() runs; a
// caller must not return in between. Name and delay already live in the entry and need no copying.
void EditedDocument::parkCurrent() {
    ParkedScreen& current = screens_[static_cast<std::size_t>(current_)];
    current.screen.document = doc_;
    current.history = history_.park();
    current.glyphHistory = std::exchange(glyphHistory_, GlyphHistory());
    current.changedOutsideHistories = changedOutsideHistories_;
}

// Loads the entry at current_, so current_ must already point at the screen wanted. The document
// is copied into doc_ rather than doc_ being exchanged for another object, which keeps references
// held by views valid.
void EditedDocument::unparkCurrent() {
    ParkedScreen& current = screens_[static_cast<std::size_t>(current_)];
    doc_ = current.screen.document;
    history_.unpark(std::exchange(current.history, ParkedHistory()));
    glyphHistory_ = std::exchange(current.glyphHistory, GlyphHistory());
    changedOutsideHistories_ = current.changedOutsideHistories;
}

DocumentEdit& EditedDocument::hold(EditKind kind) {
    // A held placement accepts a stroke, but a held stroke does not accept a placement: pasting
    // again must open an action of its own.
    const bool continues =
        held_ && (held_->kind() == kind || (kind == EditKind::Stroke && held_->kind() == EditKind::Placement));
    if (!continues) {
        held_.reset();
        held_.emplace(*this, kind);
    }
    // A drag after placing draws as a stroke does, in the placement's action.
    held_->kind_ = kind;
    return *held_;
}

// The unsaved state and file name are noted on entry, so that the destructor can tell whether this
// edit altered either of them.
DocumentEdit::DocumentEdit(EditedDocument& target, EditKind kind)
    : target_(target), kind_(kind), wasUnsaved_(target.hasUnsavedChanges()), oldName_(target.fileName_) {
    // The undo mode leaves a stroke open: its next cells stay in its action.
    if (kind != EditKind::UndoMode) target_.closeHeld();
    // Only these three kinds open something in the cell history. Single records its one cell by
    // itself, and the others either have no cell records or, as with Restore, must not add any.
    switch (kind) {
        case EditKind::Action:
        case EditKind::Placement: target_.history_.beginAction(); break;
        case EditKind::Stroke: target_.history_.beginStroke(); break;
        default: break;
    }
}

DocumentEdit::~DocumentEdit() {
    // kind_ may have changed since construction: a placement that was dragged closes as a stroke.
    // One that was not dragged has no case here, as setCell() already dropped the redo records
    // with its first cell.
    switch (kind_) {
        case EditKind::Stroke:
        case EditKind::Action:
        case EditKind::Single:
            target_.history_.discardRedo();
            break;
        case EditKind::Glyphs:
            // A glyph drag that ends with the set as it began adds nothing to the glyph history,
            // so Undo never meets a step without effect.
            if (glyphsBefore_ && *glyphsBefore_ != target_.doc_.SIMBOL)
                target_.glyphHistory_.keep(*glyphsBefore_, target_.doc_.SIMBOL);
            break;
        default:
            break;
    }
    // Compares against the state noted on entry, so the first edit after a save announces the
    // change to unsaved, and an Undo back to the saved mark announces the return.
    change_.saved = change_.saved || wasUnsaved_ != target_.hasUnsavedChanges() || oldName_ != target_.fileName_;
    if (change_.any()) target_.announce(&ChangeListener::documentChanged, change_);
}

// The history is handed the document before the write, while cell K still has its old contents. K
// must be 0-767, as it is used unchecked as an index.
void DocumentEdit::setCell(int K, std::int32_t symbol, std::int32_t atribut) {
    EditHistory& history = target_.history_;
    Document& doc = target_.doc_;
    switch (kind_) {
        case EditKind::Stroke:
        case EditKind::Placement:
            // The redo stack goes with the first cell, as the window shows it during the
            // stroke: an undone action replayed over newer cells would mix the two.
            history.discardRedo();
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

void DocumentEdit::setBorder(std::int32_t colour) {
    // Within an action (an import from a tape) the border is undone with the cells.
    if (kind_ == EditKind::Action) target_.history_.record(BORDER_RECORD, target_.doc_);
    target_.doc_.BORDER = colour;
    // Border changes of this kind have no record, so a flag is the only trace that there is
    // something to save; Undo cannot clear it.
    if (kind_ == EditKind::Border) target_.changedOutsideHistories_ = true;
    change_.border = true;
    target_.announce(&ChangeListener::borderChanged);
}

void DocumentEdit::setGlyph(int k, const GlyphBitmap& glyph) {
    Charset& set = target_.doc_.SIMBOL;
    if (glyphAt(set, k) == glyph) return;
    // The set is copied once, before the first glyph that really differs is written; the
    // destructor needs that state to make a whole drag one glyph history change.
    if (!glyphsBefore_) glyphsBefore_ = set;
    putGlyph(set, k, glyph);
    change_.glyphs.set(static_cast<std::size_t>(k));
    target_.announce(&ChangeListener::glyphChanged, k);
}

void DocumentEdit::redefineGlyph(int k, const GlyphBitmap& glyph) {
    // Leaving before the switch keeps an unchanged glyph from adding a record. The record must
    // precede setSharedGlyph(), which overwrites the old rows.
    if (glyphAt(target_.doc_.SIMBOL, k) == glyph) return;
    EditHistory& history = target_.history_;
    switch (kind_) {
        case EditKind::Stroke:
            history.discardRedo();
            history.recordInStroke(GLYPH_RECORD + k, target_.doc_);
            break;
        case EditKind::Action:
            history.record(GLYPH_RECORD + k, target_.doc_);
            break;
        default:
            break;
    }
    setSharedGlyph(k, glyph);
}

void DocumentEdit::setSharedGlyph(int k, const GlyphBitmap& glyph) {
    if (glyphAt(target_.doc_.SIMBOL, k) == glyph) return;
    // Sharing means equal sets, so it has to be found before this edit writes its first glyph;
    // afterwards the current set would match none of the others.
    if (!sharing_) {
        sharing_.emplace();
        for (int i = 0; i < target_.screenCount(); ++i) {
            const Document& other = target_.screens_[static_cast<std::size_t>(i)].screen.document;
            if (i == target_.current_ || other.SIMBOL != target_.doc_.SIMBOL) continue;
            SharingScreen& sharing = sharing_->emplace_back(SharingScreen{.index = i, .shown = {}});
            for (const std::uint8_t shown : other.SIMBOL_NEW)
                if (shown < GLYPHS) sharing.shown.set(shown);
        }
    }
    // A screen showing glyph k keeps its own, and from now on its set differs.
    std::erase_if(*sharing_, [k](const SharingScreen& other) { return other.shown[static_cast<std::size_t>(k)]; });
    // With screens A (edited), B and C sharing a set and B showing glyph 5, redefining 5 reaches A
    // and C. B leaves the list for the rest of the edit, so redefining 6 next passes it by too,
    // even if B does not show 6.
    for (const SharingScreen& other : *sharing_)
        putGlyph(target_.screens_[static_cast<std::size_t>(other.index)].screen.document.SIMBOL, k, glyph);
    setGlyph(k, glyph);
}

void DocumentEdit::setCharset(const Charset& glyphs) {
    for (int k = 0; k < GLYPHS; ++k) setGlyph(k, glyphAt(glyphs, k));
}

void DocumentEdit::replace(const Document& doc, const QString& name, bool unsaved) {
    replaceScreens({Screen{.document = doc}}, 0, name, unsaved);
}

// `screens` must not be empty and `current` must be a valid position, since neither is checked.
// Deleted screens are forgotten as well: they belonged to the project being replaced.
void DocumentEdit::replaceScreens(const Screens& screens, int current, const QString& name, bool unsaved) {
    EditedDocument& target = target_;
    target.screens_.clear();
    for (const Screen& screen : screens) target.screens_.push_back({.screen = screen});
    target.current_ = current;
    target.doc_ = screens[static_cast<std::size_t>(current)].document;
    target.fileName_ = name;
    target.history_.clear();
    target.glyphHistory_.clear();
    target.changedOutsideHistories_ = unsaved;
    target.screensChanged_ = false;
    target.deleted_.clear();
    change_.replaced = true;
    target.announce(&ChangeListener::documentReplaced);
}

// A file holds the whole project, so each screen's histories get their mark, not just those of the
// current one. Setting change_.saved outright announces a save even when the name and unsaved
// state stay the same.
void DocumentEdit::markSaved(const QString& name) {
    target_.fileName_ = name;
    target_.history_.markSaved();
    target_.glyphHistory_.markSaved();
    target_.changedOutsideHistories_ = false;
    for (EditedDocument::ParkedScreen& other : target_.screens_) {
        other.history.markSaved();
        other.glyphHistory.markSaved();
        other.changedOutsideHistories = false;
    }
    target_.screensChanged_ = false;
    change_.saved = true;
}

// Whatever was current must be parked before this call, because unparking overwrites doc_ and the
// live histories.
void DocumentEdit::showScreen(int index) {
    target_.current_ = index;
    target_.unparkCurrent();
    change_.replaced = true;
    change_.screens = true;
    target_.announce(&ChangeListener::documentReplaced);
}

// Looking at another screen leaves screensChanged_ alone, so it does not make the project unsaved.
void DocumentEdit::selectScreen(int index) {
    if (index == target_.current_ || index < 0 || index >= target_.screenCount()) return;
    target_.parkCurrent();
    showScreen(index);
}

bool DocumentEdit::insertScreens(int at, const Screens& screens) {
    const auto room = static_cast<std::size_t>(MAX_SCREENS - target_.screenCount());
    // Only as many screens as fit are taken from the front: with room for 2 and 5 offered, the
    // first 2 go in.
    const std::size_t count = std::min(room, screens.size());
    if (count == 0) return false;
    target_.parkCurrent();
    std::vector<EditedDocument::ParkedScreen> added;
    for (std::size_t i = 0; i < count; ++i) added.push_back({.screen = screens[i]});
    // A screen that never was in a file is a change to save, whatever its histories say.
    target_.screens_.insert(target_.screens_.begin() + at, added.begin(), added.end());
    target_.screensChanged_ = true;
    showScreen(at);
    return true;
}

bool DocumentEdit::deleteScreen(int index) {
    if (target_.screenCount() <= 1 || index < 0 || index >= target_.screenCount()) return false;
    // Parking comes first so that a current screen being deleted takes its latest document and
    // histories into deleted_.
    target_.parkCurrent();
    const auto at = target_.screens_.begin() + index;
    target_.deleted_.push_back({index, std::move(*at)});
    target_.screens_.erase(at);
    target_.screensChanged_ = true;
    // Deleting before the current screen shifts it down: current 2, index 0 deleted, gives 1.
    // Deleting the current last of four leaves 3, which the limit below brings to 2, the new last
    // one.
    const int current = target_.current_ > index ? target_.current_ - 1 : target_.current_;
    showScreen(std::min(current, target_.screenCount() - 1));
    return true;
}

bool DocumentEdit::restoreDeletedScreen() {
    if (target_.deleted_.empty() || target_.screenCount() >= MAX_SCREENS) return false;
    target_.parkCurrent();
    EditedDocument::DeletedScreen deleted = std::move(target_.deleted_.back());
    target_.deleted_.pop_back();
    // The list may have shrunk since the deletion: a screen deleted from position 3 goes to the
    // end, position 2, when only two remain.
    const int index = std::min(deleted.index, target_.screenCount());
    target_.screens_.insert(target_.screens_.begin() + index, std::move(deleted.screen));
    target_.screensChanged_ = true;
    showScreen(index);
    return true;
}

bool DocumentEdit::moveScreen(int from, int to) {
    const int count = target_.screenCount();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) return false;
    target_.parkCurrent();
    const int current = target_.current_;
    auto& list = target_.screens_;
    // Rotating just the stretch between the two positions keeps the others in order: moving 1 to 3
    // turns A B C D into A C D B. A current screen C then goes from 2 to 1.
    if (from < to)
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    // The screen edited stays the one edited, wherever it now stands.
    int shown = current;
    if (current == from)
        shown = to;
    else if (from < current && current <= to)
        shown = current - 1;
    else if (to <= current && current < from)
        shown = current + 1;
    target_.screensChanged_ = true;
    showScreen(shown);
    return true;
}

void DocumentEdit::renameScreen(int index, const QString& name) {
    QString& kept = target_.screens_[static_cast<std::size_t>(index)].screen.name;
    const QString fitted = fittedScreenName(name);
    // The comparison is made after cutting, so a long name that cuts down to the present one does
    // not mark the project unsaved.
    if (kept == fitted) return;
    kept = fitted;
    target_.screensChanged_ = true;
    change_.screens = true;
}

void DocumentEdit::setScreenDelay(int index, std::int32_t delay) {
    std::int32_t& kept = target_.screens_[static_cast<std::size_t>(index)].screen.delay;
    const std::int32_t held = std::clamp(delay, MIN_DELAY, MAX_DELAY);
    // As with names, the limited value is compared: asking for more than MAX_DELAY when it is
    // already at MAX_DELAY changes nothing.
    if (kept == held) return;
    kept = held;
    target_.screensChanged_ = true;
    change_.screens = true;
}

// Gives the history one writer for its three sorts of record, told apart by K. A border record
// carries its colour in `symbol`; a glyph record has its rows packed into both values. Under the
// Restore kind these setters add no records, so replaying does not feed the history it reads from.
EditHistory::CellWriter DocumentEdit::restoring() {
    return [this](int K, std::int32_t symbol, std::int32_t atribut) {
        if (K == BORDER_RECORD)
            setBorder(symbol);
        else if (isGlyphRecord(K))
            setSharedGlyph(K - GLYPH_RECORD, glyphOfRecord(symbol, atribut));
        else
            setCell(K, symbol, atribut);
    };
}

bool DocumentEdit::undo() { return target_.history_.undo(target_.doc_, restoring()); }

bool DocumentEdit::redo() { return target_.history_.redo(target_.doc_, restoring()); }

bool DocumentEdit::undoGlyphs() {
    const Charset* shown = target_.glyphHistory_.undo();
    // Going through setCharset() means that only glyphs that differ are written and announced,
    // rather than all 112.
    if (shown) setCharset(*shown);
    return shown != nullptr;
}

bool DocumentEdit::redoGlyphs() {
    const Charset* shown = target_.glyphHistory_.redo();
    if (shown) setCharset(*shown);
    return shown != nullptr;
}

void DocumentEdit::setUndoMode(std::int32_t mode) { target_.history_.setUndoMode(mode); }

}  // namespace mosaikon
