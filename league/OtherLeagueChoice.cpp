/*
 * Leads the user through two lists, the league files and then the teams or groups of the chosen
 * one, and returns the pick as a single record. The outer function lists the files, checks the
 * version, opens the file and closes it; a helper does the work in between. Both lists are shown
 * through the caller's callback, so no dialog is built here. Lists read from the files start at
 * element 1 while the callback counts from 0, and each lookup allows for that.
 */
#include "league/OtherLeagueChoice.h"

#include "common/MouseInAttesa.h"
#include "common/Paths.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/fixtures/Entries.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/LeagueFileIdentity.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/OtherLeagueFile.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The labels of the two lists. The pointers refer to string literals, which last as long as the
// program, so the struct can be returned by value; the accented letters are decoded from UTF-8
// where the labels are used.
struct Testi
{
    const char *leghe;
    const char *voci;
};

Testi testi(VarianteAltraLega variante)
{
    switch (variante) {
    case VarianteAltraLega::Squadra:
        return {"Seleziona la Lega in cui è presente la squadra da iscrivere a questa competizione:",
                "Seleziona la fantasquadra da iscrivere:"};
    case VarianteAltraLega::GironePartenza:
        return {"Seleziona la Lega di provenienza del passaggio:", "Seleziona il girone di provenienza:"};
    // Leaves the switch for the return below it, so the function gives texts on every path, even
    // for a value that is none of the enumerators.
    case VarianteAltraLega::GironeArrivo:
        break;
    }
    return {"Seleziona la Lega di destinazione del passaggio:", "Seleziona il girone di destinazione:"};
}

// An older league file is converted by opening it once as the open league; until then its
// teams and groups cannot be read from here.
void AvvisaLegaNonAggiornata(ui::Ui &ui)
{
    ui.information(QStringLiteral("Questa Lega non è aggiornata all'ultima versione del programma. Per potere "
                                  "importare squadre da questa Lega è necessario aprirla una volta normalmente "
                                  "e ")
                   + ui::appTitle() + QStringLiteral(" effettuerà automaticamente la conversione."));
}

// The steps between opening the file and closing it; `altra` is closed by the caller.
std::optional<SceltaAltraLega> scegliNelFile(LeagueDb &db, LegaTemp &altra, VarianteAltraLega variante,
                                             const SceltaDaElenco &scegli, const QString &file)
{
    ui::Ui &ui = db.ui();
    // Must come before the ID is read below: a file that had none would otherwise put a missing
    // identifier into the result and the name cache.
    altra.AssegnaIDLegaTemp();
    SceltaAltraLega scelta;
    scelta.FileLega = file;
    scelta.NomeLega = altra.LeggiNomeLegaTemp();
    scelta.IDLega = altra.LeggiIDLegaTemp();

    QStringList voci;
    QList<cFantasquadra> squadre;
    QList<cGirone> gironi;
    // Both lists keep an empty element 0.
    if (variante == VarianteAltraLega::Squadra) {
        altra.LeggiFantasquadreTemp(squadre);
        for (int i = 1; i < squadre.size(); ++i)
            voci << squadre[i].Nome.trimmed();
    } else {
        altra.LeggiGironiTemp(gironi);
        for (int i = 1; i < gironi.size(); ++i) {
            const cGirone &g = gironi[i];
            // A group called "Girone A" with ID 12 is listed as "Girone A (12)", one with a blank
            // name as "12", so each row can be told apart.
            voci << (g.Nome.trimmed().isEmpty() ? QString::number(g.ID)
                                                : g.Nome + QStringLiteral(" (") + QString::number(g.ID) + u')');
        }
    }
    // Tested before the callback runs, so the user gets a reason instead of an empty list.
    if (voci.isEmpty()) {
        ui.exclamation(variante == VarianteAltraLega::Squadra
                           ? QStringLiteral("Non vi sono fantasquadre nella Lega selezionata.")
                           : QStringLiteral("Non vi sono gironi nella Lega selezionata."));
        return std::nullopt;
    }
    const std::optional<int> voce = scegli(QString::fromUtf8(testi(variante).voci), voci);
    // An index outside the list is treated like a cancel, which keeps the lookups below within
    // bounds.
    if (!voce || *voce < 0 || *voce >= voci.size())
        return std::nullopt;

    const QString lega = QStringLiteral(" {") + scelta.NomeLega.trimmed() + u'}';
    if (variante == VarianteAltraLega::Squadra) {
        // The list shown left out element 0, so its entry 2 is element 3 here.
        scelta.Squadra = squadre[*voce + 1];
        scelta.Etichetta = scelta.Squadra.Nome.trimmed() + lega;
        return scelta;
    }
    scelta.IDGirone = gironi[*voce + 1].ID;
    scelta.Etichetta = QString::number(scelta.IDGirone) + lega;
    const cCacheNomelega cache{scelta.IDLega, scelta.NomeLega, scelta.FileLega};
    // The first call covers a league not yet in the cache; the second brings the name and file of
    // one already there up to date. Both go to the open league, not to the file being read.
    AggiungiCacheNomeLegaSeAssente(db, cache);
    AggiornaCacheNomeLega(db, cache);
    // Has to be asked while the other file is still open. For a starting group the field stays 0.
    if (variante == VarianteAltraLega::GironeArrivo)
        scelta.PrimaPosizioneLibera = altra.PrimaPosizioneLiberaGironeTemp(scelta.IDGirone);
    return scelta;
}

} // namespace THIS_FILE
} // namespace

