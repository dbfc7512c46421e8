#include "formats/bounded_read.h"

#include <algorithm>

namespace mosaikon {

std::optional<QByteArray> readWithinLimit(QFile& file, qint64 limit, const QString& tooLarge, QString& reason) {
    // A regular file tells what reading it would cost; a pipe or a device only by being read.
    if (!file.isSequential() && file.size() - file.pos() > limit) {
        reason = tooLarge;
        return std::nullopt;
    }
    constexpr qint64 PART = qint64{1} << 20;
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray part = file.read(std::min(PART, limit + 1 - bytes.size()));
        if (part.isEmpty()) break;
        bytes += part;
    }
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > limit) {
        reason = tooLarge;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace mosaikon
