// The symbol editor's rules: commands on one glyph, drawing its pixels, copy and
// paste of a glyph, restoring the built-in glyphs and loading a font. Every change
// is an edit of the document of kind Glyphs, kept in the glyph history beside the
// cell history; a drag is one edit held from the press to the release.
#pragma once

#include <cstddef>
#include <optional>

#include "model/charset.h"
#include "model/edited_document.h"
#include "model/glyph_operations.h"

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

GlyphBitmap applyCommand(GlyphCommand command, const GlyphBitmap& glyph);

class SymbolEditor {
public:
    static constexpr std::size_t MAX_CHANGES = GlyphHistory::MAX_CHANGES;

    explicit SymbolEditor(EditedDocument& edited) : edited_(edited) {}

    // The document's set as it is now.
    const Charset& glyphs() const { return edited_.document().SIMBOL; }

    void run(GlyphCommand command, int glyph);

    // A drag: each pixel reaches the document at once; the whole drag is one change.
    void press(int glyph, int row, int column, bool ink);
    void drag(int row, int column);
    void release();
    bool dragging() const;

    void copyGlyph(int glyph) { clipboard_ = glyphAt(glyphs(), glyph); }
    bool canPaste() const { return clipboard_.has_value(); }
    void pasteGlyph(int glyph);

    void restoreGlyph(int glyph);
    void restoreAll();
    // A font loaded from a file becomes the set.
    void replaceSet(const Charset& set);

    bool canUndo() const { return edited_.glyphHistory().canUndo(); }
    bool canRedo() const { return edited_.glyphHistory().canRedo(); }
    void undo();
    void redo();

private:
    void changeGlyph(int glyph, const GlyphBitmap& to);

    EditedDocument& edited_;
    // The glyph and the colour a drag draws, while its edit is held.
    struct Drag {
        int glyph;
        bool ink;
    };
    std::optional<Drag> drag_;
    std::optional<GlyphBitmap> clipboard_;
};

}  // namespace mosaikon
