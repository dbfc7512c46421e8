#include "formats/project_file.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <numeric>

#include "formats/atomic_file.h"
#include "formats/little_endian.h"
#include "formats/screens_file.h"

namespace mosaikon {

namespace {

constexpr char MAGIC[] = "ZX_TESRA";
constexpr qsizetype MAGIC_SIZE = 8;
constexpr qsizetype LENGTH_AT = 8;
constexpr qsizetype SIMBOL_AT = 12;
constexpr qsizetype CELLS_AT = SIMBOL_AT + SIZE_SYMBOL;        // 908
constexpr qsizetype ATTRIBUTES_AT = CELLS_AT + SIZE_MONITOR;   // 1676
constexpr qsizetype BORDER_AT = ATTRIBUTES_AT + SIZE_MONITOR;  // 2444
constexpr qsizetype SUM_AT = BORDER_AT + 4;                     // 2448
static_assert(SUM_AT + 4 == PROJECT_FILE_SIZE);

// The sum of the character set, symbol and attribute bytes; 2432 x 255 never wraps.
std::uint32_t checksum(QByteArrayView bytes) {
    const QByteArrayView summed = bytes.sliced(SIMBOL_AT, BORDER_AT - SIMBOL_AT);
    return std::accumulate(summed.begin(), summed.end(), std::uint32_t{0},
                           [](std::uint32_t sum, char b) { return sum + static_cast<std::uint8_t>(b); });
}

template <std::size_t N>
void copyBytes(QByteArrayView bytes, qsizetype at, std::array<std::uint8_t, N>& into) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(bytes.data()) + at;
    std::copy(from, from + N, into.begin());
}

// The first bytes of a file that is not a project, so the user can tell what it is:
// as text when they are printable, else as hexadecimal bytes.
QString firstBytes(QByteArrayView head) {
    const QByteArrayView shown = head.first(std::min<qsizetype>(head.size(), MAGIC_SIZE));
    const bool text = std::ranges::all_of(shown, [](char c) { return c >= 0x20 && c < 0x7F; });
    if (text) return QStringLiteral("\u201C%1\u201D").arg(QString::fromLatin1(shown));
    return QStringLiteral("the bytes %1").arg(QString::fromLatin1(shown.toByteArray().toHex(' ').toUpper()));
}

// `head` holds the first bytes of a file of `length` bytes (all of them up to 2452).
// The whole file is checked before the document is touched.
std::optional<QString> readProjectFile(QByteArrayView head, qint64 length, Document& doc) {
    if (length == 0) return QStringLiteral("the file is empty");
    if (hasScreensMagic(head)) return severalScreensReason();
    if (!hasProjectMagic(head))
        return QStringLiteral("not a Mosaikon project (it starts with %1)").arg(firstBytes(head));
    if (length < PROJECT_FILE_SIZE || head.size() < PROJECT_FILE_SIZE)
        return QStringLiteral("the file is cut short: %1 of the %2 bytes of a project").arg(length).arg(PROJECT_FILE_SIZE);
    if (const std::uint32_t recorded = readLE32(head, LENGTH_AT); recorded != length)
        return QStringLiteral("the file is damaged: it has %1 bytes but records %2").arg(length).arg(recorded);
    if (readLE32(head, SUM_AT) != checksum(head))
        return QStringLiteral("the file is damaged: its checksum does not match its contents");
    // A cell may only name one of the 112 glyphs of the set.
    const QByteArrayView cells = head.sliced(CELLS_AT, SIZE_MONITOR);
    const auto beyond = std::ranges::find_if(cells, [](char code) { return static_cast<std::uint8_t>(code) >= GLYPHS; });
    if (beyond != cells.end()) {
        const int K = static_cast<int>(beyond - cells.begin());
        return QStringLiteral("the file is damaged: the cell at column %1, row %2 holds symbol %3, past the last (%4)")
            .arg(columnOf(K)).arg(rowOf(K)).arg(static_cast<std::uint8_t>(*beyond)).arg(GLYPHS - 1);
    }

    copyBytes(head, SIMBOL_AT, doc.SIMBOL);
    copyBytes(head, CELLS_AT, doc.SIMBOL_NEW);
    copyBytes(head, ATTRIBUTES_AT, doc.ATRIBUT_NEW);
    doc.BORDER = static_cast<std::int32_t>(readLE32(head, BORDER_AT));
    return std::nullopt;
}

// Up to 2452 bytes from the start of an open file; a pipe may deliver them in parts.
QByteArray readHead(QFile& file) {
    QByteArray head;
    while (head.size() < PROJECT_FILE_SIZE) {
        const QByteArray part = file.read(PROJECT_FILE_SIZE - head.size());
        if (part.isEmpty()) break;
        head += part;
    }
    return head;
}

// The length of an open file. Pipes and devices tell it only by being read to
// their end, and reading stops once it passes any length the field can hold.
std::optional<qint64> fileLength(QFile& file, qint64 alreadyRead) {
    if (!file.isSequential()) return file.size();
    constexpr qint64 beyondAnyLength = qint64{std::numeric_limits<std::uint32_t>::max()} + 1;
    qint64 length = alreadyRead;
    char buffer[1 << 16];
    while (length < beyondAnyLength) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        length += n;
    }
    return length;
}

}  // namespace

bool hasProjectMagic(QByteArrayView bytes) { return bytes.startsWith(QByteArrayView(MAGIC, MAGIC_SIZE)); }

QByteArray projectBytes(const Document& doc) {
    QByteArray bytes;
    bytes.reserve(PROJECT_FILE_SIZE);
    bytes.append(MAGIC, MAGIC_SIZE);
    appendLE32(bytes, PROJECT_FILE_SIZE);
    bytes.append(reinterpret_cast<const char*>(doc.SIMBOL.data()), doc.SIMBOL.size());
    bytes.append(reinterpret_cast<const char*>(doc.SIMBOL_NEW.data()), doc.SIMBOL_NEW.size());
    bytes.append(reinterpret_cast<const char*>(doc.ATRIBUT_NEW.data()), doc.ATRIBUT_NEW.size());
    appendLE32(bytes, static_cast<std::uint32_t>(doc.BORDER));
    appendLE32(bytes, checksum(bytes));
    return bytes;
}

std::optional<QString> parseProject(const QByteArray& bytes, Document& doc) {
    return readProjectFile(bytes, bytes.size(), doc);
}

WriteResult SAVESFILE(const QString& NAME, const Document& doc) {
    return writeFileAtomically(NAME, projectBytes(doc));
}

ReadResult OPENFILE(const QString& NAME, Document& doc) {
    QFile file(NAME);
    if (!file.open(QIODevice::ReadOnly)) return {ReadStatus::Unreadable, file.errorString()};
    return OPENFILE(file, doc);
}

ReadResult OPENFILE(QFile& file, Document& doc) {
    const QByteArray head = readHead(file);
    const std::optional<qint64> length = fileLength(file, head.size());
    if (file.error() != QFileDevice::NoError || !length) return {ReadStatus::Unreadable, file.errorString()};

    if (const std::optional<QString> message = readProjectFile(head, *length, doc))
        return {ReadStatus::Rejected, *message};
    return {};
}

}  // namespace mosaikon
