// How a chosen file name becomes the name that is written.
#pragma once

#include <QString>

namespace mosaikon {

// The name less a dot and a three- or four-letter extension at its end, otherwise
// the whole name. Only the last path component is searched, so a dot in a folder
// name never cuts the path.
QString RASH(const QString& name);

}  // namespace mosaikon
