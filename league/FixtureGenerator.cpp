/*
 * Turns a group type and format into rows of fantasy matchdays, moves those rows between grids and
 * finally writes them as matchdays and pairings. GeneraGiornate fills giornate, LegaGiornate may
 * tie its rows to stored matchdays, AssegnaGiornate carries them to serieA, and
 * MemorizzaGiornateGenerate stores what it finds there; SciogliGiornate and RiprendiGiornate undo
 * the two middle steps. All state between the steps lives in the grids: an empty label means a
 * free row, the label's colour marks a tie, row data remembers the row a matchday came from, and
 * hidden columns carry the rest. A row must therefore move with its label, colour and columns
 * together.
 */
#include "league/FixtureGenerator.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "league/GrigliaIntera.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Ui.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace qvr {

namespace cg = colonnaGenerata;

namespace {
namespace THIS_FILE {

// The row kinds.
enum : int { Andata = 1, Ritorno = 2, Neutro = 3, GranPremio = 4, PrimaSfida = 5, SecondaSfida = 6, Secca = 7 };

// What one leg adds to its rows: the text that follows the matchday number in the label, and the
// row kind that later decides which pairings are stored.
struct Fase
{
    const char *suffisso;
    int tipoRiga;
};

// The suffix starts with the ordinal ending, so number 3 and code "A" give "3a Camp. (Andata)".
// Numbered legs such as A1 and A2 differ only in their text and share one row kind. A code that
// isn't in the table gives a null suffix and kind 0.
Fase fase(const char *codice)
{
    static const QHash<QString, Fase> fasi{
        {QStringLiteral("A"), {"a Camp. (Andata)", Andata}},
        {QStringLiteral("R"), {"a Camp. (Ritorno)", Ritorno}},
        {QStringLiteral("N"), {"a Camp. (Campo Neutro)", Neutro}},
        {QStringLiteral("A1"), {"a Camp. (1a Andata)", Andata}},
        {QStringLiteral("A2"), {"a Camp. (2a Andata)", Andata}},
        {QStringLiteral("A3"), {"a Camp. (3a Andata)", Andata}},
        {QStringLiteral("A4"), {"a Camp. (4a Andata)", Andata}},
        {QStringLiteral("A5"), {"a Camp. (5a Andata)", Andata}},
        {QStringLiteral("R1"), {"a Camp. (1o Ritorno)", Ritorno}},
        {QStringLiteral("R2"), {"a Camp. (2o Ritorno)", Ritorno}},
        {QStringLiteral("R3"), {"a Camp. (3o Ritorno)", Ritorno}},
        {QStringLiteral("R4"), {"a Camp. (4o Ritorno)", Ritorno}},
        {QStringLiteral("R5"), {"a Camp. (5o Ritorno)", Ritorno}},
    };
    return fasi.value(QString::fromLatin1(codice));
}

// The position of an entry in kFormati is the format number that GeneraGiornate receives, and
// FormatiGirone lists the names in the same order. An entry put in the middle therefore shifts the
// number of those after it.
struct Formato
{
    const char *nome;
    // "A1 R1 A2" means three legs. Each code must have an entry in fase().
    const char *fasi; // the legs in order, blank-separated
};

// The 22 round-robin formats, in the order offered.
const Formato kFormati[] = {
    {"1 Girone d'Andata", "A"},
    {"1 Girone di Ritorno", "R"},
    {"1 Girone in Campo Neutro", "N"},
    {"1 Girone d'Andata + 1 Ritorno", "A R"},
    {"1 Andata + 1 Ritorno + 1 Campo Neutro", "A R N"},
    {"1 Andata + 1 Campo Neutro + 1 Ritorno", "A N R"},
    {"2 Andate + 1 Ritorno", "A1 R1 A2"},
    {"2 Andate + 2 Ritorni", "A1 R1 A2 R2"},
    {"2 Andate + 2 Ritorni + 1 Campo Neutro", "A1 R1 A2 R2 N"},
    {"2 Andate + 1 Campo Neutro + 2 Ritorni", "A1 R1 N A2 R2"},
    {"3 Andate + 2 Ritorni", "A1 R1 A2 R2 A3"},
    {"3 Andate + 3 Ritorni", "A1 R1 A2 R2 A3 R3"},
    {"3 Andate + 3 Ritorni + 1 Campo Neutro", "A1 R1 A2 R2 A3 R3 N"},
    {"3 Andate + 1 Campo Neutro + 3 Ritorni", "A1 R1 A2 N R2 A3 R3"},
    {"4 Andate + 3 Ritorni", "A1 R1 A2 R2 A3 R3 A4"},
    {"4 Andate + 4 Ritorni", "A1 R1 A2 R2 A3 R3 A4 R4"},
    {"4 Andate + 4 Ritorni + 1 Campo Neutro", "A1 R1 A2 R2 A3 R3 A4 R4 N"},
    {"4 Andate + 1 Campo Neutro + 4 Ritorni", "A1 R1 A2 R2 N A3 R3 A4 R4"},
    {"5 Andate + 4 Ritorni", "A1 R1 A2 R2 A3 R3 A4 R4 A5"},
    {"5 Andate + 5 Ritorni", "A1 R1 A2 R2 A3 R3 A4 R4 A5 R5"},
    {"5 Andate + 5 Ritorni + 1 Campo Neutro", "A1 R1 A2 R2 A3 R3 A4 R4 A5 R5 N"},
    {"5 Andate + 1 Campo Neutro + 5 Ritorni", "A1 R1 A2 R2 A3 N R3 A4 R4 A5 R5"},
};

// An empty label is the sign of a free row in both giornate and serieA; the hidden columns aren't
// looked at.
bool vuota(const grid::Grid &g, int riga)
{
    return g.GetText(cg::Etichetta, riga).trimmed().isEmpty();
}

// The colour is the only mark of a tie that the code tests, so a label painted or repainted by
// other means would change what gets stored.
bool legata(const grid::Grid &g, int riga)
{
    return g.cell(cg::Etichetta, riga).fmt().fore == kRossoLegata;
}

// Block mode is switched off first so that the colour goes to this one cell and not to a selected
// block. The grid's current cell moves as a side effect.
void coloraEtichetta(grid::Grid &g, int riga, grid::Colour colore)
{
    g.setBlockMode(false);
    g.setCol(cg::Etichetta);
    g.setRow(riga);
    g.setForeColor(colore);
}

// Columns 2 to 10 of a row of one grid to a row of the other, emptied where they were.
void spostaColonne(grid::Grid &da, int rigaDa, grid::Grid &a, int rigaA, int ultima = cg::Colonne)
{
    // The label in column 1, its colour and the row data aren't moved here; the callers deal with
    // them because they differ by direction.
    for (int c = cg::RigaGiaDefinita; c <= ultima; ++c) {
        a.SetText(c, rigaA, da.GetText(c, rigaDa));
        da.SetText(c, rigaDa, QString());
    }
}

// Callers walk the grid from the top and ask this for each row, so the order in which rows were
// selected has no influence on the order in which they are moved.
bool selezionata(const std::vector<int> &selezionate, int riga)
{
    return std::find(selezionate.begin(), selezionate.end(), riga) != selezionate.end();
}

// Every cell locked, black text.
void bloccaTutto(grid::Grid &g)
{
    SelezionaTuttaLaGriglia(g);
    g.setCellType(grid::CellType::StaticText);
    g.setLock(true);
    g.setForeColor(grid::colour::Black);
    g.setBlockMode(false);
}

// Going through zero takes the old rows out before the new ones are made. Locking the grid
// afterwards also paints it black, which clears the tie marks of earlier rows.
void preparaRighe(grid::Grid &g, int righe)
{
    g.setMaxRows(0);
    g.setMaxRows(righe);
    bloccaTutto(g);
}

// A matchday with ID 12 and a blank description is listed as "(ID:12)", so its row never has an
// empty label and can't pass for one already used.
QString descrizioneGiaDefinita(const cGiornata &g)
{
    const QString d = g.Desc.trimmed();
    return d.isEmpty() ? QStringLiteral("(ID:") + QString::number(g.ID) + QStringLiteral(")") : d;
}

QString avvisoTemplateMancante(qint16 squadre, qint16 giornata)
{
    return QStringLiteral("Il calendario standard per %1 squadre non contiene la giornata %2: nessuna giornata è stata "
                          "memorizzata.")
        .arg(squadre)
        .arg(giornata);
}

} // namespace THIS_FILE
} // namespace

