#pragma once
// The operations of the transfer market on the open league: buying, releasing (with the
// credit recovery and the exchange), concluding a trade, the injured list, and the ledger
// entries they write. Each operation writes in a transaction level of its own inside the
// window's: a write that fails stops it, rolls its level back and writes nothing after it.
// The questions and refusals go through the league's ui service; the windows only gather
// what the user chose and refresh afterwards.
#include "league/MarketRules.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;
struct cFantasquadra;
struct cTesserato;

// A ledger entry's description holds at most this many characters, as stored (a line break
// is stored as a marker of several characters).
inline constexpr int kLunghezzaDescrizioneBilancio = 255;

// One ledger entry of a market operation: Progressivo the team's highest + 1, UltimaGiornata
// the archive's last played matchday; the description is cut to its field's length. False
// when the store refused it.
bool AggiungiVoceMercato(LeagueDb &db, qint32 idSquadra, const QString &descrizione, qint32 crediti,
                         qint32 idTesserato = 0);

// ---- Buying ----

// What the checks before the purchase dialog look at.
struct StatoAcquisto
{
    qint16 postiLiberi = 0;
    bool extracomunitario = false; // the list row is non-EU
    int extracomunitariInRosa = 0;
    bool giaPosseduto = false;     // CercaTesserato found him (asked only with GiocatoriDuplicati)
};
// The warning that ends a purchase before its dialog; empty when it may go on.
QString RifiutoAcquisto(const RegoleMercato &r, const StatoAcquisto &s);
// The warning after the dialog when the role's places are full; empty otherwise.
QString RifiutoRuoloPieno(const RegoleMercato &r, const QList<RigaRosa> &rosa, int ruolo);
// The one confirmation a purchase asks (none with Ctrl): a player the team sold earlier, else
// a purchase after the free market's deadline. Empty when nothing is asked.
QString DomandaAcquisto(const RegoleMercato &r, bool giaCeduto, bool tastoCtrl, const QDate &oggi);
// The ledger text of a purchase.
QString DescrizioneAcquisto(bool inAsta, qint16 annoDiContratto, int ruolo, const QString &nome);

struct Acquisto
{
    qint32 idSquadra = 0;
    qint32 idGiocatore = 0;
    int ruolo = 0;                // 1 to 4
    qint32 costo = 0;
    qint16 annoDiContratto = 1;   // the code stored: -2 loan, 100 + n youth
    bool inAsta = true;
};
// The new, active registration a purchase stores (its ID not yet given).
cTesserato TesseratoAcquistato(const Acquisto &a);
// Stores the registration and its purchase entry; the new registration's ID, or 0 when a
// write failed (nothing of it stays).
qint32 RegistraAcquisto(LeagueDb &db, const Acquisto &a);

// ---- Buying a roster from a text ----

// One row of the roster read from a text, as the user confirmed it.
struct RigaRosaDaTesto
{
    int ruolo = 1;          // 1 to 4
    qint32 idGiocatore = 0; // 0: no player chosen
    QString giocatore;      // the name with the Serie A team in parentheses
    qint32 costo = 0;
    qint16 contratto = 1;   // stored as it stands
};
struct RosaDaTesto
{
    QList<RigaRosaDaTesto> righe;
    bool resetta = false; // empty the team first
};
// Registers every row for the team with its purchase entry, none of the purchase checks
// made but the one against a player already held (only with GiocatoriDuplicati: he is
// refused with a warning and the next row follows). A row without a player is skipped, and
// the skipped rows are named in one warning at the end; a failed write stops the import, the
// rows before it staying. The number of rows stored.
int AcquistaGiocatoriDaTesto(LeagueDb &db, const RegoleMercato &r, qint32 idSquadra, const RosaDaTesto &rosa);

// ---- Releasing ----

