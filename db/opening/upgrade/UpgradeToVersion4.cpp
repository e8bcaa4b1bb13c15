// The archive and the league file to version 4, and the query repairs of every opening.
#include "db/opening/upgrade/UpgradeAtLoad.h"

#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/records/ArchiveRecords.h"
#include "db/settings/LeagueColumns.h"
#include "db/settings/LeagueSettingByIndex.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The match list of one team in its form of version 4; the query repairs rebuild it from
// this text (with "AS" in capitals) when a file's text has no "RIGHT JOIN".
QString tuttiIncontriSquadraVersione4(const QString &as)
{
    return QStringLiteral(
               "PARAMETERS [IDSquadra] Long; SELECT Incontro.ID, Incontro.IDTipo, Fantasquadra.ID AS IDCasa, "
               "Fantasquadra_1.ID ")
        + as
        + QStringLiteral(
               " IDFuori, Incontro.GiornataDiA, Girone.IDCompetizione, Giornata.ID, Competizione.Nome, Giornata.Desc, "
               "Incontro.Giocato, Incontro.ParzCasa, Incontro.ParzFuori, Incontro.TotCasa, Incontro.TotFuori, "
               "Incontro.GolCasa, Incontro.GolFuori FROM (Competizione INNER JOIN Girone ON Competizione.ID = "
               "Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN (Fantasquadra AS Fantasquadra_1 RIGHT JOIN "
               "(Fantasquadra INNER JOIN Incontro ON Fantasquadra.ID = Incontro.IDCasa) ON Fantasquadra_1.ID = "
               "Incontro.IDFuori) ON Giornata.ID = Incontro.IDGiornata) ON Girone.ID = Incontro.IDGirone Where "
               "(((Fantasquadra.ID) = [IDSquadra])) Or (((Fantasquadra_1.ID) = [IDSquadra])) ORDER BY "
               "Incontro.GiornataDiA, Competizione.Nome, Giornata.Desc;");
}

} // namespace THIS_FILE
} // namespace

void AggiornamentoAllApertura::archivioVersione4()
{
    aggiornamento::aggiungiCampo(archivio(), QStringLiteral("Statistiche"),
                                 aggiornamento::campoSemplice("MVAnd", dao::dbDouble));
    aggiornamento::aggiungiCampo(archivio(), QStringLiteral("Statistiche"),
                                 aggiornamento::campoSemplice("FMAnd", dao::dbDouble));

    cArchivioA intestazione;
    LeggiArchivioDa(m_db.archiveRecordHandle(), intestazione);
    intestazione.Versione = 4;
    ScriviArchivio(m_db.archiveRecordHandle(), intestazione);
}

