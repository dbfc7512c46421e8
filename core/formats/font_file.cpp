#include "formats/font_file.h"

#include <algorithm>

#include "formats/atomic_file.h"
#include "formats/file_formats.h"
#include "formats/project_file.h"
#include "formats/screens_file.h"
#include "formats/zx_file_library.h"

namespace mosaikon {

namespace {

const QString NOT_A_FONT = QStringLiteral(
    "Not a font: a font is 768 bytes (codes 32-127) or 896 bytes (all 112 glyphs), a project file, "
    "or a tape holding a 768-byte code block");

void copyFont(QByteArrayView bytes, Charset& glyphs) {
    std::ranges::transform(bytes, glyphs.begin(), [](char b) { return static_cast<std::uint8_t>(b); });
}

// The name libspectrum gets to help it tell a tape format.
struct TapeName {
    explicit TapeName(const QString& fileName) : local(fileName.toLocal8Bit()) {}
    const char* pointer() const { return local.isEmpty() ? nullptr : local.constData(); }
    QByteArray local;
};

// The tape format of the bytes, if libspectrum takes them for a tape.
std::optional<libspectrum_id_t> tapeType(const QByteArray& bytes, const TapeName& name) {
    if (!libspectrumReady()) return std::nullopt;
    libspectrum_id_t type;
    if (identifiedFile(bytes, name.pointer(), type) != LIBSPECTRUM_CLASS_TAPE) return std::nullopt;
    return type;
}

}  // namespace

std::optional<FontLayout> fontLayoutOf(const QString& name) {
    const FileFormat* font = formatNamed(fontFormats(), name);
    return font ? font->font : std::nullopt;
}

QByteArray fontBytes(const Charset& glyphs, FontLayout layout) {
    const qsizetype size = layout == FontLayout::ZxFont ? ZX_FONT_SIZE : SIZE_SYMBOL;
    return QByteArray(reinterpret_cast<const char*>(glyphs.data()), size);
}

WriteResult writeFont(const QString& name, const Charset& glyphs, FontLayout layout) {
    return writeFileAtomically(name, fontBytes(glyphs, layout));
}

int fontBlocksOnTape(const QByteArray& bytes, const QString& fileName) {
    const TapeName name(fileName);
    const std::optional<libspectrum_id_t> type = tapeType(bytes, name);
    return type ? savedTapeBlock(bytes, *type, name.pointer(), ZX_FONT_SIZE, 1).found : 0;
}

std::optional<QString> readFont(const QByteArray& bytes, const QString& fileName, int block, Charset& glyphs) {
    // A font file named as one and of a font's size is a font, whatever its first
    // bytes resemble: glyphs may spell out a tape's or a project's signature, and a
    // font that was saved must read back.
    const bool fontSize = bytes.size() == ZX_FONT_SIZE || bytes.size() == SIZE_SYMBOL;
    if (fontSize && fontLayoutOf(fileName)) {
        copyFont(bytes, glyphs);
        return std::nullopt;
    }
    if (hasScreensMagic(bytes)) return severalScreensReason();
    if (hasProjectMagic(bytes)) {
        Document project;
        if (std::optional<QString> message = parseProject(bytes, project)) return message;
        glyphs = project.SIMBOL;
        return std::nullopt;
    }
    // Raw fonts carry no signature: whatever libspectrum takes for a tape is read as one.
    const TapeName name(fileName);
    if (const std::optional<libspectrum_id_t> type = tapeType(bytes, name)) {
        const TapeBlock tape = savedTapeBlock(bytes, *type, name.pointer(), ZX_FONT_SIZE, block);
        if (!tape.bytes) return tape.message;
        copyFont(*tape.bytes, glyphs);
        return std::nullopt;
    }
    if (bytes.size() != ZX_FONT_SIZE && bytes.size() != SIZE_SYMBOL) return NOT_A_FONT;
    copyFont(bytes, glyphs);
    return std::nullopt;
}

}  // namespace mosaikon
