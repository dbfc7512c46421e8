// The one way an imported screen enters a document: its cells, and the border of
// a source that has one, in the normal colour of that border's index.
#include <gtest/gtest.h>

#include "model/edited_document.h"
#include "model/imported_screen.h"

namespace mosaikon {
namespace {

// Cells and attributes unlike a fresh document's in every cell.
ImportedScreen screenWithBorder(std::optional<int> borderIndex) {
    ImportedScreen screen;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        screen.cells[K] = static_cast<std::uint8_t>((K * 7 + 1) % GLYPHS);
        screen.attributes[K] = static_cast<std::uint8_t>(K * 29 + 3);
    }
    screen.borderIndex = borderIndex;
    return screen;
}

TEST(ImportedScreen, CellsComeInAndASourcesBorderInItsNormalColour) {
    struct Case {
        std::optional<int> borderIndex;
        Colour before, after;
    };
    const Case cases[] = {
        {std::nullopt, START_BORDER, START_BORDER},  // a screen dump or a picture: the border stays
        {std::nullopt, MAGNET_COLOR_BRIGHT, MAGNET_COLOR_BRIGHT},
        {0, START_BORDER, BLACK_COLOR_NORMAL},
        {1, WHITE_COLOR_BRIGHT, BLUE_COLOR_NORMAL},  // never BRIGHT, whatever stood before
        {2, START_BORDER, RED_COLOR_NORMAL},
        {3, START_BORDER, MAGNET_COLOR_NORMAL},
        {4, START_BORDER, GREEN_COLOR_NORMAL},
        {5, START_BORDER, CYAN_COLOR_NORMAL},
        {6, YELLOW_COLOR_BRIGHT, YELLOW_COLOR_NORMAL},
        {7, BLACK_COLOR_NORMAL, WHITE_COLOR_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.borderIndex.value_or(-1));
        Document before;
        before.BORDER = c.before;
        before.SIMBOL[8 * 40 + 3] = 0x5A;  // a glyph of its own, which no import touches
        const ImportedScreen screen = screenWithBorder(c.borderIndex);

        const Document after = withImportedScreen(before, screen);
        EXPECT_EQ(after.SIMBOL_NEW, screen.cells);
        EXPECT_EQ(after.ATRIBUT_NEW, screen.attributes);
        EXPECT_EQ(after.BORDER, c.after);
        EXPECT_EQ(after.SIMBOL, before.SIMBOL);

        // The editor's import writes the same through one edit, which one Undo takes back whole.
        EditedDocument edited;
        DocumentEdit(edited, EditKind::Replace).replace(before, QString(), false);
        {
            DocumentEdit importing(edited, EditKind::Action);
            writeImportedScreen(screen, importing);
        }
        EXPECT_EQ(edited.document(), after);
        EXPECT_TRUE(DocumentEdit(edited, EditKind::Restore).undo());
        EXPECT_EQ(edited.document(), before);
    }
}

}  // namespace
}  // namespace mosaikon
