/*
 * Shows the grades register of a chosen team, one row per player and one column per matchday, with
 * statistics columns at the end. The team comes from cmbI, filled according to the optA and optL
 * modes, and the source of the grades from cmbQuot. m_registro does the building and writes into
 * the grid or into a table; its lists are then copied into hidden controls, from which a restored
 * view can be used without a new build. Hidden text fields act as commands: a change of their text
 * starts the first load, a rebuild or a reload of the shirts. While events are blocked, most
 * handlers do nothing.
 */
#include "matchday/gui/frmRegvoti.h"

#include "common/MouseInAttesa.h"
#include "common/WindowPlacement.h"
#include "common/gui/CoppiaDiCombo.h"
#include "common/gui/CorniceVista.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/MuoviBarra.h"
#include "common/gui/RinominaVoci.h"
#include "common/gui/frmTemp.h"
#include "common/settings/Opzioni.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/DefaultCompetition.h"
#include "db/teams/TeamLists.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/TestiRegistro.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>


namespace qvr {

namespace {
namespace THIS_FILE {

// The text that txtStart must hold for sceltaModo to build the register by itself; with another
// text a change of mode just refills the teams.
const QString kMarcatore = QStringLiteral("**** VIRUV ****");
constexpr qint32 kNero = 0x000000;
constexpr qint32 kMagenta = 0xFF00FF;
// Never smaller than 6280 by 5540 twips. A first window opens larger than that: room for the
// whole team and source choices and for a quarter of the season, each matchday under its
// whole heading ("10a di Serie A"), beside the players' names.
constexpr QSize kDimensioneIniziale(960, 540);
// Twips turned into pixels at 15 to the pixel, with integer division: 418 by 369.
constexpr QSize kDimensioneMinima(6280 / 15, 5540 / 15);
// The columns kept in sight beside the players' names: the card's buttons and three matchdays.
constexpr int kColonneInVista = 4;

} // namespace THIS_FILE
} // namespace

// ambiente is moved into its member, so the other initializers and the body read m_ambiente; the
// parameter is no longer usable by then.
frmRegvoti::frmRegvoti(ServiziViste &servizi, AmbienteRegistro ambiente, QWidget *parent)
    : VistaFinestra(tipo_vista::RegVoti, QStringLiteral("frmRegvoti"), parent)
    , m_servizi(servizi)
    , m_ambiente(std::move(ambiente))
    , m_registro(m_ambiente.lega, m_ambiente.lega.opzioni())
    , m_dimensioni(this, m_ambiente.posizioni, THIS_FILE::kDimensioneIniziale)
{
    setWindowTitle(QStringLiteral("Registro voti"));
    setMinimumSize(THIS_FILE::kDimensioneMinima);
    const Opzioni &opzioni = m_ambiente.lega.opzioni();

    QWidget *barra = BarraLaterale(this, 252 / 15, picLogo, prcLoad);

    optA = new QRadioButton(QStringLiteral("&A"), this);
    optA->setObjectName(QStringLiteral("optA"));
    optL = new QRadioButton(QStringLiteral("&Lega"), this);
    optL->setObjectName(QStringLiteral("optL"));
    cmbI = new ImageCombo(this);
    cmbI->setObjectName(QStringLiteral("cmbI"));
    cmbQuot = new ComboAccorciata(this);
    cmbQuot->setObjectName(QStringLiteral("cmbQuot"));
    btnPassa = new QPushButton(QStringLiteral("&Carica"), this);
    btnPassa->setObjectName(QStringLiteral("btnPassa"));
    btnPassa->setToolTip(QStringLiteral("Carica la squadra selezionata"));
    chkAutoPassa = new QCheckBox(QStringLiteral("A&uto"), this);
    chkAutoPassa->setObjectName(QStringLiteral("chkAutoPassa"));
    chkAutoPassa->setToolTip(QStringLiteral("Carica automaticamente"));
    chkAutoPassa->setChecked(opzioni.AutoSempreAttivo);
    grdDati = new grid::GridView(this);
    grdDati->setObjectName(QStringLiteral("grdDati"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    // chkA and the three lists below are never shown. They mirror the state of m_registro, and the
    // grid handlers read them in its place when the grid was restored and not built.
    chkA = new QCheckBox(this);
    chkA->setObjectName(QStringLiteral("chkA"));
    chkA->hide();
    const auto elenco = [this](const char *nome) {
        auto *l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->hide();
        return l;
    };
    lstID = elenco("lstID");
    lstIDSq = elenco("lstIDSq");
    lstRuoli = elenco("lstRuoli");
    txtLoadMaglietteL = new QLineEdit(this);
    txtLoadMaglietteL->setObjectName(QStringLiteral("txtLoadMaglietteL"));
    txtLoadMaglietteL->hide();

    // The team combo shows an ordinary name whole before the source combo does, and takes three
    // quarters of any extra width, the source combo the rest; the button and the check box keep
    // to the right edge.
    auto *alto = new QHBoxLayout;
    alto->addWidget(optA);
    alto->addWidget(optL);
    m_combo = new CoppiaDiCombo(cmbI, cmbQuot);
    alto->addLayout(m_combo, 1);
    alto->addWidget(btnPassa);
    alto->addWidget(chkAutoPassa);
    auto *destra = new QVBoxLayout;
    destra->addLayout(alto);
    destra->addWidget(grdDati, 1);
    auto *corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 4, 0);
    corpo->addWidget(barra);
    corpo->addLayout(destra, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(corpo, 1);
    layout->addWidget(StatusBar1);
    resize(THIS_FILE::kDimensioneIniziale);

    m_logo.InitSideBar(picLogo, QString(), THIS_FILE::kNero, THIS_FILE::kMagenta);

    // These fields work by their textChanged signal, which Qt emits just when the text really
    // differs. Whoever wants the action repeated has to write a different text, as F5 does with
    // txtReStart.
    connect(txtStart(), &QLineEdit::textChanged, this, [this] { primoCaricamento(); });
    connect(txtReStart(), &QLineEdit::textChanged, this, [this] {
        if (eventiBloccati())
            return;
        nomiSquadreAttuali();
        nomiFontiAttuali();
        ricostruisci();
    });
    connect(txtLoadMagliette(), &QLineEdit::textChanged, this, [this] { caricaMagliette(true); });
    connect(txtLoadMaglietteL, &QLineEdit::textChanged, this, [this] { caricaMagliette(false); });
    connect(chkLockEvents(), &QCheckBox::toggled, this, [this](bool bloccati) { bloccoEventi(bloccati); });
    // Switching mode toggles both radio buttons, one off and one on. Acting on the one switched on
    // keeps the teams from being loaded twice.
    connect(optA, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            sceltaModo(true);
    });
    connect(optL, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            sceltaModo(false);
    });
    // activated comes from the user's choice alone, so code that moves cmbI must call
    // cambioSquadra itself. cmbQuot uses currentIndexChanged, which also fires when code sets the
    // index; code that must stay silent blocks its signals.
    connect(cmbI, &QComboBox::activated, this, [this] { cambioSquadra(); });
    connect(cmbQuot, &QComboBox::currentIndexChanged, this, [this] { cambioFonte(); });
    connect(btnPassa, &QPushButton::clicked, this, [this] { ricostruisci(); });
    connect(grdDati, &grid::GridView::ButtonClicked, this, [this](int, int riga) {
        if (!eventiBloccati())
            apriScheda(riga);
    });
    connect(grdDati, &grid::GridView::DblClick, this, [this](int c, int r) { doppioClic(c, r); });
    grdDati->setTipHandler([this](int c, int r, QString &testo, bool &mostra) { suggerimento(c, r, testo, mostra); });

    // The window sees the keys before its controls.
    installEventFilter(this);
    picLogo->installEventFilter(this);
    // Watching the focusable children lets the page keys change team even while the focus is in
    // the grid or a combo, before that control uses them.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

frmRegvoti::~frmRegvoti() = default;

ContestoVoti frmRegvoti::contesto() const
{
    return ContestoDaLega(m_ambiente.lega, m_ambiente.competizioni, m_ambiente.scartaVotoLontano);
}

// The keys of cmbI are a letter followed by the ID: "S12" loses its first character and gives 12.
// Without a team the ID is 0, and without a source currentData is invalid and the code is 0.
SceltaRegistro frmRegvoti::scelta() const
{
    SceltaRegistro s;
    s.serieA = optA->isChecked();
    s.idSquadra = cmbI->currentIndex() >= 0 ? cmbI->chiave(cmbI->currentIndex()).trimmed().mid(1).toInt() : 0;
    s.codice = qint16(cmbQuot->currentData().toInt());
    return s;
}

// ---------------------------------------------------------------- builds

void frmRegvoti::ricostruisci()
{
    costruisci(UsaTabella());
}

// Builds into the grid even when UsaTabella() holds, unlike ricostruisci, which follows it.
void frmRegvoti::CostruisciRegistro()
{
    costruisci(false);
}

// Both destinations go through the same m_registro.Costruisci; the side bar, the column widths and
// the print settings concern the grid alone. With no team chosen nothing is built, but the bar,
// the logo and the list entry are still put back in order.
void frmRegvoti::costruisci(bool tabella)
{
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    const QString nome = cmbI->currentIndex() >= 0 ? cmbI->testo(cmbI->currentIndex()).trimmed() : QString();
    picLogo->hide();
    if (!tabella) {
        m_logo.InitSideBar(picLogo, nome, THIS_FILE::kNero, THIS_FILE::kMagenta);
        m_logo.Draw();
    }
    prcLoad->setValue(0);
    prcLoad->show();
    // Once a grid build has been started this stays true; bloccoEventi reads it to decide whether
    // the list entry may be renamed.
    m_costruito = m_costruito || !tabella;
    if (cmbI->currentIndex() >= 0) {
        QString errore;
        bool riuscito;
        const auto passo = [this](int valore) { avanzamento(valore); };
        if (tabella) {
            DestinazioneTabella d(m_tabella);
            riuscito = m_registro.Costruisci(d, scelta(), contesto(), passo, &errore);
        } else {
            DestinazioneGriglia d(grdDati->grid());
            riuscito = m_registro.Costruisci(d, scelta(), contesto(), passo, &errore);
            // Headings and figures show whole in the columns the user left as they were, and so
            // do the players of ordinary length beside three matchdays; a longer one ends in "…".
            // An opponent's name takes the width of its match's grades and heading.
            const QList<int> avversari = righeAvversari();
            grdDati->fitColumnsToTexts(
                0, grdDati->grid().MaxCols(),
                {.columns = {0}, .rows = avversari, .figuresInSight = THIS_FILE::kColonneInVista});
            // On paper a long name wraps in its cell, the players' and the opponents' alike.
            grdDati->grid().setPrintNameCols({0});
            grdDati->grid().setPrintNameRows({avversari.begin(), avversari.end()});
            grdDati->refresh();
        }
        // Done after a failed build as well, so the hidden controls agree with whatever state
        // m_registro was left in.
        copiaElenchi();
        chkA->setChecked(m_registro.stato().chkA);
        if (!riuscito) {
            ui::Box box;
            box.text = QStringLiteral("Impossibile costruire il registro voti di ") + nome + QStringLiteral(":\n") + errore;
            box.icon = ui::Icon::Exclamation;
            ui.message(box);
        }
    }
    prcLoad->setValue(100);
    prcLoad->hide();
    picLogo->show();
    rinominaVoce();
}

// Searches upwards from the last row and stops at the first hit, so the list holds one row at most
// and is empty when the grid has no such row.
QList<int> frmRegvoti::righeAvversari() const
{
    const grid::Grid &g = grdDati->grid();
    QList<int> righe;
    for (int r = g.MaxRows(); r >= 1 && righe.isEmpty(); --r)
        if (g.GetText(0, r) == registro::kAvversario)
            righe << r;
    return righe;
}

void frmRegvoti::avanzamento(int valore)
{
    MuoviBarra(prcLoad, valore);
}

// The lists run in parallel: item i of each belongs to grid row i + 1. They must be replaced
// together, or a click on a row would pair one player's ID with another's team.
void frmRegvoti::copiaElenchi()
{
    const StatoRegistro &s = m_registro.stato();
    lstID->clear();
    lstID->addItems(s.lstID);
    lstIDSq->clear();
    lstIDSq->addItems(s.lstIDSq);
    lstRuoli->clear();
    lstRuoli->addItems(s.lstRuoli);
}

void frmRegvoti::rinominaVoce()
{
    const QString nome = cmbI->currentIndex() >= 0 ? cmbI->testo(cmbI->currentIndex()).trimmed() : QString();
    m_servizi.AggiornaVoceElenco(*this, QStringLiteral("Reg. Voti: ") + nome);
}

// ---------------------------------------------------------------- first load, mode, team

void frmRegvoti::primoCaricamento()
{
    if (eventiBloccati())
        return;
    LeagueDb &lega = m_ambiente.lega;
    {
        // Qt selects the first entry added to an empty combo, and cambioFonte would run on a list
        // still half filled.
        const QSignalBlocker blocco(cmbQuot);
        for (const auto &[testo, codice] : vociFonti())
            cmbQuot->addItem(testo, codice);
        // Back to no selection, so that the choice made further down counts as a change even when
        // the list has a single source.
        cmbQuot->setCurrentIndex(-1);
    }
    larghezzaCombo();

    // Provisional headers, the matchday numbers, until a build writes the titles.
    const int n = UltimaGiornataDiA(lega);
    grid::Grid &g = grdDati->grid();
    g.setReDraw(false);
    // Column 0 holds the names, column 1 the card's button, then come the n matchdays and the
    // statistics. With n = 10, matchday 1 is in column 2 and matchday 10 in column 11, which is
    // MaxCols less the statistics columns; doppioClic and suggerimento rely on this same limit.
    g.setMaxCols(n + registro::kColonneStatisticheTotali + 1);
    m_registro.stato().LarghezzeImpostate = false;
    for (int m = 1; m <= n; ++m) {
        g.SetText(m + 1, 0, QString::number(m));
        g.setColWidth(m + 1, registro::kLarghezzaGiornata);
    }
    g.SetText(1, 0, QStringLiteral(" "));
    g.setColWidth(1, 3);
    g.setColWidth(0, registro::kLarghezzaNomi);
    const int c = g.MaxCols();
    for (int k = 0; k < registro::kColonneStatisticheTotali; ++k) {
        const auto &s = registro::kColonneStatistiche[std::size_t(k)];
        g.SetText(c - 25 + k, 0, QString::fromLatin1(s.intestazione));
        g.setColWidth(c - 25 + k, s.larghezza);
    }
    g.setReDraw(true);

    // The last entry is the average when two or three sources are in use, otherwise the single
    // source.
    cmbQuot->setCurrentIndex(cmbQuot->count() - 1);
    // With an empty Tag the load ends here without choosing a mode. Otherwise checking the radio
    // button below runs sceltaModo, which fills the teams and may build the register at once.
    if (Tag().isEmpty())
        return;
    // Table use starts on the league's teams whatever the option says.
    const bool lega_ = UsaTabella() || lega.opzioni().RegistroVotiInziaCon != 0;
    (lega_ ? optL : optA)->setChecked(true);
}

// Each entry carries a code whose digits are the sources it draws on: 1, 2 or 3 alone, and for an
// average the digits side by side. With sources 1 and 3 in use the codes are 1, 3 and 13; with all
// three the average is 123. With none in use a single entry with code 1 keeps the list from being
// empty.
QList<std::pair<QString, int>> frmRegvoti::vociFonti() const
{
    cArchivioA archivio;
    LeggiArchivio(m_ambiente.lega, archivio);
    const ImpostazioniVoto &voto = m_ambiente.competizioni.ImpostazioniVotoPredefinite();
    const bool usa[] = {voto.UsaQuot1, voto.UsaQuot2, voto.UsaQuot3};
    const QString nomi[] = {archivio.NomeQuot1, archivio.NomeQuot2, archivio.NomeQuot3};
    QList<std::pair<QString, int>> voci;
    QList<int> fonti;
    for (int k = 0; k < 3; ++k) {
        if (!usa[k])
            continue;
        voci.append({nomi[k].trimmed(), k + 1});
        fonti << k + 1;
    }
    if (fonti.size() == 2)
        voci.append({QStringLiteral("Media dei due"), fonti[0] * 10 + fonti[1]});
    else if (fonti.size() == 3)
        voci.append({QStringLiteral("Media dei tre"), 123});
    else if (fonti.isEmpty())
        voci.append({QStringLiteral("Gazzetta dello Sport"), 1});
    return voci;
}

// Matches the names to the entries by code and not by position, since the current settings may
// give a list of another length than the one the combo was filled with.
void frmRegvoti::nomiFontiAttuali()
{
    QHash<int, QString> nomi;
    for (const auto &[testo, codice] : vociFonti())
        nomi.insert(codice, testo);
    RinominaVociPerDato(*cmbQuot, nomi);
    larghezzaCombo();
}

// Invalidating the layout makes Qt ask for the combos' sizes again; it is called after their
// entries change, because the widths depend on the names.
void frmRegvoti::larghezzaCombo()
{
    m_combo->invalidate();
}

// Writing the ID into a field of the shared window makes the shirt appear in its picMaglietta,
// which is read at once because the next team replaces it. Without the shared window the team is
// still listed, just with no picture. A null name, passed by ricaricaImmagini when `voci` is
// false, sets the picture and adds no entry.
void frmRegvoti::aggiungiSquadra(const QString &chiave, const QString &nome, qint32 id, bool serieA)
{
    if (frmTemp *t = m_servizi.ImmaginiCondivise()) {
        QLineEdit *campo = serieA ? t->txtIDSq() : t->txtIDSqL();
        // Emptied first so that writing the ID is a change even when the field already held that
        // same ID.
        campo->clear();
        campo->setText(QString::number(id));
        cmbI->impostaImmagine(chiave, QIcon(t->picMaglietta()->pixmap()));
    }
    if (!nome.isNull())
        cmbI->aggiungiVoce(nome.trimmed(), chiave, chiave, 0);
}

// Empties and refills cmbI with the teams of one kind and chooses the first. With no teams nothing
// is built and the grid keeps what it showed.
void frmRegvoti::sceltaModo(bool serieA)
{
    if (eventiBloccati())
        return;
    {
        const QSignalBlocker blocco(cmbI);
        cmbI->clear();
        cmbI->svuotaImmagini();
        ricaricaImmagini(serieA ? ElencoSquadre::SerieA : ElencoSquadre::Lega, true);
        if (cmbI->count() > 0)
            cmbI->setCurrentIndex(0);
    }
    larghezzaCombo();
    if (cmbI->count() == 0)
        return;
    // During the first load this test already sees the new text, because primoCaricamento runs
    // from the textChanged of txtStart itself.
    if (chkAutoPassa->isChecked() && txtStart()->text() == THIS_FILE::kMarcatore && !UsaTabella())
        ricostruisci();
}

void frmRegvoti::cambioSquadra()
{
    if (eventiBloccati())
        return;
    // repaint() paints immediately, whereas update() would wait for the event loop, which the
    // build holds up until it ends.
    repaint();
    if (chkAutoPassa->isChecked())
        ricostruisci();
}

void frmRegvoti::cambioFonte()
{
    if (eventiBloccati())
        return;
    // Before a mode is chosen there is no team to build for; this is the case when
    // primoCaricamento sets the first source.
    if ((optA->isChecked() || optL->isChecked()) && chkAutoPassa->isChecked())
        CostruisciRegistro();
}

// Replaces the pictures and leaves the entries and the chosen team alone; the entries find their
// new picture by key.
void frmRegvoti::caricaMagliette(bool ancheSerieA)
{
    cmbI->svuotaImmagini();
    ricaricaImmagini(ancheSerieA ? ElencoSquadre::Tutte : ElencoSquadre::Lega, false);
    cmbI->update();
}

// The role picture, then each listed team's shirt under its key; with `voci`, each team's
// entry of cmbI too.
void frmRegvoti::ricaricaImmagini(ElencoSquadre elenco, bool voci)
{
    LeagueDb &lega = m_ambiente.lega;
    cmbI->impostaImmagine(QStringLiteral("port"), QIcon(ImmagineCondivisa(QStringLiteral("imgR1"))));
    if (elenco != ElencoSquadre::Lega) {
        QList<VoceSquadraDiA> squadre;
        ListaSquadreSerieA(lega, squadre);
        // The team lists are used from index 1. The letter keeps the two kinds apart where their
        // IDs coincide: Serie A team 5 is "S5" and league team 5 is "L5", even when both are
        // loaded together.
        for (qsizetype i = 1; i < squadre.size(); ++i)
            aggiungiSquadra(u'S' + QString::number(squadre[i].ID), voci ? squadre[i].Nome : QString(),
                            squadre[i].ID, true);
    }
    if (elenco != ElencoSquadre::SerieA) {
        QList<cFantasquadra> squadre;
        ListaFantasquadre(lega, squadre);
        for (qsizetype i = 1; i < squadre.size(); ++i)
            aggiungiSquadra(u'L' + QString::number(squadre[i].ID), voci ? squadre[i].Nome : QString(),
                            squadre[i].ID, false);
    }
}

// Gathers the names of both kinds whatever the mode, which the distinct letters of the keys allow,
// so the entries present can be renamed without knowing which list filled them.
void frmRegvoti::nomiSquadreAttuali()
{
    QHash<QString, QString> nomi;
    QList<VoceSquadraDiA> serieA;
    ListaSquadreSerieA(m_ambiente.lega, serieA);
    for (qsizetype i = 1; i < serieA.size(); ++i)
        nomi.insert(u'S' + QString::number(serieA[i].ID), serieA[i].Nome.trimmed());
    QList<cFantasquadra> lega;
    ListaFantasquadre(m_ambiente.lega, lega);
    for (qsizetype i = 1; i < lega.size(); ++i)
        nomi.insert(u'L' + QString::number(lega[i].ID), lega[i].Nome.trimmed());
    cmbI->rinominaVoci(nomi);
    larghezzaCombo();
}

std::optional<StatoBarraLaterale> frmRegvoti::statoBarra() const
{
    return StatoBarraLaterale{m_logo.didascalia(), m_logo.coloreIniziale(), m_logo.coloreFinale()};
}

// Takes back what statoBarra gave. The flag tells bloccoEventi to keep this caption, so the call
// has to come before the events are unblocked; afterwards the caption would already have been
// taken from the chosen team.
void frmRegvoti::ripristinaBarra(const StatoBarraLaterale &barra)
{
    m_logo.InitSideBar(picLogo, barra.didascalia, barra.coloreIniziale, barra.coloreFinale);
    m_logo.Draw();
    m_barraRipristinata = true;
}

// Does its work when the block is lifted: it brings the bar, the list entry and the combo widths
// up to date with what was set while the handlers were silent.
void frmRegvoti::bloccoEventi(bool bloccati)
{
    if (bloccati)
        return;
    // A view saved without its bar names it after the team chosen.
    if (!m_barraRipristinata) {
        const QString nome = cmbI->currentIndex() >= 0 ? cmbI->testo(cmbI->currentIndex()) : QString();
        m_logo.InitSideBar(picLogo, nome, THIS_FILE::kNero, THIS_FILE::kMagenta);
    }
    m_logo.Draw();
    // The entry names the team built (here, or in the grid restored); a register never built
    // keeps the entry it opened with.
    if (m_costruito || grdDati->grid().MaxRows() > 0)
        rinominaVoce();
    // A restored register got its sources from the saved list, without its first load.
    larghezzaCombo();
}

// ---------------------------------------------------------------- grid events

void frmRegvoti::apriScheda(int riga)
{
    // Grid rows count from 1 and list items from 0, so row 3 is item 2. The check also turns away
    // the headings and the rows below the players, which have no item.
    if (riga < 1 || riga > lstID->count())
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    m_servizi.ApriFinestraGiocatore(lstIDSq->item(riga - 1)->text(), lstID->item(riga - 1)->text().toInt());
}

// On a name it opens the player's card; on a matchday it opens the grade for editing and then
// updates the row. Other columns do nothing.
void frmRegvoti::doppioClic(int colonna, int riga)
{
    if (eventiBloccati())
        return;
    const grid::Grid &g = grdDati->grid();
    const int c = g.MaxCols(), r = g.MaxRows();
    // The rows under the players are 4 when chkA is ticked and 5 otherwise: of 30 rows, the last
    // player is in 26 or 25. The length of lstID caps it, so item(riga - 1) below exists.
    const int ultimoGiocatore = std::min<int>(chkA->isChecked() ? r - 4 : r - 5, lstID->count());
    if (riga < 1 || riga > ultimoGiocatore)
        return;
    if (colonna == 0) {
        apriScheda(riga);
        return;
    }
    if (colonna < 2 || colonna > c - registro::kColonneStatisticheTotali)
        return;

    // A grid restored from a saved view was not built here: its lists come from the
    // controls, its column tables are made once; a column they still lack opens nothing.
    StatoRegistro &stato = m_registro.stato();
    if (stato.lstID.size() != lstID->count()) {
        stato.lstID.clear();
        for (int i = 0; i < lstID->count(); ++i)
            stato.lstID << lstID->item(i)->text();
        stato.chkA = chkA->isChecked();
        stato.colonneValide = false;
    }
    // Checked twice: the tables are rebuilt if they are stale or too short for this column, and if
    // they are still too short the click is dropped before indexing GiornataColonna.
    if (!stato.colonneValide || colonna >= stato.GiornataColonna.size()) {
        m_registro.RicreaColonne(chkA->isChecked(), scelta().idSquadra);
        if (colonna >= stato.GiornataColonna.size())
            return;
    }
    const qint32 id = lstID->item(riga - 1)->text().toInt();
    const qint16 giornata = stato.GiornataColonna[colonna];
    // A function supplied by the environment takes precedence over the dialog. The dialog needs
    // posizioni, so without either there is nothing to open.
    ApriModGioc apri = m_ambiente.apriModGioc;
    if (!apri) {
        if (!m_ambiente.posizioni)
            return;
        apri = [this](qint32 idGiocatore, qint16 g, bool attacco) {
            return frmModGioc::modifica(m_ambiente.lega, *m_ambiente.posizioni, m_ambiente.lega.ui(), idGiocatore, g,
                                        attacco, this);
        };
    }
    if (!apri(id, giornata, false))
        return;
    DestinazioneGriglia d(grdDati->grid());
    // After a confirmed edit one row is recomputed, which spares a full build. If the columns no
    // longer match, a single row is not enough and the whole register is built again.
    const EsitoRigaRegistro esito = m_registro.AggiornaRigaGiocatore(d, riga, scelta().codice, contesto());
    if (esito == EsitoRigaRegistro::ColonneCambiate)
        CostruisciRegistro();
    grdDati->refresh();
}

// Fills the tip for a heading or a matchday cell; for other cells the text is left as it came.
// Whether it is shown is decided separately at the end.
void frmRegvoti::suggerimento(int colonna, int riga, QString &testo, bool &mostra)
{
    const grid::Grid &g = grdDati->grid();
    const int c = g.MaxCols(), r = g.MaxRows();
    const StatoRegistro &stato = m_registro.stato();
    if (riga == 0) {
        if (const auto t = registro::SuggerimentoIntestazione(colonna, c, stato.colonneValide ? &stato.TitoliColonne
                                                                                              : nullptr))
            testo = *t;
    } else {
        const bool lega = optL->isChecked();
        // The same limits as in doppioClic, taken here from the mode. With neither mode chosen the
        // limit is 0, so no row below the headings gets a text.
        const int ultimoGiocatore = optA->isChecked() ? r - 4 : lega ? r - 5 : 0;
        if (colonna >= 2 && colonna <= c - registro::kColonneStatisticheTotali && riga <= ultimoGiocatore) {
            // The cell's font style and colour are passed along with its text, because the
            // explanation depends on them too.
            const grid::CellFormat &f = g.cell(colonna, riga).fmt();
            const registro::MarcheCella marche{f.bold, f.italic, f.underline, f.fore};
            testo = registro::SuggerimentoCellaGiornata(g.GetText(colonna, riga), lega, marche)
                        .replace(registro::kFineRiga, u'\n');
        }
    }
    // While Shift is held the tips behave as with its toggle off.
    const bool tenuto = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    // The first press of Shift turns the toggle on, but it counts once the key is released; the
    // next press turns it off again.
    mostra = registro::MostraSuggerimento(m_ambiente.lega.opzioni().RegistroVotiTooltip, m_shiftInvertito && !tenuto);
}

// ---------------------------------------------------------------- keys, size

bool frmRegvoti::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The side bar is painted at its own size, once the layout has given it.
    if (oggetto == picLogo && evento->type() == QEvent::Resize) {
        m_logo.Draw();
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    // A key a control leaves goes on to the window: the window takes it once.
    if (oggetto != this) {
        // Qt passes a key event that a control ignored to its parent as the same object, so its
        // address is enough to recognise it. Without this, one press of Shift would flip the
        // toggle twice and change nothing, and a forwarded F5 would build twice.
        m_eventoDiFiglio = evento;
    } else if (evento == m_eventoDiFiglio) {
        m_eventoDiFiglio = nullptr;
        return false;
    }
    auto *tasto = static_cast<QKeyEvent *>(evento);
    switch (tasto->key()) {
    case Qt::Key_Shift:
        // A key held down repeats its press event; counting the repeats would flip the toggle back
        // and forth.
        if (!tasto->isAutoRepeat())
            m_shiftInvertito = !m_shiftInvertito;
        return false;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // Moves one team up or down. At either end of the list nothing changes, but the key is
        // still consumed, so the grid does not scroll.
        const int i = cmbI->currentIndex() + (tasto->key() == Qt::Key_PageUp ? -1 : 1);
        if (cmbI->currentIndex() >= 0 && i >= 0 && i < cmbI->count()) {
            {
                const QSignalBlocker blocco(cmbI);
                cmbI->setCurrentIndex(i);
            }
            // Called by hand because a change of index from code does not emit activated. It still
            // respects chkAutoPassa: without it the name changes and the grid waits for the
            // button.
            cambioSquadra();
        }
        return true;
    }
    case Qt::Key_F5: {
        ui::Ui &ui = m_ambiente.lega.ui();
        MouseInAttesa attesa(ui);
        // The new text triggers the txtReStart handler, which refreshes the team and source names
        // and then rebuilds. It runs within this call, so the wait cursor covers the whole build.
        txtReStart()->setText(NuovoTestoCasuale(txtReStart()->text()));
        return false;
    }
    default:
        return false;
    }
}

void frmRegvoti::resizeEvent(QResizeEvent *evento)
{
    VistaFinestra::resizeEvent(evento);
    m_logo.Draw();
    m_dimensioni.ridimensionata();
}

void frmRegvoti::showEvent(QShowEvent *evento)
{
    VistaFinestra::showEvent(evento);
    // The button styles are applied at the first show alone; the flag is set even without
    // posizioni. mostrata() is told of every show.
    const bool prima = !m_stilePulsanti;
    m_stilePulsanti = true;
    if (prima && m_ambiente.posizioni) {
        PiazzamentoVista w(this);
        m_ambiente.posizioni->ApplicaStilePulsanti(w);
    }
    m_dimensioni.mostrata();
}

} // namespace qvr

