/*
 * Shows one line-up in a table and passes the user's edits to m_formazione, which holds the data
 * and does the checks; the widgets are redrawn from it. carica has to succeed before mostra, as it
 * loads the data, creates the rows and draws them through mostraRiga and mostraSostituzioni.
 * Changing a substitute updates the model first, then the counts. The dialog's end goes through
 * confermabile or annullamento, which set m_esito, the value mostra returns. The model numbers
 * rows from 1 and the table from 0, so the code keeps subtracting 1.
 */
#include "matchday/gui/frmRisForm.h"

#include "common/MouseInAttesa.h"
#include "matchday/gui/frmModGioc.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// Rows 1 to 11 may get a substitution list; rows after them show a blank cell there.
constexpr int kPosti = 11;
const QColor kColoreRegolare(0, 128, 0);
const QColor kColoreIrregolare(128, 0, 0);

// Takes red from bits 16-23, green from 8-15 and blue from 0-7: 0x008000 gives (0, 128, 0). Higher
// bits are masked off.
QColor coloreRgb(quint32 rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// The flags leave the cell enabled but neither selectable nor editable. The caller hands the item
// to setItem, and the table then owns it.
QTableWidgetItem *cellaRisultato(const QString &testo, Qt::Alignment allineamento = Qt::AlignCenter)
{
    auto *c = new QTableWidgetItem(testo);
    c->setTextAlignment(allineamento | Qt::AlignVCenter);
    c->setFlags(Qt::ItemIsEnabled);
    return c;
}

} // namespace THIS_FILE
} // namespace

