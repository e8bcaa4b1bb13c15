/*
 * Turns the confirmed rows of a roster text into registrations with their purchase entries, row by
 * row in list order. A row is skipped, refused with a warning or written in a transaction level of
 * its own, so the rows already stored don't depend on those after them.
 */
#include "league/MarketOperations.h"

#include "common/TextHelpers.h"
#include "db/core/LeagueDb.h"
#include "league/LivelloComando.h"
#include "db/records/cTesserato.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "platform/ui/Ui.h"

namespace qvr {

int AcquistaGiocatoriDaTesto(LeagueDb &db, const RegoleMercato &r, qint32 idSquadra, const RosaDaTesto &rosa)
{
    // Emptying comes before the loop so that the duplicate check looks at the roster as it is
    // afterwards. It is outside the rows' levels: a row that fails later does not undo it.
    if (rosa.resetta)
        SvuotaFantasquadra(db, idSquadra);
    int registrati = 0;
    QStringList senzaGiocatore;
    for (const RigaRosaDaTesto &riga : rosa.righe) {
        // An unchosen player would store a registration of nobody.
        if (riga.idGiocatore <= 0) {
            senzaGiocatore << riga.giocatore.trimmed();
            continue;
        }
        if (r.GiocatoriDuplicati && CercaTesserato(db, idSquadra, riga.idGiocatore)) {
            db.ui().exclamation(QStringLiteral("Questa squadra possiede già il giocatore ") + riga.giocatore + u'.');
            continue;
        }
        Acquisto a;
        a.idSquadra = idSquadra;
        a.idGiocatore = riga.idGiocatore;
        a.ruolo = riga.ruolo;
        a.costo = riga.costo;
        a.annoDiContratto = riga.contratto;
        cTesserato t = TesseratoAcquistato(a);
        // The registration goes first because the entry carries its t.ID. The cost is widened
        // before the sign changes, so even the lowest 32-bit value can be negated; a cost of 30 is
        // entered as -30.
        const bool fatto = InLivelloProprio(db, QStringLiteral("AcquistaGiocatoriDaTesto"), [&] {
            return AggiungiTesserato(db, t)
                   && AggiungiVoceMercato(db, idSquadra,
                                          QStringLiteral("Acquisto di ") + riga.giocatore.trimmed()
                                              + QStringLiteral(" al Calciomercato"),
                                          SommaLimitata(-qint64(riga.costo)), t.ID);
        });
        if (!fatto)
            break;
        ++registrati;
    }
    if (!senzaGiocatore.isEmpty())
        db.ui().exclamation(QStringLiteral("Queste righe del testo non corrispondono a nessun giocatore e non sono state "
                                           "importate:\n\n")
                            + ElencoPerMessaggio(senzaGiocatore, QStringLiteral("... e altre %1 righe.")));
    return registrati;
}

} // namespace qvr
