/*
 * Answers the standings engine's questions about a group from a second league file, and computes a
 * team's position there. Matches, teams, criteria, entries and groups are queried through the
 * handle `m_altra` at each call, with no cache between calls. The win points of "Punti", the pass
 * bonus and the rounding setting come from the open league, `m_lega`. The two free functions at
 * the end put a reader of this kind under a `Classifiche` engine and ask it for one position.
 */
#include "engine/standings/FonteClassificaAltraLega.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/PassEntries.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "engine/standings/LettoriAltraLega.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

namespace qvr {

FonteClassificaAltraLega::FonteClassificaAltraLega(LeagueDb &lega, dao::Database &altra, qint32 idLega)
    : m_lega(lega)
    , m_altra(altra)
    , m_idLega(idLega)
{
}

QList<cIncontro> FonteClassificaAltraLega::ListaIncontriGirone(qint32 idGirone)
{
    QList<cIncontro> out;
    ListaIncontriGironeDaDatabase(m_altra, idGirone, out);
    return out;
}

QList<cIncontro> FonteClassificaAltraLega::ListaIncontriGironeIntervallo(qint32 idGirone, qint16 prima, qint16 ultima)
{
    QList<cIncontro> out;
    // Filters the full list, keeping its order: 5 to 8 keeps matchdays 5, 6, 7 and 8, and `prima`
    // above `ultima` gives an empty list.
    for (const cIncontro &m : ListaIncontriGirone(idGirone))
        if (m.GiornataDiA >= prima && m.GiornataDiA <= ultima)
            out.append(m);
    return out;
}

bool FonteClassificaAltraLega::ListaSquadreIncontriGirone(qint32 idGirone, QList<SquadraLega> &out)
{
    QString errore;
    ListaSquadreIncontriDaDatabase(m_altra, idGirone, out, &errore);
    // Reported without undoing the open league's work: the failure is the other file's.
    if (!errore.isEmpty()) {
        m_lega.ui().critical(errore);
        // The teams read before the failure are dropped, so the caller gets no partial list along
        // with the false.
        out.clear();
        return false;
    }
    return true;
}

QList<cTipoClassifica> FonteClassificaAltraLega::ListaClassificheGirone(qint32 idGirone)
{
    QList<cTipoClassifica> out;
    ListaClassificheGironeDaDatabase(m_altra, idGirone, out);
    return out;
}

QList<cTipoClassifica> FonteClassificaAltraLega::ListaClassificheGruppo(qint32 idGruppo)
{
    QList<cTipoClassifica> out;
    ListaClassificheGruppoDaDatabase(m_altra, idGruppo, out);
    return out;
}

QList<cIscritta> FonteClassificaAltraLega::ListaIscritteGirone(qint32 idGirone)
{
    QList<cIscritta> out;
    ListaIscritteGironeDaDatabase(m_altra, idGirone, out);
    return out;
}

QList<cGirone> FonteClassificaAltraLega::GironiDelGruppo(qint32 idCompetizione, qint32 idGruppo)
{
    QList<cGirone> tutti, out;
    ListaGironiCompetizioneDaDatabase(m_altra, idCompetizione, tutti);
    for (const cGirone &g : tutti)
        if (g.IDGruppo == idGruppo)
            out.append(g);
    return out;
}

// The competition is looked up in the open league, whereas the head-to-head points come from the
// other file: with 3 here and 2 there, the same win counts 3 in "Punti" and 2 head-to-head.
qint16 FonteClassificaAltraLega::PuntiPerVittoria(qint32 idCompetizione)
{
    return qint16(
        GetParametroCompetizione(m_lega, QString::number(idCompetizione), ParametroCompetizione::PuntiPerVittoria)
            .toInt());
}

// Tries the competition itself, then the file's default one; a DaoError only moves the search on.
// A rule read as Null is returned as it is, without trying the default. The empty Variant at the
// end leaves the built-in value to the callers.
dao::Variant FonteClassificaAltraLega::RegolaAltraLega(qint32 idCompetizione, qint32 indice)
{
    try {
        return GetParametroCompetizioneDaDatabase(m_lega.ui(), m_altra, QString::number(idCompetizione), indice)
            .valore();
    } catch (const dao::DaoError &) {
    }
    try {
        // With several default competitions the lowest ID wins.
        dao::Recordset rs = m_altra.OpenRecordset(
            QStringLiteral("SELECT ID FROM Competizione WHERE Predefinita = True ORDER BY ID;"), dao::dbOpenSnapshot);
        const bool trovata = !rs.Eof();
        const qint32 predefinita = trovata ? qint32(rs[0].Value().toLongLong()) : 0;
        rs.Close();
        if (trovata)
            return GetParametroCompetizioneDaDatabase(m_lega.ui(), m_altra, QString::number(predefinita), indice)
                .valore();
    } catch (const dao::DaoError &) {
    }
    return {};
}

qint16 FonteClassificaAltraLega::PuntiPerVittoriaScontriDiretti(qint32 idCompetizione)
{
    const dao::Variant v = RegolaAltraLega(idCompetizione, ParametroCompetizione::PuntiPerVittoria);
    // Null covers both a rule without a value and a file where neither lookup succeeded; a win is
    // then worth 3.
    return v.isNull() ? qint16(3) : qint16(v.toInt());
}

bool FonteClassificaAltraLega::NuovaMediaInglese(qint32 idCompetizione)
{
    // A Null rule counts as false.
    return RegolaAltraLega(idCompetizione, ParametroCompetizione::NuovaMediaInglese).toBool();
}

double FonteClassificaAltraLega::BonusMalusPassaggio(qint32 idGirone, SquadraLega squadra)
{
    cIscrittaPassaggio e;
    e.IDGirone = idGirone;
    e.IDSquadra = squadra.ID;
    e.IDLega = squadra.IDLega;
    return GetBonusMalusPassaggio(m_lega, e);
}

bool FonteClassificaAltraLega::Approssima()
{
    // The open league's setting, although the draws use the other file's league.
    return m_lega.ApprossimaLega;
}

SquadraLega SquadraInPosizioneGironeExtra(LeagueDb &lega, dao::Database &altra, qint32 idLega, qint32 idCompetizione,
                                          qint32 idGirone, qint16 posizione)
{
    FonteClassificaAltraLega fonte(lega, altra, idLega);
    Classifiche classifiche(fonte, RegoleAltraLega);
    return classifiche.SquadraInPosizione(idCompetizione, idGirone, posizione);
}

SquadraLega SquadraInPosizioneGruppoExtra(LeagueDb &lega, dao::Database &altra, qint32 idLega, qint32 idCompetizione,
                                          qint32 idGruppo, qint16 r, qint16 p)
{
    FonteClassificaAltraLega fonte(lega, altra, idLega);
    Classifiche classifiche(fonte, RegoleAltraLega);
    return classifiche.SquadraInPosizioneGruppo(idCompetizione, idGruppo, r, p);
}

} // namespace qvr
