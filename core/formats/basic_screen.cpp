#include "formats/basic_screen.h"

#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "formats/atomic_file.h"
#include "formats/basic_program.h"
#include "formats/loader_tape.h"
#include "formats/screen_bytes.h"

namespace mosaikon {

namespace {

// The control codes PRINT takes inside a string, each followed by its value(s).
constexpr char INK_CODE = 16, PAPER_CODE = 17, FLASH_CODE = 18, BRIGHT_CODE = 19, AT_CODE = 22;
constexpr int FIRST_UDG = 144;
constexpr int LINE_STEP = 10;
constexpr int UPPER_ROWS = 22;  // the lower two rows belong to the lower screen
// zmakebas reads lines of about 2,000 characters; an escaped byte takes at most 6.
constexpr int STRING_BYTES_A_LINE = 250;

struct Line {
    QString before;
    std::optional<QByteArray> string;
    QString after;
};

// One part of the screen printed by one kind of PRINT.
struct Part {
    int firstRow;
    int rows;
    int blank;   // the attribute a cleared cell of this part has
    bool lower;  // PRINT #0: each statement starts at an unknown place and colour
};

// The attribute the most cells of the upper rows have, the lowest on a tie: CLS
// paints it, and blank cells of it need no PRINT.
int commonAttribute(const QByteArray& attrs) {
    std::map<int, int> counts;
    for (int i = 0; i < UPPER_ROWS * COLUMNS; ++i) ++counts[static_cast<std::uint8_t>(attrs[i])];
    int best = 0, most = -1;
    for (const auto& [attr, count] : counts)
        if (count > most) {
            best = attr;
            most = count;
        }
    return best;
}

class PrintLines {
public:
    PrintLines(const Document& doc, const ScreenBytes& screen, bool blocksAsUdg)
        : doc_(doc), screen_(screen), blocksAsUdg_(blocksAsUdg) {}

    std::vector<Line> of(const Part& part) {
        part_ = &part;
        lines_.clear();
        string_.clear();
        startStatement();
        if (!part.lower) cursor_ = 0;  // CLS leaves the print position at the top left
        for (int i = 0; i < part.rows * COLUMNS; ++i) {
            if (!needed(i)) continue;
            moveTo(i);
            printCell(i);
            if (string_.size() >= STRING_BYTES_A_LINE) endStatement();
        }
        if (!string_.isEmpty()) endStatement();
        return lines_;
    }

private:
    int index(int i) const { return (part_->firstRow + i / COLUMNS) * COLUMNS + i % COLUMNS; }

    bool needed(int i) const {
        const int K = cellIndex(i % COLUMNS, part_->firstRow + i / COLUMNS);
        for (int line = 0; line < 8; ++line)
            if (cellGlyphRow(doc_, K, line)) return true;
        return static_cast<std::uint8_t>(screen_.attrs[index(i)]) != part_->blank;
    }

    // AT takes no 13: inside a string ENTER would end the line for the ROM.
    static bool reachableByAt(int i) { return i / COLUMNS != 13 && i % COLUMNS != 13; }

    // AT costs three bytes: a shorter gap is printed over. AT cannot reach row or
    // column 13, so it jumps to the last place before that it can reach.
    void moveTo(int i) {
        if (cursor_ == i) return;
        int jump = i;
        while (jump > std::max(cursor_, 0) && !reachableByAt(jump)) --jump;
        if (cursor_ < 0 || jump - cursor_ > 3) at(jump);
        while (cursor_ < i) printCell(cursor_);
    }

    void at(int i) {
        string_ += AT_CODE;
        string_ += static_cast<char>(i / COLUMNS);
        string_ += static_cast<char>(i % COLUMNS);
        cursor_ = i;
    }

    void printCell(int i) {
        const int attr = static_cast<std::uint8_t>(screen_.attrs[index(i)]);
        const std::pair<char, int> fields[] = {{INK_CODE, attr & 7},
                                               {PAPER_CODE, attr >> 3 & 7},
                                               {BRIGHT_CODE, attr >> 6 & 1},
                                               {FLASH_CODE, attr >> 7 & 1}};
        for (const auto& [code, value] : fields) {
            const int now = attr_ < 0 ? -1 : fieldOf(code, attr_);
            if (now == value) continue;
            string_ += code;
            string_ += static_cast<char>(value);
        }
        attr_ = attr;
        int code = static_cast<std::uint8_t>(screen_.codes[index(i)]);
        if (blocksAsUdg_ && code >= FIRST_BLOCK_CODE) code = FIRST_UDG + code - FIRST_BLOCK_CODE;
        string_ += static_cast<char>(code);
        cursor_ = i + 1;
    }

    static int fieldOf(char code, int attr) {
        switch (code) {
        case INK_CODE: return attr & 7;
        case PAPER_CODE: return attr >> 3 & 7;
        case BRIGHT_CODE: return attr >> 6 & 1;
        default: return attr >> 7 & 1;
        }
    }

    void startStatement() {
        // Each PRINT starts with the permanent colours; PRINT #0 with the lower screen's own.
        attr_ = part_->lower ? -1 : part_->blank;
        if (part_->lower) cursor_ = -1;
    }

