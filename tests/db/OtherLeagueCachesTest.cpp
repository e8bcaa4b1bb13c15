// The refresh of the copies of other leagues at each opening: rows still referred to are read
// again from the other league's file (found by its identifier when it was renamed), the
// others go, and a league whose file is missing is reported.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/QtPrinters.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qvr::test {

// Each cached row is set up for one outcome (refreshed, kept as it is, or deleted), and a single
// opening of the second league then settles them all.
TEST(OtherLeagueCaches, ReferredRowsAreRefreshedTheOthersDeleted)
{
    LeagueFactory f;
    TestLeague altra;
    altra.nome = QStringLiteral("Altra");
    altra.squadre = {QStringLiteral("Lupi"), QStringLiteral("Orsi")};
    f.openLeague(altra); // gives it its identifier
    const qint32 idAltra = scalar(f.db.leagueHandle(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
    f.db.ChiudiLegaCorrente();
    {
        // These values differ from the cached ones, so finding them in the cache later proves that
        // the other league's file was read again. The block ends before the file is renamed, and
        // the edit object with it.
        FileForEdits file(f.dataFile(altra.fileLega()));
        file.db.Execute(QStringLiteral("UPDATE Lega SET Nome='Altra rinominata';"));
        file.db.Execute(QStringLiteral("UPDATE Fantasquadra SET Presidente='Paola', ColoreMaglia1=255 WHERE ID=1;"));
    }
    // The other league's file has been renamed since it was cached.
    ASSERT_TRUE(QFile::rename(f.dataFile(altra.fileLega()), f.dataFile(QStringLiteral("Rinominata.qvr"))));

    TestLeague questa;
    f.createLeague(questa);
    {
        FileForEdits file(f.dataFile(questa.fileLega()));
        dao::Database &db = file.db;
        // One league for each case: the first is referred to and its file exists under a new name,
        // 999 is referred to but has no file, 555 is referred to by nothing.
        for (const auto &[id, nome, filename] : QList<std::tuple<int, QString, QString>>{
                 {idAltra, QStringLiteral("Altra"), altra.fileLega()},
                 {999, QStringLiteral("Lega sparita"), QStringLiteral("Sparita.qvr")},
                 {555, QStringLiteral("Lega dimenticata"), QStringLiteral("Dimenticata.qvr")}})
            addRow(db, QStringLiteral("CacheNomelega"), {{QStringLiteral("IDLega"), id}, {QStringLiteral("Nome"), nome},
                                                         {QStringLiteral("Filename"), filename}});
        // Only the first of these teams is really referred to by a match. Team 2 of the other
        // league and team 5 of league 999 are there to be deleted.
        for (const auto &[lega, squadra] : QList<QPair<int, int>>{{idAltra, 1}, {idAltra, 2}, {999, 5}})
            addRow(db, QStringLiteral("CacheFantasquadra"),
                   {{QStringLiteral("IDLega"), lega}, {QStringLiteral("IDSquadra"), squadra},
                    {QStringLiteral("Nome"), QStringLiteral("vecchio")}, {QStringLiteral("TipoMaglia"), 1},
                    {QStringLiteral("TipoPantaloncino"), 1}, {QStringLiteral("TipoCalzettone"), 1}});
        // Competition, group and matchday are the first rows of their tables, hence the number 1
        // by which the matches and the pass name them.
        addRow(db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("Interlega")}});
        addRow(db, QStringLiteral("Girone"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("Nome"), QStringLiteral("A")}});
        addRow(db, QStringLiteral("Giornata"), {{QStringLiteral("Desc"), QStringLiteral("1a")}});
        // Team 1 of the other league plays at home; team 2's number stands beside that
        // league's identifier on the other side only, which refers to no team.
        addRow(db, QStringLiteral("Incontro"),
               {{QStringLiteral("IDTipo"), 1}, {QStringLiteral("IDCasa"), 1}, {QStringLiteral("IDLegaCasa"), idAltra},
                {QStringLiteral("IDFuori"), 2}, {QStringLiteral("IDLegaFuori"), 0}, {QStringLiteral("IDGirone"), 1},
                {QStringLiteral("GiornataDiA"), 1}, {QStringLiteral("IDGiornata"), 1}});
        // Here the home side is number 2 with league 0, so it is not the other league's team 2.
        // The away side is the other league's team 3, which has no cached row: the result below
        // holds team 1 only, so a reference does not by itself add a row.
        addRow(db, QStringLiteral("Incontro"),
               {{QStringLiteral("IDTipo"), 1}, {QStringLiteral("IDCasa"), 2}, {QStringLiteral("IDLegaCasa"), 0},
                {QStringLiteral("IDFuori"), 3}, {QStringLiteral("IDLegaFuori"), idAltra}, {QStringLiteral("IDGirone"), 1},
                {QStringLiteral("GiornataDiA"), 2}, {QStringLiteral("IDGiornata"), 1}});
        // League 999 is reached only by a pass, which keeps the league but none of its teams.
        addRow(db, QStringLiteral("PassaGirone"),
               {{QStringLiteral("IDGirPart"), 1}, {QStringLiteral("IDGirDest"), 5}, {QStringLiteral("Xesimo"), 1},
                {QStringLiteral("InPosizione"), 1}, {QStringLiteral("IDLegaDest"), 999}, {QStringLiteral("IDLegaPart"), 0}});
    }
    // The refresh under test happens inside this call; what follows only reads its results.
    LeagueDb &db = f.openLeague(questa);

    // The first league takes both its new name and its new file name. League 999 has no file to be
    // read from and keeps the cached texts, while 555 is gone.
    EXPECT_EQ(column(db.leagueHandle(), QStringLiteral("SELECT IDLega & '|' & Nome & '|' & Filename FROM CacheNomelega "
                                                       "ORDER BY Nome;")),
              (QStringList{QString::number(idAltra) + QStringLiteral("|Altra rinominata|Rinominata.qvr"),
                           QStringLiteral("999|Lega sparita|Sparita.qvr")}));
    // "vecchio" has become Lupi, with the president and the colour written in the other file. One
    // line in all means that the other two cached teams were deleted.
    EXPECT_EQ(column(db.leagueHandle(), QStringLiteral("SELECT IDSquadra & '|' & Nome & '|' & Presidente & '|' & "
                                                       "ColoreMaglia1 FROM CacheFantasquadra;")),
              QStringList{QStringLiteral("1|Lupi|Paola|255")});
    // One warning only: league 555 has no file either, but its row is dropped without a word
    // because nothing needs it.
    EXPECT_EQ(f.ui.texts(), QStringList{QStringLiteral("Attenzione: questa Lega per funzionare correttamente ha bisogno "
                                                       "anche della Lega \"Lega sparita\" che non è presente! Si "
                                                       "sconsiglia di proseguire!")});
    EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Critical);

    // Every opening warns again while the league is missing.
    db.ChiudiLegaCorrente();
    // The boxes pile up in the test's interface; without this the first opening's warning would be
    // counted with the second's.
    f.ui.clear();
    ApriLegaPerNome(db, QStringLiteral("data\\") + questa.fileLega());
    EXPECT_EQ(f.ui.boxes().size(), 1);
}

