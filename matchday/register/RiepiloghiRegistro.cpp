// The summary rows under the players: for a SerieRegistro A team its average grade and fantasy
// points, opponent and result of each matchday; for a fantasy team also its score of each
// match, the players' line-up marks and loan appearances; then the team's season figures.
#include "matchday/register/LavoroRegistro.h"

#include "common/Numbers.h"
#include "common/settings/Opzioni.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/CacheRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFormazione.h"
#include "db/teams/FantasyTeamNames.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/OtherLeagueCache.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/grades/RegisterFigures.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/LettureRegistro.h"
#include "matchday/register/TestiRegistro.h"

#include <algorithm>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// The six (or twelve) season series a summary collects: home, away, all.
struct SerieRegistro
{
    QList<double> casa, fuori, tutte;
    // Each value lands in tutte and in exactly one of casa and fuori, so the two halves add up to
    // the whole and each list keeps the order of the columns.
    void aggiungi(double valore, bool inCasa)
    {
        tutte.append(valore);
        (inCasa ? casa : fuori).append(valore);
    }
};

// An average of a column, as the target writes its figures: "?" when it reads 0.
QString testoMedia(const DestinazioneRegistro &d, double media, bool approssima)
{
    // The zero test runs on the rounded value: an average so small that it rounds to 0 also shows
    // "?", as does a column where nothing was graded.
    const double tondo = Arrotonda3Decimali(media, approssima);
    return tondo == 0 ? QStringLiteral("?") : d.testoCifra(tondo);
}

// A season figure as returned; a lowest value still at its search start counted nothing.
QString testoFigura(double valore)
{
    // 10000 is a whole number that a double holds exactly, so comparing with == is reliable here.
    // The player rows use a different start value, 1000.
    return valore == 10000 ? QStringLiteral("---") : registro::TestoNumero(valore);
}

// Fourteen figures of a summary: the first seven of a series into one row from column
// C - 25, the other seven into another row from column C - 18.
void scriviFigure(DestinazioneRegistro &d, const RiepilogoSerie &r, int rigaA, int rigaB)
{
    // The 26 statistics columns end at c. With c = 65 the first seven figures fill columns 40 to
    // 46 and the second seven fill 47 to 53; columns 54 to 65 are not written here.
    const int c = d.ultimaColonna();
    // The order of both arrays is the column order: home, away and overall average, deviation,
    // trend, lowest, highest. The player rows use the same order for their averages, so a change
    // here has to be made in ScriviStatisticheRegistro too.
    const double a[] = {r.MediaCasaA, r.MediaFuoriA, r.MediaA, r.DevStA, r.AndamentoA, r.MinA, r.MaxA};
    const double b[] = {r.MediaCasaB, r.MediaFuoriB, r.MediaB, r.DevStB, r.AndamentoB, r.MinB, r.MaxB};
    for (int k = 0; k < 7; ++k) {
        d.testo(c - 25 + k, rigaA, testoFigura(a[k]));
        d.testo(c - 18 + k, rigaB, testoFigura(b[k]));
    }
}

// Seen from the team shown, so the caller passes its goals first whichever side it played on: 2
// against 1 gives Verde, 1 against 2 Rosso.
CoppiaColori coppiaRisultato(int golSquadra, int golAvversario)
{
    if (golSquadra == golAvversario)
        return CoppiaColori::Oliva;
    return golSquadra > golAvversario ? CoppiaColori::Verde : CoppiaColori::Rosso;
}

// Home goals come first even when the team played away. An away win therefore reads "1 - 2" and is
// still coloured Verde, because the colour is chosen from the team's side.
QString testoRisultato(int golCasa, int golFuori)
{
    return QString::number(golCasa) + QStringLiteral(" - ") + QString::number(golFuori);
}

// A graded row of the team's side: its player, place, whether he came on, record and role.
struct RigaVotata
{
    // One shape for both sources of a line-up, so that the averages and the marks in riepilogoLega
    // need not know which source was used.
    qint32 IDGiocatore = 0;
    qint16 Pos = 0;
    bool Entrato = false;
    PunteggioInFormazione voto;
};

} // namespace THIS_FILE
} // namespace

