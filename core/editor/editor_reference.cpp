// The reference picture under the screen: loading, showing, its settings kept
// beside the project, picking colours from it and tracing it into cells.
#include <QFile>
#include <QFileInfo>

#include "editor/editor.h"
#include "formats/atomic_file.h"
#include "formats/file_messages.h"
#include "formats/picture_import.h"
#include "formats/screen_import.h"
#include "picture/din99d_colour.h"
#include "picture/picture_fit.h"

namespace mosaikon {

namespace {

// Opacity percent added or taken away by one wheel event, whatever its size.
constexpr int OPACITY_STEP = 5;

// The file's picture, or why there is none.
DecodedPicture readPicture(const QString& name) {
    // Checked in this order so that a missing file, a folder and a file that will not open each
    // give a reason of their own.
    const QFileInfo info(name);
    if (!info.exists()) return {std::nullopt, QStringLiteral("the file does not exist")};
    if (!info.isFile()) return {std::nullopt, QStringLiteral("not a regular file")};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, file.errorString()};
    QString reason;
    const std::optional<QByteArray> bytes = readImportBytes(file, reason);
    if (!bytes) return {std::nullopt, reason};
    return decodeImportedPicture(*bytes, name);
}

}  // namespace

// With no picture loaded there is nothing to set, so the key asks for one first; loadReference
// then shows the window itself, and only if the picture could be read.
void Editor::referenceKey() {
    if (reference_.loaded()) {
        host_.showReferenceWindow();
        return;
    }
    loadReference();
}

void Editor::loadReference() {
    const std::optional<FileChoice> chosen = host_.chooseOpenFile(QStringLiteral("Reference picture"), pictureRows(), referenceDialogName_);
    if (!chosen) return;
    referenceDialogName_ = chosen->name;
    if (loadReferenceFile(chosen->name)) host_.showReferenceWindow();
}

// The picture is decoded before anything changes, so a file that cannot be read leaves the present
// reference in place.
bool Editor::loadReferenceFile(const QString& name) {
    const DecodedPicture decoded = readPicture(name);
    if (!decoded.image) return cannotRead(name, decoded.message);
    // A new picture keeps the opacity chosen, and starts fitted and shown.
    ReferenceSettings settings;
    // Absolute, because keepReferenceBeside stores this path and a later session may start in
    // another directory.
    settings.path = QFileInfo(name).absoluteFilePath();
    // Must come before load, which replaces the settings the opacity is read from.
    if (reference_.loaded()) settings.opacity = reference_.settings().opacity;
    reference_.load(*decoded.image, settings);
    invalidate();
    return true;
}

void Editor::toggleReference() {
    if (!reference_.loaded()) return;
    reference_.setShown(!reference_.settings().shown);
    invalidate();
}

void Editor::removeReference() {
    if (!reference_.loaded()) return;
    // Taken before remove, while the settings still hold the path that the message needs.
    const QString name = shownFileName(reference_.settings().path);
    reference_.remove();
    invalidate();
    host_.showStatus(QStringLiteral("Removed the reference picture %1").arg(name));
}

void Editor::setReferenceOpacity(int percent) {
    reference_.setOpacity(percent);
    invalidate();
}

void Editor::setReferenceOffset(int x, int y) {
    reference_.setOffset(x, y);
    invalidate();
}

void Editor::nudgeReference(int dx, int dy) {
    setReferenceOffset(reference_.settings().offsetX + dx, reference_.settings().offsetY + dy);
}

void Editor::setReferenceScale(int scale) {
    reference_.setScale(scale);
    invalidate();
}

// True tells OpenGLCMouseWheel that the event is used up, so it does not zoom as well. The
// modifiers must be exactly Ctrl+Alt, and a hidden picture leaves the wheel to the zoom.
bool Editor::referenceWheel(int WheelDelta, ShiftState Shift) {
    if (Shift != (CTRL | ALT) || !reference_.shown()) return false;
    setReferenceOpacity(reference_.settings().opacity + (WheelDelta > 0 ? OPACITY_STEP : -OPACITY_STEP));
    return true;
}

// Here x and y are ZX pixels of the screen, not window pixels. True means that the press was meant
// for the picture, and OpenGLCMouseDown then does not pick from the cell under it.
bool Editor::pickReferenceColour(MouseButton Button, ShiftState Shift, int x, int y) {
    if (Shift != SHIFT || !reference_.shown() || (Button != MouseButton::Left && Button != MouseButton::Right))
        return false;
    const std::optional<QRgb> under = reference_.pixel(x, y);
    // Off the picture nothing is picked, but the press still counts as handled.
    if (!under) return true;
    // Nearest by the import's colour distance among the colours the pen's BRIGHT shows.
    const bool bright = (pen_.ATRIBUT & BRIGHT_BIT) != 0;
    const Din99d wanted = din99dOf(qRed(*under), qGreen(*under), qBlue(*under));
    // Colour 0 is the first candidate, so the loop starts at 1. The strict comparison keeps the
    // lower number when two colours are equally near.
    int nearest = 0;
    for (int index = 1; index < 8; ++index) {
        const auto& colours = attributeColourDin99d();
        if (squaredDistance(colours[colourSlot(bright, index)], wanted) <
            squaredDistance(colours[colourSlot(bright, nearest)], wanted))
            nearest = index;
    }
    // Only the ink or the paper bits change, so the BRIGHT that the search relied on still holds.
    // Picking colour 2 as paper turns 0x47 into 0x47 | 0x10 = 0x57.
    if (Button == MouseButton::Left) pen_.ATRIBUT = (pen_.ATRIBUT & ~0x07) | nearest;
    else pen_.ATRIBUT = (pen_.ATRIBUT & ~0x38) | nearest << 3;
    announcePen();
    host_.showStatus(QStringLiteral("%1 from the reference picture: %2%3")
                         .arg(Button == MouseButton::Left ? QStringLiteral("Ink") : QStringLiteral("Paper"),
                              bright ? QStringLiteral("bright ") : QString(),
                              QString::fromLatin1(ZX_COLOUR_NAMES[nearest]).toLower()));
    return true;
}

