#pragma once
// The rules of the transfer market that need no window: the league settings it works with,
// the credit figures of a team (credits left, the most for one player, the percentage bar),
// the open roster places, the credits a release gives back, the maxima of a trade, the
// matchday an injury starts from, the free market's deadline, and the texts the market's
// grids show for contracts and roles.
#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qvr {

class LeagueDb;
struct RigaRosa;

// The league settings the market reads, copied once when the window loads. Numbers beyond
// their column's range never reach here: the settings store refuses them.
struct RegoleMercato
{
    bool VincoloML = false;
    QDate VincoloData{1899, 12, 30};
    bool GestioneEconomicaStileGazzetta = false;
    qint16 MaxExtracomunitari = -1; // -1: no limit
    bool RoseLibere = false;
    bool GiocatoriDuplicati = false;
    bool UnGiocatoreCosto0 = false;
    qint32 UnitaMinimaCrediti = 1;
    bool ObbligaSvincolo = false;
    bool RecuperaCrediti = false;
    qint16 PercentualeRecupero = 0;
    qint16 PercentualeRecuperoEstero = 100;
    qint16 PercentualeRecuperoEliminata = 50;
    bool RecuperaCreditiTutti = false;
    qint16 PercentualeRecuperoTutti = 50;
    bool ArrotondaPerEccesso = false;
    bool LINoPrestito = false;
    std::array<qint16, 4> DimensioniRosa{0, 0, 0, 0}; // P, D, C, A
    qint32 CreditiIniziali = 0;
    qint32 CreditiTotali = 0;
    bool PossibileAggiungereSquadre = false;
    std::array<qint32, 4> CostoAcquisto{0, 0, 0, 0};
    std::array<qint32, 4> CostoInfortunato{0, 0, 0, 0};
    std::array<qint32, 4> CostoPrestito{0, 0, 0, 0};

    // Reads every value through the league setting by index, with its Null substitutes.
    static RegoleMercato Leggi(LeagueDb &db);

    // The credits a team starts from in its phase: CreditiIniziali in the auction,
    // CreditiTotali in the free market.
    qint32 Base(bool inAsta) const { return inAsta ? CreditiIniziali : CreditiTotali; }
    // Role 1 to 4; 0 for any other.
    qint32 CostoAcquistoRuolo(int ruolo) const;
    qint32 CostoInfortunatoRuolo(int ruolo) const;
    qint32 CostoPrestitoRuolo(int ruolo) const;
};

// Sums of credits the market works out stay within 32 bits: past either end they stop at
// the end instead of wrapping.
qint32 SommaLimitata(qint64 valore);

// Open roster places: 1 with free rosters, else the four sizes added up less the rows held.
qint16 ContaPostiLiberi(const RegoleMercato &r, int righeInRosa);

// The most a team may pay for one player. In the free market the credits left `tot`; in the
// auction u credits stay reserved for every other open place, for one place fewer while one
// player may still cost 0 and none does yet; never more than `tot`.
qint32 CalcolaMassimoAcquisto(const RegoleMercato &r, qint32 tot, bool inAsta, qint16 postiLiberi,
                              bool haGiocatoreCosto0);

// What the window shows from a team's ledger.
struct FigureCrediti
{
    enum Immagine { Invariata, Verde, Gialla, Rossa };
    qint32 tot = 0;        // "Tot:"
    int barra = 0;         // the bar's value, 0 to 100
    Immagine immagine = Invariata;
};
// `base` is the phase's credits plus the team's bonus, `somma` the sum of its entries.
FigureCrediti CalcolaFigureCrediti(qint64 base, qint64 somma);

// The credits given back on a free-market release: |costo| x percent / 100, cut towards zero
// or, with `perEccesso`, rounded away from it when a fraction is left.
qint32 CreditiRecuperati(qint32 costoAcq, int percentuale, bool perEccesso);

// The Serie A teams a player has left Serie A for.
enum class SquadraSpeciale { Nessuna, SerieMinore, SerieEstera, Eliminata };
SquadraSpeciale CategoriaSquadra(const QString &nomeSquadraA);
// The percentage of a release's recovery for a player of that category; nullopt when the
// settings recover nothing for it (a row of 0 credits is still written).
std::optional<int> PercentualeRecuperoPer(const RegoleMercato &r, SquadraSpeciale categoria);

// The maxima of a trade (`lblMaxPaga`, `lblMaxRiceve`).
struct DatiTrattativa
{
    bool inAsta = false;
    qint32 tot1 = 0, tot2 = 0;   // credits left of the selected and the other team
    qint32 paga = 0, riceve = 0; // the amounts typed
    int acquistati = 0, venduti = 0; // players ticked in grdAcq and grdVende
    int posti1 = 0, posti2 = 0;      // open places of the two rosters
    bool haCosto0Sq1 = false, haCosto0Sq2 = false;
};
struct MassimiTrattativa
{
    qint32 paga = 0, riceve = 0;
};
MassimiTrattativa CalcolaMassimiTrattativa(const RegoleMercato &r, const DatiTrattativa &d);

// The Serie A matchday an injury starts from: the last played fantasy matchday g when it is
// the archive's last m, else the next one.
qint16 GiornataInizioInfortunio(qint16 ultimaGiocata, qint16 ultimaDiA);

// True when `giorno` falls at least one calendar day after the free market's limit date and
// the limit is in force.
bool DopoDataLimite(const RegoleMercato &r, const QDate &giorno);

// The contract as the market's grids show it: "Inf" for -1, "Pres" for -2, "P" and the years
// for a youth registration (102 gives "P2"), else the number.
QString TestoContrattoMercato(qint16 annoDiContratto);
// The role colours of the player grids as 0xRRGGBB; -1 for a role outside 1 to 4.
qint32 ColoreRuolo(int ruolo);
// The role a row colour (0xRRGGBB) stands for; 0 for any other colour.
int RuoloDaColore(qint32 rgb);

// The free-player list's sort keys: five digits 0 to 4. A stored text of any other form
// gives the default "43201".
std::array<qint16, 5> OrdineListaDaTesto(const QString &testo);
QString TestoOrdineLista(const std::array<qint16, 5> &ordine);

} // namespace qvr
