/*
 * Converts a batch of inputs into one or more formats, with several worker threads sharing one
 * Converter. The command line is first turned into a Request, then the starting Document and the
 * output folder are prepared, and only then do the workers start. Each worker claims the next
 * input, and its Outcome goes into that input's slot under a mutex. The calling thread alone takes
 * the outcomes out in input order, prints them and counts them for the exit status. Request and
 * starting Document are shared by reference and must stay unchanged while the workers run.
 */
#include "convert_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "batch_progress.h"
#include "formats/bounded_read.h"
#include "command_output.h"
#include "formats/file_formats.h"
#include "formats/file_messages.h"
#include "import_command.h"
#include "input_file.h"
#include "formats/project_file.h"
#include "output_folder.h"
#include "usage_text.h"

namespace mosaikon {

void printConvertNotes() {
    printNote(QStringLiteral("read every input as import does (a project file as it is) and write it"));
    printNote(QStringLiteral("once in each format FMT as DIR/BASE.EXT; FMT is one of:"));
    // Listed from saveFormats, which takeFormats also searches, so the help and the accepted names
    // stay in step.
    for (const FileFormat* format : saveFormats())
        printListed(format->id, format->patterns.value(0) + QStringLiteral(" - ") + format->description);
    for (const char* option : {
             "@LIST                          the inputs named in LIST, one a line (@- for standard input)",
             "-o DIR                         where the outputs go; made when missing",
             "--force                        overwrite outputs that exist (else each is skipped)",
             "-j N                           convert N files at once (default: the number of cores)",
             "--basic                        tap is the BASIC program tape",
             "--glyphs, --fit, --dither, --block, --charset, --own-glyphs [N]",
             "                               as import takes them",
         })
        printNote(QString::fromLatin1(option));
    printNote(QStringLiteral("one line per input in their order, then how many were converted, failed, skipped;"));
    printNote(QStringLiteral("exit status 0 when none failed, 1 when any did"));
}

namespace {

// What parse makes of the arguments. A jobs of 0 means that -j was not given; parse replaces it
// with the number of cores before it returns Ok, so convertAll gets at least 1.
struct Request {
    std::vector<const FileFormat*> formats;
    QString folder;
    bool force = false;
    int jobs = 0;
    ImportRequest import;
    QStringList inputs;
};

// The values index the counts array in runConvertCommand, so a new status or another order has to
// be carried over there.
enum class Status { Converted, Skipped, Failed };

// The line is the complete text to print, made by the worker, so that the calling thread only has
// to print it.
struct Outcome {
    Status status = Status::Failed;
    QString line;
};

// The formats named in "png,scr": the ids of the project file and the exports.
bool takeFormats(const QString& list, bool basic, Request& request, QString& complaint) {
    // Empty parts are dropped, so "png,,scr" names two formats and "," names none, which is
    // refused after the loop.
    for (const QString& word : list.split(u',', Qt::SkipEmptyParts)) {
        const FileFormat* found = nullptr;
        for (const FileFormat* format : saveFormats())
            if (format->id == word.trimmed().toLower()) found = format;
        if (!found) {
            complaint = QStringLiteral("--to does not take '%1'").arg(word);
            return false;
        }
        // Formats are compared by address here and below. The swap touches the tap entry alone;
        // without tap in the list, --basic changes nothing at this point.
        if (basic && found == exportFormatFor(QStringLiteral("x.tap"))) found = &basicTapeFormat();
        // An output's name is the base name plus the extension, so two different formats with one
        // extension would write the same file. The same format named twice passes this test and is
        // then added once: "png, PNG" gives one entry.
        for (const FileFormat* chosen : request.formats)
            if (chosen->extension() == found->extension() && chosen != found) {
                complaint = QStringLiteral("%1 and %2 both write %3").arg(chosen->id, found->id, found->extension());
                return false;
            }
        if (std::ranges::find(request.formats, found) == request.formats.end()) request.formats.push_back(found);
    }
    if (request.formats.empty()) complaint = QStringLiteral("--to names no format");
    return !request.formats.empty();
}

// A list larger than this is a mistake (a picture named with @, say) rather than paths.
constexpr qint64 MAX_LIST_SIZE = qint64{64} << 20;

// The paths of a list file, one a line; "-" reads standard input.
std::optional<QStringList> listedPaths(const QString& list, QString& reason) {
    QFile file;
    if (!openInput(file, list)) {
        reason = file.errorString();
        return std::nullopt;
    }
    // The shift turns the limit back into MiB, so the message says 64 and follows the constant if
    // it changes.
    const QString tooLarge = QStringLiteral("larger than %1 MiB, too large for a list of inputs").arg(MAX_LIST_SIZE >> 20);
    const std::optional<QByteArray> bytes = readWithinLimit(file, MAX_LIST_SIZE, tooLarge, reason);
    if (!bytes) return std::nullopt;
    QStringList paths;
    for (QByteArray line : bytes->split('\n')) {
        while (line.endsWith('\r')) line.chop(1);
        // Blank lines are passed over, but spaces are kept as part of the path: "a.scr\r\n\r\nb
        // c.scr\n" gives "a.scr" and "b c.scr". decodeName reads the bytes in the encoding of file
        // names.
        if (!line.isEmpty()) paths << QFile::decodeName(line);
    }
    return paths;
}

// A bad list is kept apart from bad usage because it ends with the exit status of a bad file and
// without the pointer to --help.
enum class Parsed { Ok, BadUsage, BadList };

Parsed parse(const CommandArguments& args, Request& request, QString& complaint) {
    request.force = args.has(QStringLiteral("--force"));
    if (const std::optional<QString> jobs = args.value(QStringLiteral("-j"))) {
        bool number = false;
        request.jobs = jobs->toInt(&number);
        if (!number || request.jobs < 1) {
            complaint = QStringLiteral("-j takes a number of files at once, 1 or more");
            return Parsed::BadUsage;
        }
    }
    if (!takeImportOptions(args, request.import, complaint)) return Parsed::BadUsage;
    if (!args.has(QStringLiteral("--to"))) {
        complaint = QStringLiteral("convert needs --to FMT");
        return Parsed::BadUsage;
    }
    // Joining makes "--to png --to scr" the same as "--to png,scr", so repeated options add up
    // here, while for -j and -o the last one given counts.
    if (!takeFormats(args.values(QStringLiteral("--to")).join(u','), args.has(QStringLiteral("--basic")), request,
                     complaint))
        return Parsed::BadUsage;
    request.folder = args.value(QStringLiteral("-o")).value_or(QString());
    if (request.folder.isEmpty()) {
        complaint = QStringLiteral("convert needs -o DIR");
        return Parsed::BadUsage;
    }
    const QStringList& operands = args.operands();
    // After "--" a name that starts with @ is a file like any other.
    const auto isList = [&](qsizetype i) {
        // A lone "@" is too short to name a list and is taken as a file.
        return !args.afterEnd(i) && operands[i].startsWith(u'@') && operands[i].size() > 1;
    };
    // Remembers that a list was given, even an empty one: then having no inputs is no error, and
    // the run ends with three zero counts and status 0.
    bool listed = false;
    for (qsizetype i = 0; i < operands.size(); ++i) {
        if (!isList(i)) {
            request.inputs << operands[i];
            continue;
        }
        listed = true;
        const QString list = operands[i].mid(1);
        const std::optional<QStringList> paths = listedPaths(list, complaint);
        if (!paths) {
            // complaint holds the bare reason from listedPaths and is passed in again to be
            // wrapped in the full message.
            complaint = cannotReadMessage(list, complaint);
            return Parsed::BadList;
        }
        // A list's paths go in where its operand stood: "a @L b" gives a, the paths of L, then b.
        // They are not examined for "@" again, so lists do not nest.
        request.inputs << *paths;
    }
    if (request.inputs.isEmpty() && !listed) {
        complaint = QStringLiteral("convert takes at least one input");
        return Parsed::BadUsage;
    }
    // hardware_concurrency may return 0 when the number is not known; at least one thread is
    // needed, or convertAll would wait forever for its first outcome.
    if (request.jobs == 0) request.jobs = std::max(1u, std::thread::hardware_concurrency());
    return Parsed::Ok;
}

// For each input, the earlier input whose base name it shares, if any: its
// outputs would overwrite that one's.
std::vector<std::optional<QString>> sharedBaseNames(const QStringList& inputs) {
    std::vector<std::optional<QString>> shared(inputs.size());
    QHash<QString, QString> firstWithBase;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // The folder and the last extension are left out: "a/x.scr" and "b/x.png" both give "x",
        // while "x.1.scr" gives "x.1". Only the first holder of a base is stored, so a third input
        // is matched with the first, not the second.
        const QString base = QFileInfo(inputs[i]).completeBaseName();
        const auto found = firstWithBase.constFind(base);
        if (found != firstWithBase.constEnd())
            shared[i] = *found;
        else
            firstWithBase.insert(base, inputs[i]);
    }
    return shared;
}

// Turns one input into its outputs. All workers call convert on the same object, so it is const
// and keeps its documents in local variables. The references require the Request and the starting
// Document to outlive it.
class Converter {
public:
    Converter(const Request& request, const Document& start) : request_(request), start_(start) {}

