// The small box after the import dialog: how a picture becomes cells.
#pragma once

#include <QDialog>
#include <optional>

#include "import_options.h"

class QComboBox;

namespace mosaikon {

class ImportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImportOptionsDialog(QWidget* parent);
    ImportOptions options() const;

    QComboBox* glyphs = nullptr;
    QComboBox* fit = nullptr;
    QComboBox* dither = nullptr;
};

}  // namespace mosaikon
