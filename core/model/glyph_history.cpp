#include "model/glyph_history.h"

#include <utility>

namespace mosaikon {

void GlyphHistory::keep(const Charset& before, const Charset& after) {
    // A mark on the redo side can no longer be reached.
    if (savedAt_ > static_cast<std::ptrdiff_t>(undo_.size())) savedAt_ = NO_MARK;
    if (undo_.size() == MAX_CHANGES) {
        undo_.erase(undo_.begin());
        // The change that led away from a mark at the bottom is forgotten with it.
        if (savedAt_ != NO_MARK) --savedAt_;
    }
    undo_.push_back({before, after});
    redo_.clear();
}

const Charset* GlyphHistory::undo() {
    if (undo_.empty()) return nullptr;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return &redo_.back().before;
}

const Charset* GlyphHistory::redo() {
    if (redo_.empty()) return nullptr;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return &undo_.back().after;
}

void GlyphHistory::clear() {
    undo_.clear();
    redo_.clear();
    savedAt_ = 0;
}

}  // namespace mosaikon
