// Groups, entries and passes of another league file, the mirrors written into it, and the
// passes towards a league removed from the other files of the same archive.
#include "db/fixtures/InterLeaguePasses.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/teams/OtherLeagueFile.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// The tests derive each file's name by calling fileLega() on a league built again here, so the
// name and year passed must match those given to the InterLeague constructor, or the path points
// to another file.
TestLeague lega(const QString &nome, qint16 anno = 2006)
{
    TestLeague l;
    l.nome = nome;
    l.annoArchivio = anno;
    l.squadre = {QStringLiteral("Uno"), QStringLiteral("Due")};
    return l;
}

// The other league "Altra" holds one competition with groups 1 (named) and 2 (Null name).
class InterLeague : public ::testing::Test
{
protected:
    // Altra and Terza share the archive year 2006, while Lontana is put in 2007 to serve as the
    // file that work on one archive must leave alone.
    InterLeague() : t(TeamsFixture::legaDiProva(), {lega(QStringLiteral("Altra")), lega(QStringLiteral("Terza")),
                                                    lega(QStringLiteral("Lontana"), 2007)})
    {
    }

    void SetUp() override
    {
        for (const char *nome : {"Altra", "Terza", "Lontana"}) {
            // Wrapping the literal in QByteArray makes == compare the text; two plain char
            // pointers would compare addresses. The year has to be 2007 for Lontana here too.
            FileForEdits f(t.f.dataFile(lega(QString::fromLatin1(nome), nome == QByteArray("Lontana") ? 2007 : 2006).fileLega()));
            // The competition goes in before its groups, which both refer to it as IDCompetizione
            // 1.
            addRow(f.db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("Coppa")}});
            addRow(f.db, QStringLiteral("Girone"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("Nome"), QStringLiteral("A")}});
            addRow(f.db, QStringLiteral("Girone"), {{QStringLiteral("IDCompetizione"), 1}});
        }
    }

    // Opens the file anew for each query and lets it go on return, so a count reflects what the
    // file holds at that moment and no handle stays open while a later step rewrites it.
    dao::Variant conta(const QString &file, const QString &sql)
    {
        FileForEdits f(t.f.dataFile(file));
        return scalar(f.db, sql);
    }

    TeamsFixture t;
};

// The bonus is a fixed 2.5, not zero, so a test expecting 0 shows that the value was dropped on
// the way and not merely absent from the start.
cPassaGirone passaGirone(qint32 part, qint32 dest, qint16 xesimo, qint16 posizione, qint32 legaPart, qint32 legaDest)
{
    cPassaGirone p;
    p.IDGirPart = part;
    p.IDGirDest = dest;
    p.Xesimo = xesimo;
    p.InPosizione = posizione;
    p.IDLegaPart = legaPart;
    p.IDLegaDest = legaDest;
    p.PuntiBonusMalus = 2.5;
    return p;
}

} // namespace

