/*
 * Reads the archive's appearances, grades, roles and matches into hash tables and then answers
 * questions about players and teams from memory. `caricaArchivio` must run before the lookups, and
 * `squadraDelGiocatore` also needs `caricaSquadreEGiornate`, which builds the positions it
 * returns. Lookups by team and matchday go through one packed key. An unknown player or team gives
 * an empty result.
 */
#include "engine/grades/StatisticsWork.h"

#include "db/archive/ArchiveProgress.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Packs an ID above the low 16 bits and the matchday into them: ID 5 on matchday 3 gives 5 * 65536
// + 3 = 327683. The callers here pass a team's ID as the first argument.
quint64 chiave(qint32 giocatore, int giornata) { return (quint64(quint32(giocatore)) << 16) | quint16(giornata); }

} // namespace THIS_FILE
} // namespace

qint16 LavoroStatistiche::giornataDiRiferimento()
{
    const qint16 r = UltimaGiornataGiocata(m_db);
    return r == 0 ? qint16(1) : r;
}

void LavoroStatistiche::caricaSquadreEGiornate(bool conSpeciali, int ultima)
{
    QList<VoceSquadraDiA> lista;
    if (conSpeciali)
        ListaSquadreDiA(m_db, lista);
    else
        ListaSquadreSerieA(m_db, lista);
    // The archive's lists keep their element 0 empty.
    m_squadre = lista.mid(1);
    m_posizioneSquadra.clear();
    // A plain insert would replace an earlier entry, so the test keeps the first position of a
    // repeated ID: for IDs 7, 9, 7 the team 7 stays at 0.
    for (qsizetype i = 0; i < m_squadre.size(); ++i)
        if (!m_posizioneSquadra.contains(m_squadre[i].ID))
            m_posizioneSquadra.insert(m_squadre[i].ID, i);

    // One element more than `ultima` lets the matchday be the index, and a negative `ultima` still
    // leaves element 0.
    m_giocate = QList<bool>(qMax(ultima, 0) + 1, false);
    for (int m = 1; m <= ultima; ++m) {
        cGiornataDiA giornata;
        giornata.Giornata = quint8(m);
        LeggiGiornataDiA(m_db, giornata);
        // The flag is believed only if the record still carries the requested matchday after the
        // read.
        m_giocate[m] = giornata.Giornata == m && giornata.Giocata;
    }
}

void LavoroStatistiche::avanza(BarraAvanzamento &barra)
{
    if (barra.valore < barra.massimo)
        barra.setValue(barra.valore + 1);
}

