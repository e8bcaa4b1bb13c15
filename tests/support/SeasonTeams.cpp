#include "tests/support/SeasonTeams.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Matches.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/records/cTesserato.h"
#include "db/teams/Ledger.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupRows.h"
#include "db/teams/MarketStatus.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheets.h"
#include "db/teams/Rosters.h"
#include "platform/dao/Dao.h"

#include <QSet>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

constexpr int kPerRuolo[] = {3, 8, 8, 6};
// The eleven and the bench by role, from the team's players of that role in rotation.
constexpr int kTitolariPerRuolo[] = {1, 4, 4, 2};
constexpr int kPanchinaPerRuolo[] = {1, 2, 2, 2};

struct Giocatore
{
    qint32 id = 0;
    int ruolo = 0;
    QString nome;
    int costo = 1;
};

QList<Giocatore> giocatoriDelRuolo(LeagueDb &db, int ruolo)
{
    // The players with a Serie A team at the archive's latest matchday, team by team.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT GiocatoreA.ID, GiocatoreA.Nome, GiocatoreA.CostoDudud FROM GiocatoreA INNER JOIN "
                       "GiocaIn ON GiocaIn.IDGiocatore = GiocatoreA.ID WHERE GiocatoreA.Ruolo=%1 AND GiocaIn.Giornata="
                       "(SELECT Max(Giornata) FROM GiornataDiA) ORDER BY GiocaIn.IDSquadra, GiocatoreA.ID;")
            .arg(ruolo),
        dao::dbOpenForwardOnly);
    QList<Giocatore> giocatori;
    for (; !rs.Eof(); rs.MoveNext())
        giocatori.append({rs[0].Value().toInt(), ruolo, rs[1].Value().toString(), qMax(1, rs[2].Value().toInt())});
    rs.Close();
    return giocatori;
}

bool verifica(bool riuscito, const char *cosa)
{
    EXPECT_TRUE(riuscito) << "season teams: " << cosa;
    return riuscito;
}

// The matches of the league, by ID.
QList<cIncontro> incontri(LeagueDb &db)
{
    dao::Recordset rs =
        db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Incontro ORDER BY ID;"), dao::dbOpenForwardOnly);
    QList<cIncontro> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        cIncontro m;
        m.ID = rs[0].Value().toInt();
        lista << m;
    }
    rs.Close();
    for (cIncontro &m : lista)
        verifica(LeggiIncontro(db, m), "match");
    return lista;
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
    return totale < 66 ? 0 : quint8(1 + int((totale - 66) / 6));
}

// A simple score of a player's match: the grade and his events.
double punti(const RigaFormazioneConPunteggio &r)
{
    return 3.0 * (r.GolFatti1 + r.GolFattiSuRigore1) + r.Assist - 0.5 * r.Amm - 1.0 * r.Esp - r.GolSubiti
        - 2.0 * r.Autogol1;
}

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
        altri.append({r.IDGiocatore, r.Ruolo, 0, r.Nome, -1, 0});
        // The first graded bench player of the role comes in; otherwise the official reserve.
        int entra = 0;
        for (int j = 1; j < righe.size() && entra == 0; ++j)
            if (righe[j].Pos > 0 && righe[j].Ruolo == r.Ruolo && righe[j].Voto1 > 0 && !panchinaUsata.contains(j))
                entra = j;
        if (entra != 0) {
            panchinaUsata << entra;
            const auto &b = righe[entra];
            undici.append({SlotTabellino::Tipo::Subentrato, b.IDGiocatore, b.Ruolo, b.Voto1, punti(b)});
            totale += b.Voto1 + punti(b);
        } else {
            undici.append({SlotTabellino::Tipo::RiservaUfficio, 0, r.Ruolo, 0, 0, r.Ruolo == 1 ? 4.0 : 5.0});
            totale += r.Ruolo == 1 ? 4.0 : 5.0;
        }
    }
    for (int i = 1; i < righe.size(); ++i) {
        const auto &r = righe[i];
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
    t.TotaleSquadra = totale + t.FattoreCampo;
    t.TotaleSquadraEsiste = true;
    return t;
}

} // namespace

