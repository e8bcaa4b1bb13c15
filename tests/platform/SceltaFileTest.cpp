// Qt's file chooser as the program shows it: a folder's kind, a file's size and the time of its
// last change in Italian on a system that is not, and every column heading whole and on view.
#include "platform/ui/gui/SceltaFile.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace qvr;

TEST(SceltaFile, TheListSpeaksItalianAndShowsEveryHeadingWhole)
{
    const QLocale diPrima;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    test::TempDir cartella;
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("DATA")));
    const QString lega = cartella.write(QStringLiteral("lega.exp"), QByteArray(1536, 'x'));

    QFileDialog dialogo(nullptr, QStringLiteral("Importa"), cartella.path(), QStringLiteral("*.exp"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    ui::PreparaSceltaFile(dialogo);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    auto *vista = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(vista, nullptr);
    QAbstractItemModel *modello = vista->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return modello->rowCount(vista->rootIndex()) == 2; }, 5000));
    QTest::qWait(50);

    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const auto riga = [&](const QString &nome) {
        QStringList celle;
        for (int r = 0; r < modello->rowCount(vista->rootIndex()); ++r)
            if (modello->index(r, 0, vista->rootIndex()).data().toString() == nome)
                for (int c = 1; c < 4; ++c)
                    celle << modello->index(r, c, vista->rootIndex()).data().toString();
        return celle;
    };
    EXPECT_EQ(riga(QStringLiteral("DATA")),
              (QStringList{QString(), QStringLiteral("Cartella"),
                           italiano.toString(QFileInfo(cartella.file(QStringLiteral("DATA"))).lastModified(),
                                             QLocale::ShortFormat)}));
    EXPECT_EQ(riga(QStringLiteral("lega.exp")),
              (QStringList{italiano.formattedDataSize(1536), QStringLiteral("File exp"),
                           italiano.toString(QFileInfo(lega).lastModified(), QLocale::ShortFormat)}));

    // Each heading as wide as its text, the last one's end inside the list.
    QHeaderView *intestazione = vista->header();
    for (int s = 0; s < intestazione->count(); ++s) {
        SCOPED_TRACE(modello->headerData(s, Qt::Horizontal).toString().toStdString());
        EXPECT_GE(intestazione->sectionSize(s), intestazione->sectionSizeHint(s));
        EXPECT_LE(intestazione->sectionViewportPosition(s) + intestazione->sectionSize(s),
                  intestazione->viewport()->width());
    }
    QLocale::setDefault(diPrima);
}
