/*
 * Keeps a one-line bar on standard error up to date in place: a draw goes back to the line's
 * start, erases it and writes no newline. update() holds back draws that come too soon, draw()
 * puts out the text of progressLine(), and clear() wipes the line only while a bar is on it.
 */
#include "batch_progress.h"

#include <unistd.h>

namespace mosaikon {

namespace {

constexpr int BAR_WIDTH = 30;
constexpr auto REDRAW_EVERY = std::chrono::milliseconds(100);

// Straight to the descriptor: the picture decoders point the C stream stderr
// elsewhere while they run in other threads.
void writeToTerminal(const QByteArray& bytes) {
    // A write may take only part of the bytes, so the loop goes on with the rest.
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t written = ::write(STDERR_FILENO, bytes.constData() + at, bytes.size() - at);
        if (written <= 0) return;
        at += written;
    }
}

}  // namespace

QString progressLine(int done, int total, double seconds, int width) {
    // Rounds down: 30 * 7 / 20 gives 10 marks. With no files the bar is full.
    const int filled = total > 0 ? width * done / total : width;
    const double rate = seconds > 0 ? done / seconds : 0;
    QString line = QStringLiteral("[%1%2] %3/%4 files")
                       .arg(QString(filled, u'#'), QString(width - filled, u' '))
                       .arg(done)
                       .arg(total);
    if (rate > 0) {
        line += QStringLiteral(", %1 files/s").arg(rate, 0, 'f', 1);
        line += QStringLiteral(", %1 s left").arg(static_cast<long long>((total - done) / rate + 0.5));
    }
    return line;
}

BatchProgress::BatchProgress(int total)
    : total_(total), shown_(isatty(STDERR_FILENO) == 1), start_(std::chrono::steady_clock::now()) {}

void BatchProgress::update(int done) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    // The last count is drawn however soon it comes.
    if (done < total_ && now - lastDrawn_ < REDRAW_EVERY) return;
    lastDrawn_ = now;
    draw(done);
}

void BatchProgress::draw(int done) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    writeToTerminal("\r\033[K" + progressLine(done, total_, seconds, BAR_WIDTH).toLocal8Bit());
    drawn_ = true;
}

void BatchProgress::clear() {
    if (!drawn_) return;
    writeToTerminal("\r\033[K");
    drawn_ = false;
}

}  // namespace mosaikon
