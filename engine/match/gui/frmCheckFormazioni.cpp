/*
 * Builds the line-up warning dialog and runs it modally for the check that needs an answer. The
 * constructor lays out two framed lists, one for errors and one for warnings, above two notes and
 * the button row. The data arrives later through carica, which also greys out a frame's contents
 * when its list is empty. FinestraControlloFormazioniQt::mostra ties the steps together:
 * construct, fill, replace the first note, run, then return the user's answer.
 */
#include "engine/match/gui/frmCheckFormazioni.h"

#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// Puts an icon and its label side by side above the list in a titleless group box. The three
// widgets are created with the dialog as parent; adding them to the box's layout moves them under
// the box, which then owns them. The stretch of 1 gives the label the spare width, so its wrapped
// text uses the whole row.
QGroupBox *riquadro(QWidget *padre, const char *nome, QLabel *icona, QLabel *etichetta, QListWidget *lista)
{
    auto *box = named(new QGroupBox(padre), nome);
    auto *testa = new QHBoxLayout;
    testa->addWidget(icona);
    testa->addWidget(etichetta, 1);
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(testa);
    layout->addWidget(lista);
    return box;
}

} // namespace THIS_FILE
} // namespace

frmCheckFormazioni::frmCheckFormazioni(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmCheckFormazioni"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Controllo formazioni"));
    // The icon size comes from the current style, so both pictures match the size that the
    // platform's own message boxes use.
    const int lato = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    m_imgE = named(new QLabel(this), "imgE");
    m_imgE->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(lato));
    m_imgA = named(new QLabel(this), "imgA");
    m_imgA->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(lato));
    m_lblE = named(new QLabel(QStringLiteral("Squadre in cui non è stata definita o è incompleta la formazione "
                                             "titolare (se non vengono corrette, non sarà possibile calcolare "
                                             "l'esito degli incontri in cui partecipano)."),
                              this),
                   "lblE");
    m_lblA = named(new QLabel(QStringLiteral("Squadre in cui il numero delle riserve inserite è inferiore al massimo "
                                             "possibile (non impedisce il calcolo, è solo un avvertimento)"),
                              this),
                   "lblA");
    m_lblE->setWordWrap(true);
    m_lblA->setWordWrap(true);
    m_lstE = named(new QListWidget(this), "lstE");
    m_lstA = named(new QListWidget(this), "lstA");
    m_lblNota1 = named(new QLabel(QStringLiteral("Sono state rilevati degli errori nelle formazioni. Puoi ignorarli "
                                                 "oppure tornare alla finestra formazioni per correggerli."),
                                  this),
                       "lblNota1");
    auto *nota2 = named(new QLabel(QStringLiteral("N.B.: le squadre che hanno formazioni volutamente errate possono "
                                                  "essere ignorate, QVR calcolerà ugualmente i risultati."),
                                   this),
                        "lblNota2");
    m_lblNota1->setWordWrap(true);
    nota2->setWordWrap(true);
    QHBoxLayout *pulsanti = rigaPulsanti(contesto_guida::ControlloFormazioni, LatoGuida::Destra);
    // The two buttons keep their base-class roles and only their wording changes, so confermato()
    // still tells Ignora from Correggi.
    m_btnOk->setText(QStringLiteral("&Ignora"));
    m_btnOk->setToolTip(QStringLiteral("Prosegui ignorando le segnalazioni"));
    m_btnAnnulla->setText(QStringLiteral("&Correggi"));
    m_btnAnnulla->setToolTip(QStringLiteral("Torna alla finestra precedente"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(THIS_FILE::riquadro(this, "fraE", m_imgE, m_lblE, m_lstE));
    layout->addWidget(THIS_FILE::riquadro(this, "fraA", m_imgA, m_lblA, m_lstA));
    layout->addWidget(m_lblNota1);
    layout->addWidget(nota2);
    layout->addLayout(pulsanti);
    setMinimumWidth(480);

    // Placement is restored last, once the layout and the minimum width are in place.
    restorePlacement();
}

// Clearing before adding lets a second call replace the first one's entries. With two errors and
// no warnings, the lstE group is enabled and the lstA group stays visible but greyed.
void frmCheckFormazioni::carica(const QStringList &errori, const QStringList &avvisi)
{
    m_lstE->clear();
    m_lstE->addItems(errori);
    m_lstA->clear();
    m_lstA->addItems(avvisi);
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(m_lstE), static_cast<QWidget *>(m_imgE), static_cast<QWidget *>(m_lblE)})
        w->setEnabled(!errori.isEmpty());
    for (QWidget *w : {static_cast<QWidget *>(m_lstA), static_cast<QWidget *>(m_imgA), static_cast<QWidget *>(m_lblA)})
        w->setEnabled(!avvisi.isEmpty());
}

// The default text of lblNota1 is replaced by nota on each call, so the wording set in the
// constructor is not what the user reads here. The wait object lives until the return and
// therefore covers the whole modal run.
bool FinestraControlloFormazioniQt::mostra(const QStringList &errori, const QStringList &avvisi, const QString &nota)
{
    frmCheckFormazioni finestra(m_placement, m_ui, m_parent);
    finestra.carica(errori, avvisi);
    finestra.lblNota1()->setText(nota);
    MouseInAttesa attesa(m_ui);
    finestra.exec();
    return finestra.confermato();
}

} // namespace qvr
