// Fonts of big letters drawn with characters: the FIGfont format (.flf, bytes as
// Latin-1) and its UTF-8 form (.tlf). A header line gives the hardblank, the height
// and the layout; comment lines follow, then the 95 printable ASCII characters and
// seven German ones in order, each as `height` lines ended by endmarks, then any
// number of characters each under a line with its code. Compressed fonts (a zip
// archive renamed) are refused, and so is a damaged one, with the reason.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mosaikon {

// How characters are set side by side: each at its full width, moved together until
// they touch, or one column further where their touching sub-characters smush.
enum class FigLayoutMode { FullWidth, Fitting, Smushing };

// The smushing rules' bits, as the header gives them; none while smushing is universal smushing.
enum FigSmushRule : int {
    SMUSH_EQUAL = 1, SMUSH_UNDERSCORE = 2, SMUSH_HIERARCHY = 4, SMUSH_OPPOSITE_PAIR = 8, SMUSH_BIG_X = 16,
    SMUSH_HARDBLANK = 32,
};

struct FigCharacter {
    int width = 0;
    std::vector<std::u32string> rows;  // `height` rows of `width` sub-characters, hardblanks as the font has them
};

struct FigFont {
    char32_t hardblank = U'$';
    int height = 0;
    FigLayoutMode layout = FigLayoutMode::FullWidth;
    int rules = 0;
    bool rightToLeft = false;
    std::map<std::int32_t, FigCharacter> characters;  // by code; code 0 stands for any missing one

    const FigCharacter* character(std::int32_t code) const;
};

struct FigFontResult {
    std::optional<FigFont> font;
    QString reason;  // why it was refused, without the file's name
};

// The font in `bytes`: its signature tells the two forms apart.
FigFontResult readFigFont(const QByteArray& bytes);

// The font file `name`; refused, the reason is "NAME: why".
FigFontResult readFigFontFile(const QString& name);

}  // namespace mosaikon