// The steps build on each other: the positions taken by the entries and passes added first decide
// the free position checked after them.
TEST_F(InterLeague, GroupsEntriesPassesAndTheFirstFreePosition)
{
    LegaTemp altra(t.db());
    altra.ApriLegaTemp(QStringLiteral("data\\") + lega(QStringLiteral("Altra")).fileLega());
    QList<cGirone> gironi;
    altra.LeggiGironiTemp(gironi);
    // Two groups give a size of 3 because element 0 is a filler; real items start at index 1. The
    // lists of entries and passes below follow the same rule.
    ASSERT_EQ(gironi.size(), 3);
    EXPECT_EQ(gironi[1].Nome, QStringLiteral("A"));
    // A Null name reads as an empty string. QString() also equals "", so this does not tell a null
    // string from an empty one.
    EXPECT_EQ(gironi[2].Nome, QString());
    const qint32 g = gironi[1].ID;
    // With no entries and no passes the numbering starts at 1, not 0.
    EXPECT_EQ(altra.PrimaPosizioneLiberaGironeTemp(g), 1);

    dao::Database &db = altra.database();
    // Both entries carry team number 1 and differ in position and league: 0 in one, 99 in the
    // other.
    for (auto [posizione, idLega] : QList<QPair<int, int>>{{1, 0}, {2, 99}})
        addRow(db, QStringLiteral("Iscritta"), {{QStringLiteral("IDGirone"), g}, {QStringLiteral("IDSquadra"), 1},
                                                {QStringLiteral("InPosizione"), posizione}, {QStringLiteral("IDLega"), idLega}});
    EXPECT_TRUE(altra.AggiungiPassaGironeTemp(passaGirone(2, g, 1, 4, 0, 0)));
    EXPECT_TRUE(altra.AggiungiPassaGironeTemp(passaGirone(2, g, 2, 3, 0, 55))); // leads into another league
    QList<cIscritta> iscritte;
    altra.ListaIscritteGironeTemp(g, iscritte);
    ASSERT_EQ(iscritte.size(), 3);
    EXPECT_EQ(iscritte[2].IDLega, 99);
    QList<cPassaGirone> passaggi;
    altra.ListaPassaGironeTemp(passaggi);
    // Both passes are listed, the one leading into league 55 included, although that one takes no
    // position here.
    ASSERT_EQ(passaggi.size(), 3);
    EXPECT_EQ(passaggi[1].PuntiBonusMalus, 0); // not read
    // Positions 1 and 2 (entries, another league's included) and 4 (a pass of its own) are
    // taken; the pass into another league leaves 3 free.
    EXPECT_EQ(altra.PrimaPosizioneLiberaGironeTemp(g), 3);

    // Position 9 differs from the stored 4 and the pass is still found. The next check is the
    // reverse: position 4 is stored, but Xesimo 3 is not, so nothing matches.
    EXPECT_TRUE(altra.EsistePassaGironeTemp(passaGirone(2, g, 1, 9, 0, 0))); // the key only
    EXPECT_FALSE(altra.EsistePassaGironeTemp(passaGirone(2, g, 3, 4, 0, 0)));
    cPassaGruppo gruppo;
    gruppo.IDGruppoPart = 7;
    gruppo.IDGirDest = g;
    gruppo.Xesimo = 1;
    gruppo.PosYesima = 2;
    gruppo.InPosizione = 5;
    EXPECT_FALSE(altra.EsistePassaGruppoTemp(gruppo));
    EXPECT_TRUE(altra.AggiungiPassaGruppoTemp(gruppo));
    EXPECT_TRUE(altra.EsistePassaGruppoTemp(gruppo));
    // The group pass went to position 5, beyond the gap, so the lowest free position is still 3.
    EXPECT_EQ(altra.PrimaPosizioneLiberaGironeTemp(g), 3);

    const cCacheNomelega nostra{123, QStringLiteral("Nostra"), QStringLiteral("Nostra.qvr")};
    EXPECT_TRUE(altra.AggiungiCacheNomeLegaTempSeAssente(nostra));
    // True here means that league 123 is present, not that a row was added: the second call brings
    // another name, and the query below still finds the first one.
    EXPECT_TRUE(altra.AggiungiCacheNomeLegaTempSeAssente({123, QStringLiteral("Altro nome"), QString()}));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Nome FROM CacheNomelega WHERE IDLega=123;")).toString(),
              QStringLiteral("Nostra"));
    EXPECT_TRUE(t.f.ui.boxes().isEmpty());
}

