#include "formats/basic_program.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace mosaikon {

namespace {

constexpr char ENTER = 0x0D;
constexpr char NUMBER_MARK = 0x0E;
constexpr std::uint8_t REM_TOKEN = 0xEA;
constexpr std::uint8_t BORDER_TOKEN = 0xE7;
constexpr int NUMBER_FORM_SIZE = 5;

struct Keyword {
    const char* text;  // a space here matches any run of spaces, or none: GO TO and GOTO
    std::uint8_t token;
};

// The 48K keywords in the order of their tokens, less BIN (0xC4) and DEF FN (0xCE).
constexpr Keyword KEYWORDS[] = {
    {"RND", 0xA5},       {"INKEY$", 0xA6},    {"PI", 0xA7},        {"FN", 0xA8},        {"POINT", 0xA9},
    {"SCREEN$", 0xAA},   {"ATTR", 0xAB},      {"AT", 0xAC},        {"TAB", 0xAD},       {"VAL$", 0xAE},
    {"CODE", 0xAF},      {"VAL", 0xB0},       {"LEN", 0xB1},       {"SIN", 0xB2},       {"COS", 0xB3},
    {"TAN", 0xB4},       {"ASN", 0xB5},       {"ACS", 0xB6},       {"ATN", 0xB7},       {"LN", 0xB8},
    {"EXP", 0xB9},       {"INT", 0xBA},       {"SQR", 0xBB},       {"SGN", 0xBC},       {"ABS", 0xBD},
    {"PEEK", 0xBE},      {"IN", 0xBF},        {"USR", 0xC0},       {"STR$", 0xC1},      {"CHR$", 0xC2},
    {"NOT", 0xC3},       {"OR", 0xC5},        {"AND", 0xC6},       {"<=", 0xC7},        {">=", 0xC8},
    {"<>", 0xC9},        {"LINE", 0xCA},      {"THEN", 0xCB},      {"TO", 0xCC},        {"STEP", 0xCD},
    {"CAT", 0xCF},       {"FORMAT", 0xD0},    {"MOVE", 0xD1},      {"ERASE", 0xD2},     {"OPEN #", 0xD3},
    {"CLOSE #", 0xD4},   {"MERGE", 0xD5},     {"VERIFY", 0xD6},    {"BEEP", 0xD7},      {"CIRCLE", 0xD8},
    {"INK", 0xD9},       {"PAPER", 0xDA},     {"FLASH", 0xDB},     {"BRIGHT", 0xDC},    {"INVERSE", 0xDD},
    {"OVER", 0xDE},      {"OUT", 0xDF},       {"LPRINT", 0xE0},    {"LLIST", 0xE1},     {"STOP", 0xE2},
    {"READ", 0xE3},      {"DATA", 0xE4},      {"RESTORE", 0xE5},   {"NEW", 0xE6},       {"BORDER", BORDER_TOKEN},
    {"CONTINUE", 0xE8},  {"DIM", 0xE9},       {"REM", REM_TOKEN},  {"FOR", 0xEB},       {"GO TO", 0xEC},
    {"GO SUB", 0xED},    {"INPUT", 0xEE},     {"LOAD", 0xEF},      {"LIST", 0xF0},      {"LET", 0xF1},
    {"PAUSE", 0xF2},     {"NEXT", 0xF3},      {"POKE", 0xF4},      {"PRINT", 0xF5},     {"PLOT", 0xF6},
    {"RUN", 0xF7},       {"SAVE", 0xF8},      {"RANDOMIZE", 0xF9}, {"IF", 0xFA},        {"CLS", 0xFB},
    {"DRAW", 0xFC},      {"CLEAR", 0xFD},     {"RETURN", 0xFE},    {"COPY", 0xFF},
};

bool isLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// How many characters of `text` from `at` spell `keyword`, or 0. A keyword that
// begins or ends with a letter must not be glued to a name: no PI in "pin", no AT
// in "pattern", no POINT in "points".
qsizetype keywordLength(const QString& text, qsizetype at, const char* keyword, bool afterName) {
    if (afterName && isLetter(QChar(keyword[0]))) return 0;
    qsizetype i = at;
    for (const char* k = keyword; *k; ++k) {
        if (*k == ' ') {
            while (i < text.size() && text[i] == u' ') ++i;
        } else if (i < text.size() && text[i].toUpper() == QChar(*k)) {
            ++i;
        } else {
            return 0;
        }
    }
    const bool endsInLetter = isLetter(QChar(keyword[std::strlen(keyword) - 1]));
    if (endsInLetter && i < text.size() && isLetter(text[i])) return 0;
    return i - at;
}

// Digits with an optional fraction and exponent: 10, 2.50, .5, 1E-3.
qsizetype numberLength(const QString& text, qsizetype at) {
    qsizetype i = at;
    const auto digits = [&] {
        while (i < text.size() && isDigit(text[i])) ++i;
    };
    digits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        digits();
    }
    if (i < text.size() && text[i].toUpper() == u'E') {
        qsizetype sign = i + 1;
        if (sign < text.size() && (text[sign] == u'+' || text[sign] == u'-')) ++sign;
        if (sign < text.size() && isDigit(text[sign])) {
            i = sign;
            digits();
        }
    }
    return i - at;
}

