/*
 * Resolves a shirt and a name suffix from either an owner list or a player's Serie A team. The
 * owner-list version takes its lookup as a function, so its rules work without a database; the
 * LeagueDb overload supplies a lookup by name.
 */
#include "views/topflop/MagliaTopFlop.h"

#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// All three colours are set alike, which makes the shirt plain whichever of them is drawn.
MagliaPosizione ripiego(qint32 colore, const QString &suffisso)
{
    MagliaPosizione m;
    m.ripiego = true;
    m.colore1 = m.colore2 = m.colore3 = colore;
    m.suffisso = suffisso;
    return m;
}

QString traParentesi(const QString &nome) { return QStringLiteral(" (") + nome.trimmed() + QStringLiteral(")"); }

} // namespace THIS_FILE
} // namespace

MagliaPosizione MagliaFantasquadra(const QString &fantasquadre, const CercaKit &cerca)
{
    const QString elenco = fantasquadre.trimmed();
    if (elenco.isEmpty())
        return THIS_FILE::ripiego(0, QStringLiteral(" (-Libero-)"));
    // Each name is wrapped in its own plus signs, so "++" appears where two owners meet, as in
    // "+Alfa++Beta+". This must be tested before the name is cut out.
    if (elenco.contains(QStringLiteral("++")))
        return THIS_FILE::ripiego(kBianco, QStringLiteral(" (-Diverse-)"));
    // Drops the sign at each end: "+Alfa+" has 6 characters, and 4 from index 1 give "Alfa".
    const QString nome = elenco.mid(1, elenco.size() - 2);
    const std::optional<KitSquadra> kit = cerca(nome);
    if (!kit)
        return THIS_FILE::ripiego(0, THIS_FILE::traParentesi(nome));
    MagliaPosizione m;
    m.tipoMaglia = kit->tipoMaglia;
    m.colore1 = kit->colore1;
    m.colore2 = kit->colore2;
    m.colore3 = kit->colore3;
    m.suffisso = THIS_FILE::traParentesi(kit->nome);
    return m;
}

MagliaPosizione MagliaFantasquadra(LeagueDb &db, const QString &fantasquadre)
{
    return MagliaFantasquadra(fantasquadre, [&db](const QString &nome) -> std::optional<KitSquadra> {
        cFantasquadra s;
        s.Nome = nome;
        if (!CercaFantasquadraPerNome(db, s))
            return std::nullopt;
        return KitSquadra{s.Nome, s.TipoMaglia, s.ColoreMaglia1, s.ColoreMaglia2, s.ColoreMaglia3};
    });
}

MagliaPosizione MagliaSquadraDiA(LeagueDb &db, qint32 idGiocatore, qint16 giornata)
{
    cGiocaIn gioca;
    gioca.IDGiocatore = idGiocatore;
    gioca.Giornata = quint8(giornata);
    if (!LeggiGiocaIn(db, gioca))
        gioca.IDSquadra = 0;
    cSquadraDiA squadra;
    squadra.ID = gioca.IDSquadra;
    // Team 0 means no team and is not looked up. A failed read also ends in a blank record, whose
    // empty name gives the suffix " ()".
    if (gioca.IDSquadra == 0 || !LeggiSquadraDiA(db, squadra))
        squadra = cSquadraDiA{};
    MagliaPosizione m;
    m.tipoMaglia = squadra.TipoMaglia;
    m.colore1 = squadra.ColoreMaglia1;
    m.colore2 = squadra.ColoreMaglia2;
    m.colore3 = squadra.ColoreMaglia3;
    m.suffisso = THIS_FILE::traParentesi(squadra.Nome);
    return m;
}

} // namespace qvr
