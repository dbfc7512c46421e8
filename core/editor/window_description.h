// What the window shows besides the monitor, worked out from the editor's state
// alone, so that no widget keeps a state of its own in step by hand. It lies in the
// editor's folder, not in describe/ with the side windows' descriptions, because
// the editor answers with it (Editor::window(), Editor::symbolEditorWindow()).
#pragma once

#include "editor/window_state.h"

namespace mosaikon {

class Editor;

WindowState describeWindow(const Editor& e);
SymbolEditorState describeSymbolEditor(const Editor& e);

// "Character 65 “A”" and the like; the space and the block graphics are named as such.
QString glyphCaption(int glyph);

}  // namespace mosaikon
