// Qt's own texts in Italian: the buttons of a question box as the user reads them.
#include "platform/ui/gui/QtTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QStringList testiPulsanti(QMessageBox::StandardButtons pulsanti)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvane"), QStringLiteral("Vuoi continuare?"), pulsanti);
    QStringList testi;
    for (QAbstractButton *pulsante : box.buttons())
        testi << pulsante->text().remove(u'&');
    testi.sort();
    return testi;
}

} // namespace

TEST(QtTranslation, AQuestionBoxAndADialogButtonBoxSpeakItalian)
{
    ASSERT_TRUE(qvr::ui::installQtTranslation(*qApp));
    EXPECT_EQ(testiPulsanti(QMessageBox::Yes | QMessageBox::No), (QStringList{QStringLiteral("No"), QStringLiteral("Sì")}));
    EXPECT_EQ(testiPulsanti(QMessageBox::Ok | QMessageBox::Cancel),
              (QStringList{QStringLiteral("Annulla"), QStringLiteral("OK")}));
    QDialogButtonBox riga(QDialogButtonBox::Close);
    EXPECT_EQ(riga.button(QDialogButtonBox::Close)->text().remove(u'&'), QStringLiteral("Chiudi"));

    // The other tests of this program read Qt's texts as they come.
    for (QTranslator *traduzione : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(traduzione);
        delete traduzione;
    }
}
