/*
 * Fills a print sheet with the results of a matchday, and builds the heading, file name and
 * subject that go with it. StampaReportRisultati chooses the entries one after another in
 * RisultatiGiornata, copies the view each choice leaves there, and passes it to the output
 * functions. The row where each side's next block may start is kept in fine, and the larger of the
 * two gives the row of the next match. A counter of teams on the page decides where page breaks
 * go.
 */
#include "matchday/results/ReportRisultati.h"

#include "common/Paths.h"
#include "matchday/results/RisultatiGiornata.h"
#include "output/PrintExtraTime.h"
#include "output/PrintResults.h"
#include "output/PrintSheet.h"
#include "output/PrintSubstitutes.h"
#include "platform/grid/Grid.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

grid::Colour coloreGriglia(quint32 rgb)
{
    return grid::rgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// One side of the match as the window shows it (a Grand Prix team: side 0).
output::TabellinoLato tabellino(const VistaIncontro &v, int lato)
{
    output::TabellinoLato t;
    for (size_t k = 0; k < 11; ++k) {
        const RigaMostrata &r = v.righe[size_t(lato)][k];
        t.ruolo[k] = {r.ruolo, coloreGriglia(r.coloreRuolo)};
        t.nome[k] = {r.nome, coloreGriglia(kColoreNero)};
        t.voto[k] = {r.voto, coloreGriglia(r.coloreVoto)};
        t.modificatore[k] = {r.modif, coloreGriglia(kColoreNero)};
        t.totale[k] = {r.tot, coloreGriglia(r.coloreTot)};
    }
    const FigureLato &f = v.figure[size_t(lato)];
    t.parziale = f.parziale;
    t.fattoreCampo = v.granPremio ? QString() : f.fattoreCampo;
    t.modModulo = f.modulo;
    t.modPortiere = f.portiere;
    t.modDifesa = f.difesa;
    t.modCentrocampo = f.centrocampo;
    t.modAttacco = f.attacco;
    t.totaleSquadra = v.granPremio ? QString() : f.totale;
    t.gol = v.granPremio ? QString() : f.gol;
    // numeriPersonali holds numbers counted from 1, which choose the slot, while the names go by
    // position in the list: with {1, 3}, the second name lands in slot 2.
    for (int i = 0; i < v.numeriPersonali.size(); ++i) {
        const size_t n = size_t(v.numeriPersonali[i] - 1);
        t.personali[n] = v.personali[size_t(lato)][n];
        t.nomiPersonali[n] = v.nomiPersonali[i];
    }
    return t;
}

} // namespace THIS_FILE
} // namespace

