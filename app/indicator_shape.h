// A rounded rectangle with a grey outline, filled with a colour value.
#pragma once

#include <QWidget>

#include "model/attributes.h"

namespace mosaikon {

class IndicatorShape : public QWidget {
public:
    explicit IndicatorShape(QWidget* parent);

    void setFill(Colour colour);
    Colour fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour fill_ = 0;
};

}  // namespace mosaikon
