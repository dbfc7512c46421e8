// The text tool: big letters of a font chosen in the Drawing tools window, the text
// typed there shown at the pointer's cell, and a press placing it as one action,
// with the mirror's copies of it.
#include <QFileInfo>

#include "editor/editor.h"
#include "formats/figfont_folders.h"
#include "formats/figure_layout.h"

namespace mosaikon {

void Editor::textToolKey() {
    toolKey(DrawingTool::Text);
    host_.showDrawingTools();
}

void Editor::listTextFonts() {
    if (text_.listed) return;
    // Set before the search, so the folders are searched once and later calls return at once.
    text_.listed = true;
    const QStringList installed = installedFigFonts();
    for (const QString& font : installed)
        if (!text_.fonts.contains(font)) text_.fonts << font;
    if (!text_.fontFile.isEmpty()) return;  // the user opened one meanwhile
    // Fonts named "standard" are tried first. They also keep their old place: a, standard, b
    // becomes standard, a, standard, b.
    QStringList order = installed;
    for (const QString& font : installed)
        if (QFileInfo(font).completeBaseName() == QLatin1String("standard")) order.prepend(font);
    // The first that reads; the others are refused only when chosen, with their reason.
    for (const QString& font : order) {
        FigFontResult read = readFigFontFile(font);
        if (!read.font) continue;
        text_.fontFile = font;
        text_.font = std::move(read.font);
        break;
    }
    // Text may have been typed before there was a font, so it is laid out now; with no readable
    // font the figure stays empty.
    text_.figure = text_.font ? textFigure(*text_.font, text_.text) : TextFigure{};
}

// Changes the chosen font only after the file has been read, so a refused file leaves the font and
// figure in use. A name that is no regular file gives false without a message.
bool Editor::chooseTextFont(const QString& name) {
    if (!isRegularFile(name)) return false;
    FigFontResult read = readFigFontFile(name);
    if (!read.font) {
        host_.showError(read.reason);
        return false;
    }
    if (!text_.fonts.contains(name)) text_.fonts << name;
    text_.fontFile = name;
    text_.font = std::move(read.font);
    text_.figure = textFigure(*text_.font, text_.text);
    showTextPreview();
    return true;
}

void Editor::openTextFont() {
    const FileRows rows{{QStringLiteral("Fonts of big letters"), {QStringLiteral("*.flf"), QStringLiteral("*.tlf")}},
                        {QStringLiteral("All files"), {QStringLiteral("*")}}};
    const std::optional<FileChoice> chosen = host_.chooseOpenFile(QStringLiteral("Font of big letters"), rows, textFontDialogName_);
    if (!chosen) return;
    // Kept even if the font is then refused, so the next dialog starts from this name.
    textFontDialogName_ = chosen->name;
    chooseTextFont(chosen->name);
}

void Editor::setToolText(const QString& text) {
    text_.text = text;
    text_.figure = text_.font ? textFigure(*text_.font, text) : TextFigure{};
    showTextPreview();
}

// Both the preview and the press take their cells from here, so what is placed is what was shown.
PlacedFigure Editor::placedText() const {
    return mirroredFigure(text_.figure, {pointer_.ZX, pointer_.ZY}, std::uint8_t(pen_.ATRIBUT), tools_.parts,
                          tools_.mirror, document());
}

void Editor::showTextPreview() {
    const bool shown = tools_.active == DrawingTool::Text && pointer_.CURSORON && text_.figure.width > 0 &&
                       !modes_.PIPETTEBTNON && !modes_.SELECTBTNON && !modes_.PASTEBTNON;
    // With nothing to show and nothing on display there is no need to repaint. If a preview is
    // still up, the code goes on and draws an empty list to remove it.
    if (!shown && !text_.previewShown) return;
    text_.previewShown = shown;
    monitorView_.drawShapePreview(
        shown ? placedText().cells : std::vector<PaintedCell>{});
    invalidate();
}

void Editor::placeText() {
    // A zero width covers both no font and no text, so the message asks for whichever is lacking.
    if (text_.figure.width == 0) {
        host_.showStatus(text_.font ? QStringLiteral("Type the text in the Drawing tools window first")
                                    : QStringLiteral("Choose a font in the Drawing tools window first"));
        return;
    }
    const PlacedFigure placed = placedText();
    writeCells(EditKind::Action, placed.cells);
    if (placed.cut) host_.showStatus(QStringLiteral("The text reaches past the screen's edge and was cut there"));
    // The figure is worked out against document(), which the placing has just changed, so the
    // preview is made anew.
    showTextPreview();
}

}  // namespace mosaikon
