/*
 * Saves the controls of a standings window to an ini file under a temporary folder, loads that
 * file into a second window and checks that the controls match. The two windows share nothing but
 * the folder and the tag "4", so a value that comes back must have passed through the file. A few
 * keys are also read straight from the ini, to pin the stored form as well as the round trip. A
 * separate test covers the quoted text record of an image combo's item without any window.
 */
#include "app/gui/StatoControlli.h"
#include "common/IniValori.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/TempDir.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// A standings window with one control of every type the saving knows.
class VistaConControlli : public VistaFinestra
{
public:
    VistaConControlli()
        : VistaFinestra(tipo_vista::Classifica, QStringLiteral("frmClassifica"))
    {
        auto *l = new QVBoxLayout(this);
        grdCal = add<grid::GridView>("grdCal");
        cmbComp = add<QComboBox>("cmbComp");
        cmbTesto = add<QComboBox>("cmbTesto");
        // Editable, unlike cmbComp, so that one combo has typed text to keep and the other does
        // not.
        cmbTesto->setEditable(true);
        cmbI = add<ImageCombo>("cmbI");
        lblGiornata = add<QLabel>("lblGiornata");
        lblNuova = add<QLabel>("lblNuova");
        chkAuto = add<QCheckBox>("chkAuto");
        schede = add<QTabWidget>("SSActiveTabs1");
        // The third tab has to exist in both windows: QTabWidget ignores setCurrentIndex(2) when
        // there is no page 2.
        for (int i = 0; i < 3; ++i)
            schede->addTab(new QWidget, QString::number(i));
        sldZoom = add<QSlider>("sldZoom");
        btnTipo = add<QPushButton>("btnTipo");
        grafico = add<QChartView>("chtGrafico");
        // Direct children only, since adding a nested widget, such as a tab's page, to this layout
        // would take it from its own parent. A child whose name starts with "txt" joins only if it
        // is visible to this window.
        for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(this) || !w->objectName().startsWith(QLatin1String("txt")))
                l->addWidget(w);
    }

    template <typename W>
    W *add(const char *nome)
    {
        // The window owns the control as its parent. The object name, not the member's name, is
        // the control's section in the ini: grafico is found under "chtGrafico".
        auto *w = new W(this);
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    }

    grid::GridView *grdCal;
    QComboBox *cmbComp, *cmbTesto;
    ImageCombo *cmbI;
    QLabel *lblGiornata, *lblNuova;
    QCheckBox *chkAuto;
    QTabWidget *schede;
    QSlider *sldZoom;
    QPushButton *btnTipo;
    QChartView *grafico;
};

} // namespace

