// The assembler and C exports, built by the real tools: pasmo and z80asm assemble the
// source, gcc compiles a program that prints the header's arrays, and the bytes must
// be the document's, in the order the files promise.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "formats/file_formats.h"
#include "formats/program_source.h"
#include "file_helpers.h"
#include "program_run.h"
#include "formats/screen_bytes.h"
#include "formats/zx0.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

Document colourfulDocument() {
    Document doc = variedCells(7, 29);
    doc.BORDER = NORMAL_COLOURS[5];
    return doc;
}

Document editedGlyphsDocument() {
    Document doc = colourfulDocument();
    doc.SIMBOL[8 * ('A' - FIRST_CODE) + 2] ^= 0x5A;  // a letter
    doc.SIMBOL[8 * (96 + 9) + 7] = 0x81;           // a block graphic
    doc.BORDER = NORMAL_COLOURS[0];
    return doc;
}

// The bytes as the files promise them, worked out here from the cells: codes and
// attributes row by row, the border, and the whole glyph set when it is edited.
QByteArray expectedBytes(const Document& doc, bool withGlyphs) {
    QByteArray codes, attrs;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            codes += static_cast<char>(32 + doc.SIMBOL_NEW[cellIndex(column, row)]);
            attrs += static_cast<char>(doc.ATRIBUT_NEW[cellIndex(column, row)]);
        }
    QByteArray bytes = codes + attrs + static_cast<char>(borderIndex(doc.BORDER));
    if (withGlyphs) bytes += QByteArray(reinterpret_cast<const char*>(doc.SIMBOL.data()), SIZE_SYMBOL);
    return bytes;
}

class ProgramSourceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Written through the format table, as Save As and mosaikon-cli export write it, packed with
    // ZX0 as the check box and --zx0 ask.
    QString exported(const Document& doc, const QString& name, bool zx0 = false) const {
        const FileFormat* format = exportFormatFor(name);
        EXPECT_NE(format, nullptr) << name.toStdString();
        if (!format) return {};
        EXPECT_TRUE(writeScreens(*format, path(name), {Screen{doc}}, 0, zx0).ok);
        return path(name);
    }

    // Runs a tool; fails the test with its output when it does not succeed.
    void runTool(const QString& tool, const QStringList& args) const {
        const Outcome outcome = runProgram(tool, args, dir.path());
        ASSERT_EQ(outcome.status, 0) << tool.toStdString() << ": " << outcome.out.toStdString()
                                     << outcome.err.toStdString();
        EXPECT_EQ(outcome.err, "") << tool.toStdString();
    }
};

TEST_F(ProgramSourceTest, AssemblersGiveTheScreensBytes) {
    for (const auto& [doc, edited] : {std::pair{colourfulDocument(), false}, std::pair{editedGlyphsDocument(), true}}) {
        SCOPED_TRACE(edited ? "edited glyphs" : "built-in glyphs");
        const QString source = exported(doc, "1st screen.asm");
        EXPECT_TRUE(fileBytes(source).contains("\n_1st_screen_codes:\n"));
        EXPECT_EQ(fileBytes(source).contains("_1st_screen_font:"), edited);
        runTool("pasmo", {source, path("pasmo.bin")});
        runTool("z80asm", {"-o", path("z80asm.bin"), source});
        EXPECT_EQ(fileBytes(path("pasmo.bin")), expectedBytes(doc, edited));
        EXPECT_EQ(fileBytes(path("z80asm.bin")), expectedBytes(doc, edited));
    }
}

TEST_F(ProgramSourceTest, CompiledHeaderPrintsTheScreensBytes) {
    for (const auto& [doc, edited] : {std::pair{colourfulDocument(), false}, std::pair{editedGlyphsDocument(), true}}) {
        SCOPED_TRACE(edited ? "edited glyphs" : "built-in glyphs");
        exported(doc, "title-screen.h");
        QByteArray program =
            "#include <stdio.h>\n#include \"title-screen.h\"\n"
            "int main(void) {\n"
            "    fwrite(title_screen_codes, 1, sizeof title_screen_codes, stdout);\n"
            "    fwrite(title_screen_attrs, 1, sizeof title_screen_attrs, stdout);\n"
            "    putchar(title_screen_border);\n";
        if (edited)
            program += "    fwrite(title_screen_font, 1, sizeof title_screen_font, stdout);\n"
                       "    fwrite(title_screen_blocks, 1, sizeof title_screen_blocks, stdout);\n";
        program += "    return 0;\n}\n";
        ASSERT_TRUE(writeBytes(path("print.c"), program));
        runTool("gcc", {"-Wall", "-Wextra", "-pedantic", "-std=c99", "-Werror", "-o", path("print"), path("print.c")});
        const Outcome printed = runProgram(path("print"), {}, dir.path());
        EXPECT_EQ(printed.status, 0);
        EXPECT_EQ(printed.out, expectedBytes(doc, edited));
    }
}

// Each packed table, unpacked by our own unpacker, and the border as it is: the plain file's bytes.
QByteArray unpackedTables(const std::vector<std::pair<QString, QByteArray>>& tables) {
    QByteArray bytes;
    for (const auto& [label, table] : tables) {
        if (!label.endsWith("_zx0")) {
            bytes += table;
            continue;
        }
        const auto unpacked = decompressZx0({reinterpret_cast<const std::uint8_t*>(table.constData()),
                                             static_cast<std::size_t>(table.size())}, SIZE_SYMBOL);
        if (!unpacked) ADD_FAILURE() << label.toStdString() << " does not unpack";
        if (unpacked) bytes += QByteArray(reinterpret_cast<const char*>(unpacked->data()), static_cast<qsizetype>(unpacked->size()));
    }
    return bytes;
}

