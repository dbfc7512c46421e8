/*
 * Stamps big lettering onto one screen of a project and saves the result as a project.
 * runTextCommand checks the whole command line first, then loads the font, then the screens, so a
 * bad argument is refused before a project is read. The figure made from the text is clipped and
 * merged against the chosen screen, and the resulting cells are copied into that screen in memory.
 * The one write comes last, so a failure in an earlier step leaves the output untouched.
 */
#include "text_command.h"

#include <optional>

#include "command_output.h"
#include "drawing/text_figure.h"
#include "formats/figfont.h"
#include "formats/figfont_folders.h"
#include "formats/figure_layout.h"
#include "formats/file_formats.h"
#include "formats/screens_file.h"
#include "input_file.h"
#include "screens_command.h"
#include "usage_text.h"

namespace mosaikon {

namespace {

// "X,Y": a cell of the screen.
std::optional<GridPoint> cellOf(const QString& value) {
    // The indexing below relies on numbersOf giving two numbers whenever it gives anything.
    const std::optional<std::vector<int>> numbers = numbersOf(value, 2);
    // "31,23" is the last cell accepted; "32,0" is refused here, so the corner itself is never off
    // the screen, though the figure may run past it.
    if (!numbers || !onScreen((*numbers)[0], (*numbers)[1])) return std::nullopt;
    return GridPoint{(*numbers)[0], (*numbers)[1]};
}

}  // namespace

void printTextNotes() {
    printNote(QStringLiteral("write a copy of IN.zxt with TEXT in big letters of a .flf or .tlf font, its"));
    printNote(QStringLiteral("top left corner at cell X,Y (0-31, 0-23); the figure's cells take its"));
    printNote(QStringLiteral("characters and keep their colours, and the cells outside it stay as they were"));
    // With no font folder to list, a usual path stands in, so the line doesn't end in nothing.
    printNote(QStringLiteral("--font NAME|FILE   a font file, or a font's name in %1")
                  .arg(figFontFolders().isEmpty() ? QStringLiteral("/usr/share/figlet") : figFontFolders().join(", ")));
    printNote(QStringLiteral("--screen N         the screen of a project of several to write on (default 1)"));
    printNote(QStringLiteral("a figure reaching past the screen's edge is cut there, and standard error says so"));
}

int runTextCommand(const CommandArguments& arguments) {
    const std::optional<QString> fontName = arguments.value(QStringLiteral("--font"));
    const std::optional<QString> at = arguments.value(QStringLiteral("--at"));
    if (!fontName) return usageError(QStringLiteral("text takes --font NAME or --font FILE"));
    if (!at) return usageError(QStringLiteral("text takes --at X,Y"));
    const std::optional<GridPoint> corner = cellOf(*at);
    if (!corner) return usageError(QStringLiteral("--at takes X,Y, a cell of the 32 x 24 screen"));
    // screenOption prints its own complaint, so only the status is returned here.
    const std::optional<int> screen = screenOption(arguments);
    if (!screen) return EXIT_BAD_USAGE;
    const QStringList& args = arguments.operands();
    // The text is a single operand: words separated by spaces must be quoted in the shell, or the
    // count exceeds three.
    if (args.size() != 3) return usageError(QStringLiteral("text takes an input and an output project file and the text"));
    const QString &in = args[0], &out = args[1], &text = args[2];
    // Only a project file is written; the extension guards against a mistyped output.
    if (!projectFormat().names(out))
        return usageError(out + QStringLiteral(": the output of text is a project file, name it .zxt"));
    const std::optional<QString> fontFile = findFigFont(*fontName);
    if (!fontFile)
        return fileError(*fontName, QStringLiteral("no such font file, nor a font of that name in %1")
                                        .arg(figFontFolders().join(QStringLiteral(", "))));
    const FigFontResult font = readFigFontFile(*fontFile);
    if (!font.font) {
        printError(font.reason);
        return EXIT_BAD_FILE;
    }
    std::optional<Screens> screens = readScreens(in);
    if (!screens) return EXIT_BAD_FILE;
    if (!hasScreen(in, static_cast<int>(screens->size()), *screen)) return EXIT_BAD_FILE;
    // A reference, not a copy: the edits below must land in `screens`, which is what gets saved.
    // The hasScreen check above keeps the index in range; --screen 3 is element 2.
    Document& doc = (*screens)[static_cast<std::size_t>(*screen - 1)].document;
    // Only the character part is applied, which is how the cells under the figure keep their ink,
    // paper, bright and flash.
    const CellParts characterOnly{.character = true, .ink = false, .paper = false, .bright = false, .flash = false};
    const PlacedFigure placed = placeFigure(textFigure(*font.font, text), *corner, 0, characterOnly, doc);
    for (const PaintedCell& cell : placed.cells) {
        doc.SIMBOL_NEW[cell.K] = cell.value.glyph;
        doc.ATRIBUT_NEW[cell.K] = cell.value.attribute;
    }
    // All the screens are written, the untouched ones along with the edited one.
    const WriteResult written = SAVESFILE(out, *screens);
    if (!written.ok) return fileError(out, written.reason);
    // A cut figure is a warning, not a failure: the file is already written and the status stays
    // 0.
    if (placed.cut) printError(QStringLiteral("%1: the text reaches past the screen's edge and was cut there").arg(out));
    return EXIT_OK;
}

}  // namespace mosaikon
