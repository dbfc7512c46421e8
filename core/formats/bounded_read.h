// Reading the whole of a file, a pipe or standard input without letting what it
// holds decide how much memory is taken.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace mosaikon {

// The rest of an open file, pipe or standard input when it holds at most `limit`
// bytes. A file that tells its size (a regular file, also as standard input) and is
// larger is refused before any of it is read, so a huge or sparse file costs
// nothing; a pipe, or a file that grows meanwhile, is read to limit + 1 bytes at
// most. Refused, `reason` is `tooLarge`; on a read error, the system's reason.
std::optional<QByteArray> readWithinLimit(QFile& file, qint64 limit, const QString& tooLarge, QString& reason);

}  // namespace mosaikon
