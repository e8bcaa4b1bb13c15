/*
 * Reads the open league's matchdays once into a plain value, so that later questions about a
 * matchday need no database, and builds the texts that tie a menu entry to its kind and matchday.
 */
#include "app/PianoGiornate.h"

#include "app/CatalogoComandi.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/fixtures/MatchdayState.h"

namespace qvr {

bool PianoGiornate::haIncontri(int giornata) const
{
    return giornata >= 1 && giornata < conIncontri.size() && conIncontri[giornata];
}

int PianoGiornate::giornateConIncontri() const
{
    return int(conIncontri.count(true));
}

PianoGiornate LeggiPianoGiornate(LeagueDb &db)
{
    PianoGiornate piano;
    piano.prossima = ProssimaGiornataDaGiocare(db);
    piano.ultima = UltimaGiornataDiA(db);
    const QSet<qint16> conIncontri = GiornateConIncontri(db);
    piano.conIncontri.reserve(piano.ultima + 1);
    // Slot 0 is a filler that makes the matchday number the index: with ultima 38 the list holds
    // 39 values.
    piano.conIncontri.append(false);
    for (int n = 1; n <= piano.ultima; ++n)
        piano.conIncontri.append(conIncontri.contains(qint16(n)));
    return piano;
}

QString IdStrumentoGiornata(TipoVoceGiornata tipo, int giornata)
{
    return PrefissiGiornate().at(int(tipo)) + QString::number(giornata);
}

QString PrefissoDispatcherGiornata(TipoVoceGiornata tipo)
{
    return PrefissiGiornate().at(int(tipo)).trimmed().toUpper();
}

} // namespace qvr
