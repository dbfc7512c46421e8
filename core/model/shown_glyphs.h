// How many cells show each glyph, over the screen edited and every screen sharing
// its set, kept in step with the edits' announcements: a changed cell moves one
// count, so that the counts cost nothing per pixel drawn. The other screens are
// counted again only when the screen edited or its set changed.
#pragma once

#include <array>

#include "model/change_listener.h"
#include "model/edited_document.h"
#include "model/glyph_usage.h"

namespace mosaikon {

class ShownGlyphs : public ChangeListener {
public:
    explicit ShownGlyphs(const EditedDocument& project);
    ~ShownGlyphs() override;
    ShownGlyphs(const ShownGlyphs&) = delete;
    ShownGlyphs& operator=(const ShownGlyphs&) = delete;

    // The cells of the screen edited and of the screens sharing its set, by glyph.
    GlyphCounts counts() const;
    // The cells of the screens sharing the set, the one edited left out.
    const GlyphCounts& others() const;
    // "Characters: 87 of 112 in use".
    int inUse() const { return glyphsInUse(counts()); }

    void cellChanged(int K) override;
    void glyphChanged(int) override { othersCounted_ = false; }
    void documentReplaced() override;

private:
    const EditedDocument& project_;
    std::array<std::uint8_t, SIZE_MONITOR> cells_{};  // the glyph each cell of the screen edited shows
    GlyphCounts own_{};
    mutable GlyphCounts others_{};
    mutable bool othersCounted_ = false;
};

}  // namespace mosaikon
