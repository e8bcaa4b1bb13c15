/*
 * Shows one fantasy team at a time, with its details, squad, budget, formation, statistics and
 * pictures. txtStart fills the team combo and loads its first entry, txtReStart refreshes the
 * names and reloads the current entry, and a new choice in the combo loads at once if the auto box
 * is ticked. Combo entries and pictures share keys made of "L" and the team's ID. A load begins
 * with caricaSquadra, which turns the chosen key into m_idSquadra and m_incontri; the later steps
 * depend on both. In the team and match lists the entries in use start at index 1.
 */
#include "views/gui/frmSquadra.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/frmTemp.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/cFantasquadra.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/TeamLists.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/TopFlopGeneration.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/gui/GrigliaCampiPersonali.h"
#include "views/gui/SchedaFormazioneSquadra.h"
#include "views/gui/SchedaImmaginiSquadra.h"
#include "views/gui/SchedaStatisticheSquadra.h"
#include "views/team/RosaSquadra.h"
#include "views/topflop/StatisticheTopFlop.h"

#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

// The smallest window: 7476 × 6096 twips, also its size when it opens the first time.
constexpr int kLarghezzaMinimaSquadra = 7476 / 15;
// Both sizes divide by 15, the twips in a pixel at 96 dpi, which gives 498 by 406 pixels.
constexpr int kAltezzaMinimaSquadra = 6096 / 15;

// The side bar runs from black to red (0 to 255).
constexpr qint32 kColoreIniziale = 0;
// Red is in the low byte, so 255 is full red.
constexpr qint32 kColoreFinale = 255;

} // namespace THIS_FILE
} // namespace

// Reads a player ID from a grid cell's text. " 123 " gives 123, while an empty cell, text that is
// not a number, 0 and -1 give no player.
std::optional<qint32> GiocatoreDellaCella(const QString &testo)
{
    bool ok = false;
    const qint32 id = testo.trimmed().toInt(&ok);
    if (!ok || id == 0 || id == -1)
        return std::nullopt;
    return id;
}

// The base class is built before the members, so ambiente.lega and ambiente.posizioni are read
// before ambiente is moved into m_ambienteSquadra. Past the initializer list, use the member and
// not the parameter.
frmSquadra::frmSquadra(ServiziViste &servizi, AmbienteSquadra ambiente, QWidget *parent)
    : VistaConBarra(tipo_vista::Squadra, QStringLiteral("frmSquadra"),
                    AmbienteViste{ambiente.lega, ambiente.posizioni},
                    QSize(THIS_FILE::kLarghezzaMinimaSquadra, THIS_FILE::kAltezzaMinimaSquadra), parent)
    , m_servizi(servizi)
    , m_ambienteSquadra(std::move(ambiente))
{
    setWindowTitle(QStringLiteral("Squadra"));
    setMinimumSize(THIS_FILE::kLarghezzaMinimaSquadra, THIS_FILE::kAltezzaMinimaSquadra);
    // Comes before the steps below, which use the controls it makes.
    creaControlli();
    preparaGriglieRosa();
    // The caption stands on the dark end of the bar: white.
    QPalette bianco = picLogo->palette();
    bianco.setColor(QPalette::WindowText, Qt::white);
    picLogo->setPalette(bianco);
    disegnaBarra(QStringLiteral("Fantasquadra"), THIS_FILE::kColoreIniziale, THIS_FILE::kColoreFinale);
    chkAutoPassa->setChecked(m_ambienteSquadra.autoSempreAttivo);
    // Runs before collega, so the kit shapes and the hidden columns are ready before a signal can
    // start a load.
    CaricaImpostazioni();
    collega();
    ripristinaGriglie();
}

frmSquadra::~frmSquadra() = default;

