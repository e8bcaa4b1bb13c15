// The league file to version 8: the site's passive mode and queries, the league options, the
// "Immagini" category and the team and publishing fields of the documents, the custom team
// fields, four rules and settings; and the widening of the team names that every opening
// makes sure of.
#include "db/opening/upgrade/SchemaUpgrade.h"

#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeAtLoad.h"
#include "db/opening/upgrade/UpgradeColumns.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"
#include "db/settings/LeagueSettingByIndex.h"

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kTabellaDocumento = QStringLiteral("Documento");

void aggiornaDocumenti(dao::Database &db)
{
    if (!aggiornamento::esisteTabella(db, kTabellaDocumento))
        return;
    const schema::TableLayout &layout = schema::LayoutDocumento();
    // In the order older versions added them, in one change of the table.
    QList<aggiornamento::Campo> campi;
    for (const char *nome : {"Squadra_ID", "Squadra_Nome", "Esporta", "PubblicaSito", "Squadra_Ordine"})
        campi << aggiornamento::campoDi(layout, QString::fromLatin1(nome));
    const QStringList aggiunti = aggiornamento::aggiungiCampi(db, kTabellaDocumento, campi);
    // Documents filed before are exported with the league, and published on the site unless
    // they are filed mails or personal files: an upgrade never publishes those.
    if (aggiunti.contains(QStringLiteral("Esporta")))
        aggiornamento::eseguiAzione(db, QStringLiteral("UPDATE Documento SET Esporta=True;"));
    if (aggiunti.contains(QStringLiteral("PubblicaSito")))
        aggiornamento::eseguiAzione(
            db, aggiornamento::esisteTabella(db, QStringLiteral("DocCategoria"))
                    ? QStringLiteral("UPDATE Documento SET PubblicaSito=True WHERE IDCategoria NOT IN "
                                     "(SELECT ID FROM DocCategoria WHERE Categoria IN ('Email','Personale'));")
                    : QStringLiteral("UPDATE Documento SET PubblicaSito=True;"));
    aggiornamento::aggiungiIndice(db, kTabellaDocumento, aggiornamento::indiceDi(layout, QStringLiteral("Squadra_ID")));
}

void parteVersione8(LeagueDb &lega)
{
    dao::Database &db = lega.leagueHandle();

    aggiornamento::aggiungiCampo(db, QStringLiteral("Sito"),
                                 aggiornamento::campoDi(schema::LayoutSito(), QStringLiteral("PASV")));
    aggiornamento::creaTabella(db, QStringLiteral("SitoQuery"), CreaTabellaSitoQuery);
    aggiornamento::creaTabella(db, QStringLiteral("Opzione"), CreaTabellaOpzione);
    if (aggiornamento::esisteTabella(db, QStringLiteral("DocCategoria")))
        aggiornamento::aggiungiRigaSeManca(
            db, QStringLiteral("DocCategoria"),
            {{QStringLiteral("Categoria"), QStringLiteral("Immagini")}, {QStringLiteral("Default"), true}});
    aggiornaDocumenti(db);
    aggiornamento::creaTabella(db, QStringLiteral("Campo"), CreaTabellaCampo);
    aggiornamento::creaTabella(db, QStringLiteral("CampoValore"), CreaTabellaCampoValore);

    aggiornamento::aggiungiAcceso(
        db, QStringLiteral("Girone"),
        aggiornamento::campoCompleto("TotaleSquadraED", dao::dbBoolean, 1, dao::dbFixedField, "", 10));
    aggiornamento::aggiungiSenzaValore(
        db, QStringLiteral("EntryInBilancio"),
        aggiornamento::campoCompleto("UltimaGiornata", dao::dbInteger, 2, dao::dbFixedField, "0", 7));
    aggiornamento::aggiungiColonne(db, aggiornamento::colonneLega(), aggiornamento::dellaVersione(8),
                                   aggiornamento::Modo::InUnaVolta);
    aggiornamento::aggiungiColonne(db, aggiornamento::colonneCompetizione(), aggiornamento::dellaVersione(8),
                                   aggiornamento::Modo::InUnaVolta);

    SetParametroLega(lega, ParametroLega::Versione, 8.0);
}

// The league's stored version, read once for both tests of the step.
struct VersioneLetta
{
    bool letta = false;             // false: the setting could not be read
    std::optional<double> valore;   // nothing: no value stored
};

