#pragma once
// Which shirt a position of a Top & Flop eleven wears and which club's name its value label
// gets: the Serie A team's at the last played matchday, or the fantasy team's that holds
// the player (a plain black shirt for a free player, a plain white one for a player held
// by several teams).
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;

// The kit to draw: a shape of the kits catalogue in three colours, or the plain fallback
// shape (the catalogue's second) in one colour.
struct MagliaPosizione
{
    bool ripiego = false;     // the fallback shape
    qint32 tipoMaglia = 0;    // the shape's ID (not for the fallback)
    qint32 colore1 = 0;
    qint32 colore2 = 0;
    qint32 colore3 = 0;
    QString suffisso;         // " (Alfa)", " (-Libero-)", " (-Diverse-)"
    bool operator==(const MagliaPosizione &) const = default;
};

inline constexpr qint32 kBianco = 0xFFFFFF;

// The fantasy team's shirt from an owner list "+Alfa+" ("+Alfa++Beta+" for several owners,
// empty for none); `cerca` reads a team's kit by its name (nullopt: not in the league; the
// black fallback then, keeping the name from the list).
struct KitSquadra
{
    QString nome;
    qint32 tipoMaglia = 0;
    qint32 colore1 = 0;
    qint32 colore2 = 0;
    qint32 colore3 = 0;
};
using CercaKit = std::function<std::optional<KitSquadra>(const QString &nome)>;
MagliaPosizione MagliaFantasquadra(const QString &fantasquadre, const CercaKit &cerca);

// The Serie A team's shirt of a player at a matchday; a player with no team there shows an
// empty name and shape 0.
MagliaPosizione MagliaSquadraDiA(LeagueDb &db, qint32 idGiocatore, qint16 giornata);
// The fantasy team's shirt read from the open league.
MagliaPosizione MagliaFantasquadra(LeagueDb &db, const QString &fantasquadre);

} // namespace qvr
