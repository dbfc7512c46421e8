/*
 * Lets the user choose how a picture is turned into cells and renders the result again after a
 * change. The constructor sets the controls from the starting options, connects them, then calls
 * showPreview once. showPreview reads the controls through options(), switches off the ones that
 * have no effect and asks preview_ for the new screen. OK and Cancel only close the dialog; the
 * choices are read with options(). preview_ is a reference, so the ImportPreview must outlive the
 * dialog.
 */
#include "import_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <algorithm>

#include "picture/import_preview.h"
#include "picture/screen_picture.h"

namespace mosaikon {

namespace {

QComboBox* choices(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

}  // namespace

ImportOptionsDialog::ImportOptionsDialog(QWidget* parent, const ImportPreview& preview, const ImportOptions& start)
    : QDialog(parent), preview_(preview) {
    setObjectName(QStringLiteral("ImportOptionsDialog"));
    setWindowTitle(QStringLiteral("Import picture"));
    // In the order of the option enumerations; the glyph choices say what the cells may hold.
    glyphs = choices(this, "glyphs", {QStringLiteral("All characters"), QStringLiteral("Letters and digits"),
                                      QStringLiteral("Block graphics only")});
    fit = choices(this, "fit", {QStringLiteral("Cover (crop)"), QStringLiteral("Contain (black margins)"),
                                QStringLiteral("Stretch")});
    dither = choices(this, "dither", {QStringLiteral("None"), QStringLiteral("Floyd-Steinberg"),
                                      QStringLiteral("Pattern (block graphics)")});
    // Glyphs of its own: as many as the screen has free, unless fewer were chosen last.
    const int free = static_cast<int>(preview.freeGlyphs().size());
    ownGlyphs = new QCheckBox(QStringLiteral("&Make characters for the picture, at most"), this);
    ownGlyphs->setObjectName(QStringLiteral("ownGlyphs"));
    ownGlyphs->setEnabled(free > 0);
    if (free == 0) ownGlyphs->setToolTip(QStringLiteral("No character is free for this screen: cells show every one."));
    // With nothing free the box stays unchecked even if the starting options asked for characters,
    // so options() then gives 0.
    ownGlyphs->setChecked(free > 0 && start.ownGlyphs > 0);
    ownGlyphCount = new QSpinBox(this);
    ownGlyphCount->setObjectName(QStringLiteral("ownGlyphCount"));
    // The lower bound is 1 because the check box, not the count, says "none". std::max keeps the
    // range valid when nothing is free.
    ownGlyphCount->setRange(1, std::max(free, 1));
    // With 20 free, a start of 50 gives 20, a start of 5 stays 5, and a start of 0 offers all 20.
    ownGlyphCount->setValue(start.ownGlyphs > 0 ? std::min(start.ownGlyphs, free) : free);
    ownGlyphCount->setSuffix(QStringLiteral(" of %1 free").arg(free));
    auto* own = new QHBoxLayout;
    own->addWidget(ownGlyphs);
    own->addWidget(ownGlyphCount);
    own->addStretch();
    // The enumeration's value serves as the list index, and options() casts it back. Reordering
    // the items or the enumerators alone would silently select another choice.
    glyphs->setCurrentIndex(static_cast<int>(start.glyphs));
    fit->setCurrentIndex(static_cast<int>(start.fit));
    dither->setCurrentIndex(static_cast<int>(start.dither));
    auto* name = new QLabel(QFileInfo(preview.name()).fileName(), this);
    name->setObjectName(QStringLiteral("fileName"));
    hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setWordWrap(true);
    screen = new QLabel(this);
    screen->setObjectName(QStringLiteral("preview"));
    screen->setFixedSize(2 * PICTURE_WIDTH, 2 * PICTURE_HEIGHT);
    screen->setAlignment(Qt::AlignCenter);
    original = new QLabel(this);
    original->setObjectName(QStringLiteral("original"));
    // Fixed before the picture is scaled below, which reads this size.
    original->setFixedSize(2 * PICTURE_WIDTH, 2 * PICTURE_HEIGHT);
    original->setAlignment(Qt::AlignCenter);
    original->setPixmap(QPixmap::fromImage(
        preview.picture().scaled(original->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(original);
    pictures->addWidget(screen);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Picture"), name);
    form->addRow(QStringLiteral("Characters"), glyphs);
    form->addRow(QStringLiteral("Fit"), fit);
    form->addRow(QStringLiteral("Dither"), dither);
    form->addRow(QStringLiteral("Own characters"), own);
    form->addRow(hint);
    form->addRow(pictures);
    form->addRow(buttons);
    // Connected only after the starting values are set, so filling in the controls does not render
    // a preview for each of them.
    for (QComboBox* box : {glyphs, fit, dither})
        connect(box, &QComboBox::currentIndexChanged, this, &ImportOptionsDialog::showPreview);
    connect(ownGlyphs, &QCheckBox::toggled, this, &ImportOptionsDialog::showPreview);
    // A count is taken when typing ends or the arrows step, not at each digit typed.
    ownGlyphCount->setKeyboardTracking(false);
    connect(ownGlyphCount, &QSpinBox::valueChanged, this, &ImportOptionsDialog::showPreview);
    // No signal has fired for the starting values, so the first preview and the first enabled
    // states come from this call.
    showPreview();
}

ImportOptions ImportOptionsDialog::options() const {
    ImportOptions options;
    options.glyphs = static_cast<GlyphSet>(glyphs->currentIndex());
    options.fit = static_cast<FitMode>(fit->currentIndex());
    options.dither = static_cast<Dither>(dither->currentIndex());
    // An unchecked box gives 0 whatever the count holds; the count itself is kept for when the box
    // is checked again.
    options.ownGlyphs = ownGlyphs->isChecked() ? ownGlyphCount->value() : 0;
    return options;
}

void ImportOptionsDialog::showPreview() {
    const ImportOptions chosen = options();
    // Patterns are made of block graphics alone, so the character choice has nothing to choose;
    // characters made for the picture are fitted to the picture itself, from every character.
    const bool own = chosen.ownGlyphs > 0, patterned = !own && chosen.dither == Dither::Pattern;
    // Own characters win over the pattern dither: with both chosen, patterned is false and both
    // lists go grey. With the pattern alone, only the characters do. A disabled list keeps its
    // index, so options() still reports it and the choice is there when the list is enabled again.
    glyphs->setEnabled(!patterned && !own);
    dither->setEnabled(!own);
    ownGlyphCount->setEnabled(own);
    hint->setText(own ? QStringLiteral("Characters made for the picture are fitted to the picture itself, so the "
                                       "choices of characters and dither are off.")
                  : patterned ? QStringLiteral("The pattern dither draws with block graphics only, so the choice of "
                                               "characters is off.")
                              : QString());
    // Scaled without smoothing, the default of scaled(), so the screen's pixels stay sharp
    // squares.
    screen->setPixmap(QPixmap::fromImage(preview_.screen(chosen).scaled(screen->size())));
}

}  // namespace mosaikon
