#pragma once
// The matchday commands: a new calendar view, the next matchday's line-ups, grades and
// results, the recalculation, and the same chains for a chosen matchday from the
// per-matchday menus. Every chain ends in the same windows, entered at a different point:
// line-ups, then grades, then the line-up check, then the results window. The commands open
// no transaction: each window of a chain begins and ends its own, so a chain that stops keeps
// what the windows before the stop committed.
//
// After stored results the per-matchday commands are rebuilt, the optional backup runs and
// every open view reloads; a chain that stops earlier only repaints the background.
#include "app/FinestreComandi.h"
#include "app/PianoGiornate.h"

namespace qvr {

class Dispatcher;
class LeagueDb;
struct Opzioni;

namespace ui {
class Ui;
}

// The text shown when a chain reaches a window that is not part of the program yet.
QString AvvisoFinestraNonDisponibile(const QString &titolo);
// The answer of a market check on a league without fantasy teams.
QString AvvisoNessunaFantasquadra();

class ComandiGiornate
{
public:
    // Keeps references to all of them; `finestre` and `servizi` may be filled later.
    ComandiGiornate(LeagueDb &db, const Opzioni &opzioni, ui::Ui &ui, const FinestreComandi &finestre,
                    const ServiziPrincipale &servizi);

    // True when the window a chain starts with exists: its entries and commands are enabled
    // only then (a later window still missing stops the chain with a message).
    bool disponibile(TipoVoceGiornata tipo) const;
    bool ricalcoloDisponibile() const { return bool(m_finestre.Ricalcolo); }

    // The commands for the next matchday to play (read again before each window).
    void Calendario();
    void ProssimaFormazione();
    void ProssimiVoti();
    void ProssimiRisultati();
    void Ricalcola();

    // The entries of the per-matchday menus, for matchday n.
    void FormazioniGiornata(qint16 giornata);
    void VotiGiornata(qint16 giornata);
    void RisultatiGiornata(qint16 giornata);
    // "Tabe" of a calendar view: the results of the Serie A matchday, from the market check
    // on; short-handed sides are only listed by the line-up check.
    void RisultatiDaCalendario(qint16 giornata);

private:
    enum class Controllo { Tutte, TutteConInferiorita, Completo };
    // The market phase closed by every team; otherwise the warning. A league without teams
    // gets its own message instead of going on.
    bool mercatoChiuso(const QString &avviso);
    bool mostraFormazioni(qint16 giornata, bool proprietarioPrincipale);
    bool mostraVoti(qint16 giornata);
    // The line-up check and, unless the user goes back, the results window with its refreshes.
    void passoRisultati(qint16 giornata, Controllo controllo);
    // Line-ups, then grades, then the results step: the line-up chain of one matchday.
    void catenaFormazioni(const std::function<qint16()> &giornata, bool proprietarioPrincipale);
    void catenaVoti(const std::function<qint16()> &giornata);

    LeagueDb &m_db;
    const Opzioni &m_opzioni;
    ui::Ui &m_ui;
    const FinestreComandi &m_finestre;
    const ServiziPrincipale &m_servizi;
};

// Registers the matchday commands whose windows exist (stage 1) and the three per-matchday
// prefixes (stage 3) with the dispatcher. The calendar command is always there.
void RegistraComandiGiornate(Dispatcher &dispatcher, ComandiGiornate &comandi);

} // namespace qvr
