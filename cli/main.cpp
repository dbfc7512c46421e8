// mosaikon-cli: checks project files, exports them, imports screens and moves fonts in and out.
#include <QFile>
#include <cstdio>
#include <optional>

#include "command_output.h"
#include "file_formats.h"
#include "font_command.h"
#include "import_command.h"
#include "input_file.h"

namespace mosaikon {
namespace {

constexpr char COLUMN[] = "                                        ";

// The usage text's list of the formats of one role, from the format table.
void printFormats(FormatRole role) {
    for (const FileFormat& format : fileFormats())
        if (format.role == role)
            std::printf("%s  %-24s %s\n", COLUMN, qPrintable(format.patterns.join(u' ')), qPrintable(format.description));
}

void printUsage() {
    std::printf("Usage: mosaikon-cli export IN.zxt OUT   write the project file IN.zxt as OUT, in the format\n"
                "%sthat OUT's extension names:\n", COLUMN);
    printFormats(FormatRole::Export);
    std::printf("       mosaikon-cli check IN.zxt        tell whether IN.zxt is a valid project file\n"
                "       IN.zxt may be a pipe, or - for standard input.\n"
                "       mosaikon-cli import IN OUT.zxt [OPTIONS]\n"
                "%sbring the screen of IN into a new project file;\n"
                "%sIN may be - for standard input:\n", COLUMN, COLUMN);
    printFormats(FormatRole::Import);
    std::fputs(IMPORT_OPTIONS_USAGE, stdout);
}
constexpr char USAGE_END[] =
    "       mosaikon-cli --help              show this text\n"
    "Exit status: 0 success, 1 bad or unreadable file or failed write, 2 bad usage.\n";

int check(const QString& in) {
    if (!readProject(in)) return EXIT_BAD_FILE;
    std::printf("%s: valid project file\n", qPrintable(in));
    return EXIT_OK;
}

int exportTo(const QString& in, const QString& out) {
    const FileFormat* format = exportFormatFor(out);
    if (!format) return usageError(out + QStringLiteral(": unknown output extension, use ") + exportExtensionList());
    const std::optional<Document> doc = readProject(in);
    if (!doc) return EXIT_BAD_FILE;
    const WriteResult result = format->write(out, *doc);
    if (!result.ok) return fileError(out, result.reason);
    return EXIT_OK;
}

int run(const QStringList& args) {
    if (args.size() == 1 && (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        printUsage();
        std::fputs(FONT_USAGE, stdout);
        std::fputs(USAGE_END, stdout);
        return EXIT_OK;
    }
    if (args.isEmpty()) return usageError(QStringLiteral("no command given"));
    const QString& command = args[0];
    if (command == QLatin1String("check")) {
        if (args.size() != 2) return usageError(QStringLiteral("check takes one file"));
        return check(args[1]);
    }
    if (command == QLatin1String("import")) return runImportCommand(args.mid(1));
    if (command == QLatin1String("font")) return runFontCommand(args.mid(1));
    if (command == QLatin1String("export")) {
        if (args.size() != 3) return usageError(QStringLiteral("export takes an input and an output file"));
        return exportTo(args[1], args[2]);
    }
    return usageError(QStringLiteral("unknown command '%1'").arg(command));
}

}  // namespace
}  // namespace mosaikon

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QFile::decodeName(argv[i]);
    return mosaikon::run(args);
}
