// The league file to version 7: the documents library with its default categories, the
// pass bonuses and pass entries, the precise-calculation rule, match sheets, the site
// tables, the no-penalty goalkeeper rule, the roll of honour and the placings; and the
// opponent-goalkeeper rule that every opening makes sure of.
#include "db/opening/upgrade/SchemaUpgrade.h"

#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeAtLoad.h"
#include "db/opening/upgrade/UpgradeColumns.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/schema/LeagueSchema.h"
#include "db/settings/LeagueSettingByIndex.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The documents table as version 7 has it: the team and publishing fields and their index
// come with version 8.
const schema::TableLayout &documentoVersione7()
{
    static const schema::TableLayout spec = aggiornamento::senzaCampi(
        schema::LayoutDocumento(),
        {QStringLiteral("Squadra_ID"), QStringLiteral("Squadra_Nome"), QStringLiteral("Squadra_Ordine"),
         QStringLiteral("Esporta"), QStringLiteral("PubblicaSito")});
    return spec;
}

// The site settings as version 7 has them: the passive-mode flag comes with version 8.
const schema::TableLayout &sitoVersione7()
{
    static const schema::TableLayout spec = aggiornamento::senzaCampi(schema::LayoutSito(), {QStringLiteral("PASV")});
    return spec;
}

struct Categoria
{
    const char *nome;
    bool predefinita;
};

// The categories other parts find by their exact name, in the order they are made sure of.
constexpr Categoria kCategorie[] = {
    {"[Nessuna]", true}, {"Rose", true},        {"Risultati", true},     {"Regolamenti", true},
    {"Formazioni", true}, {"Classifiche", true}, {"Calendari", true},     {"Registri voti", true},
    {"Email", true},      {"Personale", false},
};

// Adds each default category the table lacks (by name, ignoring case); an existing one
// keeps its identifier and its flag.
void categoriePredefinite(dao::Database &db)
{
    for (const Categoria &c : kCategorie)
        aggiornamento::aggiungiRigaSeManca(
            db, QStringLiteral("DocCategoria"),
            {{QStringLiteral("Categoria"), QString::fromUtf8(c.nome)}, {QStringLiteral("Default"), c.predefinita}});
}

void parteVersione7(LeagueDb &lega)
{
    dao::Database &db = lega.leagueHandle();
    const QString competizione = QStringLiteral("Competizione");

    aggiornamento::creaTabella(db, documentoVersione7());
    aggiornamento::creaTabella(db, QStringLiteral("DocCategoria"), CreaTabellaDocCategoria);
    categoriePredefinite(db);

    // Older rows keep no value in the pass bonus, which its readers take as 0.
    aggiornamento::aggiungiSenzaValore(
        db, QStringLiteral("PassaGirone"),
        aggiornamento::campoCompleto("PuntiBonusMalus", dao::dbDouble, 8, dao::dbFixedField, "0", 7));
    aggiornamento::aggiungiSenzaValore(
        db, QStringLiteral("PassaGruppo"),
        aggiornamento::campoCompleto("PuntiBonusMalus", dao::dbDouble, 8, dao::dbFixedField, "0", 8));
    aggiornamento::creaTabella(db, QStringLiteral("IscrittaPassaggio"), CreaTabellaIscrittaPassaggio);
    // The competition rules of the version in one change of the table, those of no version that
    // every opening makes sure of with them (one rebuild of a wide table instead of two), each
    // stored competition given what its row says: those stored before the precise calculation
    // computed precisely, so they get True, where new rows get the default False.
    aggiornamento::aggiungiColonne(
        db, aggiornamento::colonneCompetizione(),
        [](const PostoColonna &posto) { return posto.arrivo == 7 || posto.arrivo == 0; },
        aggiornamento::Modo::InUnaVolta);

    aggiornamento::creaTabella(db, QStringLiteral("Tabellino"), CreaTabellaTabellino);

    aggiornamento::creaTabella(db, sitoVersione7());
    aggiornamento::creaTabella(db, QStringLiteral("SitoVariabili"), CreaTabellaSitoVariabili);
    if (aggiornamento::esisteTabella(db, competizione))
        aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE Competizione SET RegolaPortiereNoRigori=False "
                                                       "WHERE RegolaPortiereNoRigori Is Null;"));

    aggiornamento::creaTabella(db, QStringLiteral("AlboCompetizione"), CreaTabellaAlboCompetizione);
    aggiornamento::creaTabella(db, QStringLiteral("AlboFantasquadra"), CreaTabellaAlboFantasquadra);
    aggiornamento::creaTabella(db, QStringLiteral("AlboPosizione"), CreaTabellaAlboPosizione);

    aggiornamento::creaTabella(db, QStringLiteral("Piazzamento"), CreaTabellaPiazzamento);

    SetParametroLega(lega, ParametroLega::Versione, 7.0);
}

} // namespace THIS_FILE
} // namespace

void MigraTabelleDocumentiSito(LeagueDb &db)
{
    if (versioneLegaSoddisfa(db, [](double v) { return v <= 6; }))
        eseguiPassoAggiornamento(db, QStringLiteral("della lega alla versione 7"), [&] { THIS_FILE::parteVersione7(db); });
    // Not tied to the version: every column of the settings' lists that the file lacks, for
    // whatever reason, once its version has it (the opponent-goalkeeper rule of any version).
    AggiungiColonneMancanti(db);
}

void CollegaAggiornamentiSchema(LeagueDb &db)
{
    db.servizi().MigraTabelleDocumentiSito = [&db] { MigraTabelleDocumentiSito(db); };
    db.servizi().MigraTabelleOpzioniCampi = [&db] { MigraTabelleOpzioniCampi(db); };
    db.servizi().MigraTabelleStatistiche = [&db] { MigraTabelleStatistiche(db); };
}

} // namespace qvr
