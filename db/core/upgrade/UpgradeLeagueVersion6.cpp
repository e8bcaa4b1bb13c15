// The league file to version 6: divisions; league identifiers in links, entries and matches;
// caches of other leagues, league-aware line-ups and the knock-out options of groups.
#include "db/core/upgrade/UpgradeAtLoad.h"

#include "db/core/LeagueDb.h"
#include "db/core/LeagueIdentity.h"
#include "db/core/upgrade/UpgradeQueryTexts.h"
#include "db/core/upgrade/UpgradeVocabulary.h"
#include "db/schema/LeagueSchema.h"
#include "db/settings/LeagueSettingByIndex.h"

namespace qvr {

using namespace aggiornamento;
using namespace schema;

namespace {
namespace THIS_FILE {

// A Long column for a league identifier, with default 0. `richiesto` is true for the columns that
// enter a primary key and false for the two of Incontro, which are only in an ordinary index.
Campo legaDi(const char *nome, int posizione, bool richiesto)
{
    return campoCompleto(nome, dao::dbLong, 4, dao::dbFixedField, "0", posizione, richiesto);
}

// The queries that a new league file stores, under their names.
void ricreaComeNuovoFile(dao::Database &db, const QString &nome)
{
    // CreateQueryDef refuses a name already stored, so the callers here drop the old query with
    // eliminaQuery first.
    db.CreateQueryDef(nome, TestoQueryLega(nome));
}

} // namespace THIS_FILE
} // namespace

// Adds the division to the teams, the two tables of divisions and the query that marks a
// division's players. The field comes before its index, which cannot be built on a missing column.
void AggiornamentoAllApertura::legaVersione6Divisioni()
{
    dao::Database &db = lega();
    aggiungiCampo(db, QStringLiteral("Fantasquadra"),
                  campoCompleto("IDDivisione", dao::dbLong, 4, dao::dbFixedField, "0", 27));
    aggiungiIndice(db, QStringLiteral("Fantasquadra"), index("IDDivisione", {"IDDivisione"}));
    creaTabella(db, table("Divisione", {counter("ID").at(1), text("Nome", 100).at(2)},
                          {uniqueIndex("ID", {"ID"}), index("Nome", {"Nome"}), primaryKey({"ID"})}));
    // No primary key here: the repairs of every load give it one.
    creaTabella(db, table("DivComp",
                          {longField("IDDivisione").def("0").at(1), longField("IDCompetizione").def("0").at(2)},
                          {index("IDCompetizione", {"IDCompetizione"}), index("IDDivisione", {"IDDivisione"})}));
    // Marks the players under an unsold contract with a team of the given division, provided they
    // have a GiocaIn row for the latest matchday: with matchdays up to 12 stored, only rows of
    // matchday 12 count. It only ever sets MarkTesserato to True, so marks left from an earlier
    // run must be cleared by whoever runs it.
    sostituisciQuery(db, QStringLiteral("MarcaTesseratiDivisione"),
        QStringLiteral(
            "PARAMETERS IDDivisione Long; UPDATE Fantasquadra INNER JOIN (SquadraDiA INNER JOIN ((GiocatoreA INNER "
            "JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = "
            "GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra) ON Fantasquadra.ID = Tesserato.IDSquadra SET "
            "GiocatoreA.MarkTesserato = True WHERE (((Fantasquadra.IDDivisione)=[IDDivisione]) AND "
            "((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  "
            "FROM GiornataDiA;)));"));
}

// Gives the league its identifier, then widens links, entries and matches so that a team is told
// apart by its league as well as its number. Stored rows get league 0, and the queries over those
// tables are replaced to carry the league too.
void AggiornamentoAllApertura::legaVersione6IdentificativiLega()
{
    dao::Database &db = lega();
    const QString tabLega = QStringLiteral("Lega");
    // The value is set only when the column has just been added: stored settings get 50 although
    // the column's default is 0, and a repeated pass leaves a value changed since then alone.
    if (aggiungiCampo(db, tabLega,
                      campoCompleto("PercentualeRecuperoEliminata", dao::dbByte, 1, dao::dbFixedField, "0", 41)))
        eseguiAzione(db, QStringLiteral("UPDATE Lega SET PercentualeRecuperoEliminata=50;"));
    // Generated only together with the column, so a file that already has an identifier keeps it
    // when the step runs again.
    if (aggiungiCampo(db, tabLega, colonnaLega("IDLega"))) {
        const qint32 id = GeneraIDLegaUnico(m_db.cartellaDati(), m_db.percorsoLegaAperto());
        eseguiAzione(db, QStringLiteral("UPDATE Lega SET IDLega=") + QString::number(id) + QStringLiteral(";"));
    }

    // The links between groups: the league at each end joins the key.
    struct Passaggio
    {
        const char *tabella;
        // Place of IDLegaPart; IDLegaDest takes the next one. PassaGirone gets 5 and 6,
        // PassaGruppo 6 and 7, and the pass bonus of version 7 follows at 7 and 8.
        int posizione;
        // The list owns no strings or array: it refers to one that lives as long as `passaggi`, so
        // a Passaggio must not outlive this function.
        std::initializer_list<const char *> chiave;
    };
    const Passaggio passaggi[] = {
        {"PassaGirone", 5, {"IDGirPart", "IDGirDest", "Xesimo", "IDLegaPart", "IDLegaDest"}},
        {"PassaGruppo", 6, {"IDGruppoPart", "IDGirDest", "Xesimo", "PosYesima", "IDLegaPart", "IDLegaDest"}},
    };
    for (const Passaggio &p : passaggi) {
        const QString tabella = QString::fromLatin1(p.tabella);
        // The single league field of an older layout goes; a key that still holds it keeps it.
        if (haCampo(db, tabella, QStringLiteral("IDLEGA")) && !haIndiceSu(db, tabella, QStringLiteral("IDLega")))
            eliminaCampo(db, tabella, QStringLiteral("IDLega"));
        // The absence of IDLegaPart stands for the whole change, both columns and the key. The
        // columns are filled with 0 before the key is built, since a primary key accepts no Null,
        // and the old key goes first because a table has only one.
        if (!haCampo(db, tabella, QStringLiteral("IDLEGAPART"))) {
            aggiungiCampoRichiestoAZero(db, tabella, THIS_FILE::legaDi("IDLegaPart", p.posizione, true));
            aggiungiCampoRichiestoAZero(db, tabella, THIS_FILE::legaDi("IDLegaDest", p.posizione + 1, true));
            eliminaIndice(db, tabella, QStringLiteral("PrimaryKey"));
            aggiungiIndice(db, tabella, primaryKey(p.chiave));
        }
    }

    eliminaQuery(db, QStringLiteral("ListaIDSquadreGiaPassateGirone"));
    eliminaQuery(db, QStringLiteral("ListaIDSquadreGiaPassateGruppo"));
    // Lists the teams of a group whose entry matches a link on group, position and league. The
    // text is only stored here; the Iscritta.IDLega it names is added just below where it is
    // missing.
    db.CreateQueryDef(QStringLiteral("ListaIDSquadreGiaPassateGirone"),
        QStringLiteral(
            "PARAMETERS [IDGirone] Long;  SELECT Iscritta.IDSquadra  FROM Iscritta INNER JOIN PassaGirone ON "
            "(Iscritta.IDGirone = PassaGirone.IDGirDest) AND (Iscritta.InPosizione = PassaGirone.InPosizione) AND "
            "(Iscritta.IDLega = PassaGirone.IDLegaDest)  WHERE (((Iscritta.IDGirone)=[IDGirone]));  "));
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("ListaIDSquadreGiaPassateGruppo"));

