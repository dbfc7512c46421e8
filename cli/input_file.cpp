#include "input_file.h"

#include <cstdio>

namespace mosaikon {

bool openInput(QFile& file, const QString& name) {
    if (name == QLatin1String("-")) return file.open(stdin, QIODevice::ReadOnly);
    file.setFileName(name);
    return file.open(QIODevice::ReadOnly);
}

}  // namespace mosaikon
