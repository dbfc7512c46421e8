#include "import_options_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>

#include "import_preview.h"
#include "picture_export.h"

namespace mosaikon {

namespace {

QComboBox* choices(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

}  // namespace

ImportOptionsDialog::ImportOptionsDialog(QWidget* parent, const ImportPreview& preview)
    : QDialog(parent), preview_(preview) {
    setObjectName(QStringLiteral("ImportOptionsDialog"));
    setWindowTitle(QStringLiteral("Import picture"));
    // In the order of the option enumerations.
    glyphs = choices(this, "glyphs", {QStringLiteral("All 112 glyphs"), QStringLiteral("Text (glyphs 0-95)"),
                                      QStringLiteral("Block graphics (64 x 48)")});
    fit = choices(this, "fit", {QStringLiteral("Cover (crop)"), QStringLiteral("Contain (black margins)"),
                                QStringLiteral("Stretch")});
    dither = choices(this, "dither", {QStringLiteral("None"), QStringLiteral("Floyd-Steinberg"),
                                      QStringLiteral("Pattern (block graphics)")});
    screen = new QLabel(this);
    screen->setObjectName(QStringLiteral("preview"));
    screen->setFixedSize(2 * PICTURE_WIDTH, 2 * PICTURE_HEIGHT);
    screen->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Glyphs"), glyphs);
    form->addRow(QStringLiteral("Fit"), fit);
    form->addRow(QStringLiteral("Dither"), dither);
    form->addRow(screen);
    form->addRow(buttons);
    for (QComboBox* box : {glyphs, fit, dither})
        connect(box, &QComboBox::currentIndexChanged, this, &ImportOptionsDialog::showPreview);
    showPreview();
}

ImportOptions ImportOptionsDialog::options() const {
    ImportOptions options;
    options.glyphs = static_cast<GlyphSet>(glyphs->currentIndex());
    options.fit = static_cast<FitMode>(fit->currentIndex());
    options.dither = static_cast<Dither>(dither->currentIndex());
    return options;
}

void ImportOptionsDialog::showPreview() {
    const ImportOptions chosen = options();
    glyphs->setEnabled(chosen.dither != Dither::Pattern);  // patterns are made of block graphics alone
    screen->setPixmap(QPixmap::fromImage(preview_.screen(chosen).scaled(screen->size())));
}

}  // namespace mosaikon
