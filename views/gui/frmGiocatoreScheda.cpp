// The fill of the card: the data tab, the photo, the clubs, registrations and history, the
// per-matchday grid and the statistics labels, the progress bar, the window-list entry; the
// grade editor opened from the grid.
#include "views/gui/frmGiocatore.h"

#include "common/MouseInAttesa.h"
#include "common/gui/MuoviBarra.h"
#include "common/settings/CartellaDati.h"
#include "common/gui/EtichettaAccorciata.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/frmTemp.h"
#include "common/settings/Opzioni.h"
#include "db/archive/GradeLists.h"
#include "db/archive/SeasonHistory.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "db/teams/TeamLists.h"
#include "matchday/register/TestiRegistro.h"
#include "platform/grid/gui/GridView.h"
#include "views/player/LetturaScheda.h"
#include "views/player/TestiScheda.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace qvr {

namespace {
namespace THIS_FILE {

// Loads the player whose ID is in txtID, spreads his data over labels, photo and grids, then
// writes the statistics. The role is stored before the season is read, because that reading and
// the figures take it as input. The season stays in m_stagione, which the chart draws from as
// well. The club list read for its own grid is handed on to the statistics for the club averages.
// During a load the progress bar stands in for the logo. An accepted edit from the matchday grid
// runs the whole load again.
constexpr qint32 kNeroGiocatoreScheda = 0x000000;
// Byte order is that of Windows colours, blue-green-red, so 0x0000FF is red.
constexpr qint32 kRossoGiocatoreScheda = 0x0000FF;

void coloreTesto(QLabel *l, qint32 colore)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColoreDaWindows(colore));
    l->setPalette(p);
}

// A label painted as a grid cell is: background and text of the pair.
void coloraEtichetta(QLabel *l, CoppiaColori coppia)
{
    const ColoriCella c = ColoriDellaCoppia(coppia);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, ColoreDaWindows(c.sfondo));
    p.setColor(QPalette::WindowText, ColoreDaWindows(c.testo));
    l->setPalette(p);
}

void righe(grid::Grid &g, int n)
{
    g.setMaxRows(n);
}

} // namespace THIS_FILE
} // namespace

void frmGiocatore::avanzamento(int valore)
{
    m_passi.append(valore);
    MuoviBarra(prcLoad, valore);
}

// Shows the picture for a reference without writing to the database: unlike riempiSchedaDati, it
// ignores what CaricaFotoGiocatore returns. The code used is that of the last player filled.
void frmGiocatore::mostraFoto(const QString &riferimento)
{
    if (txtID()->text().trimmed() == QLatin1String("-1"))
        return;
    picFoto->clear();
    CaricaFotoGiocatore(riferimento, picFoto, m_codice, m_ambiente.lega.cartellaDati().percorso());
    centraFoto();
}

