// The Top & Flop report: the view's print grid, filled from scratch with the heading and the
// best and worst elevens side by side, written with its grid lines off, emptied afterwards.
#include "common/Paths.h"
#include "db/core/LeagueDb.h"
#include "output/PrintTopFlop.h"
#include "output/reports/ReportViste.h"
#include "platform/grid/Grid.h"

namespace qvr::output {

namespace {
namespace THIS_FILE {

constexpr int kColonneTopFlop = 11;

int intero(const QString &testo, int predefinito)
{
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    return ok ? n : predefinito;
}

// The options window stores the boxes as "0" and "1"; older files may hold "True"/"False".
bool booleano(const QString &testo, bool predefinito)
{
    const QString t = testo.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok)
        return n != 0;
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("Vero"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0)
        return false;
    return predefinito;
}

} // namespace THIS_FILE
} // namespace

void PreparaFoglioTopFlop(grid::Grid &foglio)
{
    static const double larghezze[THIS_FILE::kColonneTopFlop] = {2, 4, 3, 6, 26, 8, 4, 3, 6, 26, 8};
    foglio.setMaxCols(THIS_FILE::kColonneTopFlop);
    for (int c = 1; c <= THIS_FILE::kColonneTopFlop; ++c)
        foglio.setColWidth(c, larghezze[c - 1]);
    foglio.setDisplayColHeaders(false);
    foglio.setDisplayRowHeaders(false);
    foglio.setGridShowHoriz(false);
    foglio.setGridShowVert(false);
    foglio.setPrintGrid(false);
    foglio.setAllowCellOverflow(true);
}

OpzioniTopFlop LeggiOpzioniTopFlop(const DatiTopFlop &d)
{
    OpzioniTopFlop o;
    o.ordine = THIS_FILE::intero(d.ordine, 0);
    o.minAff = THIS_FILE::intero(d.minAff, 1);
    o.tesserati = THIS_FILE::booleano(d.giocT, true);
    o.liberi = THIS_FILE::booleano(d.giocL, true);
    o.nomiFantasquadre = THIS_FILE::intero(d.maglia, 0) != 0;
    return o;
}

TipoReport ReportTopFlop(LeagueDb &db, grid::Grid &grdPrint, const DatiTopFlop &dati, const TestiLega &lega)
{
    const OpzioniTopFlop opzioni = LeggiOpzioniTopFlop(dati);
    TipoReport t = TipoConTesti(grdPrint,
                                {QStringLiteral("Top Flop ") + NomeFileValido(lega.nome).trimmed(),
                                 QStringLiteral("/fi0 - Top & Flop /fb1"),
                                 QStringLiteral(" - Top & Flop"), QStringLiteral("Top & Flop"), QStringLiteral("Top & Flop"),
                                 QStringLiteral("Top & Flop generata con Quorvane in allegato")},
                                lega);
    t.nascondeGriglia = false;
    t.nascondeIntestazioni = false;
    t.intestazioniAlRipristino = false;
    t.linee = LineeReport::PerFile;
    t.statoLinee = false;
    t.veste = [&db, dati, opzioni](grid::Grid &g) {
        g.setMaxRows(0);
        if (g.MaxCols() < THIS_FILE::kColonneTopFlop)
            PreparaFoglioTopFlop(g);
        g.setMaxRows(4);
        int giornata = 0, da = 0, a = 0;
        if (dati.tipo == TopFlopGiornata) {
            giornata = dati.giornata;
        } else if (dati.tipo != TopFlopLega) {
            da = dati.da;
            a = dati.a;
        }
        StampaTopFlop(g, dati.tipo, giornata, da, a, opzioni.minAff, opzioni.ordine, opzioni.tesserati, opzioni.liberi);
        StampaTopFlop11(g, 4);
        // The players' codes are read one by one: one read level for all of them spares
        // the file's locking at every read. Nothing is written, so it is undone.
        db.IniziaTransazione();
        try {
            StampaUndiciTopFlop(db, g, 6, 0, dati.topTitolari, dati.maglieTop, dati.topRiserve,
                                opzioni.nomiFantasquadre, dati.totaleTop);
            StampaUndiciTopFlop(db, g, 6, 1, dati.flopTitolari, dati.maglieFlop, dati.flopRiserve,
                                opzioni.nomiFantasquadre, dati.totaleFlop);
        } catch (...) {
            db.AnnullaTransazione();
            throw;
        }
        db.AnnullaTransazione();
    };
    t.svesti = [](grid::Grid &g) { g.setMaxRows(0); };
    return t;
}

} // namespace qvr::output
