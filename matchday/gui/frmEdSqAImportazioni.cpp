// The archive editor's imports: the roster file of the chosen matchday, another player
// archive of the season, and price lists dropped on the drop area or pasted into it.
#include "common/MouseInAttesa.h"
#include "common/gui/frmSelezione.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "matchday/archive/ImportaRose.h"
#include "matchday/archive/UnioneArchivi.h"
#include "matchday/gui/AvanzamentoQt.h"
#include "matchday/gui/frmEdSqA.h"
#include "matchday/gui/frmImportazione.h"
#include "matchday/gui/frmListaNonTrovati.h"
#include "platform/codec/Cp1252.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QUrl>

#include <algorithm>

namespace qvr {

void frmEdSqA::importaRose()
{
    MouseInAttesa attesa(m_ui);
    SceltaImportazioneQt sceltaQt(m_posizioni, m_ui, this);
    ListaNonTrovatiQt listaQt(m_posizioni, m_ui, this);
    AvanzamentoQt avanzamento(lblFase, prcImport, EclipseBar2, this);
    ServiziImportaRose servizi{m_servizi.sceltaImportazione ? *m_servizi.sceltaImportazione : sceltaQt,
                               m_servizi.listaNonTrovati ? *m_servizi.listaNonTrovati : listaQt, avanzamento,
                               m_servizi.chiavi};
    const EsitoImportaRose esito =
        ImportaRose(m_db, servizi, giornataScelta(), m_esteso, m_idSerieMinore, m_idSerieEstera, m_idEliminata);
    if (esito == EsitoImportaRose::Importato && !fallito())
        CaricaGiocatoriSquadra(false);
    m_esteso = false;
    fallito();
}

void frmEdSqA::importaArchivio()
{
    MouseInAttesa attesa(m_ui);
    int trovati = 0;
    QList<ArchivioCandidato> candidati;
    try {
        candidati = ArchiviDaImportare(m_db, trovati);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
        fallito();
        return;
    }
    if (trovati < 2) {
        m_ui.exclamation(QStringLiteral("Non ci sono altri archivi in questo anno calcistico."));
        return;
    }
    DomandaSelezione domanda;
    domanda.richiesta = QStringLiteral("Seleziona l'Archivio Giocatori da importare");
    for (const ArchivioCandidato &c : std::as_const(candidati))
        domanda.voci.append({c.nome, c.indice});
    domanda.titolo = QStringLiteral("Selezione Archivio");
    const std::optional<qint32> sceltoIndice = ScegliVoce(m_posizioni, m_ui, this, domanda);
    if (!sceltoIndice)
        return;
    const int indice = *sceltoIndice;
    const auto scelto = std::find_if(candidati.cbegin(), candidati.cend(),
                                     [indice](const ArchivioCandidato &c) { return c.indice == indice; });
    if (scelto == candidati.cend())
        return;
    lblFase->show();
    EclipseBar2->show();
    repaint();
    AvanzamentoQt avanzamento(lblFase, prcImport, EclipseBar2, this);
    ImportaArchivioA(m_db, scelto->nome, [&avanzamento](const QString &f) { avanzamento.fase(f); }, avanzamento);
    prcImport->setValue(0);
    lblFase->hide();
    EclipseBar2->hide();
    if (fallito())
        return;
    // The editor shows the archive as the import left it.
    try {
        riempiSquadre();
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
    }
    riempiGiornate();
    {
        const QSignalBlocker blocco(cmbGior);
        selezionaGiornataIniziale();
    }
    if (cmbSq->count() > 0) {
        {
            const QSignalBlocker blocco(cmbSq);
            cmbSq->setCurrentIndex(0);
        }
        sceltaSquadra();
    }
    fallito();
}

void frmEdSqA::ImportaCostiRuoliDaTesto(const QString &testo)
{
    if (!m_servizi.importaCrediti)
        return;
    MouseInAttesa attesa(m_ui);
    const std::optional<QList<PrezzoRuolo>> righe = m_servizi.importaCrediti(testo);
    if (righe) {
        for (const PrezzoRuolo &r : *righe) {
            if (r.idGiocatore == 0)
                continue;
            cGiocatoreA g;
            g.ID = r.idGiocatore;
            if (!LeggiGiocatoreA(m_db, g)) {
                fallito();
                return;
            }
            // The price is one byte: a price out of its range is held in it.
            g.CostoDudud = quint8(std::clamp(r.costo, 0, 255));
            g.Ruolo = quint8(std::clamp(r.ruolo, 1, 4));
            if (!AggiornaGiocatoreA(m_db, g)) {
                fallito();
                return;
            }
        }
        CaricaGiocatoriSquadra(false);
    }
}

void frmEdSqA::incollaAppunti()
{
    if (!m_servizi.importaCrediti)
        return;
    if (!m_ui.askYesNo(QStringLiteral("Incollare il contenuto degli appunti?")))
        return;
    const QMimeData *appunti = QApplication::clipboard()->mimeData();
    if (!appunti || !appunti->hasText()) {
        m_ui.exclamation(QStringLiteral("Impossibile importare dagli appunti. Gli appunti devono essere in formato testo."));
        return;
    }
    ImportaCostiRuoliDaTesto(appunti->text());
    grdDrop->grid().SetText(1, 1, QString());
}

bool frmEdSqA::eventoDrop(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *trascina = static_cast<QDropEvent *>(event);
        const QMimeData *dati = trascina->mimeData();
        if (!m_servizi.importaCrediti || !(dati->hasText() || dati->hasUrls()))
            return false;
        // Files are always copied: the dropped file stays where it is.
        trascina->setDropAction(dati->hasUrls() || trascina->modifiers().testFlag(Qt::ControlModifier)
                                    ? Qt::CopyAction
                                    : Qt::MoveAction);
        trascina->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *rilascio = static_cast<QDropEvent *>(event);
        const QMimeData *dati = rilascio->mimeData();
        QString testo;
        if (dati->hasUrls()) {
            QFile file(dati->urls().first().toLocalFile());
            if (file.open(QIODevice::ReadOnly))
                testo = codec::fromUtf8OrCp1252(file.readAll());
        } else if (dati->hasText()) {
            testo = dati->text();
        } else {
            return false;
        }
        rilascio->setDropAction(dati->hasUrls() ? Qt::CopyAction : rilascio->proposedAction());
        rilascio->accept();
        grdDrop->grid().SetText(1, 1, testo);
        ImportaCostiRuoliDaTesto(testo);
        grdDrop->grid().SetText(1, 1, QString());
        return true;
    }
    default:
        return false;
    }
}

} // namespace qvr
