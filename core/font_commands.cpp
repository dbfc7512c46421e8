/*
 * Loads and saves the glyph set, with host_ supplying the dialogs and showing the errors. The
 * commands without arguments ask for a name and pass it to their file counterparts, which do the
 * reading or writing and return whether it worked. A load replaces the set in glyphs_ only as its
 * last step, so a cancelled or failed one leaves it unchanged.
 */
#include "font_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "screen_import.h"

namespace mosaikon {

const QString FONT_OPEN_FILTER = QStringLiteral(
    "Font, project or tape (*.ch8, *.bin, *.zxt, *.tap, *.tzx)|*.ch8;*.bin;*.zxt;*.tap;*.tzx|All files|*.*");
// The order of the entries matters: saveFont takes filter index 2 to mean the .bin layout.
const QString FONT_SAVE_FILTER =
    QStringLiteral("ZX font, codes 32-127, 768 bytes (*.ch8)|*.ch8|All 112 glyphs, 896 bytes (*.bin)|*.bin");

namespace {

QString shownName(const QString& name) { return QDir::toNativeSeparators(name); }

}  // namespace

void FontCommands::loadFont() {
    const std::optional<QString> chosen = host_.chooseOpenFile(FONT_OPEN_FILTER, lastName_);
    if (!chosen) return;
    // Kept before the file is read, so the next dialog is offered this name even if loading fails.
    lastName_ = *chosen;
    loadFontFile(*chosen);
}

bool FontCommands::loadFontFile(const QString& name) {
    // A pipe or a device would block until its writer closes.
    if (QFileInfo::exists(name) && !QFileInfo(name).isFile()) return cannotRead(name, QStringLiteral("not a regular file"));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return cannotRead(name, file.errorString());
    QString reason;
    const std::optional<QByteArray> bytes = readImportBytes(file, reason);
    if (!bytes) return cannotRead(name, reason);

    int block = 1;
    // Only a tape with several fonts raises the question; otherwise block stays 1. Cancelling
    // returns false without an error message.
    if (const int fonts = fontBlocksOnTape(*bytes, name); fonts > 1) {
        const std::optional<int> chosen = host_.chooseFontBlock(fonts);
        if (!chosen) return false;
        block = *chosen;
    }
    // readFont fills a copy that starts as the current set, so glyphs it does not write keep their
    // shapes.
    Charset loaded = glyphs_.glyphs();
    if (const std::optional<QString> message = readFont(*bytes, name, block, loaded)) {
        host_.showError(*message);
        return false;
    }
    glyphs_.replaceSet(loaded);
    return true;
}

void FontCommands::saveFont() {
    const std::optional<SaveChoice> chosen = host_.chooseSaveFile(FONT_SAVE_FILTER, QStringLiteral("ch8"));
    if (!chosen) return;
    // The extension typed decides; a name without one follows the chosen filter.
    const std::optional<FontLayout> typed = fontLayoutOf(chosen->name);
    // For example, "a" saved under the second filter becomes "a.bin" with the whole set.
    const FontLayout layout = typed.value_or(chosen->filterIndex == 2 ? FontLayout::WholeSet : FontLayout::ZxFont);
    QString name = chosen->name;
    if (!typed) name += layout == FontLayout::WholeSet ? QStringLiteral(".bin") : QStringLiteral(".ch8");
    saveFontFile(name, layout);
}

bool FontCommands::saveFontFile(const QString& name, FontLayout layout) {
    const WriteResult result = writeFont(name, glyphs_.glyphs(), layout);
    if (!result.ok)
        host_.showError(QStringLiteral("Cannot write the file %1: %2").arg(shownName(name), result.reason));
    return result.ok;
}

// Returns false so that a caller can report and leave in one statement.
bool FontCommands::cannotRead(const QString& name, const QString& reason) {
    host_.showError(QStringLiteral("Cannot read the file %1: %2").arg(shownName(name), reason));
    return false;
}

}  // namespace mosaikon
