// The symbol editor's rules: commands on one glyph, drawing its pixels, copy and
// paste of a glyph, restoring the built-in glyphs, loading a font, and an undo
// history of glyph-set changes of its own (the cell history never sees them).
// Every change hands the whole new set to the document through one callback.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "change_listener.h"
#include "charset.h"
#include "glyph_operations.h"

namespace mosaikon {

enum class GlyphCommand {
    Invert,
    FlipLeftRight,
    FlipTopBottom,
    RotateClockwise,
    ShiftLeft,
    ShiftRight,
    ShiftUp,
    ShiftDown,
    Clear,
};

Glyph applyCommand(GlyphCommand command, const Glyph& glyph);

class SymbolEditor : public ChangeListener {
public:
    // `current` reads the document's set; `apply` makes a set the document's.
    using Current = std::function<const Charset&()>;
    using Apply = std::function<void(const Charset&)>;

    // Older changes are forgotten beyond this many.
    static constexpr std::size_t MAX_CHANGES = 1000;

    SymbolEditor(Current current, Apply apply);

    // The document's set as it is now.
    const Charset& glyphs() const { return current_(); }

    void run(GlyphCommand command, int glyph);

    // A drag: each pixel reaches the document at once; the whole drag is one change.
    void press(int glyph, int row, int column, bool ink);
    void drag(int row, int column);
    void release();
    bool dragging() const { return drag_.has_value(); }

    void copyGlyph(int glyph) { clipboard_ = glyphAt(current_(), glyph); }
    bool canPaste() const { return clipboard_.has_value(); }
    void pasteGlyph(int glyph);

    void restoreGlyph(int glyph);
    void restoreAll();
    // A font loaded from a file becomes the set.
    void replaceSet(const Charset& glyphs) { change(glyphs); }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();
    // A different document: nothing to undo or redo.
    void clearHistory();
    void documentReplaced() override { clearHistory(); }

private:
    struct Change {
        Charset before, after;
    };
    struct Drag {
        int glyph;
        bool ink;
        Charset before;
    };

    void changeGlyph(int glyph, const Glyph& to);
    // Applies the set and keeps the change; a set equal to the current one is no change.
    void change(const Charset& after);
    void keep(const Charset& before, const Charset& after);
    // Undo and Redo: the newest change of `from` moves to `to`, and its `shown` set becomes the document's.
    void takeBack(std::vector<Change>& from, std::vector<Change>& to, Charset Change::*shown);

    Current current_;
    Apply apply_;
    std::vector<Change> undo_, redo_;
    std::optional<Drag> drag_;
    std::optional<Glyph> clipboard_;
};

}  // namespace mosaikon