// Works from the loaded picture even while it is hidden, and its opacity, offset and scale play no
// part: the picture is fitted afresh into the area.
void Editor::traceReference() {
    if (!reference_.loaded()) return;
    // The selected block, or the whole screen.
    CellArea area{0, 0, COLUMNS, ROWS};
    // While SELECTFLAG is set the selection is still being dragged, so it is not used and the
    // whole screen is traced.
    if (modes_.SELECTBTNON && !selection_.SELECTFLAG) {
        const Selection& s = selection_;
        // The corners are grid lines and may come in either order: 5 and 2 give x = 2 and a width
        // of 3.
        const CellArea selected{std::min(s.SELX, s.SELX_END), std::min(s.SELY, s.SELY_END),
                                std::abs(s.SELX - s.SELX_END), std::abs(s.SELY - s.SELY_END)};
        // An empty selection leaves the whole screen as the area.
        if (selected.width > 0 && selected.height > 0) area = selected;
    }
    // The picture fitted into the block, the rest of the screen black; only the block's cells are taken.
    const QImage fitted = fittedPicture(reference_.picture(), ImportOptions{}.fit, {area.width * 8, area.height * 8});
    // A cell is 8 pixels each way, and this format stores one QRgb per pixel, which lets whole
    // rows be copied below.
    QImage screen(COLUMNS * 8, ROWS * 8, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (int y = 0; y < fitted.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(fitted.constScanLine(y)), fitted.width(),
                    reinterpret_cast<QRgb*>(screen.scanLine(area.y * 8 + y)) + area.x * 8);
    // Glyph and dither choices are those last accepted in the import's options box, while the fit
    // above is the default one.
    const ImportedScreen traced =
        fitPicture(screen, document().SIMBOL, importOptions_.glyphs, importOptions_.dither);
    {
        // One edit covers all the cells, and its block ends it before the cursor's cell is looked
        // up and the screen redrawn.
        DocumentEdit tracing = edit(EditKind::Action);
        for (int x = area.x; x < area.x + area.width; ++x) {
            for (int y = area.y; y < area.y + area.height; ++y) {
                const int K = cellIndex(x, y);
                tracing.setCell(K, traced.cells[K], traced.attributes[K]);
            }
        }
    }
    pointAtCursorCell();
    invalidate();
    // Also true for a selection that covers the full screen, so the message goes by the area and
    // not by how it was chosen.
    const bool whole = area.width == COLUMNS && area.height == ROWS;
    host_.showStatus(whole ? QStringLiteral("Traced the reference picture over the whole screen")
                           : QStringLiteral("Traced the reference picture into the block of %1 \u00D7 %2 cells")
                                 .arg(area.width)
                                 .arg(area.height));
}

// Makes the settings file match the reference: written when a picture is loaded, deleted when none
// is. Failures only reach the status line, as nothing is returned to the caller.
void Editor::keepReferenceBeside(const QString& projectName) {
    const QString name = referenceSettingsName(projectName);
    if (!reference_.loaded()) {
        // A removed reference must not come back with the project.
        if (QFileInfo::exists(name) && !QFile::remove(name))
            host_.showStatus(QStringLiteral("Cannot remove the old reference settings %1").arg(name));
        return;
    }
    const WriteResult written = writeFileAtomically(name, referenceSettingsText(reference_.settings()));
    if (!written.ok) host_.showStatus(cannotWriteMessage(name, written.reason));
}

// The old reference goes first, so every early return below leaves no picture from the previous
// project under this one.
void Editor::bringReferenceBack(const QString& projectName) {
    reference_.remove();
    const QString name = referenceSettingsName(projectName);
    if (!QFileInfo::exists(name)) return;
    QFile file(name);
    // A settings file is a few lines; anything larger is not one.
    constexpr qint64 MAX_SETTINGS_SIZE = 4096;
    // A file that will not open, is over the limit or does not parse ends the same way, with one
    // message. 4096 bytes are still accepted, 4097 are not.
    const std::optional<ReferenceSettings> settings =
        file.open(QIODevice::ReadOnly) && file.size() <= MAX_SETTINGS_SIZE
            ? parseReferenceSettings(file.read(MAX_SETTINGS_SIZE))
            : std::nullopt;
    if (!settings) {
        host_.showStatus(QStringLiteral("The reference settings %1 are damaged and were ignored")
                          .arg(QFileInfo(name).fileName()));
        return;
    }
    // The settings hold only the picture's path, so the picture is read again from where it was
    // and may since have moved or changed.
    const DecodedPicture decoded = readPicture(settings->path);
    if (!decoded.image) {
        host_.showStatus(QStringLiteral("The reference picture %1 cannot be shown: %2").arg(settings->path, decoded.message));
        return;
    }
    // The stored settings are used whole, unlike in loadReferenceFile, which carries over only the
    // opacity.
    reference_.load(*decoded.image, *settings);
}

}  // namespace mosaikon
