#pragma once
// The card's tab "&Statistiche" without a window: the columns of the per-matchday grid
// grdDati (one per Serie A matchday, then 26 statistics columns), its four rows (fantasy
// points under the combined sources, then each source's grade with its event symbols), the
// statistics cells with their colours, the club means and the general statistics labels.
//
// A matchday without a grade record counts as the empty record: "?" in the grid, no grade
// and no events in the statistics.
#include "common/ColoriVoto.h"
#include "engine/grades/PlayerFigures.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace qvr {

struct AppartenenzaSquadra;
struct Opzioni;

namespace grid {
class Grid;
}

namespace scheda {

inline constexpr int kColonneStatistiche = 26;
inline constexpr int kRigheDati = 4;

struct ColonnaStatistica
{
    const char *intestazione;
    int larghezza;
};
extern const std::array<ColonnaStatistica, kColonneStatistiche> kColonneStatisticheScheda;

// The grid's columns for `n` matchdays (N + 26 columns, four rows headed "Totale" and the
// three sources' names) with their formats; the default widths only without saved ones.
void CostruisciColonneDati(grid::Grid &g, int n, bool larghezzeSalvate, const std::array<QString, 3> &nomiFonti);
// The four rows' headings alone: "Totale" and the three sources' names.
void ScriviIntestazioniRighe(grid::Grid &g, const std::array<QString, 3> &nomiFonti);
// The number of matchday columns the grid has now.
int GiornateInGriglia(const grid::Grid &g);

// What one fill reads of the player, once.
struct StagioneGiocatore
{
    qint16 ruolo = 0;
    ListaStagione punteggi; // index g: matchday g, 1 to M
    QList<qint16> casa;
    QList<qint16> fuori;
    qint16 giocate = 0; // played Serie A matchdays
};

// The record of matchday g; the empty record where the list holds none.
cPunteggio PunteggioDi(const ListaStagione &punteggi, int g);

// The 26 figures of a row for a source code (123 for the total row, 1 to 3 for a source);
// a lowest value that found nothing is 0.
FigureRegistro FigureRiga(const ContestoVoti &contesto, const StagioneGiocatore &s, qint16 codice);

// Writes rows 1 to 4: matchday cells 1 to M (M the list's last matchday, at most the grid's
// columns) and the statistics cells. `passo(g)` runs after matchday g of row 1.
void ScriviRigheDati(grid::Grid &g, const ContestoVoti &contesto, const Opzioni &opzioni, const StagioneGiocatore &s,
                     const std::function<void(int)> &passo = {});
// The 26 statistics cells of one row from column `prima`.
void ScriviFigure(grid::Grid &g, int riga, int prima, const FigureRegistro &f, qint16 ruolo, const Opzioni &opzioni,
                  bool approssima);

// Average-grade (MV) and fantasy-average (FM) colours of a role; plain for a role outside
// 1 to 4.
CoppiaColori CoppiaMediaVoto(const Opzioni &o, qint16 ruolo, double valore);
CoppiaColori CoppiaFantamedia(const Opzioni &o, qint16 ruolo, double valore);

// The club means: every played matchday adds its club's means (0 and 0 when the player had
// no club) and counts once.
struct MedieClub
{
    double voto = 0;
    double fantapunti = 0;
};
class SommaMedieClub
{
public:
    void aggiungi(const MedieClub &m)
    {
        m_somma.voto += m.voto;
        m_somma.fantapunti += m.fantapunti;
        ++m_giornate;
    }
    MedieClub media() const
    {
        if (m_giornate == 0)
            return m_somma;
        return {m_somma.voto / m_giornate, m_somma.fantapunti / m_giornate};
    }

private:
    MedieClub m_somma;
    int m_giornate = 0;
};

// The general statistics labels under the grid ("&Voti" and "Punti a&zione").
struct EtichetteStatistiche
{
    QString MV, FM, DevStMV, DevStFM, DeltaMV, DeltaFM, AndamentoMV, AndamentoFM, Presenze, Affid;
    QString GF, GFR, GS, GSR, AS, AG, RS, RP, A, E;
    CoppiaColori coloreMV = CoppiaColori::Normale;
    CoppiaColori coloreFM = CoppiaColori::Normale;
};
EtichetteStatistiche TestiStatistiche(const FigureRegistro &f, const MedieClub &club, qint16 ruolo,
                                      const Opzioni &opzioni, bool approssima);

} // namespace scheda
} // namespace qvr
