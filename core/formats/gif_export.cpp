#include "gif_export.h"

#include <gif_lib.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <vector>

#include "atomic_file.h"
#include "picture_export.h"

namespace mosaikon {

namespace {

constexpr int PALETTE_SIZE = 16;
constexpr int PALETTE_BITS = 4;

using Frame = std::vector<GifPixelType>;  // palette indices, row by row

// The normal colours, then the bright ones, as the picture exports show them.
std::array<QRgb, PALETTE_SIZE> paletteColours() {
    std::array<QRgb, PALETTE_SIZE> colours{};
    for (int i = 0; i < 8; ++i) {
        colours[i] = SETCOLORBMP(NORMAL_COLOURS[i]).toArgb32();
        colours[8 + i] = SETCOLORBMP(BRIGHT_COLOURS[i]).toArgb32();
    }
    return colours;
}

Frame frameOf(const Document& doc, const std::array<QRgb, PALETTE_SIZE>& palette) {
    const QImage picture = pictureImage(doc);
    Frame frame;
    frame.reserve(PICTURE_WIDTH * PICTURE_HEIGHT);
    for (int y = 0; y < PICTURE_HEIGHT; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Every picture colour is in the palette: black appears twice and either entry will do.
        for (int x = 0; x < PICTURE_WIDTH; ++x)
            frame.push_back(static_cast<GifPixelType>(std::ranges::find(palette, line[x]) - palette.begin()));
    }
    return frame;
}

// The other half of the blink: FLASH cells with ink and paper exchanged.
Document flashSwapped(const Document& doc) {
    Document swapped = doc;
    for (std::uint8_t& atribut : swapped.ATRIBUT_NEW)
        if (atribut & FLASH_BIT)
            atribut = static_cast<std::uint8_t>(withInkAndPaperSwapped(atribut));
    return swapped;
}

// The device the GIF goes to; giflib reports a short write only on some paths, so
// the failure is kept here as well.
struct Sink {
    QIODevice* device;
    bool failed = false;
};

int writeToSink(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* sink = static_cast<Sink*>(gif->UserData);
    if (sink->device->write(reinterpret_cast<const char*>(bytes), length) != length) {
        sink->failed = true;
        return 0;
    }
    return length;
}

// NETSCAPE2.0 application block: sub-block 1 holds the loop count, 0 meaning for ever.
bool putEndlessLoop(GifFileType* gif) {
    static constexpr GifByteType loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putDelay(GifFileType* gif) {
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, FLASH_DELAY_CENTISECONDS, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const auto size = static_cast<int>(EGifGCBToExtension(&control, extension));
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, size, extension) == GIF_OK;
}

bool encode(GifFileType* gif, std::vector<Frame>& frames, const std::array<QRgb, PALETTE_SIZE>& palette) {
    std::array<GifColorType, PALETTE_SIZE> colours{};
    std::ranges::transform(palette, colours.begin(), [](QRgb c) {
        return GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                            static_cast<GifByteType>(qBlue(c))};
    });
    // giflib copies the map, so it can live here.
    ColorMapObject map{PALETTE_SIZE, PALETTE_BITS, false, colours.data()};
    const bool animated = frames.size() > 1;
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, PICTURE_WIDTH, PICTURE_HEIGHT, PALETTE_BITS, 0, &map) != GIF_OK) return false;
    if (animated && !putEndlessLoop(gif)) return false;
    for (Frame& frame : frames) {
        if (animated && !putDelay(gif)) return false;
        if (EGifPutImageDesc(gif, 0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, false, nullptr) != GIF_OK ||
            EGifPutLine(gif, frame.data(), static_cast<int>(frame.size())) != GIF_OK)
            return false;
    }
    return true;
}

}  // namespace

WriteResult SAVESGIFFILE(const QString& NAME, const Document& doc) {
    const auto palette = paletteColours();
    std::vector<Frame> frames{frameOf(doc, palette)};
    if (std::ranges::any_of(doc.ATRIBUT_NEW, [](std::uint8_t atribut) { return atribut & FLASH_BIT; }))
        frames.push_back(frameOf(flashSwapped(doc), palette));
    WriteResult result = writeFileAtomically(NAME, [&](QIODevice& device) {
        Sink sink{&device};
        int error = E_GIF_SUCCEEDED;
        GifFileType* gif = EGifOpen(&sink, writeToSink, &error);
        if (!gif) return false;
        const bool encoded = encode(gif, frames, palette);
        // Closing writes the trailer and frees the encoder, whatever happened before.
        const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
        return encoded && closed && !sink.failed;
    });
    if (result.ok) result.detail = frames.size() == 1 ? QStringLiteral("1 frame") : QStringLiteral("%1 frames").arg(frames.size());
    return result;
}

}  // namespace mosaikon
