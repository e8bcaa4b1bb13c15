#pragma once
// What the match calculation works on and hands back: the players of a side as the
// calculation sees them, the playing slots, the substitution choice list, the extra-time and
// shoot-out entries. Plain values only, so every step can be computed and tested without
// storage or windows; engine/match/StoredMatch.h fills them from the league file.
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

namespace qvr {

// Sides of a match, in every table of the calculation.
enum Lato : int { Casa = 0, Fuori = 1 };

// Roles, always handled in this order.
enum Ruolo : quint8 { RuoloP = 1, RuoloD = 2, RuoloC = 3, RuoloA = 4 };

// Match kinds (table TipoIncontro).
enum TipoIncontro : qint32 {
    IncontroNormale = 1,
    SquadraInRiposo = 2,
    GiornataGranPremio = 3,
    IncontroCampoNeutro = 4,
    AndataEliminazione = 5,
    RitornoEliminazione = 6,
    PartitaSecca = 7,
    PartitaSeccaFattoreCampo = 8,
};

// A grade or a score as the grade routines give it: with the precise method the value is
// summed over `fonti` grade sources, otherwise it is the average and `fonti` is 1.
struct VotoFonti
{
    double valore = -1;
    qint16 fonti = 1;
};

// A figure of the precise method in sixths, as its sums carry it: six over the number of
// sources (at least one) times the value. With a single source the quotient is 6 exactly, so
// the division is left out.
inline double InSesti(const VotoFonti &v)
{
    return v.fonti <= 1 ? 6.0 * v.valore : 6.0 / v.fonti * v.valore;
}

// One player of a side: his line-up row and what the grade routines give for him on the
// match's Serie A matchday under the competition's rules. The loader fills the figures once
// per match, so the calculation never calls back into storage.
struct GiocatoreCalcolo
{
    // What the walk over every row of a side reads comes first, then what the totals read of
    // the players on the pitch: a side's rows are read from memory a line at a time, and most
    // are never read past these.
    qint16 Pos = -1;               // -1 not in the line-up, 0 starter, k >= 1 k-th on the bench
    quint8 Ruolo = 0;              // 1 P, 2 D, 3 C, 4 A
    bool conVoto = false;          // graded for the head-to-head match
    qint32 Manuale = 0;            // 0, the ID of the replacing player, or -1 official reserve
    VotoFonti punti;               // fantasy points, precise when the competition is
    VotoFonti voto;                // the grade, precise when the competition is
    double bonusAttacco = 0;       // the forwards' attack bonus
    quint8 RigPar = 0;             // penalties saved
    bool conVotoGP = false;        // graded for the Grand Prix (a sending-off counts)
    bool EntratoRiserva = false;   // the stored choice of an earlier calculation
    qint16 Rig = 0;                // penalty order
    qint32 ID = 0;                 // GiocatoreA.ID
    qint32 IDSquadraDiA = 0;
    QString Nome;
    double votoMedio = -1;         // the grade averaged over the sources (penalty kicks)
    VotoFonti puntiProposta;       // fantasy points with the rounded grade fixed (choice list)
};

// A side's line-up: position p (1-based, as the slots name it) is element p - 1.
using FormazioneCalcolo = QList<GiocatoreCalcolo>;

enum StatoPosto : qint16 {
    PostoVuoto = 0,
    PostoTitolare = 1,
    PostoUfficioP = 2,
    PostoUfficioD = 3,
    PostoUfficioC = 4,
    PostoUfficioA = 5,
    PostoRiserva = 6,
};

struct PostoInCampo
{
    qint16 Riga = 0;               // 1-based position of the player's row, 0 none
    qint16 Stato = PostoVuoto;
};

inline constexpr int kPostiInCampo = 11;

// Slots 1 to 11 of a side; element 0 is unused.
using PostiLato = std::array<PostoInCampo, kPostiInCampo + 1>;

// The slot tables of one head-to-head match, both sides, indexed [side][slot] and
// [side][role].
struct TabellePosti
{
    std::array<PostiLato, 2> PostiInCampo{};
    // The slot's row, -1 an official reserve, 0 empty.
    std::array<std::array<qint16, kPostiInCampo + 1>, 2> RigheInCampo{};
    std::array<std::array<qint16, 5>, 2> TitolariPerRuolo{};
};

// One row of a side's substitution choice list.
struct SostituzioneProposta
{
    QString Ruolo;                 // "P", "D", "C" or "A"
    QString Entra;
    QString Esce;
    double Voto = 0;
    double Tot = 0;
    bool Sel = false;
    qint16 RigaEntra = 0;          // position of the candidate's row
};

// A side's last choice list, as the results window keeps it between calculations (at most
// 31 rows; a row present holds its Sel value).
using ProposteLato = QList<SostituzioneProposta>;
inline constexpr int kMaxProposteMemorizzate = 31;

// The player counted for one extra-time role (defender, midfielder, forward).
struct PostoSupplementari
{
    qint16 IndiceRiga = -1;        // row position, or -1 for the official reserve
    double VotoPosto = 0;
};
using VoceSupplementare = PostoSupplementari;

// One kick of a penalty shoot-out.
struct CalcioDiRigore
{
    qint16 IndiceRiga = -1;        // the taker's row, -2 the official grade, -1 no taker
    qint16 Esito = 0;              // 1 scored, 0 missed
    double VotoRigore = 0;
};

// RGB colours of the notices' rows.
inline constexpr quint32 kVerde = 0x008000;
inline constexpr quint32 kMarrone = 0x800000;
inline constexpr quint32 kBlu = 0x000080;
inline constexpr quint32 kOliva = 0x808000;

struct RigaFoglio
{
    QString etichetta;
    double valore = 0;
    QString testoValore;
    quint32 coloreEtichetta = kBlu;
    quint32 coloreValore = kVerde;
    bool segnato = false;          // penalty sheet: the kick was scored
};

// What the extra-time notice shows.
struct FoglioSupplementari
{
    QString nomeCasa;
    QString nomeFuori;
    QString fattoreCampo;
    QString totaleCasa;
    QString totaleFuori;
    QString golCasa;
    QString golFuori;
    std::array<QList<RigaFoglio>, 2> righe;
};

// What the penalty notice shows.
struct FoglioRigori
{
    QString nomeCasa;
    QString nomeFuori;
    QString golCasa;
    QString golFuori;
    QString spareggio;             // the tie-break line
    bool spareggioVisibile = false;
    std::array<QList<RigaFoglio>, 2> righe;
};

// Shows the notices while a match is settled; the calculation waits for each. The windows
// implement it; a computation that does not ask for the notices passes none.
class AvvisiIncontro
{
public:
    virtual ~AvvisiIncontro() = default;
    virtual void mostraSupplementari(const FoglioSupplementari &foglio) = 0;
    virtual void mostraRigori(const FoglioRigori &foglio) = 0;
};

} // namespace qvr
