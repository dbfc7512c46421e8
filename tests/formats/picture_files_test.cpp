// Picture files as they come: the formats of Qt's image plugins, and files cut
// short, which the decoders often turn into a picture anyway, its missing part
// black, grey or empty.
#include <gtest/gtest.h>

#include <QImageWriter>
#include <QTemporaryDir>
#include <random>

#include "file_helpers.h"
#include "formats/gif_export.h"
#include "import_helpers.h"
#include "formats/screen_import.h"

namespace mosaikon {
namespace {

ImportResult importPicture(const QByteArray& bytes, const QString& name = QString()) {
    return importBytes(bytes, ImportKind::Picture, name, Document().SIMBOL, {});
}

// Noise, so that every format needs many bytes and any cut loses pixels.
QImage noise(int width, int height) {
    std::mt19937 random(5);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, random() | 0xFF000000u);
    return image;
}

// An uncompressed TGA 2.0, rows from the top: Qt reads the format (with the 2.0
// footer only) but does not write it.
QByteArray tga(const QImage& image) {
    QByteArray bytes(18, '\0');
    bytes[2] = 2;  // true colour
    bytes[12] = static_cast<char>(image.width() & 0xFF);
    bytes[13] = static_cast<char>(image.width() >> 8);
    bytes[14] = static_cast<char>(image.height() & 0xFF);
    bytes[15] = static_cast<char>(image.height() >> 8);
    bytes[16] = 24;
    bytes[17] = 0x20;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            bytes += static_cast<char>(qBlue(pixel));
            bytes += static_cast<char>(qGreen(pixel));
            bytes += static_cast<char>(qRed(pixel));
        }
    return bytes + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
}

QByteArray losslessWebp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(100);  // lossless in Qt's plugin
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// The editor's own GIF export of a screen of random cells, without FLASH: one frame.
QByteArray gif() {
    std::mt19937 random(9);
    Document doc = randomDocument(random);
    for (std::uint8_t& attribute : doc.ATRIBUT_NEW) attribute &= ~FLASH_BIT;
    QTemporaryDir dir;
    const QString name = dir.filePath("screen.gif");
    EXPECT_TRUE(SAVESGIFFILE(name, doc).ok);
    return fileBytes(name);
}

TEST(PictureFiles, FormatsOfTheImagePluginsComeIn) {
    const QImage picture = noise(256, 192);
    const ImportResult png = importPicture(encoded(picture, "PNG"));
    ASSERT_TRUE(png.screen) << png.message.toStdString();
    // TGA has no signature: its name tells it.
    for (const auto& [name, bytes] : {std::pair{"p.tif", encoded(picture, "TIFF")}, std::pair{"p.tga", tga(picture)},
                                      std::pair{"p.webp", losslessWebp(picture)}}) {
        SCOPED_TRACE(name);
        const ImportResult result = importPicture(bytes, name);
        ASSERT_TRUE(result.screen) << result.message.toStdString();
        EXPECT_EQ(result.screen->cells, png.screen->cells);
        EXPECT_EQ(result.screen->attributes, png.screen->attributes);
    }
}

TEST(PictureFiles, PicturesCutShortAreRefused) {
    const QImage picture = noise(160, 120);
    struct Case {
        const char* format;
        QByteArray bytes;
    };
    for (const Case& c : {Case{"BMP", encoded(picture, "BMP")}, Case{"JPEG", encoded(picture, "JPG")},
                          Case{"GIF", gif()}, Case{"PNG", encoded(picture, "PNG")},
                          Case{"TIFF", encoded(picture, "TIFF")}, Case{"WebP", encoded(picture, "WEBP")}}) {
        SCOPED_TRACE(c.format);
        const ImportResult whole = importPicture(c.bytes);
        EXPECT_TRUE(whole.screen) << whole.message.toStdString();
        for (const qsizetype cut : {c.bytes.size() * 6 / 10, qsizetype{1000}}) {
            SCOPED_TRACE(cut);
            const ImportResult result = importPicture(c.bytes.first(cut));
            EXPECT_FALSE(result.screen);
            // Whether the decoder makes something of it or not, the words are ours.
            EXPECT_EQ(result.message, "The picture is cut short");
        }
    }
}

}  // namespace
}  // namespace mosaikon
