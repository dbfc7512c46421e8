/*
 * Turns a document into a picture and has Qt encode it as BMP or PNG straight into the atomic
 * writer's device.
 */
#include "formats/picture_export.h"

#include "formats/atomic_file.h"
#include "picture/screen_picture.h"

namespace mosaikon {

namespace {

WriteResult savePicture(const QString& NAME, const Document& doc, const char* format) {
    const QImage picture = pictureImage(doc);
    // The result of save tells the writer whether the encoding succeeded.
    return writeFileAtomically(NAME, [&](QIODevice& device) { return picture.save(&device, format); });
}

}  // namespace

WriteResult SAVESBMPFILE(const QString& NAME, const Document& doc) { return savePicture(NAME, doc, "BMP"); }

WriteResult SAVESPNGFILE(const QString& NAME, const Document& doc) { return savePicture(NAME, doc, "PNG"); }

}  // namespace mosaikon