std::optional<SceltaAltraLega> ScegliDaAltraLega(LeagueDb &db, VarianteAltraLega variante,
                                                 const SceltaDaElenco &scegli)
{
    ui::Ui &ui = db.ui();
    MouseInAttesa attesa(ui);
    const QString propria = NomeFileNudo(db.FileLegaCorrente());
    const QStringList file = ElencaAltreLegheStessoArchivio(
        db.cartellaDati(), ui, qint16(GetParametroLega(db, ParametroLega::AnnoArchivio).toInt()),
        GetParametroLega(db, ParametroLega::NomeArchivio).toString(), propria);
    // The list keeps an empty element 0.
    QStringList candidati = file.mid(1);
    if (candidati.isEmpty()) {
        ui.exclamation(QStringLiteral("Non vi sono altre leghe su disco in questo anno e che usano questo Archivio "
                                      "Giocatori."));
        return std::nullopt;
    }
    // Runs parallel to `candidati`: the index chosen from these labels picks the real file name,
    // and the formatted text is never turned back into one.
    QStringList etichette;
    for (const QString &f : candidati)
        etichette << FormatNomeFileLega(f);
    const std::optional<int> indice = scegli(QString::fromUtf8(THIS_FILE::testi(variante).leghe), etichette);
    std::optional<SceltaAltraLega> scelta;
    if (indice && *indice >= 0 && *indice < candidati.size()) {
        const QString nome = candidati[*indice];
        LegaTemp altra(db);
        try {
            // The opening refuses a file of an older schema with an error of its own; the user
            // is told instead how to convert it.
            if (LeggiVersioneLegaFile(db.cartellaDati(), nome) < 6) {
                // Returning from here skips the close at the end, which is fine because
                // ApriLegaTemp has not run yet.
                THIS_FILE::AvvisaLegaNonAggiornata(ui);
                return std::nullopt;
            }
            altra.ApriLegaTemp(QStringLiteral("data\\") + nome);
            scelta = THIS_FILE::scegliNelFile(db, altra, variante, scegli, nome);
        } catch (const dao::DaoError &e) {
            // Covers the version check, the opening and the reading alike. Control then goes on to
            // the close below instead of leaving the function.
            ui.critical(QStringLiteral("Non è stato possibile leggere la lega ") + nome + QStringLiteral(": ")
                        + e.description());
            scelta.reset();
        }
        // Reached after a choice, after a cancel in the second list and after an error.
        altra.ChiudiLegaTemp();
    }
    return scelta;
}

} // namespace qvr