TEST(StatoControlli, EveryControlComesBackAsItWasSaved)
{
    test::TempDir cartella;
    VistaConControlli salvata;
    salvata.setTag(QStringLiteral("4"));
    grid::Grid &g = salvata.grdCal->grid();
    g.setMaxCols(20);
    g.setMaxRows(30);
    // setCol and setRow pick the cell that setText then fills, so this order matters: the text
    // lands in column 3, row 2, and is read back as GetText(3, 2).
    g.setCol(3);
    g.setRow(2);
    g.setText(QStringLiteral("Aquile"));
    // setColHidden acts on the current column, so the move to 7 comes first. Column 6 is checked
    // later as a neighbour that must stay shown.
    g.setCol(7);
    g.setColHidden(true);
    g.setLeftCol(5);
    g.setTopRow(9);
    for (int i = 0; i < 3; ++i)
        salvata.cmbComp->addItem(QStringLiteral("Comp ") + QString::number(i), 100 + i);
    salvata.cmbComp->setCurrentIndex(2);
    salvata.lblGiornata->hide();
    salvata.cmbTesto->setEditText(QStringLiteral("scritto a mano"));
    // The comma here and the quotes in the next item are the characters that would break a record
    // split naively at commas.
    salvata.cmbI->aggiungiVoce(QStringLiteral("Inter, Milano"), QStringLiteral("S1"), QStringLiteral("m1"), 0);
    salvata.cmbI->aggiungiVoce(QStringLiteral("Rossi \"il bomber\""), QStringLiteral("A10"), {}, 2);
    salvata.cmbI->setCurrentIndex(1);
    salvata.lblGiornata->setText(QStringLiteral("Giornata 5"));
    salvata.chkAuto->setChecked(true);
    salvata.chkLockEvents()->setChecked(true);
    salvata.schede->setCurrentIndex(2);
    salvata.sldZoom->setRange(2, 40);
    salvata.sldZoom->setValue(17);
    salvata.btnTipo->setText(QStringLiteral("Serie di &giornate"));
    salvata.grafico->setProperty("Rotation", 30.5);
    salvata.txtStart()->setText(QStringLiteral("***VAI***"));
    salvata.cmbComp->setEnabled(false);
    SalvaStatoControlli(salvata, cartella.path(), nullptr);

    // The tag names both the folder and the file, hence "4/4.ini".
    const QString ini = cartella.file(QStringLiteral("4/4.ini"));
    // The angle is stored as a whole number of thousandths: 30.5 becomes 30500, and loading turns
    // it back into 30.5.
    EXPECT_EQ(LeggiValoreIni(ini, QStringLiteral("chtGrafico"), QStringLiteral("Rotation"), QString()), QStringLiteral("30500"));
    EXPECT_EQ(LeggiValoreIni(ini, QStringLiteral("chkLockEvents"), QStringLiteral("Value"), QString()), QStringLiteral("1"));
    EXPECT_EQ(LeggiValoreIni(ini, QStringLiteral("cmbComp"), QStringLiteral("Enabled"), QString()), QStringLiteral("False"));
    // A drop-down list keeps no typed text.
    EXPECT_EQ(LeggiValoreIni(ini, QStringLiteral("cmbComp"), QStringLiteral("Text"), QStringLiteral("-")), QStringLiteral("-"));

    VistaConControlli ripresa;
    // Without the same tag the load would not look for the file just saved.
    ripresa.setTag(QStringLiteral("4"));
    // An item already in the list must be replaced, not added to: the count expected after loading
    // is 3, not 4.
    ripresa.cmbComp->addItem(QStringLiteral("messa all'apertura"));
    ripresa.lblNuova->setText(QStringLiteral("nata dopo il salvataggio"));
    // The file holds 1 for this box, so it can only stay unchecked if loading leaves it alone.
    ripresa.chkLockEvents()->setChecked(false);
    // The new label has no keys in the file.
    ripresa.lblNuova->setObjectName(QStringLiteral("lblAggiunta"));
    CaricaStatoControlli(ripresa, cartella.path(), nullptr);

    const grid::Grid &r = ripresa.grdCal->grid();
    EXPECT_EQ(r.MaxCols(), 20);
    EXPECT_EQ(r.GetText(3, 2), QStringLiteral("Aquile"));
    EXPECT_TRUE(r.isColHidden(7));
    EXPECT_FALSE(r.isColHidden(6));
    EXPECT_EQ(r.LeftCol(), 5);
    EXPECT_EQ(r.TopRow(), 9);
    // An assertion, so that a short list stops the test before its items are read by index.
    ASSERT_EQ(ripresa.cmbComp->count(), 3);
    EXPECT_EQ(ripresa.cmbComp->itemData(1).toInt(), 101);
    EXPECT_EQ(ripresa.cmbComp->currentIndex(), 2);
    EXPECT_FALSE(ripresa.cmbComp->isEnabled());
    EXPECT_EQ(ripresa.cmbTesto->currentText(), QStringLiteral("scritto a mano"));
    ASSERT_EQ(ripresa.cmbI->count(), 2);
    EXPECT_EQ(ripresa.cmbI->testo(0), QStringLiteral("Inter, Milano"));
    EXPECT_EQ(ripresa.cmbI->chiave(1), QStringLiteral("A10"));
    EXPECT_EQ(ripresa.cmbI->rientro(1), 2);
    EXPECT_EQ(ripresa.cmbI->currentIndex(), 1);
    EXPECT_EQ(ripresa.lblGiornata->text(), QStringLiteral("Giornata 5"));
    EXPECT_TRUE(ripresa.lblGiornata->isHidden()); // a label the standings window keeps hidden
    EXPECT_TRUE(ripresa.chkAuto->isChecked());
    EXPECT_FALSE(ripresa.chkLockEvents()->isChecked()); // never read back
    EXPECT_EQ(ripresa.schede->currentIndex(), 2);
    EXPECT_EQ(ripresa.sldZoom->minimum(), 2);
    EXPECT_EQ(ripresa.sldZoom->value(), 17);
    EXPECT_EQ(ripresa.btnTipo->text(), QStringLiteral("Serie di &giornate"));
    // No icon was ever set on this button by the test, so it has to come from the loading.
    EXPECT_FALSE(ripresa.btnTipo->icon().isNull());
    EXPECT_DOUBLE_EQ(ripresa.grafico->property("Rotation").toDouble(), 30.5);
    EXPECT_EQ(ripresa.txtStart()->text(), QStringLiteral("***VAI***"));
    // A label without keys: empty, grey background, black text.
    EXPECT_EQ(ripresa.lblNuova->text(), QString());
    EXPECT_EQ(ripresa.lblNuova->palette().color(ripresa.lblNuova->backgroundRole()), QColor(128, 128, 128));
    EXPECT_EQ(ripresa.lblNuova->palette().color(ripresa.lblNuova->foregroundRole()), QColor(0, 0, 0));
}

TEST(StatoControlli, ItemListRecordsRoundTripCommasAndQuotes)
{
    // Text fields are wrapped in quotes and each inner quote is doubled, so a, "b" is written as
    // "a, ""b""" and its comma does not end the field. The indent goes last, without quotes.
    const QString riga = RecordImmagineCombo(QStringLiteral("a, \"b\""), QStringLiteral("K1"), QStringLiteral("img"), 2);
    EXPECT_EQ(riga, QStringLiteral("\"a, \"\"b\"\"\",\"K1\",\"img\",2"));
    QString testo, chiave, immagine;
    // Starts at a value the record does not hold, so the 2 checked below must come from the
    // parsing.
    int rientro = -1;
    ASSERT_TRUE(LeggiRecordImmagineCombo(riga, testo, chiave, immagine, rientro));
    EXPECT_EQ(testo, QStringLiteral("a, \"b\""));
    EXPECT_EQ(rientro, 2);
    // An empty text ends the list; a damaged record does too.
    EXPECT_FALSE(LeggiRecordImmagineCombo(QStringLiteral("\"\",\"K\",\"\",0"), testo, chiave, immagine, rientro));
    // This record stops after two of its four fields.
    EXPECT_FALSE(LeggiRecordImmagineCombo(QStringLiteral("\"x\",\"K\""), testo, chiave, immagine, rientro));
}
