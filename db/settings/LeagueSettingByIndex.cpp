#include "db/settings/LeagueSettingByIndex.h"

#include "db/core/LeagueDb.h"
#include "platform/ui/Ui.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr std::array<const char *, 45> kColonneLega = {
    "Nome", "Stagione", "AnnoArchivio", "nomearchivio", "Versione", "RoseLibere",
    "GiocatoriInRosaP", "GiocatoriInRosaD", "GiocatoriInRosaC", "GiocatoriInRosaA",
    "PossibileAggiungereSquadre", "NumeroSquadre", "MaxExtracomunitari", "ObbligaSvincolo",
    "CostoAcquistoP", "CostoAcquistoD", "CostoAcquistoC", "CostoAcquistoA",
    "CostoInfortunatoP", "CostoInfortunatoD", "CostoInfortunatoC", "CostoInfortunatoA",
    "GiocatoriDuplicati", "RecuperaCrediti", "PercentualeRecupero", "GestioneEconomicaStileGazzetta",
    "CreditiIniziali", "CreditiTotali", "UtilizzaTutti6", "Approssima", "UnGiocatoreCosto0",
    "UnitaMinimaCrediti", "CostoPrestitoP", "CostoPrestitoD", "CostoPrestitoC", "CostoPrestitoA",
    "RecuperaCreditiTutti", "PercentualeRecuperoTutti", "LINoPrestito", "ArrotondaPerEccesso",
    "PercentualeRecuperoEstero", "PercentualeRecuperoEliminata", "IDLega", "VincoloML", "VincoloData",
};

const QString kLegaFuoriRange = QStringLiteral("Errore, parametro Lega fuori range");

bool inRange(qint32 indice)
{
    return indice >= 0 && indice < qint32(kColonneLega.size());
}

// What the reader of the open league gives for a Null; Null where it gives none.
ValoreVariant sostitutoLegaAperta(qint32 indice)
{
    switch (indice) {
    case 37: return ValoreVariant::integer(50);
    case 40: return ValoreVariant::integer(100);
    case 41: return ValoreVariant::integer(50);
    case 42: return ValoreVariant::integer(0);
    case 44: return ValoreVariant::integer(0);
    default: return ValoreVariant::null();
    }
}

// The reader of another league file knows a few more.
ValoreVariant sostitutoAltraLega(qint32 indice)
{
    switch (indice) {
    case 36:
    case 38:
    case 39: return ValoreVariant::boolean(false);
    case 43: return ValoreVariant::integer(0);
    default: return sostitutoLegaAperta(indice);
    }
}

template <class Sostituto>
ValoreVariant leggiParametro(ui::Ui &ui, dao::Database &database, qint32 indice, Sostituto sostituto)
{
    // The table is opened before the index is tested, as every caller has always seen it.
    dao::Recordset rs = database.OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    rs.MoveFirst();
    ValoreVariant risultato;
    if (inRange(indice)) {
        const dao::Field campo = rs[kColonneLega[indice]];
        const dao::Variant valore = campo.Value();
        risultato = valore.isNull() ? sostituto(indice) : ValoreVariant::diCampo(valore, campo.Type());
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
    return THIS_FILE::leggiParametro(db.ui(), db.leagueHandle(), indice, THIS_FILE::sostitutoLegaAperta);
}

ValoreVariant GetParametroLegaDaDatabase(ui::Ui &ui, dao::Database &database, qint32 indice)
{
    return THIS_FILE::leggiParametro(ui, database, indice, THIS_FILE::sostitutoAltraLega);
}

void SetParametroLega(LeagueDb &db, qint32 indice, const dao::Variant &valore)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    rs.MoveFirst();
    rs.Edit();
    if (THIS_FILE::inRange(indice))
        rs[THIS_FILE::kColonneLega[indice]].SetValue(valore);
    else
        db.ui().message(ui::Box{THIS_FILE::kLegaFuoriRange});
    rs.Update();
    rs.Close();
}

} // namespace qvr