// The active roster row of a release, as the grid shows it.
struct RigaSvincolo
{
    qint32 idTesserato = 0;
    QString nome;
    QString squadraA;       // "Squadra"
    QString contratto;      // "Con"
    qint32 prezzoAttuale = 0; // "$Att"
    int ruoloColore = 0;    // the role the row's colour shows
};
enum class EsitoSvincolo { Svincolato, Rifiutato, Fallito };
// Releases the row's player from `squadra` (whose counters it may raise and store). In the
// auction the registration and its entries go; in the free market it is marked sold, with the
// recovery entry the settings give. `nonPiuInA`: the roster's players in a special team.
EsitoSvincolo Svincola(LeagueDb &db, const RegoleMercato &r, cFantasquadra &squadra, bool inAsta,
                       const RigaSvincolo &riga, int nonPiuInA, const QDate &oggi);

// ---- Trades ----

struct GiocatoreTrattativa
{
    qint32 idTesserato = 0;
    qint32 idGiocatore = 0;
    QString nome;
    QString contratto; // "Con" as shown
};
struct Trattativa
{
    qint32 idSquadra1 = 0, idSquadra2 = 0; // the selected team and the other; 0: none chosen
    QString nome1, nome2;
    bool chkAcq = false, chkVende = false, chkPaga = false, chkRiceve = false;
    QList<GiocatoreTrattativa> acquistati; // ticked in grdAcq (held by the other team)
    QList<GiocatoreTrattativa> venduti;    // ticked in grdVende (held by the selected team)
    QString paga = QStringLiteral("0"), riceve = QStringLiteral("0");
    qint32 massimoPaga = 0, massimoRiceve = 0;
};
QString TestoConfermaTrattativa(const RegoleMercato &r, const Trattativa &t);
// Checks, asks and writes the trade. True when it was written.
bool ConcludiTrattativa(LeagueDb &db, const RegoleMercato &r, const Trattativa &t, const QDate &oggi);

// ---- Injured list ----

struct RichiestaInfortunio
{
    qint32 idSquadra = 0;
    qint32 idTesserato = 0;       // the roster row's registration
    QString nomeRosa;             // its "Nome"
    int ruoloRosa = 0;            // from its colour
    qint32 idGiocatoreLibero = 0;
    QString nomeLibero;           // the list's name cell
    int ruoloLibero = 0;
    qint32 prezzoLibero = 0;      // the list's price
    qint32 massimoUno = 0;        // "Uno:"
};
struct CostiInfortunio
{
    bool sostituzione = false;    // the roster row was a substitute: he is replaced
    qint32 idInfortunato = 0;     // the injured registration
    qint32 costoLista = 0;
    qint32 costoPrestito = 0;     // offered in the dialog
    qint32 massimoDialogo = 0;    // "Uno:" less the list's cost
};
// The checks and the question before the purchase dialog; nullopt when refused or answered
// No (its box was shown).
std::optional<CostiInfortunio> PreparaInfortunio(LeagueDb &db, const RegoleMercato &r, const RichiestaInfortunio &q);
// Writes the injury (or the replacement) with the loan cost the dialog confirmed.
bool RegistraInfortunio(LeagueDb &db, const RichiestaInfortunio &q, const CostiInfortunio &c, qint32 costoPrestito);
// Reinstates the injured registration and releases his substitute on the roster, if any.
bool ReintegraInfortunato(LeagueDb &db, qint32 idSquadra, qint32 idInfortunato);

// ---- The ledger dialog ----

// Writes the entry of the ledger dialog: a new one (progressivo -1) or the one numbered.
// Amounts past 32 bits, matchdays past 16 bits and descriptions past their field are refused
// with a message; false then, nothing written.
bool SalvaVoceBilancio(LeagueDb &db, qint32 idSquadra, qint32 progressivo, bool uscita, const QString &valore,
                       const QString &descrizione, const QString &giornata);

// A whole number of the market's boxes: digits (a sign allowed), within 32 bits.
std::optional<qint32> NumeroIntero(const QString &testo);

// "Modifica tesserato": the registration as edited (role, contract, purchase cost) and its
// purchase entry in the ledger at minus the cost, both or neither.
bool RegistraModificaTesserato(LeagueDb &db, const cTesserato &tesserato);

} // namespace qvr
