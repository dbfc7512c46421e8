#include "status_bar.h"

#include <QLabel>
#include <QTimer>

namespace mosaikon {

namespace {
// The name, place and characters panels' widths are worked out from the font: room
// for 24 characters, and for the longest place and characters texts.
constexpr std::array<int, STATUS_PANELS> PANEL_WIDTHS = {100, 50, 50, 100, 0, 0, 0};
constexpr int NAME_CHARACTERS = 24;
constexpr int INDENT = 2;

int widthFor(const QLabel* label, const QString& text) {
    return label->fontMetrics().horizontalAdvance(text) + 2 * (INDENT + label->frameWidth());
}

QLabel* sunkenPanel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // setTexts reads this indent back from the label when it works out the room for the name.
    label->setIndent(INDENT);
    return label;
}
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setMouseTracking(true);
    int x = 0;
    for (int i = 0; i < STATUS_PANELS; ++i) {
        QLabel* label = sunkenPanel(this);
        const int width = i == INDEX_NAME    ? widthFor(label, QString(NAME_CHARACTERS, QLatin1Char('x')))
                          : i == INDEX_PLACE ? widthFor(label, QStringLiteral("Filled rectangle, mirror left\u2013right, screen 256 of 256"))
                          : i == INDEX_GLYPHS ? widthFor(label, QStringLiteral("Characters: 112 of 112 in use"))
                          : i == INDEX_SIMBOL ? widthFor(label, QStringLiteral("SC = 111 AT = 255"))
                                              : PANEL_WIDTHS[i];
        label->setGeometry(x, 1, width, 22);
        labels_[i] = label;
        x += width;
    }
    // The panels fill the full-size window but for the characters panel's room, too
    // little for a message: a message lies over that panel for the few seconds it shows,
    // as it often tells of the characters itself.
    message_ = sunkenPanel(this);
    message_->setObjectName(QStringLiteral("StatusMessage"));
    message_->setGeometry(labels_[INDEX_GLYPHS]->x(), 1, 4096, 22);  // to the window's edge, whatever its width
    message_->hide();
    messageTimer_ = new QTimer(this);
    messageTimer_->setSingleShot(true);
    messageTimer_->setInterval(MESSAGE_MS);
    connect(messageTimer_, &QTimer::timeout, this, [this] { showMessage(QString()); });
}

void StatusBar::setTexts(const std::array<QString, STATUS_PANELS>& texts) {
    for (int i = 0; i < STATUS_PANELS; ++i) {
        // Compared with the stored text and not the label's, because the name label may hold a
        // shortened form.
        if (texts_[i] == texts[i]) continue;
        texts_[i] = texts[i];
        labels_[i]->setText(texts[i]);
    }
    // A long path keeps its start and its file name; the tooltip tells the whole.
    QLabel* name = labels_[INDEX_NAME];
    // contentsRect already leaves out the frame, so only the indent is taken off, once for each
    // side.
    const int room = name->contentsRect().width() - 2 * name->indent();
    name->setText(name->fontMetrics().elidedText(texts_[INDEX_NAME], Qt::ElideMiddle, room));
    name->setToolTip(texts_[INDEX_NAME]);
}

void StatusBar::showMessage(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    labels_[INDEX_GLYPHS]->setVisible(text.isEmpty());
    if (!text.isEmpty()) messageTimer_->start();
}

QString StatusBar::message() const { return message_->text(); }

}  // namespace mosaikon
