// The league file to version 5: loan and recovery settings, the extra-time goal bands with
// ten standard bands for every competition, ten competition rules, the ledger's transaction
// date, manual line-up rows, the personal password, match kind 8, and five stored queries.
#include "db/opening/upgrade/UpgradeAtLoad.h"

#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeColumns.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/settings/LeagueSettingByIndex.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Every competition gets these extra-time goal bands: Min = Max = 15 + 3k, Valore k.
void ripristinaFasceGolSupplementari(dao::Database &lega, dao::Database &legaRecord)
{
    // The IDs are gathered and the recordset closed before anything changes, so no cursor is open
    // on the file while rows are deleted and added. With no competitions the function does
    // nothing.
    QList<qint32> competizioni;
    {
        dao::Recordset rs = lega.OpenRecordset(QStringLiteral("SELECT ID FROM Competizione;"), dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            competizioni << rs[QStringLiteral("ID")].Value().toInt();
        rs.Close();
    }
    for (const qint32 competizione : competizioni) {
        const QString id = QString::number(competizione);
        // The bands must be collected while the links still exist: Fascia also has rows that are
        // not extra-time bands, and only TabellaGolSupple tells which ones are.
        QList<qint32> fasce;
        {
            dao::Recordset rs = lega.OpenRecordset(
                QStringLiteral("SELECT Fascia.* FROM Fascia INNER JOIN TabellaGolSupple ON Fascia.ID = "
                               "TabellaGolSupple.IDFascia Where (((TabellaGolSupple.IDCompetizione) = %1)) ORDER BY "
                               "Fascia.Min;")
                    .arg(id),
                dao::dbOpenForwardOnly);
            for (; !rs.Eof(); rs.MoveNext())
                fasce << rs[QStringLiteral("ID")].Value().toInt();
            rs.Close();
        }
        // Bands go one by one by ID, then their links by competition. Thus a repeated run replaces
        // the bands instead of piling up a second set, and Fascia rows without a link to this
        // competition stay.
        for (const qint32 fascia : fasce)
            aggiornamento::eseguiAzione(lega, QStringLiteral("DELETE FROM Fascia WHERE ID=%1;").arg(fascia));
        aggiornamento::eseguiAzione(lega,
                                    QStringLiteral("DELETE FROM TabellaGolSupple WHERE IDCompetizione=%1;").arg(id));

        // The rows go through the record layer's handle, which sees the table made moments
        // ago in the same savepoint.
        dao::Recordset fasceRs = legaRecord.OpenRecordset(QStringLiteral("Fascia"), dao::dbOpenTable);
        dao::Recordset legami = legaRecord.OpenRecordset(QStringLiteral("TabellaGolSupple"), dao::dbOpenTable);
        for (int k = 1; k <= 10; ++k) {
            // k = 1 gives 18, k = 2 gives 21 and k = 10 gives 45. Min and Max are equal, so each
            // row marks a single threshold rather than a span.
            const double limite = (k - 1) * 3 + 18;
            fasceRs.AddNew();
            // Jet assigns the automatic ID at AddNew, so it can be read before Update. After
            // Update the new row is not the current one, and the ID could no longer be read this
            // way.
            const qint32 nuova = fasceRs[QStringLiteral("ID")].Value().toInt();
            fasceRs[QStringLiteral("Min")].SetValue(limite);
            fasceRs[QStringLiteral("Max")].SetValue(limite);
            fasceRs[QStringLiteral("Valore")].SetValue(double(k));
            fasceRs.Update();
            // The link is written after its band is saved, so it refers to a Fascia row that
            // already exists.
            legami.AddNew();
            legami[QStringLiteral("IDCompetizione")].SetValue(competizione);
            legami[QStringLiteral("IDFascia")].SetValue(nuova);
            legami.Update();
        }
        legami.Close();
        fasceRs.Close();
    }
}

} // namespace THIS_FILE
} // namespace

