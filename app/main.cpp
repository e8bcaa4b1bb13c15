// Entry of the main program.
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(qvr::ui::appTitle());
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