frmRisForm::frmRisForm(LeagueDb &db, const ContestoVoti &contesto, SmartDialogs &posizioni, ui::Ui &ui,
                       QWidget *parent)
    : GenericDialog(QStringLiteral("frmRisForm"), posizioni, ui, parent)
    , m_db(db)
    , m_posizioni(posizioni)
    , m_formazione(db, contesto)
{
    setWindowTitle(QStringLiteral("Formazione"));
    chkSostMan = named(new QCheckBox(QStringLiteral("Attiva &sostituzioni manuali per questa formazione"), this),
                       "chkSostMan");
    // The nine columns and their headings follow the order of the Colonna enum, which the other
    // methods use as indexes; a change in one needs the same change in the other.
    grdForm = named(new QTableWidget(0, 9, this), "grdForm");
    grdForm->setHorizontalHeaderLabels({QStringLiteral("R"), QStringLiteral("M"), QStringLiteral("Giocatore"),
                                        QStringLiteral("Voto"), QStringLiteral("Mod"), QStringLiteral("Tot"), QString(),
                                        QStringLiteral("Sostituito da"), QString()});
    grdForm->verticalHeader()->hide();
    grdForm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdForm->setSelectionMode(QAbstractItemView::NoSelection);
    grdForm->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Widths in characters of the window's font.
    const int carattere = fontMetrics().averageCharWidth();
    // Names are bold: a character of the bold font is wider.
    const double larghezze[] = {2.25, 2.39, 18.6, 5.6, 5.6, 5.6, 0, 15, 0};
    int totale = 0;
    for (int c = 0; c < 9; ++c) {
        // With an average character of 7 pixels, the first column gets int(2.25 * 7 * 1.6) + 10 =
        // 35 pixels.
        const int w = int(larghezze[c] * carattere * 1.6) + 10;
        grdForm->setColumnWidth(c, w);
        // The two columns of width 0 stay hidden and are left out of the sum. The substitution
        // column is counted though it starts hidden, so the minimum width already has room for it
        // when it appears.
        if (larghezze[c] > 0)
            totale += w;
    }
    grdForm->setColumnHidden(ColID, true);
    grdForm->setColumnHidden(ColScelta, true);
    grdForm->setColumnHidden(ColSost, true);
    grdForm->setWordWrap(false);
    const int riga = fontMetrics().height() + 10;
    grdForm->verticalHeader()->setDefaultSectionSize(riga);
    grdForm->setMinimumSize(totale + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8, 20 * riga);

    fraSost = named(new QGroupBox(QStringLiteral("Formazione"), this), "fraSost");
    lblSost = named(new QLabel(fraSost), "lblSost");
    lblMod = named(new QLabel(fraSost), "lblMod");
    auto *conteggi = new QHBoxLayout(fraSost);
    conteggi->addWidget(new QLabel(QStringLiteral("Sostituzioni"), fraSost));
    conteggi->addWidget(lblSost);
    conteggi->addSpacing(24);
    conteggi->addWidget(new QLabel(QStringLiteral("Modulo"), fraSost));
    conteggi->addWidget(lblMod);
    conteggi->addStretch();
    fraSost->hide();

    QHBoxLayout *pulsanti = rigaPulsanti();
    // The window's Guida has no action.
    pulsanti->insertWidget(0, named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp"));

    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(chkSostMan);
    tutto->addWidget(grdForm, 1);
    tutto->addWidget(fraSost);
    tutto->addLayout(pulsanti);

    // Default grade window. It is a replaceable member: the results window overwrites it with its
    // own after construction.
    ModificaGiocatore = [this](qint32 id, qint16 giornata, bool attacco) {
        return frmModGioc::modifica(m_db, m_posizioni, m_ui, id, giornata, attacco, this);
    };
    // clicked is emitted for the user's action and not for setChecked, so the box can be set in
    // carica without writing back to the model.
    connect(chkSostMan, &QCheckBox::clicked, this, [this](bool attivo) {
        m_formazione.ImpostaManuale(attivo);
        mostraSostituzioni();
    });
    restorePlacement();
}

// On failure it returns before touching the table. On success the rows exist before mostraRiga and
// mostraSostituzioni put items in them.
bool frmRisForm::carica(qint32 idLega, qint16 giornataDiA, qint32 idIncontro, qint32 idCompetizione,
                        qint32 idSquadra)
{
    MouseInAttesa attesa(m_ui);
    const bool aperta = m_formazione.Carica(idLega, giornataDiA, idIncontro, idCompetizione, idSquadra);
    if (!aperta)
        return false;
    grdForm->setRowCount(m_formazione.NumeroRighe());
    for (int r = 1; r <= m_formazione.NumeroRighe(); ++r) {
        mostraRiga(r);
        const RigaRisForm &riga = m_formazione.Riga(r);
        // A row without a player has no grade to edit, so it keeps the blank cell that mostraRiga
        // set.
        if (riga.idGiocatore == 0)
            continue;
        auto *pulsante = new QPushButton(grdForm);
        pulsante->setObjectName(QStringLiteral("btnVoto%1").arg(r));
        pulsante->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        pulsante->setToolTip(QStringLiteral("Modifica il voto di ") + riga.nome);
        // r is captured by value, so each button keeps its own 1-based row after the loop has
        // moved on.
        connect(pulsante, &QPushButton::clicked, this, [this, r] { modificaVoto(r); });
        grdForm->setCellWidget(r - 1, ColPulsante, pulsante);
    }
    chkSostMan->setChecked(m_formazione.Manuale());
    mostraSostituzioni();
    return true;
}

// m_esito starts false and turns true when confermabile stores the choices successfully.
bool frmRisForm::mostra()
{
    MouseInAttesa attesa(m_ui);
    m_esito = false;
    exec();
    return m_esito;
}

// Can be called again for a row already shown: setItem deletes the item it replaces. modificaVoto
// relies on this after a correction.
void frmRisForm::mostraRiga(int r)
{
    const RigaRisForm &riga = m_formazione.Riga(r);
    const int i = r - 1;
    auto *ruolo = THIS_FILE::cellaRisultato(riga.ruoloTesto);
    ruolo->setForeground(THIS_FILE::coloreRgb(riga.coloreRuolo));
    grdForm->setItem(i, ColRuolo, ruolo);
    if (riga.idGiocatore == 0)
        grdForm->setItem(i, ColPulsante, THIS_FILE::cellaRisultato(QString()));
    auto *nome = THIS_FILE::cellaRisultato(riga.nome, Qt::AlignLeft);
    QFont carattere = grdForm->font();
    carattere.setBold(riga.titolare);
    carattere.setItalic(riga.nonSchierato);
    nome->setFont(carattere);
    // Starters are bold. Players not fielded are italic and black, the others blue.
    nome->setForeground(riga.nonSchierato ? QColor(Qt::black) : QColor(0, 0, 255));
    grdForm->setItem(i, ColGiocatore, nome);
    auto *voto = THIS_FILE::cellaRisultato(riga.voto);
    voto->setForeground(THIS_FILE::coloreRgb(riga.coloreVoto));
    grdForm->setItem(i, ColVoto, voto);
    auto *mod = THIS_FILE::cellaRisultato(riga.modif);
    QFont corsivo = grdForm->font();
    corsivo.setItalic(true);
    mod->setFont(corsivo);
    grdForm->setItem(i, ColMod, mod);
    auto *tot = THIS_FILE::cellaRisultato(riga.tot);
    QFont grassetto = grdForm->font();
    grassetto.setBold(true);
    tot->setFont(grassetto);
    tot->setForeground(THIS_FILE::coloreRgb(riga.coloreTot));
    grdForm->setItem(i, ColTot, tot);
    grdForm->setItem(i, ColID, THIS_FILE::cellaRisultato(riga.idGiocatore ? QString::number(riga.idGiocatore) : QString()));
    grdForm->setItem(i, ColScelta, THIS_FILE::cellaRisultato(QString::number(riga.sostituto)));
}

// Rebuilds the substitution column from the model, both at loading and when the check box changes
// the mode.
void frmRisForm::mostraSostituzioni()
{
    const bool attivo = m_formazione.Manuale();
    grdForm->setColumnHidden(ColSost, !attivo);
    fraSost->setVisible(attivo);
    // While this is true the lists' handler returns at once, so an index change during the rebuild
    // is not taken for the user's choice.
    m_mostrando = true;
    const QStringList voci = m_formazione.VociSostituzione();
    for (int r = 1; r <= m_formazione.NumeroRighe(); ++r) {
        const RigaRisForm &riga = m_formazione.Riga(r);
        // A cell widget covers the item below it, so the old list must go before a blank cell can
        // show.
        grdForm->removeCellWidget(r - 1, ColSost);
        grdForm->setItem(r - 1, ColScelta, THIS_FILE::cellaRisultato(QString::number(riga.sostituto)));
        // No list when manual mode is off, the row is past the eleventh or it has no player: row
        // 12 gets a blank cell even in manual mode.
        if (!attivo || r > THIS_FILE::kPosti || riga.idGiocatore == 0) {
            grdForm->setItem(r - 1, ColSost, THIS_FILE::cellaRisultato(QString()));
            continue;
        }
        auto *lista = new QComboBox(grdForm);
        lista->setObjectName(QStringLiteral("cmbSost%1").arg(r));
        lista->addItems(voci);
        // Selected before the signal is connected, so showing the stored choice does not store it
        // again.
        lista->setCurrentIndex(riga.voce);
        connect(lista, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, r](int voce) {
            if (m_mostrando)
                return;
            m_formazione.ScegliSostituto(r, voce);
            // The model turns the list entry into a substitute, so the hidden cell is read back
            // from it. The item exists because the loop set it before creating the list.
            grdForm->item(r - 1, ColScelta)->setText(QString::number(m_formazione.Riga(r).sostituto));
            mostraConteggi();
        });
        grdForm->setCellWidget(r - 1, ColSost, lista);
    }
    m_mostrando = false;
    mostraConteggi();
}

