// The screen dump packed with ZX0 (".zx0"), the way ZX programs keep their screens, and read back.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "formats/file_result.h"
#include "model/document.h"

namespace mosaikon {

// `bytes` packed with ZX0 (version 2).
QByteArray packedWithZx0(const QByteArray& bytes);

QByteArray packedScreenBytes(const Document& doc);
// The detail tells the packed size: "6,912 bytes packed into 536".
WriteResult savePackedScreen(const QString& NAME, const Document& doc);

struct UnpackedScreen {
    std::optional<QByteArray> dump;  // 6912 bytes, or 6144 without attributes
    QString message;                 // why there is none, for "NAME: message"
};
UnpackedScreen unpackScreen(const QByteArray& packed);

}  // namespace mosaikon
