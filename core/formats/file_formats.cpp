#include "file_formats.h"

#include <QFileInfo>
#include <QImageReader>

#include "gif_export.h"
#include "loader_tape.h"
#include "picture_export.h"
#include "project_file.h"
#include "screen_dump.h"

namespace mosaikon {

namespace {

QString filterEntry(const QString& description, const QStringList& patterns) {
    return description + QLatin1Char('|') + patterns.join(QLatin1Char(';'));
}

}  // namespace

const std::vector<FileFormat>& fileFormats() {
    static const std::vector<FileFormat> formats = {
        {"zxt", "mosaikon file", {"*.zxt"}, "mosaikon file", FormatRole::Project, SAVESFILE, std::nullopt,
         static_cast<Reader>(OPENFILE)},
        {"scr", "SCR", {"*.scr"}, "standart zx spectrum screen (6912)", FormatRole::Export, SAVESSCRFILE,
         std::nullopt},
        {"bmp", "Bitmap Picture", {"*.bmp"}, "bitmap picture", FormatRole::Export, SAVESBMPFILE, std::nullopt},
        {"png", "Portable Network Graphic", {"*.png"}, "portable network graphics", FormatRole::Export, SAVESPNGFILE,
         std::nullopt},
        {"tap", "Tape with loader", {"*.tap"}, "tape with loader: LOAD \"\" on a spectrum shows it", FormatRole::Export,
         SAVESTAPFILE, std::nullopt},
        {"tzx", "TZX tape", {"*.tzx"}, "the same tape as tzx", FormatRole::Export, SAVESTZXFILE, std::nullopt},
        {"gif", "Animated GIF", {"*.gif"}, "animated gif, flash cells blinking", FormatRole::Export, SAVESGIFFILE,
         std::nullopt},
        {"screen", "ZX screen", {"*.scr"}, "zx spectrum screen (6912 or 6144 bytes)", FormatRole::Import, nullptr,
         ImportKind::Screen},
        {"tape", "Tape or snapshot", {"*.tap", "*.tzx", "*.sna", "*.z80", "*.szx"},
         "the loading screen of a tape, the screen of a snapshot", FormatRole::Import, nullptr,
         ImportKind::TapeOrSnapshot},
        {"picture", "Picture", {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"}, "a picture, fitted cell by cell",
         FormatRole::Import, nullptr, ImportKind::Picture},
    };
    return formats;
}

const FileFormat& projectFormat() { return fileFormats().front(); }

std::vector<const FileFormat*> saveFormats() {
    std::vector<const FileFormat*> formats;
    for (const FileFormat& format : fileFormats())
        if (format.write) formats.push_back(&format);
    return formats;
}

const FileFormat* exportFormatFor(const QString& name) {
    const QString suffix = QLatin1Char('.') + QFileInfo(name).suffix().toLower();
    for (const FileFormat& format : fileFormats())
        if (format.role == FormatRole::Export && format.extension() == suffix) return &format;
    return nullptr;
}

std::optional<ImportKind> importKindOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty()) return std::nullopt;
    const QString pattern = QStringLiteral("*.") + suffix;
    for (const FileFormat& format : fileFormats())
        if (format.import && format.patterns.contains(pattern)) return format.import;
    if (QImageReader::supportedImageFormats().contains(suffix.toLatin1())) return ImportKind::Picture;
    return std::nullopt;
}

QString openFilter() {
    return filterEntry(projectFormat().description, projectFormat().patterns) + QStringLiteral("|All File|*.*");
}

QString dialogFilter(const std::vector<const FileFormat*>& formats) {
    QStringList entries;
    for (const FileFormat* format : formats) entries << filterEntry(format->description, format->patterns);
    return entries.join(QLatin1Char('|'));
}

QString saveFilter() { return dialogFilter(saveFormats()); }

QString importFilter() {
    QStringList all, entries;
    for (const FileFormat& format : fileFormats()) {
        if (format.role != FormatRole::Import) continue;
        all << format.patterns;
        entries << filterEntry(format.description, format.patterns);
    }
    return filterEntry(QStringLiteral("All importable files"), all) + QLatin1Char('|') + entries.join(QLatin1Char('|'));
}

QString helpLine(const FileFormat& format) {
    return format.patterns.join(QLatin1Char(' ')) + QStringLiteral(" - ") + format.help;
}

QString exportExtensionList() {
    QStringList extensions;
    for (const FileFormat& format : fileFormats())
        if (format.role == FormatRole::Export) extensions << format.extension();
    const QString last = extensions.takeLast();
    return extensions.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace mosaikon
