#include "picture/import_preview.h"

#include "model/document.h"
#include "picture/picture_fit.h"
#include "picture/screen_picture.h"

namespace mosaikon {

ImportPreview::ImportPreview(const QImage& picture, const Charset& charset, const QString& name)
    : name_(name), picture_(picture.convertToFormat(QImage::Format_ARGB32)), charset_(charset) {
    for (const FitMode fit : {FitMode::Cover, FitMode::Contain, FitMode::Stretch})
        fitted_[static_cast<int>(fit)] = screenPicture(picture_, fit);
}

ImportedScreen ImportPreview::imported(const ImportOptions& options) const {
    return fitPicture(fitted_[static_cast<int>(options.fit)], charset_, options.glyphs, options.dither);
}

QImage ImportPreview::screen(const ImportOptions& options) const {
    const ImportedScreen cells = imported(options);
    Document doc;
    doc.SIMBOL = charset_;
    doc.SIMBOL_NEW = cells.cells;
    doc.ATRIBUT_NEW = cells.attributes;
    return pictureImage(doc);
}

}  // namespace mosaikon
