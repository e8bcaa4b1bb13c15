// The league file to version 8: the site's passive mode and queries, the league options, the
// "Immagini" category and the team and publishing fields of the documents, the custom team
// fields, four rules and settings; and the widening of the team names that every opening
// makes sure of.
#include "db/core/upgrade/SchemaUpgrade.h"

#include "db/core/LeagueDb.h"
#include "db/core/upgrade/UpgradeAtLoad.h"
#include "db/core/upgrade/UpgradeVocabulary.h"
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"
#include "db/settings/LeagueSettingByIndex.h"

#include <optional>

namespace qvr {

using namespace aggiornamento;
using namespace schema;

namespace {

const QString kDocumento = QStringLiteral("Documento");

// Older rows hold no value in a field the step adds without writing any (the engine fills a
// new field with its default); their readers give it.
void aggiungiSenzaValore(dao::Database &db, const QString &tabella, const Campo &campo)
{
    if (aggiungiCampo(db, tabella, campo))
        eseguiAzione(db, QStringLiteral("UPDATE %1 SET %2=Null;").arg(tabella, campo.nome));
}

// A Boolean of this engine holds no Null: the rows stored before the field get True, the
// value older versions behaved by.
void aggiungiAcceso(dao::Database &db, const QString &tabella, const Campo &campo)
{
    if (aggiungiCampo(db, tabella, campo))
        eseguiAzione(db, QStringLiteral("UPDATE %1 SET %2=True;").arg(tabella, campo.nome));
}

void documenti(dao::Database &db)
{
    if (!esisteTabella(db, kDocumento))
        return;
    const TableLayout &layout = LayoutDocumento();
    aggiungiCampo(db, kDocumento, campoDi(layout, QStringLiteral("Squadra_ID")));
    aggiungiCampo(db, kDocumento, campoDi(layout, QStringLiteral("Squadra_Nome")));
    // Documents filed before are exported with the league, and published on the site unless
    // they are filed mails or personal files: an upgrade never publishes those.
    aggiungiAcceso(db, kDocumento, campoDi(layout, QStringLiteral("Esporta")));
    if (aggiungiCampo(db, kDocumento, campoDi(layout, QStringLiteral("PubblicaSito"))))
        eseguiAzione(db, QStringLiteral("UPDATE Documento SET PubblicaSito=True WHERE IDCategoria NOT IN "
                                        "(SELECT ID FROM DocCategoria WHERE Categoria IN ('Email','Personale'));"));
    aggiungiCampo(db, kDocumento, campoDi(layout, QStringLiteral("Squadra_Ordine")));
    aggiungiIndice(db, kDocumento, indiceDi(layout, QStringLiteral("Squadra_ID")));
}

void parteVersione8(LeagueDb &lega)
{
    dao::Database &db = lega.leagueHandle();

    aggiungiCampo(db, QStringLiteral("Sito"), campoDi(LayoutSito(), QStringLiteral("PASV")));
    creaTabella(db, QStringLiteral("SitoQuery"), CreaTabellaSitoQuery);
    creaTabella(db, QStringLiteral("Opzione"), CreaTabellaOpzione);
    if (esisteTabella(db, QStringLiteral("DocCategoria")))
        aggiungiRigaSeManca(db, QStringLiteral("DocCategoria"),
                            {{QStringLiteral("Categoria"), QStringLiteral("Immagini")}, {QStringLiteral("Default"), true}});
    documenti(db);
    creaTabella(db, QStringLiteral("Campo"), CreaTabellaCampo);
    creaTabella(db, QStringLiteral("CampoValore"), CreaTabellaCampoValore);

    aggiungiAcceso(db, QStringLiteral("Girone"),
                   campoCompleto("TotaleSquadraED", dao::dbBoolean, 1, dao::dbFixedField, "", 10));
    aggiungiSenzaValore(db, QStringLiteral("EntryInBilancio"),
                        campoCompleto("UltimaGiornata", dao::dbInteger, 2, dao::dbFixedField, "0", 7));
    aggiungiCampo(db, QStringLiteral("Lega"), campoCompleto("VincoloML", dao::dbBoolean, 1, dao::dbFixedField, "", 44));
    aggiungiCampo(db, QStringLiteral("Lega"), campoCompleto("VincoloData", dao::dbDate, 8, dao::dbFixedField, "", 45));
    aggiungiAcceso(db, QStringLiteral("Competizione"),
                   campoCompleto("RegolaDelta3Drevani", dao::dbBoolean, 1, dao::dbFixedField, "", 88));

    SetParametroLega(lega, 4, 8.0);
}

// The league's stored version; nothing when it holds no value or cannot be read.
std::optional<double> versioneLega(LeagueDb &db)
{
    try {
        const ValoreVariant versione = GetParametroLega(db, 4);
        if (!versione.isNull())
            return versione.toDouble();
    } catch (const dao::DaoError &) {
    }
    return std::nullopt;
}

// Older files kept team names and contacts 60 characters wide or less.
constexpr int kNomeStretto = 60;

// Widens the fields of a team table to a new file's width: each is copied into a new field,
// the copy is compared with the original, and only then the old field goes and the new one
// takes its name, its place and its index. `indice` is the index on `Nome`, if the table has one.
void allargaCampi(dao::Database &db, const TableLayout &layout, const QStringList &campi, const QString &indice)
{
    const QString tabella = layout.name;
    for (const QString &nome : campi) {
        Campo nuovo = campoDi(layout, nome);
        const bool richiesto = nuovo.richiesto.value_or(false);
        // Required only once every row holds its value.
        nuovo.richiesto = false;
        nuovo.nome = nome + QStringLiteral("NEW");
        aggiungiCampo(db, tabella, nuovo);
        eseguiAzione(db, QStringLiteral("UPDATE %1 SET %2=%3;").arg(tabella, nuovo.nome, nome));

        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [%1], [%2] FROM [%3];").arg(nome, nuovo.nome, tabella),
                                             dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            if (rs[0].Value() != rs[1].Value())
                throw dao::DaoError(dao::jet::kInvalidOperation,
                                    QStringLiteral("Il campo %1 di %2 non è stato copiato per intero.").arg(nome, tabella));
        rs.Close();

        if (nome == QStringLiteral("Nome") && !indice.isEmpty())
            eliminaIndice(db, tabella, indice);
        eliminaCampo(db, tabella, nome);
        rinominaCampo(db, tabella, nuovo.nome, nome);
        if (richiesto)
            db.TableDefs()[tabella].Fields()[nome].SetRequired(true);
        if (nome == QStringLiteral("Nome") && !indice.isEmpty())
            aggiungiIndice(db, tabella, indiceDi(layout, indice));
    }
}

// The width of the table's `Nome`; nothing when the table or the field is not there.
std::optional<int> larghezzaNome(dao::Database &db, const QString &tabella)
{
    std::optional<int> larghezza;
    dao::onErrorResumeNext([&] { larghezza = db.TableDefs()[tabella].Fields()[QStringLiteral("Nome")].Size(); });
    return larghezza;
}

void allargaSeStretta(LeagueDb &lega, const TableLayout &layout, const QStringList &campi, const QString &indice)
{
    dao::Database &db = lega.leagueHandle();
    const std::optional<int> larghezza = larghezzaNome(db, layout.name);
    if (!larghezza || *larghezza > kNomeStretto)
        return;
    eseguiPassoAggiornamento(lega, QStringLiteral("dei campi di %1").arg(layout.name),
                             [&] { allargaCampi(db, layout, campi, indice); });
}

} // namespace

void MigraTabelleOpzioniCampi(LeagueDb &db)
{
    // Version 8 builds on version 7: a file whose step to 7 failed waits for it, forced or not.
    const std::optional<double> versione = versioneLega(db);
    const bool dopoVersione7 = !versione || *versione > 6;
    if (dopoVersione7 && versioneLegaSoddisfa(db, [](double v) { return v <= 7; }))
        eseguiPassoAggiornamento(db, QStringLiteral("della lega alla versione 8"), [&] { parteVersione8(db); });
    // Not tied to the version.
    allargaSeStretta(db, LayoutFantasquadra(),
                     {QStringLiteral("Nome"), QStringLiteral("Presidente"), QStringLiteral("Telef1"),
                      QStringLiteral("Telef2"), QStringLiteral("Telef3"), QStringLiteral("EMail")},
                     QStringLiteral("FantasquadraNome"));
    allargaSeStretta(db, LayoutCacheFantasquadra(),
                     {QStringLiteral("Nome"), QStringLiteral("Presidente"), QStringLiteral("EMail")}, QString());
}

} // namespace qvr
