#include <QApplication>
#include <QFile>
#include <QProxyStyle>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "main_window.h"
#include "recovery_session.h"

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

// The desktop's own style, with the text of every message box selectable by the
// mouse, so that a file's name or an error's reason can be copied from it.
class SelectableMessagesStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MessageBox_TextInteractionFlags) return Qt::TextSelectableByMouse;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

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
    QApplication::setStyle(new SelectableMessagesStyle);  // the application takes it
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
    mosaikon::RecoverySession recovery(ZX_FORM);
    ZX_FORM.show();
    // One step, as a question's own event loop would run a second timer while it waits: the
    // questions about dead editors' copies come first, then the file named on the command line.
    QTimer::singleShot(0, &ZX_FORM, [&] {
        recovery.askAboutOrphanCopies();
        if (!files.isEmpty()) ZX_FORM.openAtStart(files.constFirst());
    });
    const int code = app.exec();
    // The window closed as the user asked (saved or answered No): nothing is left to recover.
    recovery.discard();
    return code;
}
