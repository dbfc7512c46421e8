// The two doors between a side window and the editor. A window acts only by handing
// a handler to the host's run, which runs it and then has every window show the
// editor's state; it reads only its description, which the host makes for it with
// the core's describe function. So no window reads the model or keeps a copy of it.
#pragma once

#include <functional>

namespace mosaikon {

class Editor;

using Handler = std::function<void(Editor&)>;
using RunHandler = std::function<void(const Handler&)>;
// What the window shows now; a window may hand in what it shows already (the Screens
// window's thumbnails), so that only what changed comes again.
template <typename Description, typename... Shown>
using Describe = std::function<Description(Shown...)>;

}  // namespace mosaikon