// Runs after the player rows: the column averages come from lavoro.punteggi and lavoro.ruoli,
// which scriviRiga fills for each cell it writes. Each pass handles one matchday column and
// collects the played ones in the series; the season figures are worked out once, after the last
// column.
void Registro::riepilogoSerieA(DestinazioneRegistro &d, qint32 idSquadra, const ContestoVoti &contesto,
                               Lavoro &lavoro, const Avanzamento &avanzamento)
{
    const int r = d.ultimaRiga(), c = d.ultimaColonna();
    // GiornataColonna is indexed by grid column, and its first two entries stand for no matchday.
    // A list of 40 entries means 38 matchdays, shown in columns 2 to 39.
    const int colonne = int(m_stato.GiornataColonna.size()) - 2;
    THIS_FILE::SerieRegistro voti, punti;
    for (int m = 1; m <= colonne; ++m) {
        const int col = m + 1;
        const qint16 giornata = m_stato.GiornataColonna[col];
        double mediaVoto = 0, mediaPunti = 0;
        // The working tables are indexed by m, the matchday column counted from 1, while the grid
        // and GiornataColonna use col = m + 1.
        CalcolaMedieColonna(contesto, lavoro.punteggi, m, lavoro.ruoli, mediaVoto, mediaPunti);
        d.testo(col, r - 3, THIS_FILE::testoMedia(d, mediaVoto, contesto.approssima));
        d.colora(col, r - 3, CoppiaColori::Normale);
        d.testo(col, r - 2, THIS_FILE::testoMedia(d, mediaPunti, contesto.approssima));
        d.colora(col, r - 2, CoppiaColori::Normale);

        // The club's match of the matchday: the one it plays at home, else away.
        cIncontraInA incontro;
        // Serves both as the result of the first search and as the team's side for the rest of the
        // pass; the away search runs only while it is still false.
        bool casa = false;
        // value() gives an empty list for a matchday beyond the end, which then ends in the "?"
        // branch below.
        const QList<cIncontraInA> &delGiorno = lavoro.incontriA.value(giornata);
        for (const cIncontraInA &i : delGiorno)
            if (i.IDCasa == idSquadra) {
                incontro = i;
                casa = true;
                break;
            }
        if (!casa)
            for (const cIncontraInA &i : delGiorno)
                if (i.IDFuori == idSquadra) {
                    incontro = i;
                    break;
                }
        // Both IDs still zero means that neither search found a match of this team.
        if (incontro.IDCasa != 0 || incontro.IDFuori != 0) {
            const QString nome = lavoro.nomiSquadreA.value(casa ? incontro.IDFuori : incontro.IDCasa).trimmed();
            // Letter case carries the venue: the opponent is in capitals for a home match and in
            // small letters for an away one.
            d.testo(col, r - 1, casa ? nome.toUpper() : nome.toLower());
            d.colora(col, r - 1, CoppiaColori::Normale);
            // A matchday not yet played still shows its opponent and the two averages, but adds
            // nothing to the series, so it cannot pull the season figures down.
            if (lavoro.giocate.value(giornata)) {
                // The series take the averages rounded like the ones shown in the column, not the
                // raw results.
                voti.aggiungi(Arrotonda3Decimali(mediaVoto, contesto.approssima), casa);
                punti.aggiungi(Arrotonda3Decimali(mediaPunti, contesto.approssima), casa);
                d.testo(col, r, THIS_FILE::testoRisultato(incontro.GolCasa, incontro.GolFuori));
                // The goals are swapped for an away match, so that the colour is judged from this
                // team's side while the text keeps home goals first.
                const int nostri = casa ? incontro.GolCasa : incontro.GolFuori;
                const int loro = casa ? incontro.GolFuori : incontro.GolCasa;
                d.colora(col, r, THIS_FILE::coppiaRisultato(nostri, loro));
            } else {
                d.testo(col, r, QString());
                d.colora(col, r, CoppiaColori::Normale);
            }
        } else {
            for (int riga : {r - 1, r}) {
                d.testo(col, riga, QStringLiteral("?"));
                d.colora(col, riga, CoppiaColori::Normale);
            }
        }
        // Called without a test, and an empty std::function throws when called, so the argument
        // has to hold a callable.
        avanzamento(registro::Avanzamento(m, colonne, 20, 80));
    }
    const RiepilogoSerie figure =
        CalcolaRiepilogoVoti(contesto, voti.casa, voti.fuori, voti.tutte, punti.casa, punti.fuori, punti.tutte);
    // The block is cleared first and filled afterwards; the other way round would wipe the figures
    // just written.
    d.svuotaBloccoStatistiche(c - 25, r - 3, c, r);
    THIS_FILE::scriviFigure(d, figure, r - 3, r - 2);
}