int StampaReportRisultati(RisultatiGiornata &risultati, const ContestoVoti &contesto, grid::Grid &sheet,
                          const QList<bool> &incluse, int modello)
{
    sheet.setMaxRows(0);
    sheet.setMaxRows(4);
    const int voci = risultati.NumeroVoci();
    if (voci == 0)
        return sheet.MaxRows();
    output::StampaRisultatiIncontri(sheet, risultati.IncontroVoce(0).GiornataDiA);
    int riga = 3;
    int pagina = 0;
    bool destra = false;      // the Grand Prix slot
    int coppia = 0;           // the top of the current Grand Prix pair
    int intestazione = 3;     // the heading line of the match, or of the Grand Prix pair, being printed
    // Holds, per side, the row after the empty one that closes its block: with {20, 23} the match
    // ends at row 21 and the next begins at 23.
    std::array<int, 2> fine{};
    // From the heading line to the last row of either side: one empty row follows each.
    const auto bloccoIncontro = [&] {
        output::keepOnOnePage(sheet, intestazione, std::max(fine[0], fine[1]) - 2, output::kRigheIntestazioneIncontro);
    };
    const auto interruzione = [&sheet](bool aggiungi) {
        if (aggiungi)
            sheet.setMaxRows(sheet.MaxRows() + 1);
        sheet.setRow(sheet.MaxRows());
    };
    for (int p = 0; p < voci; ++p) {
        if (!incluse.isEmpty() && (p >= incluse.size() || !incluse[p]))
            continue;
        const bool ultima = p == voci - 1;
        const RigaIncontro m = risultati.IncontroVoce(p);
        const bool granPremio = m.IDTipo == 3;
        if (!(granPremio && destra)) {
            output::StampaIntestazioneRisultati(sheet, riga, m.NomeCompetizione.trimmed(), m.DescGiornata);
            intestazione = riga;
        }
        ++riga;
        if (!granPremio) {
            output::StampaVotiIncontro(sheet, riga, m.NomeCasa.trimmed(), 0);
            output::StampaVotiIncontro(sheet, riga, m.NomeFuori.trimmed(), 1);
            riga += 2;
            // Vista, Esito and Formazione speak of the entry last chosen, so Scegli must come
            // before them.
            if (!risultati.Scegli(p))
                return -1;
            const VistaIncontro &v = risultati.Vista();
            const EsitoIncontro &e = risultati.Esito();
            for (int lato : {0, 1})
                fine[size_t(lato)] = output::StampaTabellino(sheet, riga, lato, THIS_FILE::tabellino(v, lato));
            const EsitoScontroDiretto &s = e.scontro;
            if (s.Supplementari) {
                for (int lato : {0, 1})
                    fine[size_t(lato)] = output::StampaSupplementari(
                        sheet, fine[size_t(lato)], lato, risultati.Formazione(lato), s.supplementari.posti[size_t(lato)],
                        lato == 0 ? risultati.FattoreCampoSupplementari() : 0, s.supplementari.gol[size_t(lato)]);
                if (s.Rigori)
                    for (int lato : {0, 1})
                        fine[size_t(lato)] =
                            output::StampaRigori(sheet, fine[size_t(lato)], lato, risultati.Formazione(lato),
                                                 s.rigori.calci[size_t(lato)], s.rigori.gol[size_t(lato)]);
            }
            if (modello > 0) {
                const output::RegoleVotoStampa regole = output::RegoleVotoStampa::daCompetizione(
                    risultati.Competizione(), risultati.UtilizzaTutti6(), m.GiornataDiA);
                for (int lato : {0, 1})
                    fine[size_t(lato)] = output::StampaSostituzioni(contesto, sheet, fine[size_t(lato)], lato,
                                                                    risultati.Formazione(lato), regole,
                                                                    s.posti.PostiInCampo[size_t(lato)], modello);
            }
            // Closes a pair left with one team, so that the next Grand Prix team starts a new one
            // on the left.
            destra = false;
            bloccoIncontro();
            // With the bench printed, each match ends its page here, and the counter, back at 0,
            // reaches just 2 below, so the second break does not follow.
            if (modello > 0) {
                interruzione(true);
                sheet.setRowPageBreak(true);
                pagina = 0;
            }
            pagina += 2;
            riga = std::max(fine[0], fine[1]);
            // Each match counts as two teams, so two matches fill a page: 2, then 4. No break is
            // set after the last entry, as no match follows it.
            if (pagina >= 4) {
                interruzione(true);
                if (!ultima) {
                    sheet.setRowPageBreak(true);
                    pagina = 0;
                }
            }
            continue;
        }
        // A Grand Prix team: two side by side on the rows of one pair.
        if (!risultati.Scegli(p))
            return -1;
        const int lato = destra ? 1 : 0;
        int inizio = riga;
        if (!destra) {
            output::StampaVotiIncontro(sheet, inizio, m.NomeCasa.trimmed(), 0);
            coppia = inizio;
        } else {
            // The first team moved riga to the end of its block; the second goes back up to the
            // row of the pair's names.
            inizio = riga = coppia;
            output::StampaVotiIncontro(sheet, inizio, m.NomeCasa.trimmed(), 1);
        }
        riga += 2;
        inizio = destra ? coppia + 2 : riga;
        if (destra)
            riga = coppia + 2;
        const VistaIncontro &v = risultati.Vista();
        // In the view a Grand Prix team is side 0 whichever half it is printed in; lato picks the
        // half of the sheet.
        fine[size_t(lato)] = output::StampaTabellino(sheet, inizio, lato, THIS_FILE::tabellino(v, 0), true);
        destra = !destra;
        if (modello > 0) {
            const output::RegoleVotoStampa regole = output::RegoleVotoStampa::daCompetizione(
                risultati.Competizione(), risultati.UtilizzaTutti6(), m.GiornataDiA);
            fine[size_t(lato)] = output::StampaSostituzioni(contesto, sheet, fine[size_t(lato)], lato,
                                                            risultati.Formazione(0), regole,
                                                            risultati.Esito().postiGranPremio, modello);
            // destra was flipped above, so false means the pair has just got its second team;
            // breaking after the first would split the pair.
            if (!destra) {
                interruzione(true);
                sheet.setRowPageBreak(true);
                pagina = 0;
            }
        }
        // The pair shares its heading line and rows; its block grows with its second team.
        bloccoIncontro();
        ++pagina;
        // After a first team, fine[1] still holds the row of an earlier block, which lies higher,
        // so the larger value is fine[0].
        riga = std::max(fine[0], fine[1]);
        if (pagina >= 6) {
            interruzione(false);
            if (!ultima) {
                sheet.setRowPageBreak(true);
                pagina = 0;
            }
        }
    }
    // riga is the next free row, so the sheet is cut just above it. If no entry was included it is
    // still 3 and two rows remain.
    sheet.setMaxRows(riga - 1);
    return sheet.MaxRows();
}

void PreparaFoglioReport(grid::Grid &sheet)
{
    static const double larghezze[] = {1, 3, 16, 5, 12, 5, 1, 3, 16, 5, 12, 5, 1};
    output::PreparaFoglioSemplice(sheet, larghezze);
}

QString IntestazioneRisultati(const QString &nomeLega, const QString &anno, const QString &stagione)
{
    // Each value is closed by /fb0 so that bold does not run into the text after it.
    return QStringLiteral("/fi0 - Risultati /fb1") + nomeLega.trimmed() + QStringLiteral("/fb0 anno /fb1") + anno.trimmed()
        + QStringLiteral("/fb0, Stagione /fb1") + stagione.trimmed() + QStringLiteral("/fb0");
}

QString NomeFileRisultati(const QString &nomeLega, qint16 giornata, const QString &estensione)
{
    // Only the league's name is made fit for a file; estensione is added as given and must bring
    // its own dot, as in "Alfa_Risultati5.pdf".
    return NomeFileValido(nomeLega).trimmed() + QStringLiteral("_Risultati") + QString::number(giornata) + estensione;
}

QString OggettoRisultati(const QString &nomeLega, qint16 giornata)
{
    // The name is put in last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("Risultati incontri giornata %1 [%2]").arg(giornata).arg(nomeLega.trimmed());
}

} // namespace qvr