SeasonTeams SeasonTeams::compraRose(LeagueDb &db)
{
    SeasonTeams s;
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY NumeroSquadra;"), dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        s.squadre << rs[0].Value().toInt();
    rs.Close();
    s.rose.resize(s.squadre.size());
    s.ruoli.resize(s.squadre.size());

    db.IniziaTransazione();
    for (int ruolo = 1; ruolo <= 4; ++ruolo) {
        const QList<Giocatore> disponibili = giocatoriDelRuolo(db, ruolo);
        // Player i of the role goes to team i modulo the number of teams: each roster mixes
        // several Serie A teams.
        for (int i = 0; i < disponibili.size() && i < kPerRuolo[ruolo - 1] * s.squadre.size(); ++i) {
            const int k = i % s.squadre.size();
            const Giocatore &g = disponibili[i];
            cTesserato t;
            t.IDGiocatore = g.id;
            t.IDSquadra = s.squadre[k];
            t.Ruolo = quint8(ruolo);
            t.AnnoDiContratto = 1;
            t.InizioInfortunio = -1;
            t.CostoAcq = g.costo;
            if (!verifica(AggiungiTesserato(db, t), "registration"))
                break;
            cEntryInBilancio voce;
            voce.IDSquadra = s.squadre[k];
            voce.Progressivo = UltimoProgressivoBilancio(db, s.squadre[k]) + 1;
            voce.Descrizione = QStringLiteral("Acquisto di ") + LetteraRuolo(ruolo) + QStringLiteral(": ")
                + g.nome.trimmed() + QStringLiteral(" al Calciomercato");
            voce.Crediti = -g.costo;
            voce.IDTesserato = t.ID;
            verifica(AggiungiEntryInBilancio(db, voce), "ledger entry");
            s.rose[k] << g.id;
            s.ruoli[k] << ruolo;
        }
    }
    ChiudiCalciomercato(db);
    db.ConfermaTransazione();
    return s;
}

void SeasonTeams::schieraFormazioni(LeagueDb &db)
{
    db.IniziaTransazione();
    int scritte = 0;
    for (const cIncontro &m : incontri(db)) {
        for (const auto &[squadra, lega] : {std::pair{m.IDCasa, m.IDLegaCasa}, std::pair{m.IDFuori, m.IDLegaFuori}}) {
            const int k = squadre.indexOf(squadra);
            if (lega != 0 || k < 0)
                continue;
            cFormazione riga;
            riga.IDIncontro = m.ID;
            riga.IDSquadra = squadra;
            int panchina = 0;
            for (int ruolo = 1; ruolo <= 4; ++ruolo) {
                QList<qint32> delRuolo;
                for (int i = 0; i < rose[k].size(); ++i)
                    if (ruoli[k][i] == ruolo)
                        delRuolo << rose[k][i];
                // The eleven rotates with the Serie A matchday.
                for (int j = 0; j < delRuolo.size(); ++j) {
                    const int posto = (j + m.GiornataDiA) % delRuolo.size();
                    riga.IDGIoc = delRuolo[posto];
                    riga.Rig = 0;
                    if (j < kTitolariPerRuolo[ruolo - 1]) {
                        riga.pos = 0;
                        riga.Rig = quint8(ruolo >= 3 && j == 0 ? ruolo - 2 : 0);
                    } else if (j < kTitolariPerRuolo[ruolo - 1] + kPanchinaPerRuolo[ruolo - 1]) {
                        riga.pos = qint16(++panchina);
                    } else {
                        riga.pos = -1;
                    }
                    verifica(AggiungiFormazione(db, riga), "line-up row");
                }
            }
            ++scritte;
        }
    }
    db.ConfermaTransazione();
    formazioni = scritte;
}

void SeasonTeams::scriviTabellini(LeagueDb &db)
{
    const QSet<int> giocate = giornateGiocate(db);
    db.IniziaTransazione();
    int scritti = 0;
    for (cIncontro m : incontri(db)) {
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
            t.Gol = qint16(i == 0 ? m.GolCasa : m.GolFuori);
            t.GolEsiste = !soloCasa;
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