// A group with one team, or none, is offered the Grand Prix only, as the other two types need an
// opponent.
QList<QPair<QString, TipoGirone>> TipiGirone(qint16 squadre)
{
    QList<QPair<QString, TipoGirone>> tipi;
    if (squadre > 1)
        tipi.append({QStringLiteral("Girone a scontri diretti"), TipoGirone::ScontriDiretti});
    tipi.append({QStringLiteral("Girone a Gran Premio"), TipoGirone::GranPremio});
    if (squadre > 1)
        tipi.append({QStringLiteral("Girone ad eliminazione diretta"), TipoGirone::EliminazioneDiretta});
    return tipi;
}

QStringList FormatiGirone(TipoGirone tipo, int ultimaGiornataDiA)
{
    QStringList formati;
    switch (tipo) {
    case TipoGirone::ScontriDiretti:
        for (const THIS_FILE::Formato &f : THIS_FILE::kFormati)
            formati << QString::fromUtf8(f.nome);
        break;
    case TipoGirone::GranPremio:
        // The first entry is always there, even when ultimaGiornataDiA is below 2. With 38 the
        // list has 38 entries, and index k - 1 stands for k matchdays, which GeneraGiornate relies
        // on.
        formati << QStringLiteral("1 Giornata di Gran Premio");
        for (int k = 2; k <= ultimaGiornataDiA; ++k)
            formati << QString::number(k) + QStringLiteral(" Giornate di Gran Premio");
        break;
    case TipoGirone::EliminazioneDiretta:
        formati << QStringLiteral("Singola partita ad eliminazione diretta")
                << QStringLiteral("Doppio incontro ad eliminazione diretta");
        break;
    }
    return formati;
}

