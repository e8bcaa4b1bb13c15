// The message service's box as a person sees it: a name typed with angle brackets keeps them.
#include "platform/ui/gui/QtUi.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;

TEST(QtUi, ABoxShowsItsTextAsTypedMarkupIncluded)
{
    ui::QtUi servizio;
    QString mostrato;
    Qt::TextFormat formato = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *etichetta = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(etichetta, nullptr);
        mostrato = etichetta->text();
        formato = etichetta->textFormat();
        box->button(QMessageBox::No)->click();
    });
    const QString testo = QStringLiteral("Sei sicuro di voler eliminare la Competizione <b>Coppa</b> <P>?");
    EXPECT_EQ(servizio.message({testo, QStringLiteral("Albo d'Oro"), ui::Buttons::YesNo, ui::Icon::Question}), ui::Answer::No);
    EXPECT_EQ(mostrato, testo);
    // Read as markup the brackets and "Coppa"'s boldness would be the box's, not the user's.
    EXPECT_EQ(formato, Qt::PlainText);
}
