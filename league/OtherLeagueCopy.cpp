/*
 * Copies the settings of one competition from another league's file into a competition of the open
 * league. The user picks the league and then the competition through the same callback. The source
 * is opened read-only and read through once before the writes start, and these run in a level of
 * their own. The result tells a cancel, an unreadable source, a failed write and a finished copy
 * apart.
 */
#include "league/OtherLeagueCopy.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/cCompetizione.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/Formations.h"
#include "league/LivelloComando.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QDir>

namespace qvr {

namespace {
namespace THIS_FILE {

// Reads everything the copy will read, so that a damaged or too old file fails here, before
// the target is touched.
void leggiTutto(dao::Database &altra, qint32 idOrigine)
{
    // The lists are filled and dropped; what matters is that a failing read raises its DaoError
    // now, which the caller's catch reports.
    QList<cFascia> fasce;
    for (TabellaFasce tabella : kTutteLeTabelleFasce)
        ListaFasce(altra, tabella, idOrigine, fasce);
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizioneDaDatabase(altra, idOrigine, moduli, ammessi);
}

} // namespace THIS_FILE
} // namespace

QString VoceLegaDaCopiare(const InfoLega &lega)
{
    // A league "Prova" with season 3 and archive year 2010 reads "Prova [3:2010]", which helps to
    // tell apart leagues of the same name.
    return lega.Nome + QStringLiteral(" [") + QString::number(lega.Stagione) + u':' + QString::number(lega.AnnoArchivio)
        + u']';
}

EsitoCopiaAltraLega CopiaDaAltraLega(LeagueDb &db, qint32 idDestinazione, const SceltaDaElenco &scegli)
{
    ui::Ui &ui = db.ui();
    const QList<InfoLega> &elenco = db.ElencoLeghe();
    QStringList voci;
    // Maps the rows shown back to the league list. With leagues 1, 2, 3 and 2 open, it holds 1 and
    // 3, so row 1 means league 3.
    QList<qsizetype> posizioni;
    for (qsizetype i = 1; i < elenco.size(); ++i) {
        if (i == db.IndiceLegaCorrente())
            continue;
        voci << VoceLegaDaCopiare(elenco[i]);
        posizioni << i;
    }
    if (voci.isEmpty()) {
        ui.exclamation(QStringLiteral("Non vi sono altre Leghe da cui copiare impostazioni di Competizione."));
        return EsitoCopiaAltraLega::Annullata;
    }
    const std::optional<int> lega = scegli(QStringLiteral("Seleziona la Lega da cui copiare la Competizione:"), voci);
    if (!lega || *lega < 0 || *lega >= posizioni.size())
        return EsitoCopiaAltraLega::Annullata;

    const QString file = NomeFileNudo(elenco[posizioni[*lega]].FileLega);
    const QString percorso = QDir(db.cartellaDati().file(nomi::CartellaLeghe)).filePath(file);
    const auto illeggibile = [&](const QString &perche) {
        ui.critical(QStringLiteral("Non è stato possibile leggere la lega ") + file + QStringLiteral(": ") + perche
                    + QStringLiteral(". La competizione non è stata modificata."));
        return EsitoCopiaAltraLega::Illeggibile;
    };
    try {
        dao::Workspace workspace = dao::DBEngine().CreateWorkspace(QString());
        // The arguments ask for shared, read-only access.
        dao::Database altra = workspace.OpenDatabase(percorso, false, true);
        struct Chiusura
        {
            dao::Database &d;
            // Closes the source on each way out, cancels and errors included. Errors of the close
            // are swallowed because an exception leaving a destructor would end the program.
            ~Chiusura() { dao::onErrorResumeNext([&] { d.Close(); }); }
        } chiusura{altra};

        QList<cCompetizione> competizioni;
        ListaCompetizioniDaDatabase(altra, competizioni);
        if (competizioni.isEmpty()) {
            ui.exclamation(QStringLiteral("La Lega selezionata non contiene Competizioni."));
            return EsitoCopiaAltraLega::Annullata;
        }
        QStringList nomi;
        for (const cCompetizione &c : competizioni)
            nomi << c.Nome;
        const std::optional<int> scelta = scegli(QStringLiteral("Seleziona la Competizione da copiare:"), nomi);
        if (!scelta || *scelta < 0 || *scelta >= competizioni.size())
            return EsitoCopiaAltraLega::Annullata;
        // This list has no empty first element, so the index is used without a shift.
        const qint32 idOrigine = competizioni[*scelta].ID;
        THIS_FILE::leggiTutto(altra, idOrigine);

        // The lambda itself always returns true, so a false here comes from the level's own
        // outcome.
        const bool copiata = InLivelloProprio(db, QStringLiteral("CopiaDaAltraLega"), [&] {
            cCompetizione lavoro;
            CopiaImpostazioniCompetizione(db, altra, idOrigine, idDestinazione, lavoro);
            return true;
        });
        return copiata ? EsitoCopiaAltraLega::Copiata : EsitoCopiaAltraLega::Fallita;
    } catch (const dao::DaoError &e) {
        return illeggibile(e.description());
    }
}

} // namespace qvr