// The five bytes the ROM keeps after a number's digits. Values are never negative:
// a minus sign in a line is an operator of its own.
std::optional<std::array<char, 5>> numberForm(double value) {
    if (value <= 65535 && value == std::floor(value)) {
        const auto n = static_cast<unsigned>(value);
        return std::array<char, 5>{0, 0, static_cast<char>(n & 0xFF), static_cast<char>(n >> 8), 0};
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);  // value = fraction x 2^exponent, 0.5 <= fraction < 1
    auto mantissa = static_cast<std::uint64_t>(std::llround(std::ldexp(fraction, 32)));
    if (mantissa >> 32) {  // rounding carried into a 33rd bit: 0.11...1 became 1.0
        mantissa >>= 1;
        ++exponent;
    }
    if (exponent + 128 < 1 || exponent + 128 > 255) return std::nullopt;
    // The mantissa's top bit is always 1, so its place holds the sign (0: positive).
    return std::array<char, 5>{static_cast<char>(exponent + 128), static_cast<char>(mantissa >> 24 & 0x7F),
                               static_cast<char>(mantissa >> 16), static_cast<char>(mantissa >> 8),
                               static_cast<char>(mantissa)};
}

// The value of a number's five bytes: integers as 00, sign, low, high, 00, others
// as exponent and signed mantissa.
double numberValue(QByteArrayView form) {
    const auto byte = [&](int i) { return static_cast<std::uint8_t>(form[i]); };
    if (byte(0) == 0) {
        const int magnitude = byte(2) | byte(3) << 8;
        return byte(1) == 0 ? magnitude : magnitude - 65536;
    }
    const std::uint32_t mantissa = (std::uint32_t{byte(1)} | 0x80) << 24 | byte(2) << 16 | byte(3) << 8 | byte(4);
    const double value = std::ldexp(mantissa, byte(0) - 128 - 32);
    return byte(1) & 0x80 ? -value : value;
}