void PreparaGrigliaGiornate(grid::Grid &giornate)
{
    giornate.setMaxCols(cg::Colonne);
    giornate.SetText(cg::Etichetta, 0, QStringLiteral("Fantagiornata"));
    giornate.setDisplayRowHeaders(false);
    // Columns 2 to 10 hold the tie, the round and the row kind. They are hidden from the user but
    // read back by the moves and by the final storing.
    for (int c = 2; c <= cg::Colonne; ++c) {
        giornate.setCol(c);
        giornate.setColHidden(true);
    }
    THIS_FILE::preparaRighe(giornate, 0);
}

void PreparaGrigliaSerieA(grid::Grid &serieA, int ultimaGiornataDiA)
{
    PreparaGrigliaGiornate(serieA);
    serieA.SetText(cg::Etichetta, 0, QStringLiteral("Giornata"));
    // Row headers are shown here because the row number is the Serie A matchday itself. A negative
    // last matchday is taken as zero rows.
    serieA.setDisplayRowHeaders(true);
    THIS_FILE::preparaRighe(serieA, std::max(0, ultimaGiornataDiA));
}

void PreparaGrigliaGiaDefinite(grid::Grid &giaDef)
{
    giaDef.setMaxCols(3);
    giaDef.SetText(1, 0, QStringLiteral("Fantag. già definita"));
    giaDef.SetText(2, 0, QStringLiteral("SerieA"));
    giaDef.setDisplayRowHeaders(false);
    // Column 3 holds the matchday's ID, which LegaGiornate copies into the tied row.
    giaDef.setCol(3);
    giaDef.setColHidden(true);
    THIS_FILE::preparaRighe(giaDef, 0);
}

// The label counts on through the legs while column 9 starts again at 1. With M = 7 and fase = 2,
// the first row reads 1 + 7 * 1 = 8 in its label and 1 in NumeroNellaFase. Row data is set to the
// row's own number, so RiprendiGiornate can send the matchday back to it.
int AggiungiGiornateGirone(grid::Grid &giornate, qint16 M, qint16 fase, int riga, const QString &suffisso, int tipoRiga)
{
    for (int i = 1; i <= M; ++i) {
        giornate.SetText(cg::Etichetta, riga, QString::number(i + M * (fase - 1)) + suffisso);
        giornate.setRowData(riga, riga);
        giornate.SetText(cg::NumeroNellaFase, riga, QString::number(i));
        giornate.SetText(cg::TipoRiga, riga, QString::number(tipoRiga));
        ++riga;
    }
    return riga;
}

