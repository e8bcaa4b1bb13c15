#pragma once
// The writes of the group editor and of the group-of-groups editor, each in a transaction level
// of its own (LivelloComando.h): true when done; false when a write failed (the error report
// was shown) and nothing of the command stays, the editor's level untouched.
#include "league/GroupEditorData.h"
#include "db/records/cFantasquadra.h"

#include <QList>
#include <QString>

#include <optional>

namespace qvr {

class LeagueDb;

// Names of groups and groups of groups take at most this many characters.
inline constexpr int kLunghezzaNome = 60;
// The name as stored: trimmed, double quotation marks turned into apostrophes, cut to length.
QString NomeDaSalvare(const QString &digitato);

// ------------------------------------------------------------------------------- the group

// Writes the name (trimmed, a blank one as no value) as it is typed.
bool ScriviNomeGirone(LeagueDb &db, qint32 idGirone, const QString &nome);
// Puts the group into a group of groups (0: none).
bool ScriviGruppoDelGirone(LeagueDb &db, qint32 idGirone, qint32 idGruppo);
// Stores the final place of a rank (0: none) in place of what was stored.
bool ScriviPiazzamento(LeagueDb &db, qint32 idGirone, qint16 classificata, qint16 piazzamento);

// What OK checks and writes.
// True for the criteria that can come first: those that do not work on head-to-head matches.
bool PrimaClassificaAmmessa(qint32 codice);
QString MessaggioPrimaClassifica();
// Name (with apostrophes for double quotation marks) and the four knock-out options.
bool SalvaGirone(LeagueDb &db, qint32 idGirone, const QString &nome, bool supplementari, bool rigori, bool sorteggia,
                 bool totaleSquadra);
// The placings of ranks beyond the number of positions go.
bool TagliaPiazzamenti(LeagueDb &db, qint32 idGirone, int posizioni);
// True when row i (from 1) holds position i for every row.
bool PosizioniContigue(const QList<RigaSquadra> &righe);
// Gives row i position i, carrying along the team that came in through a moved pass and the
// pairing templates (whose positions follow their rows).
bool RinumeraPosizioni(LeagueDb &db, qint32 idGirone, const QList<RigaSquadra> &righe);
// The highest position the pairings name, "[Rip]" and "[GP]" not counted; 0 for none.
int MassimaPosizioneIncontri(const QList<RigaAccoppiamento> &righe);
// The group with everything that hangs on it.
bool EliminaGironeIntero(LeagueDb &db, qint32 idGirone);

// ----------------------------------------------------------------------- the enrolled teams

// The teams of this league that can be enrolled: not yet in the group and, when the league has
// divisions, in a division taking part in the competition. A failed read reaches the caller
// as a DaoError.
QList<cFantasquadra> SquadreDaIscrivere(LeagueDb &db, qint32 idGirone, qint32 idCompetizione);
// The enrolment matchday as typed: a whole number from 0 to 255, or nothing.
std::optional<quint8> LeggiGiornataIscrizione(const QString &testo);
// True when the text is a number by the program's rules ("-1,5", "+2", "3.25").
bool ENumero(const QString &testo);
// The default enrolment matchday: the last one played when the archive has no later one,
// the next one otherwise.
qint16 GiornataIscrizionePredefinita(qint16 ultimaGiocata, qint16 ultimaArchivio);

// A new entry at the group's first free position.
bool IscriviSquadra(LeagueDb &db, qint32 idGirone, qint32 idSquadra, qint32 idLega, double bonusMalus,
                    quint8 giornata);
bool ModificaIscrizione(LeagueDb &db, qint32 idGirone, const RigaSquadra &riga, double bonusMalus,
                        std::optional<quint8> giornata);
bool ModificaBonusPassaggio(LeagueDb &db, qint32 idGirone, const RigaSquadra &riga, double bonusMalus);
// A pass goes with every entry at its position; an entry goes alone.
bool RimuoviRigaSquadra(LeagueDb &db, qint32 idGirone, const RigaSquadra &riga);
// The two rows' holders exchange positions; a team that came in through a moved pass follows it.
bool ScambiaRigheSquadre(LeagueDb &db, qint32 idGirone, const RigaSquadra &a, const RigaSquadra &b);

// ------------------------------------------------------------------------------ the matches

// A shift typed by the user, rounded half to even; nothing for a text that is no number or
// leaves the 16-bit range.
std::optional<qint16> LeggiSpostamento(const QString &testo);
// The Serie A matchday shifted and kept within 1 and `ultima`.
qint16 GiornataSpostata(qint16 giornata, qint16 spostamento, qint16 ultima);
bool SpostaGiornate(LeagueDb &db, const QList<qint32> &accoppiamenti, qint16 spostamento, qint16 ultima);
bool RimuoviAccoppiamento(LeagueDb &db, qint32 idAccoppiamento);

// ----------------------------------------------------------------------------- the criteria

enum class ProprietarioCriteri { Girone, Gruppo };
// Adds the criterion at place `ordinale`.
bool AggiungiCriterio(LeagueDb &db, ProprietarioCriteri chi, qint32 id, qint32 codice, qint16 ordinale);
// `codici` are the criteria in their order; `riga` (from 1) is removed and those below move up.
bool RimuoviCriterio(LeagueDb &db, ProprietarioCriteri chi, qint32 id, const QList<qint32> &codici, int riga);
// Rows r and s (from 1) exchange places.
bool ScambiaCriteri(LeagueDb &db, ProprietarioCriteri chi, qint32 id, const QList<qint32> &codici, int r, int s);

// ------------------------------------------------------------------------------- the passes

bool RimuoviPassaggioGirone(LeagueDb &db, const cPassaGirone &passaggio);
bool RimuoviPassaggioGruppo(LeagueDb &db, const cPassaGruppo &passaggio);

// ------------------------------------------------------------------- the group of groups

// Writes the name as typed (a blank one is refused by the table, so the editor shows
// "[SENZA NOME]" first).
bool ScriviNomeGruppo(LeagueDb &db, qint32 idGruppo, const QString &nome);
bool EliminaGruppoIntero(LeagueDb &db, qint32 idGruppo);

} // namespace qvr
