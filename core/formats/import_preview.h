// What a picture becomes under each choice of import options, for the options
// box to show while the user chooses.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "charset.h"
#include "import_options.h"

namespace mosaikon {

class ImportPreview {
public:
    ImportPreview(QImage picture, const Charset& charset) : picture_(std::move(picture)), charset_(charset) {}

    // The 256 x 192 screen the import gives with `options`. The picture brought
    // to 256 x 192 is kept for each fit mode, so a change of glyphs or dither
    // only fits again.
    QImage screen(const ImportOptions& options);

private:
    QImage picture_;
    Charset charset_;
    std::array<std::optional<QImage>, 3> fitted_;  // by FitMode
};

// The picture in the file `name`, when it can be read and decoded.
std::optional<QImage> pictureOfFile(const QString& name);

}  // namespace mosaikon