void GeneraGiornate(grid::Grid &giornate, grid::Grid &serieA, TipoGirone tipo, int formato, qint16 squadre)
{
    // The row count of serieA is kept, but its colours and texts are cleared, since assignments of
    // the former format make no sense for the new one. This happens before the format is checked,
    // so an unknown format leaves serieA empty and giornate as it was.
    THIS_FILE::preparaRighe(serieA, serieA.MaxRows());
    for (int r = 1; r <= serieA.MaxRows(); ++r)
        for (int c = 1; c <= cg::Colonne; ++c)
            serieA.SetText(c, r, QString());

    // Column 9 stays empty for these rows: their pairings don't come from the round-robin
    // templates, so no round number is needed.
    auto riga = [&giornate](int r, const QString &etichetta, int tipoRiga) {
        giornate.SetText(cg::Etichetta, r, etichetta);
        giornate.setRowData(r, r);
        giornate.SetText(cg::TipoRiga, r, QString::number(tipoRiga));
    };
    switch (tipo) {
    case TipoGirone::ScontriDiretti: {
        if (formato < 0 || formato >= int(std::size(THIS_FILE::kFormati)))
            return;
        const QStringList fasi = QString::fromLatin1(THIS_FILE::kFormati[formato].fasi).split(u' ');
        // With an even number of teams each one meets the others in squadre - 1 rounds; with an
        // odd number one team rests in each round, so as many rounds as teams are needed. Both 7
        // and 8 teams give M = 7, and the format "A R" then fills 2 * 7 = 14 rows.
        const qint16 M = squadre % 2 == 0 ? qint16(squadre - 1) : squadre;
        THIS_FILE::preparaRighe(giornate, int(fasi.size()) * M);
        int r = 1;
        for (qsizetype l = 0; l < fasi.size(); ++l) {
            const THIS_FILE::Fase f = THIS_FILE::fase(fasi[l].toLatin1().constData());
            r = AggiungiGiornateGirone(giornate, M, qint16(l + 1), r, QString::fromUtf8(f.suffisso), f.tipoRiga);
        }
        break;
    }
    case TipoGirone::GranPremio:
        // The format index counts from 0, so index 0 is one matchday.
        THIS_FILE::preparaRighe(giornate, formato + 1);
        for (int i = 1; i <= formato + 1; ++i)
            riga(i, QString::number(i) + QStringLiteral("a Giornata Gran Premio"), THIS_FILE::GranPremio);
        break;
    case TipoGirone::EliminazioneDiretta:
        if (formato == 0) {
            THIS_FILE::preparaRighe(giornate, 1);
            riga(1, QStringLiteral("Incontro eliminazione diretta"), THIS_FILE::Secca);
        } else {
            THIS_FILE::preparaRighe(giornate, 2);
            riga(1, QStringLiteral("Andata eliminazione diretta"), THIS_FILE::PrimaSfida);
            riga(2, QStringLiteral("Ritorno eliminazione diretta"), THIS_FILE::SecondaSfida);
        }
        break;
    }
}

void CaricaGiornateGiaDefinite(LeagueDb &db, grid::Grid &giaDef)
{
    QList<cGiornata> giornate;
    ListaGiornate(db, giornate);
    THIS_FILE::preparaRighe(giaDef, int(giornate.size()));
    for (int i = 1; i <= giornate.size(); ++i) {
        const cGiornata &g = giornate[i - 1];
        giaDef.SetText(1, i, THIS_FILE::descrizioneGiaDefinita(g));
        const qint16 giornataDiA = GetGiornataDiADaGiornata(db, g.ID);
        // A result of -1 is shown as 0, and that 0 is also what a tie copies into
        // GiornataGiaDefinita.
        giaDef.SetText(2, i, QString::number(giornataDiA == -1 ? 0 : giornataDiA));
        giaDef.SetText(3, i, QString::number(g.ID));
        // LegaGiornate stores this number in the tied row, and SciogliGiornate uses it to put the
        // text back in the same place.
        giaDef.setRowData(i, i);
    }
}

