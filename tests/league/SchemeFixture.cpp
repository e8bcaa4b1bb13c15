/*
 * Stores the rows a test asks for in a league opened afresh for it, so that the code under test
 * reads them back as it would read a real league. The helpers that return an ID let rows be
 * chained: a group of groups first, then its groups, then the entries, passes and pairings that
 * name them. A failed store marks the test as failed but does not stop it.
 */
#include "tests/league/SchemeFixture.h"

#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "db/settings/CompetitionLists.h"
#include "db/records/cCompetizione.h"
#include "tests/support/SeasonCompetitions.h"

namespace qvr::test {

TestLeague LegaSchema()
{
    TestLeague l;
    // Tests pick teams by index, so the order matters: squadre[0] is expected to be Aquile and
    // squadre[2] Corsari.
    l.squadre = {QStringLiteral("Aquile"), QStringLiteral("Briganti"), QStringLiteral("Corsari"),
                 QStringLiteral("Delfini"), QStringLiteral("Egizi"), QStringLiteral("Falchi")};
    l.competizioni = {QStringLiteral("Coppa"), QStringLiteral("Campionato")};
    return l;
}

// f is declared before db in the class, so it is already built when db is bound to the league it
// opens.
SchemeFixture::SchemeFixture()
    : db(f.openLeague(LegaSchema()))
{
    squadre = SquadreLega(db);
    QList<cCompetizione> competizioni;
    ListaCompetizioni(db, competizioni);
    for (const cCompetizione &c : competizioni) {
        // Matched by name, not by place in the list; a name that is not found leaves its ID at 0.
        if (c.Nome == u"Coppa")
            coppa = c.ID;
        if (c.Nome == u"Campionato")
            campionato = c.ID;
    }
}

qint32 SchemeFixture::girone(qint32 competizione, const QString &nome, qint32 gruppo, qint32 x, qint32 y)
{
    cGirone g;
    g.IDCompetizione = competizione;
    g.Nome = nome;
    g.IDGruppo = gruppo;
    g.PosX = x;
    g.PosY = y;
    g.Supplementari = g.Rigori = g.Sorteggia = g.TotaleSquadraED = true;
    EXPECT_TRUE(AggiungiGirone(db, g));
    return g.ID;
}

qint32 SchemeFixture::gruppo(const QString &nome)
{
    cGruppo g;
    g.Nome = nome;
    EXPECT_TRUE(AggiungiGruppo(db, g));
    return g.ID;
}

// With lega 0 the team is one of this league's; otherwise squadra is its number in that other
// league and need not be in squadre.
void SchemeFixture::iscrivi(qint32 girone, qint32 squadra, int posizione, qint32 lega, double bonus)
{
    cIscritta i;
    i.IDGirone = girone;
    i.IDSquadra = squadra;
    i.IDLega = lega;
    i.InPosizione = qint16(posizione);
    i.PuntiBonusMalus = bonus;
    i.GiornataDiIscrizione = 3;
    EXPECT_TRUE(AggiungiIscritta(db, i));
}

cPassaGirone SchemeFixture::passaGirone(qint32 da, qint32 a, int xesimo, int inPosizione, qint32 legaPart,
                                        qint32 legaDest, double bonus)
{
    cPassaGirone p;
    p.IDGirPart = da;
    p.IDGirDest = a;
    p.Xesimo = qint16(xesimo);
    p.InPosizione = qint16(inPosizione);
    p.IDLegaPart = legaPart;
    p.IDLegaDest = legaDest;
    p.PuntiBonusMalus = bonus;
    EXPECT_TRUE(AggiungiPassaGirone(db, p));
    return p;
}

// xesimo ranks the teams that finished posYesima in their groups: 2 and 1 mean the second best of
// the firsts.
cPassaGruppo SchemeFixture::passaGruppo(qint32 da, qint32 a, int xesimo, int posYesima, int inPosizione,
                                        qint32 legaPart, qint32 legaDest, double bonus)
{
    cPassaGruppo p;
    p.IDGruppoPart = da;
    p.IDGirDest = a;
    p.Xesimo = qint16(xesimo);
    p.PosYesima = qint16(posYesima);
    p.InPosizione = qint16(inPosizione);
    p.IDLegaPart = legaPart;
    p.IDLegaDest = legaDest;
    p.PuntiBonusMalus = bonus;
    EXPECT_TRUE(AggiungiPassaGruppo(db, p));
    return p;
}

void SchemeFixture::criterio(qint32 girone, qint32 codice, int ordinale)
{
    // The cast is required, as braces refuse to narrow an int to qint16.
    EXPECT_TRUE(AggiungiGironeUsaClassifica(db, cGironeUsaClassifica{girone, codice, qint16(ordinale)}));
}

qint32 SchemeFixture::giornata(const QString &nome)
{
    cGiornata g;
    g.Desc = nome;
    EXPECT_TRUE(AggiungiGiornata(db, g));
    return g.ID;
}

// casa and fuori are positions in the group, not team IDs: 1 and 2 pair the teams entered with
// posizione 1 and 2.
qint32 SchemeFixture::accoppiamento(qint32 girone, qint32 giornata, int giornataDiA, int casa, int fuori, qint32 tipo)
{
    cAccoppiamento a;
    a.IDGirone = girone;
    a.IDGiornata = giornata;
    a.GiornataDiA = qint16(giornataDiA);
    a.PosCasa = qint16(casa);
    a.PosFuori = qint16(fuori);
    a.IDTipo = tipo;
    EXPECT_TRUE(AggiungiAccoppiamento(db, a));
    return a.ID;
}

// The league of each entry is dropped, so a guest and an own team with the same number look alike
// here.
QList<QPair<qint32, int>> SchemeFixture::posizioniIscritte(qint32 girone)
{
    QList<cIscritta> iscritte;
    ListaIscritteGirone(db, girone, iscritte);
    QList<QPair<qint32, int>> out;
    for (const cIscritta &i : iscritte)
        out << qMakePair(i.IDSquadra, int(i.InPosizione));
    return out;
}

} // namespace qvr::test
