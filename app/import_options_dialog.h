// The small box after the import dialog: how a picture becomes cells, with the
// screen those choices give shown as they change.
#pragma once

#include <QDialog>

#include "picture/import_options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace mosaikon {

class ImportPreview;

class ImportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Starts at `start`, the choices made the time before.
    ImportOptionsDialog(QWidget* parent, const ImportPreview& preview, const ImportOptions& start);
    ImportOptions options() const;

    QComboBox* glyphs = nullptr;
    QComboBox* fit = nullptr;
    QComboBox* dither = nullptr;
    QCheckBox* ownGlyphs = nullptr;  // glyphs made for the picture
    QSpinBox* ownGlyphCount = nullptr;  // at most this many: 1 to the glyphs free for the screen
    QLabel* screen = nullptr;    // the preview, twice the screen's size
    QLabel* original = nullptr;  // the picture as it is, beside the preview
    QLabel* hint = nullptr;      // why a choice is off, when one is

private:
    void showPreview();

    const ImportPreview& preview_;
};

}  // namespace mosaikon