// Rows land in order on the free rows from the drop point down, passing over occupied ones. Two
// matchdays dropped on row 5 while row 6 is taken go to rows 5 and 7: s starts at 4, becomes 5 for
// the first, then 6 and 7 for the second. When serieA has no free row left, the remaining
// matchdays stay in giornate.
void AssegnaGiornate(grid::Grid &giornate, const std::vector<int> &selezionate, grid::Grid &serieA, int rigaArrivo)
{
    int s = std::max(0, rigaArrivo - 1);
    for (int i = 1; i <= giornate.MaxRows(); ++i) {
        if (!THIS_FILE::selezionata(selezionate, i) || THIS_FILE::vuota(giornate, i))
            continue;
        do
            ++s;
        while (s <= serieA.MaxRows() && !THIS_FILE::vuota(serieA, s));
        if (s > serieA.MaxRows())
            return;
        serieA.SetText(cg::Etichetta, s, giornate.GetText(cg::Etichetta, i));
        serieA.setRowData(s, giornate.RowData(i));
        giornate.SetText(cg::Etichetta, i, QString());
        // Only the tie colour needs painting, because a free row of serieA is already black:
        // GeneraGiornate and RiprendiGiornate leave it so.
        if (THIS_FILE::legata(giornate, i))
            THIS_FILE::coloraEtichetta(serieA, s, kRossoLegata);
        THIS_FILE::spostaColonne(giornate, i, serieA, s);
    }
}

void RiprendiGiornate(grid::Grid &serieA, const std::vector<int> &selezionate, grid::Grid &giornate)
{
    for (int i = 1; i <= serieA.MaxRows(); ++i) {
        if (!THIS_FILE::selezionata(selezionate, i) || THIS_FILE::vuota(serieA, i))
            continue;
        // Row data holds the row of giornate the matchday was generated in. A number outside the
        // grid has no place to return to, so that row stays in serieA.
        const int h = serieA.RowData(i);
        if (h < 1 || h > giornate.MaxRows())
            continue;
        giornate.SetText(cg::Etichetta, h, serieA.GetText(cg::Etichetta, i));
        giornate.setRowData(h, h);
        serieA.SetText(cg::Etichetta, i, QString());
        // The colour must be copied before the next line resets the source to black, or the tie
        // would be lost on the way back. Black is painted explicitly because the home row may
        // still be red from before it was assigned.
        THIS_FILE::coloraEtichetta(giornate, h, THIS_FILE::legata(serieA, i) ? kRossoLegata : grid::colour::Black);
        THIS_FILE::coloraEtichetta(serieA, i, grid::colour::Black);
        THIS_FILE::spostaColonne(serieA, i, giornate, h);
    }
}

// Ties are made only on rows still in giornate; an assigned matchday has an empty label there and
// is passed over. If the untied rows run out, the remaining stored matchdays stay available in
// giaDef.
void LegaGiornate(grid::Grid &giaDef, const std::vector<int> &selezionate, grid::Grid &giornate, int rigaArrivo)
{
    int s = std::max(0, rigaArrivo - 1);
    for (int i = 1; i <= giaDef.MaxRows(); ++i) {
        if (!THIS_FILE::selezionata(selezionate, i) || giaDef.GetText(1, i).trimmed().isEmpty())
            continue;
        // A row already tied keeps its tie: the next untied matchday takes this one.
        do
            ++s;
        while (s <= giornate.MaxRows() && (THIS_FILE::vuota(giornate, s) || THIS_FILE::legata(giornate, s)));
        if (s > giornate.MaxRows())
            return;
        const QString etichetta = giornate.GetText(cg::Etichetta, s);
        // The plain label is kept in column 7 so that SciogliGiornate can restore it. Tying "1a
        // Camp. (Andata)" to "Prima" of Serie A matchday 5 shows "1a Camp. (Andata):Prima [5]".
        giornate.SetText(cg::EtichettaPrecedente, s, etichetta);
        giornate.SetText(cg::Etichetta, s,
                         etichetta.trimmed() + QStringLiteral(":") + giaDef.GetText(1, i).trimmed() + QStringLiteral(" [")
                             + giaDef.GetText(2, i).trimmed() + QStringLiteral("]"));
        THIS_FILE::coloraEtichetta(giornate, s, kRossoLegata);
        giornate.SetText(cg::RigaGiaDefinita, s, QString::number(giaDef.RowData(i)));
        giornate.SetText(cg::GiornataGiaDefinita, s, QString::number(giaDef.GetText(2, i).trimmed().toInt()));
        giornate.SetText(cg::IDGiaDefinita, s, QString::number(giaDef.GetText(3, i).trimmed().toInt()));
        // Just the two visible texts are emptied. The ID in column 3 and the row data stay, so the
        // row is ready when the tie is undone.
        giaDef.SetText(1, i, QString());
        giaDef.SetText(2, i, QString());
    }
}

