// The league file to version 7: the documents library with its default categories, the
// pass bonuses and pass entries, the precise-calculation rule, match sheets, the site
// tables, the no-penalty goalkeeper rule, the roll of honour and the placings; and the
// opponent-goalkeeper rule that every opening makes sure of.
#include "db/core/upgrade/SchemaUpgrade.h"

#include "db/core/LeagueDb.h"
#include "db/core/upgrade/UpgradeAtLoad.h"
#include "db/core/upgrade/UpgradeVocabulary.h"
#include "db/schema/LeagueSchema.h"
#include "db/settings/LeagueSettingByIndex.h"

namespace qvr {

using namespace aggiornamento;
using namespace schema;

namespace {
namespace THIS_FILE {

// The documents table as version 7 has it: the team and publishing fields and their index
// come with version 8.
const TableLayout &documentoVersione7()
{
    static const TableLayout spec = senzaCampi(
        LayoutDocumento(), {QStringLiteral("Squadra_ID"), QStringLiteral("Squadra_Nome"), QStringLiteral("Squadra_Ordine"),
                            QStringLiteral("Esporta"), QStringLiteral("PubblicaSito")});
    return spec;
}

// The site settings as version 7 has them: the passive-mode flag comes with version 8.
const TableLayout &sitoVersione7()
{
    static const TableLayout spec = senzaCampi(LayoutSito(), {QStringLiteral("PASV")});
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
        aggiungiRigaSeManca(db, QStringLiteral("DocCategoria"),
                            {{QStringLiteral("Categoria"), QString::fromUtf8(c.nome)},
                             {QStringLiteral("Default"), c.predefinita}});
}

void parteVersione7(LeagueDb &lega)
{
    dao::Database &db = lega.leagueHandle();
    const QString competizione = QStringLiteral("Competizione");

    creaTabella(db, documentoVersione7());
    creaTabella(db, QStringLiteral("DocCategoria"), CreaTabellaDocCategoria);
    categoriePredefinite(db);

    // Older rows keep no value in the pass bonus, which its readers take as 0.
    aggiungiSenzaValore(db, QStringLiteral("PassaGirone"),
                        campoCompleto("PuntiBonusMalus", dao::dbDouble, 8, dao::dbFixedField, "0", 7));
    aggiungiSenzaValore(db, QStringLiteral("PassaGruppo"),
                        campoCompleto("PuntiBonusMalus", dao::dbDouble, 8, dao::dbFixedField, "0", 8));
    creaTabella(db, QStringLiteral("IscrittaPassaggio"), CreaTabellaIscrittaPassaggio);
    // The competition rules in one change of the table, the opponent-goalkeeper rule of every
    // opening with them (one rebuild of a wide table instead of two). Competitions stored
    // before the precise calculation computed precisely: a Boolean of this engine holds no
    // Null, so they get True itself, where new rows get the default False.
    const QStringList regole =
        aggiungiCampi(db, competizione,
                      {colonnaCompetizione("CalcoloPreciso"), colonnaCompetizione("RegolaPortiereNoRigori"),
                       colonnaCompetizione("RegolaPortiereAvversario")});
    if (regole.contains(QStringLiteral("CalcoloPreciso")))
        eseguiAzione(db, QStringLiteral("UPDATE Competizione SET CalcoloPreciso=True;"));
    if (regole.contains(QStringLiteral("RegolaPortiereAvversario")))
        eseguiAzione(db, QStringLiteral("UPDATE Competizione SET RegolaPortiereAvversario=False;"));

    creaTabella(db, QStringLiteral("Tabellino"), CreaTabellaTabellino);

    creaTabella(db, sitoVersione7());
    creaTabella(db, QStringLiteral("SitoVariabili"), CreaTabellaSitoVariabili);
    if (esisteTabella(db, competizione))
        eseguiAzione(db, QStringLiteral("UPDATE Competizione SET RegolaPortiereNoRigori=False "
                                        "WHERE RegolaPortiereNoRigori Is Null;"));

    creaTabella(db, QStringLiteral("AlboCompetizione"), CreaTabellaAlboCompetizione);
    creaTabella(db, QStringLiteral("AlboFantasquadra"), CreaTabellaAlboFantasquadra);
    creaTabella(db, QStringLiteral("AlboPosizione"), CreaTabellaAlboPosizione);

    creaTabella(db, QStringLiteral("Piazzamento"), CreaTabellaPiazzamento);

    SetParametroLega(lega, ParametroLega::Versione, 7.0);
}

// Competitions stored before the rule existed apply the goalkeeper modifier to the team
// itself.
void regolaPortiereAvversario(dao::Database &db)
{
    const QString competizione = QStringLiteral("Competizione");
    if (aggiungiCampo(db, competizione, colonnaCompetizione("RegolaPortiereAvversario")))
        eseguiAzione(db, QStringLiteral("UPDATE Competizione SET RegolaPortiereAvversario=False;"));
}

} // namespace THIS_FILE
} // namespace

void MigraTabelleDocumentiSito(LeagueDb &db)
{
    if (versioneLegaSoddisfa(db, [](double v) { return v <= 6; }))
        eseguiPassoAggiornamento(db, QStringLiteral("della lega alla versione 7"), [&] { THIS_FILE::parteVersione7(db); });
    // Not tied to the version: a file that lacks the field, for whatever reason, gets it.
    if (!haCampo(db.leagueHandle(), QStringLiteral("Competizione"), QStringLiteral("REGOLAPORTIEREAVVERSARIO")))
        eseguiPassoAggiornamento(db, QStringLiteral("della regola del portiere avversario"),
                                 [&] { THIS_FILE::regolaPortiereAvversario(db.leagueHandle()); });
}

void CollegaAggiornamentiSchema(LeagueDb &db)
{
    db.servizi().MigraTabelleDocumentiSito = [&db] { MigraTabelleDocumentiSito(db); };
    db.servizi().MigraTabelleOpzioniCampi = [&db] { MigraTabelleOpzioniCampi(db); };
    db.servizi().MigraTabelleStatistiche = [&db] { MigraTabelleStatistiche(db); };
}

} // namespace qvr
