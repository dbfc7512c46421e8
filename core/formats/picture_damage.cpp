#include "formats/picture_damage.h"

#include <gif_lib.h>

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "formats/picture_import.h"

namespace mosaikon {

namespace {

std::mutex decoding;
thread_local DecoderWatch* watching = nullptr;
QtMessageHandler passedOn = nullptr;
std::FILE* savedStandardError = nullptr;

// libjpeg says "Premature end of JPEG file" and "Corrupt JPEG data: ...", and
// still hands over a picture with the rest grey.
bool tellsOfDamage(const QString& text) {
    return text.contains(QLatin1String("premature end"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("corrupt"), Qt::CaseInsensitive);
}

std::FILE* nowhere() {
    static std::FILE* const sink = std::fopen("/dev/null", "w");
    return sink;
}

}  // namespace

struct DecoderMessages {
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!watching) {
            passedOn(type, context, text);
            return;
        }
        if (tellsOfDamage(text)) watching->damage_ = true;
    }
};

DecoderWatch::DecoderWatch() : lock_(decoding) {
    watching = this;
    passedOn = qInstallMessageHandler(DecoderMessages::handle);
    // libpng's and libtiff's default handlers print to the C stream stderr,
    // which glibc lets a program point elsewhere; the sanitizers write to the
    // descriptor itself, so their reports still show.
    if (std::FILE* sink = nowhere()) {
        savedStandardError = stderr;
        stderr = sink;
    }
}

DecoderWatch::~DecoderWatch() {
    if (savedStandardError) stderr = std::exchange(savedStandardError, nullptr);
    qInstallMessageHandler(passedOn);
    watching = nullptr;
}

namespace {

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::uint64_t magnitude(std::uint32_t field) {
    const std::int64_t value = static_cast<std::int32_t>(field);
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

// The rows of an uncompressed BMP lie after the offset the file header gives,
// each padded to four bytes; the last one needs only its own pixels.
bool bmpCutShort(const QByteArray& bytes) {
    constexpr qsizetype FILE_HEADER = 14, CORE_HEADER = 12, INFO_HEADER = 40;
    constexpr std::uint32_t UNCOMPRESSED = 0, BITFIELDS = 3, ALPHA_BITFIELDS = 6;
    if (bytes.size() < FILE_HEADER + CORE_HEADER) return true;
    const std::uint64_t offset = littleEndian(bytes, 10, 4);
    const std::uint32_t headerSize = littleEndian(bytes, FILE_HEADER, 4);
    std::uint64_t width = 0, height = 0, bits = 0;
    if (headerSize == CORE_HEADER) {
        width = littleEndian(bytes, FILE_HEADER + 4, 2);
        height = littleEndian(bytes, FILE_HEADER + 6, 2);
        bits = littleEndian(bytes, FILE_HEADER + 10, 2);
    } else {
        if (headerSize < INFO_HEADER || bytes.size() < FILE_HEADER + INFO_HEADER) return true;
        const std::uint32_t compression = littleEndian(bytes, FILE_HEADER + 16, 4);
        if (compression != UNCOMPRESSED && compression != BITFIELDS && compression != ALPHA_BITFIELDS)
            return false;  // run-length coded: its own end marks tell where it stops
        width = magnitude(littleEndian(bytes, FILE_HEADER + 4, 4));
        height = magnitude(littleEndian(bytes, FILE_HEADER + 8, 4));  // negative: rows from the top
        bits = littleEndian(bytes, FILE_HEADER + 14, 2);
    }
    // Only asked of a picture Qt decoded within the pixel limit, which bounds the sums.
    if (width == 0 || height == 0 || width * height > MAX_PICTURE_PIXELS || bits > 64) return false;
    const std::uint64_t row = (width * bits + 31) / 32 * 4;
    const std::uint64_t needed = offset + row * (height - 1) + (width * bits + 7) / 8;
    return static_cast<std::uint64_t>(bytes.size()) < needed;
}

struct GifSource {
    const QByteArray& bytes;
    qsizetype at = 0;
};

int readGif(GifFileType* gif, GifByteType* into, int size) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    const int taken = static_cast<int>(std::min<qsizetype>(size, source->bytes.size() - source->at));
    std::memcpy(into, source->bytes.constData() + source->at, taken);
    source->at += taken;
    return taken;
}

struct GifClose {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// Qt shows the first frame: its pixels and the end of its data must all be there.
bool gifCutShort(const QByteArray& bytes) {
    GifSource source{bytes};
    const std::unique_ptr<GifFileType, GifClose> gif(DGifOpen(&source, readGif, nullptr));
    if (!gif) return true;
    while (true) {
        GifRecordType record;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return true;
        if (record == TERMINATE_RECORD_TYPE) return true;  // no frame at all
        if (record == EXTENSION_RECORD_TYPE) {
            int code;
            GifByteType* extension;
            if (DGifGetExtension(gif.get(), &code, &extension) == GIF_ERROR) return true;
            while (extension)
                if (DGifGetExtensionNext(gif.get(), &extension) == GIF_ERROR) return true;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif.get()) == GIF_ERROR) return true;
        const GifImageDesc& frame = gif->Image;
        if (frame.Width <= 0 || frame.Height <= 0) return true;
        // Qt has decoded it already within the pixel limit; a frame beyond it is
        // clipped to the picture, and reading it all again would only cost time.
        if (qint64{frame.Width} * frame.Height > MAX_PICTURE_PIXELS) return false;
        std::vector<GifPixelType> line(frame.Width);
        for (int y = 0; y < frame.Height; ++y)
            if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) return true;
        return false;
    }
}

}  // namespace

bool isCutShort(const QByteArray& bytes, const QByteArray& format) {
    if (format == "bmp") return bmpCutShort(bytes);
    if (format == "gif") return gifCutShort(bytes);
    return false;
}

}  // namespace mosaikon
