// What the editor announces after it changed the document or the pen. The views
// (the monitor's point buffers, the panels, the status) follow these instead of
// each command drawing into them.
#pragma once

namespace mosaikon {

class ChangeListener {
public:
    virtual ~ChangeListener() = default;
    virtual void cellChanged(int /*K*/) {}
    virtual void allCellsChanged() {}
    virtual void borderChanged() {}
    virtual void charsetChanged() {}
    virtual void penChanged() {}
};

}  // namespace mosaikon
