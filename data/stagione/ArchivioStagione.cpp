/*
 * Fills an open league's player archive with an invented season that follows from one random seed.
 * RiempiArchivio drives everything inside one transaction: it clears the default teams and
 * matchdays, stores teams and players, builds the calendar, then plays the requested matchdays.
 * The tables of names and kits are matched by position, and the helpers for pairings and grades
 * touch no database. Every random value comes from a single generator that is passed along, so the
 * sequence of draws is part of the result. IDs assigned by earlier stores feed the later ones,
 * which fixes the order of the phases.
 */
#include "data/stagione/ArchivioStagione.h"

#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace qvr::stagione {

namespace {

// The pairs of round r (0-based) of a single round robin by the circle method: team 0 stays,
// the others turn.
QList<QPair<int, int>> turno(int squadre, int r)
{
    // Needs an even number of teams, at least 2. With 4 teams and r = 1 the list 1, 2, 3 turns to
    // 2, 3, 1, giving 2-0 and 3-1.
    QList<QPair<int, int>> coppie;
    QList<int> giro;
    for (int i = 1; i < squadre; ++i)
        giro.append(i);
    // The remainder brings the turn back to the start after squadre - 1 rounds, by which time each
    // pair has met once.
    std::rotate(giro.begin(), giro.begin() + (r % (squadre - 1)), giro.end());
    // Team 0 never moves in the circle, so it would play every match at home if the sides were not
    // swapped on odd rounds.
    coppie.append(r % 2 == 0 ? qMakePair(0, giro[0]) : qMakePair(giro[0], 0));
    // Pairs the rest from both ends inwards. With 20 teams, positions 1 and 18 meet first and
    // positions 9 and 10 last.
    for (int i = 1; i < squadre / 2; ++i)
        coppie.append({giro[i], giro[squadre - 1 - i]});
    return coppie;
}

// A filling stopped by its caller leaves nothing of it.
ArchivioStagione interrotto(LeagueDb &db, ArchivioStagione &stagione)
{
    // The returned season still lists the IDs collected before the stop, though their rows have
    // been undone, so they must not be used for lookups.
    db.AnnullaTransazione();
    return stagione;
}

// The clubs' kits. Each of the twenty looks unlike the others on a pitch of shirts: clubs of
// the same colours differ by shape. The first team's shirt is the first shape, as the kit
// editor's tests expect.
const Divisa kDivise[ArchivioStagione::kSquadre] = {
    {1, Colore(255, 255, 255), Colore(0, 0, 0), Colore(0, 0, 0), Colore(0, 0, 0)},          // Ascoli
    {4, Colore(40, 130, 230), Colore(0, 0, 0), Colore(0, 0, 0), Colore(0, 0, 0)},           // Atalanta
    {4, Colore(200, 16, 46), Colore(0, 32, 96), Colore(255, 255, 255), Colore(0, 32, 96)},   // Cagliari
    {2, Colore(208, 16, 16), Colore(100, 170, 230), Colore(255, 255, 255), Colore(0, 32, 96)}, // Catania
    {1, Colore(255, 220, 0), Colore(0, 50, 140), Colore(0, 50, 140), Colore(0, 50, 140)},    // Chievo
    {1, Colore(0, 90, 200), Colore(255, 255, 255), Colore(255, 255, 255), Colore(255, 255, 255)}, // Empoli
    {1, Colore(100, 40, 140), Colore(255, 255, 255), Colore(255, 255, 255), Colore(255, 255, 255)}, // Fiorentina
    {2, Colore(0, 40, 160), Colore(0, 0, 0), Colore(0, 0, 0), Colore(0, 0, 0)},              // Inter
    {2, Colore(255, 255, 255), Colore(0, 0, 0), Colore(0, 0, 0), Colore(255, 255, 255)},     // Juventus
    {1, Colore(135, 206, 250), Colore(255, 255, 255), Colore(255, 255, 255), Colore(255, 255, 255)}, // Lazio
    {1, Colore(140, 20, 40), Colore(255, 255, 255), Colore(255, 255, 255), Colore(140, 20, 40)}, // Livorno
    {2, Colore(255, 210, 0), Colore(200, 0, 0), Colore(200, 0, 0), Colore(0, 0, 0)},         // Messina
    {2, Colore(220, 0, 0), Colore(0, 0, 0), Colore(255, 255, 255), Colore(255, 255, 255)},   // Milan
    {1, Colore(240, 150, 180), Colore(0, 0, 0), Colore(0, 0, 0), Colore(0, 0, 0)},           // Palermo
    {3, Colore(255, 215, 0), Colore(0, 50, 150), Colore(0, 50, 150), Colore(0, 50, 150)},    // Parma
    {5, Colore(130, 20, 30), Colore(255, 255, 255), Colore(255, 255, 255), Colore(130, 20, 30)}, // Reggina
    {6, Colore(200, 50, 20), Colore(255, 190, 0), Colore(255, 190, 0), Colore(255, 255, 255)}, // Roma
    {5, Colore(0, 70, 170), Colore(255, 255, 255), Colore(255, 255, 255), Colore(255, 255, 255)}, // Sampdoria
    {4, Colore(255, 255, 255), Colore(0, 0, 0), Colore(0, 0, 0), Colore(0, 0, 0)},           // Siena
    {3, Colore(0, 0, 0), Colore(255, 255, 255), Colore(255, 255, 255), Colore(0, 0, 0)},     // Udinese
};

// The special teams, in greys and white apart from the clubs' colours, none plain black.
const std::pair<const char *, Divisa> kDiviseSpeciali[] = {
    {"{SERIE ESTERA}", {1, Colore(110, 110, 110), Colore(255, 255, 255), Colore(255, 255, 255), Colore(110, 110, 110)}},
    {"{SERIE MINORE}", {3, Colore(200, 200, 200), Colore(80, 80, 80), Colore(80, 80, 80), Colore(80, 80, 80)}},
    {"{ELIMINATA}", {5, Colore(255, 255, 255), Colore(60, 60, 60), Colore(60, 60, 60), Colore(255, 255, 255)}},
};

// A grade as the sources give it: 4.5 to 8 in half points, the sources a step apart at times.
double voto(QRandomGenerator &caso)
{
    return 4.5 + 0.5 * caso.bounded(8);
}

// Draws one appearance's grades and events. The number of draws depends on the branches taken, so
// adding or moving a draw changes every later value of the season for the same seed. The goals
// conceded matter for goalkeepers only.
cPunteggio votiGiocatore(QRandomGenerator &caso, int ruolo, int golSubitiSquadra)
{
    cPunteggio p;
    p.Voto1 = voto(caso);
    // The draw gives -1, 0 or 1, so the other two sources differ from the first by half a point at
    // most. A first grade of 4.5 can thus become 4, 4.5 or 5.
    p.Voto2 = qBound(4.0, p.Voto1 + 0.5 * (caso.bounded(3) - 1), 10.0);
    p.Voto3 = qBound(4.0, p.Voto1 + 0.5 * (caso.bounded(3) - 1), 10.0);
    p.Def1 = p.Def2 = p.Def3 = true;
    if (ruolo == 1) {
        p.GolSubiti = quint8(qMin(golSubitiSquadra, 7));
        // About one goalkeeper appearance in 40 has a saved penalty.
        p.RigPar = caso.bounded(40) == 0 ? 1 : 0;
    } else if (caso.bounded(ruolo == 4 ? 4 : 12) == 0) {
        // Draws 0 to 7 divide to 0 and draws 8 and 9 to 1, so a scorer has one goal four times in
        // five and otherwise two. All three sources agree on the count. The goals are not tied to
        // the match result.
        p.GolFatti1 = p.GolFatti2 = p.GolFatti3 = quint8(1 + caso.bounded(10) / 8);
        p.GolVittoria = caso.bounded(4) == 0;
    }
    p.Assist = caso.bounded(10) == 0 ? 1 : 0;
    p.Amm = caso.bounded(6) == 0;
    // A sending-off excludes a booking, and its draw is made only when there was no booking.
    p.Esp = !p.Amm && caso.bounded(60) == 0;
    return p;
}

} // namespace

