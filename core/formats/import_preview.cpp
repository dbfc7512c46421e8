#include "import_preview.h"

#include <QFile>

#include "document.h"
#include "picture_export.h"
#include "picture_import.h"
#include "screen_import.h"

namespace mosaikon {

QImage ImportPreview::screen(const ImportOptions& options) {
    std::optional<QImage>& fitted = fitted_[static_cast<int>(options.fit)];
    if (!fitted) fitted = screenPicture(picture_, options.fit);
    const ImportedScreen imported = fitPicture(*fitted, charset_, options.glyphs, options.dither);
    Document doc;
    doc.SIMBOL = charset_;
    doc.SIMBOL_NEW = imported.cells;
    doc.ATRIBUT_NEW = imported.attributes;
    return pictureImage(doc);
}

std::optional<QImage> pictureOfFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QString reason;
    const std::optional<QByteArray> bytes = readImportBytes(file, reason);
    if (!bytes) return std::nullopt;
    return decodePicture(*bytes).image;
}

}  // namespace mosaikon
