/*
 * Merges another archive of the same season into the open league, and lists the archives that can
 * be chosen for it. The import runs as a chain of phases on one ImportazioneArchivio object,
 * announcing each phase before it starts and ending at the first that returns false. Teams come
 * first because the map handed to that phase is used again for the results and the players.
 */
#include "matchday/archive/UnioneArchivi.h"

#include "common/Sorting.h"
#include "db/archive/ArchiveImport.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

namespace qvr {

const QStringList &FasiImportaArchivio()
{
    // ImportaArchivioA picks these by position, 0 for opening to 5 for closing, so a new phase
    // shifts the indexes there.
    static const QStringList fasi{QStringLiteral("Apertura archivio..."),     QStringLiteral("Fase 1/4 - Squadre..."),
                                  QStringLiteral("Fase 2/4 - Giornate..."),   QStringLiteral("Fase 3/4 - Calendario..."),
                                  QStringLiteral("Fase 4/4 - Giocatori..."), QStringLiteral("Chiusura archivio...")};
    return fasi;
}

bool ImportaArchivioA(LeagueDb &db, const QString &nome, const std::function<void(const QString &)> &fase,
                      BarraAvanzamento &barra)
{
    const QStringList &fasi = FasiImportaArchivio();
    // Declared outside the try so that the catch can still close the archive.
    ImportazioneArchivio importazione(db);
    try {
        const QString anno = GetParametroLega(db, ParametroLega::AnnoArchivio).toString().trimmed();
        // Year 2005 and name Prova give ArchivioA2005Prova.qva.
        const QString file = QStringLiteral("ArchivioA") + anno + nome + QStringLiteral(".qva");
        fase(fasi[0]);
        if (!importazione.ApriArchivioImport(file))
            return false;
        MappaSquadre mappa{CoppiaSquadre{}};
        fase(fasi[1]);
        if (!importazione.ImportaSquadreDiA(mappa, barra))
            return false;
        fase(fasi[2]);
        if (!importazione.ImportaGiornateDiA(barra))
            return false;
        fase(fasi[3]);
        if (!importazione.ImportaRisultatiSerieA(mappa, barra))
            return false;
        fase(fasi[4]);
        if (!importazione.ImportaGiocatori(mappa, barra))
            return false;
        fase(fasi[5]);
        const bool ok = importazione.ImportaImpostazioniArchivio();
        importazione.ChiudiArchivioImport();
        // Every phase may have returned true and the import still counts as failed if an inner
        // level of the database did.
        return ok && !db.LivelloInternoFallito();
    } catch (const dao::DaoError &errore) {
        // Closed before the message, so the archive is not held open while the user reads it.
        importazione.ChiudiArchivioImport();
        db.ui().critical(QStringLiteral("Non è stato possibile importare l'archivio ") + nome
                         + QStringLiteral(": ") + errore.description()
                         + QStringLiteral(". L'importazione è stata interrotta."));
        return false;
    }
}

QList<ArchivioCandidato> ArchiviDaImportare(LeagueDb &db, int &trovati)
{
    const qint16 anno = qint16(GetParametroLega(db, ParametroLega::AnnoArchivio).toInt());
    const QString proprio = GetParametroLega(db, ParametroLega::NomeArchivio).toString().trimmed();
    QStringList nomi = ElencaArchiviStagione(db.cartellaDati(), db.ui(), anno);
    // Element 0 of the list is not an archive, hence the - 1 here and the sort and loop from 1.
    // The count includes the league's own archive: a list of 4 elements gives 3 found, but 2
    // candidates if its own is among them.
    trovati = int(nomi.size()) - 1;
    if (trovati >= 1)
        OrdinaStringhe(nomi, 1, int(nomi.size()) - 1);
    QList<ArchivioCandidato> candidati;
    // Each candidate keeps its position in the sorted list, so leaving out the own archive at 2 of
    // 3 gives positions 1 and 3.
    for (int i = 1; i < nomi.size(); ++i)
        if (nomi[i].trimmed().compare(proprio, Qt::CaseInsensitive) != 0)
            candidati.append({nomi[i], i});
    return candidati;
}

} // namespace qvr
