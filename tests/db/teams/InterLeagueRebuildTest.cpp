// The rebuild of the mirrors of the open league's passes in the partner leagues' files.
#include "db/fixtures/Groups.h"
#include "db/fixtures/InterLeaguePasses.h"
#include "db/fixtures/Passes.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/teams/OtherLeagueCache.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// A small league with two teams. Tests call this again with the same name to get the file's path
// instead of keeping the object, so the result must depend on the name alone.
TestLeague partner(const QString &nome)
{
    TestLeague l;
    l.nome = nome;
    l.squadre = {QStringLiteral("Uno"), QStringLiteral("Due")};
    return l;
}

} // namespace

// Covers three kinds of partner: Nord is in the name cache, Sud is known only by the ID in its own
// file, and Sparita is cached under a file that was never created.
TEST(InterLeagueRebuild, EachPartnerGetsItsMirrorsAndAMissingOneIsNamed)
{
    TeamsFixture t(TeamsFixture::legaDiProva(), {partner(QStringLiteral("Nord")), partner(QStringLiteral("Sud"))});
    dao::Database &lega = t.db().leagueHandle();
    const qint32 idAperta = scalar(lega, QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
    // In a pass, 0 stands for the league whose file holds it. With an ID of 0 the open league
    // could not be told apart from the partner in a mirror.
    ASSERT_NE(idAperta, 0);
    for (auto [nome, id] : QList<QPair<QString, int>>{{QStringLiteral("Nord"), 301}, {QStringLiteral("Sud"), 302}}) {
        // Lives for one turn of the loop, so it is gone before the rebuild works on the same file.
        FileForEdits f(t.f.dataFile(partner(nome).fileLega()));
        f.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(id));
        // A stale mirror of an old pass: removed by the rebuild.
        addRow(f.db, QStringLiteral("PassaGirone"),
               {{QStringLiteral("IDGirPart"), 9}, {QStringLiteral("IDGirDest"), 9}, {QStringLiteral("Xesimo"), 9},
                {QStringLiteral("InPosizione"), 1}, {QStringLiteral("IDLegaPart"), idAperta},
                {QStringLiteral("IDLegaDest"), 0}});
    }
    // 302 is left out on purpose: the rebuild has to find Sud by the ID in its file.
    AggiungiCacheNomeLega(t.db(), {301, QStringLiteral("Nord"), partner(QStringLiteral("Nord")).fileLega()});
    AggiungiCacheNomeLega(t.db(), {303, QStringLiteral("Sparita"), QStringLiteral("Sparita.qvr")});

    // A pass that starts in group 4 of league 301 and ends in the open league.
    cPassaGirone daNord;
    daNord.IDGirPart = 4;
    daNord.IDGirDest = 1;
    daNord.Xesimo = 1;
    daNord.InPosizione = 2;
    daNord.IDLegaPart = 301;
    daNord.PuntiBonusMalus = 3;
    // Copied and then turned round: it starts in the open league, written as 0, and ends in league
    // 302. The third pass differs from it only in its destination.
    cPassaGirone versoSud = daNord;
    versoSud.IDLegaPart = 0;
    versoSud.IDLegaDest = 302;
    cPassaGirone versoSparita = versoSud;
    versoSparita.IDLegaDest = 303;
    const qint32 girone = scalar(lega, QStringLiteral("SELECT Min(ID) FROM Girone;")).toInt();
    for (cPassaGirone *p : {&daNord, &versoSud, &versoSparita}) {
        // Replaces the 1 given above in all three, so each pass ends in a group that exists in the
        // open league.
        p->IDGirDest = girone;
        ASSERT_TRUE(AggiungiPassaGirone(t.db(), *p));
    }

    // The result names the partners that could not be brought up to date, here the one without a
    // file.
    EXPECT_EQ(AggiornaPassaggiAltreLeghe(t.db()), QStringList{QStringLiteral("Sparita")});

    // Opens the partner's file anew for each count, so the checks see what was really written to
    // it.
    const auto righe = [&](const QString &nome, const QString &sql) {
        FileForEdits f(t.f.dataFile(partner(nome).fileLega()));
        return scalar(f.db, sql).toInt();
    };
    // A single row means both that the stale mirror went and that the new one was written.
    EXPECT_EQ(righe(QStringLiteral("Nord"), QStringLiteral("SELECT Count(*) FROM PassaGirone;")), 1);
    // The mirror is seen from Nord's side: the start changes from 301 to 0, the destination from 0
    // to the open league's ID, and the bonus of 3 is not carried over but becomes 0.
    EXPECT_EQ(righe(QStringLiteral("Nord"), QStringLiteral("SELECT Count(*) FROM PassaGirone WHERE IDLegaPart=0 AND "
                                                           "IDLegaDest=%1 AND PuntiBonusMalus=0;")
                                                .arg(idAperta)),
              1);
    // For Sud the ends are the other way round: the start is the open league's ID and the
    // destination is 0.
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM PassaGirone WHERE IDLegaPart=%1 AND "
                                                          "IDLegaDest=0;")
                                               .arg(idAperta)),
              1);
    // The partner also learns the open league's name, through an entry in its own name cache.
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM CacheNomelega WHERE IDLega=%1;").arg(idAperta)),
              1);
}

