// The archive to version 5: the grade sources' series numbers, the matchdays' update time,
// the labels of the grade series, the teams column of the statistics and a fresh table of
// rostered players; and, at every load, empty text allowed in that teams column.
#include "db/opening/upgrade/UpgradeAtLoad.h"

#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/records/ArchiveRecords.h"

namespace qvr {

void AggiornamentoAllApertura::archivioVersione5()
{
    dao::Database &db = archivio();
    for (const char *campo : {"NumeroQuot1", "NumeroQuot2", "NumeroQuot3"})
        aggiornamento::aggiungiCampo(db, QStringLiteral("Archivio"), aggiornamento::campoSemplice(campo, dao::dbByte));
    // Version 6 renames this field UltimoUpdateA: an archive that has that one needs no other.
    if (!aggiornamento::haCampo(db, QStringLiteral("GiornataDiA"), QStringLiteral("ULTIMOUPDATEA")))
        aggiornamento::aggiungiCampo(db, QStringLiteral("GiornataDiA"),
                                     aggiornamento::campoSemplice("UltimoUpdate", dao::dbDate));
    aggiornamento::creaTabella(db, schema::table("SerieQuotidiani",
                                                 {schema::text("Q1", 50), schema::text("Q2", 50),
                                                  schema::text("Q3", 50), schema::text("Q4", 50)},
                                                 {}));
    aggiornamento::aggiungiCampo(
        db, QStringLiteral("Statistiche"),
        aggiornamento::campoCompleto("Fantasquadre", dao::dbMemo, 0, dao::dbVariableField, "", 35));
    // Dropped and made anew: whatever rows it held are gone.
    aggiornamento::eliminaTabella(db, QStringLiteral("StatisticheTesserato"));
    aggiornamento::creaTabella(
        db, schema::table("StatisticheTesserato",
                          {schema::longField("IDGiocatore").def("0"), schema::longField("IDFantasquadra").def("0"),
                           schema::text("Fantasquadra", 60)},
                          {schema::index("IDFantasquadra", {"IDFantasquadra"}),
                           schema::index("IDGiocatore", {"IDGiocatore"}),
                           schema::primaryKey({"IDGiocatore", "IDFantasquadra"})}));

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
    if (aggiornamento::esisteTabella(db, QStringLiteral("Statistiche"))
        && db.TableDefs()[QStringLiteral("Statistiche")].Fields().Contains(QStringLiteral("Fantasquadre")))
        db.TableDefs()[QStringLiteral("Statistiche")].Fields()[QStringLiteral("Fantasquadre")].SetAllowZeroLength(true);
}

} // namespace qvr
