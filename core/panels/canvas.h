// A persistent drawing surface for the side panels, with a pen and a brush.
#pragma once

#include <QImage>
#include <QPen>

#include "model/attributes.h"

namespace mosaikon {

class Canvas {
public:
    Canvas(int width, int height);

    void setBrushColour(Colour colour);
    void setPen(Colour colour, int width, int style = 0);
    void setPenColour(Colour colour);
    void setPenWidth(int width);
    // Paints pixels x1..x2-1 by y1..y2-1 with the brush and outlines that area with the pen.
    void fillRect(int x1, int y1, int x2, int y2);
    // A line whose end point is not painted.
    void line(int x1, int y1, int x2, int y2);

    const QImage& image() const { return image_; }
    Colour pixel(int x, int y) const;  // 0x00BBGGRR; 0 outside the image
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    // Solid pens and brushes write whole pixels; QPainter draws styled and slanted lines.
    void fillSolid(const QRect& area, Colour colour);
    // A horizontal or vertical solid stroke from (x1, y1) to (x2, y2), both ends painted.
    void strokeSpan(int x1, int y1, int x2, int y2);
    QPen qtPen() const;

    QImage image_;
    Colour brush_ = 0xFFFFFF;
    Colour pen_ = 0;
    int penWidth_ = 1;
    int penStyle_ = 0;
};

// Converts between colour values (0x00BBGGRR) and Qt's 0xAARRGGBB.
QRgb toQRgb(Colour colour);
Colour fromQRgb(QRgb rgb);

}  // namespace mosaikon
