/*
 * Applies one flip, turn or roll to a project's picture and saves the result as a project.
 * runTransformCommand turns the options into either a Transform or a pair of roll steps, plus an
 * area that defaults to the whole screen. All of that is checked before the input is read, so bad
 * usage costs no file access. The document is then changed in memory by transformArea or rollArea,
 * and written once at the end.
 */
#include "transform_command.h"

#include <optional>
#include <vector>

#include "command_output.h"
#include "formats/file_formats.h"
#include "input_file.h"
#include "formats/project_file.h"
#include "drawing/screen_transform.h"
#include "usage_text.h"

namespace mosaikon {

namespace {

// The match is exact and case-sensitive: "H" gives nothing, which the caller reports as bad usage.
std::optional<Transform> flipOf(const QString& value) {
    if (value == QLatin1String("h")) return Transform::FlipLeftRight;
    if (value == QLatin1String("v")) return Transform::FlipTopBottom;
    return std::nullopt;
}

// Compared as text, not as a number, so "-90", "090" and "360" are all refused. Angles run
// clockwise, which makes 270 a quarter turn anticlockwise.
std::optional<Transform> turnOf(const QString& value) {
    if (value == QLatin1String("90")) return Transform::TurnClockwise;
    if (value == QLatin1String("180")) return Transform::TurnHalf;
    if (value == QLatin1String("270")) return Transform::TurnAnticlockwise;
    return std::nullopt;
}

// "X,Y,W,H" in cells, wholly on the screen and at least one cell.
std::optional<CellArea> areaOf(const QString& value) {
    const std::optional<std::vector<int>> numbers = numbersOf(value, 4);
    if (!numbers) return std::nullopt;
    const CellArea area{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    // The far edge may touch the screen's limit but not pass it: on 32 columns X=30 with W=2 sums
    // to 32 and is accepted, while W=3 sums to 33 and is refused. The minimum of 1 rules out empty
    // areas.
    if (area.x < 0 || area.y < 0 || area.width < 1 || area.height < 1 || area.x + area.width > COLUMNS ||
        area.y + area.height > ROWS)
        return std::nullopt;
    return area;
}

}  // namespace

void printTransformNotes() {
    printNote(QStringLiteral("write a copy of IN.zxt with its screen flipped, turned or rolled; in a flip"));
    printNote(QStringLiteral("or a turn each character becomes the one whose glyph is its mirrored or"));
    printNote(QStringLiteral("turned glyph:"));
    printNote(QStringLiteral("--flip h|v          left to right, or top to bottom"));
    printNote(QStringLiteral("--turn 90|180|270   clockwise, in degrees"));
    printNote(QStringLiteral("--roll DX,DY        DX cells right and DY down, round the edges (negative:"));
    printNote(QStringLiteral("                    left and up)"));
    printNote(QStringLiteral("--area X,Y,W,H      only these cells (default the whole screen); a quarter"));
    printNote(QStringLiteral("                    turn needs a square area"));
    printNote(QStringLiteral("after a flip or a turn, the number of cells left as they were, without a match,"));
    printNote(QStringLiteral("goes to standard error"));
}

int runTransformCommand(const CommandArguments& arguments) {
    const std::optional<QString> flip = arguments.value(QStringLiteral("--flip"));
    const std::optional<QString> turn = arguments.value(QStringLiteral("--turn"));
    const std::optional<QString> roll = arguments.value(QStringLiteral("--roll"));
    const std::optional<QString> areaText = arguments.value(QStringLiteral("--area"));
    // Counts the options given, so none at all is refused just as two are: --flip h with --roll
    // 1,0 counts 2. Past this point, no roll and no flip means `turn` holds a value, which the
    // dereference below depends on.
    if (int(flip.has_value()) + int(turn.has_value()) + int(roll.has_value()) != 1)
        return usageError(QStringLiteral("transform takes one of --flip h|v, --turn 90|180|270 and --roll DX,DY"));
    // Exactly one of `t` and `steps` is set once the options are parsed; the later steps tell a
    // roll from a flip or turn by which one it is.
    std::optional<Transform> t;
    std::optional<std::vector<int>> steps;
    if (roll) {
        steps = numbersOf(*roll, 2);
        if (!steps) return usageError(QStringLiteral("--roll takes DX,DY: whole numbers of cells, such as 1,0 or -2,3"));
    } else {
        t = flip ? flipOf(*flip) : turnOf(*turn);
        if (!t)
            return usageError(flip ? QStringLiteral("--flip takes h or v") : QStringLiteral("--turn takes 90, 180 or 270"));
    }
    CellArea area{0, 0, COLUMNS, ROWS};
    if (areaText) {
        const std::optional<CellArea> given = areaOf(*areaText);
        if (!given) return usageError(QStringLiteral("--area takes X,Y,W,H in cells, inside the 32 x 24 screen"));
        area = *given;
    }
    // This has to follow the parsing of --area, as it judges the final area. The default of 32 x
    // 24 isn't square, so --turn 90 without --area is refused, while --turn 180 keeps the sides
    // and passes.
    if (t && swapsSides(*t) && area.width != area.height)
        return usageError(QStringLiteral("a quarter turn needs a square area, give --area X,Y,N,N"));
    const QStringList& args = arguments.operands();
    if (args.size() != 2) return usageError(QStringLiteral("transform takes an input and an output project file"));
    const QString &in = args[0], &out = args[1];
    // Only a project file is written; the extension guards against a mistyped output.
    if (!projectFormat().names(out))
        return usageError(out + QStringLiteral(": the output of transform is a project file, name it .zxt"));
    std::optional<Document> doc = readProject(in);
    if (!doc) return EXIT_BAD_FILE;
    // A roll moves the characters as they are: none is left without a match.
    const int unmatched = t ? transformArea(*doc, area, *t) : 0;
    // Steps may be negative: -2,3 rolls two cells left and three down within the area.
    if (steps) rollArea(*doc, area, (*steps)[0], (*steps)[1]);
    const WriteResult written = SAVESFILE(out, *doc);
    if (!written.ok) return fileError(out, written.reason);
    // Reported only after the write has succeeded, and for every flip or turn, even when the count
    // is 0. Unmatched cells don't change the exit status.
    if (t) printError(unmatchedNote(unmatched));
    return EXIT_OK;
}

}  // namespace mosaikon
