// The archive to version 6 (whole-number player codes, the special team "{ELIMINATA}", the
// championships followed, the series' real matchdays) and the league steps that depend on
// the archive being older than 6.
#include "db/opening/upgrade/UpgradeAtLoad.h"

#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeColumns.h"
#include "db/opening/upgrade/UpgradeQueryTexts.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/records/ArchiveRecords.h"
#include "db/schema/LeagueSchema.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The player code becomes a Long field with its values, its position and its index kept.
void codiceComeNumero(dao::Database &db, const QString &tabella, const char *temporaneo, int posizione)
{
    const QString campoTemporaneo = QString::fromLatin1(temporaneo);
    const QString codice = QStringLiteral("CodiceDudud");
    // A missing table or a missing code field ends the conversion before anything is changed, so
    // each of the two calls can be made on an archive that lacks its table.
    if (!aggiornamento::esisteTabella(db, tabella) || !db.TableDefs()[tabella].Fields().Contains(codice))
        return;
    // The old and the new column must exist side by side while the values are copied, hence the
    // temporary name. The position passed in holds only until the old column is gone.
    aggiornamento::aggiungiCampo(
        db, tabella, aggiornamento::campoCompleto(temporaneo, dao::dbLong, 4, dao::dbFixedField, "0", posizione));
    // Read while the old column still exists: its place is needed again after the drop.
    const int posizioneCodice = db.TableDefs()[tabella].Fields()[codice].OrdinalPosition();
    // The index goes before its column, because the engine refuses to drop a field that an index
    // still uses.
    aggiornamento::eliminaIndice(db, tabella, codice);
    // The assignment converts each stored code to a Long. It has to run before the drop below,
    // which discards the original values.
    aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE %1 SET %2=CodiceDudud;").arg(tabella, campoTemporaneo));
    aggiornamento::eliminaCampo(db, tabella, codice);
    db.TableDefs()[tabella].Fields()[campoTemporaneo].SetOrdinalPosition(posizioneCodice);
    // The final name is free only now that the old column is gone; two fields of one table cannot
    // share it.
    aggiornamento::rinominaCampo(db, tabella, campoTemporaneo, codice);
    aggiornamento::aggiungiIndice(db, tabella, schema::index("CodiceDudud", {"CodiceDudud"}));
}

} // namespace THIS_FILE
} // namespace

// Writes to the league file alone and stamps no version: what is changed depends on the queries
// and columns found there.
void AggiornamentoAllApertura::legaSottoArchivioVersione6()
{
    dao::Database &db = lega();
    // Without a stored text the replacement below is skipped, so a missing query is not created
    // here.
    const std::optional<QString> attuale = aggiornamento::testoQuery(db, QStringLiteral("GetFormazioneAttuale"));
    // The text of GetFormazioneAttuale decides for both queries: GetFormazioneConPunteggio is
    // replaced with it, without its own text being looked at.
    if (attuale && attuale->contains(QLatin1String("espr1"), Qt::CaseInsensitive)) {
        // Both names must be free before CreateQueryDef, which fails on a name already in use.
        aggiornamento::eliminaQuery(db, QStringLiteral("GetFormazioneAttuale"));
        aggiornamento::eliminaQuery(db, QStringLiteral("GetFormazioneConPunteggio"));
        db.CreateQueryDef(QStringLiteral("GetFormazioneAttuale"), aggiornamento::testoGetFormazioneAttualePerLega());
        db.CreateQueryDef(QStringLiteral("GetFormazioneConPunteggio"),
                          TestoQueryLega(QStringLiteral("GetFormazioneConPunteggio")));
    }
    // Lists the unsold players who have a GiocaIn row for the highest matchday in GiornataDiA.
    // There is no DISTINCT, so a player held by teams 3 and 8 gives two rows, one for each team.
    // With no matchdays the maximum is Null and the list is empty.
    if (!aggiornamento::haQuery(db, QStringLiteral("LISTATUTTITESSERATIDUPLICATI")))
        db.CreateQueryDef(QStringLiteral("ListaTuttiTesseratiDuplicati"),
            QStringLiteral(
                "SELECT GiocatoreA.ID AS IDGiocatore, Tesserato.IDSquadra AS IDFantasquadra FROM (GiocatoreA INNER JOIN "
                "Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = "
                "GiocaIn.IDGiocatore WHERE (((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT "
                "Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));"));
    // Reads its rows from ListaTuttiTesseratiDuplicati, so it needs that query when it runs. It
    // only appends: a pair of player and team already in StatisticheTesserato collides with the
    // primary key that version 5 gives the table.
    if (!aggiornamento::haQuery(db, QStringLiteral("MARCATESSERATIINSTATISTICHETESSERATO")))
        db.CreateQueryDef(QStringLiteral("MarcaTesseratiInStatisticheTesserato"),
            QStringLiteral(
                "INSERT INTO StatisticheTesserato ( IDGiocatore, IDFantasquadra, Fantasquadra )  SELECT "
                "ListaTuttiTesseratiDuplicati.IDGiocatore, ListaTuttiTesseratiDuplicati.IDFantasquadra, "
                "Fantasquadra.Nome FROM Fantasquadra INNER JOIN ListaTuttiTesseratiDuplicati ON Fantasquadra.ID = "
                "ListaTuttiTesseratiDuplicati.IDFantasquadra;"));

    // The league's columns of this step in its own order, each stored row given what its row
    // says only with the column's addition, so later choices stay. One test covers the defence
    // rule and its official grade: a file that has the rule gets neither, nor their values.
    const QList<aggiornamento::ColonnaDellaLista> &regole = aggiornamento::colonneCompetizione();
    const auto colonna = [](const QList<aggiornamento::ColonnaDellaLista> &lista, const char *nome) {
        return aggiornamento::colonnaDellaLista(lista, nome);
    };
    const auto aggiungiConValore = [&](const aggiornamento::ColonnaDellaLista &c) {
        if (aggiornamento::aggiungiCampo(db, c.tabella, c.campo))
            aggiornamento::eseguiAzione(db, aggiornamento::valorePerLeRigheSalvate(c));
    };
    if (!aggiornamento::haCampo(db, QStringLiteral("Competizione"), QStringLiteral("REGOLADIFESAVU"))) {
        const aggiornamento::ColonnaDellaLista &difesa = colonna(regole, "RegolaDifesaVU");
        const aggiornamento::ColonnaDellaLista &difensore = colonna(regole, "VUDifensore");
        // Both values are written whatever the two additions return, unlike in aggiungiConValore:
        // the single test above stands for the pair.
        aggiornamento::aggiungiCampo(db, difesa.tabella, difesa.campo);
        aggiornamento::aggiungiCampo(db, difensore.tabella, difensore.campo);
        aggiornamento::eseguiAzione(db, aggiornamento::valorePerLeRigheSalvate(difesa));
        aggiornamento::eseguiAzione(db, aggiornamento::valorePerLeRigheSalvate(difensore));
    }
    // These two columns are tested separately, so a file may keep one with its values and receive
    // the other.
    aggiungiConValore(colonna(aggiornamento::colonneLega(), "PercentualeRecuperoEstero"));
    aggiungiConValore(colonna(regole, "VotoDufficioTS"));
}

