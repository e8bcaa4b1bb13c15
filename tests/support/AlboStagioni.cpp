/*
 * Builds rolls of honour for tests in two ways: in the open league's database through the
 * program's own record functions, and in separate league files through a connection opened on
 * each. In the open league, competitions and teams are added before placings, because a placing is
 * keyed by the IDs those records carry after insertion. The separate files all start from one
 * helper that creates the league and hands back an open connection; the callers then add or remove
 * roll tables, close the connection and return the league's list name.
 */
#include "tests/support/AlboStagioni.h"

#include "db/core/LeagueDb.h"
#include "db/honours/RollOfHonour.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionLists.h"
#include "db/teams/TeamLists.h"
#include "platform/dao/Dao.h"
#include "tests/support/LeagueFactory.h"

#include <gtest/gtest.h>

namespace qvr::test {

// The last three arguments share one type, so swapping position, year and season still compiles;
// the order is position, year, season. Fields not set here keep the record's defaults.
cAlboPosizione PosizioneAlbo(qint32 competizione, qint32 squadra, qint16 posizione, qint16 anno, qint16 stagione)
{
    cAlboPosizione p;
    p.IDCompetizione = competizione;
    p.IDFantasquadra = squadra;
    p.Posizione = posizione;
    p.Anno = anno;
    p.Stagione = stagione;
    return p;
}

// Nothing is cleared first, so rows already in the roll stay. A refused insertion marks the test
// failed but does not stop the filling, and the placing count still goes up. A full run counts 42
// placings: 5 seasons of 6 + 2, plus 2.
AlboStagioni AlboStagioni::riempi(LeagueDb &db)
{
    AlboStagioni a;
    QList<cCompetizione> competizioni;
    ListaCompetizioni(db, competizioni);
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db, squadre);
    const QStringList nomiComp{QStringLiteral("Campionato"), QStringLiteral("Coppa"), QStringLiteral("Supercoppa")};
    for (int c = 0; c < nomiComp.size(); ++c) {
        cAlboCompetizione r;
        r.Nome = nomiComp[c];
        r.IniziataNel = 2002;
        // Only the first competition is linked, and only when the league has one; 0 marks an entry
        // with no current counterpart.
        r.IDAttuale = c == 0 && !competizioni.isEmpty() ? competizioni[0].ID : 0;
        EXPECT_TRUE(AggiungiAlboCompetizione(db, r));
        a.competizioni << r;
    }
    const QStringList nomiSq{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gamma"),
                             QStringLiteral("Delta"), QStringLiteral("Epsilon"), QStringLiteral("Zeta")};
    for (int s = 0; s < nomiSq.size(); ++s) {
        cAlboFantasquadra r;
        r.Nome = nomiSq[s];
        r.IniziataNel = 2002;
        // The team list's element 0 is empty: the league's first team is element 1.
        r.IDAttuale = s < 3 && s + 1 < squadre.size() ? squadre[s + 1].ID : 0;
        EXPECT_TRUE(AggiungiAlboFantasquadra(db, r));
        a.squadre << r;
    }
    // Takes competition and team as indexes from 0 into the lists just filled, but season and
    // position from 1. Season 4, position 2 gives year 2005 and 60 points.
    const auto piazza = [&](int c, int s, int stagione, int posizione) {
        cAlboPosizione p;
        p.IDCompetizione = a.competizioni[c].ID;
        p.IDFantasquadra = a.squadre[s].ID;
        p.Stagione = qint16(stagione);
        p.Anno = qint16(2001 + stagione);
        p.Posizione = qint16(posizione);
        p.Punti = 70 - 5 * posizione;
        p.Presidente = QStringLiteral("Pres. ") + a.squadre[s].Nome;
        EXPECT_TRUE(AggiungiAlboPosizione(db, p));
        ++a.posizioni;
    };
    for (int stagione = 1; stagione <= 5; ++stagione) {
        // Season 1 runs from Alfa to Zeta in order; in season 2 Beta is first and Alfa, at k = 5
        // because (5 + 1) % 6 is 0, comes sixth.
        for (int k = 0; k < 6; ++k)
            piazza(0, (k + stagione - 1) % 6, stagione, k + 1); // the champion rotates
        // The finalists are two indexes apart, so they always differ: in season 5 Zeta (5) wins
        // and Beta (7 % 6 = 1) is second.
        piazza(1, stagione % 6, stagione, 1);
        piazza(1, (stagione + 2) % 6, stagione, 2);
        if (stagione >= 4)
            piazza(2, 0, stagione, 1);
    }
    return a;
}