void frmSquadra::collega()
{
    // The event lock is checked inside CaricaListaSquadre, not here.
    connect(txtStart(), &QLineEdit::textChanged, this, [this] {
        ui::Ui &ui = m_ambiente.lega.ui();
        MouseInAttesa attesa(ui);
        CaricaListaSquadre();
    });
    connect(txtReStart(), &QLineEdit::textChanged, this, [this] {
        if (eventiBloccati())
            return;
        // Names first: AggiornaDati draws the side bar from the combo's text, which would
        // otherwise still be the old name.
        nomiSquadreAttuali();
        AggiornaDati();
    });
    // Unlike the other two fields, this one is not held back by the event lock.
    connect(txtLoadMagliette(), &QLineEdit::textChanged, this, [this] { CaricaImmaginiSquadre(); });
    connect(chkLockEvents(), &QCheckBox::toggled, this, &frmSquadra::bloccoEventi);
    // "Tutte" adding teams moves the side bar's progress bar.
    connect(m_statistiche, &SchedaStatisticheSquadra::avanzamentoMostrato, this,
            [this](bool mostrato) { mostrato ? mostraAvanzamento() : nascondiAvanzamento(); });
    connect(m_statistiche, &SchedaStatisticheSquadra::avanzamento, this, [this](int v) { avanzamento(v); });
    // This signal also follows changes made in code, which is why CaricaListaSquadre blocks it
    // while filling the combo.
    connect(cmbI, &QComboBox::currentIndexChanged, this, [this] { clicSquadra(); });
    connect(btnPassa, &QPushButton::clicked, this, [this] { AggiornaDati(); });
    connect(btnDati, &QPushButton::clicked, this, [this] { DatiSquadra(); });
    connect(btnAddBil, &QPushButton::clicked, this, [this] { AggiungiMovimento(); });
    connect(grdBil, &grid::GridView::ButtonClicked, this, [this](int colonna, int riga) {
        if (colonna == 4)
            ApriMovimento(riga);
    });
    // The grid is captured by value, so each connection keeps its own grid after the loop has
    // moved on.
    for (grid::GridView *g : {grdSq, grdCed, grdInf})
        connect(g, &grid::GridView::DblClick, this, [this, g](int, int riga) { doppioClicRosa(g, riga); });
}

// ---------------------------------------------------------------- settings read once

void frmSquadra::CaricaImpostazioni()
{
    LeagueDb &db = m_ambiente.lega;
    try {
        // The three reads share one try: if one throws, the values after it keep what they had,
        // and the columns are still hidden below according to m_stileGazzetta.
        m_maxExtracomunitari = qint16(GetParametroLega(db, ParametroLega::MaxExtracomunitari).toInt());
        m_stileGazzetta = GetParametroLega(db, ParametroLega::GestioneEconomicaStileGazzetta).toBool();
        m_giornataUltimaGiocata = UltimaGiornataGiocata(db);
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("CaricaImpostazioni"));
    }
    for (grid::GridView *g : {grdSq, grdCed, grdInf}) {
        grid::Grid &d = g->grid();
        const GrigliaRosa tipo = g == grdSq ? GrigliaRosa::Rosa : g == grdCed ? GrigliaRosa::Ceduti : GrigliaRosa::Infortunati;
        for (int c : ColonneNascoste(tipo, m_stileGazzetta)) {
            // setColHidden acts on the current column, so the column has to be selected first.
            d.setCol(c);
            d.setColHidden(true);
        }
    }
    // The kits catalogue: shirts, shorts and socks, in its tables' order.
    m_lstM = TipiMaglia();
    m_lstP = TipiPantaloncino();
    m_lstC = TipiCalzettone();
}

// ---------------------------------------------------------------- the team list

void frmSquadra::CaricaListaSquadre()
{
    if (eventiBloccati())
        return;
    QList<cFantasquadra> squadre;
    // The result is not needed: after a failed read the list is empty, so the combo is emptied and
    // the button disabled, and no old teams stay on show.
    leggiSquadre(squadre);
    {
        // Filling the list is no choice of the user's: it loads nothing.
        const QSignalBlocker blocco(cmbI);
        cmbI->clear();
        immaginiSquadre(squadre);
        QList<ImageCombo::Voce> voci;
        for (qsizetype i = 1; i < squadre.size(); ++i) {
            // Team 7 gets the key "L7". caricaSquadra drops the first character to get the ID
            // back, and immaginiSquadre files the shirt under the same key.
            const QString chiave = QStringLiteral("L") + QString::number(squadre.at(i).ID);
            voci.append({squadre.at(i).Nome.trimmed(), chiave, chiave, 0});
        }
        cmbI->aggiungiVoci(voci);
        cmbI->setCurrentIndex(cmbI->count() > 0 ? 0 : -1);
    }
    // Done before the click below, because click() does nothing on a disabled button.
    btnPassa->setEnabled(cmbI->count() > 0);
    // The team on show is loaded with or without "A&uto": its name over empty tabs would
    // pass for a team without data.
    if (cmbI->count() > 0)
        btnPassa->click();
}

