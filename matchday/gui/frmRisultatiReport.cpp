// The results report of the matchday on show: the matches, the model and the destination
// chosen in the print dialog, the sheet built by choosing each match again, then printed,
// exported as HTML, Excel or tab-separated text, or mailed.
#include "common/MouseInAttesa.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "matchday/archive/OutputArchivio.h"
#include "matchday/gui/frmRisultati.h"
#include "matchday/results/ReportRisultati.h"
#include "output/PrintSequence.h"
#include "output/reports/CorniceReport.h"
#include "output/gui/frmPreview.h"
#include "output/gui/StampaDaDialogo.h"
#include "output/gui/frmStampa.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace qvr {

void frmRisultati::impostaReport(ServiziReportRisultati servizi)
{
    m_report = std::move(servizi);
    btnStampa->setEnabled(true);
    btnEsporta->setEnabled(true);
    btnInvia->setEnabled(bool(m_report.inviaPosta));
}

frmStampa &frmRisultati::finestraStampa()
{
    if (!m_stampa) {
        if (!m_report.stampante && !m_stampantePropria)
            m_stampantePropria = std::make_unique<grid::QtPrintEngine>();
        m_stampa = std::make_unique<frmStampa>(m_report.stampante ? *m_report.stampante : *m_stampantePropria,
                                               m_posizioni, m_ui, this);
        m_stampa->OffriOttimizzazioneHtml(m_report.cartellaProgramma);
    }
    return *m_stampa;
}

frmPreview &frmRisultati::finestraAnteprima()
{
    if (!m_anteprima)
        m_anteprima = std::make_unique<frmPreview>(m_posizioni, m_ui, this);
    return *m_anteprima;
}

void frmRisultati::StampaEsportaRisultati(int operazione)
{
    if (m_risultati.NumeroVoci() == 0)
        return;
    MouseInAttesa attesa(m_ui);
    frmStampa &dialogo = finestraStampa();
    dialogo.lstIncR->clear();
    dialogo.cmbComp->clear();
    QList<cCompetizione> competizioni;
    ListaCompetizioni(m_db, competizioni);
    for (const cCompetizione &c : competizioni)
        dialogo.cmbComp->addItem(c.Nome, c.ID);
    dialogo.cmbComp->setCurrentIndex(dialogo.cmbComp->count() > 0 ? 0 : -1);
    if (dialogo.cmbTipoStampaRis->currentIndex() < 0)
        dialogo.cmbTipoStampaRis->setCurrentIndex(0);
    dialogo.optTuttiRis->setChecked(true);
    for (int p = 0; p < cmbIncontro->count(); ++p) {
        auto *voce = new QListWidgetItem(cmbIncontro->itemText(p));
        voce->setData(frmStampa::kItemData, m_risultati.IncontroVoce(p).IDCompetizione);
        dialogo.lstIncR->addItem(voce);
    }
    dialogo.txtTipo->setText(QStringLiteral("4"));
    if (operazione >= 1 && operazione <= 3)
        dialogo.cmbSel->setCurrentIndex(
            output::destinazioneIniziale(output::Operazione(operazione), m_report.opzioni ? *m_report.opzioni : Opzioni{}));
    dialogo.exec();
    if (dialogo.txtRetval->text() != QLatin1String("True"))
        return;
    repaint();
    const int destinazione = dialogo.cmbSel->currentIndex();

    QList<bool> incluse;
    if (!dialogo.optTuttiRis->isChecked())
        for (int p = 0; p < dialogo.lstIncR->count(); ++p)
            incluse << dialogo.lstIncR->item(p)->isSelected();
    grid::Grid &foglio = *m_grdPrint;
    PreparaFoglioReport(foglio);
    const int righe = StampaReportRisultati(m_risultati, m_risultati.Contesto(), foglio, incluse,
                                            std::max(0, dialogo.cmbTipoStampaRis->currentIndex()));
    // The window shows the last match the report chose, as after the user's own choice.
    if (m_risultati.Scelta() >= 0)
        cmbIncontro->setCurrentIndex(m_risultati.Scelta());
    mostraIncontro();
    if (righe < 0) {
        m_ui.exclamation(m_risultati.Errore().value_or(QString()) + QStringLiteral("\nIl report non è stato prodotto."));
        return;
    }

    QString nomeLega, stagione, anno;
    try {
        nomeLega = GetParametroLega(m_db, ParametroLega::Nome).toString();
        stagione = GetParametroLega(m_db, ParametroLega::Stagione).toString();
        anno = GetParametroLega(m_db, ParametroLega::AnnoArchivio).toString();
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmRisultati"));
        return;
    }
    const output::PaginaStampa pagina{IntestazioneRisultati(nomeLega, anno, stagione), QStringLiteral(" - Risultati"),
                                      true};
    const qint16 giornata = m_risultati.Giornata();
    if (destinazione == 0) {
        if (!m_report.stampante && !m_stampantePropria)
            m_stampantePropria = std::make_unique<grid::QtPrintEngine>();
        output::StampaDaDialogo(foglio, dialogo, m_report.stampante ? *m_report.stampante : *m_stampantePropria, pagina,
                                [this](grid::Grid &s) { return finestraAnteprima().mostra(s); }, m_ui);
    } else if (destinazione <= 9) {
        output::IntestaFoglioEsportato(foglio, pagina);
        const QString nomeFile =
            NomeFileRisultati(nomeLega, giornata, output::EstensioneFormato(FormatoDestinazione(destinazione)));
        ServiziOutputArchivio servizi{m_ui, m_db.cartellaDati().percorso(), m_report.cartellaProgramma,
                                      m_report.opzioni ? m_report.opzioni->EsportazioniCartella : QString(),
                                      m_report.inviaPosta};
        servizi.foglioExcel = QStringLiteral("Risultati") + QString::number(giornata);
        servizi.testoPosta = QStringLiteral("Risultati calcolati con Quorvane in allegato");
        EsportaInviaArchivio(foglio, destinazione, dialogo.chkOptimizeHTML->isChecked(), nomeFile,
                             OggettoRisultati(nomeLega, giornata), servizi);
    }
}

} // namespace qvr