// The cached file name carries folders leading out of DATA, while the file itself lies in DATA.
// The opening must find it there and store the bare name.
TEST(OtherLeagueCaches, CachedFileNameIsOnlyLookedForInData)
{
    LeagueFactory f;
    TestLeague altra;
    altra.nome = QStringLiteral("Altra");
    // Opened once so that the league has an identifier for the cached row to name; the file keeps
    // its name this time.
    f.openLeague(altra);
    const qint32 idAltra = scalar(f.db.leagueHandle(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
    f.db.ChiudiLegaCorrente();

    TestLeague questa;
    f.createLeague(questa);
    {
        FileForEdits file(f.dataFile(questa.fileLega()));
        addRow(file.db, QStringLiteral("CacheNomelega"),
               {{QStringLiteral("IDLega"), idAltra}, {QStringLiteral("Nome"), QStringLiteral("Altra")},
                {QStringLiteral("Filename"), QString(QStringLiteral("../../altrove/") + altra.fileLega())}});
        addRow(file.db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("C")}});
        addRow(file.db, QStringLiteral("Girone"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("Nome"), QStringLiteral("A")}});
        // This registration is what refers to the other league. Without it the cached row would be
        // deleted like that of league 555 in the test above, and there would be no name left to
        // check.
        addRow(file.db, QStringLiteral("Iscritta"),
               {{QStringLiteral("IDSquadra"), 1}, {QStringLiteral("IDGirone"), 1}, {QStringLiteral("IDLega"), idAltra}});
    }
    LeagueDb &db = f.openLeague(questa);
    // No box means that the league was found; if one does appear, its text is printed with the
    // failure.
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(column(db.leagueHandle(), QStringLiteral("SELECT Filename FROM CacheNomelega;")),
              QStringList{altra.fileLega()});
}

} // namespace qvr::test
