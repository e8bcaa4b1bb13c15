#pragma once
// A season in plain values for the match engine alone, read from the JSON layout of the shared
// synthetic season (`season.json`: teams, players with code, name, role and team, 38 matchdays
// of fixtures, line-ups and per-player grades and event counts), and the rules of a new
// league's default competition to compute it with.
//
// Each team's line-up becomes the rows the calculation takes: the whole roster in role and
// name order, the starters at position 0, the bench numbered in the manager's order, the rest
// out of the line-up. One grade source: a grade of 0 means the player did not play. Goals in
// the file are those from open play; penalty goals are counted apart (`pen_scored`).
#include "db/records/cCompetizione.h"
#include "engine/match/CompactRows.h"
#include "engine/match/CompetitionTables.h"
#include "engine/match/MatchTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace qvr::test {

// The rules and tables of a competition created with the default rules of a new competition
// (every rule edition in force, no three-defender formations), with the goalkeeper, defence
// and midfield-average modifiers switched on.
struct CompetizioneStandard
{
    cCompetizione regole;
    TabelleCompetizione tabelle;
    bool approssima = true;        // a new league rounds to three decimals
};
CompetizioneStandard CreaCompetizioneStandard();

struct StagioneSintetica
{
    struct Giornata
    {
        qint16 numero = 0;
        QList<std::pair<int, int>> incontri;          // team indexes, home first
        QList<FormazioneCalcolo> formazioni;          // by team index
        QList<QList<RigaCompatta>> compatte;          // the same rows packed, by team index
    };
    QStringList squadre;
    QList<Giornata> giornate;

    // The season of `json` with each player's points under `regole`; nullopt with `errore`
    // set when the text does not have the layout.
    static std::optional<StagioneSintetica> Leggi(const QByteArray &json, const cCompetizione &regole,
                                                  QString *errore = nullptr);
};

} // namespace qvr::test
