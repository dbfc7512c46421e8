#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "main_window.h"

namespace {

constexpr char USAGE[] =
    "Usage: mosaikon [FILE]\n"
    "Edit ZX Spectrum pseudographics screens. FILE, if given, is opened after start-up.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

int unknownOption(const char* option) {
    std::fprintf(stderr, "mosaikon: unknown option '%s' (see mosaikon --help)\n", option);
    return 2;
}

bool isOption(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before the window system is asked for anything, so they work in any terminal.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::puts("mosaikon " MOSAIKON_VERSION);
            return 0;
        }
        if (!std::strncmp(argv[i], "--", 2)) return unknownOption(argv[i]);
    }
    QApplication app(argc, argv);  // takes its own options (-platform, -display, ...) out of argv
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i])) return unknownOption(argv[i]);
        files << QFile::decodeName(argv[i]);
    }
    if (files.size() > 1) {
        std::fputs("mosaikon: give at most one file (see mosaikon --help)\n", stderr);
        return 2;
    }

    mosaikon::TZX_form ZX_FORM;
    ZX_FORM.show();
    if (!files.isEmpty()) QTimer::singleShot(0, &ZX_FORM, [&] { ZX_FORM.openAtStart(files.constFirst()); });
    return app.exec();
}
