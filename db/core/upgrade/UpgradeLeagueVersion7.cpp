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

// The documents table as version 7 has it: the five team and publishing fields and their
// index come with version 8.
const TableLayout &documentoVersione7()
{
    static const TableLayout spec = table("Documento",
        {
            counter("ID"),
            longField("IDCategoria").def("0"),
            text("Descrizione", 250).zeroLength(),
            longBinary("Oggetto"),
            longField("Dimensione").def("0"),
            text("Nomefile", 250).zeroLength(),
            text("PercorsoOriginale", 254).zeroLength(),
            byteField("Compressione").def("0"),
            text("MD5", 32),
            integer("Ordine").def("0"),
            dateTime("UltimoAggiornamento"),
            text("InseritoDa", 50).zeroLength(),
            boolean("Sincronizza").def("False"),
            longBinary("IconaGrande"),
            longBinary("IconaPiccola"),
        },
        {
            index("ID", {"ID"}),
            index("IDCategoria", {"IDCategoria"}),
            primaryKey({"ID"}),
        });
    return spec;
}

// The site settings as version 7 has them: the passive-mode flag comes with version 8. The
// password is as wide as a new file's, which keeps it sealed.
const TableLayout &sitoVersione7()
{
    static const TableLayout spec = table("Sito",
        {
            text("Skin", 50),
            text("Cartella", 254).zeroLength(),
            text("FTPServer", 254).zeroLength(),
            text("FTPFolder", 254).zeroLength(),
            text("FTPUsername", 50).zeroLength(),
            text("FTPPassword", 255).zeroLength(),
        },
        {
            primaryKey({"Skin"}),
        });
    return spec;
}

using Costruttore = bool (*)(dao::Database &, QString &);

// A table of a new league file, built by its own builder unless the file has one of that name.
void creaTabellaNuova(dao::Database &db, const QString &nome, Costruttore costruttore)
{
    if (esisteTabella(db, nome))
        return;
    QString errore;
    if (!costruttore(db, errore))
        throw dao::DaoError(dao::jet::kInvalidOperation, errore);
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
    QStringList presenti;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Categoria FROM DocCategoria;"), dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        if (!rs[0].Value().isNull())
            presenti << rs[0].Value().toString().toUpper();
    rs.Close();
    for (const Categoria &c : kCategorie) {
        const QString nome = QString::fromUtf8(c.nome);
        if (presenti.contains(nome.toUpper()))
            continue;
        aggiungiRiga(db, QStringLiteral("DocCategoria"),
                     {{QStringLiteral("Categoria"), nome}, {QStringLiteral("Default"), c.predefinita}});
    }
}

void parteVersione7(LeagueDb &lega)
{
    dao::Database &db = lega.leagueHandle();
    const QString competizione = QStringLiteral("Competizione");

    creaTabella(db, documentoVersione7());
    creaTabellaNuova(db, QStringLiteral("DocCategoria"), CreaTabellaDocCategoria);
    categoriePredefinite(db);

    // Older rows keep no value in the new fields (the engine fills them with the default):
    // their readers give it, True for the precise calculation where new rows get False.
    const auto aggiungiSenzaValore = [&](const QString &tabella, const Campo &campo) {
        if (aggiungiCampo(db, tabella, campo))
            eseguiAzione(db, QStringLiteral("UPDATE %1 SET %2=Null;").arg(tabella, campo.nome));
    };
    aggiungiSenzaValore(QStringLiteral("PassaGirone"),
                        campoCompleto("PuntiBonusMalus", dao::dbDouble, 8, dao::dbFixedField, "0", 7));
    aggiungiSenzaValore(QStringLiteral("PassaGruppo"),
                        campoCompleto("PuntiBonusMalus", dao::dbDouble, 8, dao::dbFixedField, "0", 8));
    creaTabellaNuova(db, QStringLiteral("IscrittaPassaggio"), CreaTabellaIscrittaPassaggio);
    aggiungiSenzaValore(competizione, campoCompleto("CalcoloPreciso", dao::dbBoolean, 1, dao::dbFixedField, "0", 85));

    creaTabellaNuova(db, QStringLiteral("Tabellino"), CreaTabellaTabellino);

    creaTabella(db, sitoVersione7());
    creaTabellaNuova(db, QStringLiteral("SitoVariabili"), CreaTabellaSitoVariabili);
    aggiungiCampo(db, competizione, campoCompleto("RegolaPortiereNoRigori", dao::dbBoolean, 1, dao::dbFixedField, "", 86));
    if (esisteTabella(db, competizione))
        eseguiAzione(db, QStringLiteral("UPDATE Competizione SET RegolaPortiereNoRigori=False "
                                        "WHERE RegolaPortiereNoRigori Is Null;"));

    creaTabellaNuova(db, QStringLiteral("AlboCompetizione"), CreaTabellaAlboCompetizione);
    creaTabellaNuova(db, QStringLiteral("AlboFantasquadra"), CreaTabellaAlboFantasquadra);
    creaTabellaNuova(db, QStringLiteral("AlboPosizione"), CreaTabellaAlboPosizione);

    creaTabellaNuova(db, QStringLiteral("Piazzamento"), CreaTabellaPiazzamento);

    SetParametroLega(lega, 4, 7.0);
}

// Competitions stored before the rule existed apply the goalkeeper modifier to the team
// itself.
void regolaPortiereAvversario(dao::Database &db)
{
    const QString competizione = QStringLiteral("Competizione");
    if (aggiungiCampo(db, competizione,
                      campoCompleto("RegolaPortiereAvversario", dao::dbBoolean, 1, dao::dbFixedField, "", 87)))
        eseguiAzione(db, QStringLiteral("UPDATE Competizione SET RegolaPortiereAvversario=False;"));
}

} // namespace

void MigraTabelleDocumentiSito(LeagueDb &db)
{
    if (versioneLegaSoddisfa(db, [](double v) { return v <= 6; }))
        eseguiPassoAggiornamento(db, QStringLiteral("della lega alla versione 7"), [&] { parteVersione7(db); });
    // Not tied to the version: a file that lacks the field, for whatever reason, gets it.
    if (!haCampo(db.leagueHandle(), QStringLiteral("Competizione"), QStringLiteral("REGOLAPORTIEREAVVERSARIO")))
        eseguiPassoAggiornamento(db, QStringLiteral("della regola del portiere avversario"),
                                 [&] { regolaPortiereAvversario(db.leagueHandle()); });
}

void CollegaAggiornamentiSchema(LeagueDb &db)
{
    db.servizi().MigraTabelleDocumentiSito = [&db] { MigraTabelleDocumentiSito(db); };
}

} // namespace qvr