void SciogliGiornate(LeagueDb &db, grid::Grid &giornate, const std::vector<int> &selezionate, grid::Grid &giaDef)
{
    for (int i = 1; i <= giornate.MaxRows(); ++i) {
        if (!THIS_FILE::selezionata(selezionate, i) || THIS_FILE::vuota(giornate, i) || !THIS_FILE::legata(giornate, i))
            continue;
        cGiornata g;
        g.ID = giornate.GetText(cg::IDGiaDefinita, i).trimmed().toInt();
        // A failed read is reported; the row then reads "(ID:n)".
        LeggiGiornata(db, g);
        const int k = giornate.GetText(cg::RigaGiaDefinita, i).trimmed().toInt();
        // With a row number outside giaDef nothing is listed there again, but the matchday is
        // still untied below.
        if (k >= 1 && k <= giaDef.MaxRows()) {
            giaDef.SetText(1, k, THIS_FILE::descrizioneGiaDefinita(g));
            giaDef.setRowData(k, k);
            giaDef.SetText(2, k, giornate.GetText(cg::GiornataGiaDefinita, i).trimmed());
        }
        THIS_FILE::coloraEtichetta(giornate, i, grid::colour::Black);
        giornate.SetText(cg::Etichetta, i, giornate.GetText(cg::EtichettaPrecedente, i));
        // The earlier label must be back in column 1 before this loop, since it also empties
        // column 7. Columns 2 to 8 are cleared; the round and row kind in columns 9 and 10 stay,
        // as the matchday still needs them when it is stored.
        for (int c = cg::RigaGiaDefinita; c <= cg::EtichettaPrecedente + 1; ++c)
            giornate.SetText(c, i, QString());
    }
}

QString AvvisoGiornateNonAssegnate()
{
    return QStringLiteral("Per generare gli incontri tutte le giornate devono essere associate ad una giornata di A "
                          "(la tabella Fantagiornate deve essere vuota).");
}

QString AvvisoOltreVentiSquadre()
{
    return ui::appTitle()
        + QStringLiteral(" non è in grado di generare automaticamente gli incontri per gironi a Scontri Diretti con più "
                         "di 20 squadre. Verranno generate solo le giornate senza gli incontri.");
}

