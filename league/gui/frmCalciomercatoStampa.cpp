// The roster sheet of the market window: one block per team (all teams, one division's, or
// the selected team's), printed with its optional preview, exported as HTML, Excel or
// tab-separated text, or mailed. The window walks through the team list to load each team.
#include "league/gui/frmCalciomercato.h"

#include "common/MouseInAttesa.h"
#include "common/Paths.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "matchday/archive/OutputArchivio.h"
#include "output/PrintRoster.h"
#include "output/PrintSequence.h"
#include "output/reports/CorniceReport.h"
#include "output/gui/StampaDaDialogo.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridPicture.h"
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qvr {

// The inner trim cleans the league name before the file-name check, and the outer one drops the
// space after "Rose" when nothing is left of the name. OutputRose adds the extension.
QString NomeFileRose(const QString &nomeLega)
{
    return QString(QStringLiteral("Rose ") + NomeFileValido(nomeLega.trimmed())).trimmed();
}

// The three values are trimmed, and each stands between its own /fb1 and /fb0, so the fixed words
// around them stay outside the marked stretches.
QString IntestazioneRose(const QString &nomeLega, const QString &anno, const QString &stagione)
{
    return QStringLiteral("/fi0 - Rose /fb1") + nomeLega.trimmed() + QStringLiteral("/fb0 anno /fb1") + anno.trimmed()
        + QStringLiteral("/fb0, Stagione /fb1") + stagione.trimmed() + QStringLiteral("/fb0");
}

QString OggettoPostaRose(const QString &nomeLega)
{
    return QStringLiteral("Rose fantasquadre [") + nomeLega.trimmed() + u']';
}

namespace {
namespace THIS_FILE {

// The two sheets' design: eight columns, no grid lines or headers, text running over.
void preparaFoglioRose(grid::Grid &g)
{
    // Going down to zero rows first discards what an earlier run left, so the first block starts
    // on one blank row.
    g.setMaxRows(0);
    g.setMaxRows(1);
    g.setMaxCols(8);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    g.setGridShowHoriz(false);
    g.setGridShowVert(false);
    g.setPrintGrid(false);
    g.setAllowCellOverflow(true);
    // One width per column, in order: the array counts from 0 and the grid's columns from 1. Its
    // length has to stay in step with setMaxCols(8) and the loop's limit.
    const double larghezze[] = {1, 14, 16, 16, 12, 7, 7, 16};
    for (int c = 1; c <= 8; ++c)
        g.setColWidth(c, larghezze[c - 1]);
}

} // namespace THIS_FILE
} // namespace

// Encodes the shirt picture now on display, so it belongs to the right team only once that team
// has been loaded in the window.
QByteArray frmCalciomercato::immagineMaglia() const
{
    return grid::encodePicture(picMaglietta->pixmap().toImage());
}

// Created at first use and then kept, so the user's choices in the dialog carry over to the next
// run, and the HTML optimisation is offered to it just once.
frmStampa &frmCalciomercato::finestraStampa()
{
    if (!m_stampa) {
        m_stampa = std::make_unique<frmStampa>(stampante(), m_posizioni, m_db.ui(), this);
        m_stampa->OffriOttimizzazioneHtml(m_servizi.cartellaProgramma);
    }
    return *m_stampa;
}

// An engine supplied through m_servizi takes precedence and stays owned by its supplier; otherwise
// the window makes one of its own at first need and keeps it.
grid::QtPrintEngine &frmCalciomercato::stampante()
{
    if (m_servizi.stampante)
        return *m_servizi.stampante;
    if (!m_stampantePropria)
        m_stampantePropria = std::make_unique<grid::QtPrintEngine>();
    return *m_stampantePropria;
}

// Runs in a fixed order: set up the dialog and show it, read the league's details, fill the sheet
// block by block, then print or export it. A cancelled dialog or a database error ends it before
// any output. An `operazione` outside 1 to 3 leaves the destination as it was last time.
void frmCalciomercato::OutputRose(int operazione)
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    frmStampa &dialogo = finestraStampa();
    dialogo.txtTipo->setText(QStringLiteral("1"));
    if (operazione >= 1 && operazione <= 3)
        dialogo.cmbSel->setCurrentIndex(output::destinazioneIniziale(output::Operazione(operazione), m_opzioni));
    const bool haDivisioni = !m_divisioni.isEmpty();
    // The dialog outlives the call, so its division list is rebuilt each time from the present
    // divisions.
    dialogo.cmbDivRose->clear();
    dialogo.optDivRose->setEnabled(haDivisioni);
    dialogo.cmbDivRose->setEnabled(haDivisioni);
    if (haDivisioni) {
        for (const cDivisione &d : m_divisioni)
            dialogo.cmbDivRose->addItem(d.Nome, d.ID);
        dialogo.cmbDivRose->setCurrentIndex(0);
    } else if (dialogo.optDivRose->isChecked()) {
        // The option has just been disabled; left ticked from an earlier run, it would still
        // select by division.
        dialogo.optTutteRose->setChecked(true);
    }
    dialogo.exec();
    // Without divisions the list gets a single placeholder with ID 0, so that there is a current
    // entry to read below; the next run clears it.
    if (dialogo.cmbDivRose->count() == 0) {
        dialogo.cmbDivRose->addItem(QStringLiteral("div"), 0);
        dialogo.cmbDivRose->setCurrentIndex(0);
    }
    grid::Grid &foglio = m_regole.GestioneEconomicaStileGazzetta ? grdPrintG->grid() : grdPrint->grid();
    // Both sheets shrink to one row, even after a cancel, so neither holds on to the rosters of a
    // previous run.
    grdPrint->grid().setMaxRows(1);
    grdPrintG->grid().setMaxRows(1);
    if (dialogo.txtRetval->text() != QLatin1String("True"))
        return;
    const bool conBilancio = dialogo.chkRoseBilancio->isChecked();
    const bool conSvincolati = dialogo.chkRoseSvinc->isChecked();
    const int destinazione = dialogo.cmbSel->currentIndex();
    QString nomeLega, anno, stagione;
    try {
        nomeLega = GetParametroLega(m_db, ParametroLega::Nome).toString().trimmed();
        stagione = GetParametroLega(m_db, ParametroLega::Stagione).toString().trimmed();
        anno = GetParametroLega(m_db, ParametroLega::AnnoArchivio).toString().trimmed();
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("OutputRose"));
        return;
    }
    // Redraws the window at once, before the loading below keeps the event loop from doing it.
    repaint();
    THIS_FILE::preparaFoglioRose(foglio);
    const bool estesa = m_regole.GestioneEconomicaStileGazzetta;
    // Builds a block from what the window holds at that moment, so the wanted team must already be
    // the current one. It returns the row where the next block starts.
    auto scriviBlocco = [&](int inizio, bool ultima) {
        output::StampaRosaDati dati;
        dati.idSquadra = idSquadraCorrente();
        dati.maglia = immagineMaglia();
        dati.rosa = m_rosa;
        dati.svincolati = m_ceduti;
        dati.infortunati = m_infortunati;
        dati.bilancio = m_movimenti;
        dati.creditiResidui = lblTot->text().toInt();
        return estesa ? output::StampaRosa(m_db, foglio, dati, inizio, ultima, conBilancio, conSvincolati)
                      : output::StampaRosaContratti(m_db, foglio, dati, inizio, ultima, conBilancio, conSvincolati);
    };
    QString nomeBase;
    try {
        if (dialogo.optSelezRose->isChecked()) {
            nomeBase = NomeFileValido(cmbSq->currentText().trimmed()).trimmed();
            // A lone team is both the first block, at row 1, and the last. With no team selected
            // no block is written.
            if (cmbSq->currentIndex() >= 0)
                scriviBlocco(1, true);
        } else {
            nomeBase = NomeFileRose(nomeLega);
            const bool perDivisione = dialogo.optDivRose->isChecked();
            const qint32 divisione = dialogo.cmbDivRose->currentData().toInt();
            int riga = 1;
            for (int i = 0; i < cmbSq->count(); ++i) {
                if (perDivisione) {
                    // The team's division is read from the database before the team is selected,
                    // so teams of other divisions are skipped without being loaded into the
                    // window.
                    cFantasquadra s;
                    s.ID = cmbSq->itemData(i).toInt();
                    LeggiFantasquadra(m_db, s);
                    if (s.IDDIvisione != divisione)
                        continue;
                }
                // The selection has to come before the block, which is written from the data it
                // loads. `riga` then carries the end of one block into the next: if the first
                // returns 30, the second starts at 30.
                cmbSq->setCurrentIndex(i);
                riga = scriviBlocco(riga, i == cmbSq->count() - 1);
            }
        }
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("OutputRose"));
        return;
    }

    // Printing and exporting share this page description, so both carry the same heading.
    const output::PaginaStampa pagina{IntestazioneRose(nomeLega, anno, stagione), QStringLiteral(" - Rose Fantasquadre"),
                                      true};
    if (destinazione == 0) {
        output::StampaDaDialogo(foglio, dialogo, stampante(), pagina, [this](grid::Grid &s) {
            // The preview window is created when first asked for and reused afterwards; its answer
            // goes back to the printing routine.
            if (!m_anteprima)
                m_anteprima = std::make_unique<frmPreview>(m_posizioni, m_db.ui(), this);
            return m_anteprima->mostra(s);
        }, ui);
    } else {
        output::IntestaFoglioEsportato(foglio, pagina);
        // The first export starts from the folder in the options, or from the data folder if none
        // is set. Later ones start from the folder kept in the member.
        if (m_cartellaDestinazione.isEmpty())
            m_cartellaDestinazione = m_opzioni.EsportazioniCartella.isEmpty() ? m_servizi.cartellaDati
                                                                              : m_opzioni.EsportazioniCartella;
        ServiziOutputArchivio servizi{ui, m_servizi.cartellaDati, m_servizi.cartellaProgramma, m_cartellaDestinazione,
                                      m_servizi.inviaPosta};
        servizi.foglioExcel = QStringLiteral("Rose");
        servizi.testoPosta = QStringLiteral("Rose generate con Quorvane in allegato");
        EsportaInviaArchivio(foglio, destinazione, dialogo.chkOptimizeHTML->isChecked(),
                             nomeBase + output::EstensioneFormato(FormatoDestinazione(destinazione)),
                             OggettoPostaRose(nomeLega), servizi);
        // Reads the folder back after the export, so that a change made there becomes the starting
        // point of the next one.
        m_cartellaDestinazione = servizi.cartellaEsportazioni;
    }
}

} // namespace qvr
