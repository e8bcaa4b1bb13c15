// The league file to version 6: divisions; league identifiers in links, entries and matches;
// caches of other leagues, league-aware line-ups and the knock-out options of groups.
#include "db/opening/upgrade/UpgradeAtLoad.h"

#include "db/core/LeagueDb.h"
#include "db/core/LeagueIdentity.h"
#include "db/opening/upgrade/UpgradeColumns.h"
#include "db/opening/upgrade/UpgradeQueryTexts.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/schema/LeagueSchema.h"
#include "db/settings/LeagueSettingByIndex.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Builds the definition of a league identifier column: a four-byte Long whose default for new rows
// is 0. Name, place and the required flag are left to the caller, so the columns of links,
// entries, matches and line-ups share one type and can be joined.
aggiornamento::Campo legaDi(const char *nome, int posizione, bool richiesto)
{
    return aggiornamento::campoCompleto(nome, dao::dbLong, 4, dao::dbFixedField, "0", posizione, richiesto);
}

// The queries that a new league file stores, under their names.
void ricreaComeNuovoFile(dao::Database &db, const QString &nome)
{
    // The name serves both to look up the text and to store the query. CreateQueryDef refuses a
    // name already in use, so callers drop the old query first.
    db.CreateQueryDef(nome, TestoQueryLega(nome));
}

} // namespace THIS_FILE
} // namespace

// Adds the divisions and their link to teams and competitions. The stored version is not touched
// here: legaVersione6CacheFormazioni writes it at the end of its own work.
void AggiornamentoAllApertura::legaVersione6Divisioni()
{
    dao::Database &db = lega();
    aggiornamento::aggiungiCampo(
        db, QStringLiteral("Fantasquadra"),
        aggiornamento::campoCompleto("IDDivisione", dao::dbLong, 4, dao::dbFixedField, "0", 27));
    // Comes after the field, because an index cannot be made on a column the table does not have
    // yet.
    aggiornamento::aggiungiIndice(db, QStringLiteral("Fantasquadra"), schema::index("IDDivisione", {"IDDivisione"}));
    // Rows are told apart by the counter ID. The index on Nome is a plain one, so two divisions
    // may carry the same name.
    aggiornamento::creaTabella(db, schema::table("Divisione",
                                                 {schema::counter("ID").at(1), schema::text("Nome", 100).at(2)},
                                                 {schema::uniqueIndex("ID", {"ID"}), schema::index("Nome", {"Nome"}),
                                                  schema::primaryKey({"ID"})}));
    // No primary key here: the repairs of every load give it one.
    aggiornamento::creaTabella(
        db, schema::table(
                "DivComp",
                {schema::longField("IDDivisione").def("0").at(1), schema::longField("IDCompetizione").def("0").at(2)},
                {schema::index("IDCompetizione", {"IDCompetizione"}), schema::index("IDDivisione", {"IDDivisione"})}));
    // Marks the players that a team of the given division holds unsold and that have a GiocaIn row
    // for the highest Giornata in GiornataDiA. If that is 12, a player whose last row is for 11
    // stays unmarked; with GiornataDiA empty the maximum is Null and nobody is marked. The query
    // sets True and clears no earlier mark.
    aggiornamento::sostituisciQuery(
        db, QStringLiteral("MarcaTesseratiDivisione"),
        QStringLiteral(
            "PARAMETERS IDDivisione Long; UPDATE Fantasquadra INNER JOIN (SquadraDiA INNER JOIN ((GiocatoreA INNER "
            "JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = "
            "GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra) ON Fantasquadra.ID = Tesserato.IDSquadra SET "
            "GiocatoreA.MarkTesserato = True WHERE (((Fantasquadra.IDDivisione)=[IDDivisione]) AND "
            "((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  "
            "FROM GiornataDiA;)));"));
}