// The position in this list is the team index used throughout. It must stay in step with kDivise,
// which is read with the same index.
const QStringList &ArchivioStagione::nomiSquadre()
{
    static const QStringList nomi{
        QStringLiteral("Ascoli"),   QStringLiteral("Atalanta"), QStringLiteral("Cagliari"), QStringLiteral("Catania"),
        QStringLiteral("Chievo"),   QStringLiteral("Empoli"),   QStringLiteral("Fiorentina"), QStringLiteral("Inter"),
        QStringLiteral("Juventus"), QStringLiteral("Lazio"),    QStringLiteral("Livorno"),  QStringLiteral("Messina"),
        QStringLiteral("Milan"),    QStringLiteral("Palermo"),  QStringLiteral("Parma"),    QStringLiteral("Reggina"),
        QStringLiteral("Roma"),     QStringLiteral("Sampdoria"), QStringLiteral("Siena"),   QStringLiteral("Udinese")};
    return nomi;
}

// The bounds split a team of 30 into 3, 9, 9 and 9: number 2 is still a goalkeeper, 3 the first
// defender, 12 the first midfielder and 21 the first forward.
int RuoloGiocatore(int numero)
{
    return numero < 3 ? 1 : numero < 12 ? 2 : numero < 21 ? 3 : 4;
}

