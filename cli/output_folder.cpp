#include "output_folder.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace mosaikon {

bool OutputFolder::make(const QString& path, QString& complaint) {
    namespace fs = std::filesystem;
    const fs::path folder(QFile::encodeName(QDir::cleanPath(path)).toStdString());
    made_.clear();
    std::error_code error;
    // What is missing now is what gets made; a folder that cannot even be looked at is not counted.
    for (fs::path above = folder; !above.empty() && !fs::exists(above, error) && !error; above = above.parent_path()) {
        made_ << QFile::decodeName(above.c_str());
        if (above == above.parent_path()) break;
    }
    error.clear();
    // Unlike QDir::mkpath, this says why it failed.
    fs::create_directories(folder, error);
    if (!error) return true;
    removeMade();  // a deeper folder may fail after those above it were made
    made_.clear();
    complaint = QStringLiteral("cannot make the folder %1: %2")
                    .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.message()));
    return false;
}

void OutputFolder::removeMade() const {
    for (const QString& folder : made_) QDir().rmdir(folder);
}

}  // namespace mosaikon