// The version is written by the last statement, after the columns and rows it vouches for.
// Structure changes go through archivio(), the new team row and the header through the record
// handle.
void AggiornamentoAllApertura::archivioVersione6()
{
    dao::Database &db = archivio();
    THIS_FILE::codiceComeNumero(db, QStringLiteral("GiocatoreA"), "TempCodice", 12);
    THIS_FILE::codiceComeNumero(db, QStringLiteral("Statistiche"), "TempCodice2", 35);

    // The team is looked up by name so that an archive that already has it gets no second row. The
    // inner block ends the recordset before the insert, which uses the other handle.
    bool presente = false;
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM SquadraDiA WHERE Nome='{ELIMINATA}';"),
                                             dao::dbOpenForwardOnly);
        presente = !rs.Eof();
        rs.Close();
    }
    if (!presente)
        aggiornamento::aggiungiRiga(m_db.archiveRecordHandle(), QStringLiteral("SquadraDiA"),
                                    {{QStringLiteral("Nome"), QStringLiteral("{ELIMINATA}")},
                                     {QStringLiteral("TipoMaglia"), 1},
                                     {QStringLiteral("TipoPantaloncino"), 1},
                                     {QStringLiteral("TipoCalzettone"), 1},
                                     {QStringLiteral("ColoreMaglia1"), 0},
                                     {QStringLiteral("ColoreMaglia2"), 0},
                                     {QStringLiteral("ColoreMaglia3"), 0},
                                     {QStringLiteral("ColorePantaloncino1"), 0},
                                     {QStringLiteral("ColorePantaloncino2"), 0},
                                     {QStringLiteral("ColoreCalzettone1"), 0},
                                     {QStringLiteral("ColoreCalzettone2"), 0}});

    // The columns must exist before the header is written at the end, which gives them their
    // values.
    for (const char *campo : {"ImportaA", "ImportaB", "ImportaC"})
        aggiornamento::aggiungiCampo(db, QStringLiteral("Archivio"),
                                     aggiornamento::campoSemplice(campo, dao::dbBoolean, 1));

    const QString giornate = QStringLiteral("GiornataDiA");
    // Renaming keeps the stored update times, which become those of series A; B and C get new
    // columns of their own.
    aggiornamento::rinominaCampo(db, giornate, QStringLiteral("UltimoUpdate"), QStringLiteral("UltimoUpdateA"));
    aggiornamento::aggiungiCampo(
        db, giornate, aggiornamento::campoCompleto("UltimoUpdateB", dao::dbDate, 8, dao::dbFixedField, "", 4));
    aggiornamento::aggiungiCampo(
        db, giornate, aggiornamento::campoCompleto("UltimoUpdateC", dao::dbDate, 8, dao::dbFixedField, "", 5));
    aggiornamento::aggiungiCampo(db, giornate,
                                 aggiornamento::campoCompleto("RealeA", dao::dbByte, 1, dao::dbFixedField, "0", 6));
    aggiornamento::aggiungiCampo(db, giornate,
                                 aggiornamento::campoCompleto("RealeB", dao::dbByte, 1, dao::dbFixedField, "0", 7));
    aggiornamento::aggiungiCampo(db, giornate,
                                 aggiornamento::campoCompleto("RealeC", dao::dbByte, 1, dao::dbFixedField, "0", 8));
    // Matchdays already stored are taken to have the same number in all three series: Giornata 7
    // gets 7, 7 and 7. The updates have no condition, so they must follow the additions above and
    // overwrite whatever the columns held.
    aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE GiornataDiA SET RealeA=Giornata;"));
    aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE GiornataDiA SET RealeB=Giornata;"));
    aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE GiornataDiA SET RealeC=Giornata;"));

    dao::Database &record = m_db.archiveRecordHandle();
    cArchivioA intestazione;
    // The header is read first so that the fields not set below are written back with the values
    // they had.
    LeggiArchivioDa(record, intestazione);
    // An upgraded archive starts with A alone switched on. These flags and the version number
    // reach the file in the same write.
    intestazione.ImportaA = true;
    intestazione.ImportaB = false;
    intestazione.ImportaC = false;
    intestazione.Versione = 6;
    ScriviArchivio(record, intestazione);
}

} // namespace qvr
