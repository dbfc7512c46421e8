#include "picture/screen_picture.h"

namespace mosaikon {

QRgba64 SETCOLORBMP(Colour COLOR) {
    if (!isPaletteColour(COLOR)) return QRgba64::fromRgba64(0, 0, 0, 0xFFFF);
    // Repeating a channel byte spreads it over 16 bits: D7 -> D7D7.
    const auto channel = [COLOR](int shift) { return static_cast<quint16>((COLOR >> shift & 0xFF) * 0x101); };
    return QRgba64::fromRgba64(channel(0), channel(8), channel(16), 0xFFFF);
}

QImage pictureImage(const Document& doc) {
    // The encoders take 8 bits per channel: the palette's 16-bit 0000, D7D7 and FFFF
    // become exactly 00, D7 and FF, and without alpha the picture is opaque. Built in
    // that form, the picture needs no conversion before any encoder.
    QImage image(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const int x0 = 8 * columnOf(K), y0 = 8 * rowOf(K);
        const TCOLORIT colours = SETATRIBUT(doc.ATRIBUT_NEW[K]);
        const QRgb ink = SETCOLORBMP(colours.COLORINK).toArgb32(), paper = SETCOLORBMP(colours.COLORPAPE).toArgb32();
        for (int j = 0; j < 8; ++j) {
            const std::uint8_t glyphRow = cellGlyphRow(doc, K, j);
            // Written straight into the row: a pixel at a time through QColor costs more than the encoding.
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y0 + j)) + x0;
            for (int i = 0; i < 8; ++i) row[i] = glyphBit(glyphRow, i) ? ink : paper;
        }
    }
    return image;
}

}  // namespace mosaikon
