// The undo history of the character set, as the symbol editor offers it: each
// change keeps the whole set before and after, apart from the cell history.
#pragma once

#include <cstddef>
#include <vector>

#include "model/charset.h"

namespace mosaikon {

class GlyphHistory {
public:
    // Older changes are forgotten beyond this many.
    static constexpr std::size_t MAX_CHANGES = 1000;

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // A new change: the redo side is dropped.
    void keep(const Charset& before, const Charset& after);
    // The newest change moves to the other side; gives the set to show, or null when there was none.
    const Charset* undo();
    const Charset* redo();
    // Open and New: nothing to undo or redo, and the set matches the file.
    void clear();

    // As the cell history's mark: the set matches the file while the history stands here.
    void markSaved() { savedAt_ = static_cast<std::ptrdiff_t>(undo_.size()); }
    bool atSavedMark() const { return savedAt_ == static_cast<std::ptrdiff_t>(undo_.size()); }

private:
    struct Change {
        Charset before, after;
    };
    static constexpr std::ptrdiff_t NO_MARK = -1;

    std::vector<Change> undo_, redo_;
    std::ptrdiff_t savedAt_ = 0;  // undo_.size() at the last Save or Open; NO_MARK once lost
};

}  // namespace mosaikon
