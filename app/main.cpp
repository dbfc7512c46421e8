#include <QApplication>

#include "main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    mosaikon::TZX_form ZX_FORM;
    ZX_FORM.show();
    return app.exec();
}
