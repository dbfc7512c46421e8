/*
 * Turns the bytes of a file into the cells of a screen, or into a message saying why that failed.
 * A caller reads with readImportBytes(), may let importKindOfContent() tell the kind, and hands
 * both to importBytes(). There the three ZX kinds end in a raw dump that recognised() matches
 * against the character set, while a picture is decoded and fitted instead. importSummary() and
 * importReport() then word the result for the user.
 */
#include "formats/screen_import.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "formats/bounded_read.h"
#include "formats/file_messages.h"
#include "formats/packed_screen.h"
#include "formats/screen_dump.h"
#include "formats/screen_recognition.h"
#include "formats/tape_snapshot_screen.h"
#include "picture/own_glyph_fit.h"
#include "picture/picture_fit.h"

namespace mosaikon {

namespace {

bool isScreenDumpSize(qsizetype size) { return size == SCREEN_DUMP_SIZE || size == SCREEN_PIXEL_BYTES; }

ImportResult recognised(QByteArrayView dump, std::optional<int> borderIndex, const Charset& charset,
                        const ImportOptions& options) {
    ImportedScreen screen = recogniseScreen(dump, charset, options.glyphs);
    screen.borderIndex = borderIndex;
    return {screen, {}};
}

}  // namespace

std::optional<ImportKind> importKindOfContent(const QByteArray& bytes, const QString& fileName) {
    // A signature is firmer evidence than a length, so a PNG of exactly 6912 bytes still counts as
    // a picture.
    if (!pictureFormatOf(bytes).isEmpty()) return ImportKind::Picture;
    if (isScreenDumpSize(bytes.size())) return ImportKind::Screen;
    if (zxFileKind(bytes, fileName)) return ImportKind::TapeOrSnapshot;
    // Formats without a signature, such as TGA, are told by guesses that a
    // screen dump or a snapshot may pass; they come last.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!QImageReader::imageFormat(&buffer).isEmpty()) return ImportKind::Picture;
    return std::nullopt;
}

bool isTape(const QByteArray& bytes, const QString& fileName) {
    return zxFileKind(bytes, fileName) == ZxFileKind::Tape;
}

std::optional<QByteArray> readImportBytes(QFile& file, QString& reason) {
    return readWithinLimit(file, MAX_IMPORT_FILE_SIZE,
                           QStringLiteral("larger than %1 MiB, too large to import").arg(MAX_IMPORT_FILE_SIZE >> 20), reason);
}

DecodedPicture decodeImportedPicture(const QByteArray& bytes, const QString& fileName) {
    // The suffix is lowercased to serve as the format hint: "Photo.JPG" gives "jpg", and a name
    // without a suffix gives an empty hint.
    return decodePicture(bytes, QFileInfo(fileName).suffix().toLower().toLatin1());
}

ImportResult importBytes(const QByteArray& bytes, std::optional<ImportKind> kind, const QString& fileName,
                         const Charset& charset, const ImportOptions& options) {
    if (bytes.isEmpty()) return {std::nullopt, QStringLiteral("The file is empty")};
    if (!kind)
        return {std::nullopt, QStringLiteral("not a screen dump, tape, snapshot or picture that can be imported")};
    switch (*kind) {
        case ImportKind::Screen:
            // The kind may be the caller's choice rather than told by content, so the size is
            // checked here too: recogniseScreen() reads at fixed offsets and takes any length but
            // 6912 as pixels without attributes.
            if (!isScreenDumpSize(bytes.size()))
                return {std::nullopt, QStringLiteral("The screen dump has %1 bytes; a screen dump has %2 (or %3) bytes")
                                          .arg(bytes.size())
                                          .arg(SCREEN_DUMP_SIZE)
                                          .arg(SCREEN_PIXEL_BYTES)};
            return recognised(bytes, std::nullopt, charset, options);
        case ImportKind::PackedScreen: {
            // importKindOfContent() does not return this kind, so a caller has to name it.
            const UnpackedScreen unpacked = unpackScreen(bytes);
            if (!unpacked.dump) return {std::nullopt, unpacked.message};
            return recognised(*unpacked.dump, std::nullopt, charset, options);
        }
        case ImportKind::TapeOrSnapshot: {
            if (options.block < 1) return {std::nullopt, QStringLiteral("Tape blocks are counted from 1")};
            const ZxScreenOrMessage found = screenOfTapeOrSnapshot(bytes, fileName, options.block);
            if (!found.screen) return {std::nullopt, found.message};
            // recognised() always returns a screen, so the warnings can be added to it without a
            // test.
            ImportResult result = recognised(found.screen->dump, found.screen->borderIndex, charset, options);
            result.screen->warnings = found.screen->warnings;
            return result;
        }
        case ImportKind::Picture: {
            const DecodedPicture decoded = decodeImportedPicture(bytes, fileName);
            if (!decoded.image) return {std::nullopt, decoded.message};
            return {fitImportedPicture(screenPicture(*decoded.image, options.fit), charset, options, everyGlyphFree()),
                    {}};
        }
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enum, such as one cast from an integer.
    return {std::nullopt, QStringLiteral("Unknown kind of import")};
}

namespace {

// "Picture fitted into 768 cells: 231 block graphics, 537 spaces": what the cells
// hold, by the kinds of characters a user tells apart.
QString pictureSummary(const ImportedScreen& screen) {
    // Each cell falls under exactly one of the four counts, so together they add up to the number
    // of cells.
    int spaces = 0, blocks = 0, alphanumerics = 0, others = 0;
    for (const std::uint8_t glyph : screen.cells) {
        // Glyph 96 becomes 128, the first block code. Codes below that are tested as Unicode
        // characters: glyph 33 is code 65, the letter A.
        const int code = glyph + 32;
        if (code == 32 || code == 128) ++spaces;  // block 128 has no ink either
        else if (code > 128) ++blocks;
        else if (QChar(code).isLetterOrNumber()) ++alphanumerics;
        else ++others;
    }
    QStringList kinds;
    const auto count = [&](int n, const char* one, const char* many) {
        // Kinds with no cells are left out, and a count of one takes the singular: "1 space".
        if (n > 0) kinds << QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    count(blocks, "block graphic", "block graphics");
    count(alphanumerics, "letter or digit", "letters and digits");
    count(others, "other character", "other characters");
    count(spaces, "space", "spaces");
    return QStringLiteral("Picture fitted into %1 cells: %2").arg(SIZE_MONITOR).arg(kinds.join(QStringLiteral(", ")));
}

}  // namespace

QString importSummary(const ImportedScreen& screen) {
    // The order matters: a screen with both glyphs and picture set is reported by its redefined
    // glyphs.
    if (screen.glyphs)
        return QStringLiteral("Picture fitted into %1 cells, %2 %3 redefined for it")
            .arg(SIZE_MONITOR)
            .arg(screen.redefinedGlyphs)
            .arg(screen.redefinedGlyphs == 1 ? QStringLiteral("character") : QStringLiteral("characters"));
    if (screen.picture) return pictureSummary(screen);
    return QStringLiteral("%1 cells: %2 exact, %3 approximated")
        .arg(SIZE_MONITOR)
        .arg(screen.exact)
        .arg(screen.approximated);
}

QString importReport(const ImportedScreen& screen) {
    QStringList lines{importSummary(screen)};
    for (const QString& warning : screen.warnings) lines << asSentence(warning);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace mosaikon
