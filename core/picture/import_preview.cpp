/*
 * Brings one picture to the screen's size once for each fit mode, then answers each choice of
 * options from those ready copies. screen() draws the cells that imported() gives, so preview and
 * import agree for equal options.
 */
#include "picture/import_preview.h"

#include "model/document.h"
#include "model/imported_screen.h"
#include "picture/picture_fit.h"
#include "picture/screen_picture.h"

namespace mosaikon {

ImportPreview::ImportPreview(const QImage& picture, const Charset& charset, const QString& name,
                             std::vector<int> freeGlyphs)
    : name_(name),
      picture_(picture.convertToFormat(QImage::Format_ARGB32)),
      charset_(charset),
      freeGlyphs_(std::move(freeGlyphs)) {
    for (const FitMode fit : {FitMode::Cover, FitMode::Contain, FitMode::Stretch})
        fitted_[static_cast<int>(fit)] = screenPicture(picture_, fit);
}

ImportedScreen ImportPreview::imported(const ImportOptions& options) const {
    const QImage& fitted = fitted_[static_cast<int>(options.fit)];
    if (options.ownGlyphs == 0) return fitImportedPicture(fitted, charset_, options, freeGlyphs_);
    // These two options are key enough: a fit with own glyphs takes no account of the others, and
    // charset and free glyphs are set at construction. One result is kept, so going from 16 glyphs
    // to 8 replaces it.
    const auto same = [&](const ImportOptions& o) { return o.fit == options.fit && o.ownGlyphs == options.ownGlyphs; };
    if (!ownGlyphFit_ || !same(ownGlyphFit_->first))
        ownGlyphFit_.emplace(options, fitImportedPicture(fitted, charset_, options, freeGlyphs_));
    return ownGlyphFit_->second;
}

QImage ImportPreview::screen(const ImportOptions& options) const {
    Document doc;
    doc.SIMBOL = charset_;
    return pictureImage(withImportedScreen(doc, imported(options)));
}

}  // namespace mosaikon