EsitoGenerazione MemorizzaGiornateGenerate(LeagueDb &db, ui::Ui &ui, const grid::Grid &giornate,
                                           const grid::Grid &serieA, qint32 idGirone, qint16 squadre,
                                           const QString &cartellaProgramma)
{
    for (int r = 1; r <= giornate.MaxRows(); ++r)
        if (!THIS_FILE::vuota(giornate, r)) {
            ui.exclamation(AvvisoGiornateNonAssegnate());
            return EsitoGenerazione::DaAssegnare;
        }

    // Above 20 teams no template is read, and head-to-head rows are stored as matchdays without
    // pairings.
    const bool girone = squadre <= 20;
    // Every template round is read before the first write, so that a missing file or round
    // leaves the league file as it was.
    std::map<std::pair<int, bool>, QList<AccoppiamentoStandard>> turni;
    if (girone) {
        try {
            CalendarioStandard calendario(cartellaProgramma);
            for (int j = 1; j <= serieA.MaxRows(); ++j) {
                if (THIS_FILE::vuota(serieA, j))
                    continue;
                const int tipo = serieA.GetText(cg::TipoRiga, j).trimmed().toInt();
                if (tipo != THIS_FILE::Andata && tipo != THIS_FILE::Ritorno && tipo != THIS_FILE::Neutro)
                    continue;
                const qint16 turno = qint16(serieA.GetText(cg::NumeroNellaFase, j).trimmed().toInt());
                // The key is the round plus a flag that is false only for return legs, so
                // neutral-ground legs share the templates of the first legs. With 8 teams, "A1 R1
                // A2 R2" has 28 rows but reads just 14 templates.
                const std::pair<int, bool> chiave{turno, tipo != THIS_FILE::Ritorno};
                if (turni.count(chiave))
                    continue;
                QList<AccoppiamentoStandard> lista;
                calendario.LeggiCalendarioStandard(lista, squadre, chiave.second, turno);
                if (lista.isEmpty()) {
                    ui.exclamation(THIS_FILE::avvisoTemplateMancante(squadre, turno));
                    return EsitoGenerazione::Mancante;
                }
                turni[chiave] = lista;
            }
        } catch (const dao::DaoError &errore) {
            ui.exclamation(QStringLiteral("Non è possibile leggere il file dei calendari standard \"%1\" (%2): nessuna "
                                          "giornata è stata memorizzata.")
                               .arg(QString::fromLatin1(kFileCalendarioStandard), errore.description()));
            return EsitoGenerazione::Mancante;
        }
    }

    QList<cIscritta> iscritte;
    ListaTutteIscritte(db, iscritte);
    bool avvisato = false;
    for (int j = 1; j <= serieA.MaxRows(); ++j) {
        if (THIS_FILE::vuota(serieA, j))
            continue;
        qint32 idGiornata = 0;
        // A tied row reuses the ID of the stored matchday; any other row gets a new one, described
        // by its label.
        if (THIS_FILE::legata(serieA, j)) {
            idGiornata = serieA.GetText(cg::IDGiaDefinita, j).trimmed().toInt();
        } else {
            cGiornata g;
            g.Desc = serieA.GetText(cg::Etichetta, j).trimmed();
            if (!AggiungiGiornata(db, g))
                return EsitoGenerazione::Fallito;
            idGiornata = g.ID;
        }
        // Pairings name positions in the group, not teams. The row number j becomes the Serie A
        // matchday, which is why free rows are skipped and not closed up.
        auto aggiungi = [&](qint32 tipo, qint16 casa, qint16 fuori) {
            cAccoppiamento a;
            a.IDTipo = tipo;
            a.PosCasa = casa;
            a.PosFuori = fuori;
            a.IDGirone = idGirone;
            a.IDGiornata = idGiornata;
            a.GiornataDiA = qint16(j);
            return AggiungiAccoppiamento(db, a);
        };
        bool ok = true;
        const int tipo = serieA.GetText(cg::TipoRiga, j).trimmed().toInt();
        switch (tipo) {
        case THIS_FILE::Andata:
        case THIS_FILE::Ritorno:
        case THIS_FILE::Neutro: {
            // The warning is shown once, at the first such row. The matchday itself has already
            // been added or found above.
            if (!girone) {
                if (!avvisato)
                    ui.information(AvvisoOltreVentiSquadre());
                avvisato = true;
                break;
            }
            const qint16 turno = qint16(serieA.GetText(cg::NumeroNellaFase, j).trimmed().toInt());
            // The first pass has read a template for each of these keys, so the lookup finds a
            // filled list. Once a write fails, ok keeps the remaining ones from being tried.
            for (const AccoppiamentoStandard &p : turni[{turno, tipo != THIS_FILE::Ritorno}]) {
                // An away position of -1 in the template marks the team that rests; it is stored
                // as a Riposo pairing with 0 as the away position.
                if (p.PosFuori == -1)
                    ok = ok && aggiungi(tipoIncontro::Riposo, p.PosCasa, 0);
                else
                    ok = ok && aggiungi(tipo == THIS_FILE::Neutro ? tipoIncontro::CampoNeutro : tipoIncontro::Normale, p.PosCasa,
                                        p.PosFuori);
            }
            break;
        }
        case THIS_FILE::GranPremio:
            // The list holds the entries of all groups, so it is filtered by group here. Each
            // entry gets a pairing of its own, with no opponent.
            for (const cIscritta &i : iscritte)
                if (i.IDGirone == idGirone)
                    ok = ok && aggiungi(tipoIncontro::GranPremio, i.InPosizione, 0);
            break;
        case THIS_FILE::PrimaSfida:
            ok = aggiungi(tipoIncontro::Andata, 1, 2);
            break;
        // The second match swaps the positions: 1 hosts 2 in the first, 2 hosts 1 in the return.
        case THIS_FILE::SecondaSfida:
            ok = aggiungi(tipoIncontro::Ritorno, 2, 1);
            break;
        case THIS_FILE::Secca:
            ok = aggiungi(tipoIncontro::PartitaSecca, 1, 2);
            break;
        default:
            break;
        }
        // Matchdays already written aren't removed here; undoing them is left to the caller's
        // level.
        if (!ok)
            return EsitoGenerazione::Fallito;
    }
    return EsitoGenerazione::Memorizzato;
}

} // namespace qvr
