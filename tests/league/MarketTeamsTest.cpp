// Teams added and removed from the market: the automatic entries with their Grand Prix
// pairings and matches, and the renumbering of the groups' positions after a removal.
#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/TeamLists.h"
#include "league/MarketTeams.h"
#include "platform/dao/Recordset.h"
#include "tests/league/SchemeFixture.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class MarketTeams : public test::SchemeFixture
{
protected:
    // The group's pairings as (home, away) positions, in storage order.
    QList<QPair<int, int>> coppie(qint32 idGirone)
    {
        QList<cAccoppiamento> a;
        ListaAccoppiamentiGirone(db, idGirone, a);
        QList<QPair<int, int>> r;
        for (qsizetype i = 0; i < a.size(); ++i)
            r << qMakePair(int(a[i].PosCasa), int(a[i].PosFuori));
        std::sort(r.begin(), r.end());
        return r;
    }
    int conta(const QString &sql)
    {
        dao::Recordset rs = db.leagueHandle().OpenRecordset(sql, dao::dbOpenForwardOnly);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    }
};

TEST_F(MarketTeams, EliminataLaSecondaDiQuattroIPostiScorrono)
{
    const qint32 g = girone(campionato, QStringLiteral("A"));
    for (int k = 0; k < 4; ++k)
        iscrivi(g, squadre[k], k + 1);
    const qint32 gio = giornata();
    accoppiamento(g, gio, 1, 1, 2);
    accoppiamento(g, gio, 1, 3, 4);
    accoppiamento(g, gio, 2, 1, 3);
    accoppiamento(g, gio, 2, 2, 4);
    // A group already numbered 1 to n is left as it is.
    const qint32 intatto = girone(coppa, QStringLiteral("B"));
    iscrivi(intatto, squadre[4], 1);
    iscrivi(intatto, squadre[5], 2);

    ASSERT_TRUE(EliminaSquadraMercato(db, squadre[1]));
    EXPECT_EQ(posizioniIscritte(g), (QList<QPair<qint32, int>>{{squadre[0], 1}, {squadre[2], 2}, {squadre[3], 3}}));
    EXPECT_EQ(coppie(g), (QList<QPair<int, int>>{{1, 2}, {2, 3}}));
    EXPECT_EQ(posizioniIscritte(intatto), (QList<QPair<qint32, int>>{{squadre[4], 1}, {squadre[5], 2}}));
    QList<cFantasquadra> rimaste;
    ListaFantasquadre(db, rimaste);
    EXPECT_EQ(rimaste.size(), 6); // element 0 and five teams
}

// The renumbered group's entries are written again in the order of their new positions and end
// after every other row, as deleting and adding each in turn leaves them: the readers of the
// table in storage order (the Grand Prix pairings, the calendar's first entry) follow it. The
// entries and bonus points themselves stay.
TEST_F(MarketTeams, IscritteRinumerateInCodaNellOrdineDeiNuoviPosti)
{
    const qint32 g = girone(campionato, QStringLiteral("A"));
    const qint32 altro = girone(coppa, QStringLiteral("B"));
    iscrivi(g, squadre[3], 4, 0, 4.5);
    iscrivi(altro, squadre[4], 1);
    iscrivi(g, squadre[0], 1, 0, 1.5);
    iscrivi(g, squadre[2], 3);
    iscrivi(g, squadre[1], 2);
    iscrivi(altro, squadre[5], 2);

    ASSERT_TRUE(EliminaSquadraMercato(db, squadre[1]));
    QList<cIscritta> tutte;
    ListaTutteIscritte(db, tutte);
    QStringList viste;
    for (const cIscritta &i : tutte)
        viste << QStringLiteral("%1:%2@%3 b%4").arg(i.IDGirone).arg(i.IDSquadra).arg(i.InPosizione).arg(i.PuntiBonusMalus);
    const auto voce = [](qint32 girone, qint32 squadra, int posizione, double bonus) {
        return QStringLiteral("%1:%2@%3 b%4").arg(girone).arg(squadra).arg(posizione).arg(bonus);
    };
    EXPECT_EQ(viste, (QStringList{voce(altro, squadre[4], 1, 0), voce(altro, squadre[5], 2, 0), voce(g, squadre[0], 1, 1.5),
                                  voce(g, squadre[2], 2, 0), voce(g, squadre[3], 3, 4.5)}));
}

