#include "symbol_editor_window.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor.h"
#include "glyph_grid.h"

namespace mosaikon {

namespace {

constexpr int FIRST_CODE = 32, FIRST_BLOCK = 96;
constexpr int BUTTON_COLUMNS = 4;

// The ZX characters that differ from ASCII.
QString zxCharacter(int code) {
    switch (code) {
        case 32: return QStringLiteral("space");
        case 94: return QStringLiteral("\u2191");
        case 96: return QStringLiteral("\u00A3");
        case 127: return QStringLiteral("\u00A9");
        default: return QString(QChar(code));
    }
}

}  // namespace

QString glyphCaption(int glyph) {
    const int code = glyph + FIRST_CODE;
    const QString character = glyph < FIRST_BLOCK ? zxCharacter(code) : QStringLiteral("block graphic");
    return QStringLiteral("Glyph %1: code %2, %3").arg(glyph).arg(code).arg(character);
}

SymbolEditorWindow::SymbolEditorWindow(Editor& editor, Host& host, std::function<void()> refresh, QWidget* parent)
    : QWidget(parent, Qt::Tool),
      editor_(editor),
      host_(host),
      refresh_(std::move(refresh)),
      glyphs_([&editor]() -> const Charset& { return editor.document().SIMBOL; },
              [&editor](const Charset& set) { editor.setCharset(set); }),
      files_(glyphs_, host) {
    setObjectName(QStringLiteral("SymbolEditor"));
    setWindowTitle(QStringLiteral("Symbol editor"));

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("GlyphCaption"));
    grid_ = new GlyphGrid(this);
    connect(grid_, &GlyphGrid::pressed, this,
            [this](int row, int column, bool ink) { act([&] { glyphs_.press(glyph(), row, column, ink); }); });
    connect(grid_, &GlyphGrid::dragged, this, [this](int row, int column) { act([&] { glyphs_.drag(row, column); }); });
    connect(grid_, &GlyphGrid::released, this, [this] { act([&] { glyphs_.release(); }); });

    const auto run = [this](GlyphCommand command) { return [this, command] { glyphs_.run(command, glyph()); }; };
    addCommand("Invert", "Invert the glyph", Qt::Key_I, run(GlyphCommand::Invert));
    addCommand("Flip H", "Flip left-right", Qt::Key_H, run(GlyphCommand::FlipLeftRight));
    addCommand("Flip V", "Flip top-bottom", Qt::Key_V, run(GlyphCommand::FlipTopBottom));
    addCommand("Rotate", "Rotate a quarter turn clockwise", Qt::Key_R, run(GlyphCommand::RotateClockwise));
    addCommand("\u2190", "Shift one pixel left, wrapping around", Qt::Key_Left, run(GlyphCommand::ShiftLeft));
    addCommand("\u2192", "Shift one pixel right, wrapping around", Qt::Key_Right, run(GlyphCommand::ShiftRight));
    addCommand("\u2191", "Shift one pixel up, wrapping around", Qt::Key_Up, run(GlyphCommand::ShiftUp));
    addCommand("\u2193", "Shift one pixel down, wrapping around", Qt::Key_Down, run(GlyphCommand::ShiftDown));
    addCommand("Clear", "Clear the glyph", Qt::Key_Delete, run(GlyphCommand::Clear));
    addCommand("Copy", "Copy the glyph", QKeySequence::Copy, [this] { glyphs_.copyGlyph(glyph()); });
    paste_ = addCommand("Paste", "Paste the copied glyph", QKeySequence::Paste, [this] { glyphs_.pasteGlyph(glyph()); });
    addCommand("Restore", "Restore this glyph from the ZX font", Qt::CTRL | Qt::Key_R,
               [this] { glyphs_.restoreGlyph(glyph()); });
    addCommand("Restore all", "Restore all glyphs from the ZX font", Qt::CTRL | Qt::SHIFT | Qt::Key_R,
               [this] { restoreAll(); });
    undo_ = addCommand("Undo", "Undo the last glyph change", Qt::CTRL | Qt::Key_Z, [this] { glyphs_.undo(); });
    redo_ = addCommand("Redo", "Redo the glyph change undone", Qt::CTRL | Qt::Key_Y, [this] { glyphs_.redo(); });
    addCommand("Previous", "Previous glyph", Qt::Key_PageUp, [this] { step(-1); });
    addCommand("Next", "Next glyph", Qt::Key_PageDown, [this] { step(1); });
    addCommand("Load font...", "Load a font: .ch8, .bin, a project file or a tape", Qt::CTRL | Qt::Key_O,
               [this] { afterDialog([this] { files_.loadFont(); }); });
    addCommand("Save font...", "Save the font: .ch8 (codes 32-127) or .bin (all 112 glyphs)", Qt::CTRL | Qt::Key_S,
               [this] { afterDialog([this] { files_.saveFont(); }); });

    auto* buttons = new QGridLayout;
    for (int i = 0; i < commands_.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(commands_[i]);
        button->setObjectName(commands_[i]->objectName());
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button, i / BUTTON_COLUMNS, i % BUTTON_COLUMNS);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Beside the main window, so the monitor stays in sight.
    if (parent) {
        const QRect main = parent->frameGeometry();
        const QScreen* screen = parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        const int x = main.right() + 8;
        if (screen && x + sizeHint().width() <= screen->availableGeometry().right()) move(x, main.top());
    }
    // The history clears before the window shows the new document.
    editor_.addListener(&glyphs_);
    editor_.addListener(this);
    showGlyph();
}

QAction* SymbolEditorWindow::command(const QString& name) const {
    for (QAction* action : commands_)
        if (action->text() == name) return action;
    return nullptr;
}

QAction* SymbolEditorWindow::addCommand(const QString& name, const QString& hint, const QKeySequence& key,
                                        const std::function<void()>& change) {
    auto* action = new QAction(name, this);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
    connect(action, &QAction::triggered, this, [this, change] { act(change); });
    addAction(action);
    commands_ << action;
    return action;
}

int SymbolEditorWindow::glyph() const { return editor_.pen().NSIMBOL; }

void SymbolEditorWindow::act(const std::function<void()>& change) {
    change();
    showGlyph();
    if (refresh_) refresh_();
}

void SymbolEditorWindow::restoreAll() {
    afterDialog([this] {
        if (host_.askWarning(QStringLiteral("Restore all 112 glyphs from the ZX font?")) == Answer::Yes)
            glyphs_.restoreAll();
    });
}

void SymbolEditorWindow::afterDialog(const std::function<void()>& withDialog) {
    withDialog();
    // The host's dialogs belong to the main window, which their closing activates;
    // the keys are to reach this window again.
    activateWindow();
}

void SymbolEditorWindow::step(int by) {
    glyphs_.release();
    editor_.chooseGlyph((glyph() + by + GLYPHS) % GLYPHS);
}

void SymbolEditorWindow::documentReplaced() { showGlyph(); }

void SymbolEditorWindow::showGlyph() {
    const Pen& pen = editor_.pen();
    caption_->setText(glyphCaption(pen.NSIMBOL));
    grid_->setGlyph(glyphAt(editor_.document().SIMBOL, pen.NSIMBOL), pen.INKCOL, pen.PAPERCOL);
    undo_->setEnabled(glyphs_.canUndo());
    redo_->setEnabled(glyphs_.canRedo());
    paste_->setEnabled(glyphs_.canPaste());
}

}  // namespace mosaikon
