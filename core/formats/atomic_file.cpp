#include "formats/atomic_file.h"

#include <QSaveFile>

namespace mosaikon {

WriteResult writeFileAtomically(const QString& name, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    // Returning without commit() removes the temporary file and leaves the target alone.
    if (!write(file)) {
        // A device error carries the system's reason; otherwise the encoder gave up on its own.
        if (file.error() != QFileDevice::NoError) return {false, file.errorString()};
        return {false, QStringLiteral("The content could not be encoded")};
    }
    // A buffered short write (disk full) surfaces only on flush; commit() alone would
    // rename a truncated file over the old one.
    if (!file.flush() || !file.commit()) return {false, file.errorString()};
    return {};
}

WriteResult writeFileAtomically(const QString& name, const QByteArray& bytes) {
    return writeFileAtomically(name, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

WriteResult writeMadeFile(const QString& name, const QByteArray& bytes) {
    return writeFileAtomically(name, [&bytes](QIODevice& device) {
        return !bytes.isEmpty() && device.write(bytes) == bytes.size();
    });
}

}  // namespace mosaikon
