/*
 * Builds the search dialog and turns its controls into an answer. A request either reads the
 * controls at once or first runs the box modally, and both ways end in risposta. Nothing clears
 * the name field between requests, so the controls themselves carry the last search over to the
 * next; the show and focus handlers select that text for overtyping.
 */
#include "common/gui/frmCerca.h"

#include "common/MouseInAttesa.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QLabel *hint(QWidget *parent, const char *name, const QString &text)
{
    auto *label = named(new QLabel(text, parent), name);
    label->setWordWrap(true);
    return label;
}

} // namespace THIS_FILE
} // namespace

frmCerca::frmCerca(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmCerca"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Ricerca"));

    m_txtNome = named(new QLineEdit(this), "txtNome");
    m_txtNome->setMaxLength(40);
    auto *label1 = named(new QLabel(QStringLiteral("&Giocatore:"), this), "Label1");
    // The buddy makes the label's Alt+G shortcut move the focus to the name field.
    label1->setBuddy(m_txtNome);
    auto *label3 = THIS_FILE::hint(this, "Label3",
                        QStringLiteral("E' possibile inserire il nome completo del giocatore o una parte dello "
                                       "stesso (per esempio Tarb per Tarbelli)."));

    auto *frame1 = named(new QGroupBox(QStringLiteral("Inizia ricerca"), this), "Frame1");
    // Both radio buttons share frame1 as parent, which makes them exclusive: checking one unchecks
    // the other, and chiedi and risposta rely on that.
    m_optInizio = named(new QRadioButton(QStringLiteral("Dall'&inizio"), frame1), "optInizio");
    m_optUltimo = named(new QRadioButton(QStringLiteral("Dall'&ultimo trovato"), frame1), "optUltimo");
    m_optInizio->setChecked(true);
    auto *label2 = THIS_FILE::hint(frame1, "Label2",
                        QStringLiteral("Suggerimento: per effettuare una seconda ricerca con lo stesso nome, tieni "
                                       "premuto il tasto Ctrl mentre clicchi sul pulsante di ricerca nella finestra "
                                       "precedente."));
    auto *frameLayout = new QVBoxLayout(frame1);
    frameLayout->addWidget(m_optInizio);
    frameLayout->addWidget(m_optUltimo);
    frameLayout->addWidget(label2);

    auto *image1 = named(new QLabel(this), "Image1");
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(image1);
    nameRow->addWidget(label1);
    nameRow->addWidget(m_txtNome, 1);
    QHBoxLayout *pulsanti = rigaPulsanti();
    m_btnOk->setText(QStringLiteral("&Cerca"));
    m_btnOk->setObjectName(QStringLiteral("btnCerca"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(label3);
    layout->addWidget(frame1);
    layout->addLayout(pulsanti);
    setMinimumWidth(380);
    m_txtNome->installEventFilter(this);

    restorePlacement();
}

RispostaCerca frmCerca::chiedi(bool tastoCtrl)
{
    if (tastoCtrl) {
        // With this button checked, risposta reports dallInizio as false; cerca is true even if
        // the name is still empty.
        m_optUltimo->setChecked(true);
        return risposta(true);
    }
    // Each showing starts again from this choice, whatever the previous one left, and the user may
    // still change it.
    m_optInizio->setChecked(true);
    MouseInAttesa attesa(m_ui);
    exec();
    // After a cancel only cerca is false: the name and the starting point are still filled in from
    // the controls.
    return risposta(confermato());
}

RispostaCerca frmCerca::risposta(bool cerca) const
{
    return {cerca, m_txtNome->text(), m_optInizio->isChecked()};
}

void frmCerca::showEvent(QShowEvent *event)
{
    GenericDialog::showEvent(event);
    // A field that already has the focus gets no FocusIn from this call, so the text is also
    // selected explicitly.
    m_txtNome->setFocus();
    m_txtNome->selectAll();
}

bool frmCerca::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the name field selects the whole last text, so typing replaces it.
    if (watched == m_txtNome && event->type() == QEvent::FocusIn)
        m_txtNome->selectAll();
    // The event is passed on, so the field still handles its own focus change.
    return GenericDialog::eventFilter(watched, event);
}

} // namespace qvr