    // Names all outputs first, so that existing ones are known before the input is read, then
    // reads once and writes the ones that are not kept. With a.png there and a.scr not, only a.scr
    // is written and the line tells that a.png was kept. With --force, kept stays empty and
    // everything is written.
    Outcome convert(const QString& input) const {
        const QDir folder(request_.folder);
        const QString base = QFileInfo(input).completeBaseName();
        QStringList outputs, kept;
        for (const FileFormat* format : request_.formats) {
            outputs << folder.filePath(base + format->extension());
            if (!request_.force && QFileInfo::exists(outputs.last())) kept << outputs.last();
        }
        // A run over an archive started again passes what it did without reading it.
        if (kept.size() == outputs.size()) return {Status::Skipped, input + QStringLiteral(": skipped, ") + existing(kept)};
        QString reason;
        const std::optional<Document> doc = read(input, reason);
        if (!doc) return {Status::Failed, cannotReadMessage(input, reason)};
        for (std::size_t i = 0; i < request_.formats.size(); ++i) {
            if (kept.contains(outputs[i])) continue;
            const WriteResult result = request_.formats[i]->write(outputs[i], *doc);
            // The first failed write ends this input; formats written before it stay in the
            // folder, and the later ones are not tried.
            if (!result.ok)
                return {Status::Failed, input + QStringLiteral(": ") + cannotWriteMessage(outputs[i], result.reason)};
        }
        if (!kept.isEmpty()) return {Status::Converted, input + QStringLiteral(": ok, kept ") + existing(kept)};
        return {Status::Converted, input + QStringLiteral(": ok")};
    }

private:
    static QString existing(const QStringList& kept) {
        return kept.join(QStringLiteral(", ")) + (kept.size() == 1 ? QStringLiteral(" exists") : QStringLiteral(" exist")) +
               QStringLiteral(" (--force overwrites)");
    }

