// Test programs run with a QApplication on the offscreen platform, so widget tests need no
// display, with Qt's test paths, so no test touches the user's real folders, and with the
// program's style, so windows are drawn as the program draws them.
#include "platform/ui/gui/ProgramStyle.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Every case ends in the folder its program started in. The opening of a league makes the
// league's data folder the current one and leaves it so, as the program does, and some cases
// move elsewhere themselves; a case's folders go with it, and a later case of the same process
// would run in a folder that no longer exists, where a program it starts cannot tell its own.
class CartellaDiPartenza : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override { QDir::setCurrent(m_cartella); }

    const QString m_cartella = QDir::currentPath();
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    qvr::ui::installProgramStyle(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CartellaDiPartenza);
    return RUN_ALL_TESTS();
}
