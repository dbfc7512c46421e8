// A picture chosen for import, decoded once and brought to 256 x 192 in each fit
// mode, with what it becomes under each choice of options: the options box shows
// these screens while the user chooses, and the import applies the one chosen.
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "model/charset.h"
#include "model/imported_screen.h"
#include "picture/import_options.h"

namespace mosaikon {

class ImportPreview {
public:
    // `name` is the file the picture came from, for the user to see.
    ImportPreview(const QImage& picture, const Charset& charset, const QString& name = {});

    const QString& name() const { return name_; }
    const QImage& picture() const { return picture_; }
    const Charset& charset() const { return charset_; }

    // The cells the import gives with `options`.
    ImportedScreen imported(const ImportOptions& options) const;
    // Those cells as the 256 x 192 screen shows them.
    QImage screen(const ImportOptions& options) const;

private:
    QString name_;
    QImage picture_;
    Charset charset_;
    std::array<QImage, 3> fitted_;  // by FitMode
};

}  // namespace mosaikon