// Gives the league its identifier, then carries league columns into links, entries and matches. In
// each table the columns come first, filled with 0 where stored rows need a value, then the key or
// index that names them. Queries are dropped and stored again so that their texts use the new
// columns.
void AggiornamentoAllApertura::legaVersione6IdentificativiLega()
{
    dao::Database &db = lega();
    // The two league columns of the version one at a time, each with the stored row's value:
    // the first at place 41, where a new file has it at 42 (after PercentualeRecuperoEstero,
    // which files get with the archive's step to 6), the league's identifier drawn anew.
    const QString tabLega = QStringLiteral("Lega");
    const aggiornamento::ColonnaDellaLista &eliminata =
        aggiornamento::colonnaDellaLista(aggiornamento::colonneLega(), "PercentualeRecuperoEliminata");
    // A copy, because the list entry is a shared constant: changing the place there would alter it
    // for the other users of the list.
    aggiornamento::Campo alPostoDellaVersione6 = eliminata.campo;
    alPostoDellaVersione6.posizione = 41;
    // The value is written only when the column has just been added, so a later pass keeps what
    // the league has stored since. The list entry can still supply the statement, as the copy
    // differs from it in place alone.
    if (aggiornamento::aggiungiCampo(db, tabLega, alPostoDellaVersione6))
        aggiornamento::eseguiAzione(db, aggiornamento::valorePerLeRigheSalvate(eliminata));
    if (aggiornamento::aggiungiCampo(db, tabLega,
                                     aggiornamento::colonnaDellaLista(aggiornamento::colonneLega(), "IDLega").campo)) {
        // Drawn only for a file that had no IDLega column; an identifier already stored stays as
        // it is, since rows elsewhere may refer to the league by it.
        const qint32 id = GeneraIDLegaUnico(m_db.cartellaDati(), m_db.percorsoLegaAperto());
        aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE Lega SET IDLega=") + QString::number(id)
                                            + QStringLiteral(";"));
    }

    // The links between groups: the league at each end joins the key.
    struct Passaggio
    {
        const char *tabella;
        // Place of IDLegaPart; IDLegaDest takes the next one. PassaGirone thus gets them at 5 and
        // 6, PassaGruppo at 6 and 7.
        int posizione;
        // Fields of the new primary key, in key order. The list does not own its elements: they
        // live as long as the array below because Passaggio is a plain aggregate. With a
        // constructor taking the list, they would be gone before the loop reads them.
        std::initializer_list<const char *> chiave;
    };
    const Passaggio passaggi[] = {
        {"PassaGirone", 5, {"IDGirPart", "IDGirDest", "Xesimo", "IDLegaPart", "IDLegaDest"}},
        {"PassaGruppo", 6, {"IDGruppoPart", "IDGirDest", "Xesimo", "PosYesima", "IDLegaPart", "IDLegaDest"}},
    };
    for (const Passaggio &p : passaggi) {
        const QString tabella = QString::fromLatin1(p.tabella);
        // The single league field of an older layout goes; a key that still holds it keeps it.
        if (aggiornamento::haCampo(db, tabella, QStringLiteral("IDLEGA"))
            && !aggiornamento::haIndiceSu(db, tabella, QStringLiteral("IDLega")))
            aggiornamento::eliminaCampo(db, tabella, QStringLiteral("IDLega"));
        if (!aggiornamento::haCampo(db, tabella, QStringLiteral("IDLEGAPART"))) {
            // Both columns are filled with 0 before the key is made, since a primary key accepts
            // no Null. The test on IDLegaPart stands for the whole change: a table that has it is
            // taken to have IDLegaDest and the wider key too.
            aggiornamento::aggiungiCampoRichiestoAZero(db, tabella, THIS_FILE::legaDi("IDLegaPart", p.posizione, true));
            aggiornamento::aggiungiCampoRichiestoAZero(db, tabella,
                                                       THIS_FILE::legaDi("IDLegaDest", p.posizione + 1, true));
            // An existing index cannot be given more fields, so the key is dropped and made again
            // under the same role. Stored rows all hold 0 in the new columns and are still told
            // apart by the other key fields.
            aggiornamento::eliminaIndice(db, tabella, QStringLiteral("PrimaryKey"));
            aggiornamento::aggiungiIndice(db, tabella, schema::primaryKey(p.chiave));
        }
    }

    aggiornamento::eliminaQuery(db, QStringLiteral("ListaIDSquadreGiaPassateGirone"));
    aggiornamento::eliminaQuery(db, QStringLiteral("ListaIDSquadreGiaPassateGruppo"));
    // Finds the teams already placed in a group by a link: group, position and league of the entry
    // must all match the link's destination. A link to group 5, position 2, league 0 yields the
    // entry of group 5 at position 2 only if its IDLega is 0.
    db.CreateQueryDef(QStringLiteral("ListaIDSquadreGiaPassateGirone"),
        QStringLiteral(
            "PARAMETERS [IDGirone] Long;  SELECT Iscritta.IDSquadra  FROM Iscritta INNER JOIN PassaGirone ON "
            "(Iscritta.IDGirone = PassaGirone.IDGirDest) AND (Iscritta.InPosizione = PassaGirone.InPosizione) AND "
            "(Iscritta.IDLega = PassaGirone.IDLegaDest)  WHERE (((Iscritta.IDGirone)=[IDGirone]));  "));
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("ListaIDSquadreGiaPassateGruppo"));

    if (!aggiornamento::haCampo(db, QStringLiteral("Iscritta"), QStringLiteral("IDLEGA"))) {
        // With the league in the key, team 3 of league 0 and team 3 of another league can both be
        // entered in the same group.
        aggiornamento::aggiungiCampoRichiestoAZero(db, QStringLiteral("Iscritta"),
                                                   THIS_FILE::legaDi("IDLega", 7, true));
        aggiornamento::eliminaIndice(db, QStringLiteral("Iscritta"), QStringLiteral("PrimaryKey"));
        aggiornamento::aggiungiIndice(db, QStringLiteral("Iscritta"),
                                      schema::primaryKey({"IDSquadra", "IDGirone", "IDLega"}));
    }

    // The test names IDLega, which a match table never has: the block runs at every pass,
    // and the key of the match search is made again with the same eight fields.
    if (!aggiornamento::haCampo(db, QStringLiteral("Incontro"), QStringLiteral("IDLEGA"))) {
        // Not required, unlike the columns of links and entries, so the column can be added while
        // stored matches still hold Null there; the updates below then fill them.
        aggiornamento::aggiungiCampo(db, QStringLiteral("Incontro"), THIS_FILE::legaDi("IDLegaCasa", 23, false));
        aggiornamento::aggiungiCampo(db, QStringLiteral("Incontro"), THIS_FILE::legaDi("IDLegaFuori", 24, false));
        // The Null condition matters because the block is repeated: a match already given another
        // league's identifier keeps it.
        aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE Incontro SET IDLegaCasa=0 WHERE IDLegaCasa Is Null;"));
        aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE Incontro SET IDLegaFuori=0 WHERE IDLegaFuori Is Null;"));
        aggiornamento::eliminaIndice(db, QStringLiteral("Incontro"), QStringLiteral("KeyAddSePresente"));
        aggiornamento::aggiungiIndice(
            db, QStringLiteral("Incontro"),
            schema::index("KeyAddSePresente", {"IDTipo", "IDCasa", "IDFuori", "IDGirone", "IDGiornata", "GiornataDiA",
                                               "IDLegaCasa", "IDLegaFuori"}));
    }

    // All four names are freed before any of them is stored again.
    for (const char *nome : {"ListaIDSquadreIncontri", "TuttiIncontriGP", "TuttiIncontriSD", "TuttiIncontriSquadra"})
        aggiornamento::eliminaQuery(db, QString::fromLatin1(nome));
    // Lists each team of a group's matches once, paired with its league. Team 4 of league 0 at
    // home in one match and away in another gives one row, because UNION drops duplicates; team 4
    // of league 9 gives a second. Sides with team 0 are left out.
    db.CreateQueryDef(QStringLiteral("ListaIDSquadreIncontri"),
        QStringLiteral(
            "PARAMETERS [IDGirone] Long; (SELECT DISTINCT Incontro.IDCasa AS ID,Incontro.IDLegaCasa AS IDLega FROM "
            "Incontro  WHERE (((Incontro.IDGirone)=[IDGirone])) AND Incontro.IDCasa<>0)  UNION (SELECT DISTINCT "
            "Incontro.IDFuori AS ID,Incontro.IDLegaFuori AS IDLega FROM Incontro WHERE "
            "(((Incontro.IDGirone)=[IDGirone])) AND Incontro.IDFuori<>0);"));
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("TuttiIncontriGP"));
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("TuttiIncontriSD"));
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("TuttiIncontriSquadra"));
}

