#include "formats/figfont.h"

#include <QFile>
#include <array>
#include <limits>

#include "formats/bounded_read.h"

namespace mosaikon {

namespace {

// Far above any real font, low enough that a damaged header cannot ask for much memory.
constexpr int MAX_HEIGHT = 256;
constexpr qint64 MAX_FILE_SIZE = 16 * 1024 * 1024;
// The seven German characters that follow the printable ASCII ones, in the file's order.
constexpr std::array<std::int32_t, 7> GERMAN = {196, 214, 220, 228, 246, 252, 223};

// The file's lines in turn, as sub-characters: each byte one (Latin-1), or UTF-8 decoded.
class Lines {
public:
    Lines(const QByteArray& bytes, bool utf8) : utf8_(utf8) {
        lines_ = bytes.split('\n');
        if (lines_.size() > 1 && lines_.back().isEmpty()) lines_.removeLast();  // after the last line's end
    }

    bool atEnd() const { return next_ >= lines_.size(); }
    // How many lines were taken: the line to come is the file's line taken() + 1.
    qsizetype taken() const { return next_; }
    // The next line, without the carriage return of a DOS line end.
    std::u32string take() {
        QByteArray line = lines_[next_++];
        if (line.endsWith('\r')) line.chop(1);
        if (utf8_) return QString::fromUtf8(line).toStdU32String();
        std::u32string text;
        for (const char c : line) text.push_back(static_cast<unsigned char>(c));
        return text;
    }

private:
    QList<QByteArray> lines_;
    qsizetype next_ = 0;
    bool utf8_;
};

FigFontResult refused(const QString& reason) { return {std::nullopt, reason}; }

// A code as the format writes it: decimal, octal after a 0, hexadecimal after 0x, perhaps negative.
std::optional<std::int32_t> codeOf(const std::u32string& line) {
    std::size_t i = 0;
    const bool negative = i < line.size() && line[i] == U'-';
    if (negative) ++i;
    int base = 10;
    if (i + 1 < line.size() && line[i] == U'0' && (line[i + 1] == U'x' || line[i + 1] == U'X')) {
        base = 16;
        i += 2;
    } else if (i < line.size() && line[i] == U'0') {
        base = 8;
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; i < line.size(); ++i, ++digits) {
        const char32_t c = line[i];
        int digit = -1;
        if (c >= U'0' && c <= U'9') digit = static_cast<int>(c - U'0');
        else if (c >= U'a' && c <= U'f') digit = static_cast<int>(c - U'a') + 10;
        else if (c >= U'A' && c <= U'F') digit = static_cast<int>(c - U'A') + 10;
        if (digit < 0 || digit >= base) break;
        value = value * base + digit;
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    // The code ends at the line's end or at the blank before its name.
    if (digits == 0 || (i < line.size() && line[i] != U' ' && line[i] != U'\t')) return std::nullopt;
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

QString codeName(std::int32_t code) {
    if (code > 32 && code < 127) return QStringLiteral("'%1' (code %2)").arg(QChar(code)).arg(code);
    return QStringLiteral("code %1").arg(code);
}

// The `height` lines of one character, each with its endmarks (the run of its last
// sub-character) taken off; every row must be as wide as the first.
std::optional<FigCharacter> readCharacter(Lines& lines, int height, std::int32_t code, QString& reason) {
    FigCharacter character;
    for (int row = 0; row < height; ++row) {
        if (lines.atEnd()) {
            reason = (row == 0 ? QStringLiteral("the font ends before the character %1")
                               : QStringLiteral("the font ends inside the character %1"))
                         .arg(codeName(code));
            return std::nullopt;
        }
        std::u32string line = lines.take();
        if (!line.empty()) {
            const char32_t endmark = line.back();
            while (!line.empty() && line.back() == endmark) line.pop_back();
        }
        if (row == 0) {
            character.width = static_cast<int>(line.size());
        } else if (static_cast<int>(line.size()) != character.width) {
            reason = QStringLiteral("the rows of the character %1 are not all of one width").arg(codeName(code));
            return std::nullopt;
        }
        character.rows.push_back(std::move(line));
    }
    return character;
}

struct Header {
    char32_t hardblank;
    int height, oldLayout, commentLines, direction = 0;
    std::optional<int> fullLayout;
};

std::optional<Header> readHeader(const std::u32string& line, QString& reason) {
    // The signature: "flf2" or "tlf2", a letter, and straight after it the hardblank.
    if (line.size() < 6) {
        reason = QStringLiteral("the font's first line is too short for its signature and settings");
        return std::nullopt;
    }
    Header header{};
    header.hardblank = line[5];
    const QStringList words = QString::fromStdU32String(line.substr(6)).simplified().split(QLatin1Char(' '));
    // Five numbers are required, three more may follow; what comes after them is no setting.
    std::vector<int> numbers;
    for (const QString& word : words) {
        bool ok = false;
        const int number = word.toInt(&ok);
        if (!ok || numbers.size() == 8) break;
        numbers.push_back(number);
    }
    if (numbers.size() < 5) {
        reason = QStringLiteral("the font's first line lacks the numbers of its settings");
        return std::nullopt;
    }
    header.height = numbers[0];
    header.oldLayout = numbers[3];
    header.commentLines = numbers[4];
    if (numbers.size() > 5) header.direction = numbers[5];
    if (numbers.size() > 6) header.fullLayout = numbers[6];
    if (header.height < 1 || header.height > MAX_HEIGHT) {
        reason = QStringLiteral("the font's height %1 is not one of 1 to %2").arg(header.height).arg(MAX_HEIGHT);
        return std::nullopt;
    }
    if (header.commentLines < 0) {
        reason = QStringLiteral("the font's count of comment lines is negative");
        return std::nullopt;
    }
    return header;
}

// The horizontal layout: the full layout's when given, else the old one's (-1 full
// width, 0 fitting, else smushing by the rules it adds up, the hardblanks' aside).
void setLayout(FigFont& font, const Header& header) {
    if (header.fullLayout) {
        const int full = *header.fullLayout;
        font.layout = (full & 128)  ? FigLayoutMode::Smushing
                      : (full & 64) ? FigLayoutMode::Fitting
                                    : FigLayoutMode::FullWidth;
        font.rules = full & 63;
    } else if (header.oldLayout < 0) {
        font.layout = FigLayoutMode::FullWidth;
    } else {
        font.layout = header.oldLayout == 0 ? FigLayoutMode::Fitting : FigLayoutMode::Smushing;
        // Without a full layout, hardblanks do not smush even where the old layout adds 32:
        // fonts that give only the old layout have always printed so.
        font.rules = header.oldLayout & 31;
    }
}

}  // namespace

const FigCharacter* FigFont::character(std::int32_t code) const {
    if (const auto found = characters.find(code); found != characters.end()) return &found->second;
    if (const auto missing = characters.find(0); missing != characters.end()) return &missing->second;
    return nullptr;
}

FigFontResult readFigFont(const QByteArray& bytes) {
    if (bytes.startsWith("PK\x03\x04"))
        return refused(QStringLiteral("the font is compressed (a zip archive): unpack it first"));
    const bool utf8 = bytes.startsWith("tlf2");
    if (!utf8 && !bytes.startsWith("flf2")) return refused(QStringLiteral("this is not a FIGfont or TOIlet font"));
    Lines lines(bytes, utf8);
    QString reason;
    const std::optional<Header> header = readHeader(lines.take(), reason);
    if (!header) return refused(reason);
    for (int i = 0; i < header->commentLines; ++i) {
        if (lines.atEnd()) return refused(QStringLiteral("the font ends inside its comments"));
        lines.take();
    }
    FigFont font;
    font.hardblank = header->hardblank;
    font.height = header->height;
    font.rightToLeft = header->direction == 1;
    setLayout(font, *header);
    const auto read = [&](std::int32_t code) {
        std::optional<FigCharacter> c = readCharacter(lines, font.height, code, reason);
        if (c) font.characters[code] = std::move(*c);
        return c.has_value();
    };
    for (std::int32_t code = 32; code < 127; ++code)
        if (!read(code)) return refused(reason);
    // The German characters and those with codes may be left out, but none may be cut off.
    for (const std::int32_t code : GERMAN)
        if (!lines.atEnd() && !read(code)) return refused(reason);
    while (!lines.atEnd()) {
        const qsizetype number = lines.taken() + 1;
        const std::u32string tag = lines.take();
        if (tag.find_first_not_of(U" \t") == std::u32string::npos) continue;  // a blank line at the end
        const std::optional<std::int32_t> code = codeOf(tag);
        if (!code) return refused(QStringLiteral("line %1 should give a character's code").arg(number));
        if (*code == -1) return refused(QStringLiteral("line %1 gives the code -1, which no character may have").arg(number));
        if (!read(*code)) return refused(reason);
    }
    return {std::move(font), QString()};
}

FigFontResult readFigFontFile(const QString& name) {
    QFile file(name);
    QString reason;
    std::optional<QByteArray> bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = readWithinLimit(file, MAX_FILE_SIZE, QStringLiteral("the file is too large for a font"), reason);
    else
        reason = file.errorString();
    FigFontResult result = bytes ? readFigFont(*bytes) : FigFontResult{std::nullopt, reason};
    if (!result.font) result.reason = name + QStringLiteral(": ") + result.reason;
    return result;
}

}  // namespace mosaikon
