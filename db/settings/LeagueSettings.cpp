#include "db/settings/LeagueSettings.h"

#include "db/records/cLega.h"
#include "db/settings/CampiRecord.h"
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
    using namespace campi;
    suTabellaRecord(db, QStringLiteral("Lega"), QStringLiteral("LeggiLega"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveLega(lega)))
            return;
        leggi(rs, QStringLiteral("Nome"), lega.Nome);
        leggi(rs, QStringLiteral("Stagione"), lega.Stagione);
        leggi(rs, QStringLiteral("AnnoArchivio"), lega.AnnoArchivio);
        leggi(rs, QStringLiteral("nomearchivio"), lega.nomearchivio);
        leggi(rs, QStringLiteral("Versione"), lega.Versione);
        leggi(rs, QStringLiteral("RoseLibere"), lega.RoseLibere);
        leggi(rs, QStringLiteral("GiocatoriInRosaP"), lega.GiocatoriInRosaP);
        leggi(rs, QStringLiteral("GiocatoriInRosaD"), lega.GiocatoriInRosaD);
        leggi(rs, QStringLiteral("GiocatoriInRosaC"), lega.GiocatoriInRosaC);
        leggi(rs, QStringLiteral("GiocatoriInRosaA"), lega.GiocatoriInRosaA);
        leggi(rs, QStringLiteral("PossibileAggiungereSquadre"), lega.PossibileAggiungereSquadre);
        leggi(rs, QStringLiteral("NumeroSquadre"), lega.NumeroSquadre);
        leggi(rs, QStringLiteral("MaxExtracomunitari"), lega.MaxExtracomunitari);
        leggi(rs, QStringLiteral("ObbligaSvincolo"), lega.ObbligaSvincolo);
        leggi(rs, QStringLiteral("CostoAcquistoP"), lega.CostoAcquistoP);
        leggi(rs, QStringLiteral("CostoAcquistoD"), lega.CostoAcquistoD);
        leggi(rs, QStringLiteral("CostoAcquistoC"), lega.CostoAcquistoC);
        leggi(rs, QStringLiteral("CostoAcquistoA"), lega.CostoAcquistoA);
        leggi(rs, QStringLiteral("CostoPrestitoP"), lega.CostoPrestitoP);
        leggi(rs, QStringLiteral("CostoPrestitoD"), lega.CostoPrestitoD);
        leggi(rs, QStringLiteral("CostoPrestitoC"), lega.CostoPrestitoC);
        leggi(rs, QStringLiteral("CostoPrestitoA"), lega.CostoPrestitoA);
        leggi(rs, QStringLiteral("CostoInfortunatoP"), lega.CostoInfortunatoP);
        leggi(rs, QStringLiteral("CostoInfortunatoD"), lega.CostoInfortunatoD);
        leggi(rs, QStringLiteral("CostoInfortunatoC"), lega.CostoInfortunatoC);
        leggi(rs, QStringLiteral("CostoInfortunatoA"), lega.CostoInfortunatoA);
        leggi(rs, QStringLiteral("GiocatoriDuplicati"), lega.GiocatoriDuplicati);
        leggi(rs, QStringLiteral("RecuperaCrediti"), lega.RecuperaCrediti);
        leggi(rs, QStringLiteral("PercentualeRecupero"), lega.PercentualeRecupero);

        leggiTollerante(rs, QStringLiteral("PercentualeRecuperoEstero"), lega.PercentualeRecuperoEstero, quint8(50));
        leggiTollerante(rs, QStringLiteral("PercentualeRecuperoEliminata"), lega.PercentualeRecuperoEliminata, quint8(50));
        leggiTollerante(rs, QStringLiteral("RecuperaCreditiTutti"), lega.RecuperaCreditiTutti, false);
        leggiTollerante(rs, QStringLiteral("PercentualeRecuperoTutti"), lega.PercentualeRecuperoTutti, quint8(50));
        leggiTollerante(rs, QStringLiteral("LINoPrestito"), lega.LINoPrestito, false);
        leggiTollerante(rs, QStringLiteral("ArrotondaPerEccesso"), lega.ArrotondaPerEccesso, false);

        leggi(rs, QStringLiteral("GestioneEconomicaStileGazzetta"), lega.GestioneEconomicaStileGazzetta);
        leggi(rs, QStringLiteral("CreditiIniziali"), lega.CreditiIniziali);
        leggi(rs, QStringLiteral("CreditiTotali"), lega.CreditiTotali);
        leggi(rs, QStringLiteral("UnitaMinimaCrediti"), lega.UnitaMinimaCrediti);
        leggi(rs, QStringLiteral("UnGiocatoreCosto0"), lega.UnGiocatoreCosto0);
        leggi(rs, QStringLiteral("UtilizzaTutti6"), lega.UtilizzaTutti6);
        leggi(rs, QStringLiteral("Approssima"), lega.Approssima);
        leggiConNull(rs, QStringLiteral("IDLega"), lega.IDLega, qint32(0));
        leggi(rs, QStringLiteral("VincoloML"), lega.VincoloML);
        leggiConNull(rs, QStringLiteral("VincoloData"), lega.VincoloData, QDate(1900, 1, 1));
    });
}

