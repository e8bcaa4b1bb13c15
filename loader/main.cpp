// Entry of the quick loader, the notification-area companion of the main program.
#include "platform/ui/gui/QtTranslation.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QSystemTrayIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    qvr::ui::installQtTranslation(app);
    QSystemTrayIcon tray(app.style()->standardIcon(QStyle::SP_ComputerIcon));
    tray.setToolTip(QStringLiteral("Quorvane"));
    tray.show();
    return app.exec();
}