    // A project file brings its own whole Document. Anything else is imported into a copy of the
    // starting one, which is how the glyphs of --charset reach it.
    std::optional<Document> read(const QString& input, QString& reason) const {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly)) {
            reason = file.errorString();
            return std::nullopt;
        }
        // Chosen by the file's name, not its contents.
        if (projectFormat().names(input)) {
            Document doc;
            const ReadResult result = OPENFILE(file, doc);
            if (result.status != ReadStatus::Accepted) {
                reason = result.reason;
                return std::nullopt;
            }
            return doc;
        }
        const std::optional<QByteArray> bytes = readImportBytes(file, reason);
        if (!bytes) return std::nullopt;
        // Copied for each input, so that what one import changes does not carry over into the
        // next, or into another thread's.
        Document doc = start_;
        const ImportResult result = importInto(doc, *bytes, input, request_.import.options);
        if (!result.screen) {
            reason = result.message;
            return std::nullopt;
        }
        return doc;
    }

    const Request& request_;
    const Document& start_;
};

// Converts the inputs on `jobs` threads; `report` gets each outcome in the
// inputs' order, on the calling thread, as soon as it and all before it are done.
template <typename Report>
void convertAll(const Request& request, const Converter& converter, Report report) {
    const QStringList& inputs = request.inputs;
    const std::vector<std::optional<QString>> shared = sharedBaseNames(inputs);
    // One slot for each input, empty until its outcome is there. The vector is never resized, and
    // guard protects both the slots and done.
    std::vector<std::optional<Outcome>> outcomes(inputs.size());
    std::mutex guard;
    std::condition_variable finished;
    std::atomic<qsizetype> next{0};
    int done = 0;
    const auto work = [&] {
        // The atomic increment gives each index to one worker only. A worker stops when its index
        // is past the end, so next may finish above the number of inputs.
        for (qsizetype i = next++; i < inputs.size(); i = next++) {
            Outcome outcome = shared[i] ? Outcome{Status::Failed, QStringLiteral("%1: has the base name of %2, whose outputs "
                                                                                 "it would overwrite")
                                                                      .arg(inputs[i], *shared[i])}
                                        : converter.convert(inputs[i]);
            // Locked only after the conversion, so the slow work runs side by side. One notify is
            // enough, since only the calling thread waits.
            const std::lock_guard lock(guard);
            outcomes[i] = std::move(outcome);
            ++done;
            finished.notify_one();
        }
    };
    // No more threads than inputs: 8 jobs for 3 files start 3, and no inputs start none.
    const int threads = static_cast<int>(std::min<qsizetype>(request.jobs, inputs.size()));
    // Declared after everything the workers refer to: jthread joins when destroyed, and locals are
    // destroyed in reverse order, so the threads end before the mutex and the slots go.
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(work);
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        std::unique_lock lock(guard);
        // The condition is tested before sleeping, so an outcome stored before this point is not
        // missed. If input 2 finishes first, its outcome waits in its slot until 0 and 1 are
        // reported.
        finished.wait(lock, [&] { return outcomes[i].has_value(); });
        const Outcome outcome = *outcomes[i];
        // Read under the lock, and may be ahead of i + 1: when inputs 1 and 2 finish before 0, the
        // report for 0 gets 3.
        const int doneNow = done;
        // Released before reporting, so that printing does not hold up workers with outcomes to
        // store.
        lock.unlock();
        report(outcome, doneNow);
    }
}

}  // namespace

