// The player rows of the register: the 26 season figures and the matchday cells of one
// player, written by every build and again by the refresh of that row after a grade edit.
#include "matchday/register/LavoroRegistro.h"

#include "common/Numbers.h"
#include "common/settings/Opzioni.h"
#include "db/archive/GradeLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/SerieARecords.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/grades/RegisterFigures.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/TestiRegistro.h"

namespace qvr {

// Roles outside 1 to 4 give nullopt, which leaves the choice of a colour to the caller.
std::optional<grid::Colour> ColorePulsante(qint16 ruolo)
{
    switch (ruolo) {
    case 1: return grid::colour::Olive;
    case 2: return grid::colour::Green;
    case 3: return grid::colour::DarkRed;
    case 4: return grid::colour::Navy;
    default: return std::nullopt;
    }
}

namespace {
namespace THIS_FILE {

// Tells which set of option thresholds applies to a figure; Nessuna is for those never coloured,
// such as deviation, trend, lowest and highest.
enum class Soglie { Nessuna, MV, FM };

// Threshold colouring of an average; a role outside 1-4 has no thresholds and stays plain.
CoppiaColori coppiaMedia(const Opzioni &o, Soglie soglie, qint16 ruolo, double v)
{
    if (soglie == Soglie::Nessuna || ruolo < 1 || ruolo > 4)
        return CoppiaColori::Normale;
    // The option arrays start at 0 and the roles at 1, so role 3 reads entry 2. The range test
    // above has to come first.
    const int i = ruolo - 1;
    if (soglie == Soglie::MV)
        return registro::CoppiaSoglie(o.MVVerdeSeMaggioreDi[i], o.MVAzzurroSeMaggioreDi[i], o.MVRossoSeMinoreDi[i], v);
    return registro::CoppiaSoglie(o.FMVerdeSeMaggioreDi[i], o.FMAzzurroSeMaggioreDi[i], o.FMRossoSeMinoreDi[i], v);
}

// The colour of a matchday cell: the fantasy points of the day against the role's
// thresholds; a goalkeeper without a grade stays plain.
CoppiaColori coppiaGiornata(const Opzioni &o, const ContestoVoti &contesto, const cPunteggio &p, qint16 ruolo,
                            qint16 codice)
{
    const double punti = CalcolaFantapuntiFonti(contesto, p, ruolo, codice);
    // Points of -1 or 0 leave the cell plain before any threshold is looked at; the role test
    // keeps values outside 1 to 4 away from the threshold choice.
    if (punti == -1.0 || punti == 0.0 || ruolo < 1 || ruolo > 4)
        return CoppiaColori::Normale;
    const double voto = CalcolaVotoPerFonti(contesto, p, codice);
    // Only role 1 needs a valid grade to be coloured. The other roles are coloured by their points
    // even when the grade itself is not valid.
    if (VotoValido(voto) || ruolo != 1)
        return ScegliCoppiaVoto(o, ruolo, punti);
    return CoppiaColori::Normale;
}

// A slot without a grade record reads as the record of a matchday not yet graded.
const cPunteggio &record(const ListaStagione &stagione, int giornata)
{
    // Static because the function returns a reference: a local record would be gone by the time
    // the caller reads it. The other reference returned points into `stagione` and holds only
    // while that list is unchanged.
    static const cPunteggio vuoto;
    if (giornata < 0 || giornata >= stagione.size() || !stagione[giornata])
        return vuoto;
    return *stagione[giornata];
}

} // namespace THIS_FILE
} // namespace

void ScriviStatisticheRegistro(DestinazioneRegistro &d, int riga, qint16 ruolo, const FigureRegistro &f,
                               bool approssima, const Opzioni &opzioni)
{
    const int c = d.ultimaColonna();
    // The array order is the column order, from Presenze at c - 11 to Esp at c. riepilogoLega adds
    // its loan count to column c - 11, so Presenze has to stay first.
    const qint16 interi[] = {f.Presenze, f.Affidabilita, f.GolFatti, f.GolFattiSuRigore, f.GolSubiti,
                             f.GolSubitiSuRigore, f.Assist, f.Autogol, f.RigSba, f.RigPar, f.Amm, f.Esp};
    for (int k = 11; k >= 0; --k) {
        d.intero(c - 11 + k, riga, interi[k]);
        d.colora(c - 11 + k, riga, CoppiaColori::Normale);
    }
    // A lowest value still at its search start means nothing counted.
    const double minFM = f.MinFM == 1000 ? 0 : f.MinFM;
    // Turning the start value into 0 makes the cell show dashes through the zero test below,
    // instead of a lowest grade of 1000.
    const double minMV = f.MinMV == 1000 ? 0 : f.MinMV;
    struct Figura
    {
        double valore;
        bool sempre; // deviation and trend: the number, zero included
        THIS_FILE::Soglie soglie;
    };
    // Seven grade figures for columns c - 25 to c - 19, then seven points figures for c - 18 to c
    // - 12, in the order that scriviFigure uses in the summary rows, so both line up under the
    // same titles.
    const Figura figure[] = {
        {f.MVC, false, THIS_FILE::Soglie::MV},   {f.MVF, false, THIS_FILE::Soglie::MV},    {f.MVT, false, THIS_FILE::Soglie::MV},
        {f.DevStMV, true, THIS_FILE::Soglie::Nessuna}, {f.AndamentoMV, true, THIS_FILE::Soglie::Nessuna},
        {minMV, false, THIS_FILE::Soglie::Nessuna}, {f.MaxMV, false, THIS_FILE::Soglie::Nessuna},
        {f.FMC, false, THIS_FILE::Soglie::FM},   {f.FMF, false, THIS_FILE::Soglie::FM},    {f.FMT, false, THIS_FILE::Soglie::FM},
        {f.DevStFM, true, THIS_FILE::Soglie::Nessuna}, {f.AndamentoFM, true, THIS_FILE::Soglie::Nessuna},
        {minFM, false, THIS_FILE::Soglie::Nessuna}, {f.MaxFM, false, THIS_FILE::Soglie::Nessuna},
    };
    for (int k = 13; k >= 0; --k) {
        const int col = c - 25 + k;
        const Figura &x = figure[k];
        // A zero average, lowest or highest stands for nothing counted and becomes dashes; a
        // deviation or trend of 0 is a real result and is written as a number.
        if (!x.sempre && x.valore == 0) {
            d.trattini(col, riga);
            d.colora(col, riga, CoppiaColori::Normale);
            continue;
        }
        d.decimale(col, riga, Arrotonda3Decimali(x.valore, approssima));
        // The text is rounded but the thresholds are tested on the unrounded value, so a figure
        // just under a threshold may read as equal to it and still get the lower colour.
        d.colora(col, riga, THIS_FILE::coppiaMedia(opzioni, x.soglie, ruolo, x.valore));
    }
}

// Sorts the matchdays into home and away by the club the player had on each one, so a change of
// club during the season is followed. If entry 3 of `squadre` is club 5 and club 5 plays at home
// that day, 3 goes into `casa`.
void GiornateCasaFuori(const QList<qint32> &squadre, const QList<QList<cIncontraInA>> &incontriA, QList<qint16> &casa,
                       QList<qint16> &fuori)
{
    casa.clear();
    fuori.clear();
    // Entry 0 is unused in both lists, and the shorter list ends the loop. A club of 0 means none
    // for that matchday, which is skipped.
    for (qsizetype g = 1; g < squadre.size() && g < incontriA.size(); ++g) {
        const qint32 squadra = squadre[g];
        if (squadra == 0)
            continue;
        for (const cIncontraInA &i : incontriA[g]) {
            if (i.IDCasa == squadra)
                casa.append(qint16(g));
            if (i.IDFuori == squadra)
                fuori.append(qint16(g));
        }
    }
}

void Registro::scriviRiga(DestinazioneRegistro &d, int riga, qint16 ruolo, qint16 codice, const ListaStagione &stagione,
                          const FigureRegistro &figure, const ContestoVoti &contesto, Lavoro *lavoro)
{
    ScriviStatisticheRegistro(d, riga, ruolo, figure, contesto.approssima, m_opzioni);
    const int colonneGiornata = int(m_stato.GiornataColonna.size()) - 2;
    for (int j = 1; j <= colonneGiornata; ++j) {
        // Column j + 1 tells which matchday to read. For a fantasy team this need not be j: its
        // third match may fall on matchday 7.
        const cPunteggio &p = THIS_FILE::record(stagione, m_stato.GiornataColonna[j + 1]);
        // Only a build passes working tables, already sized for this row and column. They are
        // filled by column j, not by matchday, and an ungraded slot receives an empty record, so
        // the summaries find an entry for each column.
        if (lavoro) {
            lavoro->punteggi[riga - 1][j] = p;
            lavoro->ruoli[riga - 1][j] = ruolo;
        }
        d.testoFisso(j + 1, riga, registro::TestoCellaGiornata(contesto, p, ruolo, codice), false);
        d.colora(j + 1, riga, THIS_FILE::coppiaGiornata(m_opzioni, contesto, p, ruolo, codice));
    }
}

EsitoRigaRegistro Registro::AggiornaRigaGiocatore(DestinazioneRegistro &d, int riga, qint16 codice,
                                          const ContestoVoti &contesto)
{
    // A row that holds no player is answered as Riscritta with nothing written, so the caller does
    // not start a rebuild for it.
    if (riga < 1 || riga > m_stato.lstID.size())
        return EsitoRigaRegistro::Riscritta;
    // The columns must still be the archive's matchdays or the team's matches.
    const int colonneGiornata = d.ultimaColonna() - registro::kColonneStatisticheTotali - 1;
    bool adatte = m_stato.colonneValide && colonneGiornata == m_stato.GiornataColonna.size() - 2;
    const int ultima = UltimaGiornataDiA(m_db);
    if (adatte && m_stato.chkA) {
        // A Serie A register has one column per matchday, so the last matchday must equal the
        // column count: 38 columns no longer fit once the archive reaches 39.
        adatte = ultima == colonneGiornata;
    } else if (adatte) {
        QList<IncontroSquadra> incontri;
        ListaIncontriFantasquadra(m_db, incontri, m_stato.idSquadra);
        // The sizes are compared first because the loop indexes both lists. Matches are then
        // compared in order, by ID and matchday, so a mere change of order also asks for a
        // rebuild.
        adatte = incontri.size() == m_stato.IncontriSquadra.size();
        for (qsizetype m = 0; adatte && m < incontri.size(); ++m)
            adatte = incontri[m].ID == m_stato.IncontriSquadra[m].ID
                     && incontri[m].GiornataDiA == m_stato.IncontriSquadra[m].GiornataDiA;
    }
    // Leaves before redrawing is switched off, so this exit has nothing to restore.
    if (!adatte)
        return EsitoRigaRegistro::ColonneCambiate;

    d.ridisegno(false);
    cGiocatoreA giocatore;
    giocatore.ID = m_stato.lstID[riga - 1].toInt();
    LeggiGiocatoreA(m_db, giocatore);
    ListaStagione stagione;
    ListaPunteggiGiocatore(m_db, giocatore.ID, stagione, ultima);
    // The role comes from the player's record as read now, not from the last build, and decides
    // both the figures and the colours.
    const qint16 ruolo = qint16(giocatore.Ruolo);
    const FigureRegistro f = CalcolaStatisticheRegistro(m_db, contesto, giocatore.ID, stagione, codice, ruolo);
    // No working tables are passed: the summary rows are not worked out again here.
    scriviRiga(d, riga, ruolo, codice, stagione, f, contesto, nullptr);
    d.ridisegno(true);
    return EsitoRigaRegistro::Riscritta;
}

} // namespace qvr
