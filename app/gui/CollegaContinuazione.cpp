#include "app/gui/CollegaContinuazione.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/frmQVR2000.h"
#include "common/OutsidePrograms.h"
#include "common/gui/MuoviBarra.h"
#include "db/core/LeagueList.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "exchange/gui/frmAssociaGiocatori.h"
#include "exchange/gui/frmCalcolaDatiStorici.h"
#include "exchange/gui/frmContinuazioneLega.h"
#include "league/gui/frmSetupLega.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>

namespace qvr {

namespace {
namespace THIS_FILE {

// The window the progress windows belong to: the settings window while it is open.
QWidget *genitore(frmQVR2000 &finestra)
{
    QWidget *modale = QApplication::activeModalWidget();
    return modale ? modale : &finestra;
}

void calcolaStorico(frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    frmCalcolaDatiStorici storico(c.lega, c.competizioni, c.ModoTrabMethod, *c.posizioni, c.ui, genitore(finestra));
    storico.esegui();
    // The progress window leaves the hourglass on when its job ends.
    MouseNormale(c.ui);
}

// The history import's progress on the main window's bar, in place of its status bar.
class AvanzamentoPrincipale : public AvanzamentoAssociazione
{
public:
    explicit AvanzamentoPrincipale(frmQVR2000 &finestra) : m_finestra(finestra) {}
    ~AvanzamentoPrincipale() override
    {
        m_finestra.prcLoad()->hide();
        m_finestra.statusBar()->show();
    }
    void fase(Fase fase, int massimo) override
    {
        static const char *const didascalie[] = {"Caricamento giocatori", "Ricerca associazioni", "Copia dati storici"};
        QProgressBar *barra = m_finestra.prcLoad();
        barra->setFormat(QString::fromLatin1(didascalie[int(fase)]));
        barra->setValue(0);
        barra->setMaximum(std::max(1, massimo));
        m_finestra.statusBar()->hide();
        barra->show();
        barra->repaint();
    }
    void valore(int valore) override
    {
        MuoviBarra(m_finestra.prcLoad(), std::min(valore, m_finestra.prcLoad()->maximum()));
    }

private:
    frmQVR2000 &m_finestra;
};

} // namespace THIS_FILE
} // namespace

std::function<bool(const ContinuazioneLega &)> ContinuazioneStagione(frmQVR2000 &finestra)
{
    return [&finestra](const ContinuazioneLega &dati) {
        ContestoApplicazione &c = finestra.contesto();
        LeagueDb &db = c.lega;
        db.ChiudiLegaCorrente();
        ApriLegaPerNome(db, dati.fileLega, true);
        // A league that did not open has said why; there is no history to compute.
        if (!db.legaAperta())
            return false;
        db.IniziaTransazione();
        THIS_FILE::calcolaStorico(finestra);
        db.ConfermaTransazione();
        db.ChiudiLegaCorrente();

        AssociazioneQt associazione(*c.posizioni, c.ui, THIS_FILE::genitore(finestra));
        frmContinuazioneLega continuazione(db, associazione, *c.posizioni, c.ui, THIS_FILE::genitore(finestra));
        continuazione.txtNomeFileA->setText(dati.fileArchivio);
        continuazione.txtNomeFileLega->setText(dati.fileLega);
        continuazione.txtNuovoNomeFileA->setText(dati.nuovoFileArchivio);
        continuazione.txtNuovoNomeFileLega->setText(dati.nuovoFileLega);
        continuazione.txtNome->setText(dati.nome);
        continuazione.txtNomeArchivio->setText(dati.nomeArchivio);
        continuazione.txtStagione->setText(QString::number(dati.stagione));
        continuazione.txtAnno->setText(QString::number(dati.anno));
        continuazione.esegui();
        // The progress window leaves the hourglass on when its job ends.
        MouseNormale(c.ui);
        return continuazione.txtRetval->text() == u"True";
    };
}

void CollegaStoricoArchivio(ComandiArchivio &comandi, frmQVR2000 &finestra)
{
    comandi.storico.CalcolaDatiStorici = [&finestra] { THIS_FILE::calcolaStorico(finestra); };
    comandi.storico.CopiaDatiStorici = [&finestra](const QString &archivioSorgente, const QString &archivioDestinazione,
                                                   const QString &annoSorgente, const QString &) {
        ContestoApplicazione &c = finestra.contesto();
        const auto inData = [&c](const QString &file) {
            return c.cartellaDati.file(nomi::CartellaLeghe + u'/' + NomeFileNudo(file));
        };
        AssociazioneQt associazione(*c.posizioni, c.ui, &finestra);
        THIS_FILE::AvanzamentoPrincipale avanzamento(finestra);
        CopiaDatiStorici(c.ui, inData(archivioSorgente), inData(archivioDestinazione), annoSorgente, associazione,
                         avanzamento);
    };
}

} // namespace qvr