// A partner whose new mirrors cannot all be written keeps the ones it had and is named; a
// league file that is no partner any more loses its passes towards the open league.
TEST(InterLeagueRebuild, APartnerWhoseWriteFailsKeepsItsOldMirrors)
{
    TeamsFixture t(TeamsFixture::legaDiProva(), {partner(QStringLiteral("Sud")), partner(QStringLiteral("Est"))});
    dao::Database &lega = t.db().leagueHandle();
    const qint32 idAperta = scalar(lega, QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
    const qint32 girone = scalar(lega, QStringLiteral("SELECT Min(ID) FROM Girone;")).toInt();
    // Builds a row for a partner's file. The tests vary only Xesimo, which tells the rows apart,
    // and the two leagues: (1, idAperta, 0) is a mirror, (7, 0, 0) a pass of the partner's own.
    const auto passaggio = [&](qint16 xesimo, qint32 legaPart, qint32 legaDest) {
        return QList<QPair<QString, dao::Variant>>{{QStringLiteral("IDGirPart"), 4}, {QStringLiteral("IDGirDest"), girone},
                                                   {QStringLiteral("Xesimo"), int(xesimo)}, {QStringLiteral("InPosizione"), 2},
                                                   {QStringLiteral("IDLegaPart"), legaPart},
                                                   {QStringLiteral("IDLegaDest"), legaDest}};
    };
    {
        // The block closes both partner files before the rebuild has to write to them.
        FileForEdits sud(t.f.dataFile(partner(QStringLiteral("Sud")).fileLega()));
        sud.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=302;"));
        // The mirror of the pass towards it that it holds already, and a pass of its own that
        // the second pass's mirror collides with.
        addRow(sud.db, QStringLiteral("PassaGirone"), passaggio(1, idAperta, 0));
        addRow(sud.db, QStringLiteral("PassaGirone"), passaggio(7, 0, 0));
        // The unique index on Xesimo is the trap. The mirror with 1 fits once the old one is
        // removed, but the one with 7 hits Sud's own pass, so the write fails when part of the
        // work is already done.
        dao::TableDef tabella = sud.db.TableDefs()[QStringLiteral("PassaGirone")];
        dao::Index unico = tabella.CreateIndex(QStringLiteral("UnXesimo"));
        unico.SetUnique(true);
        // The index needs its field before it is appended to the table. It is appended after the
        // rows, which it accepts because 1 and 7 differ.
        unico.Fields().Append(unico.CreateField(QStringLiteral("Xesimo")));
        tabella.Indexes().Append(unico);
        // Est holds a mirror too, but it is neither in the name cache nor named by a pass, so it
        // counts as a former partner.
        FileForEdits est(t.f.dataFile(partner(QStringLiteral("Est")).fileLega()));
        est.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=303;"));
        addRow(est.db, QStringLiteral("PassaGirone"), passaggio(1, idAperta, 0));
    }
    AggiungiCacheNomeLega(t.db(), {302, QStringLiteral("Sud"), partner(QStringLiteral("Sud")).fileLega()});
    for (const qint16 xesimo : {1, 7}) {
        cPassaGirone p;
        p.IDGirPart = 4;
        p.IDGirDest = girone;
        p.Xesimo = xesimo;
        p.InPosizione = 2;
        p.IDLegaDest = 302;
        ASSERT_TRUE(AggiungiPassaGirone(t.db(), p));
    }

    // Only the failed write is reported; clearing the mirrors of a former partner is no failure.
    EXPECT_EQ(AggiornaPassaggiAltreLeghe(t.db()), QStringList{QStringLiteral("Sud")});

    const auto righe = [&](const QString &nome, const QString &sql) {
        FileForEdits f(t.f.dataFile(partner(nome).fileLega()));
        return scalar(f.db, sql).toInt();
    };
    // The old mirror was to be replaced by an equal one, so this count alone does not show a
    // rollback; the total and the cache check below complete it.
    EXPECT_EQ(righe(QStringLiteral("Sud"),
                    QStringLiteral("SELECT Count(*) FROM PassaGirone WHERE IDLegaPart=%1 AND Xesimo=1;").arg(idAperta)),
              1);
    // The old mirror and Sud's own pass: nothing was added and nothing lost.
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM PassaGirone;")), 2);
    // The name entry is missing as well, so a partner's file takes either the whole rebuild or
    // none of it.
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM CacheNomelega WHERE IDLega=%1;").arg(idAperta)),
              0);
    EXPECT_EQ(righe(QStringLiteral("Est"), QStringLiteral("SELECT Count(*) FROM PassaGirone;")), 0);
}

