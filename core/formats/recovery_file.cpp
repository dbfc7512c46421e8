/*
 * Writes and reads back one self-checking block: a 24-byte header, the file name, an embedded
 * project file and a CRC over everything before it. The writer appends its fields in the order of
 * the offsets below, which the parser reads by, so the two must change together. Parsing works
 * from the outside inwards, each check keeping the reads after it within the bytes, and the result
 * is assigned last.
 */
#include "formats/recovery_file.h"

#include <array>

#include "formats/little_endian.h"
#include "formats/project_file.h"
#include "formats/screens_file.h"

namespace mosaikon {

namespace {

constexpr char MAGIC[] = "MOSAIKRC";
constexpr qsizetype MAGIC_SIZE = 8;
constexpr std::uint32_t VERSION = 1;
constexpr qsizetype VERSION_AT = 8;
constexpr qsizetype LENGTH_AT = 12;
constexpr qsizetype FLAGS_AT = 16;
constexpr qsizetype NAME_SIZE_AT = 20;
constexpr qsizetype NAME_AT = 24;
constexpr qsizetype CRC_SIZE = 4;
// An empty name and a project of one screen: 24 + 2452 + 4 = 2480 bytes.
constexpr qsizetype SMALLEST = NAME_AT + PROJECT_FILE_SIZE + CRC_SIZE;
constexpr std::uint32_t UNSAVED = 1;
constexpr int CURRENT_SHIFT = 16;
// Bits 1 to 15 belong to neither flag, and a file that sets one is refused.
constexpr std::uint32_t CURRENT_MASK = 0xFFFFu << CURRENT_SHIFT;

constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Bits are taken lowest first, hence the right shift and the mirrored polynomial; >> binds
        // tighter than ^.
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ c >> 1 : c >> 1;
        table[n] = c;
    }
    return table;
}();

// CRC-32 (the polynomial of zip and PNG): unlike the project file's plain sum it
// also catches bytes swapped or moved, as a torn or misplaced block would leave them.
std::uint32_t crc32(QByteArrayView bytes) {
    // Starting from all ones makes leading zero bytes count; from 0 they would leave no trace.
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = CRC_TABLE[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ c >> 8;
    return c ^ 0xFFFFFFFFu;
}

}  // namespace

QByteArray recoveryFileBytes(const RecoveryCopy& copy) {
    const QByteArray name = copy.fileName.toUtf8();
    const QByteArray project = projectBytes(copy.screens);
    // Includes the CRC itself: a 5-byte name and one screen give 24 + 5 + 2452 + 4 = 2485.
    const qsizetype length = NAME_AT + name.size() + project.size() + CRC_SIZE;
    QByteArray bytes;
    bytes.reserve(length);
    bytes.append(MAGIC, MAGIC_SIZE);
    appendLE32(bytes, VERSION);
    appendLE32(bytes, static_cast<std::uint32_t>(length));
    // Screen 2 with unsaved changes gives 0x00020001. The index must fit in 16 bits, or its upper
    // bits are lost.
    appendLE32(bytes, (copy.unsaved ? UNSAVED : 0) | static_cast<std::uint32_t>(copy.currentScreen) << CURRENT_SHIFT);
    appendLE32(bytes, static_cast<std::uint32_t>(name.size()));
    bytes += name;
    bytes += project;
    // Computed before its own four bytes are appended, so it covers the header, name and project.
    appendLE32(bytes, crc32(bytes));
    return bytes;
}

std::optional<QString> parseRecoveryFile(const QByteArray& bytes, RecoveryCopy& copy) {
    if (!bytes.startsWith(QByteArrayView(MAGIC, MAGIC_SIZE))) return QStringLiteral("not a recovery file");
    // Past this check the whole fixed header is present and its fields can be read.
    if (bytes.size() < NAME_AT) return QStringLiteral("the file is cut short");
    if (const std::uint32_t version = readLE32(bytes, VERSION_AT); version != VERSION)
        return QStringLiteral("unknown version %1").arg(version);
    // The length is checked before the checksum so that a cut file is named as such.
    if (bytes.size() < SMALLEST || readLE32(bytes, LENGTH_AT) != static_cast<std::uint64_t>(bytes.size()))
        return QStringLiteral("the file is cut short or too long");
    const qsizetype crcAt = bytes.size() - CRC_SIZE;
    if (readLE32(bytes, crcAt) != crc32(QByteArrayView(bytes).first(crcAt)))
        return QStringLiteral("the checksum does not match");

    const std::uint32_t flags = readLE32(bytes, FLAGS_AT);
    const std::uint32_t nameSize = readLE32(bytes, NAME_SIZE_AT);
    // The size is at least SMALLEST by now, so the difference is not negative, and a name within
    // it leaves 2452 bytes or more for the project: a file of 2490 bytes allows a name of 10.
    if (flags & ~(UNSAVED | CURRENT_MASK) || nameSize > bytes.size() - SMALLEST)
        return QStringLiteral("the file's fields contradict each other");
    const QByteArray nameBytes = bytes.sliced(NAME_AT, nameSize);
    const QString name = QString::fromUtf8(nameBytes);
    // Decoding puts replacement characters in place of malformed bytes, so such a name does not
    // encode back to the same bytes.
    if (name.toUtf8() != nameBytes) return QStringLiteral("the file name is not valid UTF-8");
    // The project file fills the rest: of one screen, or of several.
    const qsizetype projectAt = NAME_AT + nameSize;
    // Filled apart from `copy`, since the check of the current screen can still refuse the file.
    Screens screens;
    if (const std::optional<QString> message = parseProject(bytes.sliced(projectAt, crcAt - projectAt), screens))
        return QStringLiteral("the screen inside is damaged: %1").arg(*message);
    const int current = static_cast<int>(flags >> CURRENT_SHIFT);
    // Possible only once the screens are counted: index 1 with a single screen is refused.
    if (current >= std::ssize(screens)) return QStringLiteral("the file's fields contradict each other");

    copy = {screens, name, (flags & UNSAVED) != 0, current};
    return std::nullopt;
}

}  // namespace mosaikon
