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
    // Brings the picture to 256 x 192 in each fit mode at once, so that any
    // later change of options only fits again.
    ImportPreview(const QImage& picture, const Charset& charset);

    // The 256 x 192 screen the import gives with `options`.
    QImage screen(const ImportOptions& options) const;

private:
    Charset charset_;
    std::array<QImage, 3> fitted_;  // by FitMode
};

// The picture in the file `name`, when it can be read and decoded.
std::optional<QImage> pictureOfFile(const QString& name);

}  // namespace mosaikon
