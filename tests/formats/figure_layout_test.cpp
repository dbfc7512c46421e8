// Big text against the font programs themselves: for each installed font and a few
// texts, the figure we set is, cell by cell, what the program prints, its lines
// turned into ZX characters alike.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <QStandardPaths>

#include "drawing/zx_characters.h"
#include "formats/figfont.h"
#include "formats/figfont_folders.h"
#include "formats/figure_layout.h"
#include "file_helpers.h"

namespace mosaikon {
namespace {

// The program's figure for `text` in the font file `font`, wide enough never to
// wrap, one row a line. The text goes in on standard input, so that no text is taken for an option.
std::vector<std::u32string> printed(const QString& program, const QString& font, const QString& text) {
    const QFileInfo file(font);
    QProcess process;
    process.start(program, {QStringLiteral("-d"), file.path(), QStringLiteral("-f"), file.completeBaseName(),
                            QStringLiteral("-w"), QStringLiteral("1000")});
    process.write(text.toUtf8() + '\n');
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n')) out.chop(1);
    std::vector<std::u32string> rows;
    for (const QString& line : out.split(u'\n')) rows.push_back(line.toStdU32String());
    return rows;
}

std::string asZx(const std::u32string& row) {
    std::string codes;
    for (const char32_t c : row) codes.push_back(static_cast<char>(zxCharacterOf(c)));
    return codes;
}

std::string shownRows(const std::vector<std::u32string>& rows) {
    std::string text;
    for (const std::u32string& row : rows) text += "\n|" + QString::fromStdU32String(row).toStdString() + "|";
    return text;
}

// The rows without the blank columns on their left that make them `width` wide.
void withoutLeftMargin(std::vector<std::u32string>& rows, int width) {
    for (std::u32string& row : rows) {
        const std::size_t margin = row.size() - std::min(row.size(), static_cast<std::size_t>(width));
        ASSERT_EQ(row.substr(0, margin).find_first_not_of(U' '), std::u32string::npos) << "a margin of more than blanks";
        row.erase(0, margin);
    }
}

TEST(FigureLayout, SetsEachFontAsItsProgramPrintsIt) {
    struct Font {
        const char* program;
        const char* name;
    };
    // Smushing by each rule and universally, fitting, full width, right to left, one-row
    // fonts, Latin-1 sub-characters, and the UTF-8 fonts' line drawing, quadrants and Braille.
    const Font fonts[] = {
        {"figlet", "standard"}, {"figlet", "small"},   {"figlet", "big"},     {"figlet", "banner"},
        {"figlet", "mini"},     {"figlet", "slant"},   {"figlet", "shadow"},  {"figlet", "smshadow"},
        {"figlet", "script"},   {"figlet", "lean"},    {"figlet", "block"},   {"figlet", "smslant"},
        {"figlet", "bubble"},   {"figlet", "digital"}, {"figlet", "ivrit"},   {"figlet", "term"},
        {"toilet", "future"},   {"toilet", "pagga"},   {"toilet", "smblock"}, {"toilet", "emboss"},
        {"toilet", "letter"},   {"toilet", "circle"},  {"toilet", "smbraille"},
    };
    const char* const texts[] = {
        "Hello", "0123456789", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", "a b  c", " lead", "Mosaikon 48K",
        "|_|/\\><][)({}", "AVAWAY", "ijl1!", "--==__",
    };
    int compared = 0;
    for (const Font& font : fonts) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(font.program));
        const std::optional<QString> file = findFigFont(QString::fromLatin1(font.name));
        if (program.isEmpty() || !file) continue;  // not installed here
        const FigFontResult read = readFigFontFile(*file);
        ASSERT_TRUE(read.font) << read.reason.toStdString();
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(font.name) + ": \"" + text + "\"");
            std::vector<std::u32string> expected = printed(program, *file, QString::fromLatin1(text));
            const TextFigure figure = textFigure(*read.font, QString::fromLatin1(text));
            const std::vector<std::u32string> ours = figureRows(*read.font, QString::fromLatin1(text).toStdU32String());
            ASSERT_EQ(figure.height, static_cast<int>(expected.size())) << shownRows(expected) << shownRows(ours);
            // Right to left, the program sets the figure against the right edge of its width.
            if (read.font->rightToLeft) withoutLeftMargin(expected, figure.width);
            for (int y = 0; y < figure.height; ++y) {
                std::string row;
                for (int x = 0; x < figure.width; ++x) row.push_back(static_cast<char>(figure.at(x, y)));
                ASSERT_EQ(row, asZx(expected[static_cast<std::size_t>(y)]))
                    << "row " << y << shownRows(expected) << shownRows(ours);
            }
            ++compared;
        }
    }
    // Debian's figlet and toilet packages, which the build machine has, hold all of these.
    EXPECT_GT(compared, 0);
}

// Fonts made for the rules no installed font asks for alone: every pair that a rule
// smushes meets at the edges of a few letters, under each layout, against the program.
TEST(FigureLayout, SmushesByEachRuleAsTheProgramDoes) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("figlet"));
    if (program.isEmpty()) GTEST_SKIP() << "no figlet here";
    // Two rows a letter; the others are the letter over a hardblank.
    const std::map<char, std::pair<const char*, const char*>> edges = {
        {'a', {"a/", "a>"}}, {'b', {"\\b", "<b"}}, {'c', {"c\\", "c$"}}, {'d', {"/d", "$d"}},
        {'e', {"e_", "e["}}, {'f', {"|f", "]f"}}, {'g', {"g(", "g{"}}, {'h', {")h", "}h"}},
        {'j', {"j$", "j$"}}, {'k', {"$k", "$k"}}, {'i', {"i", "$"}},  // one column wide: never smushed
    };
    QTemporaryDir dir;
    const char* const layouts[] = {"63 1", "0 1 0 191", "16 1 0 144", "32 1 0 160", "1 1 0 129", "2 1 0 130",
                                   "4 1 0 132", "8 1 0 136", "0 1 0 128", "0 1 0 64", "-1 1 0 0"};
    for (const char* layout : layouts) {
        QByteArray font = QByteArray("flf2a$ 2 2 6 ") + layout + "\nmade for the test\n";
        for (char c = 32; c < 127; ++c) {
            const auto special = edges.find(c);
            const QByteArray top = special != edges.end() ? QByteArray(special->second.first) : QByteArray(1, c) + "$";
            const QByteArray bottom = special != edges.end() ? QByteArray(special->second.second) : QByteArray("$") + c;
            font += (c == '@' ? QByteArray("#$") : top) + "@\n" + (c == '@' ? QByteArray("$#") : bottom) + "@@\n";
        }
        const QString file = dir.filePath(QStringLiteral("rules.flf"));
        ASSERT_TRUE(writeBytes(file, font));
        const FigFontResult read = readFigFontFile(file);
        ASSERT_TRUE(read.font) << read.reason.toStdString();
        for (const char* text : {"ab", "cd", "ef", "gh", "ba", "dc", "fe", "hg", "aabbccddeeffgghh", "jk", "kj", "ai", "ia", "c d"}) {
            SCOPED_TRACE(std::string(layout) + ": \"" + text + "\"");
            const std::vector<std::u32string> expected = printed(program, file, QString::fromLatin1(text));
            const std::vector<std::u32string> ours = figureRows(*read.font, QString::fromLatin1(text).toStdU32String());
            EXPECT_EQ(ours, expected) << shownRows(expected) << shownRows(ours);
        }
    }
}

}  // namespace
}  // namespace mosaikon