void AggiornaLega(LeagueDb &db, const cLega &lega)
{
    using campi::comeVariant;
    // A failure closes the table before the row is stored: the row keeps its previous values.
    suTabellaRecord(db, QStringLiteral("Lega"), QStringLiteral("AggiornaLega"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveLega(lega)))
            return;
        rs.Edit();
        const auto scrivi = [&](const char *colonna, const dao::Variant &valore) {
            rs[colonna].SetValue(valore);
        };
        scrivi("Nome", comeVariant(lega.Nome));
        scrivi("Stagione", comeVariant(lega.Stagione));
        scrivi("AnnoArchivio", comeVariant(lega.AnnoArchivio));
        scrivi("nomearchivio", comeVariant(lega.nomearchivio));
        scrivi("Versione", comeVariant(lega.Versione));
        scrivi("RoseLibere", comeVariant(lega.RoseLibere));
        scrivi("GiocatoriInRosaP", comeVariant(lega.GiocatoriInRosaP));
        scrivi("GiocatoriInRosaD", comeVariant(lega.GiocatoriInRosaD));
        scrivi("GiocatoriInRosaC", comeVariant(lega.GiocatoriInRosaC));
        scrivi("GiocatoriInRosaA", comeVariant(lega.GiocatoriInRosaA));
        scrivi("PossibileAggiungereSquadre", comeVariant(lega.PossibileAggiungereSquadre));
        scrivi("NumeroSquadre", comeVariant(lega.NumeroSquadre));
        scrivi("MaxExtracomunitari", comeVariant(lega.MaxExtracomunitari));
        scrivi("ObbligaSvincolo", comeVariant(lega.ObbligaSvincolo));
        scrivi("CostoAcquistoP", comeVariant(lega.CostoAcquistoP));
        scrivi("CostoAcquistoD", comeVariant(lega.CostoAcquistoD));
        scrivi("CostoAcquistoC", comeVariant(lega.CostoAcquistoC));
        scrivi("CostoAcquistoA", comeVariant(lega.CostoAcquistoA));
        scrivi("CostoPrestitoP", comeVariant(lega.CostoPrestitoP));
        scrivi("CostoPrestitoD", comeVariant(lega.CostoPrestitoD));
        scrivi("CostoPrestitoC", comeVariant(lega.CostoPrestitoC));
        scrivi("CostoPrestitoA", comeVariant(lega.CostoPrestitoA));
        scrivi("CostoInfortunatoP", comeVariant(lega.CostoInfortunatoP));
        scrivi("CostoInfortunatoD", comeVariant(lega.CostoInfortunatoD));
        scrivi("CostoInfortunatoC", comeVariant(lega.CostoInfortunatoC));
        scrivi("CostoInfortunatoA", comeVariant(lega.CostoInfortunatoA));
        scrivi("GiocatoriDuplicati", comeVariant(lega.GiocatoriDuplicati));
        scrivi("RecuperaCrediti", comeVariant(lega.RecuperaCrediti));
        scrivi("PercentualeRecupero", comeVariant(lega.PercentualeRecupero));
        scrivi("RecuperaCreditiTutti", comeVariant(lega.RecuperaCreditiTutti));
        scrivi("PercentualeRecuperoEstero", comeVariant(lega.PercentualeRecuperoEstero));
        scrivi("PercentualeRecuperoTutti", comeVariant(lega.PercentualeRecuperoTutti));
        scrivi("PercentualeRecuperoEliminata", comeVariant(lega.PercentualeRecuperoEliminata));
        scrivi("ArrotondaPerEccesso", comeVariant(lega.ArrotondaPerEccesso));
        scrivi("LINoPrestito", comeVariant(lega.LINoPrestito));
        scrivi("GestioneEconomicaStileGazzetta", comeVariant(lega.GestioneEconomicaStileGazzetta));
        scrivi("CreditiIniziali", comeVariant(lega.CreditiIniziali));
        scrivi("CreditiTotali", comeVariant(lega.CreditiTotali));
        scrivi("UnitaMinimaCrediti", comeVariant(lega.UnitaMinimaCrediti));
        scrivi("UnGiocatoreCosto0", comeVariant(lega.UnGiocatoreCosto0));
        scrivi("UtilizzaTutti6", comeVariant(lega.UtilizzaTutti6));
        scrivi("Approssima", comeVariant(lega.Approssima));
        scrivi("IDLega", comeVariant(lega.IDLega));
        scrivi("VincoloML", comeVariant(lega.VincoloML));
        scrivi("VincoloData", comeVariant(lega.VincoloData));
        rs.Update();
    });
}

} // namespace qvr
