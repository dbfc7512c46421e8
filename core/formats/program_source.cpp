/*
 * Turns a screen into text that an assembler or a C compiler can build in. Both generators take
 * the document's bytes from screenBytes, make the same ordered list of tables with tablesOf, write
 * a heading comment that explains the labels, then print each table through byteLines. The border
 * is no table: it follows the attributes as a single value and is not packed. The save functions
 * pick a generator and a packing at compile time and share writeSource, which takes the label
 * prefix from the file name.
 */
#include "formats/program_source.h"

#include "formats/atomic_file.h"
#include "formats/screen_bytes.h"
#include "formats/packed_screen.h"

namespace mosaikon {

namespace {

constexpr int BYTES_A_LINE = 32;  // a screen row of codes or attributes; eight glyph rows of four glyphs

// Pads to two digits with a zero: border 5 with the prefix "$" gives "$05".
QString hexByte(int byte, const char* prefix) {
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
}

// The bytes, BYTES_A_LINE a line, each line `lead` then the numbers written as
// `prefix` and two hex digits, joined by ", ", lines but the last ending in `lineEnd`.
QString byteLines(const QByteArray& bytes, const char* lead, const char* prefix, const char* lineEnd) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    QByteArray text;
    // A byte takes up to six characters ("0x1f, "); the rest is room for the lead and ending of
    // each line.
    text.reserve(bytes.size() * 8);
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const bool first = at % BYTES_A_LINE == 0;
        text += first ? lead : ", ";
        // Where char is signed, a byte such as 0x90 would be negative without the cast and index
        // before DIGITS.
        const auto byte = static_cast<std::uint8_t>(bytes[at]);
        text += prefix;
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
        // A line closes after its 32nd byte or at the last byte of all, so 70 packed bytes make
        // lines of 32, 32 and 6. The last line goes without `lineEnd` but keeps its newline.
        if (at % BYTES_A_LINE == BYTES_A_LINE - 1 || at + 1 == bytes.size())
            text += QByteArray(at + 1 == bytes.size() ? "" : lineEnd) + '\n';
    }
    return QString::fromLatin1(text);
}

struct Table {
    QLatin1String label;  // after the name and '_', before the packing's suffix
    QByteArray bytes;
};

// The tables as they are, or each packed.
std::vector<Table> tablesOf(const ScreenBytes& screen, Packing packing) {
    std::vector<Table> tables = {{QLatin1String("codes"), screen.codes}, {QLatin1String("attrs"), screen.attrs}};
    if (screen.glyphsEdited()) {
        tables.push_back({QLatin1String("font"), screen.font});
        tables.push_back({QLatin1String("blocks"), screen.blocks});
    }
    // Done once the list is complete, so that the glyph tables are packed too. Each table is
    // packed on its own and can be unpacked without the others.
    if (packing == Packing::Zx0)
        for (Table& table : tables) table.bytes = packedWithZx0(table.bytes);
    return tables;
}

// Finds the place for the border, right after the attributes. The label is kept without the
// packing's suffix, so the test holds for packed tables too.
bool isAttributes(const Table& table) { return table.label == QLatin1String("attrs"); }

// Counts the bytes as they will be written, after any packing: a plain screen with unedited glyphs
// gives 1 + 768 + 768 = 1537.
QString sizeNote(const std::vector<Table>& tables) {
    qsizetype size = 1;  // the border
    for (const Table& table : tables) size += table.bytes.size();
    return QStringLiteral("%1 bytes").arg(groupedNumber(size));
}

// The labels' suffix, and the line that tells how the tables unpack.
QString suffixOf(Packing packing) { return packing == Packing::Zx0 ? QStringLiteral("_zx0") : QString(); }

// Gives the unpacked sizes, which a program needs to reserve room, since the tables themselves
// show just their packed length. `lead` starts both lines to keep them inside the heading comment.
QString packingNote(const ScreenBytes& screen, Packing packing, const char* lead) {
    if (packing == Packing::Plain) return {};
    return QStringLiteral("%1Each table but the border is packed with ZX0 (format version 2): unpack it before use;\n"
                          "%1unpacked, %2.\n")
        .arg(QLatin1String(lead),
             screen.glyphsEdited() ? QStringLiteral("the codes, attributes and font have 768 bytes each, the blocks 128")
                                   : QStringLiteral("the codes and the attributes have 768 bytes each"));
}

// A default argument is not part of a function pointer's type, so `packing` has to be passed on
// explicitly.
template <QByteArray (*source)(const Document&, const QString&, Packing), Packing packing>
WriteResult writeSource(const QString& NAME, const Document& doc) {
    return writeFileAtomically(NAME, source(doc, programName(NAME), packing));
}

}  // namespace