// Creates the caches of other leagues' teams and names, puts the league into the line-up key,
// renews the line-up queries and adds the competition and group options. It ends by storing the
// version, so it has to come after the other two version 6 steps.
void AggiornamentoAllApertura::legaVersione6CacheFormazioni()
{
    dao::Database &db = lega();
    // Texts of 60 characters here; the later schema step widens them to those of a new file.
    aggiornamento::creaTabella(
        db, schema::table(
                "CacheFantasquadra",
                {schema::longField("IDLega").def("0"), schema::longField("IDSquadra").def("0"),
                 schema::text("Nome", 60), schema::text("Presidente", 60), schema::text("EMail", 60),
                 schema::longField("TipoMaglia").def("0").req(), schema::longField("TipoPantaloncino").def("0").req(),
                 schema::longField("TipoCalzettone").def("0").req(), schema::longField("ColoreMaglia1").def("0"),
                 schema::longField("ColoreMaglia2").def("0"), schema::longField("ColoreMaglia3").def("0"),
                 schema::longField("ColorePantaloncino1").def("0"), schema::longField("ColorePantaloncino2").def("0"),
                 schema::longField("ColoreCalzettone1").def("0"), schema::longField("ColoreCalzettone2").def("0")},
                {schema::index("IDLega", {"IDLega"}), schema::index("IDSquadra", {"IDSquadra"}),
                 schema::primaryKey({"IDLega", "IDSquadra"})}));
    // One row per league, with its name and file name; the key on IDLega rules out a second row
    // for the same league.
    aggiornamento::creaTabella(
        db,
        schema::table("CacheNomelega",
                      {schema::longField("IDLega").def("0"), schema::text("Nome", 40), schema::text("Filename", 250)},
                      {schema::index("IDLega", {"IDLega"}), schema::primaryKey({"IDLega"})}));

    if (!aggiornamento::haCampo(db, QStringLiteral("Formazione"), QStringLiteral("IDLEGA"))) {
        // Stored line-ups get 0 first, so that the column can enter the primary key below.
        aggiornamento::aggiungiCampoRichiestoAZero(db, QStringLiteral("Formazione"),
                                                   THIS_FILE::legaDi("IDLega", 9, true));
        aggiornamento::eliminaIndice(db, QStringLiteral("Formazione"), QStringLiteral("PrimaryKey"));
        aggiornamento::aggiungiIndice(db, QStringLiteral("Formazione"),
                                      schema::primaryKey({"IDGioc", "IDIncontro", "IDSquadra", "IDLega"}));
    }

    for (const char *nome : {"GetFormazione", "GetFormazioneAttuale", "GetFormazioneConPunteggio"})
        aggiornamento::eliminaQuery(db, QString::fromLatin1(nome));
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("GetFormazione"));
    // This text comes from the upgrade's own helper, while its two neighbours take theirs from
    // TestoQueryLega; a change to the new file's text does not reach it through that path.
    db.CreateQueryDef(QStringLiteral("GetFormazioneAttuale"), aggiornamento::testoGetFormazioneAttualePerLega());
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("GetFormazioneConPunteggio"));

    aggiornamento::aggiungiColonne(db, aggiornamento::colonneCompetizione(), aggiornamento::dellaVersione(6),
                                   aggiornamento::Modo::UnaAllaVolta);
    aggiornamento::aggiungiCampo(
        db, QStringLiteral("Girone"),
        aggiornamento::campoCompleto("Supplementari", dao::dbBoolean, 1, dao::dbFixedField, "", 7));
    aggiornamento::aggiungiCampo(db, QStringLiteral("Girone"),
                                 aggiornamento::campoCompleto("Rigori", dao::dbBoolean, 1, dao::dbFixedField, "", 8));
    aggiornamento::aggiungiCampo(
        db, QStringLiteral("Girone"),
        aggiornamento::campoCompleto("Sorteggia", dao::dbBoolean, 1, dao::dbFixedField, "", 9));
    // A Yes/No column in Jet holds no Null, so stored groups have False in a column just added.
    // These three updates have no condition and switch extra time, penalties and the draw on for
    // all groups.
    aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE Girone SET Rigori=true;"));
    aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE Girone SET Supplementari=True;"));
    aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE Girone SET Sorteggia=True;"));

    // Stays last: an exception in a statement above leaves the earlier version number in place.
    // The step to version 7 accepts files at 6 or less.
    SetParametroLega(m_db, ParametroLega::Versione, 6);
}

} // namespace qvr
