// The count rules of a line-up, apart from storage so the check's decisions are testable alone.
#include "engine/match/LineupCheck.h"

#include "db/records/cFormazione.h"

namespace qvr {

bool EsisteFormazione(const QList<RigaFormazione> &righe)
{
    return righe.size() > 1;
}

void ValutaRegolePanchina(const qint16 limitiRuolo[4], qint16 limiteTotale, int titolari, int panchina,
                          int giocatoriDichiarati, bool &incompleta, bool &inferiorita, bool &panchinaCorta)
{
    bool senzaLimiteRuolo = false;
    int massimo = 0;
    for (int r = 0; r < 4; ++r) {
        senzaLimiteRuolo = senzaLimiteRuolo || limitiRuolo[r] == -1;
        massimo += limitiRuolo[r];
    }
    if (senzaLimiteRuolo)
        massimo = limiteTotale;
    const int richiesti = giocatoriDichiarati == 0 ? 11 : giocatoriDichiarati;
    if (richiesti == 11) {
        incompleta = titolari < 11;
        inferiorita = false;
    } else {
        inferiorita = titolari == richiesti;
        // Declared short but fielding another number: as wrong as an incomplete full side.
        if (!inferiorita)
            incompleta = true;
    }
    panchinaCorta = massimo != -1 && panchina < massimo;
}

} // namespace qvr
