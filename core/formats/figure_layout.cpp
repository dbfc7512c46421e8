#include "formats/figure_layout.h"

#include <algorithm>

#include "drawing/zx_characters.h"

namespace mosaikon {

namespace {

using Rows = std::vector<std::u32string>;

// What is set so far, or the character to set: rows of one width.
struct Piece {
    const Rows& rows;
    int width;
};

constexpr bool isBlank(char32_t c) { return c == U' '; }

// The hierarchy's classes, later ones winning: | then /\ then [] then {} then () then <>.
int hierarchyClass(char32_t c) {
    static constexpr std::u32string_view CLASSES[] = {U"|", U"/\\", U"[]", U"{}", U"()", U"<>"};
    for (int i = 0; i < 6; ++i)
        if (CLASSES[i].find(c) != std::u32string_view::npos) return i + 1;
    return 0;
}

class Setter {
public:
    explicit Setter(const FigFont& font) : font_(font) {}

    // The sub-character that `left` and `right`, neither blank, smush into; 0 where they do not.
    // `laterIsRight`: universal smushing keeps the later character's, the right one's left to right.
    char32_t smushed(char32_t left, char32_t right, bool laterIsRight) const {
        const char32_t hard = font_.hardblank;
        // Smushing a character one column wide would eat it or its neighbour whole.
        if (previousWidth_ < 2 || currentWidth_ < 2) return 0;
        const int rules = font_.rules;
        if (rules == 0) {
            if (left == hard) return right;
            if (right == hard) return left;
            return laterIsRight ? right : left;
        }
        if (left == hard && right == hard) return (rules & SMUSH_HARDBLANK) ? left : 0;
        if (left == hard || right == hard) return 0;
        if ((rules & SMUSH_EQUAL) && left == right) return left;
        if (rules & SMUSH_UNDERSCORE) {
            constexpr std::u32string_view BORDERS = U"|/\\[]{}()<>";
            if (left == U'_' && BORDERS.find(right) != std::u32string_view::npos) return right;
            if (right == U'_' && BORDERS.find(left) != std::u32string_view::npos) return left;
        }
        if (rules & SMUSH_HIERARCHY) {
            const int a = hierarchyClass(left), b = hierarchyClass(right);
            if (a && b && a != b) return a > b ? left : right;
        }
        if (rules & SMUSH_OPPOSITE_PAIR) {
            const std::u32string pair{left, right};
            for (const std::u32string_view p : {U"[]", U"][", U"{}", U"}{", U"()", U")("})
                if (pair == p) return U'|';
        }
        if (rules & SMUSH_BIG_X) {
            if (left == U'/' && right == U'\\') return U'|';
            if (left == U'\\' && right == U'/') return U'Y';
            if (left == U'>' && right == U'<') return U'X';
        }
        return 0;
    }

    // How many columns the right piece may move over the left one: in every row up to
    // the blanks between them, and one more where the touching sub-characters smush;
    // never more than the character's width (`limit`).
    int overlap(Piece left, Piece right, int limit, bool laterIsRight) const {
        if (font_.layout == FigLayoutMode::FullWidth) return 0;
        int most = limit;
        for (int row = 0; row < font_.height; ++row) {
            const std::u32string& a = left.rows[static_cast<std::size_t>(row)];
            const std::u32string& b = right.rows[static_cast<std::size_t>(row)];
            int trailing = 0, leading = 0;
            while (trailing < left.width && isBlank(a[static_cast<std::size_t>(left.width - 1 - trailing)])) ++trailing;
            while (leading < right.width && isBlank(b[static_cast<std::size_t>(leading)])) ++leading;
            int amount = trailing + leading;
            if (font_.layout == FigLayoutMode::Smushing && trailing < left.width && leading < right.width &&
                smushed(a[static_cast<std::size_t>(left.width - 1 - trailing)], b[static_cast<std::size_t>(leading)],
                        laterIsRight) != 0)
                ++amount;
            most = std::min(most, amount);
        }
        return most;
    }

    // The two pieces side by side, the right one moved `overlap` columns over the left; a
    // column that would fall before the left edge holds only blanks and is left out.
    Rows joined(Piece left, Piece right, int overlap, bool laterIsRight) const {
        Rows rows;
        for (int row = 0; row < font_.height; ++row) {
            std::u32string line = left.rows[static_cast<std::size_t>(row)];
            const std::u32string& b = right.rows[static_cast<std::size_t>(row)];
            for (int k = 0; k < overlap && k < right.width; ++k) {
                const int column = left.width - overlap + k;
                if (column < 0) continue;
                char32_t& at = line[static_cast<std::size_t>(column)];
                const char32_t c = b[static_cast<std::size_t>(k)];
                if (isBlank(at)) at = c;
                else if (!isBlank(c)) {
                    const char32_t s = smushed(at, c, laterIsRight);
                    at = s ? s : c;
                }
            }
            line.append(b, static_cast<std::size_t>(std::min(overlap, right.width)));
            rows.push_back(std::move(line));
        }
        return rows;
    }

    void add(const FigCharacter& c) {
        currentWidth_ = c.width;
        // Right to left, each character goes in on the left and is still the later one.
        const bool laterIsRight = !font_.rightToLeft;
        const Piece figure{rows_, width_}, next{c.rows, c.width};
        const Piece left = laterIsRight ? figure : next, right = laterIsRight ? next : figure;
        const int moved = overlap(left, right, c.width, laterIsRight);
        rows_ = joined(left, right, moved, laterIsRight);
        width_ = static_cast<int>(rows_.empty() ? 0 : rows_[0].size());
        previousWidth_ = c.width;
    }

    Rows shown() const {
        Rows rows = rows_;
        for (std::u32string& line : rows) std::replace(line.begin(), line.end(), font_.hardblank, U' ');
        return rows;
    }

private:
    const FigFont& font_;
    Rows rows_ = Rows(static_cast<std::size_t>(font_.height));
    int width_ = 0;
    int previousWidth_ = 0, currentWidth_ = 0;
};

}  // namespace

std::vector<std::u32string> figureRows(const FigFont& font, std::u32string_view text) {
    Setter setter(font);
    for (const char32_t c : text) {
        if (c < U' ') continue;  // one line of text: no control characters
        if (const FigCharacter* character = font.character(static_cast<std::int32_t>(c))) setter.add(*character);
    }
    return setter.shown();
}

TextFigure textFigure(const FigFont& font, const QString& text) {
    const Rows rows = figureRows(font, text.toStdU32String());
    TextFigure figure;
    figure.height = static_cast<int>(rows.size());
    figure.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const std::u32string& line : rows)
        for (const char32_t c : line) figure.codes.push_back(zxCharacterOf(c));
    return figure;
}

}  // namespace mosaikon