// Renames the existing entries by key without refilling the combo, so the chosen team stays
// chosen. After a failed read the old names remain.
void frmSquadra::nomiSquadreAttuali()
{
    QList<cFantasquadra> squadre;
    if (!leggiSquadre(squadre))
        return;
    QHash<QString, QString> nomi;
    for (qsizetype i = 1; i < squadre.size(); ++i)
        nomi.insert(QStringLiteral("L") + QString::number(squadre.at(i).ID), squadre.at(i).Nome.trimmed());
    cmbI->rinominaVoci(nomi);
}

// Redraws the shirts and leaves the entries alone. A failed read returns before the old pictures
// are cleared.
void frmSquadra::CaricaImmaginiSquadre()
{
    QList<cFantasquadra> squadre;
    if (!leggiSquadre(squadre))
        return;
    immaginiSquadre(squadre);
    // The entries themselves have not changed, so the combo is asked to repaint with the new
    // pictures.
    cmbI->update();
}

// Fills the list or, on an exception, reports it and returns false with the list emptied, so that
// callers do not work on a half-read one.
bool frmSquadra::leggiSquadre(QList<cFantasquadra> &squadre)
{
    try {
        ListaFantasquadre(m_ambiente.lega, squadre);
        return true;
    } catch (const std::exception &e) {
        squadre.clear();
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("leggiSquadre"));
        return false;
    }
}

void frmSquadra::immaginiSquadre(const QList<cFantasquadra> &squadre)
{
    // Both stores are emptied together, so a team that is gone leaves no picture behind and the
    // two hold the same keys.
    m_immagini.clear();
    cmbI->svuotaImmagini();
    m_immagini.insert(QStringLiteral("port"), QIcon(ImmagineCondivisa(QStringLiteral("imgR1"))));
    for (qsizetype i = 1; i < squadre.size(); ++i)
        m_immagini.insert(QStringLiteral("L") + QString::number(squadre.at(i).ID), QIcon(disegnaMaglia(squadre.at(i))));
    for (auto it = m_immagini.cbegin(); it != m_immagini.cend(); ++it)
        cmbI->impostaImmagine(it.key(), it.value());
}

QPixmap frmSquadra::disegnaMaglia(const cFantasquadra &squadra) const
{
    // The first shape with the team's type is coloured and returned as a picture, with no label to
    // draw on. A type not in the catalogue gives an empty pixmap.
    for (const auto &forma : m_lstM)
        if (forma.first == squadra.TipoMaglia)
            return ColoraMaglia(forma.second, nullptr, squadra.ColoreMaglia1, squadra.ColoreMaglia2,
                                squadra.ColoreMaglia3, m_ambienteSquadra.cartellaProgramma);
    return {};
}

QIcon frmSquadra::immagineSquadra(const QString &chiave) const
{
    // An unknown key gives a null icon.
    return m_immagini.value(chiave);
}

void frmSquadra::clicSquadra()
{
    // With the auto box off, a new choice waits for btnPassa; while events are locked it loads
    // nothing.
    if (!eventiBloccati() && chkAutoPassa->isChecked())
        AggiornaDati();
}

// Unlocking redraws the bar and renames the list entry; the team itself is not reloaded.
void frmSquadra::bloccoEventi(bool bloccati)
{
    if (bloccati)
        return;
    m_logo.Draw();
    m_servizi.AggiornaVoceElenco(*this, QStringLiteral("Squadra"));
}

void frmSquadra::changeEvent(QEvent *evento)
{
    VistaConBarra::changeEvent(evento);
    // The window waits for the user under the normal pointer, whatever the work before left.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        MouseNormale(m_ambiente.lega.ui());
}

// ---------------------------------------------------------------- loading a team

QList<qint32> frmSquadra::IDIncontriSquadra() const
{
    // Skips the blank entry that caricaSquadra puts at index 0.
    QList<qint32> id;
    for (qsizetype i = 1; i < m_incontri.size(); ++i)
        id.append(m_incontri.at(i).ID);
    return id;
}

