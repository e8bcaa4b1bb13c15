/*
 * Pairs command ids with the tables they need in one fixed list, from which both public functions
 * are answered. One returns the ids as they stand; the other compares each command's tables with
 * the names it is given and builds the tip for those left short. Both walk the list in the same
 * order and neither reads the database, so the caller supplies the missing tables.
 */
#include "app/ComandiSenzaTabelle.h"

namespace qvr {

namespace {
namespace THIS_FILE {

struct Requisito
{
    const char *id;
    QStringList tabelle;
};

// The static list is filled on the first call and lives until the program ends, so the returned
// reference stays valid. The name lists above it are rebuilt on later calls but no longer used.
const QList<Requisito> &requisiti()
{
    const QStringList documenti{QStringLiteral("Documento"), QStringLiteral("DocCategoria")};
    const QStringList sito{QStringLiteral("Sito"), QStringLiteral("SitoVariabili"), QStringLiteral("SitoQuery")};
    const QStringList albo{QStringLiteral("AlboCompetizione"), QStringLiteral("AlboFantasquadra"),
                           QStringLiteral("AlboPosizione")};
    const QStringList campi{QStringLiteral("Campo"), QStringLiteral("CampoValore")};
    // Order matters within a list, because the tip names the first missing table. With
    // StatisticheTopFlop and StatisticheInfo both missing, it names StatisticheTopFlop.
    const QStringList topFlop{QStringLiteral("Opzione"), QStringLiteral("StatisticheTopFlop"),
                              QStringLiteral("StatisticheTopFlopInfo"), QStringLiteral("StatisticheInfo")};
    // The competitions' passes and placings, and the match sheets their results are kept in.
    const QStringList competizioni{QStringLiteral("IscrittaPassaggio"), QStringLiteral("Piazzamento"),
                                   QStringLiteral("Tabellino")};
    static const QList<Requisito> elenco{
        // The documents, the mail filed among them, and the exports that carry them.
        {"ID_Documenti", documenti},
        {"ID_Inviamessaggio", documenti},
        {"id_FileEsporta", documenti},
        {"ID_EsportaLegasenzaDocumenti", documenti},
        {"ID_FileInviaLega", documenti},
        {"ID_InviaLegasenzaDocumenti", documenti},
        {"ID_GeneraSito", sito},
        {"ID_CaricaSito", sito},
        {"ID_Albod'Oro", albo},
        {"ID_Squadra", campi},
        {"ID_SquadraFast", campi},
        {"ID_StatisticheTopflop", topFlop},
        {"ID_TopFlopFast", topFlop},
        {"id_CompetizioneCreanuova", competizioni},
        {"ID_Wizard", competizioni},
        {"id_CompetizioneSchemacompetizione", competizioni},
        {"ID_IncontroCalcolaRisultati", competizioni},
        {"ID_Ricalcolaincontri", competizioni},
        {"ID_RisultatiFast", competizioni},
    };
    return elenco;
}

} // namespace THIS_FILE
} // namespace

QStringList ComandiConTabelleAggiunte()
{
    QStringList id;
    for (const THIS_FILE::Requisito &r : THIS_FILE::requisiti())
        id << QString::fromLatin1(r.id);
    return id;
}

QList<ComandoNonDisponibile> ComandiNonDisponibili(const QStringList &tabelleMancanti)
{
    QList<ComandoNonDisponibile> comandi;
    for (const THIS_FILE::Requisito &r : THIS_FILE::requisiti()) {
        for (const QString &tabella : r.tabelle) {
            // Case is ignored, so a table reported as "sito" still matches "Sito".
            if (tabelleMancanti.contains(tabella, Qt::CaseInsensitive)) {
                comandi.append({QString::fromLatin1(r.id),
                                QStringLiteral("Non disponibile: l'aggiornamento di questa lega non è stato completato "
                                               "(manca la tabella ")
                                    + tabella
                                    + QStringLiteral("). Sarà ritentato alla prossima apertura della lega.")});
                // One entry per command: without this stop, ID_Documenti would appear twice when
                // both Documento and DocCategoria are missing.
                break;
            }
        }
    }
    return comandi;
}

} // namespace qvr
