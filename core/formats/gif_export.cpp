#include "formats/gif_export.h"

#include <gif_lib.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <vector>

#include "formats/atomic_file.h"
#include "picture/screen_picture.h"

namespace mosaikon {

namespace {

constexpr int PALETTE_SIZE = 16;
constexpr int PALETTE_BITS = 4;

using Frame = std::vector<GifPixelType>;  // palette indices, row by row

struct TimedFrame {
    Frame pixels;
    int centiseconds = FLASH_DELAY_CENTISECONDS;
};

// A frame's delay field holds at most this many hundredths.
constexpr int LONGEST_FRAME = 65534;
constexpr int FLASH_PERIOD_FRAMES = 16;  // fiftieths of a second between turns of the FLASH phase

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

bool putDelay(GifFileType* gif, int centiseconds) {
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, centiseconds, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const auto size = static_cast<int>(EGifGCBToExtension(&control, extension));
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, size, extension) == GIF_OK;
}

bool encode(GifFileType* gif, std::vector<TimedFrame>& frames, const std::array<QRgb, PALETTE_SIZE>& palette) {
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
    for (TimedFrame& frame : frames) {
        if (animated && !putDelay(gif, frame.centiseconds)) return false;
        if (EGifPutImageDesc(gif, 0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, false, nullptr) != GIF_OK ||
            EGifPutLine(gif, frame.pixels.data(), static_cast<int>(frame.pixels.size())) != GIF_OK)
            return false;
    }
    return true;
}

bool hasFlash(const Document& doc) {
    return std::ranges::any_of(doc.ATRIBUT_NEW, [](std::uint8_t atribut) { return atribut & FLASH_BIT; });
}

// Each screen for its delay, one after another from the start of the animation at
// fiftieth 0: a frame ends where the screen changes and, while the screen has FLASH
// cells, where the phase turns; a delay longer than a frame can hold takes more frames.
std::vector<TimedFrame> screenFrames(const Screens& screens, const std::array<QRgb, PALETTE_SIZE>& palette) {
    std::vector<TimedFrame> frames;
    std::int64_t start = 0;
    for (const Screen& screen : screens) {
        const bool flashing = hasFlash(screen.document);
        const Frame steady = frameOf(screen.document, palette);
        const Frame swapped = flashing ? frameOf(flashSwapped(screen.document), palette) : Frame();
        const std::int64_t end = start + screen.delay;
        for (std::int64_t at = start; at < end;) {
            const bool turned = flashing && at / FLASH_PERIOD_FRAMES % 2 == 1;
            std::int64_t until = flashing ? std::min(end, (at / FLASH_PERIOD_FRAMES + 1) * FLASH_PERIOD_FRAMES) : end;
            until = std::min(until, at + LONGEST_FRAME / 2);
            frames.push_back({turned ? swapped : steady, static_cast<int>(2 * (until - at))});
            at = until;
        }
        start = end;
    }
    return frames;
}

WriteResult writeGif(const QString& NAME, std::vector<TimedFrame>& frames, const std::array<QRgb, PALETTE_SIZE>& palette) {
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

}  // namespace

WriteResult SAVESGIFFILE(const QString& NAME, const Document& doc) {
    const auto palette = paletteColours();
    std::vector<TimedFrame> frames{{frameOf(doc, palette)}};
    if (hasFlash(doc)) frames.push_back({frameOf(flashSwapped(doc), palette)});
    return writeGif(NAME, frames, palette);
}

WriteResult saveScreensGif(const QString& NAME, const Screens& screens) {
    if (screens.size() == 1) return SAVESGIFFILE(NAME, screens.front().document);
    const auto palette = paletteColours();
    std::vector<TimedFrame> frames = screenFrames(screens, palette);
    return writeGif(NAME, frames, palette);
}

}  // namespace mosaikon