    void endStatement() {
        lines_.push_back({part_->lower ? QStringLiteral("PRINT #0;") : QStringLiteral("PRINT "), string_,
                          QStringLiteral(";")});
        string_.clear();
        startStatement();
    }

    const Document& doc_;
    const ScreenBytes& screen_;
    const bool blocksAsUdg_;
    const Part* part_ = nullptr;
    std::vector<Line> lines_;
    QByteArray string_;
    int attr_ = -1, cursor_ = -1;
};

// A string's bytes as zmakebas reads them: printable characters as they are, a
// quote doubled as the ROM keeps it, anything else as \{n}.
QString escapedForText(const QByteArray& string) {
    QString text;
    for (const char c : string) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte == '"')
            text += QStringLiteral("\"\"");
        else if (byte == '\\')
            text += QStringLiteral("\\\\");
        else if (byte >= 32 && byte < 127)
            text += QChar(byte);
        else
            text += QStringLiteral("\\{%1}").arg(byte);
    }
    return text;
}

QString pokeWord(int variable, int value) {
    return QStringLiteral(": POKE %1,%2: POKE %3,%4").arg(variable).arg(value & 0xFF).arg(variable + 1).arg(value >> 8);
}

}  // namespace

BasicScreen basicScreen(const Document& doc, const QString& name) {
    const ScreenBytes screen = screenBytes(doc);
    const auto* own = reinterpret_cast<const char*>(doc.SIMBOL.data());
    const GlyphEdits edits = glyphEdits(doc.SIMBOL);
    const bool fontEdited = edits.font, blocksEdited = edits.blocks;

    std::vector<Line> lines;
    BasicScreen result;
    if (fontEdited || blocksEdited) {
        result.glyphs = QByteArray(own, SIZE_SYMBOL);
        QString load = QStringLiteral("CLEAR %1: LOAD \"\" CODE").arg(GLYPHS_ADDRESS - 1);
        if (fontEdited) load += pokeWord(CHARS_VARIABLE, EDITED_CHARS);
        if (blocksEdited) load += pokeWord(UDG_VARIABLE, EDITED_UDG);
        lines.push_back({load, std::nullopt, {}});
    }
    const int common = commonAttribute(screen.attrs);
    lines.push_back({QStringLiteral("BORDER %1: PAPER %2: INK %3: BRIGHT %4: FLASH %5: CLS")
                         .arg(screen.border)
                         .arg(common >> 3 & 7)
                         .arg(common & 7)
                         .arg(common >> 6 & 1)
                         .arg(common >> 7 & 1),
                     std::nullopt,
                     {}});
    PrintLines printer(doc, screen, blocksEdited);
    for (const Part& part : {Part{0, UPPER_ROWS, common, false},
                             Part{UPPER_ROWS, ROWS - UPPER_ROWS, lowerScreenAttribute(screen.border), true}})
        for (Line& line : printer.of(part)) lines.push_back(std::move(line));
    lines.push_back({QStringLiteral("PAUSE 0"), std::nullopt, {}});

    QString body;
    int number = LOADER_LINE;
    for (const Line& line : lines) {
        const QByteArray stored = basicLine(number, line.before, line.string, line.after);
        if (stored.isEmpty()) return {};
        result.program += stored;
        body += QString::number(number) + u' ' + line.before;
        if (line.string) body += u'"' + escapedForText(*line.string) + u'"' + line.after;
        body += u'\n';
        number += LINE_STEP;
    }
    result.text = QStringLiteral(
                      "# %1: a ZX Spectrum screen drawn by BASIC, %2 bytes.\n"
                      "# Make a tape that starts itself: zmakebas -a %3 -n %1 -o %1.tap %1.bas\n")
                      .arg(name, groupedNumber(result.program.size()), QString::number(LOADER_LINE));
    if (!result.glyphs.isEmpty())
        result.text += QStringLiteral(
                           "# Its glyphs follow the program on the tape as CODE %1,896 (Save font as .bin\n"
                           "# writes those 896 bytes); the BASIC program tape export carries them.\n")
                           .arg(GLYPHS_ADDRESS);
    result.text += body;
    return result;
}

QString basicSizeLine(const Document& doc) {
    return QStringLiteral("BASIC program %1 bytes").arg(groupedNumber(basicScreen(doc, {}).program.size()));
}

WriteResult SAVESBASFILE(const QString& NAME, const Document& doc) {
    const BasicScreen basic = basicScreen(doc, programName(NAME));
    return writeFileAtomically(NAME, [&basic](QIODevice& device) {
        const QByteArray text = basic.text.toLatin1();
        return !basic.program.isEmpty() && device.write(text) == text.size();
    });
}

WriteResult SAVESBASICTAPFILE(const QString& NAME, const Document& doc) {
    const QString name = QFileInfo(NAME).completeBaseName();
    const BasicScreen basic = basicScreen(doc, name);
    if (basic.program.isEmpty()) return writeMadeFile(NAME, {});
    std::vector<CodeBlock> code;
    if (!basic.glyphs.isEmpty()) code.push_back({GLYPHS_ADDRESS, basic.glyphs});
    return writeMadeFile(NAME, programTapeBytes(name, basic.program, code, TapeFormat::Tap));
}

}  // namespace mosaikon
