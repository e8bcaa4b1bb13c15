// The grades register's reading of its players' seasons on a whole archive season: the
// appearances and the grade records they name, read apart, give every player every matchday
// as the appearances joined with their grade records gave it.
#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/archive/RegisterLists.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/SeasonArchive.h"

#include <algorithm>

namespace qvr::test {

namespace {

// Every slot of every season, the grade record with all its fields: a lost appearance, a
// record given to the wrong matchday or a wrong column shows.
QStringList descrivi(const QHash<qint32, StagioneArchivio> &stagioni, const QList<qint32> &ids)
{
    QStringList d;
    for (qint32 id : ids) {
        const StagioneArchivio &s = stagioni.value(id);
        for (qsizetype g = 0; g < s.squadre.size(); ++g) {
            QStringList campi{QString::number(id), QString::number(g), QString::number(s.squadre[g])};
            if (const std::optional<cPunteggio> &p = s.punteggi.value(g)) {
                campi << QString::number(p->ID) << QString::number(p->Finder1) << QString::number(p->Finder2);
                perOgniValore(*p, [&campi](const QString &, const dao::Variant &v) { campi << v.toString(); });
            }
            d << campi.join(u'|');
        }
        d << QString::number(s.punteggi.size());
    }
    return d;
}

// The former reading: each appearance joined with its grade record.
QHash<qint32, StagioneArchivio> comeConIVotiUniti(LeagueDb &db, const QList<qint32> &ids, int limite)
{
    QHash<qint32, StagioneArchivio> stagioni;
    QStringList elenco;
    for (qint32 id : ids) {
        stagioni[id] = {QList<std::optional<cPunteggio>>(limite + 1), QList<qint32>(limite + 1, 0)};
        elenco << QString::number(id);
    }
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(),
        QStringLiteral("SELECT GiocaIn.IDGiocatore, GiocaIn.Giornata, GiocaIn.IDSquadra, Punteggio.ID AS IDP, "
                       "Punteggio.* FROM GiocaIn LEFT JOIN Punteggio ON GiocaIn.IDPunteggio = Punteggio.ID "
                       "WHERE GiocaIn.IDGiocatore IN (")
            + elenco.join(u',') + QStringLiteral(");"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int giornata = rs[1].Value().toInt();
        if (giornata < 1 || giornata > limite)
            continue;
        StagioneArchivio &s = stagioni[rs[0].Value().toInt()];
        s.squadre[giornata] = rs[2].Value().toInt();
        if (rs[3].Value().isNull())
            continue;
        cPunteggio p;
        leggiValoriPunteggio(rs, p);
        s.punteggi[giornata] = p;
    }
    rs.Close();
    return stagioni;
}

} // namespace

TEST(RegisterSeasons, EveryPlayerAndMatchdayAsTheJoinedGradeRecordsGaveIt)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    const SeasonArchive stagione = SeasonArchive::riempi(db, {38, 30, 2006});

    // Each team's register, all the players at once, and the season read only in part.
    QList<QList<qint32>> gruppi;
    for (qsizetype i = 0; i < stagione.giocatori.size(); i += SeasonArchive::kGiocatoriPerSquadra)
        gruppi << stagione.giocatori.mid(i, SeasonArchive::kGiocatoriPerSquadra);
    gruppi << stagione.giocatori;
    for (int limite : {38, 20, 0}) {
        for (const QList<qint32> &ids : std::as_const(gruppi)) {
            QHash<qint32, StagioneArchivio> lette;
            ListaStagioniGiocatori(db, ids, limite, lette);
            ASSERT_EQ(descrivi(lette, ids), descrivi(comeConIVotiUniti(db, ids, limite), ids))
                << "limit " << limite << ", first player " << ids.first();
        }
    }
    // The comparison saw grades: the played matchdays of every player.
    QHash<qint32, StagioneArchivio> lette;
    ListaStagioniGiocatori(db, stagione.giocatori, 38, lette);
    int conVoti = 0;
    for (const StagioneArchivio &s : std::as_const(lette))
        conVoti += int(std::count_if(s.punteggi.cbegin(), s.punteggi.cend(), [](const auto &p) { return p.has_value(); }));
    EXPECT_GE(conVoti, 600 * 30);
}

} // namespace qvr::test