// Shows the two figures in green when the model accepts them and in dark red when it does not;
// nothing is blocked here, as confermabile does the refusing.
void frmRisForm::mostraConteggi()
{
    lblSost->setText(QString::number(m_formazione.Sostituzioni()));
    lblMod->setText(m_formazione.Modulo());
    const auto tinta = [](QLabel *l, bool regolare) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, regolare ? THIS_FILE::kColoreRegolare : THIS_FILE::kColoreIrregolare);
        l->setPalette(p);
    };
    tinta(lblSost, m_formazione.SostituzioniAmmesse());
    tinta(lblMod, m_formazione.ModuloAmmesso());
}

void frmRisForm::modificaVoto(int r)
{
    // riga is a reference into the model; mostraRiga fetches the row again after the correction,
    // so the new grade is the one drawn.
    const RigaRisForm &riga = m_formazione.Riga(r);
    if (riga.idGiocatore == 0 || !ModificaGiocatore)
        return;
    MouseInAttesa attesa(m_ui);
    const bool confermato = ModificaGiocatore(riga.idGiocatore, m_formazione.Giornata(), m_formazione.RegolaAttacco());
    if (confermato) {
        m_formazione.CorreggiVoto(r);
        mostraRiga(r);
    }
}

// A failed check shows its message and returns false before anything is stored. Once the checks
// pass it returns true, and the outcome of Conferma travels separately in m_esito.
bool frmRisForm::confermabile()
{
    if (const std::optional<QString> errore = m_formazione.Verifica()) {
        m_ui.exclamation(*errore);
        return false;
    }
    MouseInAttesa attesa(m_ui);
    m_esito = m_formazione.Conferma();
    return true;
}

void frmRisForm::annullamento()
{
    // Annulla, and a close another way, roll the window's level back.
    m_formazione.Annulla();
    m_esito = false;
}

} // namespace qvr
