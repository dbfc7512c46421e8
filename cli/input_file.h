// The files mosaikon-cli reads: named files, pipes, and "-" for standard input.
#pragma once

#include <QFile>
#include <QString>

namespace mosaikon {

// Opens `name` for reading, or standard input when it is "-".
bool openInput(QFile& file, const QString& name);

}  // namespace mosaikon
