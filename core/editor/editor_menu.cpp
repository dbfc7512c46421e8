// The menu bar's door into the editor: an item runs its row's handler, or hands a
// row that only shows a window on to the host, as the row's key does.
#include "editor/editor.h"

namespace mosaikon {

void Editor::runMenuItem(CommandId id, int n) {
    runRow(id, n);
    // As a key press ends, the keyboard cursor left where it is: the panels and the
    // monitor follow the pen and the cells the command changed.
    announcePen();
    invalidate();
}

}  // namespace mosaikon
