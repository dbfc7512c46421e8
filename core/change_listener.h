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
    // Once per closed edit, whatever changed: cells, border, glyphs, file name or saved state.
    virtual void documentChanged() {}
    // New, Open or a recovered copy: another document, with an empty history.
    virtual void documentReplaced() {}
};

}  // namespace mosaikon