ArchivioStagione RiempiArchivio(LeagueDb &db, const OpzioniArchivio &opzioni, const Verifica &verifica)
{
    constexpr int kSquadre = ArchivioStagione::kSquadre;
    constexpr int kGiocatoriPerSquadra = ArchivioStagione::kGiocatoriPerSquadra;
    const auto &nomiSquadre = ArchivioStagione::nomiSquadre;
    ArchivioStagione stagione;
    // Twenty teams need 19 rounds in each half, so 38 is the ceiling; a request for 0 still makes
    // one matchday. The played matchdays are then limited to those created.
    stagione.giornate = qBound(1, opzioni.giornate, 2 * (kSquadre - 1));
    stagione.giornateGiocate = qBound(0, opzioni.giornateGiocate, stagione.giornate);
    QRandomGenerator caso(opzioni.seme);

    db.IniziaTransazione();
    // A new archive comes with 34 empty matchdays; the season makes its own.
    for (int giornata = UltimaGiornataDiA(db); giornata >= 1; --giornata)
        EliminaGiornataDiA(db, qint16(giornata));
    // An ID of 0 means that no team has that name, so an archive without these defaults passes
    // through unchanged.
    for (const char *predefinita : {"Squadra 1", "Squadra 2"}) {
        cSquadraDiA s;
        s.ID = CercaIDSquadraDiAPerNome(db, QString::fromLatin1(predefinita));
        if (s.ID != 0)
            EliminaSquadraDiA(db, s);
    }
    for (const auto &[nome, divisa] : kDiviseSpeciali) {
        cSquadraDiA s;
        s.ID = CercaIDSquadraDiAPerNome(db, QString::fromLatin1(nome));
        if (s.ID == 0 || !LeggiSquadraDiA(db, s))
            continue;
        // The kit is set on a record that has just been read, and Vesti changes only the kit
        // fields.
        Vesti(s, divisa);
        if (!verifica(AggiornaSquadraDiA(db, s), "special team"))
            return interrotto(db, stagione);
    }
    for (int t = 0; t < kSquadre; ++t) {
        cSquadraDiA s;
        s.Nome = nomiSquadre()[t];
        Vesti(s, kDivise[t]);
        if (!verifica(AggiungiSquadraDiA(db, s), "team"))
            return interrotto(db, stagione);
        // The store has set the new ID in the record. Appending in loop order makes squadre[t] the
        // team of nomiSquadre()[t].
        stagione.squadre.append(s.ID);
    }

    // Matchday 1 with every player on the blank grade record, as a new player gets it.
    cGiornataDiA prima;
    prima.Giornata = 1;
    verifica(AggiungiGiornataDiA(db, prima), "matchday 1");
    cPunteggio vuoto = punteggioVuoto();
    // One blank record is shared by all the first appearances, so it has to exist before the first
    // player is added.
    const qint32 idVuoto = TrovaOAggiungiPunteggio(db, vuoto).value_or(0);
    // The two maps lead from a player's ID back to role and team index, which the grading loop
    // needs because it walks a flat list of IDs.
    QHash<qint32, int> ruoloDi;
    QHash<qint32, int> squadraDi;
    for (int t = 0; t < kSquadre; ++t) {
        for (int n = 0; n < kGiocatoriPerSquadra; ++n) {
            cGiocatoreA g;
            g.Ruolo = quint8(RuoloGiocatore(n));
            // Gives each team its own hundred: the first player of the first team gets 101, the
            // last of the last team 2030. The codes stay distinct while a team has no more than
            // 100 players.
            g.CodiceDudud = 100 * (t + 1) + n + 1;
            // The result goes into a byte, so costoMassimo must lie between 1 and 255.
            g.CostoDudud = quint8(1 + caso.bounded(opzioni.costoMassimo));
            g.Extracom = caso.bounded(5) == 0;
            g.Nome = opzioni.nomeGiocatore ? opzioni.nomeGiocatore(t, n)
                                           : nomiSquadre()[t].left(3).toUpper() + QStringLiteral(" Giocatore ")
                                                 + QString::number(n + 1);
            g.LuogoDiNascita = QStringLiteral("Italia");
            // Days stop at 28 so that the date is valid in every month, February included. Birth
            // years run from 1975 to 1989.
            g.DataDiNascita = QDateTime(QDate(1975 + caso.bounded(15), 1 + caso.bounded(12), 1 + caso.bounded(28)), QTime());
            g.Altezza = qint16(170 + caso.bounded(25));
            g.Peso = qint16(65 + caso.bounded(25));
            // The appearance uses the ID that the player's store has just set, so the order of the
            // two conditions matters. If either is refused, the whole filling is undone.
            if (!verifica(AggiungiGiocatoreA(db, g), "player")
                || !verifica(AggiungiGiocaIn(db, {g.ID, stagione.squadre[t], 1, idVuoto}), "appearance"))
                return interrotto(db, stagione);
            stagione.giocatori.append(g.ID);
            ruoloDi.insert(g.ID, g.Ruolo);
            squadraDi.insert(g.ID, t);
        }
    }

    // The calendar as its import makes it: each matchday from the one before, then its matches.
    for (int giornata = 1; giornata <= stagione.giornate; ++giornata) {
        verifica(InizializzaGiornataDiA(db, qint16(giornata)), "new matchday");
        // The second half starts at matchday 20, which repeats the round of matchday 1 with the
        // sides exchanged: Ascoli-Atalanta becomes Atalanta-Ascoli.
        const bool ritorno = giornata > kSquadre - 1;
        for (const auto &[a, b] : turno(kSquadre, (giornata - 1) % (kSquadre - 1))) {
            cIncontraInA incontro;
            incontro.IDCasa = stagione.squadre[ritorno ? b : a];
            incontro.IDFuori = stagione.squadre[ritorno ? a : b];
            incontro.Giornata = quint8(giornata);
            verifica(AggiungiIncontroSerieASeAssente(db, incontro), "match");
        }
    }

    // Results and grades of the played matchdays.
    cPunteggio senzaVoto = punteggioSenzaVoto();
    // All who do not play share this one record, on every matchday.
    const qint32 idSenzaVoto = TrovaOAggiungiPunteggio(db, senzaVoto).value_or(0);
    for (int giornata = 1; giornata <= stagione.giornateGiocate; ++giornata) {
        // Keyed by team index, not by team ID, to match the values in squadraDi.
        QHash<int, int> golSubiti;
        QList<cIncontraInA> incontri;
        CaricaIncontriGiornataDiA(db, incontri, qint16(giornata));
        // The matches are taken from index 1; element 0 of the loaded list is left alone.
        for (qsizetype i = 1; i < incontri.size(); ++i) {
            cIncontraInA &incontro = incontri[i];
            incontro.GolCasa = quint8(caso.bounded(4));
            incontro.GolFuori = quint8(caso.bounded(3));
            verifica(AggiornaIncontraInA(db, incontro), "result");
            // Each side concedes what the other scored: after a 3-1 the home goalkeeper is given 1
            // and the away one 3.
            golSubiti.insert(stagione.squadre.indexOf(incontro.IDCasa), incontro.GolFuori);
            golSubiti.insert(stagione.squadre.indexOf(incontro.IDFuori), incontro.GolCasa);
        }
        for (const qint32 id : std::as_const(stagione.giocatori)) {
            // Among three goalkeepers with consecutive IDs, exactly one is divisible by 3, and it
            // is the same one on every matchday. Outfield players draw anew each time: 27 players
            // at 12 in 27 give about 12, plus the goalkeeper.
            const int ruolo = ruoloDi.value(id);
            // One goalkeeper plays, the others by chance (about 13 of 30 at the usual rate).
            const bool gioca = ruolo == 1 ? (id % 3 == 0) : caso.bounded(27) < opzioni.presenzeSu27;
            cGiocaIn presenza;
            presenza.IDGiocatore = id;
            presenza.Giornata = quint8(giornata);
            // Loads the player's row for this matchday first, so that only its grade record is
            // replaced before it is written back.
            LeggiGiocaIn(db, presenza);
            if (gioca) {
                cPunteggio p = votiGiocatore(caso, ruolo, golSubiti.value(squadraDi.value(id)));
                presenza.IDPunteggio = TrovaOAggiungiPunteggio(db, p).value_or(0);
            } else {
                presenza.IDPunteggio = idSenzaVoto;
            }
            if (!verifica(AggiornaGiocaIn(db, presenza), "grade"))
                return interrotto(db, stagione);
        }
        cGiornataDiA g;
        g.Giornata = quint8(giornata);
        LeggiGiornataDiA(db, g);
        g.Giocata = true;
        // The matchday is marked as played only after its results and grades are stored.
        verifica(AggiornaGiornataDiA(db, g), "played flag");
    }
    db.ConfermaTransazione();
    return stagione;
}

} // namespace qvr::stagione
