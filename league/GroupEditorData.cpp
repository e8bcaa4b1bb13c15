/*
 * Builds the group editor's picture of one group from the open league. CaricaDatiGirone loads the
 * stored lists, then turns them into display rows through the helpers above it, which resolve the
 * names of teams, groups and leagues. A league ID of 0 stands for the open league file; other
 * values send the name lookups to the cache of other leagues. Rows keep the raw keys beside their
 * texts, so that RigaSquadra can rebuild the keys and position of the record behind it.
 */
#include "league/GroupEditorData.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/Placings.h"
#include "db/records/CacheRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/teams/OtherLeagueCache.h"
#include "platform/dao/Dao.h"

#include <QHash>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The record serves as both key and result: IDLega must be set before the read, which fills in
// Nome.
QString nomeLegaInCache(LeagueDb &db, qint32 idLega)
{
    cCacheNomelega l;
    l.IDLega = idLega;
    LeggiCacheNomeLega(db, l);
    return l.Nome.trimmed();
}

// Empty for the open league, so callers can append it unconditionally; the leading space belongs
// to the suffix, as in " {Amici}".
QString suffissoLega(LeagueDb &db, qint32 idLega)
{
    return idLega == 0 ? QString() : QStringLiteral(" {") + nomeLegaInCache(db, idLega) + u'}';
}

// Reads the names of all teams in one forward pass, which spares a query for each enrolled row.
QHash<qint32, QString> nomiSquadre(LeagueDb &db)
{
    QHash<qint32, QString> nomi;
    dao::Recordset rs =
        db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID, Nome FROM Fantasquadra;"), dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        nomi.insert(rs[0].Value().toInt(), rs[1].Value().toString().trimmed());
    rs.Close();
    return nomi;
}

RigaSquadra rigaIscritta(LeagueDb &db, const cIscritta &i, const QHash<qint32, QString> &nomi)
{
    RigaSquadra r;
    r.Pos = i.InPosizione;
    r.BonusMalus = i.PuntiBonusMalus;
    r.Chiave = i.IDSquadra;
    r.IDLega = i.IDLega;
    // The league decides where the name comes from, because the map holds only this file's teams.
    // An ID absent from the map gives an empty name.
    if (i.IDLega == 0) {
        r.Tipo = TipoRigaSquadra::Iscritta;
        r.Squadra = nomi.value(i.IDSquadra);
        return r;
    }
    r.Tipo = TipoRigaSquadra::AltraLega;
    cCacheFantasquadra s;
    s.IDLega = i.IDLega;
    s.IDSquadra = i.IDSquadra;
    LeggiCacheFantasquadra(db, s);
    r.Squadra = s.Nome.trimmed() + QStringLiteral(" {") + nomeLegaInCache(db, i.IDLega) + u'}';
    return r;
}

RigaSquadra rigaPassaGirone(LeagueDb &db, const cPassaGirone &p)
{
    RigaSquadra r;
    r.Tipo = TipoRigaSquadra::PassaGirone;
    r.Pos = p.InPosizione;
    r.BonusMalus = p.PuntiBonusMalus;
    r.Chiave = p.IDGirPart;
    r.Xesimo = p.Xesimo;
    r.IDLega = p.IDLegaPart;
    // The ID is the fallback label, kept for a blank name and for a group of another league, whose
    // ID means nothing in this file's table. With Xesimo 2 and group 12 the text is "2a Girone
    // Finale A" when the local name is known, or "2a Girone 12 {Amici}" for another league.
    QString partenza = QString::number(p.IDGirPart);
    if (p.IDLegaPart == 0) {
        cGirone g;
        g.ID = p.IDGirPart;
        LeggiGirone(db, g);
        if (!g.Nome.trimmed().isEmpty())
            partenza = g.Nome.trimmed();
    }
    r.Squadra = QString::number(p.Xesimo) + QStringLiteral("a Girone ") + partenza + suffissoLega(db, p.IDLegaPart);
    return r;
}

