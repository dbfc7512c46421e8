// An editor on a recording host, with a folder for real files.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>

#include "editor/editor.h"
#include "editor_setup.h"
#include "file_helpers.h"
#include "recording_host.h"

namespace mosaikon {

class EditorTest : public ::testing::Test {
protected:
    RecordingHost host;
    Editor editor{host};
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // One recorded edit of cell K, as any drawing command makes it.
    void change(int K = 0, std::uint8_t glyph = 33) {
        EditorSetup::recordedCell(editor, K, glyph, editor.document().ATRIBUT_NEW[K]);
    }

    void press(std::uint16_t key, ShiftState shift = 0, bool capsLock = false) {
        editor.FormKeyDown(key, shift, capsLock);
    }


    // The monitor's image as a fresh renderer would draw it from the document.
    std::vector<TCOLORGL> rendered() const {
        MonitorBuffers fresh;
        fresh.DRAWSCREENGL(editor.document());
        return fresh.COLORBUFFER;
    }
};

inline bool sameColours(const std::vector<TCOLORGL>& a, const std::vector<TCOLORGL>& b) {
    return std::ranges::equal(a, b, [](const TCOLORGL& x, const TCOLORGL& y) {
        return x.R == y.R && x.G == y.G && x.B == y.B;
    });
}

}  // namespace mosaikon
