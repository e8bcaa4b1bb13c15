// Entry of the quick loader, the notification-area companion of the main program.
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QSystemTrayIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QSystemTrayIcon tray(app.style()->standardIcon(QStyle::SP_ComputerIcon));
    tray.setToolTip(QStringLiteral("Quorvane"));
    tray.show();
    return app.exec();
}
