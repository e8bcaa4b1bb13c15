// The repairs that every opening makes, whatever the versions: each changes a file only
// where it needs it (apart from the relations, which go at every load).
#include "db/opening/upgrade/UpgradeAtLoad.h"

#include "db/core/LeagueDb.h"
#include "db/core/LeagueIdentity.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/schema/ArchiveSchema.h"
#include "db/settings/LeagueSettingByIndex.h"

#include <QPair>

namespace qvr {

namespace {
namespace THIS_FILE {

const int kLunghezzaPasswordFTP = 255;

// Relations that once tied passes and line-ups to groups and teams: a pass or a line-up can
// name a group or a team of another league file, which no relation can check.
const char *const kRelazioniSuperate[] = {
    "R_GruppoPassaGruppo",      "R_GironePassaGirone",    "R_GironePassaGruppo",     "R_FantasquadraFormazione",
    "R_FantasquadraIncontro",   "R_FantasquadraIncontro1", "R_FantasquadraIscritta",
};

// DivComp without a primary key: its duplicate rows go and the key is added.
void chiaveDivComp(dao::Database &db)
{
    const QString tabella = QStringLiteral("DivComp");
    if (!aggiornamento::esisteTabella(db, tabella)
        || aggiornamento::haIndice(db, tabella, QStringLiteral("PRIMARYKEY")))
        return;
    QList<QPair<qint32, qint32>> righe;
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT DISTINCT * FROM DivComp;"), dao::dbOpenDynaset);
        for (; !rs.Eof(); rs.MoveNext()) {
            // A missing identifier counts as 0, so rows that differ only there become one.
            const QPair<qint32, qint32> riga{rs[QStringLiteral("IDCompetizione")].Value().toInt(),
                                             rs[QStringLiteral("IDDivisione")].Value().toInt()};
            if (!righe.contains(riga))
                righe.append(riga);
        }
        rs.Close();
    }
    aggiornamento::eseguiAzione(db, QStringLiteral("DELETE * FROM DivComp;"));
    aggiornamento::aggiungiIndice(db, tabella, schema::primaryKey({"IDCompetizione", "IDDivisione"}));
    for (const auto &[competizione, divisione] : righe)
        aggiornamento::eseguiAzione(db,
                                    QStringLiteral("INSERT INTO DivComp (IDCompetizione,IDDivisione) VALUES (%1,%2);")
                                        .arg(competizione)
                                        .arg(divisione));
}

// A text field narrower than `larghezza` gets that width, its rows kept; a table or a field
// that is not there is left to the steps that make them.
void allarga(dao::Database &db, const QString &tabella, const QString &campo, int larghezza)
{
    if (!aggiornamento::esisteTabella(db, tabella) || !db.TableDefs()[tabella].Fields().Contains(campo))
        return;
    dao::Field salvato = db.TableDefs()[tabella].Fields()[campo];
    if (salvato.Size() < larghezza)
        salvato.SetSize(larghezza);
}

// A text field narrower than a new file's gets that width.
void allargaComeNuovo(dao::Database &db, const schema::TableLayout &layout, const QString &campo)
{
    allarga(db, layout.name, campo, aggiornamento::campoDi(layout, campo).dimensione.value_or(0));
}

} // namespace THIS_FILE
} // namespace

void AggiornamentoAllApertura::riparazioni()
{
    dao::Database &lega = this->lega();
    dao::Database &archivio = this->archivio();

    passo(QStringLiteral("delle squadre di serie A"), [&] {
        aggiornamento::aggiungiCampo(
            archivio, QStringLiteral("SquadraDiA"),
            aggiornamento::campoCompleto("Penalizzazione", dao::dbInteger, 2, dao::dbFixedField, "0", 13));
    });

    // A league whose identifier is 0 (a new league) or missing gets one no other league of
    // DATA has.
    if (aggiornamento::esisteTabella(lega, QStringLiteral("Lega"))
        && aggiornamento::haCampo(lega, QStringLiteral("Lega"), QStringLiteral("IDLEGA"))) {
        passo(QStringLiteral("dell'identificativo della lega"), [&] {
            // Setting 42 gives 0 for a Null identifier as well.
            if (GetParametroLega(m_db, ParametroLega::IDLega).toInt() == 0) {
                const qint32 nuovo = GeneraIDLegaUnico(m_db.cartellaDati(), m_db.percorsoLegaAperto());
                aggiornamento::eseguiAzione(lega, QStringLiteral("UPDATE Lega SET IDLega=") + QString::number(nuovo)
                                                      + QStringLiteral(";"));
            }
        });
    }

    passo(QStringLiteral("delle relazioni della lega"), [&] {
        for (const char *relazione : THIS_FILE::kRelazioniSuperate)
            aggiornamento::eliminaRelazione(lega, QString::fromLatin1(relazione));
    });

    // Groups whose knock-out options hold no value get them switched on.
    passo(QStringLiteral("delle opzioni dei gironi"), [&] {
        for (const char *opzione : {"Rigori", "Supplementari", "Sorteggia"})
            if (aggiornamento::haCampo(lega, QStringLiteral("Girone"), QString::fromLatin1(opzione).toUpper())
                && aggiornamento::esisteTabella(lega, QStringLiteral("Girone")))
                aggiornamento::eseguiAzione(
                    lega,
                    QStringLiteral("UPDATE Girone SET %1=True WHERE %1 Is Null;").arg(QString::fromLatin1(opzione)));
    });

    passo(QStringLiteral("delle statistiche dell'archivio"), [&] {
        const QString tabella = QStringLiteral("Statistiche");
        if (!aggiornamento::esisteTabella(archivio, tabella))
            return;
        if (archivio.TableDefs()[tabella].Fields().Contains(QStringLiteral("FantasquadreTxt")))
            archivio.TableDefs()[tabella].Fields()[QStringLiteral("FantasquadreTxt")].SetAllowZeroLength(true);
        else
            aggiornamento::aggiungiCampo(
                archivio, tabella,
                aggiornamento::conZeroLength(
                    aggiornamento::campoCompleto("FantasquadreTxt", dao::dbText, 254, dao::dbVariableField, "", 36),
                    true));
    });

    // The owners' names of the statistics are copies of the teams' names, which older archives
    // held in 60 characters: a longer name stopped every marking of the owners.
    passo(QStringLiteral("dei nomi delle fantasquadre nelle statistiche"), [&] {
        THIS_FILE::allargaComeNuovo(archivio, schema::LayoutStatisticheTesserato(), QStringLiteral("Fantasquadra"));
    });

    passo(QStringLiteral("delle divisioni delle competizioni"), [&] { THIS_FILE::chiaveDivComp(lega); });

    // The site's FTP password is stored sealed, which takes more room than the password.
    passo(QStringLiteral("della password FTP del sito"), [&] {
        THIS_FILE::allarga(lega, QStringLiteral("Sito"), QStringLiteral("FTPPassword"),
                           THIS_FILE::kLunghezzaPasswordFTP);
    });
}

} // namespace qvr
