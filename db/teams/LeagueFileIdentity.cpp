/*
 * Each reader asks one shared helper for a single named column of the first Lega row, then settles
 * what a Null field becomes.
 */
#include "db/teams/LeagueFileIdentity.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/FirstStoredRow.h"

namespace qvr {

namespace {
namespace THIS_FILE {

dao::Variant primoValore(const CartellaDati &cartellaDati, const QString &file, const QString &campo)
{
    const std::optional<QList<dao::Variant>> riga = dao::ReadFirstStoredRow(
        cartellaDati.file(nomi::CartellaLeghe + u'/' + NomeFileNudo(file)), QStringLiteral("Lega"), {campo});
    // No row at all raises, which keeps it apart from a row whose field is Null: that one passes
    // through, and the calling reader replaces it with its own default, for example 8 for
    // Versione.
    if (!riga)
        throw dao::jetError(dao::jet::kNoCurrentRecord);
    return riga->value(0);
}

} // namespace THIS_FILE
} // namespace

qint32 LeggiIDLegaFile(const CartellaDati &cartellaDati, const QString &file)
{
    const dao::Variant v = THIS_FILE::primoValore(cartellaDati, file, QStringLiteral("IDLega"));
    return v.isNull() ? 0 : v.toInt();
}

QString LeggiNomeLegaFile(const CartellaDati &cartellaDati, const QString &file)
{
    const dao::Variant v = THIS_FILE::primoValore(cartellaDati, file, QStringLiteral("Nome"));
    return v.isNull() ? QStringLiteral("0") : v.toString();
}

qint16 LeggiVersioneLegaFile(const CartellaDati &cartellaDati, const QString &file)
{
    const dao::Variant v = THIS_FILE::primoValore(cartellaDati, file, QStringLiteral("Versione"));
    return v.isNull() ? qint16(8) : qint16(v.toInt());
}

} // namespace qvr
