/*
 * Writes and reads project files of one or several screens. projectBytes() and parseProject()
 * mirror each other: one screen goes through the one-screen format, while more are packed as
 * records behind a header and closed by a checksum. The magic decides which reader runs, both in
 * parseProject() and in OPENFILE(). Whichever path is taken, the caller's screens are replaced
 * only after the whole file has been accepted.
 */
#include "formats/screens_file.h"

#include <zlib.h>

#include "formats/atomic_file.h"
#include "formats/little_endian.h"
#include "formats/project_file.h"

namespace mosaikon {

namespace {

// The literal ends in a zero byte that is not part of the file, so MAGIC_SIZE counts the eight
// characters alone.
constexpr char MAGIC[] = "ZX_SCRNS";
constexpr qsizetype MAGIC_SIZE = 8;
constexpr std::uint32_t VERSION = 1;
constexpr qsizetype VERSION_AT = 8, COUNT_AT = 12, RECORDS_AT = 16, CRC_SIZE = 4;
constexpr qsizetype LARGEST = RECORDS_AT + MAX_SCREENS * (3 + MAX_SCREEN_NAME_BYTES + PROJECT_FILE_SIZE) + CRC_SIZE;

std::uint32_t crcOf(QByteArrayView bytes) {
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void appendLE16(QByteArray& bytes, std::uint16_t value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

std::optional<QString> parseScreens(const QByteArray& bytes, Screens& screens) {
    // This makes only the header readable: a file of exactly 16 bytes passes, then fails in the
    // loop at the latest, because end is 12.
    if (bytes.size() < RECORDS_AT) return QStringLiteral("the file is cut short: %1 bytes").arg(bytes.size());
    if (const std::uint32_t version = readLE32(bytes, VERSION_AT); version != VERSION)
        return QStringLiteral("the file is of version %1, which this editor does not read").arg(version);
    const std::uint32_t count = readLE32(bytes, COUNT_AT);
    if (count < 2 || count > MAX_SCREENS)
        return QStringLiteral("the file is damaged: it records %1 screens, not 2 to %2").arg(count).arg(MAX_SCREENS);

    struct Record {
        std::uint16_t delay;
        QByteArray name;
        qsizetype projectAt;
    };
    // The first pass only measures and notes offsets, so files cut short or too long get their own
    // messages before the checksum is judged, and no project is parsed until the checksum matches.
    std::vector<Record> records;
    qsizetype at = RECORDS_AT;
    const qsizetype end = bytes.size() - CRC_SIZE;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 3 > end) return QStringLiteral("the file is cut short in screen %1").arg(i + 1);
        const std::uint16_t delay = readLE16(bytes, at);
        // Through the cast a length byte of 0xC8 is 200 even where char is signed, not -56.
        const int nameSize = static_cast<std::uint8_t>(bytes[at + 2]);
        if (nameSize > MAX_SCREEN_NAME_BYTES)
            return QStringLiteral("the file is damaged: screen %1's name is %2 bytes long, over %3")
                .arg(i + 1).arg(nameSize).arg(MAX_SCREEN_NAME_BYTES);
        if (at + 3 + nameSize + PROJECT_FILE_SIZE > end)
            return QStringLiteral("the file is cut short in screen %1").arg(i + 1);
        records.push_back({delay, bytes.sliced(at + 3, nameSize), at + 3 + nameSize});
        at += 3 + nameSize + PROJECT_FILE_SIZE;
    }
    if (at != end) return QStringLiteral("the file is damaged: %1 bytes follow its last screen").arg(end - at);
    if (readLE32(bytes, end) != crcOf(QByteArrayView(bytes).first(end)))
        return QStringLiteral("the file is damaged: its checksum does not match its contents");

    Screens read;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        if (record.delay == 0) return QStringLiteral("the file is damaged: screen %1 has a delay of 0").arg(i + 1);
        Screen screen{.name = QString::fromUtf8(record.name), .delay = record.delay};
        if (const std::optional<QString> message =
                parseProject(bytes.sliced(record.projectAt, PROJECT_FILE_SIZE), screen.document))
            return QStringLiteral("screen %1: %2").arg(i + 1).arg(*message);
        read.push_back(screen);
    }
    screens = std::move(read);
    return std::nullopt;
}

}  // namespace

