#include "status_bar.h"

#include <QLabel>

namespace mosaikon {

namespace {
constexpr std::array<int, STATUS_PANELS> PANEL_WIDTHS = {100, 50, 50, 100, 50};
}

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setMouseTracking(true);
    int x = 0;
    for (int i = 0; i < STATUS_PANELS; ++i) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setGeometry(x, 1, PANEL_WIDTHS[i], 22);
        label->setIndent(2);
        labels_[i] = label;
        x += PANEL_WIDTHS[i];
    }
}

void StatusBar::setTexts(const std::array<QString, STATUS_PANELS>& texts) {
    for (int i = 0; i < STATUS_PANELS; ++i) {
        if (texts_[i] == texts[i]) continue;
        texts_[i] = texts[i];
        labels_[i]->setText(texts[i]);
    }
    // The name panel is narrow: its end shows, the tooltip tells the whole path.
    QLabel* name = labels_[INDEX_NAME];
    const int room = name->contentsRect().width() - 2 * name->indent();
    name->setText(name->fontMetrics().elidedText(texts_[INDEX_NAME], Qt::ElideLeft, room));
    name->setToolTip(texts_[INDEX_NAME]);
}

}  // namespace mosaikon
