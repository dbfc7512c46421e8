// Writing a whole file or nothing: the new content replaces the target only once it is complete.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

#include "formats/file_result.h"

namespace mosaikon {

// Writes into a temporary file beside `name` and renames it over `name` when
// `write` succeeds; on any failure the previous file stays as it was.
WriteResult writeFileAtomically(const QString& name, const std::function<bool(QIODevice&)>& write);

WriteResult writeFileAtomically(const QString& name, const QByteArray& bytes);

// The same for the bytes of a file made in memory (a tape, a snapshot): empty bytes,
// a file that could not be made, fail.
WriteResult writeMadeFile(const QString& name, const QByteArray& bytes);

}  // namespace mosaikon