bool hasScreensMagic(QByteArrayView bytes) { return bytes.startsWith(QByteArrayView(MAGIC, MAGIC_SIZE)); }

QString severalScreensReason() {
    return QStringLiteral("a project of several screens, where a project of one screen is needed");
}

QByteArray projectBytes(const Screens& screens) {
    if (screens.size() == 1) return projectBytes(screens.front().document);
    QByteArray bytes;
    // Names are left out of this estimate; it only saves reallocations, and the appends still grow
    // the array when needed.
    bytes.reserve(RECORDS_AT + static_cast<qsizetype>(screens.size()) * (3 + PROJECT_FILE_SIZE) + CRC_SIZE);
    bytes.append(MAGIC, MAGIC_SIZE);
    appendLE32(bytes, VERSION);
    appendLE32(bytes, static_cast<std::uint32_t>(screens.size()));
    for (const Screen& screen : screens) {
        const QByteArray name = fittedScreenName(screen.name).toUtf8();
        appendLE16(bytes, static_cast<std::uint16_t>(std::clamp(screen.delay, MIN_DELAY, MAX_DELAY)));
        // The length is counted in UTF-8 bytes, not characters, since the reader slices bytes: "é"
        // counts as 2.
        bytes.append(static_cast<char>(name.size()));
        bytes += name;
        bytes += projectBytes(screen.document);
    }
    // The checksum is computed before appendLE32() adds to the array, so it covers everything from
    // the magic on but not itself.
    appendLE32(bytes, crcOf(bytes));
    return bytes;
}

std::optional<QString> parseProject(const QByteArray& bytes, Screens& screens) {
    if (hasScreensMagic(bytes)) return parseScreens(bytes, screens);
    Document document;
    if (std::optional<QString> message = parseProject(bytes, document)) return message;
    screens = {Screen{.document = document}};
    return std::nullopt;
}

WriteResult SAVESFILE(const QString& name, const Screens& screens) {
    return writeFileAtomically(name, projectBytes(screens));
}

// peek() leaves the magic unread, so either reader starts from the same position.
ReadResult OPENFILE(QFile& file, Screens& screens) {
    // A file of one screen is read as it always was, its length told without reading it all.
    if (!hasScreensMagic(file.peek(MAGIC_SIZE))) {
        Document document;
        const ReadResult result = OPENFILE(file, document);
        if (result.status == ReadStatus::Accepted) screens = {Screen{.document = document}};
        return result;
    }
    QByteArray bytes;
    // A pipe may hand over its data in parts, so reading goes on until a part is empty. At most
    // one byte over LARGEST is read, enough to tell a file that is too long from one that just
    // fits.
    while (bytes.size() <= LARGEST) {
        const QByteArray part = file.read(LARGEST + 1 - bytes.size());
        if (part.isEmpty()) break;
        bytes += part;
    }
    // An empty part can mean an error as well as the end, so this is asked before the contents are
    // judged.
    if (file.error() != QFileDevice::NoError) return {ReadStatus::Unreadable, file.errorString()};
    if (bytes.size() > LARGEST)
        return {ReadStatus::Rejected, QStringLiteral("the file is damaged: it is longer than any project")};
    if (std::optional<QString> message = parseScreens(bytes, screens)) return {ReadStatus::Rejected, *message};
    return {};
}

ReadResult OPENFILE(const QString& name, Screens& screens) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {ReadStatus::Unreadable, file.errorString()};
    return OPENFILE(file, screens);
}

}  // namespace mosaikon
