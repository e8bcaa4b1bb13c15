/*
 * Fills a league with rosters, line-ups and match sheets. Buying players and fielding teams is
 * handed to the stagione functions, with verifica passed in to report failures to the test. The
 * sheets are worked out here: for each match on a played matchday the stored line-ups are read
 * back, substitutes are brought in, and the totals give the goals of matches without a result. The
 * three steps must run in order, since each uses what the one before produced.
 */
#include "tests/support/SeasonTeams.h"

#include "data/stagione/RoseStagione.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Matches.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheets.h"
#include "platform/dao/Dao.h"

#include <QSet>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Records a failure without stopping the test and hands the result back, so callers can still act
// on it.
bool verifica(bool riuscito, const char *cosa)
{
    EXPECT_TRUE(riuscito) << "season teams: " << cosa;
    return riuscito;
}

// The Serie A matchdays whose grades are in.
QSet<int> giornateGiocate(LeagueDb &db)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Giornata FROM GiornataDiA WHERE Giocata=True;"), dao::dbOpenForwardOnly);
    QSet<int> giocate;
    for (; !rs.Eof(); rs.MoveNext())
        giocate.insert(rs[0].Value().toInt());
    rs.Close();
    return giocate;
}

// Goals from a total: one at 66, one more every 6 points.
quint8 golDaTotale(double totale)
{
    // 71.5 gives 1 goal, 72 gives 2 and 78 gives 3. The test for 66 is needed because the cast
    // rounds towards zero: 65 would otherwise count as 1 goal.
    return totale < 66 ? 0 : quint8(1 + int((totale - 66) / 6));
}

// A simple score of a player's match: the grade and his events.
double punti(const RigaFormazioneConPunteggio &r)
{
    // A goal, an assist and a yellow card make 3 + 1 - 0.5 = 3.5. The grade itself is not
    // included; callers add it.
    return 3.0 * (r.GolFatti1 + r.GolFattiSuRigore1) + r.Assist - 0.5 * r.Amm - 1.0 * r.Esp - r.GolSubiti
        - 2.0 * r.Autogol1;
}

// Builds one team's sheet from its line-up rows, where element 0 is unused, Pos 0 marks a starter
// and a Pos above 0 a player who may come in. Each starter yields one entry in undici: himself, a
// substitute or an official reserve.
cTabellino tabellino(const cIncontro &m, qint32 squadra, qint32 lega, const QList<RigaFormazioneConPunteggio> &righe,
                     bool casa)
{
    QList<SlotTabellino> undici;
    QList<GiocatoreFuoriTabellino> altri;
    QList<int> panchinaUsata;
    double totale = 0;
    for (int i = 1; i < righe.size(); ++i) {
        const auto &r = righe[i];
        if (r.Pos != 0)
            continue;
        if (r.Voto1 > 0) {
            undici.append({SlotTabellino::Tipo::Titolare, r.IDGiocatore, r.Ruolo, r.Voto1, punti(r)});
            totale += r.Voto1 + punti(r);
            continue;
        }
        // A starter without a grade is still listed, outside the eleven, with -1 for the missing
        // grade.
        altri.append({r.IDGiocatore, r.Ruolo, 0, r.Nome, -1, 0});
        // The first graded bench player of the role comes in; otherwise the official reserve.
        int entra = 0;
        // Rows are tried in list order; panchinaUsata keeps one substitute from replacing two
        // starters of the same role.
        for (int j = 1; j < righe.size() && entra == 0; ++j)
            if (righe[j].Pos > 0 && righe[j].Ruolo == r.Ruolo && righe[j].Voto1 > 0 && !panchinaUsata.contains(j))
                entra = j;
        if (entra != 0) {
            panchinaUsata << entra;
            const auto &b = righe[entra];
            undici.append({SlotTabellino::Tipo::Subentrato, b.IDGiocatore, b.Ruolo, b.Voto1, punti(b)});
            totale += b.Voto1 + punti(b);
        } else {
            // The official reserve has no player ID and counts a flat 4 for role 1 or 5 for the
            // others.
            undici.append({SlotTabellino::Tipo::RiservaUfficio, 0, r.Ruolo, 0, 0, r.Ruolo == 1 ? 4.0 : 5.0});
            totale += r.Ruolo == 1 ? 4.0 : 5.0;
        }
    }
    for (int i = 1; i < righe.size(); ++i) {
        const auto &r = righe[i];
        // Substitutes who came in are already in undici and must not be listed twice.
        if (r.Pos == 0 || panchinaUsata.contains(i))
            continue;
        altri.append({r.IDGiocatore, r.Ruolo, r.Pos, r.Nome, r.Voto1 > 0 ? r.Voto1 : -1, r.Voto1 > 0 ? punti(r) : 0});
    }
    const ListeTabellino liste = ComponiListePrincipali(undici, altri, false);
    cTabellino t;
    t.IDIncontro = m.ID;
    t.IDSquadra = squadra;
    t.IDLega = lega;
    t.Lista = liste.Lista;
    t.Ruolo = liste.Ruolo;
    t.Voto = liste.Voto;
    t.Modif = liste.Modif;
    t.Tot = liste.Tot;
    t.ParzialeSquadra = totale;
    t.ParzialeSquadraEsiste = true;
    t.FattoreCampo = casa ? 2 : 0;
    t.FattoreCampoEsiste = true;
    // The home side's 2 points can decide a goal: a partial of 70 becomes 72, which is 2 goals
    // instead of 1.
    t.TotaleSquadra = totale + t.FattoreCampo;
    t.TotaleSquadraEsiste = true;
    return t;
}

} // namespace