bool frmSquadra::caricaSquadra()
{
    // An empty list, or no entry chosen, loads nothing.
    if (cmbI->currentIndex() < 0)
        return false;
    bool ok = false;
    // "L7" loses its first character and becomes 7. If the rest is not a number, the function
    // returns with m_idSquadra and m_incontri still those of the previous team.
    const qint32 id = cmbI->chiave(cmbI->currentIndex()).trimmed().mid(1).toInt(&ok);
    if (!ok)
        return false;
    m_idSquadra = id;
    // The list restarts with one blank entry at index 0. That is why IDIncontriSquadra counts from
    // 1 and the statistics tab is given mid(1).
    m_incontri = {IncontroSquadra{}};
    ListaIncontriFantasquadra(m_ambiente.lega, m_incontri, m_idSquadra);
    return true;
}

void frmSquadra::passo(int valore)
{
    // Keeps the steps of the current load in order; AggiornaDati clears them at its start.
    // passoBarra moves the bar without recording anything.
    m_passi.append(valore);
    avanzamento(valore);
}

bool frmSquadra::barraVisibile() const
{
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // window around it is not on screen.
    return !prcLoad->isHidden();
}

void frmSquadra::passoBarra(int valore)
{
    avanzamento(valore);
}

// Loads the chosen team into the whole window, step by step. An exception ends the load at that
// step, so the tabs already filled show the new team and the rest stay as they were.
void frmSquadra::AggiornaDati()
{
    if (cmbI->currentIndex() < 0)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    m_passi.clear();
    try {
        disegnaBarra(cmbI->testo(cmbI->currentIndex()), THIS_FILE::kColoreIniziale, THIS_FILE::kColoreFinale);
        mostraAvanzamento();
        if (caricaSquadra()) {
            m_statistiche->aggiornaElencoConfronto(*cmbI, m_idSquadra);
            // The button works just when a handler for the team dialog was supplied.
            btnDati->setEnabled(bool(m_ambienteSquadra.datiSquadra));

            // Comes before the steps that read the combo's text, since it also writes the stored
            // name into the current entry.
            MostraDatiSquadra();
            passo(10);
            CaricaGrigliaRosa();
            campiPersonali->carica(m_idSquadra);
            passo(20);
            CaricaGrigliaCeduti();
            passo(30);
            CaricaGrigliaInfortunati();
            passo(40);
            CaricaBilancio();
            // Runs before the formation and statistics tabs are filled. Its answer is ignored:
            // without generated statistics the load still goes on.
            VerificaStatistiche();
            passo(50);
            // The best or the typical eleven, then its pitch.
            m_paginaFormazione->carica(m_idSquadra, IDIncontriSquadra());
            passo(80);
            // mid(1) leaves out the blank first entry.
            m_statistiche->carica(m_idSquadra, cmbI->testo(cmbI->currentIndex()), m_incontri.mid(1));
            passo(90);
            m_paginaImmagini->carica(m_idSquadra, cmbI->testo(cmbI->currentIndex()));
            passo(100);
        }
        nascondiAvanzamento();
        btnAddBil->setEnabled(m_idSquadra != 0);
    } catch (const std::exception &e) {
        // Hidden before the error is reported, so the bar does not stay up behind it.
        nascondiAvanzamento();
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("AggiornaDati"));
    }
}

// A lighter refresh than AggiornaDati: it renews the team's details, the formation and the
// pictures, and leaves the squad grids, the budget, the statistics and the progress bar alone.
void frmSquadra::ReloadDati()
{
    try {
        if (!caricaSquadra())
            return;
        MostraDatiSquadra();
        m_paginaFormazione->carica(m_idSquadra, IDIncontriSquadra());
        m_paginaImmagini->ricarica(m_idSquadra, cmbI->testo(cmbI->currentIndex()));
        // The buttons keep the states the saved view gave them.
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("ReloadDati"));
    }
}