RigaSquadra rigaPassaGruppo(LeagueDb &db, const cPassaGruppo &p)
{
    RigaSquadra r;
    r.Tipo = TipoRigaSquadra::PassaGruppo;
    r.Pos = p.InPosizione;
    r.BonusMalus = p.PuntiBonusMalus;
    r.Chiave = p.IDGruppoPart;
    r.Xesimo = p.Xesimo;
    r.PosYesima = p.PosYesima;
    r.IDLega = p.IDLegaPart;
    QString partenza = QString::number(p.IDGruppoPart);
    if (p.IDLegaPart == 0) {
        cGruppo g;
        g.ID = p.IDGruppoPart;
        LeggiGruppo(db, g);
        if (!g.Nome.trimmed().isEmpty())
            partenza = g.Nome.trimmed();
    }
    // With Xesimo 1, PosYesima 3 and a group named Nord this gives "1a migliore 3a Gruppo Nord".
    r.Squadra = QString::number(p.Xesimo) + QStringLiteral("a migliore ") + QString::number(p.PosYesima)
        + QStringLiteral("a Gruppo ") + partenza + suffissoLega(db, p.IDLegaPart);
    return r;
}

} // namespace THIS_FILE
} // namespace

// Meaningful only for kinds 1 and 4, where Chiave is a team; Tipo is not checked here. The bonus
// is not carried over, so a caller that needs it must set it.
cIscritta RigaSquadra::iscritta(qint32 idGirone) const
{
    cIscritta i;
    i.IDSquadra = Chiave;
    i.IDGirone = idGirone;
    i.IDLega = IDLega;
    i.InPosizione = Pos;
    return i;
}

cPassaGirone RigaSquadra::passaGirone(qint32 idGirone) const
{
    cPassaGirone p;
    p.IDGirPart = Chiave;
    p.IDGirDest = idGirone;
    p.Xesimo = Xesimo;
    p.IDLegaPart = IDLega;
    // The destination is in this file by construction: CaricaDatiGirone makes rows only from
    // passes whose IDLegaDest is 0.
    p.IDLegaDest = 0;
    p.InPosizione = Pos;
    return p;
}

cPassaGruppo RigaSquadra::passaGruppo(qint32 idGirone) const
{
    cPassaGruppo p;
    p.IDGruppoPart = Chiave;
    p.IDGirDest = idGirone;
    p.Xesimo = Xesimo;
    p.PosYesima = PosYesima;
    p.IDLegaPart = IDLega;
    p.IDLegaDest = 0;
    p.InPosizione = Pos;
    return p;
}

// A blank name falls back to the Serie A matchday, for instance "[Giornata di A:7]".
QString TestoFantagiornata(const QString &nome, qint16 giornataDiA)
{
    const QString n = nome.trimmed();
    if (!n.isEmpty())
        return n;
    return QStringLiteral("[Giornata di A:") + QString::number(giornataDiA) + u']';
}

QString EtichettaDestinazione(LeagueDb &db, qint32 idGirDest, qint32 idLegaDest)
{
    const QString id = QString::number(idGirDest);
    // Returns before the local read, since the same ID in this file could belong to an unrelated
    // group.
    if (idLegaDest != 0)
        return u'(' + id + QStringLiteral(") {") + THIS_FILE::nomeLegaInCache(db, idLegaDest) + u'}';
    cGirone g;
    g.ID = idGirDest;
    LeggiGirone(db, g);
    const QString nome = g.Nome.trimmed();
    return (nome.isEmpty() ? QStringLiteral("[SENZA NOME]") : nome) + QStringLiteral(" (") + id + u')';
}

