#pragma once
// A competition's band tables and allowed formations, read once for the matches of one
// computation: the match calculation never reads storage in the middle of a match.
#include "db/records/cFascia.h"
#include "db/records/cModulo.h"

#include <QList>

#include <array>

namespace qvr {

struct cCompetizione;

struct TabelleCompetizione
{
    // Each list in ascending Min, as the band listings give it.
    QList<cFascia> gol;
    QList<cFascia> golSupple;
    QList<cFascia> portiere;
    QList<cFascia> difesa;
    QList<cFascia> numDifensori;
    QList<cFascia> centrocampoMedia;
    QList<cFascia> centrocampoDiffe;
    QList<cFascia> numCentrocampisti;
    // The formations allowed in the competition, in step with their modifier rows.
    QList<cModulo> moduli;
    QList<cModuloAmmesso> moduliAmmessi;
};

// A band as every lookup compares it: both limits rounded to three decimals with the league's
// rounding option and brought to their decimal normal form, as the figures compared with
// them are. A limit typed with more decimals is thus read as the user sees it.
struct FasciaPronta
{
    double min = 0;
    double max = 0;
    double valore = 0;
};
using FascePronte = QList<FasciaPronta>;

// A table of counts (the graded players of a line, the players of a formation's role) with its
// value for every count a pitch can hold looked up once: a match reads a count's value by its
// index, and looks up in the bands only a count past the pitch.
struct FasceNumeroPronte
{
    static constexpr int kNumeri = 12;   // 0 to 11 players
    FascePronte fasce;
    std::array<double, kNumeri> perNumero{};
};

// The thresholds of the special goal rules (GoalRules.h) in the same form, from the
// competition's RegolaDiff4Valore, RegolaMin60Valore and so on.
struct SoglieGolPronte
{
    double diff4 = 0;
    double min60 = 0;
    double min60Delta = 0;
    double diff10 = 0;
    double delta3 = 0;
    double min59 = 0;
    double min59Almeno = 0;
    double min59Delta = 0;
};

// The band tables and goal rule thresholds of a competition in that form, made once per
// competition and rounding option, so that no match normalises the same limits again.
struct TabellePronte
{
    bool approssima = false;         // the rounding option the limits were rounded with
    FascePronte gol;
    FascePronte golSupple;
    FascePronte portiere;
    FascePronte difesa;
    FasceNumeroPronte numDifensori;
    FascePronte centrocampoMedia;
    FascePronte centrocampoDiffe;
    FasceNumeroPronte numCentrocampisti;
    SoglieGolPronte soglieGol;
    // Whether any allowed formation carries a modifier.
    bool moduliModificati = false;
};

FascePronte PreparaFasce(const QList<cFascia> &fasce, bool approssima);
FasceNumeroPronte PreparaFasceNumero(const QList<cFascia> &fasce, bool approssima);
SoglieGolPronte PreparaSoglieGol(const cCompetizione &c, bool approssima);
// c: the competition whose matches the tables serve, for its goal rule thresholds.
TabellePronte PreparaTabelle(const cCompetizione &c, const TabelleCompetizione &tabelle, bool approssima);

} // namespace qvr
