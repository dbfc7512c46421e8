// Telling a picture that is cut short or damaged, which Qt's decoders often
// decode anyway: the missing part comes out black, grey or empty.
#pragma once

#include <QByteArray>
#include <mutex>

namespace mosaikon {

// Watches decoding on this thread for as long as it lives: what the decoders
// say on the way (Qt's messages, and libpng's and libtiff's lines on standard
// error) is kept from the user, and a complaint about missing or corrupt data
// is noted. One decoding is watched at a time.
class DecoderWatch {
public:
    DecoderWatch();
    ~DecoderWatch();
    DecoderWatch(const DecoderWatch&) = delete;
    DecoderWatch& operator=(const DecoderWatch&) = delete;

    // True when a decoder complained that data ends early or is corrupt.
    bool sawDamage() const { return damage_; }

private:
    friend struct DecoderMessages;
    std::lock_guard<std::mutex> lock_;
    bool damage_ = false;
};

// True when the bytes of a picture in `format` ("bmp", "gif", as QImageReader names
// it) end before its first picture does: a BMP shorter than its rows of pixels, a
// GIF whose first frame's pixels or their end are missing, a PNG without its last
// chunk, a JPEG without its end marker, a TIFF whose strips run past the end, a
// WebP shorter than its header says. Other formats are not told.
bool isCutShort(const QByteArray& bytes, const QByteArray& format);

}  // namespace mosaikon
