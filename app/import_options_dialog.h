// The small box after the import dialog: how a picture becomes cells, with the
// screen those choices give shown as they change.
#pragma once

#include <QDialog>

#include "import_options.h"

class QComboBox;
class QLabel;

namespace mosaikon {

class ImportPreview;

class ImportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    ImportOptionsDialog(QWidget* parent, const ImportPreview& preview);
    ImportOptions options() const;

    QComboBox* glyphs = nullptr;
    QComboBox* fit = nullptr;
    QComboBox* dither = nullptr;
    QLabel* screen = nullptr;  // the preview, twice the screen's size

private:
    void showPreview();

    const ImportPreview& preview_;
};

}  // namespace mosaikon
