/*
 * Gathers what the scheme editor shows and turns it into box titles and lines. CaricaSchema reads
 * the groups, passes and divisions first, then the team names and entries, and finally composes
 * one box per group from those lists in memory. The text functions hold the wording and read
 * nothing from storage. SquadreFuoriDivisioni is a separate check that reads the league afresh.
 */
#include "league/SchemeModel.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Passes.h"
#include "db/records/CacheRecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionRules.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/OtherLeagueCache.h"
#include "platform/dao/Dao.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <set>
#include <tuple>

namespace qvr {

namespace {
namespace THIS_FILE {

// The names the boxes show, each read once per load.
class Nomi
{
public:
    // Reads all of this league's team names in one forward pass, so the later lookups by ID need
    // no query.
    explicit Nomi(LeagueDb &db) : m_db(db)
    {
        dao::Recordset rs =
            db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID, Nome FROM Fantasquadra;"), dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            m_squadre.insert(rs[0].Value().toInt(), rs[1].Value().toString().trimmed());
        rs.Close();
    }

    // An unknown ID gives an empty name, not an error.
    QString squadra(qint32 id) const { return m_squadre.value(id); }

    // Gives the form "Team {League}". The team is read at each call; only the league's name is
    // remembered, which is why this method and lega() are not const.
    QString squadraAltraLega(qint32 idLega, qint32 idSquadra)
    {
        cCacheFantasquadra s;
        s.IDLega = idLega;
        s.IDSquadra = idSquadra;
        LeggiCacheFantasquadra(m_db, s);
        return s.Nome + QStringLiteral(" {") + lega(idLega) + u'}';
    }

