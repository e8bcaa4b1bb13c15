/*
 * Lets the user choose which players of an imported roster to bring in, and gives those not found
 * in the archive a second chance under another name. m_trovati and lstSet run in parallel, as do
 * m_nonTrovati and lstNonT: a row number in the list is the index in the data. ImportaCome moves a
 * player from the second pair to the first and has to change both sides together. onOk checks the
 * selection returned by scelti against the market rules before it accepts.
 */
#include "league/gui/frmImpRosa.h"
#include "league/gui/GuidaLega.h"

#include "common/gui/GenericDialog.h"
#include "common/gui/PulsantiRisposta.h"
#include "db/records/SerieARecords.h"
#include "db/teams/Rosters.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qvr {

frmImpRosa::frmImpRosa(ui::Ui &ui, const RegoleMercato &regole, const RosaImportata &rosa,
                       const QList<GiocatoreRuolo> &archivio, QWidget *parent)
    : QDialog(parent)
    , m_ui(ui)
    , m_regole(regole)
    , m_trovati(rosa.trovati)
    , m_nonTrovati(rosa.nonTrovati)
{
    setObjectName(QStringLiteral("frmImpRosa"));
    setWindowTitle(QStringLiteral("Importazione Rosa"));
    setModal(true);
    setMinimumSize(513, 432); // 7695 by 6480 twips
    // The widgets are created without a parent; they get one when the layouts they join are
    // installed, and are then destroyed with the dialog.
    lstSet = named(new QListWidget, "lstSet");
    lstSet->setToolTip(QStringLiteral("Selezione dei giocatori da importare"));
    // In this mode a plain click toggles a row and leaves the others as they are, so no modifier
    // key is needed.
    lstSet->setSelectionMode(QAbstractItemView::MultiSelection);
    lstNonT = named(new QListWidget, "lstNonT");
    lstNonT->setToolTip(QStringLiteral("Giocatori non trovati"));
    cmbGioc = named(new QComboBox, "cmbGioc");
    cmbGioc->setToolTip(QStringLiteral("Nome attuale del giocatore"));
    btnTutti = named(new QPushButton(QStringLiteral("Tutti")), "btnTutti");
    btnNessuno = named(new QPushButton(QStringLiteral("Nessuno")), "btnNessuno");
    btnImporta = named(new QPushButton(QStringLiteral("Importa &come...")), "btnImporta");
    btnImporta->setToolTip(QStringLiteral("Importa il giocatore selezionato con il nome..."));
    btnImporta->setEnabled(false);
    optIncrementa = named(new QRadioButton(QStringLiteral("Incrementa")), "optIncrementa");
    optDecrementa = named(new QRadioButton(QStringLiteral("Decrementa")), "optDecrementa");
    // One of the two options is set from the start. As radio buttons in the same group box they
    // exclude each other, so one stays set.
    optIncrementa->setChecked(true);
    chkAncheDatiSquadra = named(new QCheckBox(QStringLiteral("Importa anche i dati della fantasquadra")),
                                "chkAncheDatiSquadra");
    chkAncheDatiSquadra->setToolTip(QStringLiteral("Importa anche nome squadra, nome presidente, email..."));
    std::tie(btnOk, btnAnnulla, btnHelp) = CreaPulsantiRisposta();
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(12100); });

    // Rows are added in list order, and this is what lets scelti use the row number as an index.
    // They start unselected.
    for (const GiocatoreImportato &g : m_trovati)
        lstSet->addItem(g.testo);
    for (const GiocatoreImportato &g : m_nonTrovati)
        lstNonT->addItem(g.testo);
    // Starts at 1, so element 0 is not offered. An archive with one element or none leaves the
    // combo empty with index -1, which ImportaCome refuses. The ID, role and name stored with the
    // entry are read back by position, so their order must match there.
    for (qsizetype i = 1; i < archivio.size(); ++i)
        cmbGioc->addItem(archivio[i].Nome.trimmed() + QStringLiteral(" [") + LetteraRuolo(int(archivio[i].Ruolo)) + u']',
                         QVariantList{archivio[i].ID, archivio[i].Ruolo, archivio[i].Nome.trimmed()});
    cmbGioc->setCurrentIndex(cmbGioc->count() > 0 ? 0 : -1);

    auto *spiegazione = new QLabel(QStringLiteral("Seleziona i giocatori della squadra da importare: a questi giocatori "
                                                  "verrà automaticamente aumentata (o diminuita) la durata del contratto "
                                                  "di un anno."));
    spiegazione->setWordWrap(true);
    auto *trovati = named(new QGroupBox(QStringLiteral("Gioca&tori trovati")), "Frame1");
    auto *t = new QVBoxLayout(trovati);
    auto *testoTrovati = new QLabel(QStringLiteral("Questi giocatori della lega precedente sono presenti anche "
                                                   "nell'archivio di A attuale."));
    testoTrovati->setWordWrap(true);
    t->addWidget(testoTrovati);
    t->addWidget(lstSet, 1);
    auto *tutti = new QHBoxLayout;
    tutti->addWidget(btnTutti);
    tutti->addWidget(btnNessuno);
    tutti->addStretch();
    t->addLayout(tutti);
    auto *nonTrovati = named(new QGroupBox(QStringLiteral("Giocatori &non trovati")), "Frame2");
    auto *n = new QVBoxLayout(nonTrovati);
    auto *testoNonTrovati = new QLabel(QStringLiteral(
        "Questi giocatori della lega precedente non sono stati trovati nell'archivio di A attuale (o perché non ci sono "
        "o perché sono presenti con un nome diverso). Puoi importarli con un altro nome o non importarli."));
    testoNonTrovati->setWordWrap(true);
    n->addWidget(testoNonTrovati);
    n->addWidget(lstNonT, 1);
    n->addWidget(cmbGioc);
    n->addWidget(btnImporta);
    auto *contratto = named(new QGroupBox(QStringLiteral("Contratto")), "fraContratto");
    auto *c = new QHBoxLayout(contratto);
    c->addWidget(optIncrementa);
    c->addWidget(optDecrementa);
    auto *liste = new QHBoxLayout;
    liste->addWidget(trovati, 1);
    liste->addWidget(nonTrovati, 1);
    auto *opzioni = new QHBoxLayout;
    opzioni->addWidget(contratto);
    opzioni->addWidget(chkAncheDatiSquadra);
    opzioni->addStretch();
    QHBoxLayout *pulsanti = RigaADestra({btnOk, btnAnnulla, btnHelp});
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(spiegazione);
    tutto->addLayout(liste, 1);
    tutto->addLayout(opzioni);
    tutto->addLayout(pulsanti);
    resize(640, 480);

    connect(btnTutti, &QPushButton::clicked, this, [this] { lstSet->selectAll(); });
    connect(btnNessuno, &QPushButton::clicked, this, [this] { lstSet->clearSelection(); });
    // The button is enabled by the first click on a player and is not disabled again, so
    // ImportaCome checks for a current row itself.
    connect(lstNonT, &QListWidget::itemClicked, this, [this] { btnImporta->setEnabled(true); });
    connect(btnImporta, &QPushButton::clicked, this, [this] { ImportaCome(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { reject(); });
}

// Returns the selected players in list order. Those added through ImportaCome are included once
// their rows are selected.
QList<GiocatoreImportato> frmImpRosa::scelti() const
{
    QList<GiocatoreImportato> s;
    for (int i = 0; i < lstSet->count(); ++i)
        if (lstSet->item(i)->isSelected())
            s << m_trovati[i];
    return s;
}

void frmImpRosa::ImportaCome()
{
    const int riga = lstNonT->currentRow();
    if (riga < 0)
        return;
    if (cmbGioc->currentIndex() < 0) {
        m_ui.exclamation(QStringLiteral("Seleziona il nome di importazione."));
        return;
    }
    if (!m_ui.askYesNo(QStringLiteral("Importare il giocatore ") + lstNonT->item(riga)->text().trimmed()
                       + QStringLiteral(" come ") + cmbGioc->currentText().trimmed() + u'?'))
        return;
    // Positions 0, 1 and 2 are the ID, role and name put in by the constructor. The new record is
    // built before the old one is removed, while riga still points to it.
    const QVariantList dati = cmbGioc->currentData().toList();
    const GiocatoreImportato g =
        ImportaComeAltro(m_nonTrovati[riga], dati.value(0).toInt(), quint8(dati.value(1).toInt()), dati.value(2).toString());
    // Appended at the end of both the data and the list: with ten players found, the new one gets
    // index 10 in each. Its row is not selected, so the user still has to pick it.
    m_trovati << g;
    lstSet->addItem(g.testo);
    m_nonTrovati.removeAt(riga);
    // takeItem hands ownership back to the caller, so the item has to be deleted here. The same
    // row leaves both sides, which keeps the later ones aligned.
    delete lstNonT->takeItem(riga);
}

void frmImpRosa::onOk()
{
    // An empty text means there is no objection. Otherwise the dialog stays open with its
    // selection intact, so the user can deselect players and try again.
    const QString avviso = AvvisoTroppiGiocatori(m_regole, scelti());
    if (!avviso.isEmpty()) {
        m_ui.exclamation(avviso);
        return;
    }
    accept();
}

} // namespace qvr