void AggiornamentoAllApertura::legaVersione5()
{
    dao::Database &db = lega();
    // Covers the Lega columns whose arrivo is 5. Columns already present are passed over with
    // their values, so running the step again on a file that has them is harmless to those
    // settings.
    aggiornamento::aggiungiColonne(db, aggiornamento::colonneLega(), aggiornamento::dellaVersione(5),
                                   aggiornamento::Modo::UnaAllaVolta);

    // Must come before the bands are restored, since that function joins on this table and opens
    // it by name. The primary key over both fields allows a band only once per competition, while
    // the two single indexes serve lookups from either side.
    aggiornamento::creaTabella(
        db, schema::table("TabellaGolSupple",
                          {schema::longField("IDCompetizione").def("0").req().at(0),
                           schema::longField("IDFascia").def("0").req().at(1)},
                          {schema::index("IDCompetizione", {"IDCompetizione"}), schema::index("IDFascia", {"IDFascia"}),
                           schema::primaryKey({"IDCompetizione", "IDFascia"})}));
    // Two handles to the league file are passed: the first runs the queries and deletions, the
    // second writes the new rows.
    THIS_FILE::ripristinaFasceGolSupplementari(db, m_db.leagueRecordHandle());

    aggiornamento::aggiungiColonne(db, aggiornamento::colonneCompetizione(), aggiornamento::dellaVersione(5),
                                   aggiornamento::Modo::UnaAllaVolta);

    aggiornamento::aggiungiCampo(
        db, QStringLiteral("EntryInBilancio"),
        aggiornamento::campoCompleto("DataTransazione", dao::dbDate, 8, dao::dbFixedField, "", 6));
    // Needed before the line-up queries below, which select Formazione.Manuale: Jet takes a name
    // it cannot resolve for a parameter, and opening the query would then fail for want of a
    // value.
    aggiornamento::aggiungiCampo(db, QStringLiteral("Formazione"),
                                 aggiornamento::campoCompleto("Manuale", dao::dbLong, 4, dao::dbFixedField, "0", 8));
    // Text of at most 50 characters, stored at variable length, unlike the fixed-size date and
    // number fields above.
    aggiornamento::aggiungiCampo(
        db, QStringLiteral("Fantasquadra"),
        aggiornamento::campoCompleto("PasswordPersonale", dao::dbText, 50, dao::dbVariableField, "", 26));
    // The ID is written out rather than left to the table, so this kind has the same number in
    // every league file.
    aggiornamento::aggiungiRiga(
        db, QStringLiteral("TipoIncontro"),
        {{QStringLiteral("ID"), 8},
         {QStringLiteral("Desc"), QStringLiteral("Partita secca ad elim. dir. con fattore campo")}});

    // The club shown is the one the player had on the match's own matchday: Incontro.GiornataDiA
    // selects the GiocaIn row, and that row leads to SquadraDiA. All joins are inner, so a player
    // with no GiocaIn row for that matchday is absent. DISTINCT merges the repeats that arise when
    // Tesserato holds several rows for the same player and team with the same role. The bracketed
    // names are the parameters, the qualified ones the fields.
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("GetFormazione"),
        QStringLiteral(
            "PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
            "Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, "
            "Formazione.Entrato, "
            "Formazione.EntratoRiserva, Formazione.Manuale, SquadraDiA.Nome, SquadraDiA.ID FROM SquadraDiA INNER JOIN "
            "((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON "
            "(Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN "
            "(Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (Formazione.IDIncontro = "
            "Incontro.ID) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON SquadraDiA.ID = GiocaIn.IDSquadra Where "
            "(((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDSquadra) = [IDSquadra])) ORDER BY "
            "Tesserato.Ruolo, GiocatoreA.Nome; "));
    // The same joins and columns as GetFormazione, narrowed to Tesserato rows with Venduto False
    // and InizioInfortunio equal to -1. A change to the column list of one has to be weighed for
    // the other two line-up queries as well.
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("GetFormazioneAttuale"),
        QStringLiteral(
            "PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
            "Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, "
            "Formazione.Entrato, "
            "Formazione.EntratoRiserva, Formazione.Manuale, SquadraDiA.Nome, SquadraDiA.ID FROM SquadraDiA INNER JOIN "
            "((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON "
            "(Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN "
            "(Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (Incontro.ID = "
            "Formazione.IDIncontro) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON SquadraDiA.ID = GiocaIn.IDSquadra "
            "Where (((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDSquadra) = [IDSquadra]) And "
            "((Tesserato.Venduto) = False) And ((Tesserato.InizioInfortunio) = -1)) ORDER BY Tesserato.Ruolo, "
            "GiocatoreA.Nome; "));
    // Adds every Punteggio column, reached through GiocaIn.IDPunteggio. This join is inner too, so
    // a player whose GiocaIn row points to no Punteggio row is left out here although
    // GetFormazione lists him.
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("GetFormazioneConPunteggio"),
        QStringLiteral(
            "PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
            "Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, "
            "Formazione.Entrato, "
            "Formazione.EntratoRiserva, Formazione.Manuale, SquadraDiA.Nome, SquadraDiA.ID, Punteggio.* FROM "
            "SquadraDiA INNER JOIN (Punteggio INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON "
            "GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDSquadra = Formazione.IDSquadra) AND "
            "(Tesserato.IDGiocatore = Formazione.IDGioc)) INNER JOIN (Incontro INNER JOIN GiocaIn ON "
            "Incontro.GiornataDiA = GiocaIn.Giornata) ON (Formazione.IDIncontro = Incontro.ID) AND (GiocatoreA.ID = "
            "GiocaIn.IDGiocatore)) ON Punteggio.ID = GiocaIn.IDPunteggio) ON SquadraDiA.ID = GiocaIn.IDSquadra Where "
            "(((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDSquadra) = [IDSquadra])) ORDER BY "
            "Tesserato.Ruolo, GiocatoreA.Nome; "));
    // Lists unsold players that have a GiocaIn row for the highest Giornata in GiornataDiA.
    // Despite the name it does not look for duplicates; it merely has no DISTINCT to remove them.
    // When GiornataDiA is empty, Max gives Null, the comparison is never true and the list is
    // empty.
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("ListaTuttiTesseratiDuplicati"),
        QStringLiteral(
            "SELECT GiocatoreA.ID AS IDGiocatore, Tesserato.IDSquadra AS IDFantasquadra FROM (GiocatoreA INNER JOIN "
            "Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = "
            "GiocaIn.IDGiocatore WHERE (((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT "
            "Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));"));
    // An append query built on the one above; storing it adds no rows, which happens only when it
    // is executed. Its target is an archive table that the archive's step to version 5 brings, and
    // that step runs after this one, so the table may not exist yet at this point. Running it
    // twice appends the rows twice unless the table is emptied or its keys refuse them.
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("MarcaTesseratiInStatisticheTesserato"),
        QStringLiteral(
            "INSERT INTO StatisticheTesserato ( IDGiocatore, IDFantasquadra, Fantasquadra )  SELECT "
            "ListaTuttiTesseratiDuplicati.IDGiocatore, ListaTuttiTesseratiDuplicati.IDFantasquadra, Fantasquadra.Nome "
            "FROM Fantasquadra INNER JOIN ListaTuttiTesseratiDuplicati ON Fantasquadra.ID = "
            "ListaTuttiTesseratiDuplicati.IDFantasquadra;"));

    // Stamped last and in the same transaction as the changes: a failure anywhere above leaves the
    // old version in place, so the step is due again. Once committed, the next league test in
    // esegui reads 5 and lets the step to 6 run.
    SetParametroLega(m_db, ParametroLega::Versione, 5);
}

} // namespace qvr
