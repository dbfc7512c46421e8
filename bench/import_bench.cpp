// Bringing screens in: screen dumps, a snapshot, the picture fits (the default,
// Floyd-Steinberg, the block patterns and glyphs of its own), the options box's preview when an
// option changes, the per-cell fit beside the brute force it replaces, and an
// import of each kind from a file, as the editor reads it, beside reading the file's bytes.
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <random>

#include "zx_files.h"
#include "bench_support.h"
#include "picture/cell_fit.h"
#include "formats/file_formats.h"
#include "formats/loader_tape.h"
#include "picture/import_preview.h"
#include "picture/own_glyph_fit.h"
#include "picture/picture_fit.h"
#include "formats/screen_dump.h"
#include "formats/screen_import.h"

namespace mosaikon {
namespace {

// A busy, colourful picture: crossing gradients, rings and a little noise.
QImage colourfulPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double ring = 0.5 + 0.5 * std::sin(std::hypot(x - width / 3.0, y - height / 2.0) / 9.0);
            const int noise = static_cast<int>(random() % 24);
            image.setPixel(x, y,
                           qRgb((x * 255 / width + noise) & 0xFF, static_cast<int>(ring * 220) + noise % 8,
                                (y * 255 / height) ^ (x & 0x3F)));
        }
    return image;
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void importBench(benchmark::State& state, const QByteArray& bytes, ImportKind kind, const char* name) {
    const Charset charset = Document().SIMBOL;
    for (auto _ : state) {
        const ImportResult result = importBytes(bytes, kind, name, charset, {});
        if (!result.screen) state.SkipWithError(result.message.toStdString().c_str());
        benchmark::DoNotOptimize(result.screen);
    }
}

// Every cell found among the glyphs.
void ImportScreenDump(benchmark::State& state) {
    importBench(state, screenDumpBytes(busyDocument()), ImportKind::Screen, "screen.scr");
}

// Every cell a stranger, so all 768 are fitted.
void ImportForeignScreenDump(benchmark::State& state) {
    QByteArray dump(SCREEN_DUMP_SIZE, '\0');
    std::mt19937 random(2);
    for (char& byte : dump) byte = static_cast<char>(random());
    importBench(state, dump, ImportKind::Screen, "screen.scr");
}

void ImportSnapshot(benchmark::State& state) {
    const QByteArray screen = screenDumpBytes(busyDocument());
    importBench(state, snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_Z80, SPECTRUM_128, screen, screen, 0x08, 2),
                ImportKind::TapeOrSnapshot, "game.z80");
}

void PictureFit(benchmark::State& state, GlyphSet glyphs, Dither dither) {
    const QImage picture = colourfulPicture(256, 192);
    const Charset charset = Document().SIMBOL;
    for (auto _ : state) benchmark::DoNotOptimize(fitPicture(picture, charset, glyphs, dither).totalError);
}

// The fit with glyphs of its own, every glyph free: the busy picture, and the
// README's photo-like still life (goal: a second on one core).
void OwnGlyphFit(benchmark::State& state, const QImage& picture) {
    const Charset charset = Document().SIMBOL;
    const std::vector<int> free = everyGlyphFree();
    for (auto _ : state) benchmark::DoNotOptimize(fitOwnGlyphs(picture, charset, free, MOST_OWN_GLYPHS).totalError);
}

// The whole import of a 256 x 192 PNG with glyphs of its own.
void ImportPictureOwnGlyphs(benchmark::State& state) {
    ImportOptions options;
    options.ownGlyphs = MOST_OWN_GLYPHS;
    const QByteArray bytes = png(colourfulPicture(256, 192));
    for (auto _ : state) {
        const ImportResult result = importBytes(bytes, ImportKind::Picture, "picture.png", Document().SIMBOL, options);
        if (!result.screen) state.SkipWithError(result.message.toStdString().c_str());
        benchmark::DoNotOptimize(result.screen);
    }
}

// The preview after a change of options: the picture is already brought to the
// screen's size in each fit mode, so the fit and its drawing remain.
void PreviewUpdate(benchmark::State& state, Dither dither) {
    const ImportPreview preview(colourfulPicture(640, 480), Document().SIMBOL);
    ImportOptions options;
    options.dither = dither;
    int turn = 0;
    for (auto _ : state) {
        options.glyphs = turn % 2 ? GlyphSet::All : GlyphSet::Blocks;
        options.fit = static_cast<FitMode>(turn++ % 3);
        benchmark::DoNotOptimize(preview.screen(options).constBits());
    }
}

