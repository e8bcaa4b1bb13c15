// Qt's own texts in Italian: the buttons of a question box as the user reads them; the
// numbers and dates its widgets write.
#include "platform/ui/gui/QtTranslation.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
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

// On a system set to English, the widgets write numbers and dates as the program does:
// decimal comma, Italian month names, day before month.
TEST(QtTranslation, WidgetsWriteNumbersAndDatesInItalianWhateverTheSystemsLocale)
{
    const QLocale diPrima;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDate data(2026, 12, 18);
    const auto comeMostrati = [&data] {
        QDoubleSpinBox soglia;
        soglia.setDecimals(2);
        soglia.setValue(6.5);
        QTableWidget griglia(1, 1);
        QStyledItemDelegate cella;
        QDateEdit giorno(data);
        return QStringList{soglia.text(), cella.displayText(6.5, griglia.locale()),
                           cella.displayText(data, griglia.locale()), giorno.text(),
                           QCalendarWidget().locale().monthName(data.month())};
    };
    ASSERT_EQ(comeMostrati(),
              (QStringList{QStringLiteral("6.50"), QStringLiteral("6.5"), QStringLiteral("12/18/26"),
                           QStringLiteral("12/18/26"), QStringLiteral("December")}));

    qvr::ui::useItalianNumbersAndDates();
    EXPECT_EQ(comeMostrati(),
              (QStringList{QStringLiteral("6,50"), QStringLiteral("6,5"), QStringLiteral("18/12/26"),
                           QStringLiteral("18/12/26"), QStringLiteral("dicembre")}));
    QLocale::setDefault(diPrima);
}
