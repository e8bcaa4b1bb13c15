/*
 * Edits one Serie A matchday in a four-column grid, one match per row, and hands the result on as
 * a GiornataComposta. prepara loads the teams and the stored matches into the controls, the dialog
 * runs, and composta reads the controls back. prepara must come first, since it fills the tables
 * that turn combo positions into team IDs. The hidden chkRetVal carries the outcome from the
 * button pressed to composta, and modifica strings the steps together and stores the answer.
 */
#include "matchday/gui/frmModGiornataDiA.h"

#include "common/MouseInAttesa.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaModGiornataDiA = 11200;

} // namespace THIS_FILE
} // namespace

frmModGiornataDiA::frmModGiornataDiA(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmModGiornataDiA"), posizioni, ui, parent)
    , m_db(db)
{
    setWindowTitle(QStringLiteral("Modifica giornata di A"));
    setSizeGripEnabled(true);
    lblGio = named(new QLabel(this), "lblGio");
    QFont grassetto = lblGio->font();
    grassetto.setBold(true);
    lblGio->setFont(grassetto);
    chkGiocata = named(new QCheckBox(QStringLiteral("&Questa giornata è già stata giocata"), this), "chkGiocata");
    grdGio = named(new grid::GridView(this), "grdGio");
    chkRetVal = named(new QCheckBox(this), "chkRetVal");
    chkRetVal->setTristate(true);
    chkRetVal->hide();

    grid::Grid &g = grdGio->grid();
    g.setMaxCols(4);
    g.setMaxRows(0);
    const char *titoli[] = {"Casa", "Fuori", "GolC", "GolF"};
    const double larghezze[] = {16, 16, 6, 6};
    for (int c = 1; c <= 4; ++c) {
        g.SetText(c, 0, QString::fromLatin1(titoli[c - 1]));
        g.setColWidth(c, larghezze[c - 1]);
    }
    g.setDisplayRowHeaders(false);

    auto *intestazione = new QHBoxLayout;
    intestazione->addWidget(new QLabel(QStringLiteral("Giornata:"), this));
    intestazione->addWidget(lblGio);
    intestazione->addStretch();
    QHBoxLayout *pulsanti = rigaPulsanti(THIS_FILE::kGuidaModGiornataDiA);
    btnNulla = named(new QPushButton(QStringLiteral("Ok, &no inc."), this), "btnNulla");
    btnNulla->setToolTip(QStringLiteral("Salva giornata senza incontri"));
    pulsanti->insertWidget(pulsanti->indexOf(m_btnAnnulla), btnNulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(intestazione);
    layout->addWidget(chkGiocata);
    layout->addWidget(grdGio, 1);
    layout->addLayout(pulsanti);
    resize(460, 420);

    connect(chkGiocata, &QCheckBox::toggled, this, &frmModGiornataDiA::onGiocata);
    // The partial state has to be set before conferma(), because confermabile recognises this
    // button by it and then lets the grid pass unchecked.
    connect(btnNulla, &QPushButton::clicked, this, [this] {
        chkRetVal->setCheckState(Qt::PartiallyChecked);
        conferma();
    });
    ripristinaPosizione();
}

// Reads everything from the archive before touching a control, so a failed read leaves the window
// as it was. For a new matchday just the team list is read, and the match lists stay empty.
bool frmModGiornataDiA::prepara(qint16 giornata, bool nuova)
{
    QList<VoceSquadraDiA> squadre;
    QList<qint32> idCasa, idFuori;
    QList<qint16> golCasa, golFuori;
    cGiornataDiA riga;
    riga.Giornata = quint8(giornata);
    try {
        ListaSquadreSerieA(m_db, squadre);
        if (!nuova) {
            if (!LeggiGiornataDiA(m_db, riga))
                return false;
            ListaIncontriGiornataDiA(m_db, idCasa, idFuori, golCasa, golFuori, giornata);
        }
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmModGiornataDiA"));
        return false;
    }
    QStringList nomi;
    m_idDaPosizione.clear();
    m_posizioneDaId.clear();
    // The list is used from index 1, so n doubles as the team's position. The combo entries count
    // from 0: the team at position 1 is entry 0, hence the - 1 and + 1 wherever the two meet.
    for (qsizetype n = 1; n < squadre.size(); ++n) {
        m_idDaPosizione.insert(int(n), squadre[n].ID);
        m_posizioneDaId.insert(squadre[n].ID, int(n));
        nomi.append(squadre[n].Nome);
    }
    const int numeroSquadre = int(nomi.size());
    grid::Grid &g = grdGio->grid();
    // Two teams to a match, rounded up: 20 teams give 10 rows, and 19 also give 10, the last with
    // one side to spare.
    const int righe = (numeroSquadre + 1) / 2;
    g.setMaxRows(righe);
    for (int c = 1; c <= 2; ++c) {
        g.setCol(c);
        g.setRow(-1);
        g.setCellType(grid::CellType::ComboBox);
        g.setTypeComboBoxList(nomi);
        for (int r = 1; r <= righe; ++r) {
            g.setRow(r);
            // Entry -1 leaves the combo without a choice, so teams from an earlier fill do not
            // linger.
            g.setTypeComboBoxCurSel(-1);
        }
    }
    for (int c = 3; c <= 4; ++c) {
        g.setCol(c);
        g.setRow(-1);
        g.setCellType(grid::CellType::Integer);
        g.setTypeNumberMin(0);
        g.setTypeNumberMax(99);
        g.setTypeHAlign(grid::AlignCenter);
    }
    chkGiocata->setChecked(nuova ? false : riga.Giocata);
    // Called directly because setChecked emits toggled just when the state changes: a box that was
    // already unticked would leave the goal cells untouched. It must run before the loop below, as
    // it overwrites every goal.
    onGiocata();
    lblGio->setText(QString::number(giornata));
    // The match lists too are used from index 1, which makes k the grid row; matches beyond the
    // rows available are not shown.
    for (qsizetype k = 1; k < idCasa.size() && k <= righe; ++k) {
        const int r = int(k);
        g.setRow(r);
        g.setCol(1);
        // An ID missing from the team list gives position 0, hence entry -1: the cell shows no
        // team.
        g.setTypeComboBoxCurSel(posizioneDaId(idCasa[k]) - 1);
        g.setCol(2);
        g.setTypeComboBoxCurSel(posizioneDaId(idFuori[k]) - 1);
        if (riga.Giocata) {
            g.SetText(3, r, int(golCasa[k]));
            g.SetText(4, r, int(golFuori[k]));
        } else {
            g.SetText(3, r, QString());
            g.SetText(4, r, QString());
        }
    }
    return true;
}

void frmModGiornataDiA::onGiocata()
{
    // Ticking sets every goal to 0; unticking blanks them.
    grid::Grid &g = grdGio->grid();
    for (int r = 1; r <= g.MaxRows(); ++r)
        for (int c = 3; c <= 4; ++c) {
            if (chkGiocata->isChecked())
                g.SetText(c, r, 0);
            else
                g.SetText(c, r, QString());
        }
}

// The rows are copied whatever the outcome, so the reader must look at esito first: after a cancel
// the matches are still listed, but esito is Nulla.
GiornataComposta frmModGiornataDiA::composta() const
{
    GiornataComposta risultato;
    switch (chkRetVal->checkState()) {
    case Qt::Checked:
        risultato.esito = EsitoGiornata::Incontri;
        break;
    case Qt::PartiallyChecked:
        risultato.esito = EsitoGiornata::SenzaIncontri;
        break;
    default:
        risultato.esito = EsitoGiornata::Nulla;
        break;
    }
    risultato.giocata = chkGiocata->isChecked();
    const grid::Grid &g = grdGio->grid();
    for (int r = 1; r <= g.MaxRows(); ++r) {
        IncontroComposto i;
        // A combo without a choice has listIndex -1, which becomes position 0; no team has that
        // position, so the ID comes out as 0.
        i.idCasa = idDaPosizione(g.cell(1, r).listIndex + 1);
        i.idFuori = idDaPosizione(g.cell(2, r).listIndex + 1);
        // Blank goals are read as 0, so an unplayed match and a played 0-0 look alike here;
        // giocata tells them apart.
        i.golCasa = qint16(g.GetNumber(3, r).value_or(0));
        i.golFuori = qint16(g.GetNumber(4, r).value_or(0));
        risultato.incontri.append(i);
    }
    return risultato;
}

bool frmModGiornataDiA::confermabile()
{
    // "Ok, no inc." stores the matchday without matches, whatever the grid holds.
    if (chkRetVal->checkState() == Qt::PartiallyChecked)
        return true;
    MouseInAttesa attesa(m_ui);
    const grid::Grid &g = grdGio->grid();
    QList<QString> testi;
    QList<int> indici;
    // Collected column by column: with 10 rows, items 0 to 9 are the home teams and 10 to 19 the
    // away teams. Texts and indexes share the same order.
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= g.MaxRows(); ++r) {
            testi.append(g.GetText(c, r));
            indici.append(g.cell(c, r).listIndex);
        }
    const QString errore = VerificaGiornata(testi, indici);
    if (!errore.isEmpty()) {
        m_ui.exclamation(errore);
        return false;
    }
    chkRetVal->setCheckState(Qt::Checked);
    return true;
}

void frmModGiornataDiA::annullamento()
{
    chkRetVal->setCheckState(Qt::Unchecked);
}

std::optional<EsitoGiornata> frmModGiornataDiA::modifica(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui,
                                                         qint16 giornata, bool nuova, QWidget *parent)
{
    MouseInAttesa attesa(ui);
    frmModGiornataDiA finestra(db, posizioni, ui, parent);
    if (!finestra.prepara(giornata, nuova))
        return std::nullopt;
    finestra.exec();
    const GiornataComposta composta = finestra.composta();
    // Also reached after a cancel; the outcome inside composta is what tells the storing function
    // to change nothing.
    const bool ok = MemorizzaGiornataComposta(db, giornata, nuova, composta);
    if (!ok)
        return std::nullopt;
    return composta.esito;
}

} // namespace qvr