VersioneLetta leggiVersione(LeagueDb &db)
{
    VersioneLetta v;
    try {
        const ValoreVariant versione = GetParametroLega(db, ParametroLega::Versione);
        v.letta = true;
        if (!versione.isNull())
            v.valore = versione.toDouble();
    } catch (const dao::DaoError &) {
    }
    return v;
}

// Older files kept team names and contacts 60 characters wide or less.
constexpr int kNomeStretto = 60;

// Every value of the fields, row by row.
QList<QList<dao::Variant>> valori(dao::Database &db, const QString &tabella, const QStringList &campi)
{
    QStringList colonne;
    for (const QString &campo : campi)
        colonne << u'[' + campo + u']';
    QList<QList<dao::Variant>> righe;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT %1 FROM [%2];").arg(colonne.join(u','), tabella),
                                         dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        QList<dao::Variant> riga;
        for (int i = 0; i < campi.size(); ++i)
            riga << rs[i].Value();
        righe << riga;
    }
    rs.Close();
    return righe;
}

// Widens the fields of a team table to a new file's definition in place, in one change of the
// table (the engine rebuilds it once, copying every row); the values read before are compared
// with those read after. The index on `Nome` is made sure of.
void allargaCampi(dao::Database &db, const schema::TableLayout &layout, const QStringList &campi, const QString &indice)
{
    const QString tabella = layout.name;
    const QList<QList<dao::Variant>> prima = valori(db, tabella, campi);
    QList<aggiornamento::Campo> definizioni;
    for (const QString &nome : campi)
        definizioni << aggiornamento::campoDi(layout, nome);
    aggiornamento::ridefinisciCampi(db, tabella, definizioni);
    if (valori(db, tabella, campi) != prima)
        throw dao::DaoError(dao::jet::kInvalidOperation,
                            QStringLiteral("I campi di %1 non sono stati copiati per intero.").arg(tabella));
    if (!indice.isEmpty())
        aggiornamento::aggiungiIndice(db, tabella, aggiornamento::indiceDi(layout, indice));
}

// The width of the table's `Nome`; nothing when the table or the field is not there.
std::optional<int> larghezzaNome(dao::Database &db, const QString &tabella)
{
    std::optional<int> larghezza;
    dao::onErrorResumeNext([&] { larghezza = db.TableDefs()[tabella].Fields()[QStringLiteral("Nome")].Size(); });
    return larghezza;
}

void allargaSeStretta(LeagueDb &lega, const schema::TableLayout &layout, const QStringList &campi,
                      const QString &indice)
{
    dao::Database &db = lega.leagueHandle();
    const std::optional<int> larghezza = larghezzaNome(db, layout.name);
    if (!larghezza || *larghezza > kNomeStretto)
        return;
    eseguiPassoAggiornamento(lega, QStringLiteral("dei campi di %1").arg(layout.name),
                             [&] { allargaCampi(db, layout, campi, indice); });
}

} // namespace THIS_FILE
} // namespace

void MigraTabelleOpzioniCampi(LeagueDb &db)
{
    // The gate of the version tests (7 or less, or forced; no value fails, an unreadable
    // setting passes). Version 8 builds on version 7: a file whose step to 7 failed waits
    // for it, forced or not.
    const THIS_FILE::VersioneLetta versione = THIS_FILE::leggiVersione(db);
    const bool passa = db.ConversioneForzata || !versione.letta || (versione.valore && *versione.valore <= 7);
    const bool dopoVersione7 = !versione.valore || *versione.valore > 6;
    if (passa && dopoVersione7)
        eseguiPassoAggiornamento(db, QStringLiteral("della lega alla versione 8"), [&] { THIS_FILE::parteVersione8(db); });
    // Not tied to the version.
    THIS_FILE::allargaSeStretta(db, schema::LayoutFantasquadra(),
                                {QStringLiteral("Nome"), QStringLiteral("Presidente"), QStringLiteral("Telef1"),
                                 QStringLiteral("Telef2"), QStringLiteral("Telef3"), QStringLiteral("EMail")},
                                QStringLiteral("FantasquadraNome"));
    THIS_FILE::allargaSeStretta(db, schema::LayoutCacheFantasquadra(),
                                {QStringLiteral("Nome"), QStringLiteral("Presidente"), QStringLiteral("EMail")},
                                QString());
}

} // namespace qvr