void frmSquadra::MostraDatiSquadra()
{
    cFantasquadra s;
    // The ID is the key of the read, so it is set first. If the read fails, the fields keep what
    // they show.
    s.ID = m_idSquadra;
    if (!LeggiFantasquadra(m_ambiente.lega, s))
        return;
    // The combo entry takes the name as stored; the fields show it trimmed.
    if (cmbI->currentIndex() >= 0)
        cmbI->impostaTesto(cmbI->currentIndex(), s.Nome);
    // The pairs refer to the strings inside s without copying them, so s has to outlive this
    // array.
    const std::pair<QLineEdit *, const QString &> campi[] = {{txtNome, s.Nome},   {txtPresidente, s.Presidente},
                                                             {txtEMail, s.Email}, {txtTel1, s.Telef1},
                                                             {txtTel2, s.Telef2}, {txtTel3, s.Telef3}};
    for (const auto &[campo, testo] : campi) {
        campo->setText(testo.trimmed());
        // A text longer than its field shows its start, as a person reads it.
        campo->setCursorPosition(0);
    }
    disegnaPezzo(m_lstM, s.TipoMaglia, picMaglietta, s.ColoreMaglia1, s.ColoreMaglia2, s.ColoreMaglia3);
    // Shorts and socks have two colours; the third is passed as 0.
    disegnaPezzo(m_lstP, s.TipoPantaloncino, picPantaloncini, s.ColorePantaloncino1, s.ColorePantaloncino2, 0);
    disegnaPezzo(m_lstC, s.TipoCalzettone, picCalzettoni, s.ColoreCalzettone1, s.ColoreCalzettone2, 0);
}

void frmSquadra::disegnaPezzo(const QList<QPair<qint32, QString>> &forme, qint32 tipo, QLabel *box, qint32 c1,
                              qint32 c2, qint32 c3)
{
    // A shape the catalogue does not hold leaves the piece as it was.
    for (const auto &forma : forme)
        if (forma.first == tipo) {
            ColoraMaglia(forma.second, box, c1, c2, c3, m_ambienteSquadra.cartellaProgramma);
            return;
        }
}

// ---------------------------------------------------------------- statistics

bool frmSquadra::VerificaStatistiche()
{
    LeagueDb &db = m_ambiente.lega;
    // During a load the bar already shows and stays; alone, the check shows it for its work.
    const bool giaVisibile = barraVisibile();
    // Handed to VerificaStatisticheTopFlop, which decides whether to call it. giaVisibile is
    // captured by value, so the bar is shown and hidden according to its state before the check
    // began.
    const GeneraTopFlop genera = [this, &db, giaVisibile](bool intervallo, qint16 da, qint16 a) {
        if (!giaVisibile)
            mostraAvanzamento();
        BarraVista barra(prcLoad);
        const ContestoVoti contesto =
            ContestoDaLega(db, m_ambienteSquadra.competizioni, m_ambienteSquadra.scartaVotoLontano);
        const bool fatto = CalcolaTopFlop(db, contesto, barra, intervallo, da, a).has_value();
        // The calculation works on the same bar and may leave it with another range. It goes back
        // to 0 to 100 because the steps of AggiornaDati that follow, such as passo(50), are
        // percentages.
        prcLoad->setValue(0);
        prcLoad->setMaximum(100);
        if (!giaVisibile)
            nascondiAvanzamento();
        return fatto;
    };
    const EsitoStatistiche esito = VerificaStatisticheTopFlop(db, PeriodoTopFlop{}, genera);
    // True for the outcomes other than "not generated" and "refused".
    return esito != EsitoStatistiche::NonGenerate && esito != EsitoStatistiche::Rifiutate;
}

// ---------------------------------------------------------------- team data

void frmSquadra::DatiSquadra()
{
    // Without a handler or a loaded team there is nothing to open.
    if (!m_ambienteSquadra.datiSquadra || m_idSquadra == 0)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    try {
        m_ambienteSquadra.datiSquadra(m_idSquadra, this);
        // Whatever the dialog did: its data, the bonus credits and the custom fields, and the
        // name the pictures added from now on are filed under.
        MostraDatiSquadra();
        CaricaBilancio();
        campiPersonali->carica(m_idSquadra);
        // MostraDatiSquadra has already written the stored name into the combo, so the text read
        // below is the name as it stands after the dialog.
        if (cmbI->currentIndex() >= 0) {
            // The side bar, like the combo, names the team as it is now: the layout stores the
            // bar's caption, and a later start would otherwise bring the old name back with it.
            disegnaBarra(cmbI->testo(cmbI->currentIndex()), THIS_FILE::kColoreIniziale, THIS_FILE::kColoreFinale);
            m_paginaImmagini->rinominaSquadra(cmbI->testo(cmbI->currentIndex()));
        }
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("DatiSquadra"));
    }
}

void frmSquadra::apriGiocatore(qint32 idGiocatore)
{
    // The same two values that GiocatoreDellaCella treats as no player, checked again for callers
    // that pass an ID directly.
    if (idGiocatore == 0 || idGiocatore == -1)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    m_servizi.ApriFinestraGiocatore(QString(), idGiocatore);
}

} // namespace qvr
