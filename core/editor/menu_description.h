// What the menu bar's items show, worked out from the editor's state: whether each
// is offered and, for a command that is on or off, whether it is on.
#pragma once

#include <vector>

#include "editor/window_state.h"

namespace mosaikon {

class Editor;

// One state for each of menuItems(), in its order.
std::vector<MenuItemState> describeMenuItems(const Editor& e);

}  // namespace mosaikon