TEST_F(ProgramSourceTest, PackedAssemblerHoldsEachTablePacked) {
    for (const auto& [doc, edited] : {std::pair{colourfulDocument(), false}, std::pair{editedGlyphsDocument(), true}}) {
        SCOPED_TRACE(edited ? "edited glyphs" : "built-in glyphs");
        const QString source = exported(doc, "title.asm", true);
        runTool("pasmo", {source, path("packed.bin"), path("packed.symbols")});
        // Each label's bytes run up to the next label's, in the order they are assembled.
        std::vector<std::pair<int, QString>> labels;
        for (const QByteArray& line : fileBytes(path("packed.symbols")).split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() == 3) labels.emplace_back(fields[2].chopped(1).toInt(nullptr, 16), QString::fromLatin1(fields[0]));
        }
        std::ranges::sort(labels);
        const QByteArray assembled = fileBytes(path("packed.bin"));
        std::vector<std::pair<QString, QByteArray>> tables;
        QStringList names;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const int end = i + 1 < labels.size() ? labels[i + 1].first : static_cast<int>(assembled.size());
            tables.emplace_back(labels[i].second, assembled.mid(labels[i].first, end - labels[i].first));
            names << labels[i].second;
        }
        EXPECT_EQ(names.join(' '), edited ? "title_codes_zx0 title_attrs_zx0 title_border title_font_zx0 title_blocks_zx0"
                                          : "title_codes_zx0 title_attrs_zx0 title_border");
        EXPECT_EQ(unpackedTables(tables), expectedBytes(doc, edited));
        EXPECT_LT(assembled.size(), expectedBytes(doc, edited).size() / 2);
        // The size line counts what is assembled.
        EXPECT_TRUE(fileBytes(source).startsWith(QStringLiteral("; title: a ZX Spectrum screen of 32 x 24 characters, %1 bytes.")
                                                     .arg(groupedNumber(assembled.size()))
                                                     .toLatin1()));
    }
}

TEST_F(ProgramSourceTest, PackedHeaderCompilesAndHoldsEachTablePacked) {
    for (const auto& [doc, edited] : {std::pair{colourfulDocument(), false}, std::pair{editedGlyphsDocument(), true}}) {
        SCOPED_TRACE(edited ? "edited glyphs" : "built-in glyphs");
        exported(doc, "title-screen.h", true);
        QStringList arrays = {"title_screen_codes_zx0", "title_screen_attrs_zx0"};
        if (edited) arrays << "title_screen_font_zx0" << "title_screen_blocks_zx0";
        // Each array's name and length on a line, then its bytes; the border alone.
        QByteArray program = "#include <stdio.h>\n#include \"title-screen.h\"\n"
                             "static void print(const char* name, const unsigned char* bytes, size_t size) {\n"
                             "    printf(\"%s %u\\n\", name, (unsigned)size);\n"
                             "    fwrite(bytes, 1, size, stdout);\n"
                             "}\n"
                             "int main(void) {\n";
        for (const QString& array : arrays) {
            program += QStringLiteral("    print(\"%1\", %1, sizeof %1);\n").arg(array).toLatin1();
            if (array.contains("attrs")) program += "    print(\"border\", &title_screen_border, 1);\n";
        }
        program += "    return 0;\n}\n";
        ASSERT_TRUE(writeBytes(path("print.c"), program));
        runTool("gcc", {"-Wall", "-Wextra", "-pedantic", "-std=c99", "-Werror", "-o", path("print"), path("print.c")});
        const Outcome printed = runProgram(path("print"), {}, dir.path());
        ASSERT_EQ(printed.status, 0);
        std::vector<std::pair<QString, QByteArray>> tables;
        for (qsizetype at = 0; at < printed.out.size();) {
            const qsizetype lineEnd = printed.out.indexOf('\n', at);
            ASSERT_GT(lineEnd, at);
            const QList<QByteArray> header = printed.out.mid(at, lineEnd - at).split(' ');
            ASSERT_EQ(header.size(), 2);
            const qsizetype size = header[1].toInt();
            tables.emplace_back(QString::fromLatin1(header[0]), printed.out.mid(lineEnd + 1, size));
            at = lineEnd + 1 + size;
        }
        EXPECT_EQ(tables.size(), static_cast<std::size_t>(arrays.size() + 1));
        EXPECT_EQ(unpackedTables(tables), expectedBytes(doc, edited));
    }
}

// Both files can be included in one program: every name, the guard too, comes from the base name.
TEST_F(ProgramSourceTest, NamesComeFromTheBaseName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/some/dir/title.asm", "title"},        {"my screen-2.h", "my_screen_2"}, {"2024 intro.asm", "_2024_intro"},
        {"caf\u00e9.h", "caf_"},                   {"a.b.c.asm", "a_b_c"},            {".asm", "screen"},
    };
    for (const auto& [file, name] : cases) EXPECT_EQ(programName(QString::fromUtf8(file)), name) << file;
}

// A name ending in or holding underscores still gives a guard that C leaves to programs.
TEST_F(ProgramSourceTest, TheHeadersGuardHasNoDoubleUnderscore) {
    for (const auto& [name, guard] : {std::pair{"caf_", "MOSAIKON_CAF_H"}, std::pair{"my__screen", "MOSAIKON_MY_SCREEN_H"}}) {
        const QByteArray header = cHeader(colourfulDocument(), QString::fromLatin1(name), Packing::Plain);
        EXPECT_TRUE(header.contains(QByteArray("#ifndef ") + guard + "\n#define " + guard + "\n")) << name;
    }
}

}  // namespace
}  // namespace mosaikon
