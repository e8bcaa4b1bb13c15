// The rebuild of the mirrors that other league files hold of the open league's passes.
#include "db/teams/InterLeaguePasses.h"

#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/fixtures/Passes.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/OtherLeagueFile.h"

#include <QMap>
#include <QSet>

namespace qvr {

namespace {

constexpr qint32 kNome = 0;
constexpr qint32 kIDLega = 42;

} // namespace

QStringList AggiornaPassaggiAltreLeghe(LeagueDb &db)
{
    QList<cPassaGirone> passaGirone;
    QList<cPassaGruppo> passaGruppo;
    ListaPassaGirone(db, passaGirone);
    ListaPassaGruppo(db, passaGruppo);
    // Partner league -> its passes, each with the side it stands on.
    QMap<qint32, QList<QPair<cPassaGirone, bool>>> gironi;
    QMap<qint32, QList<QPair<cPassaGruppo, bool>>> gruppi;
    // The passes storage lists every row, from the first element.
    for (const cPassaGirone &p : passaGirone) {
        if (p.IDLegaPart != 0)
            gironi[p.IDLegaPart].append({p, true});
        if (p.IDLegaDest != 0)
            gironi[p.IDLegaDest].append({p, false});
    }
    for (const cPassaGruppo &p : passaGruppo) {
        if (p.IDLegaPart != 0)
            gruppi[p.IDLegaPart].append({p, true});
        if (p.IDLegaDest != 0)
            gruppi[p.IDLegaDest].append({p, false});
    }
    if (gironi.isEmpty() && gruppi.isEmpty())
        return {};

    const qint32 idAperta = GetParametroLega(db, kIDLega).toInt();
    cCacheNomelega aperta;
    aperta.IDLega = idAperta;
    aperta.Nome = GetParametroLega(db, kNome).toString();
    aperta.Filename = NomeFileNudo(db.FileLegaCorrente());

    QList<qint32> partner = gironi.keys();
    for (qint32 id : gruppi.keys())
        if (!partner.contains(id))
            partner << id;
    // A partner's old mirrors are removed in its own transaction below, with the new ones.
    QStringList fallite = EliminaPassaggiAltreLeghe(db, idAperta, QSet<qint32>(partner.cbegin(), partner.cend()));
    for (qint32 id : partner) {
        cCacheNomelega lega;
        lega.IDLega = id;
        const bool nomeLetto = LeggiCacheNomeLega(db, lega);
        const QString nome = lega.Nome.isEmpty() ? QString::number(id) : lega.Nome;
        if (!nomeLetto) {
            fallite << nome;
            continue;
        }
        LegaTemp altra(db);
        bool scritta = false;
        try {
            if (altra.TrovaFileLega(lega)) {
                // The old mirrors out, every mirror of this partner and the cached name in,
                // together or none.
                altra.workspace().BeginTrans();
                EliminaPassaggiLega(altra.database(), idAperta);
                bool tutte = true;
                for (const auto &[p, dalPartner] : gironi.value(id)) {
                    const cPassaGirone s = SpecchioPassaGirone(p, idAperta, dalPartner);
                    if (!altra.EsistePassaGironeTemp(s))
                        tutte = altra.AggiungiPassaGironeTemp(s) && tutte;
                }
                for (const auto &[p, dalPartner] : gruppi.value(id)) {
                    const cPassaGruppo s = SpecchioPassaGruppo(p, idAperta, dalPartner);
                    if (!altra.EsistePassaGruppoTemp(s))
                        tutte = altra.AggiungiPassaGruppoTemp(s) && tutte;
                }
                tutte = altra.AggiungiCacheNomeLegaTempSeAssente(aperta) && tutte;
                if (tutte) {
                    altra.workspace().CommitTrans();
                    scritta = true;
                } else {
                    altra.workspace().Rollback();
                }
            }
        } catch (const dao::DaoError &) {
            // The partner's pending writes are rolled back when its file closes.
        }
        if (!scritta)
            fallite << nome;
    }
    return fallite;
}

} // namespace qvr