namespace {

// The file must exist before it can be opened, so the league is created first. `altra` comes back
// open, in a workspace separate from the open league's, and the caller has to close it.
QString creaLega(LeagueFactory &f, const QString &nome, qint16 anno, dao::Database &altra)
{
    TestLeague l;
    l.nome = nome;
    l.annoArchivio = anno;
    l.squadre = {QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre"), QStringLiteral("Quattro")};
    const QString nomeLista = f.createLeague(l);
    altra = f.db.WorkspaceSeparato().OpenDatabase(f.dataFile(l.fileLega()));
    return nomeLista;
}

} // namespace

QString CreaLegaConAlbo(LeagueFactory &f)
{
    dao::Database altra;
    const QString nome = creaLega(f, QStringLiteral("Lega 2005"), 2005, altra);
    for (const char *c : {"Campionato 2005", "Coppa 2005"})
        altra.Execute(QStringLiteral("INSERT INTO Competizione (Nome) VALUES ('%1');").arg(QLatin1String(c)));
    altra.Execute(QStringLiteral("INSERT INTO AlboCompetizione (ID, IDAttuale, Nome, IniziataNel) VALUES "
                                 "(11, 0, 'Campionato', 2003);"));
    altra.Execute(QStringLiteral("INSERT INTO AlboCompetizione (ID, IDAttuale, Nome, IniziataNel) VALUES "
                                 "(12, 0, 'Coppa Vecchia', 2004);"));
    // The IDs are fixed so that the placings below can name them: Alfa 21, Omega 22, Rho 23.
    int id = 21;
    for (const char *s : {"Alfa", "Omega", "Rho"})
        altra.Execute(QStringLiteral("INSERT INTO AlboFantasquadra (ID, IDAttuale, Nome, IniziataNel) VALUES "
                                     "(%1, 0, '%2', 2003);")
                          .arg(id++)
                          .arg(QLatin1String(s)));
    const auto piazza = [&](int squadra, int posizione) {
        altra.Execute(QStringLiteral("INSERT INTO AlboPosizione (IDCompetizione, IDFantasquadra, Posizione, Anno, "
                                     "Stagione, Punti, Presidente, Note) VALUES (11, %1, %2, 2005, 1, %3, 'P', 'N');")
                          .arg(squadra)
                          .arg(posizione)
                          .arg(60 - posizione));
    };
    // Omega wins with 59 points, ahead of Alfa with 58 and Rho with 57, so the ranking differs
    // from the order of the IDs.
    piazza(22, 1);
    piazza(21, 2);
    piazza(23, 3);
    piazza(99, 4); // a team no roll of that file knows
    altra.Close();
    return nome;
}

void RimuoviTabelleAlbo(dao::Database &altra, const QStringList &tabelle)
{
    // Goes from the last relation to the first, since each deletion shifts the ones after it.
    // Relations go before the tables, and one is removed when either of its ends is in the list.
    for (int r = altra.Relations().Count() - 1; r >= 0; --r) {
        const dao::Relation rel = altra.Relations()[r];
        if (tabelle.contains(rel.Table(), Qt::CaseInsensitive) || tabelle.contains(rel.ForeignTable(), Qt::CaseInsensitive))
            altra.Relations().Delete(rel.Name());
    }
    for (const QString &t : tabelle)
        altra.TableDefs().Delete(t);
}

QString CreaLegaSenzaAlbo(LeagueFactory &f)
{
    dao::Database altra;
    const QString nome = creaLega(f, QStringLiteral("Lega 2004"), 2004, altra);
    // The placings table comes first because tables are deleted in the order given.
    RimuoviTabelleAlbo(altra, {QStringLiteral("AlboPosizione"), QStringLiteral("AlboFantasquadra"),
                               QStringLiteral("AlboCompetizione")});
    altra.Close();
    return nome;
}

} // namespace qvr::test