// An empty second string marks an option without a value. The import options are added so that one
// parse accepts both sets.
std::vector<Option> convertOptions() {
    std::vector<Option> options = {
        {"--to", "a value"}, {"-o", "a folder"}, {"-j", "a number"}, {"--force", ""}, {"--basic", ""}};
    for (Option& option : importOptions()) options.push_back(std::move(option));
    return options;
}

int runConvertCommand(const CommandArguments& args) {
    keepQtQuiet();
    Request request;
    QString complaint;
    switch (parse(args, request, complaint)) {
    case Parsed::Ok: break;
    case Parsed::BadUsage: return usageError(complaint);
    case Parsed::BadList: printError(complaint); return EXIT_BAD_FILE;
    }
    Document start;  // the built-in glyphs, or those of --charset, and the starting border
    if (const std::optional<QString> reason = readCharset(request.import, start)) {
        printError(*reason);
        return EXIT_BAD_FILE;
    }
    // Made only once the arguments, the lists and the charset are accepted, so a mistake in those
    // leaves no new folder behind.
    if (OutputFolder folder; !folder.make(request.folder, complaint)) {
        printError(complaint);
        return EXIT_BAD_FILE;
    }

    BatchProgress progress(static_cast<int>(request.inputs.size()));
    int counts[3] = {};
    const Converter converter(request, start);
    // Runs on the calling thread, so counts needs no lock. The bar comes off before the line is
    // printed, and the flush puts the line out before the bar is drawn again.
    convertAll(request, converter, [&](const Outcome& outcome, int done) {
        progress.clear();
        std::printf("%s\n", qPrintable(outcome.line));
        std::fflush(stdout);
        ++counts[static_cast<int>(outcome.status)];
        progress.update(done);
    });
    progress.clear();
    // The indexes follow Status, where Skipped is 1 and Failed is 2, while the text names the
    // failures before the skipped.
    std::printf("%d converted, %d failed, %d skipped\n", counts[0], counts[2], counts[1]);
    // Skipped inputs do not count as failures, so repeating a finished run still ends with status
    // 0.
    return counts[static_cast<int>(Status::Failed)] > 0 ? EXIT_BAD_FILE : EXIT_OK;
}

}  // namespace mosaikon
