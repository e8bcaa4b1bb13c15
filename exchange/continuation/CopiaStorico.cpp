/*
 * Pairs players of two open archives through a dialog and copies the history rows of the confirmed
 * pairs. AssociaECopiaStorico reads the candidates and the old players, offers one row for each
 * old player, and starts writing only after the dialog has returned its pairs. It leaves the
 * transaction to its caller; CopiaDatiStorici is such a caller, opening both files and committing
 * at the end. AssociazioneProposta stands in for the window by answering with the proposals
 * themselves.
 */
#include "exchange/continuation/CopiaStorico.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/SeasonHistory.h"
#include "db/core/SeparateFile.h"
#include "db/records/StatisticsRecords.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

namespace qvr {

void AssociazioneProposta::prepara(const CandidatiAssociazione &)
{
    // Rows of an earlier run are dropped, so the object can be used for another association.
    righe.clear();
}

bool AssociazioneProposta::AggiungiRigaAssociazione(qint32 idVecchio, const QString &nomeVecchio, const QString &,
                                                    const CandidatiAssociazione &candidati)
{
    const PropostaAssociazione proposta = PropostaAssociazione::per(nomeVecchio, candidati);
    // Positions count from 1 and the list from 0: position 3 is element 2, while position 0
    // becomes the identifier -1, which the copy skips.
    const qint32 nuovo = proposta.posizione == 0 ? -1 : candidati.elenco()[proposta.posizione - 1].ID;
    righe.append(CoppiaAssociata{idVecchio, nuovo});
    return proposta.sicura;
}

std::optional<QList<std::optional<CoppiaAssociata>>> AssociazioneProposta::mostra(int quanti)
{
    // The count is kept for whoever reads the object afterwards; the uncertain proposals are
    // returned along with the sure ones, and the result is never a refusal.
    daVerificare = quanti;
    return righe;
}

CandidatiAssociazione LeggiCandidatiAssociazione(dao::Database &nuovo)
{
    QList<CandidatoAssociazione> candidati;
    // The order by name matters: positions refer to it, and among equally long shared beginnings
    // the first in this list is proposed.
    dao::Recordset rs = archivio::leggi(nuovo, QStringLiteral("SELECT ID, Nome FROM GiocatoreA ORDER BY Nome;"));
    for (; !rs.Eof(); rs.MoveNext())
        candidati.append({rs[0].Value().toInt(), rs[1].Value().toString().trimmed()});
    rs.Close();
    return CandidatiAssociazione(std::move(candidati));
}

bool ScriviStoricoArchivio(dao::Database &database, const cStorico &storico)
{
    // Looked up beforehand so that a row already there is an ordinary answer and not a database
    // error; an exception from the lines below is then a real failure.
    if (archivio::esisteChiave(database, QStringLiteral("Storico"), {int(storico.IDGiocatore), int(storico.Anno)}))
        return false;
    dao::Recordset rs = database.OpenRecordset(QStringLiteral("Storico"), dao::dbOpenTable);
    rs.AddNew();
    ScriviCampiStorico(rs, storico);
    rs.Update();
    rs.Close();
    return true;
}

namespace {
namespace THIS_FILE {

struct VecchioGiocatore
{
    qint32 ID = 0;
    QString Nome;
};

// The old archive's players with a history row of the year, by name; a history row whose
// player is not in the archive is not offered.
QList<VecchioGiocatore> giocatoriConStorico(dao::Database &vecchio, qint16 anno)
{
    QList<VecchioGiocatore> giocatori;
    dao::Recordset rs = archivio::leggi(
        vecchio, QStringLiteral("SELECT GiocatoreA.Nome, Storico.IDGiocatore, Storico.Anno FROM Storico INNER JOIN "
                                "GiocatoreA ON Storico.IDGiocatore = GiocatoreA.ID WHERE (((Storico.Anno)=")
                     + archivio::n(anno) + QStringLiteral(")) ORDER By Nome;"));
    for (; !rs.Eof(); rs.MoveNext())
        giocatori.append({rs[1].Value().toInt(), rs[0].Value().toString()});
    rs.Close();
    return giocatori;
}

// The new player's row of the year is replaced by the old player's; the old player's rows of
// other years join where the new archive has none.
void copiaStoricoGiocatore(dao::Database &vecchio, dao::Database &nuovo, qint16 anno, const CoppiaAssociata &coppia)
{
    // Only the row of `anno` is cleared. With year 2023, an old player with 2021, 2022 and 2023
    // and a new one with 2022 and 2023, the new player ends with the old 2021 and 2023 and keeps
    // its own 2022.
    nuovo.Execute(QStringLiteral("DELETE FROM Storico WHERE Anno=") + archivio::n(anno)
                  + QStringLiteral(" AND IDGiocatore=") + archivio::n(coppia.nuovo) + QStringLiteral(";"));
    dao::Recordset rs = archivio::leggi(
        vecchio, QStringLiteral("SELECT * FROM Storico WHERE IDGiocatore=") + archivio::n(coppia.vecchio) + QStringLiteral(";"));
    // The rows are gathered and the reading closed before the first one is written to the other
    // archive.
    QList<cStorico> righe;
    for (; !rs.Eof(); rs.MoveNext()) {
        cStorico storico;
        LeggiCampiStorico(rs, storico);
        // Changed before writing, because the check for an existing row uses the player's
        // identifier in the new archive.
        storico.IDGiocatore = coppia.nuovo;
        righe.append(storico);
    }
    rs.Close();
    for (const cStorico &storico : righe)
        ScriviStoricoArchivio(nuovo, storico);
}

} // namespace THIS_FILE
} // namespace

bool AssociaECopiaStorico(dao::Database &vecchio, dao::Database &nuovo, qint16 anno, DialogoAssociazione &dialogo,
                          AvanzamentoAssociazione &avanzamento)
{
    using Fase = AvanzamentoAssociazione::Fase;
    avanzamento.punto();
    const CandidatiAssociazione candidati = LeggiCandidatiAssociazione(nuovo);
    avanzamento.punto();
    dialogo.prepara(candidati);
    avanzamento.fase(Fase::ListaGiocatori, candidati.size() + 1);
    avanzamento.valore(candidati.size());
    // Built once here, since the same text goes with each row offered below.
    const QString testoLista = candidati.testoLista();
    avanzamento.punto();

    const QList<THIS_FILE::VecchioGiocatore> vecchi = THIS_FILE::giocatoriConStorico(vecchio, anno);
    avanzamento.fase(Fase::RicercaAssociazioni, int(vecchi.size()) + 1);
    avanzamento.punto();
    int daVerificare = 0;
    for (int i = 0; i < vecchi.size(); ++i) {
        if (!dialogo.AggiungiRigaAssociazione(vecchi[i].ID, vecchi[i].Nome, testoLista, candidati))
            ++daVerificare;
        avanzamento.valore(i + 1);
    }
    avanzamento.punto();

    const std::optional<QList<std::optional<CoppiaAssociata>>> righe = dialogo.mostra(daVerificare);
    // Up to here both archives have only been read, so giving up leaves nothing to undo.
    if (!righe)
        return false;
    // An empty grid would give a maximum of 0; the bar gets at least 1.
    avanzamento.fase(Fase::CopiaDatiStorici, std::max<int>(1, int(righe->size())));
    for (int i = 0; i < righe->size(); ++i) {
        const std::optional<CoppiaAssociata> &coppia = (*righe)[i];
        // Two kinds of row copy nothing: one the user removed, which has no pair, and one whose
        // player is absent from the new archive, marked -1.
        if (coppia && coppia->nuovo != -1)
            THIS_FILE::copiaStoricoGiocatore(vecchio, nuovo, anno, *coppia);
        avanzamento.valore(i + 1);
    }
    avanzamento.punto();
    return true;
}

void CopiaDatiStorici(ui::Ui &ui, const QString &archivioVecchio, const QString &archivioNuovo, const QString &anno,
                      DialogoAssociazione &dialogo, AvanzamentoAssociazione &avanzamento)
{
    bool annoValido = false;
    const int valoreAnno = anno.trimmed().toInt(&annoValido);
    // The upper limit is that of qint16, to which the year is converted below: 40000 would become
    // -25536 there. A text that is not a number is stopped by annoValido.
    if (!annoValido || valoreAnno < 0 || valoreAnno > 32767) {
        ui.exclamation(QStringLiteral("L'anno dei dati storici non è valido: ") + anno.trimmed());
        return;
    }
    try {
        // The old archive is only read.
        FileSeparato nuovo(archivioNuovo);
        FileSeparato vecchio(archivioVecchio);
        nuovo.workspace().BeginTrans();
        // The result is not needed: when the user gives up, the commit that follows has no changes
        // to store.
        AssociaECopiaStorico(vecchio.db(), nuovo.db(), qint16(valoreAnno), dialogo, avanzamento);
        nuovo.workspace().CommitTrans();
    } catch (const dao::DaoError &errore) {
        // The new archive's transaction goes back with its connection.
        ui.critical(QStringLiteral("Errore nella copia dei dati storici: ") + errore.description());
    }
}

} // namespace qvr
