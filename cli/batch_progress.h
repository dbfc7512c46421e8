// The progress bar of a long run on a terminal: files done, the rate and the time left.
#pragma once

#include <QString>
#include <chrono>

namespace mosaikon {

class BatchProgress {
public:
    // Shown only when standard error is a terminal.
    explicit BatchProgress(int total);
    // `done` files are finished: redraws the bar, at most a few times a second.
    void update(int done);
    // Takes the bar off the terminal, before other text is printed and at the end.
    void clear();

private:
    void draw(int done);

    int total_;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_, lastDrawn_{};
};

// "[#####     ] 500/1000 files, 120.0 files/s, 4 s left" in `width` characters of bar.
QString progressLine(int done, int total, double seconds, int width);

}  // namespace mosaikon