std::optional<QByteArray> tokenised(const QString& text) {
    for (const QChar c : text)
        if (c < u' ' || c > u'~') return std::nullopt;
    QByteArray out;
    bool afterName = false;  // the previous character belongs to a variable name, as in "a1"
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u' ') {
            afterName = false;
            ++i;
            continue;
        }
        if (c == u'"') {  // a string stands as typed up to its closing quote; "" inside is a quote
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? text.size() : close + 1;
            out += text.sliced(i, end - i).toLatin1();
            afterName = false;
            i = end;
            continue;
        }
        const bool startsNumber = isDigit(c) || (c == u'.' && i + 1 < text.size() && isDigit(text[i + 1]));
        if (startsNumber && !afterName) {
            const QString digits = text.sliced(i, numberLength(text, i));
            bool ok = false;
            const double value = digits.toDouble(&ok);
            const auto form = ok && std::isfinite(value) ? numberForm(value) : std::nullopt;
            if (!form) return std::nullopt;
            out += digits.toLatin1();
            out += NUMBER_MARK;
            out.append(form->data(), form->size());
            afterName = false;
            i += digits.size();
            continue;
        }
        const Keyword* found = nullptr;
        qsizetype foundLength = 0;
        for (const Keyword& keyword : KEYWORDS) {
            const qsizetype length = keywordLength(text, i, keyword.text, afterName);
            if (length > foundLength) {
                found = &keyword;
                foundLength = length;
            }
        }
        if (found) {
            out += static_cast<char>(found->token);
            i += foundLength;
            afterName = false;
            if (found->token == REM_TOKEN) {  // the rest is a comment, kept as typed after its first space
                if (i < text.size() && text[i] == u' ') ++i;
                out += text.sliced(i).toLatin1();
                break;
            }
            continue;
        }
        out += c.toLatin1();
        afterName = isLetter(c) || (afterName && isDigit(c));
        ++i;
    }
    return out;
}

}  // namespace

QByteArray basicLine(int number, const QString& text) { return basicLine(number, text, std::nullopt, {}); }

QByteArray basicLine(int number, const QString& before, const std::optional<QByteArray>& string, const QString& after) {
    if (number < 0 || number > LAST_BASIC_LINE) return {};
    std::optional<QByteArray> body = tokenised(before);
    if (!body) return {};
    if (string) {
        std::optional<QByteArray> rest = tokenised(after);
        if (!rest || string->contains(ENTER)) return {};
        QByteArray quoted = *string;
        quoted.replace('"', QByteArray("\"\""));
        *body += '"' + quoted + '"' + *rest;
    }
    body->append(ENTER);
    if (body->size() > 0xFFFF) return {};
    QByteArray line;
    line += static_cast<char>(number >> 8);
    line += static_cast<char>(number & 0xFF);
    line += static_cast<char>(body->size() & 0xFF);
    line += static_cast<char>(body->size() >> 8);
    return line + *body;
}

QByteArray loaderProgram(int borderIndex) {
    return basicLine(LOADER_LINE, QStringLiteral("BORDER %1: LOAD \"\" SCREEN$ : PAUSE 0").arg(borderIndex));
}

QByteArray slideshowProgram(const std::vector<std::pair<int, int>>& steps) {
    QByteArray program;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto [border, delay] = steps[i];
        const int pause = i + 1 == steps.size() ? 0 : delay;
        program += basicLine(LOADER_LINE * static_cast<int>(i + 1),
                             QStringLiteral("BORDER %1: LOAD \"\" SCREEN$ : PAUSE %2").arg(border).arg(pause));
    }
    return program;
}

std::optional<int> programBorder(QByteArrayView program) {
    constexpr qsizetype TEXT_START = 4;  // after the line number and the length
    if (program.size() <= TEXT_START || static_cast<std::uint8_t>(program[TEXT_START]) != BORDER_TOKEN)
        return std::nullopt;
    qsizetype at = TEXT_START + 1;
    while (at < program.size() && program[at] == ' ') ++at;
    const qsizetype digits = at;
    while (at < program.size() && ((program[at] >= '0' && program[at] <= '9') || program[at] == '.')) ++at;
    if (at == digits || at + 1 + NUMBER_FORM_SIZE >= program.size() || program[at] != NUMBER_MARK) return std::nullopt;
    const QByteArrayView form = program.sliced(at + 1, NUMBER_FORM_SIZE);
    const char after = program[at + 1 + NUMBER_FORM_SIZE];
    if (after != ':' && after != ENTER) return std::nullopt;
    // The ROM rounds the value to the nearest whole number; only 0-7 is a colour.
    const double value = std::round(numberValue(form));
    if (value < 0 || value > 7) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace mosaikon