// Looks the name up in `nomi` and reads it only when the pair is missing. What is stored is the
// plain name; upper or lower case is applied on return, so one entry serves both the home and the
// away match against the same team.
QString Registro::avversario(const IncontroSquadra &incontro, bool casa, QHash<QPair<qint32, qint32>, QString> &nomi,
                             std::optional<QHash<qint32, QString>> &nomiDellaLega)
{
    const qint32 id = casa ? incontro.IDFuori : incontro.IDCasa;
    const qint32 lega = casa ? incontro.IDLegaFuori : incontro.IDLegaCasa;
    // The league is part of the key because teams of two leagues may have the same ID.
    auto letto = nomi.constFind({lega, id});
    if (letto == nomi.cend())
        letto = nomi.insert({lega, id}, nomeAvversario(id, lega, nomiDellaLega));
    return casa ? letto->toUpper() : letto->toLower();
}

// A team that cannot be read has an empty name. This league's teams are named from one
// reading of every name, made at the first of them.
QString Registro::nomeAvversario(qint32 id, qint32 lega, std::optional<QHash<qint32, QString>> &nomiDellaLega)
{
    // League 0 stands for this league. The optional tells "names not read yet" from "read and
    // found empty", so the names are read at most once for each optional passed in.
    if (lega == 0) {
        if (!nomiDellaLega)
            nomiDellaLega = NomiFantasquadre(m_db);
        return nomiDellaLega->value(id).trimmed();
    }
    // Each read starts from a fresh record.
    cCacheFantasquadra squadra;
    squadra.IDLega = lega;
    squadra.IDSquadra = id;
    LeggiCacheFantasquadra(m_db, squadra);
    // Braces set a team of another league apart from this league's teams; an empty name comes out
    // as "{}".
    return u'{' + squadra.Nome.trimmed() + u'}';
}