void frmGiocatore::centraFoto()
{
    const QPixmap foto = picFoto->pixmap();
    QSize dimensione = foto.isNull() ? QSize() : foto.size();
    const QSize cornice = picContainerFoto->contentsRect().size();
    // Only a picture wider or taller than the frame is scaled, with its proportions kept. In a
    // borderless 150 x 160 frame, 300 x 400 becomes 120 x 160 and the geometry below leaves 15
    // pixels on each side.
    if (!foto.isNull() && (dimensione.width() > cornice.width() || dimensione.height() > cornice.height())) {
        picFoto->setPixmap(foto.scaled(cornice, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        dimensione = picFoto->pixmap().size();
    }
    picFoto->setGeometry((picContainerFoto->width() - dimensione.width()) / 2,
                         (picContainerFoto->height() - dimensione.height()) / 2, dimensione.width(),
                         dimensione.height());
}

void frmGiocatore::riempiSchedaDati(const cGiocatoreA &g)
{
    const scheda::EtichetteGiocatore e = scheda::TestiGiocatore(g);
    if (e.ruolo) {
        lblRuolo->setText(e.ruolo->testo);
        THIS_FILE::coloreTesto(lblRuolo, *e.ruolo->colore);
    }
    lblFMld->setText(e.valore);
    lblExtra->setText(e.extra.testo);
    THIS_FILE::coloreTesto(lblExtra, *e.extra.colore);
    lblCodice->setText(e.codice);
    lblLuogo->setText(e.luogo);
    lblPeso->setText(e.peso);
    lblAltezza->setText(e.altezza);

    // The photo: a picture named after the code, found for a player with none, becomes his.
    m_codice = g.CodiceDudud;
    // m_codice is already this player's here, so a mostraFoto set off by the new text would load
    // with the right code.
    txtFoto->setText(g.Foto);
    picFoto->clear();
    const QString trovato =
        CaricaFotoGiocatore(g.Foto, picFoto, g.CodiceDudud, m_ambiente.lega.cartellaDati().percorso());
    if (!trovato.trimmed().isEmpty()) {
        LeagueDb &db = m_ambiente.lega;
        cGiocatoreA conFoto = g;
        conFoto.Foto = trovato.trimmed();
        // In a level of its own: a failure is reported and undoes only this write.
        db.IniziaTransazione();
        // A true result is not enough: a failed inner level also leads to the undo.
        if (AggiornaGiocatoreA(db, conFoto) && !db.LivelloInternoFallito())
            db.ConfermaTransazione();
        else
            db.AnnullaTransazione();
    }
    centraFoto();
}

void frmGiocatore::CaricaSchedaGiocatore()
{
    LeagueDb &db = m_ambiente.lega;
    ui::Ui &ui = db.ui();
    MouseInAttesa attesa(ui);
    m_passi.clear();
    picLogo->hide();
    prcLoad->show();
    avanzamento(0);

    cGiocatoreA g;
    g.ID = txtID()->text().trimmed().toInt();
    LeggiGiocatoreA(db, g);
    lblNome->setText(g.Nome.trimmed());
    // One snapshot serves both the side bar caption and the window-list text at the end; its
    // indexes match cmbI's.
    const QList<scheda::VoceElenco> elenco = voci();
    m_logo.InitSideBar(picLogo, scheda::DidascaliaBarraScheda(elenco, cmbI->currentIndex(), lblNome->text()),
                       THIS_FILE::kNeroGiocatoreScheda, THIS_FILE::kRossoGiocatoreScheda);
    m_logo.Draw();
    m_ruolo = g.Ruolo;
    riempiSchedaDati(g);

    avanzamento(5);
    QList<AppartenenzaSquadra> squadre;
    ListaSquadreDiAGiocatore(db, g.ID, squadre);
    const QList<QStringList> righeSquadre = scheda::RigheSquadre(squadre);
    grid::Grid &gs = grdSquadre->grid();
    THIS_FILE::righe(gs, int(righeSquadre.size()));
    // Grid rows and columns are written from 1 while the lists count from 0, so the first club
    // goes to row 1.
    for (int r = 1; r <= righeSquadre.size(); ++r)
        for (int c = 1; c <= 3; ++c)
            gs.SetText(c, r, righeSquadre[r - 1][c - 1]);

    avanzamento(10);
    QList<SquadraDelGiocatore> tesserato;
    ListaFantasquadreGiocatore(db, g.ID, tesserato);
    const auto righeTess = scheda::RigheTesseramenti(tesserato);
    grid::Grid &gt = grdTesseramenti->grid();
    THIS_FILE::righe(gt, int(righeTess.size()));
    for (int r = 1; r <= righeTess.size(); ++r) {
        gt.SetText(1, r, righeTess[r - 1].squadra);
        // setForeColor acts on the current cell, so column and row are set first. Black is set
        // explicitly because the cell may still be grey from the player shown before.
        gt.setCol(1);
        gt.setRow(r);
        gt.setForeColor(righeTess[r - 1].venduto ? grid::colour::Grey : grid::colour::Black);
    }

    QList<StagioneStorico> storico;
    LeggiStoricoGiocatore(db, g.ID, storico);
    grid::Grid &gh = grdStorico->grid();
    THIS_FILE::righe(gh, int(storico.size()) - 1);
    // Element 0 of storico is not shown: five elements give four rows, and element r goes to row
    // r. Column 0 takes the year, so celle[0] lands in column 1.
    for (int r = 1; r < storico.size(); ++r) {
        const scheda::RigaStorico riga = scheda::RigaStoricoDa(storico[r], db.ApprossimaLega);
        gh.SetText(0, r, riga.anno);
        for (int c = 1; c <= scheda::kColonneStorico; ++c) {
            gh.SetText(c, r, riga.celle[c - 1]);
            gh.setCol(c);
            gh.setRow(r);
            gh.setTypeHAlign(c == 4 ? grid::AlignLeft : grid::AlignCenter);
        }
    }
    // The seasons' years and the figures show whole, the clubs and the teams as far as their grid
    // has room.
    grdSquadre->fitColumnsToTexts(0, gs.MaxCols(), {.columns = {3}});
    grdTesseramenti->fitColumnsToTexts(0, gt.MaxCols(), {.columns = {1}});
    grdStorico->fitColumnsToTexts(0, gh.MaxCols(), {.columns = {4}});

    avanzamento(15);
    m_stagione = scheda::LeggiStagioneGiocatore(db, g.ID, m_ruolo);
    riempiStatistiche(squadre);

    avanzamento(100);
    prcLoad->hide();
    picLogo->show();
    m_servizi.AggiornaVoceElenco(*this, scheda::TestoVoceFinestra(elenco, cmbI->currentIndex()));
}

void frmGiocatore::riempiStatistiche(const QList<AppartenenzaSquadra> &squadre)
{
    LeagueDb &db = m_ambiente.lega;
    const Opzioni &opzioni = db.opzioni();
    const ContestoVoti ctx = contesto();
    // Matchdays added since the window opened get their columns now.
    const int m = int(m_stagione.punteggi.size()) - 1;
    grid::Grid &g = grdDati->grid();
    // Element 0 of punteggi is no matchday, so 39 elements give m = 38, and an empty list gives
    // -1, taken as 0. The columns are rebuilt only when the grid's matchday count differs.
    if (std::max(m, 0) != scheda::GiornateInGriglia(g))
        scheda::CostruisciColonneDati(g, std::max(m, 0), m_larghezzeDatiSalvate, m_nomiFonti);

    scheda::MedieClubLega club(db, ctx, squadre);
    // The former redraw state is put back at the end, so a caller that had turned redrawing off
    // keeps it off.
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    // The callback feeds club one matchday at a time while the rows are written, so club.media()
    // must be read only after this call.
    scheda::ScriviRigheDati(g, ctx, opzioni, m_stagione, [&](int giornata) {
        club.giornata(giornata);
        avanzamento(registro::Avanzamento(giornata, m, 80, 20));
    });
    g.setReDraw(ridisegna);

    const FigureRegistro f = CalcolaStatisticheGiocatore(ctx, m_stagione.punteggi, 0, m_ruolo, m_stagione.casa,
                                                         m_stagione.fuori, m_stagione.giocate);
    avanzamento(90);
    const scheda::EtichetteStatistiche e = scheda::TestiStatistiche(f, club.media(), m_ruolo, opzioni, db.ApprossimaLega);
    // The pairs point into e, so e has to live until the loop below has run.
    const std::pair<QLabel *, const QString *> testi[] = {
        {lblMV, &e.MV},           {lblFM, &e.FM},           {lblDevStMV, &e.DevStMV},
        {lblDevStFM, &e.DevStFM}, {lblDeltaMV, &e.DeltaMV}, {lblDeltaFM, &e.DeltaFM},
        {lblAndamentoMV, &e.AndamentoMV}, {lblAndamentoFM, &e.AndamentoFM}, {lblPresenze, &e.Presenze},
        {lblAffid, &e.Affid},     {lblGF, &e.GF},           {lblGFR, &e.GFR},
        {lblGS, &e.GS},           {lblGSR, &e.GSR},         {lblAS, &e.AS},
        {lblAG, &e.AG},           {lblRS, &e.RS},           {lblRP, &e.RP},
        {lblA, &e.A},             {lblE, &e.E}};
    for (const auto &[etichetta, testo] : testi)
        etichetta->setText(*testo);
    THIS_FILE::coloraEtichetta(lblMV, e.coloreMV);
    THIS_FILE::coloraEtichetta(lblFM, e.coloreFM);
}

void frmGiocatore::doppioClic(int colonna, int riga)
{
    // Column numbers are matchday numbers: a double-click in column 12 edits matchday 12,
    // whichever row below row 0 was hit. Columns after the last matchday do nothing.
    if (colonna <= 0 || riga <= 0 || colonna > UltimaGiornataDiA(m_ambiente.lega))
        return;
    const qint32 id = txtID()->text().trimmed().toInt();
    // An opener supplied in m_ambiente takes precedence; frmModGioc is the fallback and needs
    // posizioni, without which the double-click ends here.
    ApriModGioc apri = m_ambiente.apriModGioc;
    if (!apri) {
        if (!m_ambiente.posizioni)
            return;
        apri = [this](qint32 idGiocatore, qint16 giornata, bool attacco) {
            return frmModGioc::modifica(m_ambiente.lega, *m_ambiente.posizioni, m_ambiente.lega.ui(), idGiocatore,
                                        giornata, attacco, this);
        };
    }
    // A true result reloads the whole card, since one changed grade can alter the averages, their
    // colours and m_stagione.
    if (apri(id, qint16(colonna), false))
        CaricaSchedaGiocatore();
}

} // namespace qvr
