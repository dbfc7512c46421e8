// TForm1: the help window with the keyboard shortcuts and file types.
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace mosaikon {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent);

    QPlainTextEdit* Memo1 = nullptr;
};

// The text the help window shows, one entry per line.
const QStringList& helpLines();

}  // namespace mosaikon