SeasonTeams SeasonTeams::compraRose(LeagueDb &db)
{
    const stagione::RoseStagione r = stagione::CompraRose(db, {}, verifica);
    SeasonTeams s;
    s.squadre = r.squadre;
    s.rose = r.rose;
    s.ruoli = r.ruoli;
    return s;
}

// Works on the rosters held in this object, so compraRose must have filled them first.
void SeasonTeams::schieraFormazioni(LeagueDb &db)
{
    stagione::RoseStagione r;
    r.squadre = squadre;
    r.rose = rose;
    r.ruoli = ruoli;
    formazioni = stagione::SchieraFormazioni(db, r, 0, verifica);
}

void SeasonTeams::scriviTabellini(LeagueDb &db)
{
    const QSet<int> giocate = giornateGiocate(db);
    db.IniziaTransazione();
    int scritti = 0;
    // A copy, because the result is filled in below before it is stored.
    for (cIncontro m : stagione::IncontriLega(db, verifica)) {
        if (!giocate.contains(m.GiornataDiA))
            continue;
        // A team at rest or a Grand Prix matchday has the home sheet alone.
        const bool soloCasa = m.IDTipo == 2 || m.IDTipo == 3;
        QList<cTabellino> fogli;
        for (const bool casa : {true, false}) {
            if (!casa && soloCasa)
                continue;
            const qint32 squadra = casa ? m.IDCasa : m.IDFuori;
            const qint32 lega = casa ? m.IDLegaCasa : m.IDLegaFuori;
            // Only teams of this league, marked by a league ID of 0 and present in squadre, get a
            // sheet.
            if (lega != 0 || !squadre.contains(squadra))
                continue;
            QList<RigaFormazioneConPunteggio> righe;
            CaricaFormazioneConPunteggio(db, m.ID, squadra, lega, righe);
            fogli << tabellino(m, squadra, lega, righe, casa && m.IDTipo != 3 && m.IDTipo != 4);
        }
        if (fogli.isEmpty())
            continue;
        // The result as the results window stores it, for the matches not decided yet.
        if (!m.Giocato) {
            m.ParzCasa = fogli[0].ParzialeSquadra;
            m.TotCasa = fogli[0].TotaleSquadra;
            m.GolCasa = soloCasa ? 0 : golDaTotale(m.TotCasa);
            if (fogli.size() > 1) {
                m.ParzFuori = fogli[1].ParzialeSquadra;
                m.TotFuori = fogli[1].TotaleSquadra;
                m.GolFuori = golDaTotale(m.TotFuori);
            }
            m.Giocato = true;
            verifica(AggiornaIncontro(db, m), "match result");
        }
        for (int i = 0; i < fogli.size(); ++i) {
            cTabellino &t = fogli[i];
            // Goals come from the match record, so a match already decided keeps its stored result
            // on the sheets, whatever the totals worked out here.
            t.Gol = qint16(i == 0 ? m.GolCasa : m.GolFuori);
            t.GolEsiste = !soloCasa;
            // Removes an earlier sheet first, so that a repeated run replaces it.
            EliminaTabellino(db, t);
            if (verifica(AggiungiTabellino(db, t), "match sheet"))
                ++scritti;
        }
    }
    db.ConfermaTransazione();
    tabellini = scritti;
}

SeasonTeams SeasonTeams::riempi(LeagueDb &db)
{
    SeasonTeams s = compraRose(db);
    s.schieraFormazioni(db);
    s.scriviTabellini(db);
    return s;
}

} // namespace qvr::test
