#pragma once
// The four views of the roll of honour as plain tables, built from the league file's roll
// (its competitions, teams and placings) and written into grids by the roll-of-honour window
// and its printouts:
//   "Vittorie"    each team's titles per competition, ordered by up to three competitions;
//   "Piazzamenti" each team's positions per competition ("1°, 2° [2], 5°");
//   "Storico"     per competition, each team's position per year;
//   "Dettagliato" per season and competition, the placings by position, newest first.
// A placing counts only when its competition and its team both exist.
#include "db/records/cAlbo.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace qvr {

class LeagueDb;

// Everything the views read; competitions and teams in name order.
struct DatiAlbo
{
    QList<cAlboCompetizione> competizioni;
    QList<cAlboFantasquadra> squadre;
    QList<AlboRigaCompleta> posizioni;
    QList<qint16> anni;                 // ascending
    QList<AlboAnnoStagione> stagioni;   // by season, then year
};
DatiAlbo LeggiDatiAlbo(LeagueDb &db);

// The titles: conteggi[t][c] for team t and competition c (name order).
struct TabellaVittorie
{
    QList<int> righe;             // team index of each row, after the ordering
    QList<QList<int>> conteggi;   // by team index, then competition index
};
TabellaVittorie CalcolaVittorie(const DatiAlbo &dati);
// Orders the rows by the titles in the chosen competitions (indexes; -1 for a list without
// entries), each descending; ties keep team-name order.
void OrdinaVittorie(TabellaVittorie &tabella, const QList<int> &chiavi);

// The cell of "Piazzamenti" for the counts by position: "1°, 2° [2], 5°"; empty for none.
QString TestoPiazzamenti(const QMap<qint16, int> &conteggi);
// cells[t][c], by team and competition index.
QList<QStringList> CalcolaPiazzamenti(const DatiAlbo &dati);

// "Storico": one block per competition; in it, per team and year, the position reached.
struct BloccoStorico
{
    int competizione = 0;                              // index
    QList<QList<std::optional<qint16>>> posizioni;     // by team index, then year index
};
QList<BloccoStorico> CalcolaStorico(const DatiAlbo &dati);

// "Dettagliato": one block per season and year (newest first) and competition (name order)
// that has placings; its rows by position, then team name.
struct RigaDettagliato
{
    int squadra = 0; // index
    cAlboPosizione posizione;
};
struct BloccoDettagliato
{
    int competizione = 0;
    qint16 stagione = 0;
    qint16 anno = 0;
    QString titolo;   // "Campionato (3/2006)"
    QList<RigaDettagliato> righe;
};
QList<BloccoDettagliato> CalcolaDettagliato(const DatiAlbo &dati);

// The title of a competition's block in "Dettagliato".
QString TitoloDettagliato(const QString &competizione, qint16 stagione, qint16 anno);

} // namespace qvr