    if (!haCampo(db, QStringLiteral("Iscritta"), QStringLiteral("IDLEGA"))) {
        aggiungiCampoRichiestoAZero(db, QStringLiteral("Iscritta"), THIS_FILE::legaDi("IDLega", 7, true));
        eliminaIndice(db, QStringLiteral("Iscritta"), QStringLiteral("PrimaryKey"));
        // With the league in the key, teams with the same number from two leagues can enter one
        // group: (3, 5, 0) and (3, 5, 812) are different entries.
        aggiungiIndice(db, QStringLiteral("Iscritta"), primaryKey({"IDSquadra", "IDGirone", "IDLega"}));
    }

    // The test names IDLega, which a match table never has: the block runs at every pass,
    // and the key of the match search is made again with the same eight fields.
    if (!haCampo(db, QStringLiteral("Incontro"), QStringLiteral("IDLEGA"))) {
        aggiungiCampo(db, QStringLiteral("Incontro"), THIS_FILE::legaDi("IDLegaCasa", 23, false));
        aggiungiCampo(db, QStringLiteral("Incontro"), THIS_FILE::legaDi("IDLegaFuori", 24, false));
        // Limited to Null because this block is repeated: matches that already name a league must
        // keep it.
        eseguiAzione(db, QStringLiteral("UPDATE Incontro SET IDLegaCasa=0 WHERE IDLegaCasa Is Null;"));
        eseguiAzione(db, QStringLiteral("UPDATE Incontro SET IDLegaFuori=0 WHERE IDLegaFuori Is Null;"));
        eliminaIndice(db, QStringLiteral("Incontro"), QStringLiteral("KeyAddSePresente"));
        aggiungiIndice(db, QStringLiteral("Incontro"),
                       index("KeyAddSePresente", {"IDTipo", "IDCasa", "IDFuori", "IDGirone", "IDGiornata",
                                                  "GiornataDiA", "IDLegaCasa", "IDLegaFuori"}));
    }