// Uses passes between groups and passes from groups of groups together, so that all the sweeps
// have work to do, and makes Sud's write fail through a table relation rather than an index.
TEST(InterLeagueRebuild, ProgressGoesSweepBySweepAndAFileThatFailsKeepsItsOldMirrors)
{
    TeamsFixture t(TeamsFixture::legaDiProva(), {partner(QStringLiteral("Nord")), partner(QStringLiteral("Sud")),
                                                 partner(QStringLiteral("Ovest"))});
    dao::Database &lega = t.db().leagueHandle();
    const qint32 idAperta = scalar(lega, QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
    // All three files get an ID and a stale mirror, but only Nord and Sud enter the name cache
    // below. Ovest is there to be found by its file alone.
    const QList<QPair<QString, int>> leghe{
        {QStringLiteral("Nord"), 301}, {QStringLiteral("Sud"), 302}, {QStringLiteral("Ovest"), 304}};
    for (auto [nome, id] : leghe) {
        FileForEdits f(t.f.dataFile(partner(nome).fileLega()));
        f.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(id));
        addRow(f.db, QStringLiteral("PassaGirone"),
               {{QStringLiteral("IDGirPart"), 9}, {QStringLiteral("IDGirDest"), 9}, {QStringLiteral("Xesimo"), 9},
                {QStringLiteral("InPosizione"), 1}, {QStringLiteral("IDLegaPart"), idAperta},
                {QStringLiteral("IDLegaDest"), 0}});
    }
    AggiungiCacheNomeLega(t.db(), {301, QStringLiteral("Nord"), partner(QStringLiteral("Nord")).fileLega()});
    AggiungiCacheNomeLega(t.db(), {302, QStringLiteral("Sud"), partner(QStringLiteral("Sud")).fileLega()});

    const qint32 girone = scalar(lega, QStringLiteral("SELECT Min(ID) FROM Girone;")).toInt();
    // Three passes between groups (one from Nord) and two from groups of groups (one to Sud).
    for (int x = 1; x <= 3; ++x) {
        // The first pass starts in group 4 of league 301; the other two stay within the open
        // league and so need no mirror, though they still count as steps of progress.
        cPassaGirone p;
        p.IDGirPart = x == 1 ? 4 : girone;
        p.IDGirDest = girone;
        p.Xesimo = qint16(x);
        p.InPosizione = qint16(x);
        p.IDLegaPart = x == 1 ? 301 : 0;
        ASSERT_TRUE(AggiungiPassaGirone(t.db(), p));
    }
    cGruppo gruppo;
    gruppo.Nome = QStringLiteral("Fase finale");
    // Must come before the passes below, which need the key that the add gives the group.
    ASSERT_TRUE(AggiungiGruppo(t.db(), gruppo));
    for (int x = 1; x <= 2; ++x) {
        cPassaGruppo p;
        p.IDGruppoPart = gruppo.ID;
        // Sud has no group of that number, which the table's relation requires: its write fails.
        p.IDGirDest = girone;
        p.Xesimo = qint16(x);
        p.PosYesima = 1;
        // Gives positions 4 and 5, after the positions 1 to 3 that the passes above fill in the
        // same group.
        p.InPosizione = qint16(x + 3);
        p.IDLegaDest = x == 1 ? 302 : 0;
        ASSERT_TRUE(AggiungiPassaGruppo(t.db(), p));
    }

    QList<QPair<int, int>> passi;
    // Keeps each progress report as a pair of steps done and total, so that order and count can be
    // checked afterwards.
    const QStringList fallite = AggiornaPassaggiAltreLeghe(t.db(), [&](int fatti, int totale) { passi << qMakePair(fatti, totale); });
    EXPECT_EQ(fallite, QStringList{QStringLiteral("Sud")});
    // One report at the start with 0 done and then one for each of the 10 steps. The index of a
    // report therefore equals the steps done, which is why 3, 6 and 8 mark the ends of the first
    // three sweeps.
    ASSERT_EQ(passi.size(), 11);
    EXPECT_EQ(passi.first(), qMakePair(0, 10));
    // The four sweeps advance by their lists' lengths: 3, 3, 2 and 2.
    EXPECT_EQ(passi[3].first, 3);
    EXPECT_EQ(passi[6].first, 6);
    EXPECT_EQ(passi[8].first, 8);
    EXPECT_EQ(passi.last(), qMakePair(10, 10));

    const auto righe = [&](const QString &nome, const QString &sql) {
        FileForEdits f(t.f.dataFile(partner(nome).fileLega()));
        return scalar(f.db, sql).toInt();
    };
    // The passes added by this test have Xesimo 1 to 3, so 9 picks out the stale mirror only.
    const QString mirrorVecchio = QStringLiteral("SELECT Count(*) FROM PassaGirone WHERE Xesimo=9;");
    // Nord: the stale mirror went, the new one came.
    EXPECT_EQ(righe(QStringLiteral("Nord"), mirrorVecchio), 0);
    // One of the five passes involves Nord, so one mirror is all it may hold.
    EXPECT_EQ(righe(QStringLiteral("Nord"), QStringLiteral("SELECT Count(*) FROM PassaGirone;")), 1);
    // Sud: its write failed, so it keeps what it had and gets nothing.
    EXPECT_EQ(righe(QStringLiteral("Sud"), mirrorVecchio), 1);
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM CacheNomelega WHERE IDLega=%1;").arg(idAperta)),
              0);
    // Ovest, named by no pass any more, loses its stale mirror.
    EXPECT_EQ(righe(QStringLiteral("Ovest"), mirrorVecchio), 0);
}

} // namespace qvr::test
