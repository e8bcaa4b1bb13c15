// The rebuild of the mirrors that other league files hold of the open league's passes.
#include "db/teams/InterLeaguePasses.h"

#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/fixtures/Passes.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/LeagueFileIdentity.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/OtherLeagueFile.h"

#include <QHash>
#include <QSet>

namespace qvr {

namespace {
namespace THIS_FILE {

// The passes of the open league that name one partner league, each with the side the partner
// stands on (true: the pass comes from the partner).
struct PassaggiPartner
{
    QList<QPair<cPassaGirone, bool>> gironi;
    QList<QPair<cPassaGruppo, bool>> gruppi;
};

class Ricostruzione
{
public:
    Ricostruzione(LeagueDb &db, const QList<cPassaGirone> &gironi, const QList<cPassaGruppo> &gruppi)
        : m_db(db)
    {
        for (const cPassaGirone &p : gironi) {
            if (p.IDLegaPart != 0)
                m_partner[p.IDLegaPart].gironi.append({p, true});
            if (p.IDLegaDest != 0)
                m_partner[p.IDLegaDest].gironi.append({p, false});
        }
        for (const cPassaGruppo &p : gruppi) {
            if (p.IDLegaPart != 0)
                m_partner[p.IDLegaPart].gruppi.append({p, true});
            if (p.IDLegaDest != 0)
                m_partner[p.IDLegaDest].gruppi.append({p, false});
        }
        m_aperta.IDLega = GetParametroLega(db, ParametroLega::IDLega).toInt();
        m_aperta.Nome = GetParametroLega(db, ParametroLega::Nome).toString();
        m_aperta.Filename = NomeFileNudo(db.FileLegaCorrente());
    }

    bool vuota() const { return m_partner.isEmpty(); }

    // The partner's file once, however many passes name it.
    void partner(qint32 idLega)
    {
        if (idLega == 0 || m_fatti.contains(idLega))
            return;
        m_fatti.insert(idLega);
        cCacheNomelega lega;
        lega.IDLega = idLega;
        const bool nomeLetto = LeggiCacheNomeLega(m_db, lega);
        const QString nome = lega.Nome.isEmpty() ? QString::number(idLega) : lega.Nome;
        // Without its cached copy the partner's file cannot be found: named, never guessed.
        if (!nomeLetto) {
            m_fallite << nome;
            return;
        }
        LegaTemp altra(m_db);
        bool scritta = false;
        try {
            if (altra.TrovaFileLega(lega)) {
                m_fileToccati.insert(altra.nomeFile().toLower());
                scritta = riscrivi(altra, m_partner.value(idLega));
            }
        } catch (const dao::DaoError &) {
            // The partner's pending writes are rolled back when its file closes.
        }
        if (!scritta)
            m_fallite << nome;
    }

    // The other league files of the archive that no pass names any more lose their mirrors.
    void altreLeghe()
    {
        const qint16 anno = qint16(GetParametroLega(m_db, ParametroLega::AnnoArchivio).toInt());
        const QString archivio = GetParametroLega(m_db, ParametroLega::NomeArchivio).toString();
        const QStringList altre = ElencaAltreLegheStessoArchivio(m_db.cartellaDati(), m_db.ui(), anno, archivio,
                                                                 m_aperta.Filename);
        for (int i = 1; i < altre.size(); ++i) {
            if (m_fileToccati.contains(altre[i].toLower()))
                continue;
            const bool fatto = dao::onErrorResumeNext([&] {
                if (LeggiVersioneLegaFile(m_db.cartellaDati(), altre[i]) > 5)
                    EliminaPassaggiLegaFile(m_db, altre[i], m_aperta.IDLega);
            });
            if (!fatto)
                m_fallite << altre[i];
        }
    }

    const QStringList &fallite() const { return m_fallite; }

private:
    // The partner's old mirrors of this league go and the new ones come, with this league's
    // cached name, in one transaction on the partner's own connection: all of it or nothing.
    bool riscrivi(LegaTemp &altra, const PassaggiPartner &passaggi)
    {
        const qint32 id = m_aperta.IDLega;
        altra.workspace().BeginTrans();
        EliminaPassaggiLega(altra.database(), id);
        bool tutte = true;
        for (const auto &[p, dalPartner] : passaggi.gironi) {
            const cPassaGirone s = SpecchioPassaGirone(p, id, dalPartner);
            if (!altra.EsistePassaGironeTemp(s))
                tutte = altra.AggiungiPassaGironeTemp(s) && tutte;
        }
        for (const auto &[p, dalPartner] : passaggi.gruppi) {
            const cPassaGruppo s = SpecchioPassaGruppo(p, id, dalPartner);
            if (!altra.EsistePassaGruppoTemp(s))
                tutte = altra.AggiungiPassaGruppoTemp(s) && tutte;
        }
        tutte = altra.AggiungiCacheNomeLegaTempSeAssente(m_aperta) && tutte;
        if (!tutte) {
            altra.workspace().Rollback();
            return false;
        }
        altra.workspace().CommitTrans();
        return true;
    }

    LeagueDb &m_db;
    QHash<qint32, PassaggiPartner> m_partner;
    cCacheNomelega m_aperta;
    QSet<qint32> m_fatti;
    QSet<QString> m_fileToccati;
    QStringList m_fallite;
};

} // namespace THIS_FILE
} // namespace

QStringList AggiornaPassaggiAltreLeghe(LeagueDb &db, const AvanzamentoPassaggi &avanzamento)
{
    QList<cPassaGirone> passaGirone;
    QList<cPassaGruppo> passaGruppo;
    ListaPassaGirone(db, passaGirone);
    ListaPassaGruppo(db, passaGruppo);
    THIS_FILE::Ricostruzione r(db, passaGirone, passaGruppo);
    if (r.vuota())
        return {};

    const int totale = 2 * int(passaGirone.size() + passaGruppo.size());
    int fatti = 0;
    const auto passo = [&] {
        ++fatti;
        if (avanzamento)
            avanzamento(fatti, totale);
    };
    if (avanzamento)
        avanzamento(0, totale);
    // Four sweeps, every pass counted in each of its kind's two: the partner's file is written
    // when the first pass that names it is met.
    for (const cPassaGirone &p : passaGirone) {
        r.partner(p.IDLegaPart);
        passo();
    }
    for (const cPassaGirone &p : passaGirone) {
        r.partner(p.IDLegaDest);
        passo();
    }
    for (const cPassaGruppo &p : passaGruppo) {
        r.partner(p.IDLegaPart);
        passo();
    }
    for (const cPassaGruppo &p : passaGruppo) {
        r.partner(p.IDLegaDest);
        passo();
    }
    r.altreLeghe();
    return r.fallite();
}

} // namespace qvr
