/*
 * Finds FIGfont and TOIlet font files on the system, either as a list to choose from or from a
 * name the user gives. Both the listing and the lookup walk the same ordered folder list, so an
 * earlier folder takes precedence. That list starts with the folder the figlet program reports,
 * followed by fixed Unix paths.
 */
#include "formats/figfont_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace mosaikon {

namespace {

// The folder `figlet -I2` prints, if the program is there to ask.
QString askedFolder() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("figlet"));
    if (program.isEmpty()) return {};
    QProcess process;
    process.start(program, {QStringLiteral("-I2")});
    // Waits two seconds at most, so a hanging program cannot block the caller for good; the wait
    // after kill() lets the child end before QProcess is destroyed.
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool isCompressed(const QString& name) {
    QFile file(name);
    // A file that cannot be opened counts as not compressed and so stays in the list.
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

bool hasFontExtension(const QString& name) {
    return name.endsWith(QLatin1String(".flf"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".tlf"), Qt::CaseInsensitive);
}

}  // namespace

QStringList figFontFolders() {
    // Static, so the program is run once per process, not on each call.
    static const QString asked = askedFolder();
    QStringList folders;
    for (const QString& folder : {asked, QStringLiteral("/usr/share/figlet"), QStringLiteral("/usr/local/share/figlet"),
                                  QStringLiteral("/usr/share/toilet"), QStringLiteral("/usr/local/share/toilet")}) {
        const QString clean = QDir::cleanPath(folder);
        if (!folder.isEmpty() && QFileInfo(clean).isDir() && !folders.contains(clean)) folders << clean;
    }
    return folders;
}

QStringList installedFigFonts() {
    QStringList fonts;
    for (const QString& folder : figFontFolders())
        for (const QFileInfo& info :
             QDir(folder).entryInfoList({QStringLiteral("*.flf"), QStringLiteral("*.tlf")}, QDir::Files))
            if (!isCompressed(info.filePath())) fonts << info.filePath();
    // Stable, so equal names from two folders keep the folder order.
    std::stable_sort(fonts.begin(), fonts.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive) < 0;
    });
    return fonts;
}

std::optional<QString> findFigFont(const QString& nameOrFile) {
    if (nameOrFile.isEmpty()) return std::nullopt;
    // An existing path wins over an installed font, even a bare name in the working directory.
    if (QFileInfo(nameOrFile).isFile()) return nameOrFile;
    if (nameOrFile.contains(QLatin1Char('/'))) return std::nullopt;
    for (const QString& folder : figFontFolders()) {
        const QDir dir(folder);
        if (hasFontExtension(nameOrFile) && dir.exists(nameOrFile)) return dir.filePath(nameOrFile);
        // Both extensions are tried before the next folder: "big" finds big.tlf in the first
        // folder before big.flf in the second.
        for (const char* extension : {".flf", ".tlf"})
            if (const QString file = nameOrFile + QLatin1String(extension); QFileInfo(dir.filePath(file)).isFile())
                return dir.filePath(file);
    }
    return std::nullopt;
}

}  // namespace mosaikon