// Opening the options box: the decoded picture brought to 256 x 192 in the three
// fit modes; from a 640 x 480 picture and from a 12-megapixel photo's worth.
void PreviewOpen(benchmark::State& state) {
    const QImage photo = colourfulPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(ImportPreview(photo, Document().SIMBOL));
}

// Decoding a 640 x 480 PNG, scaling it and fitting it.
void ImportPicturePng(benchmark::State& state) {
    importBench(state, png(colourfulPicture(640, 480)), ImportKind::Picture, "picture.png");
}

std::vector<CellCosts> randomCells() {
    std::mt19937 random(3);
    std::vector<CellCosts> cells(16);
    for (CellCosts& cell : cells)
        for (PixelCosts& pixel : cell) pixel = pixelCosts(din99dOf(random() & 0xFF, random() & 0xFF, random() & 0xFF));
    return cells;
}

// One cell an iteration, with all 112 glyphs.
void FitCell(benchmark::State& state) {
    const std::vector<CellCosts> cells = randomCells();
    const CellFitter fitter(Document().SIMBOL, GlyphSet::All);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(fitter.fit(cells[i++ % cells.size()]).error);
}

void FitCellByBruteForce(benchmark::State& state) {
    const std::vector<CellCosts> cells = randomCells();
    const Charset charset = Document().SIMBOL;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(fitCellByBruteForce(cells[i++ % cells.size()], charset, GlyphSet::All).error);
}

// Writes the file an import reads.
using FileMaker = std::function<void(const QString& name)>;

void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// The steps of the editor's import before it touches the document: open the
// file, read it whole, turn its bytes into cells.
void importFile(benchmark::State& state, const char* fileName, const FileMaker& make, bool floor) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QString::fromLatin1(fileName));
    make(name);
    if (floor) return readFloor(state, name);
    const ImportKind kind = *importKindOf(name);
    const Charset charset = Document().SIMBOL;
    for (auto _ : state) {
        QFile file(name);
        QString reason;
        const std::optional<QByteArray> bytes =
            file.open(QIODevice::ReadOnly) ? readImportBytes(file, reason) : std::nullopt;
        const ImportResult result = bytes ? importBytes(*bytes, kind, name, charset, {}) : ImportResult{};
        if (!result.screen) state.SkipWithError("cannot import");
        benchmark::DoNotOptimize(result.screen);
    }
}

[[maybe_unused]] const bool registered = [] {
    const QByteArray screen = screenDumpBytes(busyDocument());
    const std::pair<const char*, FileMaker> files[] = {
        {"screen.scr", [screen](const QString& name) { writeBytes(name, screen); }},
        {"loader.tap", [](const QString& name) { SAVESTAPFILE(name, busyDocument()); }},
        {"loader.tzx", [](const QString& name) { SAVESTZXFILE(name, busyDocument()); }},
        {"game.z80",
         [screen](const QString& name) {
             writeBytes(name, snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_Z80, SPECTRUM_128, screen, screen, 0x08, 2));
         }},
        {"picture.png", [](const QString& name) { writeBytes(name, png(colourfulPicture(640, 480))); }},
    };
    for (const auto& [fileName, make] : files) {
        const std::string name = "ImportFile_" + QFileInfo(QString::fromLatin1(fileName)).suffix().toStdString();
        benchmark::RegisterBenchmark(name.c_str(), importFile, fileName, make, false)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "_floor").c_str(), importFile, fileName, make, true)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

BENCHMARK(ImportScreenDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(ImportForeignScreenDump)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PictureFit, all_glyphs, GlyphSet::All, Dither::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureFit, text_glyphs, GlyphSet::Text, Dither::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureFit, block_glyphs, GlyphSet::Blocks, Dither::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureFit, all_glyphs_dithered, GlyphSet::All, Dither::FloydSteinberg)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureFit, pattern, GlyphSet::All, Dither::Pattern)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnGlyphFit, busy, colourfulPicture(256, 192))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnGlyphFit, still_life,
                  screenPicture(QImage(QStringLiteral(MOSAIKON_SOURCE "/docs/import-photo.png")), FitMode::Cover))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ImportPictureOwnGlyphs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewUpdate, default, Dither::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewUpdate, pattern, Dither::Pattern)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewOpen)->Args({640, 480})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
BENCHMARK(ImportPicturePng)->Unit(benchmark::kMillisecond);
BENCHMARK(FitCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(FitCellByBruteForce)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaikon
