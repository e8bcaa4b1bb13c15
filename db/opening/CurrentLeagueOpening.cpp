// The openers of the league list: a league of the list by file or position, opened and made
// the current league.
#include "db/opening/CurrentLeagueOpening.h"

#include "common/RuntimeError.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/opening/LeagueOpening.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Opens the entry of the list and makes it the current league.
bool apriVoce(LeagueDb &db, qint16 posizione, bool ripristinaViste)
{
    const InfoLega voce = db.ElencoLeghe()[posizione];
    if (!CaricaLega(db, voce.FileArchivio, voce.FileLega))
        return false;
    ServiziApertura &servizi = db.servizi();
    if (servizi.ScriviFileAvviato)
        servizi.ScriviFileAvviato(posizione);
    db.rendiCorrente(posizione);
    db.PreparaCartellaDownload(voce.AnnoArchivio);
    chiamaServizio(servizi.MostraLegaCorrente);

    if (ripristinaViste && db.opzioni().RecuperaStatoFinestre)
        db.ripristinaFinestre();
    return true;
}

} // namespace THIS_FILE
} // namespace

void ApriLegaPerNome(LeagueDb &db, const QString &fileLega, bool saltaViste)
{
    const qint16 posizione = db.posizioneDelFile(fileLega);
    // The list leaves out a league file it cannot read: asked for by name, it is named as
    // damaged, as the opening names one, rather than falling to the empty entry's "not found".
    if (posizione == 0 && LegaIlleggibile(db.cartellaDati(), fileLega)) {
        avvisaFileDanneggiato(db.ui(), fileLega);
        return;
    }
    if (THIS_FILE::apriVoce(db, posizione, !saltaViste))
        chiamaServizio(db.servizi().CostruisciMenuFinestre);
}

bool ApriLegaPerIndice(LeagueDb &db, qint16 indice)
{
    if (indice < 0 || indice >= db.ElencoLeghe().size())
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    if (!THIS_FILE::apriVoce(db, indice, true))
        return false;

    // The league is open whatever these two window steps do.
    try {
        chiamaServizio(db.servizi().AttivaFinestraPrincipale);
        chiamaServizio(db.servizi().CostruisciMenuFinestre);
    } catch (const std::exception &) {
    }
    return true;
}

} // namespace qvr
