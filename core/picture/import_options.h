// The choices a user makes when bringing a screen in.
#pragma once

namespace mosaikon {

// Which glyphs a fitted cell may use: all 112, the 96 text glyphs (0-95), or the
// blank glyph and the 16 block graphics (64 x 48 "quadrant pixels").
enum class GlyphSet { All, Text, Blocks };

// How a picture that is not 256 x 192 is brought to that size: scaled to cover
// it and cropped, scaled to fit inside it with black margins, or stretched.
enum class FitMode { Cover, Contain, Stretch };

// Dithering: none, Floyd-Steinberg error diffusion to the fifteen colours, or
// checker patterns of the block graphics (see pattern_dither.h).
enum class Dither { None, FloydSteinberg, Pattern };

struct ImportOptions {
    GlyphSet glyphs = GlyphSet::All;
    FitMode fit = FitMode::Cover;
    Dither dither = Dither::None;
    int block = 1;  // which block of 6912 bytes on a tape, counted from 1
    // A picture fitted with glyphs of its own: at most this many (1-112) of the
    // glyphs free for the screen are redefined for it; 0 fits with the set as it is.
    // The fit then takes every glyph it keeps or makes, and no dither.
    int ownGlyphs = 0;
};

}  // namespace mosaikon
