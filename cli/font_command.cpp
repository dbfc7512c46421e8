#include "font_command.h"

#include <QFileInfo>

#include "command_output.h"
#include "font_file.h"
#include "input_file.h"
#include "project_file.h"

namespace mosaikon {

const char FONT_USAGE[] =
    "       mosaikon-cli font get IN.zxt OUT.ch8|OUT.bin\n"
    "                                        write the glyphs of IN.zxt: codes 32-127 (.ch8,\n"
    "                                        768 bytes) or all 112 glyphs (.bin, 896 bytes)\n"
    "       mosaikon-cli font set IN.zxt FONT OUT.zxt [--block N]\n"
    "                                        write a copy of IN.zxt with the glyphs of FONT: a\n"
    "                                        768-byte font (codes 32-127), an 896-byte set, a\n"
    "                                        project file, or a tape (.tap, .tzx) with a 768-byte\n"
    "                                        code block, the N-th of them (default 1)\n";

namespace {

int getFont(const QStringList& args) {
    if (args.size() != 2) return usageError(QStringLiteral("font get takes an input and an output file"));
    const QString &in = args[0], &out = args[1];
    const std::optional<FontLayout> layout = fontLayoutOf(out);
    if (!layout) return usageError(out + QStringLiteral(": a font is written as .ch8 (768 bytes) or .bin (896 bytes)"));
    const std::optional<Document> doc = readProject(in);
    if (!doc) return EXIT_BAD_FILE;
    const WriteResult written = writeFont(out, doc->SIMBOL, *layout);
    if (!written.ok) return fileError(out, written.reason);
    return EXIT_OK;
}

int setFont(QStringList args) {
    int block = 1;
    if (const qsizetype at = args.indexOf(QStringLiteral("--block")); at >= 0) {
        bool number = false;
        if (at + 1 < args.size()) block = args[at + 1].toInt(&number);
        if (!number || block < 1) return usageError(QStringLiteral("--block takes a number from 1"));
        args.remove(at, 2);
    }
    if (args.size() != 3) return usageError(QStringLiteral("font set takes a project, a font and an output file"));
    const QString &in = args[0], &font = args[1], &out = args[2];
    // Only a project file is written; the extension guards against swapped arguments
    // overwriting the font.
    if (QFileInfo(out).suffix().toLower() != QLatin1String("zxt"))
        return usageError(out + QStringLiteral(": the output of font set is a project file, name it .zxt"));
    std::optional<Document> doc = readProject(in);
    if (!doc) return EXIT_BAD_FILE;
    if (const std::optional<QString> reason = readFontInput(font, block, doc->SIMBOL))
        return fileError(font, *reason);
    const WriteResult written = SAVESFILE(out, *doc);
    if (!written.ok) return fileError(out, written.reason);
    return EXIT_OK;
}

}  // namespace

int runFontCommand(const QStringList& args) {
    if (args.value(0) == QLatin1String("get")) return getFont(args.mid(1));
    if (args.value(0) == QLatin1String("set")) return setFont(args.mid(1));
    return usageError(QStringLiteral("font takes get or set"));
}

}  // namespace mosaikon
