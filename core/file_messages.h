// The one-line messages that tell the user a file could not be read or written,
// the same from every command: the file's name, then why.
#pragma once

#include <QDir>
#include <QString>

namespace mosaikon {

// "NAME: reason"
inline QString cannotReadMessage(const QString& name, const QString& reason) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), reason);
}

// "Cannot write the file NAME: reason"
inline QString cannotWriteMessage(const QString& name, const QString& reason) {
    return QStringLiteral("Cannot write the file %1: %2").arg(QDir::toNativeSeparators(name), reason);
}

}  // namespace mosaikon
