#pragma once
// What the per-matchday menus show for the open league: the archive's matchdays, the next
// matchday to play and which matchdays hold fantasy matches. The toolbar builds its entries
// from it (app/gui/MenuGiornate.h); kept apart so the rule is checked without windows.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;

// The three kinds of per-matchday entry, in the order each rebuild creates them.
enum class TipoVoceGiornata { Formazioni, Voti, Risultati };

struct PianoGiornate
{
    qint16 prossima = 0;        // ProssimaGiornataDaGiocare
    int ultima = 0;             // UltimaGiornataDiA: the entries run from 1 to it
    QList<bool> conIncontri;    // from index 1 to `ultima`: the matchday holds fantasy matches

    bool haIncontri(int giornata) const;
    // How many matchdays hold fantasy matches; the next-matchday commands need one.
    int giornateConIncontri() const;
    // The entry of matchday n is marked as the next one, with a separator right before it
    // (unless it is the first entry) and right after it (unless it is the last).
    bool separatorePrima(int giornata) const { return giornata == prossima && giornata > 1 && giornata <= ultima; }
    bool separatoreDopo(int giornata) const { return giornata == prossima && giornata >= 1 && giornata < ultima; }
};

// A few queries whatever the number of matchdays: the next matchday, the archive's last, and
// which matchdays hold matches.
PianoGiornate LeggiPianoGiornate(LeagueDb &db);

// The id of a per-matchday tool: the kind's prefix (which ends in a space) and the number.
QString IdStrumentoGiornata(TipoVoceGiornata tipo, int giornata);
// The prefix the dispatcher looks for at the start of a clicked id ("FORMGIORNATA", ...).
QString PrefissoDispatcherGiornata(TipoVoceGiornata tipo);

} // namespace qvr
