/*
 * Stores divisions, their links to competitions and the division of a team, with one
 * InLivelloProprio call per command whose lambda returns false to give the work up. A new division
 * goes through aggiungi, which writes the record and then hands its ID to collega for the links.
 * After adding a division or a link, the code asks db.LivelloInternoFallito() whether the write
 * went through.
 */
#include "league/Divisions.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/Divisions.h"
#include "db/teams/FantasyTeams.h"
#include "league/LivelloComando.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Stops at the first link that fails, so the lambda around it can give up at once. An empty list
// links nothing and counts as success.
bool collega(LeagueDb &db, qint32 idDivisione, const QList<qint32> &competizioni)
{
    for (qint32 c : competizioni) {
        cDivComp legame;
        legame.IDCompetizione = c;
        legame.IDDIvisione = idDivisione;
        AggiungiDivComp(db, legame);
        if (db.LivelloInternoFallito())
            return false;
    }
    return true;
}

// d.ID is read only after AggiungiDivisione has run without failure, because the links need the ID
// of the stored record.
bool aggiungi(LeagueDb &db, const QString &nome, const QList<qint32> &competizioni)
{
    cDivisione d;
    d.Nome = nome;
    AggiungiDivisione(db, d);
    return !db.LivelloInternoFallito() && collega(db, d.ID, competizioni);
}

} // namespace THIS_FILE
} // namespace

// Typing "  Serie "A" " gives "Serie 'A'". A name made of blanks alone comes back empty.
QString NomeDivisione(const QString &digitato)
{
    QString nome = digitato.trimmed();
    nome.replace(u'"', u'\'');
    return nome;
}

bool AggiungiDivisioneACompetizioni(LeagueDb &db, const QString &nome, const QList<qint32> &competizioni)
{
    return InLivelloProprio(db, QStringLiteral("AggiungiDivisione"),
                            [&] { return THIS_FILE::aggiungi(db, NomeDivisione(nome), competizioni); });
}

// Both divisions share one level: if the second fails, the first isn't kept either.
bool CreaDivisioniPredefinite(LeagueDb &db, const QList<qint32> &competizioni)
{
    return InLivelloProprio(db, QStringLiteral("AggiungiDivisione"), [&] {
        return THIS_FILE::aggiungi(db, QStringLiteral("Divisione 1"), competizioni)
            && THIS_FILE::aggiungi(db, QStringLiteral("Divisione 2"), competizioni);
    });
}

bool RinominaDivisione(LeagueDb &db, qint32 idDivisione, const QString &nome)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaDivisione"), [&] {
        cDivisione d;
        d.ID = idDivisione;
        d.Nome = NomeDivisione(nome);
        AggiornaDivisione(db, d);
        return true;
    });
}

bool EliminaDivisioneConLegami(LeagueDb &db, qint32 idDivisione)
{
    return InLivelloProprio(db, QStringLiteral("EliminaDivisione"), [&] {
        EliminaDivisione(db, idDivisione);
        return true;
    });
}

bool DisabilitaDivisioni(LeagueDb &db)
{
    return InLivelloProprio(db, QStringLiteral("EliminaTutteDivisioni"), [&] {
        EliminaTutteDivisioni(db);
        return true;
    });
}

bool AssegnaDivisioni(LeagueDb &db, const QList<QPair<qint32, qint32>> &squadre)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaFantasquadra"), [&] {
        for (const auto &[idSquadra, idDivisione] : squadre) {
            cFantasquadra s;
            s.ID = idSquadra;
            // The whole record is read first because the update below passes a whole
            // cFantasquadra, whose other fields must keep their stored values.
            if (!LeggiFantasquadra(db, s))
                return false;
            s.IDDIvisione = idDivisione;
            if (!AggiornaFantasquadra(db, s))
                return false;
        }
        return true;
    });
}

bool ScriviDivisioniCompetizione(LeagueDb &db, qint32 idCompetizione, const QList<qint32> &divisioni)
{
    return InLivelloProprio(db, QStringLiteral("AggiungiDivComp"), [&] {
        // The old links go first, so a division in both the old and the new list isn't linked
        // twice. An empty list leaves the competition without divisions.
        EliminaDivCompCompetizione(db, idCompetizione);
        for (qint32 d : divisioni) {
            cDivComp legame;
            legame.IDCompetizione = idCompetizione;
            legame.IDDIvisione = d;
            AggiungiDivComp(db, legame);
            if (db.LivelloInternoFallito())
                return false;
        }
        return true;
    });
}

} // namespace qvr
