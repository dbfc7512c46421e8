// One glyph as an 8 x 8 grid of large squares in the pen's ink and paper; a left
// press and drag asks for ink, a right press and drag for paper.
#pragma once

#include <QWidget>

#include "model/attributes.h"
#include "model/glyph_operations.h"

namespace mosaikon {

class GlyphGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int SQUARE = 32;  // pixels a side of one glyph pixel

    explicit GlyphGrid(QWidget* parent);

    void setGlyph(const GlyphBitmap& glyph, Colour ink, Colour paper);
    // The middle of pixel (row, column), in this widget.
    static QPoint centreOf(int row, int column);

signals:
    void pressed(int row, int column, bool ink);
    void dragged(int row, int column);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    GlyphBitmap glyph_{};
    Colour ink_ = 0, paper_ = 0xFFFFFF;
    bool dragging_ = false;
};

}  // namespace mosaikon
