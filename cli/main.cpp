// mosaikon-cli: checks project files and exports them as screen dumps and pictures.
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "picture_export.h"
#include "project_file.h"
#include "screen_dump.h"

namespace mosaikon {
namespace {

constexpr int EXIT_OK = 0, EXIT_BAD_FILE = 1, EXIT_BAD_USAGE = 2;

constexpr char USAGE[] =
    "Usage: mosaikon-cli export IN.zxt OUT   write the project file IN.zxt as OUT,\n"
    "                                        a screen dump (.scr), BMP (.bmp) or PNG (.png)\n"
    "       mosaikon-cli check IN.zxt        tell whether IN.zxt is a valid project file\n"
    "       mosaikon-cli --help              show this text\n"
    "Exit status: 0 success, 1 bad or unreadable file or failed write, 2 bad usage.\n";

void printError(const QString& text) { std::fprintf(stderr, "mosaikon-cli: %s\n", qPrintable(text)); }

int usageError(const QString& text) {
    printError(text + QStringLiteral(" (see mosaikon-cli --help)"));
    return EXIT_BAD_USAGE;
}

// Prints the message the editor would show in its error box.
class StderrMessages : public MessageSink {
public:
    explicit StderrMessages(QString fileName) : fileName_(std::move(fileName)) {}
    void showError(const QString& text) override { printError(fileName_ + QStringLiteral(": ") + text); }

private:
    QString fileName_;
};

std::optional<Document> readProject(const QString& name) {
    Document doc;
    StderrMessages messages(name);
    const ReadResult result = OPENFILE(name, doc, messages);
    if (result.status == ReadStatus::Unreadable) printError(name + QStringLiteral(": ") + result.reason);
    if (result.status != ReadStatus::Accepted) return std::nullopt;
    return doc;
}

using Writer = WriteResult (*)(const QString&, const Document&);

Writer writerFor(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("scr")) return SAVESSCRFILE;
    if (suffix == QLatin1String("bmp")) return SAVESBMPFILE;
    if (suffix == QLatin1String("png")) return SAVESPNGFILE;
    return nullptr;
}

int check(const QString& in) {
    if (!readProject(in)) return EXIT_BAD_FILE;
    std::printf("%s: valid project file\n", qPrintable(in));
    return EXIT_OK;
}

int exportTo(const QString& in, const QString& out) {
    const Writer write = writerFor(out);
    if (!write) return usageError(out + QStringLiteral(": unknown output extension, use .scr, .bmp or .png"));
    const std::optional<Document> doc = readProject(in);
    if (!doc) return EXIT_BAD_FILE;
    const WriteResult result = write(out, *doc);
    if (!result.ok) {
        printError(out + QStringLiteral(": ") + result.reason);
        return EXIT_BAD_FILE;
    }
    return EXIT_OK;
}

int run(const QStringList& args) {
    if (args.size() == 1 && (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        std::fputs(USAGE, stdout);
        return EXIT_OK;
    }
    if (args.isEmpty()) return usageError(QStringLiteral("no command given"));
    const QString& command = args[0];
    if (command == QLatin1String("check")) {
        if (args.size() != 2) return usageError(QStringLiteral("check takes one file"));
        return check(args[1]);
    }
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
