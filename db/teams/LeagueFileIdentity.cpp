#include "db/teams/LeagueFileIdentity.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"

namespace qvr {

namespace {
namespace THIS_FILE {

dao::Variant primoValore(const CartellaDati &cartellaDati, const QString &file, const QString &sql)
{
    FileSeparato lega(cartellaDati.file(nomi::CartellaLeghe + u'/' + NomeFileNudo(file)));
    dao::Recordset rs = lega.db().OpenRecordset(sql, dao::dbOpenForwardOnly);
    if (rs.Eof())
        throw dao::jetError(dao::jet::kNoCurrentRecord);
    const dao::Variant valore = rs[0].Value();
    rs.Close();
    return valore;
}

} // namespace THIS_FILE
} // namespace

qint32 LeggiIDLegaFile(const CartellaDati &cartellaDati, const QString &file)
{
    const dao::Variant v = THIS_FILE::primoValore(cartellaDati, file, QStringLiteral("SELECT IDLega FROM Lega;"));
    return v.isNull() ? 0 : v.toInt();
}

QString LeggiNomeLegaFile(const CartellaDati &cartellaDati, const QString &file)
{
    const dao::Variant v = THIS_FILE::primoValore(cartellaDati, file, QStringLiteral("SELECT Nome FROM Lega;"));
    return v.isNull() ? QStringLiteral("0") : v.toString();
}

qint16 LeggiVersioneLegaFile(const CartellaDati &cartellaDati, const QString &file)
{
    const dao::Variant v = THIS_FILE::primoValore(cartellaDati, file, QStringLiteral("SELECT Versione FROM Lega;"));
    return v.isNull() ? qint16(8) : qint16(v.toInt());
}

} // namespace qvr
