#include "db/statistics/MatchSheetsOfMatches.h"

#include "db/core/LeagueDb.h"
#include "db/records/cTabellino.h"
#include "platform/dao/Dao.h"
#include "platform/dao/RowReader.h"

#include <QStringList>

#include <iterator>

namespace qvr {

namespace {
namespace THIS_FILE {

// A long list of matches goes in pieces, so no statement grows without bound.
constexpr qsizetype kIncontriPerLettura = 200;

// The columns read, in the order of the select list below.
double cTabellino::*const kModificatori[] = {
    &cTabellino::ModPortiere, &cTabellino::ModDifesa, &cTabellino::ModCentrocampo, &cTabellino::ModAttacco,
    &cTabellino::ModModulo,   &cTabellino::ModM1Pers, &cTabellino::ModM2Pers,      &cTabellino::ModM3Pers};
constexpr int kChiave = 3;

// A value the sheet must hold: a Null there is a damaged row, raised as the engine's
// conversion error, as the record procedures do.
const dao::RowValue &richiesto(const dao::RowValue &v)
{
    if (v.isNull())
        throw dao::jetError(dao::jet::kConversionError);
    return v;
}

// The sheets `condizione` picks, appended to `tabellini`. Read straight from the statement: the
// team window's comparison with all teams reads every sheet of the league, and a recordset
// kept each of their values as a Variant.
void leggiModificatoriTabellini(LeagueDb &db, const QString &condizione, QList<cTabellino> &tabellini)
{
    db.leagueHandle()
        .CreateQueryDef(QString(),
                        QStringLiteral("SELECT IDIncontro, IDSquadra, IDLega, ModPortiere, ModDifesa, ModCentrocampo, "
                                       "ModAttacco, ModModulo, ModM1Pers, ModM2Pers, ModM3Pers FROM Tabellino%1;")
                            .arg(condizione))
        .ReadRows([&tabellini](const dao::Row &campi) {
            cTabellino t;
            t.IDIncontro = richiesto(campi[0]).toInt();
            t.IDSquadra = richiesto(campi[1]).toInt();
            t.IDLega = richiesto(campi[2]).toInt();
            for (std::size_t i = 0; i < std::size(kModificatori); ++i)
                t.*kModificatori[i] = richiesto(campi[kChiave + int(i)]).toDouble();
            tabellini << t;
        });
}

} // namespace THIS_FILE
} // namespace

QList<cTabellino> CaricaModificatoriTabellini(LeagueDb &db, const QList<qint32> &idIncontri)
{
    QList<cTabellino> tabellini;
    for (qsizetype inizio = 0; inizio < idIncontri.size(); inizio += THIS_FILE::kIncontriPerLettura) {
        // Only numbers enter the text.
        QStringList elenco;
        for (qint32 id : idIncontri.mid(inizio, THIS_FILE::kIncontriPerLettura))
            elenco << QString::number(id);
        THIS_FILE::leggiModificatoriTabellini(db, QStringLiteral(" WHERE IDIncontro IN (%1)").arg(elenco.join(u',')), tabellini);
    }
    return tabellini;
}

QList<cTabellino> CaricaModificatoriDiOgniTabellino(LeagueDb &db)
{
    QList<cTabellino> tabellini;
    THIS_FILE::leggiModificatoriTabellini(db, QString(), tabellini);
    return tabellini;
}

} // namespace qvr
