/*
 * The costly work is split in two: the constructor scales the picture once per fit mode, and
 * screen() fits glyphs to the stored copy and draws the resulting cells with pictureImage.
 */
#include "import_preview.h"

#include <QFile>

#include "document.h"
#include "picture_export.h"
#include "picture_import.h"
#include "screen_import.h"

namespace mosaikon {

ImportPreview::ImportPreview(const QImage& picture, const Charset& charset) : charset_(charset) {
    const QImage converted = picture.convertToFormat(QImage::Format_ARGB32);  // once for the three
    // The enum value is the index here and in screen(), so FitMode must stay within 0-2.
    for (const FitMode fit : {FitMode::Cover, FitMode::Contain, FitMode::Stretch})
        fitted_[static_cast<int>(fit)] = screenPicture(converted, fit);
}

QImage ImportPreview::screen(const ImportOptions& options) const {
    const ImportedScreen imported =
        fitPicture(fitted_[static_cast<int>(options.fit)], charset_, options.glyphs, options.dither);
    Document doc;
    // Cells are glyph numbers: drawn with another charset than they were fitted with, they would
    // show other shapes.
    doc.SIMBOL = charset_;
    doc.SIMBOL_NEW = imported.cells;
    doc.ATRIBUT_NEW = imported.attributes;
    return pictureImage(doc);
}

std::optional<QImage> pictureOfFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QString reason;
    // The reason is dropped; a caller learns only that there is no picture.
    const std::optional<QByteArray> bytes = readImportBytes(file, reason);
    if (!bytes) return std::nullopt;
    return decodePicture(*bytes).image;
}

}  // namespace mosaikon
