/*
 * Base for modal boxes with OK, Cancel and an optional help button. Buttons, Esc and the window's
 * close all lead to conferma() or annulla(), which ask the overridable checks first and then
 * record the answer in rispondi() and hide the box. The object outlives its showing, so the caller
 * reads the answer from it afterwards. Position is restored on request and saved by the
 * destructor, so the placement store must outlive the box.
 */
#include "common/gui/GenericDialog.h"

#include "common/GuidaInLinea.h"
#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/PulsantiRisposta.h"
#include "common/gui/WidgetPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

GenericDialog::GenericDialog(const QString &name, SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(ui)
    , m_placement(placement)
{
    setObjectName(name);
    setModal(true);
}

GenericDialog::~GenericDialog()
{
    // Uses the caption noted at restore time, so a title changed since then does not alter what
    // the position is saved with.
    WidgetPlacement w(this, m_captionPlaced);
    m_placement.SalvaPosizioneForm(w);
}

// To be called once the layout is in place and the title is set, since both are used here.
void GenericDialog::restorePlacement()
{
    // The layout fixes the size, so the placement sees the real design size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    m_captionPlaced = windowTitle();
    WidgetPlacement w(this, m_captionPlaced);
    m_placement.RipristinaPosizioneForm(w);
    TieniSulloSchermo(this);
}

// A `guida` of 0 asks for no help button, so m_btnHelp is tested before each use. Each call
// overwrites the three pointers, so a box should build either the column or the row, once.
void GenericDialog::creaPulsanti(int guida)
{
    std::tie(m_btnOk, m_btnAnnulla, m_btnHelp) = CreaPulsantiRisposta(guida != 0, this);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &GenericDialog::conferma);
    connect(m_btnAnnulla, &QPushButton::clicked, this, &GenericDialog::annulla);
    if (m_btnHelp)
        connect(m_btnHelp, &QPushButton::clicked, this, [this, guida] { ApriGuidaContesto(guida, m_ui); });
}

QVBoxLayout *GenericDialog::colonnaPulsanti(int guida)
{
    creaPulsanti(guida);
    auto *colonna = new QVBoxLayout;
    colonna->addWidget(m_btnOk);
    colonna->addWidget(m_btnAnnulla);
    if (m_btnHelp)
        colonna->addWidget(m_btnHelp);
    colonna->addStretch();
    return colonna;
}

QHBoxLayout *GenericDialog::rigaPulsanti(int guida, LatoGuida lato)
{
    creaPulsanti(guida);
    QHBoxLayout *riga = RigaADestra({m_btnOk, m_btnAnnulla});
    // Index 0 puts help ahead of everything already in the row.
    if (m_btnHelp && lato == LatoGuida::Sinistra)
        riga->insertWidget(0, m_btnHelp);
    if (m_btnHelp && lato == LatoGuida::Destra)
        riga->addWidget(m_btnHelp);
    return riga;
}

void GenericDialog::conferma()
{
    if (confermabile())
        rispondi(true);
}

void GenericDialog::annulla()
{
    // A refusal leaves the box open; annullamento() runs only once cancelling is certain.
    if (!annullabile())
        return;
    annullamento();
    rispondi(false);
}

void GenericDialog::rispondi(bool confermato)
{
    // Recorded before hide(), which ends the loop of exec() and lets the caller go on to read it.
    m_confermato = confermato;
    // Left on for the caller's work: the scope of the function that shows the box puts the
    // pointer back when that work is done.
    MouseAttesa(m_ui);
    hide();
}

void GenericDialog::showEvent(QShowEvent *event)
{
    // A box shown again must not carry over the answer of its last showing.
    m_confermato = false;
    QDialog::showEvent(event);
}

void GenericDialog::closeEvent(QCloseEvent *event)
{
    // Hidden, never destroyed: the caller still reads the answer.
    annulla();
    event->ignore();
}

void GenericDialog::reject()
{
    // Esc arrives here and counts as Cancel, so it does nothing while that button is hidden or
    // disabled. QDialog's own reject() is not called; annulla() does the hiding.
    if (m_btnAnnulla && (m_btnAnnulla->isHidden() || !m_btnAnnulla->isEnabled()))
        return;
    annulla();
}

void MostraModale(QDialog &dialogo, const MostraDialogo &mostra)
{
    // A function given here takes over the showing entirely; exec() runs only when it is empty.
    if (mostra)
        mostra(dialogo);
    else
        dialogo.exec();
}

} // namespace qvr
