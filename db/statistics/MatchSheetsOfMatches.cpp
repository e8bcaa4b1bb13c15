#include "db/statistics/MatchSheetsOfMatches.h"

#include "db/core/LeagueDb.h"
#include "db/records/cTabellino.h"
#include "db/teams/RecordValues.h"

#include <QStringList>

#include <iterator>
#include <vector>

namespace qvr {

namespace {

// A long list of matches goes in pieces, so no statement grows without bound.
constexpr qsizetype kIncontriPerLettura = 200;

// The columns read, in the order of the select list below.
double cTabellino::*const kModificatori[] = {
    &cTabellino::ModPortiere, &cTabellino::ModDifesa, &cTabellino::ModCentrocampo, &cTabellino::ModAttacco,
    &cTabellino::ModModulo,   &cTabellino::ModM1Pers, &cTabellino::ModM2Pers,      &cTabellino::ModM3Pers};
constexpr int kChiave = 3;

// The sheets `condizione` picks, appended to `tabellini`.
void leggiModificatoriTabellini(LeagueDb &db, const QString &condizione, QList<cTabellino> &tabellini)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDIncontro, IDSquadra, IDLega, ModPortiere, ModDifesa, ModCentrocampo, ModAttacco, "
                       "ModModulo, ModM1Pers, ModM2Pers, ModM3Pers FROM Tabellino%1;")
            .arg(condizione),
        dao::dbOpenForwardOnly);
    std::vector<dao::Field> campi;
    for (int i = 0; i < kChiave + int(std::size(kModificatori)); ++i)
        campi.push_back(rs[i]);
    for (; !rs.Eof(); rs.MoveNext()) {
        cTabellino t;
        t.IDIncontro = interoRichiesto(campi[0]);
        t.IDSquadra = interoRichiesto(campi[1]);
        t.IDLega = interoRichiesto(campi[2]);
        for (std::size_t i = 0; i < std::size(kModificatori); ++i)
            t.*kModificatori[i] = decimaleRichiesto(campi[kChiave + i]);
        tabellini << t;
    }
    rs.Close();
}

} // namespace

QList<cTabellino> CaricaModificatoriTabellini(LeagueDb &db, const QList<qint32> &idIncontri)
{
    QList<cTabellino> tabellini;
    for (qsizetype inizio = 0; inizio < idIncontri.size(); inizio += kIncontriPerLettura) {
        // Only numbers enter the text.
        QStringList elenco;
        for (qint32 id : idIncontri.mid(inizio, kIncontriPerLettura))
            elenco << QString::number(id);
        leggiModificatoriTabellini(db, QStringLiteral(" WHERE IDIncontro IN (%1)").arg(elenco.join(u',')), tabellini);
    }
    return tabellini;
}

QList<cTabellino> CaricaModificatoriDiOgniTabellino(LeagueDb &db)
{
    QList<cTabellino> tabellini;
    leggiModificatoriTabellini(db, QString(), tabellini);
    return tabellini;
}

} // namespace qvr
