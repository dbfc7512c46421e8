#include "model/imported_screen.h"

namespace mosaikon {

namespace {

// A document written as an edit would write it, with no history to keep.
struct DocumentWriter {
    Document& doc;
    void setCell(int K, std::uint8_t glyph, std::uint8_t attribute) {
        doc.SIMBOL_NEW[K] = glyph;
        doc.ATRIBUT_NEW[K] = attribute;
    }
    void setBorder(std::int32_t colour) { doc.BORDER = colour; }
    void redefineGlyph(int k, const GlyphBitmap& glyph) { putGlyph(doc.SIMBOL, k, glyph); }
};

}  // namespace

Document withImportedScreen(Document doc, const ImportedScreen& screen) {
    DocumentWriter writer{doc};
    writeImportedScreen(screen, writer);
    return doc;
}

}  // namespace mosaikon