    for (const char *nome : {"ListaIDSquadreIncontri", "TuttiIncontriGP", "TuttiIncontriSD", "TuttiIncontriSquadra"})
        eliminaQuery(db, QString::fromLatin1(nome));
    // Each team of a group's matches once, as a pair of number and league. UNION drops the repeats
    // between home and away, so team 4 of league 0 gives one row however often it plays, while
    // team 4 of another league gives a second. Number 0, a side without a team, is left out.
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

// Creates the caches of other leagues' names and teams, adds the league to line-ups and adds the
// new rules of competitions and groups. It also records version 6, so the divisions and
// identifiers parts belong before it.
void AggiornamentoAllApertura::legaVersione6CacheFormazioni()
{
    dao::Database &db = lega();
    // Texts of 60 characters here; the later schema step widens them to those of a new file.
    creaTabella(db, table("CacheFantasquadra",
                          {longField("IDLega").def("0"), longField("IDSquadra").def("0"), text("Nome", 60),
                           text("Presidente", 60), text("EMail", 60), longField("TipoMaglia").def("0").req(),
                           longField("TipoPantaloncino").def("0").req(), longField("TipoCalzettone").def("0").req(),
                           longField("ColoreMaglia1").def("0"), longField("ColoreMaglia2").def("0"),
                           longField("ColoreMaglia3").def("0"), longField("ColorePantaloncino1").def("0"),
                           longField("ColorePantaloncino2").def("0"), longField("ColoreCalzettone1").def("0"),
                           longField("ColoreCalzettone2").def("0")},
                          {index("IDLega", {"IDLega"}), index("IDSquadra", {"IDSquadra"}),
                           primaryKey({"IDLega", "IDSquadra"})}));
    // One row per league, whereas CacheFantasquadra needs the pair of league and team, as team
    // numbers repeat from league to league.
    creaTabella(db, table("CacheNomelega", {longField("IDLega").def("0"), text("Nome", 40), text("Filename", 250)},
                          {index("IDLega", {"IDLega"}), primaryKey({"IDLega"})}));

    if (!haCampo(db, QStringLiteral("Formazione"), QStringLiteral("IDLEGA"))) {
        aggiungiCampoRichiestoAZero(db, QStringLiteral("Formazione"), THIS_FILE::legaDi("IDLega", 9, true));
        eliminaIndice(db, QStringLiteral("Formazione"), QStringLiteral("PrimaryKey"));
        // The league joins the key for the same reason as in Iscritta: the two sides of a match
        // may have the same team number in different leagues.
        aggiungiIndice(db, QStringLiteral("Formazione"), primaryKey({"IDGioc", "IDIncontro", "IDSquadra", "IDLega"}));
    }

    for (const char *nome : {"GetFormazione", "GetFormazioneAttuale", "GetFormazioneConPunteggio"})
        eliminaQuery(db, QString::fromLatin1(nome));
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("GetFormazione"));
    // Takes its text from the upgrade's own query texts, unlike its two neighbours, which get
    // those of a new league file.
    db.CreateQueryDef(QStringLiteral("GetFormazioneAttuale"), testoGetFormazioneAttualePerLega());
    THIS_FILE::ricreaComeNuovoFile(db, QStringLiteral("GetFormazioneConPunteggio"));

    const QString tabCompetizione = QStringLiteral("Competizione");
    aggiungiCampo(db, tabCompetizione, colonnaCompetizione("RegolaDelta3Dirette"));
    aggiungiCampo(db, tabCompetizione, colonnaCompetizione("TuttiRigoristi"));
    aggiungiCampo(db, QStringLiteral("Girone"), campoCompleto("Supplementari", dao::dbBoolean, 1, dao::dbFixedField, "", 7));
    aggiungiCampo(db, QStringLiteral("Girone"), campoCompleto("Rigori", dao::dbBoolean, 1, dao::dbFixedField, "", 8));
    aggiungiCampo(db, QStringLiteral("Girone"), campoCompleto("Sorteggia", dao::dbBoolean, 1, dao::dbFixedField, "", 9));
    // A Boolean here holds no Null, so groups stored before these columns would read as False; the
    // three updates turn the options on for them.
    eseguiAzione(db, QStringLiteral("UPDATE Girone SET Rigori=true;"));
    eseguiAzione(db, QStringLiteral("UPDATE Girone SET Supplementari=True;"));
    eseguiAzione(db, QStringLiteral("UPDATE Girone SET Sorteggia=True;"));

    // Written last, so an error in an earlier statement leaves the old version number in place.
    // Version 7 starts from files at 6 or below.
    SetParametroLega(m_db, ParametroLega::Versione, 6);
}

} // namespace qvr