void LavoroStatistiche::caricaArchivio()
{
    // The lists are filled by appending, so a second load without this clearing would double every
    // appearance.
    m_presenze.clear();
    m_inCasa.clear();
    m_ruoli.clear();
    m_giocatoriSquadra.clear();
    // Grade records are shared by the appearances with the same values: each is read once.
    QHash<qint32, cPunteggio> registri;
    dao::Recordset rs = m_db.archiveHandle().OpenRecordset(QStringLiteral("SELECT * FROM Punteggio;"),
                                                           dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        cPunteggio punteggio;
        leggiValoriPunteggio(rs, punteggio);
        registri.insert(rs["ID"].Value().toInt(), punteggio);
    }
    rs.Close();
    // The fields are read by position below, so the order of the columns in this query matters.
    rs = m_db.archiveHandle().OpenRecordset(
        QStringLiteral("SELECT IDGiocatore, Giornata, IDSquadra, IDPunteggio FROM GiocaIn;"), dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        Presenza p;
        p.giornata = rs[1].Value().toInt();
        p.squadra = rs[2].Value().toInt();
        // An appearance whose grade record is missing has no grade.
        const auto registro = registri.constFind(rs[3].Value().toInt());
        if (registro != registri.constEnd())
            p.punteggio = *registro;
        const qint32 giocatore = rs[0].Value().toInt();
        m_presenze[giocatore].append(p);
        m_giocatoriSquadra[THIS_FILE::chiave(p.squadra, p.giornata)].append(giocatore);
    }
    rs.Close();
    // The query sets no order, and `giornateCasaFuori` relies on this sort for its ascending
    // lists.
    for (QList<Presenza> &presenze : m_presenze)
        std::sort(presenze.begin(), presenze.end(),
                  [](const Presenza &a, const Presenza &b) { return a.giornata < b.giornata; });

    dao::Recordset ruoli =
        m_db.archiveHandle().OpenRecordset(QStringLiteral("SELECT ID, Ruolo FROM GiocatoreA;"), dao::dbOpenForwardOnly);
    for (; !ruoli.Eof(); ruoli.MoveNext())
        m_ruoli.insert(ruoli[0].Value().toInt(), qint16(ruoli[1].Value().toInt()));
    ruoli.Close();

    dao::Recordset incontri = m_db.archiveHandle().OpenRecordset(
        QStringLiteral("SELECT IDCasa, IDFuori, Giornata FROM IncontraInA;"), dao::dbOpenForwardOnly);
    for (; !incontri.Eof(); incontri.MoveNext()) {
        const int giornata = incontri[2].Value().toInt();
        // Each match leaves two entries: team 4 at home to team 9 on matchday 12 gives (4, 12)
        // true and (9, 12) false.
        m_inCasa.insert(THIS_FILE::chiave(incontri[0].Value().toInt(), giornata), true);
        m_inCasa.insert(THIS_FILE::chiave(incontri[1].Value().toInt(), giornata), false);
    }
    incontri.Close();
}

ListaStagione LavoroStatistiche::punteggi(qint32 idGiocatore, int ultima) const
{
    ListaStagione lista(qMax(ultima, 0) + 1);
    // Matchdays without an appearance keep the list's default element. Should two appearances
    // share a matchday, the later in the list replaces the earlier.
    for (const Presenza &p : m_presenze.value(idGiocatore))
        if (p.giornata >= 1 && p.giornata <= ultima)
            lista[p.giornata] = p.punteggio;
    return lista;
}

void LavoroStatistiche::giornateCasaFuori(qint32 idGiocatore, QList<qint16> &casa, QList<qint16> &fuori) const
{
    casa.clear();
    fuori.clear();
    for (const Presenza &p : m_presenze.value(idGiocatore)) {
        // The side is that of the team he appeared for on that matchday, so a change of team
        // during the season is followed. Without a match for that team the matchday goes in
        // neither list.
        const auto incontro = m_inCasa.constFind(THIS_FILE::chiave(p.squadra, p.giornata));
        if (incontro == m_inCasa.constEnd())
            continue;
        (*incontro ? casa : fuori).append(qint16(p.giornata));
    }
}

void LavoroStatistiche::punteggiSquadra(qint32 idSquadra, int giornata, QList<cPunteggio> &punteggi,
                                        QList<qint16> &ruoli) const
{
    punteggi.clear();
    ruoli.clear();
    for (const qint32 giocatore : m_giocatoriSquadra.value(THIS_FILE::chiave(idSquadra, giornata))) {
        for (const Presenza &p : m_presenze.value(giocatore)) {
            // Appearances without a grade are left out. Record and role are appended together, so
            // equal indexes in the two lists belong to the same player, and a player without a
            // known role gets 0.
            if (p.giornata == giornata && p.punteggio) {
                punteggi.append(*p.punteggio);
                ruoli.append(m_ruoli.value(giocatore));
            }
        }
    }
}

std::optional<qsizetype> LavoroStatistiche::squadraDelGiocatore(qint32 idGiocatore, int giornata) const
{
    for (const Presenza &p : m_presenze.value(idGiocatore)) {
        if (p.giornata != giornata)
            continue;
        const auto posizione = m_posizioneSquadra.constFind(p.squadra);
        if (posizione == m_posizioneSquadra.constEnd())
            return std::nullopt;
        return *posizione;
    }
    return std::nullopt;
}

} // namespace qvr
