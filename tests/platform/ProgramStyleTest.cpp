// The program's style on a drop-down list as a window makes it, a plain QComboBox (the test
// programs install the style as the program does): a text longer than the box ends in "…"
// inside the box, whole as its tip, whatever else the list carries (a picture, a tip of its
// own, a style sheet around it); a text that fits reads whole with the list's own tip; an
// editable list shows its text from its start, nothing added to it. What is read is what the
// list draws and the tip it shows under the mouse.
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace qvr::test;

namespace {

const QString kSquadra = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
const QString kCorta = QStringLiteral("Brontolo FC");
const QString kSuggerimento = QStringLiteral("La squadra da modificare");

enum class Mostra {
    Accorciato,  // its beginning ending in "…"
    Intero,      // all of it
    DalPrincipio // its beginning, as a text field shows it, without "…"
};

struct Caso
{
    const char *nome;
    std::function<QComboBox *(QWidget &finestra)> prepara;
    QString intero; // the text of the entry shown
    Mostra mostra;
    QString suggerimento; // the tip under the mouse; empty: none
};

QComboBox *elenco(QWidget *padre, const QStringList &voci)
{
    auto *combo = new QComboBox(padre);
    combo->setGeometry(10, 10, 140, 24);
    combo->addItems(voci);
    return combo;
}

} // namespace

TEST(ProgramStyle, AListEndsATextLongerThanItsBoxInAnEllipsisWithTheWholeTextAsTip)
{
    const Caso casi[] = {
        {"nome lungo", [](QWidget &f) { return elenco(&f, {kSquadra}); }, kSquadra, Mostra::Accorciato, kSquadra},
        {"nome lungo con la sua immagine",
         [](QWidget &f) {
             QPixmap maglia(16, 16);
             maglia.fill(Qt::red);
             auto *combo = elenco(&f, {});
             combo->addItem(QIcon(maglia), kSquadra);
             return combo;
         },
         kSquadra, Mostra::Accorciato, kSquadra},
        {"nome lungo con un suggerimento dell'elenco",
         [](QWidget &f) {
             auto *combo = elenco(&f, {kSquadra});
             combo->setToolTip(kSuggerimento);
             return combo;
         },
         kSquadra, Mostra::Accorciato, kSquadra},
        {"nome rientrato sotto un titolo", [](QWidget &f) { return elenco(&f, {QStringLiteral("  ") + kSquadra}); },
         kSquadra, Mostra::Accorciato, kSquadra},
        {"nome lungo in un riquadro col suo foglio di stile",
         [](QWidget &f) {
             auto *riquadro = new QFrame(&f);
             riquadro->setGeometry(0, 0, 200, 50);
             riquadro->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
             return elenco(riquadro, {kSquadra});
         },
         kSquadra, Mostra::Accorciato, kSquadra},
        {"nome che ci sta col suggerimento dell'elenco",
         [](QWidget &f) {
             auto *combo = elenco(&f, {kCorta});
             combo->setToolTip(kSuggerimento);
             return combo;
         },
         kCorta, Mostra::Intero, kSuggerimento},
        {"nome che ci sta dopo uno lungo",
         [](QWidget &f) {
             auto *combo = elenco(&f, {kSquadra, kCorta});
             combo->setCurrentIndex(1);
             return combo;
         },
         kCorta, Mostra::Intero, QString()},
        {"nome lungo in un elenco modificabile",
         [](QWidget &f) {
             auto *combo = elenco(&f, {kSquadra});
             combo->setEditable(true);
             combo->lineEdit()->setCursorPosition(0);
             return combo;
         },
         kSquadra, Mostra::DalPrincipio, QString()},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        QWidget finestra;
        finestra.resize(300, 60);
        QComboBox *combo = caso.prepara(finestra);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        const QString letto = TestoVisto(combo);
        switch (caso.mostra) {
        case Mostra::Accorciato:
            EXPECT_TRUE(letto.size() > 1 && letto.endsWith(u'…') && caso.intero.startsWith(letto.chopped(1)))
                << qPrintable(letto);
            break;
        case Mostra::Intero:
            EXPECT_EQ(letto.toStdString(), caso.intero.toStdString());
            break;
        case Mostra::DalPrincipio:
            EXPECT_TRUE(!letto.isEmpty() && !letto.contains(u'…') && caso.intero.startsWith(letto))
                << qPrintable(letto);
            EXPECT_EQ(combo->currentText().toStdString(), caso.intero.toStdString());
            break;
        }
        EXPECT_EQ(SuggerimentoDi(combo, combo->rect().center()).toStdString(), caso.suggerimento.toStdString());
    }
}