    // The name is stored even when it comes back empty, so a league is read at most once in the
    // life of the object.
    QString lega(qint32 idLega)
    {
        const auto it = m_leghe.constFind(idLega);
        if (it != m_leghe.cend())
            return *it;
        cCacheNomelega l;
        l.IDLega = idLega;
        LeggiCacheNomeLega(m_db, l);
        m_leghe.insert(idLega, l.Nome);
        return l.Nome;
    }

private:
    // Held by reference: the league must stay open as long as this object is used.
    LeagueDb &m_db;
    QHash<qint32, QString> m_squadre;
    QHash<qint32, QString> m_leghe;
};

// The league ID decides, not the name: with ID 0 the suffix is empty whatever name is passed.
QString suffissoNomeLega(const QString &nomeLega, qint32 idLegaPart)
{
    return idLegaPart == 0 ? QString() : QStringLiteral(" {") + nomeLega + u'}';
}

} // namespace THIS_FILE
} // namespace

// Name "Girone A", ID 12 and a group of groups "Nord" give "Girone A(12)Nord". If the group of
// groups is not in the list, the title keeps its closing blank.
QString TitoloBox(const cGirone &girone, const QList<cGruppo> &gruppi)
{
    QString titolo = girone.Nome.trimmed() + u'(' + QString::number(girone.ID) + QStringLiteral(") ");
    if (girone.IDGruppo != 0) {
        for (const cGruppo &g : gruppi) {
            if (g.ID == girone.IDGruppo) {
                titolo = titolo.trimmed() + g.Nome;
                break;
            }
        }
    }
    return titolo;
}

// A place with just one coordinate at 0 counts as stored. Otherwise position 3 gives 10, 1836:
// steps of one box height stack the boxes without overlap. The 10 is not 0, so such a place, once
// stored, is not taken for a missing one.
QPointF PosizioneInizialeBox(const cGirone &girone, int indice)
{
    if (girone.PosX != 0 || girone.PosY != 0)
        return QPointF(girone.PosX, girone.PosY);
    return QPointF(10, indice * kAltezzaBox);
}

QString RigaPassaGirone(const cPassaGirone &p, const QString &nomeLega)
{
    return QString::number(p.Xesimo) + QStringLiteral("a Gir. ") + QString::number(p.IDGirPart)
        + THIS_FILE::suffissoNomeLega(nomeLega, p.IDLegaPart);
}

QString RigaPassaGruppo(const cPassaGruppo &p, const QString &nomeLega)
{
    return QString::number(p.Xesimo) + QStringLiteral("a migl. ") + QString::number(p.PosYesima)
        + QStringLiteral("a Gr. ") + QString::number(p.IDGruppoPart) + THIS_FILE::suffissoNomeLega(nomeLega, p.IDLegaPart);
}

SchemaCompetizione CaricaSchema(LeagueDb &db, qint32 idCompetizione)
{
    SchemaCompetizione s;
    s.IDCompetizione = idCompetizione;
    cCompetizione competizione;
    competizione.ID = idCompetizione;
    LeggiCompetizione(db, competizione);
    s.nome = competizione.Nome.trimmed();
    ListaGironiCompetizione(db, idCompetizione, s.gironi);
    ListaGruppiCompetizione(db, idCompetizione, s.gruppi);
    ListaPassaGirone(db, s.passaGirone);
    ListaPassaGruppo(db, s.passaGruppo);
    ListaDivisioni(db, s.divisioni);

    THIS_FILE::Nomi nomi(db);
    // Every entry read once, by group and position (equal positions in stored order), less the
    // teams that came in through a pass: the entries standing where a pass into their group
    // ends, in the pass's destination league (as CaricaIscritteNonPassate leaves them out).
    QList<cIscritta> tutte;
    ListaTutteIscritte(db, tutte);
    std::stable_sort(tutte.begin(), tutte.end(),
                     [](const cIscritta &a, const cIscritta &b) { return a.InPosizione < b.InPosizione; });
    // Filled after the sort, so each group's list stays ordered by position without sorting again.
    QHash<qint32, QList<cIscritta>> perGirone;
    for (const cIscritta &i : tutte)
        perGirone[i.IDGirone].append(i);
    // The key needs all three parts. A pass to position 3 of group 12 in league 0 gives {12, 0,
    // 3}: it hides this league's entry there, but not an entry of league 5 at the same position.
    // Both kinds of pass must be added before the boxes are built.
    std::set<std::tuple<qint32, qint32, qint16>> destinazioni;
    for (const cPassaGirone &p : s.passaGirone)
        destinazioni.insert({p.IDGirDest, p.IDLegaDest, p.InPosizione});
    for (const cPassaGruppo &p : s.passaGruppo)
        destinazioni.insert({p.IDGirDest, p.IDLegaDest, p.InPosizione});

    s.voci.reserve(s.gironi.size());
    for (const cGirone &g : s.gironi) {
        VoceSchema v;
        v.girone = g;
        v.titolo = TitoloBox(g, s.gruppi);
        // A group without entries gets an empty list here, and its box then shows only passes.
        for (const cIscritta &i : perGirone.value(g.ID)) {
            if (destinazioni.count({g.ID, i.IDLega, i.InPosizione}))
                continue;
            v.righe << (i.IDLega == 0 ? nomi.squadra(i.IDSquadra) : nomi.squadraAltraLega(i.IDLega, i.IDSquadra));
        }
        // The lists cover the whole league, so each box filters them by destination group. Only
        // the destination must be in this league; a pass starting elsewhere is shown with its
        // league's name, looked up just in that case.
        for (const cPassaGirone &p : s.passaGirone)
            if (p.IDGirDest == g.ID && p.IDLegaDest == 0)
                v.righe << RigaPassaGirone(p, p.IDLegaPart == 0 ? QString() : nomi.lega(p.IDLegaPart));
        for (const cPassaGruppo &p : s.passaGruppo)
            if (p.IDGirDest == g.ID && p.IDLegaDest == 0)
                v.righe << RigaPassaGruppo(p, p.IDLegaPart == 0 ? QString() : nomi.lega(p.IDLegaPart));
        s.voci << v;
    }
    return s;
}

bool SquadreFuoriDivisioni(LeagueDb &db, qint32 idCompetizione, const QList<qint32> &gironi)
{
    QList<cDivComp> legami;
    ListaDivComp(db, legami);
    // Holds the divisions linked to this competition. If none is linked the set is empty, and the
    // first team of this league found in the groups makes the answer true.
    QSet<qint32> ammesse;
    for (const cDivComp &l : legami)
        if (l.IDCompetizione == idCompetizione)
            ammesse.insert(l.IDDIvisione);
    QList<cIscritta> iscritte;
    for (qint32 idGirone : gironi) {
        CaricaIscritteNonPassate(db, idGirone, iscritte);
        for (const cIscritta &i : iscritte) {
            if (i.IDLega != 0)
                continue;
            cFantasquadra squadra;
            squadra.ID = i.IDSquadra;
            LeggiFantasquadra(db, squadra);
            // One team outside is enough, so the remaining entries and groups are not read.
            if (!ammesse.contains(squadra.IDDIvisione))
                return true;
        }
    }
    return false;
}

} // namespace qvr
