// Pictures of the screen (256 x 192, no border) as BMP and PNG.
#pragma once

#include <QString>

#include "formats/file_result.h"
#include "model/document.h"

namespace mosaikon {

WriteResult SAVESBMPFILE(const QString& NAME, const Document& doc);
WriteResult SAVESPNGFILE(const QString& NAME, const Document& doc);

}  // namespace mosaikon