TEST_F(MarketTeams, PassaggiTengonoIlLoroPosto)
{
    const qint32 origine = girone(coppa, QStringLiteral("Origine"));
    const qint32 g = girone(campionato, QStringLiteral("Buco"));
    iscrivi(g, squadre[0], 1);
    iscrivi(g, squadre[1], 4);
    passaGirone(origine, g, 1, 2, 0, 0, 1.5);
    // A pass of this store into another league's group with the same ID is not this group's.
    passaGirone(origine, g, 2, 7, 0, 99);
    const qint32 gio = giornata();
    accoppiamento(g, gio, 1, 1, 4);
    accoppiamento(g, gio, 1, 2, 0, 2);
    // Entries at 1 and 3 around a pass at 2: nothing to do.
    const qint32 pieno = girone(campionato, QStringLiteral("Pieno"));
    iscrivi(pieno, squadre[2], 1);
    iscrivi(pieno, squadre[3], 3);
    passaGirone(origine, pieno, 3, 2);

    ASSERT_TRUE(RicompattaPosizioniGironi(db));
    EXPECT_EQ(posizioniIscritte(g), (QList<QPair<qint32, int>>{{squadre[0], 1}, {squadre[1], 3}}));
    EXPECT_EQ(coppie(g), (QList<QPair<int, int>>{{1, 3}, {2, 0}}));
    QList<cPassaGirone> passi;
    ListaPassaGirone(db, passi);
    QSet<QString> visti;
    for (qsizetype i = 0; i < passi.size(); ++i)
        visti << QStringLiteral("%1>%2 x%3 @%4 L%5 b%6")
                     .arg(passi[i].IDGirPart)
                     .arg(passi[i].IDGirDest)
                     .arg(passi[i].Xesimo)
                     .arg(passi[i].InPosizione)
                     .arg(passi[i].IDLegaDest)
                     .arg(passi[i].PuntiBonusMalus);
    EXPECT_EQ(visti, (QSet<QString>{QStringLiteral("%1>%2 x1 @2 L0 b1.5").arg(origine).arg(g),
                                    QStringLiteral("%1>%2 x2 @7 L99 b0").arg(origine).arg(g),
                                    QStringLiteral("%1>%2 x3 @2 L0 b0").arg(origine).arg(pieno)}));
    EXPECT_EQ(posizioniIscritte(pieno), (QList<QPair<qint32, int>>{{squadre[2], 1}, {squadre[3], 3}}));
}

TEST_F(MarketTeams, SquadraAggiuntaConIscrizioneAutomatica)
{
    db.leagueHandle().Execute(QStringLiteral("UPDATE Competizione SET AutoIscrizione=True WHERE ID=%1;").arg(campionato));
    const qint32 gp = girone(campionato, QStringLiteral("Gran Premio"));
    const qint32 gemello = girone(campionato, QStringLiteral("Gemello"));
    const qint32 fuori = girone(coppa, QStringLiteral("Senza iscrizione automatica"));
    const qint32 g1 = giornata(), g2 = giornata();
    for (int k = 0; k < 2; ++k) {
        iscrivi(gp, squadre[k], k + 1);
        iscrivi(gemello, squadre[k], k + 1);
        for (qint32 gio : {g1, g2}) {
            accoppiamento(gp, gio, gio == g1 ? 1 : 2, k + 1, 0, 3);
            accoppiamento(gemello, gio, gio == g1 ? 1 : 2, k + 1, 0, 3);
        }
    }
    accoppiamento(gp, g1, 1, 1, 2, 1); // not a Grand Prix pairing: no copy

    cFantasquadra nuova = NuovaSquadraMercato(db, 6, 0);
    EXPECT_EQ(nuova.Nome, QStringLiteral("Squadra 7"));
    EXPECT_EQ(nuova.NumeroSquadra, 7);
    EXPECT_FALSE(nuova.CMTerminato);
    EXPECT_EQ(nuova.ColoreMaglia1, 0x800000);
    EXPECT_EQ(nuova.ColoreMaglia2, 0xc0c0c0);
    EXPECT_EQ(nuova.ColoreCalzettone2, 128);
    const qint32 id = AggiungiSquadraMercato(db, nuova);
    ASSERT_GT(id, 0);

    EXPECT_EQ(posizioniIscritte(gp).last(), qMakePair(id, 3));
    EXPECT_EQ(posizioniIscritte(gemello).last(), qMakePair(id, 3));
    EXPECT_EQ(posizioniIscritte(fuori), (QList<QPair<qint32, int>>{}));
    // The first group in store order takes the new Grand Prix pairings, one per matchday.
    EXPECT_EQ(coppie(gp).count(qMakePair(3, 0)), 2);
    EXPECT_EQ(coppie(gemello).count(qMakePair(3, 0)), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Incontro WHERE IDCasa=%1 AND IDTipo=3 AND IDFuori=0 "
                                   "AND NGiocCasa=11;").arg(id)),
              2);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Piazzamento WHERE IDGirone=%1 AND Classificata=3 AND "
                                   "Piazzamento=3;").arg(gp)),
              1);
    cIscritta entrata;
    entrata.IDSquadra = id;
    entrata.IDGirone = gp;
    ASSERT_TRUE(LeggiIscritta(db, entrata));
    EXPECT_EQ(entrata.GiornataDiIscrizione, GiornataDiIscrizione(db));
}

} // namespace