QByteArray assemblerSource(const Document& doc, const QString& name, Packing packing) {
    const ScreenBytes screen = screenBytes(doc);
    const std::vector<Table> tables = tablesOf(screen, packing);
    const QString zx0 = suffixOf(packing);
    // One arg call with several strings fills all places in a single pass, so a percent sign
    // inside a value is not taken for a place.
    QString text = QStringLiteral(
                       "; %1: a ZX Spectrum screen of 32 x 24 characters, %2.\n"
                       "; %1_codes%3: the character code (32-143) of each cell, %4, top row first.\n"
                       "; %1_attrs%3: the attribute byte of each cell in the same order.\n"
                       "; %1_border: the border colour, 0-7.\n")
                       .arg(name, sizeNote(tables), zx0,
                            packing == Packing::Zx0 ? QStringLiteral("row by row") : QStringLiteral("a row of 32 a line"));
    // The ROM looks for a glyph at CHARS + 8 x code, and the font starts at code 32, hence the 8 x
    // 32 = 256 bytes before it. In a packed source the label marks the packed bytes, so the text
    // can only refer to wherever the font is unpacked.
    if (screen.glyphsEdited())
        text += QStringLiteral(
                    "; %1_font%2: the glyphs of codes 32-127, 8 rows each, top first: point CHARS (23606) %3.\n"
                    "; %1_blocks%2: the glyphs of codes 128-143, 8 rows each, as user-defined graphics take them.\n")
                    .arg(name, zx0,
                         packing == Packing::Zx0 ? QStringLiteral("256 bytes before where they are unpacked")
                                                 : QStringLiteral("at %1_font-256").arg(name));
    text += packingNote(screen, packing, "; ");
    text += QStringLiteral(
                "; Use: INCLUDE it in your source; print the codes with the ROM's RST $10, then copy the\n"
                "; 768 attributes to $5800 (LDIR) and OUT ($FE) the border.\n");
    for (const Table& table : tables) {
        text += QStringLiteral("\n%1_%2%3:\n").arg(name, table.label, zx0);
        // Each line is a defb statement of its own, so nothing joins it to the next.
        text += byteLines(table.bytes, "        defb ", "$", "");
        if (isAttributes(table))
            text += QStringLiteral("\n%1_border:\n        defb %2\n").arg(name, hexByte(screen.border, "$"));
    }
    return text.toLatin1();
}

// The include guard is collapsed in a loop because one replacement may not be enough: the name
// "__demo" puts three underscores in a row, the first pass leaves two and the second leaves one.
QByteArray cHeader(const Document& doc, const QString& name, Packing packing) {
    const ScreenBytes screen = screenBytes(doc);
    const std::vector<Table> tables = tablesOf(screen, packing);
    const QString zx0 = suffixOf(packing);
    // A guard of our own prefix, with no two underscores together: a name with a leading
    // underscore and a capital, or with a double underscore, is the compiler's.
    QString guard = QStringLiteral("MOSAIKON_") + name.toUpper() + QStringLiteral("_H");
    while (guard.contains(QLatin1String("__"))) guard.replace(QLatin1String("__"), QLatin1String("_"));
    QString text = QStringLiteral(
                       "/* %1: a ZX Spectrum screen of 32 x 24 characters, %2.\n"
                       " * %1_codes%3: the character code (32-143) of each cell, row by row, top row first.\n"
                       " * %1_attrs%3: the attribute byte of each cell in the same order.\n"
                       " * %1_border: the border colour, 0-7.\n")
                       .arg(name, sizeNote(tables), zx0);
    if (screen.glyphsEdited())
        text += QStringLiteral(
                    " * %1_font%2: the glyphs of codes 32-127, 8 rows each, top first.\n"
                    " * %1_blocks%2: the glyphs of codes 128-143, 8 rows each.\n")
                    .arg(name, zx0);
    text += packingNote(screen, packing, " * ");
    // Closes the heading comment before the guard begins, so any further notes must be added above
    // this.
    text += QStringLiteral(" * Include it in one source file of your program. */\n#ifndef %1\n#define %1\n").arg(guard);
    for (const Table& table : tables) {
        // The strings fill %1 to %3 first, then the size fills %4, the lowest place left. It is
        // the packed size when the table is packed.
        text += QStringLiteral("\nstatic const unsigned char %1_%2%3[%4] = {\n")
                    .arg(name, table.label, zx0)
                    .arg(table.bytes.size());
        // The initialiser runs over several lines, so each but the last ends in a comma.
        text += byteLines(table.bytes, "    ", "0x", ",");
        text += QStringLiteral("};\n");
        if (isAttributes(table))
            text += QStringLiteral("\nstatic const unsigned char %1_border = %2;\n").arg(name, hexByte(screen.border, "0x"));
    }
    text += QStringLiteral("\n#endif\n");
    return text.toLatin1();
}

WriteResult SAVESASMFILE(const QString& NAME, const Document& doc) {
    return writeSource<assemblerSource, Packing::Plain>(NAME, doc);
}

WriteResult SAVESHFILE(const QString& NAME, const Document& doc) { return writeSource<cHeader, Packing::Plain>(NAME, doc); }

WriteResult savePackedAssembler(const QString& NAME, const Document& doc) {
    return writeSource<assemblerSource, Packing::Zx0>(NAME, doc);
}

WriteResult savePackedHeader(const QString& NAME, const Document& doc) { return writeSource<cHeader, Packing::Zx0>(NAME, doc); }

}  // namespace mosaikon
