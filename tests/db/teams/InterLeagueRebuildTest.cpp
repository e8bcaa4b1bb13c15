// The rebuild of the mirrors of the open league's passes in the partner leagues' files.
#include "db/fixtures/Passes.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/teams/InterLeaguePasses.h"
#include "db/teams/OtherLeagueCache.h"
#include "tests/db/DbTestSupport.h"
#include "tests/db/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

TestLeague partner(const QString &nome)
{
    TestLeague l;
    l.nome = nome;
    l.squadre = {QStringLiteral("Uno"), QStringLiteral("Due")};
    return l;
}

} // namespace

TEST(InterLeagueRebuild, EachPartnerGetsItsMirrorsAndAMissingOneIsNamed)
{
    TeamsFixture t(TeamsFixture::legaDiProva(), {partner(QStringLiteral("Nord")), partner(QStringLiteral("Sud"))});
    dao::Database &lega = t.db().leagueHandle();
    const qint32 idAperta = scalar(lega, QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
    ASSERT_NE(idAperta, 0);
    for (auto [nome, id] : QList<QPair<QString, int>>{{QStringLiteral("Nord"), 301}, {QStringLiteral("Sud"), 302}}) {
        FileForEdits f(t.f.dataFile(partner(nome).fileLega()));
        f.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(id));
        // A stale mirror of an old pass: removed by the rebuild.
        addRow(f.db, QStringLiteral("PassaGirone"),
               {{QStringLiteral("IDGirPart"), 9}, {QStringLiteral("IDGirDest"), 9}, {QStringLiteral("Xesimo"), 9},
                {QStringLiteral("InPosizione"), 1}, {QStringLiteral("IDLegaPart"), idAperta},
                {QStringLiteral("IDLegaDest"), 0}});
    }
    AggiungiCacheNomeLega(t.db(), {301, QStringLiteral("Nord"), partner(QStringLiteral("Nord")).fileLega()});
    AggiungiCacheNomeLega(t.db(), {303, QStringLiteral("Sparita"), QStringLiteral("Sparita.qvr")});

    cPassaGirone daNord;
    daNord.IDGirPart = 4;
    daNord.IDGirDest = 1;
    daNord.Xesimo = 1;
    daNord.InPosizione = 2;
    daNord.IDLegaPart = 301;
    daNord.PuntiBonusMalus = 3;
    cPassaGirone versoSud = daNord;
    versoSud.IDLegaPart = 0;
    versoSud.IDLegaDest = 302;
    cPassaGirone versoSparita = versoSud;
    versoSparita.IDLegaDest = 303;
    const qint32 girone = scalar(lega, QStringLiteral("SELECT Min(ID) FROM Girone;")).toInt();
    for (cPassaGirone *p : {&daNord, &versoSud, &versoSparita}) {
        p->IDGirDest = girone;
        ASSERT_TRUE(AggiungiPassaGirone(t.db(), *p));
    }

    EXPECT_EQ(AggiornaPassaggiAltreLeghe(t.db()), QStringList{QStringLiteral("Sparita")});

    const auto righe = [&](const QString &nome, const QString &sql) {
        FileForEdits f(t.f.dataFile(partner(nome).fileLega()));
        return scalar(f.db, sql).toInt();
    };
    EXPECT_EQ(righe(QStringLiteral("Nord"), QStringLiteral("SELECT Count(*) FROM PassaGirone;")), 1);
    EXPECT_EQ(righe(QStringLiteral("Nord"), QStringLiteral("SELECT Count(*) FROM PassaGirone WHERE IDLegaPart=0 AND "
                                                           "IDLegaDest=%1 AND PuntiBonusMalus=0;")
                                                .arg(idAperta)),
              1);
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM PassaGirone WHERE IDLegaPart=%1 AND "
                                                          "IDLegaDest=0;")
                                               .arg(idAperta)),
              1);
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM CacheNomelega WHERE IDLega=%1;").arg(idAperta)),
              1);
}

} // namespace qvr::test