void AggiornamentoAllApertura::legaVersione4()
{
    dao::Database &db = lega();
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("GetFormazione"),
        QStringLiteral(
            "PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
            "Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, "
            "Formazione.Entrato, "
            "Formazione.EntratoRiserva, SquadraDiA.Nome, SquadraDiA.ID FROM SquadraDiA INNER JOIN ((Tesserato INNER "
            "JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = "
            "Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN "
            "GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (GiocatoreA.ID = GiocaIn.IDGiocatore) AND "
            "(Incontro.ID = Formazione.IDIncontro)) ON SquadraDiA.ID = GiocaIn.IDSquadra Where "
            "(((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDsquadra) = [IDsquadra]))ORDER BY "
            "Tesserato.Ruolo, GiocatoreA.Nome;"));
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("GetFormazioneConPunteggio"),
        QStringLiteral(
            "PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
            "Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, "
            "Formazione.Entrato, "
            "Formazione.EntratoRiserva, SquadraDiA.Nome, SquadraDiA.ID, Punteggio.* FROM SquadraDiA INNER JOIN "
            "(Punteggio INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = "
            "Formazione.IDGioc) ON (Tesserato.IDSquadra = Formazione.IDSquadra) AND (Tesserato.IDGiocatore = "
            "Formazione.IDGioc)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) "
            "ON "
            "(GiocatoreA.ID = GiocaIn.IDGiocatore) AND (Incontro.ID = Formazione.IDIncontro)) ON Punteggio.ID = "
            "GiocaIn.IDPunteggio) ON SquadraDiA.ID = GiocaIn.IDSquadra Where (((Formazione.IDIncontro) = [IDIncontro]) "
            "And ((Formazione.IDsquadra) = [IDsquadra])) ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;"));
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("GetFormazioneAttuale"),
        QStringLiteral(
            "PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
            "Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, "
            "Formazione.Entrato, "
            "Formazione.EntratoRiserva, SquadraDiA.Nome, SquadraDiA.ID FROM SquadraDiA INNER JOIN ((Tesserato INNER "
            "JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = "
            "Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN "
            "GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (GiocatoreA.ID = GiocaIn.IDGiocatore) AND "
            "(Incontro.ID = Formazione.IDIncontro)) ON SquadraDiA.ID = GiocaIn.IDSquadra Where "
            "(((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDsquadra) = [IDsquadra]) And "
            "((Tesserato.Venduto) = False) And ((Tesserato.InizioInfortunio) = -1)) ORDER BY Tesserato.Ruolo, "
            "GiocatoreA.Nome;"));
    // No deletion first: an existing text stays, and the query repairs judge it.
    aggiornamento::creaQuery(db, QStringLiteral("TuttiIncontriSquadra"),
                             THIS_FILE::tuttiIncontriSquadraVersione4(QStringLiteral("as")));

    // The league's columns of the version, the loan costs, with their type only (a new file's have
    // a default and a place); the stored row gets each row's value whether or not the column was
    // added, so a forced conversion sets them again.
    QList<const ColonnaLega *> versione4;
    for (const ColonnaLega &colonna : ColonneLega())
        if (colonna.posto.arrivo == 4)
            versione4 << &colonna;
    std::sort(versione4.begin(), versione4.end(),
              [](const ColonnaLega *a, const ColonnaLega *b) { return a->posto.posizione < b->posto.posizione; });
    for (const ColonnaLega *colonna : versione4)
        aggiornamento::aggiungiCampo(db, QStringLiteral("Lega"),
                                     aggiornamento::campoSemplice(colonna->nome, colonne::tipoDellaColonna(*colonna)));
    for (const ColonnaLega *colonna : versione4)
        SetParametroLega(m_db, colonna->indice, QString::fromLatin1(colonna->posto.righeSalvate).toInt());

    aggiornamento::aggiungiCampo(db, QStringLiteral("Girone"), aggiornamento::campoSemplice("PosX", dao::dbDouble));
    aggiornamento::aggiungiCampo(db, QStringLiteral("Girone"), aggiornamento::campoSemplice("PosY", dao::dbDouble));
    aggiornamento::aggiungiCampo(db, QStringLiteral("Incontro"),
                                 aggiornamento::campoSemplice("NGiocCasa", dao::dbByte));
    aggiornamento::aggiungiCampo(db, QStringLiteral("Incontro"),
                                 aggiornamento::campoSemplice("NGiocFuori", dao::dbByte));
    aggiornamento::aggiungiCampo(db, QStringLiteral("Fantasquadra"),
                                 aggiornamento::campoSemplice("OperazioniP", dao::dbByte));
    aggiornamento::aggiungiCampo(db, QStringLiteral("Fantasquadra"),
                                 aggiornamento::campoSemplice("OperazioniDCA", dao::dbByte));
    aggiornamento::aggiungiRiga(
        db, QStringLiteral("TipoClassifica"),
        {{QStringLiteral("Codice"), 16}, {QStringLiteral("Descrizione"), QStringLiteral("Media Inglese")}});

    SetParametroLega(m_db, ParametroLega::Versione, 4);
}

void AggiornamentoAllApertura::riparaQuery()
{
    dao::Database &db = lega();
    const std::optional<QString> testo = aggiornamento::testoQuery(db, QStringLiteral("TuttiIncontriSquadra"));
    if (!testo || !testo->contains(QLatin1String("RIGHT JOIN"), Qt::CaseInsensitive))
        aggiornamento::sostituisciQuery(db, QStringLiteral("TuttiIncontriSquadra"),
                                        THIS_FILE::tuttiIncontriSquadraVersione4(QStringLiteral("AS")));
    aggiornamento::sostituisciQuery(db, QStringLiteral("ResettaTesseratiInStatistiche"),
                                    QStringLiteral("UPDATE Statistiche SET Statistiche.MarkTesserato = False;"));
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("MarcaTesseratiInStatistiche"),
        QStringLiteral("UPDATE Statistiche INNER JOIN ListaTuttiTesserati ON Statistiche.ID = "
                       "ListaTuttiTesserati.ID SET Statistiche.MarkTesserato = True;"));
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("TrovaTesseratiDuplicati"),
        QStringLiteral(" SELECT count(Tesserato.idgiocatore) AS Numero, Tesserato.IDGiocatore, "
                       "Tesserato.IDSquadra From Tesserato GROUP BY Tesserato.IDGiocatore, "
                       "Tesserato.IDSquadra HAVING (((Count(*))>1));"));
}

} // namespace qvr
