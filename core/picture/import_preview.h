// A picture chosen for import, decoded once and brought to 256 x 192 in each fit
// mode, with what it becomes under each choice of options: the options box shows
// these screens while the user chooses, and the import applies the one chosen.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "model/charset.h"
#include "model/imported_screen.h"
#include "picture/import_options.h"
#include "picture/own_glyph_fit.h"

namespace mosaikon {

class ImportPreview {
public:
    // `name` is the file the picture came from, for the user to see; glyphs of its
    // own may be made of `freeGlyphs` (see fitOwnGlyphs).
    ImportPreview(const QImage& picture, const Charset& charset, const QString& name = {},
                  std::vector<int> freeGlyphs = everyGlyphFree());

    const QString& name() const { return name_; }
    const QImage& picture() const { return picture_; }
    const Charset& charset() const { return charset_; }
    const std::vector<int>& freeGlyphs() const { return freeGlyphs_; }

    // The cells the import gives with `options`.
    ImportedScreen imported(const ImportOptions& options) const;
    // Those cells as the 256 x 192 screen shows them.
    QImage screen(const ImportOptions& options) const;

private:
    QString name_;
    QImage picture_;
    Charset charset_;
    std::vector<int> freeGlyphs_;
    std::array<QImage, 3> fitted_;  // by FitMode
    // The fit with glyphs of its own takes longest: the box's preview and the
    // import of the same options share it.
    mutable std::optional<std::pair<ImportOptions, ImportedScreen>> ownGlyphFit_;
};

}  // namespace mosaikon
