// The archive to version 5: the grade sources' series numbers, the matchdays' update time,
// the labels of the grade series, the teams column of the statistics and a fresh table of
// rostered players; and, at every load, empty text allowed in that teams column.
#include "db/core/upgrade/UpgradeAtLoad.h"

#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/core/upgrade/UpgradeVocabulary.h"
#include "db/records/ArchiveRecords.h"

namespace qvr {

using namespace aggiornamento;
using namespace schema;

void AggiornamentoAllApertura::archivioVersione5()
{
    dao::Database &db = archivio();
    for (const char *campo : {"NumeroQuot1", "NumeroQuot2", "NumeroQuot3"})
        aggiungiCampo(db, QStringLiteral("Archivio"), campoSemplice(campo, dao::dbByte));
    // Version 6 renames this field UltimoUpdateA: an archive that has that one needs no other.
    if (!haCampo(db, QStringLiteral("GiornataDiA"), QStringLiteral("ULTIMOUPDATEA")))
        aggiungiCampo(db, QStringLiteral("GiornataDiA"), campoSemplice("UltimoUpdate", dao::dbDate));
    creaTabella(db, table("SerieQuotidiani", {text("Q1", 50), text("Q2", 50), text("Q3", 50), text("Q4", 50)}, {}));
    aggiungiCampo(db, QStringLiteral("Statistiche"),
                  campoCompleto("Fantasquadre", dao::dbMemo, 0, dao::dbVariableField, "", 35));
    // Dropped and made anew: whatever rows it held are gone.
    eliminaTabella(db, QStringLiteral("StatisticheTesserato"));
    creaTabella(db, table("StatisticheTesserato",
                          {longField("IDGiocatore").def("0"), longField("IDFantasquadra").def("0"),
                           text("Fantasquadra", 60)},
                          {index("IDFantasquadra", {"IDFantasquadra"}), index("IDGiocatore", {"IDGiocatore"}),
                           primaryKey({"IDGiocatore", "IDFantasquadra"})}));

    dao::Database &record = m_db.archiveRecordHandle();
    ScriviSerieQuotidiani(record, cSerieQuotidiani{QStringLiteral("Gazzetta dello Sport"),
                                                   QStringLiteral("Corriere dello Sport"), QStringLiteral("Tuttosport"),
                                                   QStringLiteral("KRV (Repubblica)")});
    cArchivioA intestazione;
    LeggiArchivioDa(record, intestazione);
    intestazione.NumeroQuot1 = 1;
    intestazione.NumeroQuot2 = 2;
    intestazione.NumeroQuot3 = 3;
    intestazione.Versione = 5;
    ScriviArchivio(record, intestazione);
}

void AggiornamentoAllApertura::fantasquadreAccettaTestoVuoto()
{
    dao::Database &db = archivio();
    if (esisteTabella(db, QStringLiteral("Statistiche"))
        && db.TableDefs()[QStringLiteral("Statistiche")].Fields().Contains(QStringLiteral("Fantasquadre")))
        db.TableDefs()[QStringLiteral("Statistiche")].Fields()[QStringLiteral("Fantasquadre")].SetAllowZeroLength(true);
}

} // namespace qvr
