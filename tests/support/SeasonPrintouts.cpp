/*
 * Computes a Serie A matchday's matches and lays out two printouts on a grid: the results and the
 * team rosters. For the results, calcola() turns the engine's outcomes into records with
 * ready-made texts and colours, and StampaRisultatiGiornata places them, carrying the next free
 * row from block to block. For the rosters, RoseStagione gathers the data and StampaRoseStagione
 * prints it. PreparaFoglioRisultati must set up the columns before the results are printed, while
 * the roster printout sets up its own.
 */
#include "tests/support/SeasonPrintouts.h"

#include "db/records/cCompetizione.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "db/records/cTesserato.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/LeagueSettings.h"
#include "db/teams/Ledger.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "output/PrintExtraTime.h"
#include "output/PrintSheet.h"
#include "platform/grid/Grid.h"
#include "tests/support/Season.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace qvr::test {

using namespace grid;
using output::CellaVisualizzata;
using output::TabellinoLato;

namespace {

// Decides both whether the home factor appears in the summary and whether the home side gets one
// in extra time. Types outside these four have none.
bool conFattoreCampo(qint32 tipo)
{
    return tipo == IncontroNormale || tipo == AndataEliminazione || tipo == RitornoEliminazione
           || tipo == PartitaSeccaFattoreCampo;
}

Colour coloreVoto(double voto)
{
    return voto >= 6 ? colour::Green : colour::DarkRed;
}

// The eleven places of a side as the results window shows them.
void postiInTabellino(const FormazioneCalcolo &righe, const PostiLato &posti, TabellinoLato &t)
{
    // Places count from 1 in PostiLato and from 0 in the arrays of the match sheet, hence s and i.
    for (int s = 1; s <= kPostiInCampo; ++s) {
        const PostoInCampo &p = posti[size_t(s)];
        const size_t i = size_t(s - 1);
        // Riga is a 1-based row number and this list has no empty first element, so row 1 is
        // righe[0]. A number out of range falls through to the official reserve or the dashes.
        if (p.Riga >= 1 && p.Riga <= righe.size()) {
            const GiocatoreCalcolo &g = righe[p.Riga - 1];
            t.ruolo[i] = {LetteraRuolo(g.Ruolo), output::roleColour(g.Ruolo)};
            t.nome[i] = {g.Nome, colour::Black};
            if (g.conVoto) {
                t.voto[i] = {numberText(g.voto.valore), coloreVoto(g.voto.valore)};
                // The modifier is what the events added to the grade: a grade of 6.5 with 9.5
                // points shows 3.
                t.modificatore[i] = {numberText(g.punti.valore - g.voto.valore), colour::Black};
                t.totale[i] = {numberText(g.punti.valore), coloreVoto(g.punti.valore)};
            } else {
                // Without a grade the modifier cell stays unset.
                t.voto[i] = t.totale[i] = {QStringLiteral("s.v."), colour::Black};
            }
        } else if (p.Stato >= PostoUfficioP && p.Stato <= PostoUfficioA) {
            // Relies on the official reserve states being consecutive in role order: PostoUfficioP
            // gives role 1, the next state role 2.
            t.ruolo[i] = {LetteraRuolo(p.Stato - PostoUfficioP + 1), colour::Black};
            t.nome[i] = {QStringLiteral("Ris. d'ufficio"), colour::Black};
        } else {
            t.nome[i] = {QStringLiteral("-----"), colour::Black};
        }
    }
}

// Copies one side's partial, modifiers, total and goals as text. Without a home factor its field
// stays unset, which differs from printing a zero.
void riepilogo(const RisultatoLato &l, bool fattoreCampo, TabellinoLato &t)
{
    t.parziale = numberText(l.ParzialeSquadra);
    if (fattoreCampo)
        t.fattoreCampo = numberText(l.FattoreCampo);
    t.modPortiere = numberText(l.ModPortiere);
    t.modDifesa = numberText(l.ModDifesa);
    t.modCentrocampo = numberText(l.ModCentrocampo);
    t.modAttacco = numberText(l.ModAttacco);
    t.modModulo = numberText(l.ModModulo);
    t.totaleSquadra = numberText(l.TotaleSquadra);
    t.gol = QString::number(l.Gol);
}

// A hidden print sheet as its owner designs it: a column per width, no headers, no grid
// lines, texts running over empty neighbours.
void foglioDiStampa(Grid &sheet, std::initializer_list<double> larghezze)
{
    // The columns must exist before their widths are set; they are numbered from 1, so c is raised
    // before use.
    sheet.setMaxCols(int(larghezze.size()));
    sheet.setDisplayColHeaders(false);
    sheet.setDisplayRowHeaders(false);
    sheet.setGridShowHoriz(false);
    sheet.setGridShowVert(false);
    sheet.setPrintGrid(false);
    sheet.setAllowCellOverflow(true);
    int c = 0;
    for (double larghezza : larghezze)
        sheet.setColWidth(++c, larghezza);
}

QByteArray magliaDiProva()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The grade evaluator is built from m_contesto, so the context must stay declared before it in the
// class: members are initialised in declaration order.
RisultatiStagione::RisultatiStagione(Season &stagione)
    : m_stagione(stagione)
    , m_contesto(ContestoDaLega(stagione.db(), stagione.f.competizioni, false))
    , m_valutazione(std::make_unique<ValutazioneDaVoti>(m_contesto))
{
}

// Defined here because the header only forward-declares ValutazioneDaVoti, and unique_ptr needs
// the complete type to delete it.
RisultatiStagione::~RisultatiStagione() = default;

QList<IncontroDaStampare> RisultatiStagione::calcola(qint16 giornataDiA)
{
    LeagueDb &db = m_stagione.db();
    CalcoloIncontri calcolo(db, *m_valutazione);
    const QList<EsitoIncontro> esiti = calcolo.CalcolaGiornata(giornataDiA);
    // One read brings the line-ups of the whole matchday; the loop then picks them by match and
    // team.
    const FormazioniConPunteggio formazioni = CaricaFormazioniGiornataConPunteggio(db, giornataDiA);

    QList<IncontroDaStampare> incontri;
    for (const EsitoIncontro &e : esiti) {
        // A match with an error gets no entry, so the list can be shorter than the outcomes.
        if (e.errore)
            continue;
        IncontroDaStampare m;
        m.incontro = e.incontro;
        m.granPremio = e.granPremio;
        cCompetizione c;
        c.ID = e.incontro.IDCompetizione;
        // The ID set above selects the competition; its voting rules and extra-time factor are
        // used below.
        LeggiCompetizione(db, c);
        m.regole = output::RegoleVotoStampa::daCompetizione(c, m_contesto.utilizzaTutti6, giornataDiA);
        m.righe[0] = formazioni.formazione(e.incontro.ID, e.incontro.IDCasa);
        if (e.granPremio) {
            m.posti[0] = e.postiGranPremio;
            postiInTabellino(e.righe[0], e.postiGranPremio, m.tabellini[0]);
            // A Grand Prix team has no opponent and no summary: its total goes in the partial's
            // field, and side 1 keeps its defaults.
            m.tabellini[0].parziale = numberText(e.totaleGranPremio);
        } else {
            m.righe[1] = formazioni.formazione(e.incontro.ID, e.incontro.IDFuori);
            const EsitoScontroDiretto &s = e.scontro;
            for (int lato : {0, 1}) {
                m.posti[size_t(lato)] = s.posti.PostiInCampo[size_t(lato)];
                postiInTabellino(e.righe[size_t(lato)], m.posti[size_t(lato)], m.tabellini[size_t(lato)]);
                riepilogo(s.lati[size_t(lato)], conFattoreCampo(e.incontro.IDTipo), m.tabellini[size_t(lato)]);
            }
            m.supplementari = s.Supplementari;
            m.rigori = s.Rigori;
            m.voci = s.supplementari.posti;
            m.golSupplementari = s.supplementari.gol;
            // Only the home side, element 0, can have an extra-time factor; the visitors' is 0.
            m.fattoreSupplementari = {conFattoreCampo(e.incontro.IDTipo) ? c.FattoreCampoSupple : 0, 0};
            m.calci = s.rigori.calci;
            m.golRigori = s.rigori.gol;
        }
        incontri.append(m);
    }
    return incontri;
}

void PreparaFoglioRisultati(Grid &sheet)
{
    foglioDiStampa(sheet, {1, 3, 16, 5, 12, 5, 1, 3, 16, 5, 12, 5, 1});
}

int StampaRisultatiGiornata(const ContestoVoti &contesto, Grid &sheet, const QList<IncontroDaStampare> &incontri,
                            int modello)
{
    // Going down to no rows first drops what an earlier printout left. With no matches the sheet
    // keeps these four rows and gets no title.
    sheet.setMaxRows(0);
    sheet.setMaxRows(4);
    if (incontri.isEmpty())
        return sheet.MaxRows();
    output::StampaRisultatiIncontri(sheet, incontri.first().incontro.GiornataDiA);
    // Model 1 gives mode 0, model 2 mode 1 and model 3 mode 2.
    const int modo = modello - 1; // the substitutes' mode; 0: not printed
    int prossima = 3;
    int scontri = 0, granPremi = 0;
    int inizioCoppia = 0;
    bool sinistraAperta = false; // a Grand Prix team waits on the left for its pair
    std::array<int, 2> fine{};
    // Adds a row at the bottom and puts a page break on it, except after the last match, where a
    // break would have nothing to separate.
    auto salto = [&](bool ultimo) {
        sheet.setMaxRows(sheet.MaxRows() + 1);
        if (!ultimo) {
            sheet.setRow(sheet.MaxRows());
            sheet.setRowPageBreak(true);
        }
    };
    for (qsizetype i = 0; i < incontri.size(); ++i) {
        const IncontroDaStampare &m = incontri[i];
        const bool ultimo = i == incontri.size() - 1;
        if (m.granPremio) {
            // Grand Prix teams go in pairs, side by side on the same rows; a team the list
            // does not follow with another one stays alone.
            const int lato = sinistraAperta ? 1 : 0;
            if (lato == 0) {
                output::StampaIntestazioneRisultati(sheet, prossima, m.incontro.NomeCompetizione,
                                                    m.incontro.DescGiornata);
                // Remembered for the right-hand team, which must start on the same row although
                // prossima has by then moved below the left-hand one.
                inizioCoppia = prossima + 1;
            }
            output::StampaVotiIncontro(sheet, inizioCoppia, m.incontro.NomeCasa, lato);
            int r = output::StampaTabellino(sheet, inizioCoppia + 2, lato, m.tabellini[0], true);
            if (modo > 0)
                r = output::StampaSostituzioni(contesto, sheet, r, lato, m.righe[0], m.regole, m.posti[0], modo);
            fine[size_t(lato)] = r;
            // Called again for the right-hand team, so the kept range covers the longer of the
            // two. While only the left one is printed, fine[1] may still hold a row of an earlier
            // block, higher up the sheet, so the maximum ignores it.
            output::keepOnOnePage(sheet, inizioCoppia - 1, std::max(fine[0], fine[1]) - 2,
                                  output::kRigheIntestazioneIncontro);
            ++granPremi;
            // The order of the tests matters: ultimo is checked before the next element is read,
            // so i + 1 stays inside the list.
            const bool chiusa = lato == 1 || ultimo || !incontri[i + 1].granPremio;
            sinistraAperta = !chiusa;
            prossima = lato == 1 ? std::max(fine[0], fine[1]) : r;
            // Breaks come only after a closed pair, never between its halves. With substitutes
            // each pair ends its page; without them a break follows when the count reaches a
            // multiple of 6, that is three full pairs.
            if (chiusa && (modo > 0 || granPremi % 6 == 0))
                salto(ultimo);
            continue;
        }
        output::StampaIntestazioneRisultati(sheet, prossima, m.incontro.NomeCompetizione, m.incontro.DescGiornata);
        const int intestazione = prossima;
        ++prossima;
        output::StampaVotiIncontro(sheet, prossima, m.incontro.NomeCasa, 0);
        // The visitors of a head-to-head match pass -1 here, while 1 is what the right-hand team
        // of a Grand Prix pair passes. The blocks below use 1 for the visitors.
        output::StampaVotiIncontro(sheet, prossima, m.incontro.NomeFuori, -1);
        prossima += 2;
        for (int lato : {0, 1}) {
            const size_t k = size_t(lato);
            // Each block returns the row where the next one of the same side starts, so a side's
            // blocks stack up without regard to the other side.
            int r = output::StampaTabellino(sheet, prossima, lato, m.tabellini[k]);
            if (m.supplementari)
                r = output::StampaSupplementari(sheet, r, lato, m.righe[k], m.voci[k], m.fattoreSupplementari[k],
                                                m.golSupplementari[k]);
            if (m.rigori)
                r = output::StampaRigori(sheet, r, lato, m.righe[k], m.calci[k], m.golRigori[k]);
            if (modo > 0)
                r = output::StampaSostituzioni(contesto, sheet, r, lato, m.righe[k], m.regole, m.posti[k], modo);
            fine[k] = r;
        }
        // The sides can differ in length, for instance in their substitutes; the next match starts
        // below the longer one.
        prossima = std::max(fine[0], fine[1]);
        output::keepOnOnePage(sheet, intestazione, prossima - 2, output::kRigheIntestazioneIncontro);
        ++scontri;
        // One match to a page with substitutes, two without.
        if (modo > 0 || scontri % 2 == 0)
            salto(ultimo);
    }
    // prossima is the first free row, so the sheet ends just above it, whatever rows the breaks
    // added.
    sheet.setMaxRows(prossima - 1);
    return sheet.MaxRows();
}

// Builds the printout data in memory: players move between the lists of d only, and nothing is
// written to the league. The lists read from storage carry an unused element 0, so loops start at
// 1.
QList<output::StampaRosaDati> RoseStagione(LeagueDb &db)
{
    cLega lega;
    LeggiLega(db, lega);
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db, squadre);
    const QByteArray maglia = magliaDiProva();
    QList<output::StampaRosaDati> dati;
    for (qsizetype s = 1; s < squadre.size(); ++s) {
        output::StampaRosaDati d;
        d.idSquadra = squadre[s].ID;
        d.maglia = maglia;
        CaricaRosa(db, d.idSquadra, d.rosa);
        // Gives the two lists the same unused first element as the roster.
        d.svincolati = {RigaRosa{}};
        d.infortunati = {RigaRosa{}};
        // Takes seven players off the end of the roster, so 25 leave 18. The first five are
        // released, the next two injured; a short roster stops at its unused element. Inserting at
        // 1 keeps them in roster order.
        for (int k = 0; k < 7 && d.rosa.size() > 1; ++k) {
            RigaRosa v = d.rosa.takeLast();
            if (k < 5) {
                v.CostoCess = v.CostoAcq / 2;
                d.svincolati.insert(1, v);
            } else {
                // k is 5 or 6 here, so the injuries start at 15 and 16.
                v.InizioInfortunio = qint16(10 + k);
                d.infortunati.insert(1, v);
            }
        }
        ListaMovimentiBilancio(db, d.idSquadra, d.bilancio);
        qint32 crediti = squadre[s].CreditiBonus + lega.CreditiTotali;
        // Ledger entries are signed: with 250 total credits, a bonus of 10 and entries of -100 and
        // -40, 120 are left.
        for (qsizetype i = 1; i < d.bilancio.size(); ++i)
            crediti += d.bilancio[i].Crediti;
        d.creditiResidui = crediti;
        dati.append(d);
    }
    return dati;
}

int StampaRoseStagione(LeagueDb &db, Grid &sheet, const QList<output::StampaRosaDati> &squadre, bool estesa)
{
    foglioDiStampa(sheet, {1, 14, 16, 16, 12, 7, 7, 16});
    sheet.setMaxRows(0);
    sheet.setMaxRows(1);
    int riga = 1;
    for (qsizetype s = 0; s < squadre.size(); ++s) {
        const bool ultima = s == squadre.size() - 1;
        // Each roster returns the row where the next begins; estesa picks the full layout over the
        // contracts one.
        riga = estesa ? output::StampaRosa(db, sheet, squadre[s], riga, ultima, true, true)
                      : output::StampaRosaContratti(db, sheet, squadre[s], riga, ultima, true, true);
    }
    return sheet.MaxRows();
}

} // namespace qvr::test
