/*
 * Carries glyph sets between font files and the symbol editor. The two dialog commands only obtain
 * a name and, for saving, a layout; loadFontFile and saveFontFile do the work and report the
 * outcome through the host. A load reads the bytes, settles which font on a tape is meant, decodes
 * into a copy and replaces the set as its last change.
 */
#include "editor/font_commands.h"

#include <QFile>
#include <QFileInfo>

#include "formats/file_formats.h"
#include "formats/file_messages.h"
#include "formats/screen_import.h"

namespace mosaikon {

void FontCommands::loadFont() {
    const std::optional<FileChoice> chosen = host_.chooseOpenFile(QStringLiteral("Load font"), fontOpenRows(), lastName_);
    if (!chosen) return;
    // Remembered before loading, so a refused file is still where the next dialog starts.
    lastName_ = chosen->name;
    loadFontFile(chosen->name);
}

bool FontCommands::loadFontFile(const QString& name) {
    // A pipe or a device would block until its writer closes.
    if (QFileInfo::exists(name) && !QFileInfo(name).isFile()) return cannotRead(name, QStringLiteral("not a regular file"));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return cannotRead(name, file.errorString());
    QString reason;
    const std::optional<QByteArray> bytes = readImportBytes(file, reason);
    if (!bytes) return cannotRead(name, reason);

    // Stays 1 unless the tape holds two or more fonts; cancelling that question gives false
    // without an error box.
    int block = 1;
    if (const int fonts = fontBlocksOnTape(*bytes, name); fonts > 1) {
        const std::optional<int> chosen = host_.chooseFontBlock(fonts);
        if (!chosen) return false;
        block = *chosen;
    }
    // A copy of the present glyphs, so a failure in readFont cannot leave the editor's set half
    // changed.
    Charset loaded = glyphs_.glyphs();
    if (const std::optional<QString> message = readFont(*bytes, name, block, loaded)) return cannotRead(name, *message);
    glyphs_.replaceSet(loaded);
    host_.showStatus(QStringLiteral("Loaded the font of ") + shownFileName(name));
    return true;
}

void FontCommands::saveFont() {
    const std::vector<const FileFormat*> offered = fontFormats();
    const std::optional<FileChoice> chosen = host_.chooseSaveFile(QStringLiteral("Save font"), offered);
    if (!chosen) return;
    const FileChoice saved = savedChoice(*chosen, offered);
    saveFontFile(saved.name, *saved.format->font);
}

bool FontCommands::saveFontFile(const QString& name, FontLayout layout) {
    const WriteResult result = writeFont(name, glyphs_.glyphs(), layout);
    if (!result.ok)
        host_.showError(cannotWriteMessage(name, result.reason));
    else
        host_.showStatus(QStringLiteral("Saved font ") + shownFileName(name));
    return result.ok;
}

// Always gives false, so a failing load can show its error and return in one statement.
bool FontCommands::cannotRead(const QString& name, const QString& reason) {
    host_.showError(cannotReadMessage(name, asSentence(reason)));
    return false;
}

}  // namespace mosaikon
