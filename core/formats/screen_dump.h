// The ZX Spectrum screen dump (".scr"): 6144 pixel bytes in screen order, then 768 attributes.
#pragma once

#include <QByteArray>
#include <QString>

#include "document.h"
#include "file_result.h"

namespace mosaikon {

constexpr int SCREEN_DUMP_SIZE = 6912;

QByteArray screenDumpBytes(const Document& doc);
WriteResult SAVESSCRFILE(const QString& NAME, const Document& doc);

}  // namespace mosaikon
