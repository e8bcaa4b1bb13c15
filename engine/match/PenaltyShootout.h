#pragma once
// The penalty shoot-out of a tie still level, and its two tie-breaks: the better average team
// total, and a draw by lot that is derived from the league and the match, so computing the
// match again gives the same winner.
#include "engine/match/Decimals.h"
#include "engine/match/MatchTypes.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qvr {

struct EsitoRigori
{
    std::array<QList<CalcioDiRigore>, 2> calci;    // kicks taken, from the first
    std::array<qint16, 2> gol{};                   // scored kicks plus a goal won by lot
    FoglioRigori foglio;
};

// What the shoot-out needs beyond the line-ups.
struct DatiRigori
{
    qint32 idLega = 0;                 // with the match's ID, fixes the draw by lot
    qint32 idIncontro = 0;
    QString nomeCasa;
    QString nomeFuori;
    bool tuttiRigoristi = false;
    double votoDUfficio = 0;
    bool totaleSquadraED = false;
    bool sorteggia = false;
    std::array<double, 2> totaliMedi{};
};

// The purpose the shoot-out's draw by lot is filed under.
inline constexpr char16_t kScopoSorteggioRigori[] = u"rigori";

// The takers of a side, kick by kick: a row (1 and up), -1 an official reserve, 0 nobody.
QList<qint16> RigoristiLato(const FormazioneCalcolo &righe, const std::array<qint16, kPostiInCampo + 1> &righeInCampo,
                            const QList<qint16> &giocatoriSupplementari, bool tuttiRigoristi);

// Settles the tie and adds the shoot-out goals to `gol`. With all players taking penalties a
// shoot-out needs five takers on at least one side: with fewer it returns the message and
// changes nothing.
std::optional<QString> CalcolaRigori(const DatiRigori &dati, const FormazioneCalcolo &casa,
                                     const FormazioneCalcolo &fuori, const TabellePosti &t,
                                     const std::array<QList<qint16>, 2> &giocatoriSupplementari,
                                     std::array<qint16, 2> &gol, EsitoRigori &esito, AvvisiIncontro *avvisi,
                                     const Arrotondamento &r);

} // namespace qvr
