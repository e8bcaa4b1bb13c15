#include "db/settings/LeagueSettingByIndex.h"

#include "db/core/LeagueDb.h"
#include "db/settings/LeagueColumns.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kLegaFuoriRange = QStringLiteral("Errore, parametro Lega fuori range");

// `sostituto`: which of the column's Null substitutes this reader gives.
ValoreVariant leggiParametro(ui::Ui &ui, dao::Database &database, qint32 indice, NullPerIndice ColonnaLega::*sostituto)
{
    // The table is opened before the index is tested, as every caller has always seen it.
    dao::Recordset rs = database.OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    rs.MoveFirst();
    ValoreVariant risultato;
    if (const ColonnaLega *colonna = ColonnaLegaDiIndice(indice)) {
        const dao::Field campo = rs[colonna->nome];
        const dao::Variant valore = campo.Value();
        risultato = valore.isNull() ? (colonna->*sostituto).valore() : ValoreVariant::diCampo(valore, campo.Type());
    } else {
        ui.message(ui::Box{kLegaFuoriRange});
    }
    rs.Close();
    return risultato;
}

} // namespace THIS_FILE
} // namespace

ValoreVariant GetParametroLega(LeagueDb &db, qint32 indice)
{
    return THIS_FILE::leggiParametro(db.ui(), db.leagueHandle(), indice, &ColonnaLega::nullLegaAperta);
}

ValoreVariant GetParametroLegaDaDatabase(ui::Ui &ui, dao::Database &database, qint32 indice)
{
    return THIS_FILE::leggiParametro(ui, database, indice, &ColonnaLega::nullAltraLega);
}

void SetParametroLega(LeagueDb &db, qint32 indice, const dao::Variant &valore)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    rs.MoveFirst();
    rs.Edit();
    if (const ColonnaLega *colonna = ColonnaLegaDiIndice(indice))
        rs[colonna->nome].SetValue(valore);
    else
        db.ui().message(ui::Box{THIS_FILE::kLegaFuoriRange});
    rs.Update();
    rs.Close();
}

} // namespace qvr
