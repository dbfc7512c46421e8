// The monitor's point buffers follow the document: a changed cell is drawn again.
#pragma once

#include "change_listener.h"
#include "document.h"
#include "monitor_buffers.h"

namespace mosaikon {

class MonitorView : public ChangeListener {
public:
    MonitorView(MonitorBuffers& gl, const Document& doc) : gl_(gl), doc_(doc) {}
    void cellChanged(int K) override { gl_.drawCell(doc_, K); }
    void allCellsChanged() override { gl_.DRAWSCREENGL(doc_); }

private:
    MonitorBuffers& gl_;
    const Document& doc_;
};

}  // namespace mosaikon
