/*
 * Repaints one changed cell's colours from the document's current attribute, glyph number and
 * glyph set.
 */
#include "monitor_view.h"

namespace mosaikon {

void MonitorView::cellChanged(int K) {
    MonitorBuffers::DRAWSIMBOLGL(gl_.COLORBUFFER.data(), cellPoint(columnOf(K), rowOf(K), doc_.ATRIBUT_NEW[K], SIZE_PIX),
                                 doc_.SIMBOL_NEW[K], doc_.SIMBOL);
}

}  // namespace mosaikon
