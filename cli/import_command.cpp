/*
 * Brings a screen dump, tape, snapshot or picture into a project held in memory, and for the
 * import command saves it as a new file. The options are gathered into an ImportRequest, the
 * charset is loaded into the document, and only then is the input fitted to it, because the import
 * works with the glyphs the document holds at that moment. The option, charset and import steps
 * are separate functions that report by return value or complaint string, so another command can
 * reuse them and word its own errors.
 */
#include "import_command.h"

#include <QFile>
#include <cstdio>
#include <optional>

#include "command_output.h"
#include "formats/file_formats.h"
#include "input_file.h"
#include "formats/project_file.h"
#include "formats/screen_import.h"
#include "model/imported_screen.h"
#include "picture/own_glyph_fit.h"
#include "usage_text.h"

namespace mosaikon {

void printImportNotes() {
    printNote(QStringLiteral("bring the screen of IN into a new project file; IN may be a pipe,"));
    printNote(QStringLiteral("or - for standard input, and is told by its extension, else by its content:"));
    printFormatNotes(formatsOf(FormatRole::Import));
    for (const char* option : {
             "--glyphs all|text|blocks       glyphs a fitted cell may use (default all)",
             "--fit cover|contain|stretch    how a picture meets 256 x 192 (default cover)",
             "--dither none|floyd-steinberg|pattern",
             "                               dither a picture to the 15 colours first, or in",
             "                               checker patterns of the block graphics (default none)",
             "--block N                      take the N-th 6912-byte block of a tape (default 1)",
             "--charset FONT                 use and keep the glyphs of FONT (as font set takes it)",
             "--own-glyphs [N]               fit a picture with up to N glyphs made for it (1-112,",
             "                               default 112), not with --glyphs or --dither",
         })
        printNote(QString::fromLatin1(option));
    printNote(QStringLiteral("a tape's BORDER becomes the project's border"));
}

namespace {

// Qt's image readers warn on standard error about the pictures they refuse;
// the command says why in its own single line.
void quietQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Debug, info and warning messages are dropped; critical and fatal ones still reach standard
    // error, so a serious Qt failure is not hidden.
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Looks a word up in a short table of names. The match is exact and case-sensitive, so "Cover"
// finds nothing, and an empty result tells the caller that the value is wrong.
template <typename T>
std::optional<T> choice(const QString& value, std::initializer_list<std::pair<const char*, T>> choices) {
    for (const auto& [name, option] : choices)
        if (value == QLatin1String(name)) return option;
    return std::nullopt;
}

// Takes the import option `flag` into `request`; false, with the complaint, when
// its value is wrong.
bool takeImportOption(const QString& flag, const QString& value, ImportRequest& request, QString& complaint) {
    // Each branch that checks a value against a list or range clears this on a bad one, and the
    // shared complaint at the end then names the flag and the value.
    bool known = true;
    if (flag == QLatin1String("--glyphs")) {
        const auto glyphs =
            choice<GlyphSet>(value, {{"all", GlyphSet::All}, {"text", GlyphSet::Text}, {"blocks", GlyphSet::Blocks}});
        known = glyphs.has_value();
        // The fallback only fills the field when the word was unknown; known is false then, so the
        // caller gets a complaint and does not go on with it.
        request.options.glyphs = glyphs.value_or(GlyphSet::All);
    } else if (flag == QLatin1String("--fit")) {
        const auto fit = choice<FitMode>(
            value, {{"cover", FitMode::Cover}, {"contain", FitMode::Contain}, {"stretch", FitMode::Stretch}});
        known = fit.has_value();
        request.options.fit = fit.value_or(FitMode::Cover);
    } else if (flag == QLatin1String("--dither")) {
        const auto dither = choice<Dither>(
            value, {{"none", Dither::None}, {"floyd-steinberg", Dither::FloydSteinberg}, {"pattern", Dither::Pattern}});
        known = dither.has_value();
        request.options.dither = dither.value_or(Dither::None);
    } else if (flag == QLatin1String("--block")) {
        bool number = false;
        // toInt gives 0 and clears number for text that is no integer, so the test below refuses
        // both "x" and "0".
        request.options.block = value.toInt(&number);
        // Recorded apart from the number, since block 1 asked for by hand must still be refused
        // for an input that is not a tape.
        request.blockChosen = true;
        known = number && request.options.block >= 1;
    } else if (flag == QLatin1String("--charset")) {
        request.charset = value;
    } else if (flag == QLatin1String("--own-glyphs")) {
        // An empty value means the option came without a number and asks for the most glyphs
        // allowed. Otherwise toInt sets number, so "40" gives 40, while "0", "x" or a number above
        // the limit ends in the complaint.
        bool number = value.isEmpty();
        request.options.ownGlyphs = number ? MOST_OWN_GLYPHS : value.toInt(&number);
        if (!number || request.options.ownGlyphs < 1 || request.options.ownGlyphs > MOST_OWN_GLYPHS) {
            complaint = QStringLiteral("--own-glyphs takes 1 to %1 glyphs, not '%2'").arg(MOST_OWN_GLYPHS).arg(value);
            return false;
        }
    }
    if (!known) complaint = QStringLiteral("%1 does not take '%2'").arg(flag, value);
    return known;
}

}  // namespace

// The handler is installed for the whole process, so call this before the first picture is read.
void keepQtQuiet() { qInstallMessageHandler(quietQtWarnings); }

std::vector<Option> importOptions() {
    // The true on --own-glyphs marks its number as one that may be left out; takeImportOption then
    // sees an empty string.
    return {{"--glyphs", "a value"},  {"--fit", "a value"},     {"--dither", "a value"},
            {"--block", "a value"},   {"--charset", "a value"}, {"--own-glyphs", "a number", true}};
}

bool takeImportOptions(const CommandArguments& args, ImportRequest& request, QString& complaint) {
    // Goes through the table of options, not the command line, so with several wrong values the
    // complaint is about the one that comes first in the table.
    for (const Option& option : importOptions())
        if (const std::optional<QString> value = args.value(option.name))
            if (!takeImportOption(option.name, *value, request, complaint)) return false;
    // Glyphs made for the picture are fitted to the picture itself, from every glyph kept or made.
    for (const char* other : {"--glyphs", "--dither"})
        if (request.options.ownGlyphs > 0 && args.has(QLatin1String(other))) {
            complaint = QStringLiteral("--own-glyphs makes glyphs for the picture and takes no %1").arg(other);
            return false;
        }
    return true;
}

std::optional<QString> readCharset(const ImportRequest& request, Document& doc) {
    if (request.charset.isEmpty()) return std::nullopt;
    // Always block 1: the --block option chooses a block of the input tape and has no say over a
    // tape that holds the font.
    if (const std::optional<QString> reason = readFontInput(request.charset, 1, doc.SIMBOL))
        return request.charset + QStringLiteral(": ") + *reason;
    return std::nullopt;
}

ImportResult importInto(Document& doc, const QByteArray& bytes, const QString& name, const ImportOptions& options) {
    const std::optional<ImportKind> kind = importKindOf(name, bytes);
    ImportResult result = importBytes(bytes, kind, name, doc.SIMBOL, options);
    // The document is replaced only when a screen came back; on failure it keeps its state and
    // result carries the message.
    if (result.screen) doc = withImportedScreen(doc, *result.screen);
    return result;
}

namespace {

struct Request {
    QString in, out;
    ImportRequest import;
};

// The request, or the complaint about the arguments.
std::optional<Request> parse(const CommandArguments& args, QString& complaint) {
    Request request;
    // Values are checked before the number of files, so a wrong option value is the complaint
    // given when both are wrong.
    if (!takeImportOptions(args, request.import, complaint)) return std::nullopt;
    const QStringList& files = args.operands();
    if (files.size() != 2) {
        complaint = QStringLiteral("import takes an input and an output file");
        return std::nullopt;
    }
    request.in = files[0];
    request.out = files[1];
    // A project file is all import writes; the extension guards against
    // swapped arguments overwriting the picture or tape.
    if (!projectFormat().names(request.out)) {
        complaint = QStringLiteral("%1: the output of import is a project file, name it .zxt").arg(request.out);
        return std::nullopt;
    }
    return request;
}

// The whole of a file, a pipe or ("-") standard input, up to the import limit.
std::optional<QByteArray> readInput(const QString& name, QString& reason) {
    QFile file;
    if (!openInput(file, name)) {
        reason = file.errorString();
        return std::nullopt;
    }
    return readImportBytes(file, reason);
}

}  // namespace

int runImportCommand(const CommandArguments& args) {
    // Comes before any reading, so that a refused picture gives one line from this command and
    // none from Qt.
    keepQtQuiet();
    QString complaint;
    const std::optional<Request> request = parse(args, complaint);
    if (!request) return usageError(complaint);

    Document doc;  // the built-in character set and the starting border
    // The charset must be in the document before importInto, which hands the document's glyphs to
    // the import. The reason already begins with the font's name, hence printError and not
    // fileError.
    if (const std::optional<QString> reason = readCharset(request->import, doc)) {
        printError(*reason);
        return EXIT_BAD_FILE;
    }

    QString reason;
    const std::optional<QByteArray> bytes = readInput(request->in, reason);
    if (!bytes) return fileError(request->in, reason);
    // An empty name leaves only the content to tell the kind by.
    const QString name = request->in == QLatin1String("-") ? QString() : request->in;  // standard input has none
    const std::optional<ImportKind> kind = importKindOf(name, *bytes);
    // This check waits for the bytes, since a tape may be known by its content alone. An empty
    // input passes it and is left to importInto, whose answer says more than that it is not a
    // tape.
    if (request->import.blockChosen && !bytes->isEmpty() && !(kind == ImportKind::TapeOrSnapshot && isTape(*bytes, name)))
        return usageError(QStringLiteral("--block chooses a block of a tape, and %1 is not a tape").arg(request->in));

    const ImportResult result = importInto(doc, *bytes, name, request->import.options);
    if (!result.screen) return fileError(request->in, result.message);

    const WriteResult written = SAVESFILE(request->out, doc);
    if (!written.ok) return fileError(request->out, written.reason);
    // Warnings follow a successful save and do not change the exit status, which stays 0.
    for (const QString& warning : result.screen->warnings)
        printError(request->in + QStringLiteral(": warning: ") + warning);
    std::printf("%s\n", qPrintable(importSummary(*result.screen)));
    return EXIT_OK;
}

}  // namespace mosaikon