// In a league's own file 0 stands for that league, so a mirror has to swap the viewpoint: the
// partner's number becomes 0 and the 0 of our side becomes our number, 10.
TEST(InterLeagueMirror, SeenFromThePartner)
{
    // The pass starts in partner 77 and ends with us: (77, 0) becomes (0, 10). Groups and position
    // are kept, the bonus of 2.5 becomes 0.
    const cPassaGirone daPartner = SpecchioPassaGirone(passaGirone(3, 4, 1, 2, 77, 0), 10, true);
    EXPECT_EQ(daPartner.IDLegaPart, 0);
    EXPECT_EQ(daPartner.IDLegaDest, 10);
    EXPECT_EQ(daPartner.IDGirPart, 3);
    EXPECT_EQ(daPartner.InPosizione, 2);
    EXPECT_EQ(daPartner.PuntiBonusMalus, 0);
    // With false the pass leaves us for the partner, so (0, 77) becomes (10, 0).
    const cPassaGirone versoPartner = SpecchioPassaGirone(passaGirone(3, 4, 1, 2, 0, 77), 10, false);
    EXPECT_EQ(versoPartner.IDLegaPart, 10);
    EXPECT_EQ(versoPartner.IDLegaDest, 0);
    cPassaGruppo g;
    g.IDLegaDest = 77;
    g.PuntiBonusMalus = 1;
    const cPassaGruppo s = SpecchioPassaGruppo(g, 10, false);
    EXPECT_EQ(s.IDLegaPart, 10);
    EXPECT_EQ(s.PuntiBonusMalus, 0);
}

TEST_F(InterLeague, PassesTowardsALeagueRemovedFromTheFilesOfItsArchive)
{
    // Group numbers and position are the same for each row, so passes put in the same file are
    // told apart by Xesimo. The file is released at the end of each call, before the next one
    // opens it.
    const auto aggiungi = [&](const QString &file, qint32 legaPart, qint32 legaDest, int xesimo) {
        FileForEdits f(t.f.dataFile(file));
        addRow(f.db, QStringLiteral("PassaGirone"),
               {{QStringLiteral("IDGirPart"), 1}, {QStringLiteral("IDGirDest"), 2}, {QStringLiteral("Xesimo"), xesimo},
                {QStringLiteral("InPosizione"), 1}, {QStringLiteral("IDLegaPart"), legaPart},
                {QStringLiteral("IDLegaDest"), legaDest}});
    };
    const QString altra = lega(QStringLiteral("Altra")).fileLega();
    const QString terza = lega(QStringLiteral("Terza")).fileLega();
    const QString lontana = lega(QStringLiteral("Lontana"), 2007).fileLega();
    aggiungi(altra, 500, 0, 1);
    aggiungi(altra, 0, 500, 2);
    // League 600 is the control row: it must outlive the removal of 500.
    aggiungi(altra, 0, 600, 3);
    aggiungi(terza, 500, 0, 1);
    aggiungi(lontana, 500, 0, 1);   // another archive: untouched
    {
        FileForEdits f(t.f.dataFile(terza));
        f.db.Execute(QStringLiteral("UPDATE Lega SET Versione=5;")); // before leagues had ids
    }
    // The result lists files that failed. Terza, at version 5, is passed over without being named,
    // so the list is empty.
    EXPECT_EQ(EliminaPassaggiAltreLeghe(t.db(), 500), QStringList());
    // Of three rows, those with 500 as source and as destination are gone, and only the one
    // towards 600 is left.
    EXPECT_EQ(conta(altra, QStringLiteral("SELECT Count(*) FROM PassaGirone;")).toInt(), 1);
    EXPECT_EQ(conta(terza, QStringLiteral("SELECT Count(*) FROM PassaGirone;")).toInt(), 1);
    EXPECT_EQ(conta(lontana, QStringLiteral("SELECT Count(*) FROM PassaGirone;")).toInt(), 1);

    // A file that cannot be read is named; the others are still done.
    {
        FileForEdits f(t.f.dataFile(terza));
        // At version 8 the file is no longer passed over, so the row that survived the first call
        // can now be removed.
        f.db.Execute(QStringLiteral("UPDATE Lega SET Versione=8;"));
    }
    QFile danneggiato(t.f.dataFile(altra));
    ASSERT_TRUE(danneggiato.open(QIODevice::WriteOnly | QIODevice::Truncate));
    danneggiato.write("not a league");
    danneggiato.close();
    // The damaged file is named by its bare file name, as fileLega() gives it, not by its full
    // path.
    EXPECT_EQ(EliminaPassaggiAltreLeghe(t.db(), 500), QStringList{altra});
    EXPECT_EQ(conta(terza, QStringLiteral("SELECT Count(*) FROM PassaGirone;")).toInt(), 0);
}

} // namespace qvr::test