DatiGirone CaricaDatiGirone(LeagueDb &db, qint32 idGirone)
{
    DatiGirone d;
    d.girone.ID = idGirone;
    LeggiGirone(db, d.girone);
    ListaGruppi(db, d.gruppi);
    QList<cPassaGirone> passaGirone;
    QList<cPassaGruppo> passaGruppo;
    // Both pass lists are read unfiltered by group; the first is used twice, for the passes that
    // arrive and for those that leave.
    ListaPassaGirone(db, passaGirone);
    ListaPassaGruppo(db, passaGruppo);
    QList<cIscritta> iscritte;
    CaricaIscritteNonPassate(db, idGirone, iscritte);
    QList<cAccoppiamento> accoppiamenti;
    ListaAccoppiamentiGirone(db, idGirone, accoppiamenti);
    QList<cTipoClassifica> criteri;
    ListaClassificheGirone(db, idGirone, criteri);

    const QHash<qint32, QString> nomi = THIS_FILE::nomiSquadre(db);
    for (const cIscritta &i : iscritte)
        if (i.IDGirone == idGirone)
            d.squadre << THIS_FILE::rigaIscritta(db, i, nomi);
    for (const cPassaGirone &p : passaGirone)
        if (p.IDGirDest == idGirone && p.IDLegaDest == 0)
            d.squadre << THIS_FILE::rigaPassaGirone(db, p);
    for (const cPassaGruppo &p : passaGruppo)
        if (p.IDGirDest == idGirone && p.IDLegaDest == 0)
            d.squadre << THIS_FILE::rigaPassaGruppo(db, p);
    // Stability matters when positions tie: direct entries stay ahead of passes from groups, and
    // those ahead of passes from groups of groups.
    std::stable_sort(d.squadre.begin(), d.squadre.end(),
                     [](const RigaSquadra &a, const RigaSquadra &b) { return a.Pos < b.Pos; });

    QList<cGiornata> giornate;
    ListaGiornate(db, giornate);
    QHash<qint32, QString> nomiGiornate;
    for (const cGiornata &g : giornate)
        nomiGiornate.insert(g.ID, g.Desc);
    d.incontri.reserve(accoppiamenti.size());
    for (const cAccoppiamento &a : accoppiamenti) {
        RigaAccoppiamento r;
        // A matchday ID missing from the map yields an empty name, so the Serie A matchday is
        // shown instead.
        r.Fantagiornata = TestoFantagiornata(nomiGiornate.value(a.IDGiornata), a.GiornataDiA);
        r.Casa = QString::number(a.PosCasa);
        // For these two kinds the stored PosFuori is ignored and the marker takes its place.
        r.Fuori = a.IDTipo == tipoIncontro::Riposo       ? QStringLiteral("[Rip]")
                  : a.IDTipo == tipoIncontro::GranPremio ? QStringLiteral("[GP]")
                                            : QString::number(a.PosFuori);
        r.ID = a.ID;
        r.GiornataDiA = a.GiornataDiA;
        d.incontri << r;
    }

    for (const cTipoClassifica &c : criteri)
        d.classifiche << RigaClassifica{c.Codice, c.Descrizione.trimmed()};

    for (const cPassaGirone &p : passaGirone) {
        // A nonzero IDLegaPart means a group of another league that merely shares this number. The
        // destination may lie in any league, and its label shows which.
        if (p.IDGirPart != idGirone || p.IDLegaPart != 0)
            continue;
        d.passaggi << RigaPassaggio{p.Xesimo, EtichettaDestinazione(db, p.IDGirDest, p.IDLegaDest), p.InPosizione,
                                    p.IDLegaPart, p.IDLegaDest, p.IDGirDest};
    }

    QList<cPiazzamento> piazzamenti;
    ListaPiazzamentiGirone(db, idGirone, piazzamenti);
    QHash<qint16, qint16> perRango;
    for (const cPiazzamento &p : piazzamenti)
        perRango.insert(p.Classificata, p.Piazzamento);
    // Ranks count rows, not positions, so two holders of one position take two ranks. With three
    // rows and only rank 1 stored as place 5 the list is 5, 0, 0; a placing stored for rank 4
    // would be left out.
    for (int i = 1; i <= d.squadre.size(); ++i)
        d.piazzamenti << perRango.value(qint16(i), 0);
    return d;
}

} // namespace qvr
