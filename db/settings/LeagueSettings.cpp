#include "db/settings/LeagueSettings.h"

#include "db/records/cLega.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/LeagueColumns.h"
#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

QList<dao::Variant> chiaveLega(const cLega &lega)
{
    return {dao::Variant(lega.Nome), dao::Variant(int(lega.Stagione))};
}

} // namespace THIS_FILE
} // namespace

void LeggiLega(LeagueDb &db, cLega &lega)
{
    suTabellaRecord(db, QStringLiteral("Lega"), QStringLiteral("LeggiLega"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveLega(lega)))
            return;
        for (const ColonnaLega &colonna : ColonneLega()) {
            const QString nome = QString::fromLatin1(colonna.nome);
            std::visit(
                [&](auto membro) { campi::leggiCome(colonna.lettura, rs, nome, lega.*membro, colonna.sostituto); },
                colonna.membro);
        }
    });
}

void AggiornaLega(LeagueDb &db, const cLega &lega)
{
    // A failure closes the table before the row is stored: the row keeps its previous values.
    suTabellaRecord(db, QStringLiteral("Lega"), QStringLiteral("AggiornaLega"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveLega(lega)))
            return;
        rs.Edit();
        for (const ColonnaLega &colonna : ColonneLega())
            std::visit([&](auto membro) { rs[colonna.nome].SetValue(campi::comeVariant(lega.*membro)); },
                       colonna.membro);
        rs.Update();
    });
}

} // namespace qvr
