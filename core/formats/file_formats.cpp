/*
 * Holds one static table of format rows, and answers the questions of the dialogs, the command
 * line and the writers by scanning it. Rows carry data together with plain function pointers, so
 * writing a file means choosing a row and calling the pointer it has. Names are matched through
 * their extension, turned into a pattern such as "*.tap" and looked up in a row's patterns; where
 * rows share a pattern, the earlier one wins. The lists handed out hold pointers into the table,
 * which is built on first use and not changed afterwards, so they stay valid while the program
 * runs.
 */
#include "formats/file_formats.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

#include "formats/basic_screen.h"
#include "formats/gif_export.h"
#include "formats/loader_tape.h"
#include "formats/packed_screen.h"
#include "formats/picture_export.h"
#include "formats/program_source.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "formats/screens_file.h"
#include "formats/snapshot_export.h"
#include "formats/zx0_tape.h"

namespace mosaikon {

namespace {

// A Writer is a bare function pointer and cannot carry a layout with it, so the layout is bound as
// a template argument: each font row gets an instantiation of its own with the Writer signature.
template <FontLayout layout>
WriteResult writeFontOf(const QString& name, const Document& doc) {
    return writeFont(name, doc.SIMBOL, layout);
}

const QString EVERY_FILE = QStringLiteral("*.*");

// Only what follows the last dot counts, in lower case: "a.b.SCR" gives "*.scr". A name without an
// extension gives an empty string, which callers test before they search, so it is not taken for a
// pattern.
QString suffixPattern(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix.isEmpty() ? QString() : QStringLiteral("*.") + suffix;
}

// Keeps the first place of a pattern and drops later repeats, so a dialog line gathered from
// several rows names an extension like "*.tap" once.
void addPatterns(QStringList& all, const QStringList& patterns) {
    for (const QString& pattern : patterns)
        if (!all.contains(pattern)) all << pattern;
}

}  // namespace

bool FileFormat::names(const QString& name) const {
    const QString pattern = suffixPattern(name);
    return !pattern.isEmpty() && patterns.contains(pattern);
}

// The order of the rows carries meaning. The project row must stay first, because projectFormat()
// takes the front. The loader tape must come before the BASIC and self-unpacking tapes, because a
// search by name stops at the first "*.tap" among the exports. The first pattern of a row is also
// the extension that written files get. The fields of a row must be given in the order in which
// FileFormat declares them, as designated initializers require.
const std::vector<FileFormat>& fileFormats() {
    static const std::vector<FileFormat> formats = {
        {.id = "zxt", .description = "Mosaikon project", .patterns = {"*.zxt"}, .help = "mosaikon file",
         .role = FormatRole::Project, .write = SAVESFILE, .read = static_cast<Reader>(OPENFILE),
         .holdsGlyphs = true, .writeAll = SAVESFILE},
        {.id = "scr", .description = "SCR", .patterns = {"*.scr"}, .help = "standard zx spectrum screen (6912)",
         .role = FormatRole::Export, .write = SAVESSCRFILE},
        {.id = "bmp", .description = "Bitmap Picture", .patterns = {"*.bmp"}, .help = "bitmap picture",
         .role = FormatRole::Export, .write = SAVESBMPFILE},
        {.id = "png", .description = "Portable Network Graphic", .patterns = {"*.png"},
         .help = "portable network graphics", .role = FormatRole::Export, .write = SAVESPNGFILE},
        {.id = "tap", .description = "Tape with loader", .patterns = {"*.tap"},
         .help = "tape with loader: LOAD \"\" on a spectrum shows it", .role = FormatRole::Export,
         .write = SAVESTAPFILE, .holdsGlyphs = true, .writeAll = saveScreensTap},
        {.id = "tzx", .description = "TZX tape", .patterns = {"*.tzx"}, .help = "the same tape as tzx",
         .role = FormatRole::Export, .write = SAVESTZXFILE, .holdsGlyphs = true, .writeAll = saveScreensTzx},
        {.id = "gif", .description = "Animated GIF", .patterns = {"*.gif"}, .help = "animated gif, flash cells blinking",
         .role = FormatRole::Export, .write = SAVESGIFFILE, .writeAll = saveScreensGif},
        {.id = "asm", .description = "Assembler source", .patterns = {"*.asm"},
         .help = "z80 assembler: NAME_codes: defb $20, $41, ... then NAME_attrs, NAME_border, edited glyphs",
         .role = FormatRole::Export, .write = SAVESASMFILE, .writeZx0 = savePackedAssembler},
        {.id = "h", .description = "C header", .patterns = {"*.h"},
         .help = "c header: static const unsigned char NAME_codes[768] = {0x20, ...}; and the rest", .role = FormatRole::Export,
         .write = SAVESHFILE, .writeZx0 = savePackedHeader},
        {.id = "zx0", .description = "ZX0-packed SCR", .patterns = {"*.zx0"},
         .help = "the screen dump packed with zx0 (version 2), as zx programs unpack it", .role = FormatRole::Export,
         .write = savePackedScreen},
        {.id = "bas", .description = "BASIC program", .patterns = {"*.bas"},
         .help = "basic text for zmakebas: 30 PRINT \"\\{16}\\{2}HELLO\";", .role = FormatRole::Export,
         .write = SAVESBASFILE, .note = basicSizeLine},
        {.id = "basic-tap", .description = "BASIC program tape", .patterns = {"*.tap"},
         .help = "basic program tape: runs itself, PRINT draws the screen (cli: export --basic)",
         .role = FormatRole::Export, .write = SAVESBASICTAPFILE, .note = basicSizeLine},
        {.id = "zx0-tap", .description = "Self-unpacking tape", .patterns = {"*.tap"},
         .help = "tape that unpacks itself: the screen zx0-compressed, loaded in a tenth of the time (cli: export --zx0)",
         .role = FormatRole::Export, .write = saveZx0Tap, .writeAll = saveScreensZx0Tap},
        {.id = "z80", .description = "Z80 snapshot", .patterns = {"*.z80"},
         .help = "48k snapshot: an emulator shows the screen, held still", .role = FormatRole::Export,
         .write = saveZ80Snapshot},
        {.id = "sna", .description = "SNA snapshot", .patterns = {"*.sna"}, .help = "the same snapshot as sna",
         .role = FormatRole::Export, .write = saveSnaSnapshot},
        {.id = "szx", .description = "SZX snapshot", .patterns = {"*.szx"}, .help = "the same snapshot as szx",
         .role = FormatRole::Export, .write = saveSzxSnapshot},
        {.id = "screen", .description = "ZX screen", .patterns = {"*.scr"},
         .help = "zx spectrum screen (6912 or 6144 bytes)", .role = FormatRole::Import, .import = ImportKind::Screen},
        {.id = "tape", .description = "Tape or snapshot", .patterns = {"*.tap", "*.tzx", "*.sna", "*.z80", "*.szx"},
         .help = "the loading screen of a tape, the screen of a snapshot", .role = FormatRole::Import,
         .import = ImportKind::TapeOrSnapshot},
        {.id = "picture", .description = "Picture",
         .patterns = {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif", "*.tif", "*.tiff", "*.webp", "*.tga"},
         .help = "a picture, fitted cell by cell", .role = FormatRole::Import, .import = ImportKind::Picture},
        {.id = "packed-screen", .description = "ZX0-packed screen", .patterns = {"*.zx0"},
         .help = "a zx spectrum screen packed with zx0", .role = FormatRole::Import, .import = ImportKind::PackedScreen},
        {.id = "ch8", .description = "ZX font, codes 32-127, 768 bytes", .patterns = {"*.ch8"},
         .help = "zx font, codes 32-127 (768 bytes)", .role = FormatRole::Font,
         .write = writeFontOf<FontLayout::ZxFont>, .font = FontLayout::ZxFont, .holdsGlyphs = true},
        {.id = "bin", .description = "All 112 glyphs, 896 bytes", .patterns = {"*.bin"},
         .help = "all 112 glyphs (896 bytes; 768 are read too)", .role = FormatRole::Font,
         .write = writeFontOf<FontLayout::WholeSet>, .font = FontLayout::WholeSet, .holdsGlyphs = true},
    };
    return formats;
}

// Packing is tried first, then the writer of all screens, then the plain one. An "asm" row with
// zx0 set goes to savePackedAssembler and writes one screen; a "gif" row has no writeZx0, so the
// flag is ignored and saveScreensGif gets all the screens. The format must have a writer, which
// import rows lack.
WriteResult writeScreens(const FileFormat& format, const QString& name, const Screens& screens, int current,
                         bool zx0) {
    // Taken before the branches, so `current` must be a valid index even when the format writes
    // all the screens.
    const Document& doc = screens[static_cast<std::size_t>(current)].document;
    if (zx0 && format.writeZx0) return format.writeZx0(name, doc);
    if (format.writeAll) return format.writeAll(name, screens);
    return format.write(name, doc);
}

// Finds rows with a separate packed writer. The "zx0" and "zx0-tap" rows are not among them: their
// ordinary writer is already the packing one.
std::vector<const FileFormat*> zx0Formats() {
    std::vector<const FileFormat*> formats;
    for (const FileFormat& format : fileFormats())
        if (format.writeZx0) formats.push_back(&format);
    return formats;
}

const FileFormat& projectFormat() { return fileFormats().front(); }

// The row is found by its writer, since its "*.tap" pattern is shared with other tapes. The result
// is dereferenced at once, so a row with this writer must remain in the table. The search runs on
// the first call only.
const FileFormat& basicTapeFormat() {
    static const FileFormat& basic = *std::ranges::find(fileFormats(), &SAVESBASICTAPFILE, &FileFormat::write);
    return basic;
}

// Found by its single-screen writer, as the BASIC tape is, and with the same need for that row to
// exist.
const FileFormat& zx0TapeFormat() {
    static const FileFormat& zx0 = *std::ranges::find(fileFormats(), &saveZx0Tap, &FileFormat::write);
    return zx0;
}

std::vector<const FileFormat*> formatsOf(FormatRole role) {
    std::vector<const FileFormat*> formats;
    for (const FileFormat& format : fileFormats())
        if (format.role == role) formats.push_back(&format);
    return formats;
}

std::vector<const FileFormat*> saveFormats() {
    std::vector<const FileFormat*> formats = formatsOf(FormatRole::Project);
    for (const FileFormat* format : formatsOf(FormatRole::Export)) formats.push_back(format);
    return formats;
}

std::vector<const FileFormat*> fontFormats() { return formatsOf(FormatRole::Font); }

// With the export formats, "demo.tap" gives the loader tape, the first row with that pattern. A
// name without an extension gives nullptr.
const FileFormat* formatNamed(const std::vector<const FileFormat*>& formats, const QString& name) {
    for (const FileFormat* format : formats)
        if (format->names(name)) return format;
    return nullptr;
}

// Restricting the search to exports keeps the font, import and project rows out: "a.ch8" finds
// nothing here, and "a.scr" finds the row that writes.
const FileFormat* exportFormatFor(const QString& name) { return formatNamed(formatsOf(FormatRole::Export), name); }

// With PNG chosen, "a.png" stays as it is, "a.gif" switches to the GIF row, and "a.v2" becomes
// "a.v2.png". `chosen.format` must not be null. The zx0 flag is passed on even when the format
// changes, and writeScreens ignores it for rows that have no packed writer.
FileChoice savedChoice(const FileChoice& chosen, const std::vector<const FileFormat*>& offered) {
    // Two rows may share an extension: the chosen one keeps a name that already has it.
    if (chosen.format->names(chosen.name)) return chosen;
    if (const FileFormat* typed = formatNamed(offered, chosen.name)) return {chosen.name, typed, chosen.zx0};
    return {chosen.name + chosen.format->extension(), chosen.format, chosen.zx0};
}

std::optional<ImportKind> importKindOf(const QString& fileName) {
    const QString pattern = suffixPattern(fileName);
    if (pattern.isEmpty()) return std::nullopt;
    // Rows without an import kind are passed over, so "*.scr" and "*.png" get past their export
    // rows and reach the import rows further down.
    for (const FileFormat& format : fileFormats())
        if (format.import && format.patterns.contains(pattern)) return format.import;
    // The table's other files are none of Qt's pictures; asking Qt would load every image plugin.
    for (const FileFormat& format : fileFormats())
        if (format.patterns.contains(pattern)) return std::nullopt;
    // Qt lists bare format names such as "ppm", so the leading "*." is cut off before the
    // comparison.
    if (QImageReader::supportedImageFormats().contains(pattern.mid(2).toLatin1())) return ImportKind::Picture;
    return std::nullopt;
}

// The name takes precedence: a file called "a.png" counts as a picture whatever its bytes are. The
// content is looked at only when the extension settles nothing.
std::optional<ImportKind> importKindOf(const QString& fileName, const QByteArray& bytes) {
    if (const std::optional<ImportKind> kind = importKindOf(fileName)) return kind;
    // A name the table does not know may still tell libspectrum a kind of tape or snapshot.
    return importKindOfContent(bytes, fileName);
}

FileRows rowsOf(const std::vector<const FileFormat*>& formats) {
    FileRows rows;
    for (const FileFormat* format : formats) rows.push_back({format->description, format->patterns, format});
    return rows;
}

FileRows openRows() {
    FileRows rows = rowsOf(formatsOf(FormatRole::Project));
    rows.push_back({QStringLiteral("All files"), {EVERY_FILE}});
    return rows;
}

FileRows importRows() {
    // A project's screens are imported too: they go in after the current one.
    std::vector<const FileFormat*> imports = formatsOf(FormatRole::Import);
    // Added before the patterns are gathered, so "*.zxt" also appears in the line of all
    // importable files, and the project's own line comes after the import formats.
    imports.push_back(&projectFormat());
    QStringList all;
    for (const FileFormat* format : imports) addPatterns(all, format->patterns);
    FileRows rows{{QStringLiteral("All importable files"), all}};
    for (const FileRow& row : rowsOf(imports)) rows.push_back(row);
    rows.push_back({QStringLiteral("All files"), {EVERY_FILE}});
    return rows;
}

FileRows pictureRows() {
    std::vector<const FileFormat*> pictures;
    for (const FileFormat* format : formatsOf(FormatRole::Import))
        if (format->import == ImportKind::Picture) pictures.push_back(format);
    return rowsOf(pictures);
}

FileRows fontOpenRows() {
    // The fonts themselves first, then the other files that hold glyphs.
    QStringList all;
    // The second pass meets the font rows again, as they hold glyphs too, but addPatterns skips
    // what is already there. The result is *.ch8, *.bin, *.zxt, *.tap, *.tzx.
    for (const FileFormat* font : fontFormats()) addPatterns(all, font->patterns);
    for (const FileFormat& format : fileFormats())
        if (format.holdsGlyphs) addPatterns(all, format.patterns);
    return {{QStringLiteral("Font, project or tape"), all}, {QStringLiteral("All files"), {EVERY_FILE}}};
}

QString helpLine(const FileFormat& format) {
    return format.patterns.join(QLatin1Char(' ')) + QStringLiteral(" - ") + format.help;
}

// A const at namespace scope is private to its source file by default; the extern declaration in
// the header is what lets other files use this one.
const QString GLYPH_SOURCES_HELP = QStringLiteral("a project's glyphs, a tape's 768-byte block");

// Rows with a font layout are left out, which leaves *.zxt, *.tap and *.tzx.
QStringList glyphSourcePatterns() {
    QStringList patterns;
    for (const FileFormat& format : fileFormats())
        if (format.holdsGlyphs && !format.font) addPatterns(patterns, format.patterns);
    return patterns;
}

QString extensionList(const std::vector<const FileFormat*>& formats) {
    QStringList extensions;
    for (const FileFormat* format : formats) extensions << format->extension();
    // takeLast() needs a list that is not empty, and the wording is meant for two formats or more:
    // the font formats give ".ch8 or .bin".
    const QString last = extensions.takeLast();
    return extensions.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace mosaikon