// Like riepilogoSerieA, it needs the player rows written first. For each match it works out the
// averages, marks the line-up if asked, writes the five summary rows and collects the series. Loan
// counts and season figures follow the loop, since they need every column.
void Registro::riepilogoLega(DestinazioneRegistro &d, const SceltaRegistro &scelta, const QList<Giocatore> &rosa,
                             const ContestoVoti &contesto, Lavoro &lavoro, const Avanzamento &avanzamento)
{
    const int r = d.ultimaRiga(), c = d.ultimaColonna();
    const int p = int(rosa.size());
    const int colonne = int(m_stato.IncontriSquadra.size());
    const bool effettive = m_opzioni.RegistroVotiFormEff;
    // Marks need the line-ups, which are looked up only when averages are taken from them.
    const bool marche = effettive && m_opzioni.RegistroVotiMostraEntrati;
    const bool parziali = m_opzioni.RegistroVotiMostraParz;
    const bool ap = contesto.approssima;
    THIS_FILE::SerieRegistro voti, punti, parz, tot;
    QHash<QPair<qint32, qint32>, QString> nomiLetti;
    // Both operands are lvalues of the same type, so this binds to the shared table when there is
    // one, without copying it. Names added here then serve the next builds; otherwise they end
    // with this call.
    QHash<QPair<qint32, qint32>, QString> &nomi = m_letture ? m_letture->nomiAvversari : nomiLetti;
    std::optional<QHash<qint32, QString>> nomiDellaLega;
    // Each column's graded rows of the team's side: from the sides read without grades and
    // the players' seasons, unless a match falls outside the archive's matchdays, whose
    // seasons were not read: then from the loader with grades.
    const int limite = int(lavoro.incontriA.size()) - 1;
    // One choice for all columns: a single match outside 1 to limite sends every column to the
    // loader. With 39 entries in incontriA limite is 38, so a match on matchday 39 is enough.
    const bool dalleStagioni = std::all_of(m_stato.IncontriSquadra.cbegin(), m_stato.IncontriSquadra.cend(),
                                           [limite](const IncontroSquadra &i) {
                                               return i.GiornataDiA >= 1 && i.GiornataDiA <= limite;
                                           });
    std::optional<FormazioniConPunteggio> formazioni;
    if (effettive && !dalleStagioni)
        formazioni = CaricaFormazioniSquadraConPunteggio(m_db, scelta.idSquadra);
    // Gives the graded rows of the team's side in one match, from whichever source was chosen
    // above. A filled `formazioni` is what selects the loader.
    const auto votate = [&](const IncontroSquadra &inc) {
        QList<THIS_FILE::RigaVotata> righe;
        if (formazioni) {
            const QList<RigaFormazioneConPunteggio> lette = formazioni->formazione(inc.ID, scelta.idSquadra);
            for (qsizetype k = 1; k < lette.size(); ++k)   // the loader's unused element 0
                righe.append({lette[k].IDGiocatore, lette[k].Pos, lette[k].Entrato,
                              {CreaPunteggioDaRiga(lette[k]), qint16(lette[k].Ruolo)}});
            return righe;
        }
        // Here r is a line-up row and hides the outer row number r. A match without a stored side
        // gives an empty list.
        for (const RigaLatoSquadra &r : lavoro.lati.value(inc.ID)) {
            // A null result leaves the player out, so ungraded players count neither in the
            // averages nor as a match in the search for marks.
            const cPunteggio *voto = PunteggioDelLato(lavoro.stagioni, lavoro.nomiSquadreA, r.IDGiocatore, inc.GiornataDiA);
            if (voto)
                righe.append({r.IDGiocatore, r.Pos, r.Entrato, {*voto, qint16(r.Ruolo)}});
        }
        return righe;
    };

    for (int m = 1; m <= colonne; ++m) {
        const int col = m + 1;
        const IncontroSquadra &inc = m_stato.IncontriSquadra[m - 1];
        const bool casa = inc.IDCasa == scelta.idSquadra;
        double mediaVoto = 0, mediaPunti = 0;
        // With line-ups the averages cover the players fielded for this match; without them, in
        // the else branch, they cover the column of the whole roster.
        if (effettive) {
            const QList<THIS_FILE::RigaVotata> formazione = votate(inc);
            QList<PunteggioInFormazione> punteggi;
            punteggi.reserve(formazione.size());
            for (const THIS_FILE::RigaVotata &r : formazione)
                punteggi.append(r.voto);
            CalcolaMedieSquadraDaPunteggi(contesto, punteggi, mediaVoto, mediaPunti);
            // Roster entry i - 1 is grid row i, so `rosa` must be in the order in which the rows
            // were written. An empty line-up skips the loop and leaves the cells as they are,
            // rather than greying the whole roster.
            for (int i = 1; marche && !formazione.isEmpty() && i <= p; ++i) {
                const Giocatore &g = rosa[i - 1];
                const auto riga = std::find_if(formazione.cbegin(), formazione.cend(), [&](const THIS_FILE::RigaVotata &f) {
                    return f.IDGiocatore == g.id;
                });
                if (riga == formazione.cend()) {
                    // On the roster but without a graded row in this line-up: the marks are
                    // cleared and the text is dimmed, in a lighter grey where the background is
                    // not white.
                    d.marche(col, i, false, false, false);
                    d.coloreTesto(col, i, d.sfondo(col, i) == grid::colour::White ? grid::colour::Grey
                                                                                   : grid::colour::Silver);
                    continue;
                }
                // Pos picks the mark: 0 sets the first to true, 1 or more sets the second to true,
                // a negative value sets the second to false. The mark that does not apply is
                // passed as nullopt. Entrato is handed on separately.
                d.marche(col, i, riga->Pos == 0 ? std::optional<bool>(true) : std::nullopt,
                         riga->Pos >= 1 ? std::optional<bool>(true)
                                        : riga->Pos < 0 ? std::optional<bool>(false) : std::nullopt,
                         riga->Entrato);
                // A contract year above 100 selects the players whose appearances count as loans.
                // An appearance counts only if the player came on and has a grade above 0 from the
                // chosen sources. The count is part of the marks loop, so it runs only when marks
                // are drawn.
                if (riga->Entrato && g.annoDiContratto > 100) {
                    const ListaStagione &celle = lavoro.punteggi[i - 1];
                    if (celle[m] && CalcolaVotoPerFonti(contesto, *celle[m], scelta.codice) > 0)
                        ++lavoro.prestiti[i - 1];
                }
            }
        } else {
            CalcolaMedieColonna(contesto, lavoro.punteggi, m, lavoro.ruoli, mediaVoto, mediaPunti);
        }
        d.testo(col, r - 3, THIS_FILE::testoMedia(d, mediaVoto, ap));
        d.colora(col, r - 3, CoppiaColori::Normale);
        d.testo(col, r - 2, THIS_FILE::testoMedia(d, mediaPunti, ap));
        d.colora(col, r - 2, CoppiaColori::Normale);

        const double proprioParz = Arrotonda3Decimali(casa ? inc.ParzCasa : inc.ParzFuori, ap);
        const double proprioTot = Arrotonda3Decimali(casa ? inc.TotCasa : inc.TotFuori, ap);
        QString punteggio, avv, risultato;
        // Both flags start false, so a branch that sets neither leaves a plain result cell and
        // keeps the match out of the series.
        bool raccolto = false;
        bool colorato = false;
        if (inc.IDTipo == 2) {
            avv = QStringLiteral("- Riposo -");
        } else if (inc.IDTipo == 3) {
            // Type 3 has neither an opponent's name nor a coloured result. Once played it shows
            // the score on either side, but only the home side enters the series.
            if (inc.Giocato) {
                punteggio = d.testoCifra(proprioTot);
                raccolto = casa;
            } else {
                punteggio = QStringLiteral(" ");
                if (!casa)
                    avv = risultato = QStringLiteral(" ");
            }
        } else {
            avv = avversario(inc, casa, nomi, nomiDellaLega);
            if (inc.Giocato) {
                punteggio = d.testoCifra(proprioTot);
                // The partial is added in brackets only when it differs from the total after
                // rounding: 66.5 against 68.5 is shown, 68.5 against 68.5 is not.
                if (parziali && proprioParz != proprioTot)
                    punteggio += QStringLiteral(" (") + d.testoCifra(proprioParz) + u')';
                risultato = THIS_FILE::testoRisultato(inc.GolCasa, inc.GolFuori);
                colorato = true;
                raccolto = true;
            } else {
                risultato = QStringLiteral(" ");
            }
        }
        d.testo(col, r - 4, punteggio);
        d.colora(col, r - 4, CoppiaColori::Normale);
        d.testo(col, r - 1, avv);
        d.colora(col, r - 1, CoppiaColori::Normale);
        d.testo(col, r, risultato);
        d.colora(col, r,
                 colorato ? THIS_FILE::coppiaRisultato(casa ? inc.GolCasa : inc.GolFuori, casa ? inc.GolFuori : inc.GolCasa)
                          : CoppiaColori::Normale);
        // The four series grow together, so their entries always belong to the same matches. They
        // take the raw values, not the rounded ones written in the cells.
        if (raccolto) {
            voti.aggiungi(mediaVoto, casa);
            punti.aggiungi(mediaPunti, casa);
            parz.aggiungi(casa ? inc.ParzCasa : inc.ParzFuori, casa);
            tot.aggiungi(casa ? inc.TotCasa : inc.TotFuori, casa);
        }
        avanzamento(registro::Avanzamento(m, colonne, 20, 80));
    }

    if (effettive) {
        for (int i = 1; i <= p; ++i) {
            if (lavoro.prestiti[i - 1] <= 0)
                continue;
            // Column c - 11 is the first of the twelve whole-number columns, the appearances. The
            // count is appended to the text already there, 20 with 3 loans becoming "20 [3]", so
            // this must follow the writing of the rows and run once per build.
            const int pr = c - 11;
            d.testoFisso(pr, i, d.testoDi(pr, i) + QStringLiteral(" [") + QString::number(lavoro.prestiti[i - 1]) + u']',
                         true);
        }
    }

    const RiepilogoSerie figure =
        CalcolaRiepilogoVoti(contesto, voti.casa, voti.fuori, voti.tutte, punti.casa, punti.fuori, punti.tutte);
    const RiepilogoSerie squadra =
        CalcolaRiepilogoVotiSquadra(contesto, parz.casa, parz.fuori, parz.tutte, tot.casa, tot.fuori, tot.tutte);
    // Five rows are cleared here, one more than for a Serie A team, because of the score row at r
    // - 4.
    d.svuotaBloccoStatistiche(c - 25, r - 4, c, r);
    // Passing the same row twice sets both halves side by side, in columns c - 25 to c - 12 of the
    // score row. The grade and points figures below take one row each.
    THIS_FILE::scriviFigure(d, squadra, r - 4, r - 4);
    THIS_FILE::scriviFigure(d, figure, r - 3, r - 2);
}

} // namespace qvr
