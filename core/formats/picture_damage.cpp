#include "formats/picture_damage.h"

#include <gif_lib.h>

#include <QString>
#include <QtEndian>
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

// A PNG is chunks after its signature, each a length, a type, the data and a
// checksum; the last is IEND.
bool pngCutShort(const QByteArray& bytes) {
    constexpr qsizetype SIGNATURE = 8, CHUNK_FRAME = 12;
    qsizetype at = SIGNATURE;
    while (at + CHUNK_FRAME <= bytes.size()) {
        const qsizetype length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (bytes.mid(at + 4, 4) == "IEND") return false;
        at += CHUNK_FRAME + length;
    }
    return true;
}

// A JPEG ends with the marker FF D9; one without it anywhere stops short.
bool jpegCutShort(const QByteArray& bytes) { return !bytes.contains(QByteArrayView("\xff\xd9", 2)); }

// A TIFF's first directory and the strips it names must lie inside the file.
bool tiffCutShort(const QByteArray& bytes) {
    constexpr quint16 STRIP_OFFSETS = 273, STRIP_BYTE_COUNTS = 279;
    constexpr qsizetype ENTRY = 12;
    if (bytes.size() < 8) return true;
    const bool little = bytes.startsWith("II");
    const auto number = [&](qsizetype at, int size) -> quint32 {
        if (at < 0 || at + size > bytes.size()) return 0;
        const char* p = bytes.constData() + at;
        if (size == 2) return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    const qsizetype directory = number(4, 4);
    if (directory + 2 > bytes.size()) return true;
    const quint32 entries = number(directory, 2);
    if (directory + 2 + qsizetype{entries} * ENTRY > bytes.size()) return true;
    // The values of a tag: SHORT (3) or LONG (4), inline when they fit in four bytes.
    const auto values = [&](quint16 tag) {
        std::vector<quint32> found;
        for (quint32 i = 0; i < entries; ++i) {
            const qsizetype entry = directory + 2 + qsizetype{i} * ENTRY;
            if (number(entry, 2) != tag) continue;
            const int size = number(entry + 2, 2) == 3 ? 2 : 4;
            const quint32 count = std::min<quint32>(number(entry + 4, 4), MAX_PICTURE_PIXELS);
            const qsizetype at = qsizetype{count} * size <= 4 ? entry + 8 : number(entry + 8, 4);
            for (quint32 k = 0; k < count && at + (k + 1) * size <= bytes.size(); ++k) found.push_back(number(at + k * size, size));
        }
        return found;
    };
    const std::vector<quint32> offsets = values(STRIP_OFFSETS), counts = values(STRIP_BYTE_COUNTS);
    for (std::size_t i = 0; i < offsets.size() && i < counts.size(); ++i)
        if (qsizetype{offsets[i]} + counts[i] > bytes.size()) return true;
    return false;
}

// A WebP is one RIFF chunk, whose size its header gives.
bool webpCutShort(const QByteArray& bytes) {
    return bytes.size() < 12 || qsizetype{qFromLittleEndian<quint32>(bytes.constData() + 4)} + 8 > bytes.size();
}

}  // namespace

bool isCutShort(const QByteArray& bytes, const QByteArray& format) {
    if (format == "bmp") return bmpCutShort(bytes);
    if (format == "gif") return gifCutShort(bytes);
    if (format == "png") return pngCutShort(bytes);
    if (format == "jpeg" || format == "jpg") return jpegCutShort(bytes);
    if (format == "tiff" || format == "tif") return tiffCutShort(bytes);
    if (format == "webp") return webpCutShort(bytes);
    return false;
}

}  // namespace mosaikon
