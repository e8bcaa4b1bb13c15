#include "views/gui/frmGiocatore.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "common/gui/EtichettaAccorciata.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/RinominaVoci.h"
#include "common/gui/frmCerca.h"
#include "common/settings/Opzioni.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/core/StatoFileViste.h"
#include "db/records/ArchiveRecords.h"
#include "db/settings/DefaultCompetition.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "platform/grid/gui/GridView.h"
#include "views/gui/GraficoGiocatore.h"
#include "views/player/TestiScheda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qint32 kNeroGiocatore = 0x000000;
constexpr qint32 kRosso = 0x0000FF;
constexpr QSize kDimensioneBase((6280 + 7) / 15, (5540 + 7) / 15);
// At its design size the card's history grid shows its heading and a row and a half: the card
// opens taller, the grid taking half of the growth, so that five seasons show.
constexpr QSize kDimensioneIniziale(kDimensioneBase.width(), kDimensioneBase.height() + 170);

} // namespace THIS_FILE
} // namespace

frmGiocatore::frmGiocatore(ServiziViste &servizi, AmbienteGiocatore ambiente, QWidget *parent)
    : VistaFinestra(tipo_vista::Giocatore, QStringLiteral("frmGiocatore"), parent)
    , m_servizi(servizi)
    , m_ambiente(std::move(ambiente))
    , m_dimensioni(this, m_ambiente.posizioni, THIS_FILE::kDimensioneIniziale)
{
    setWindowTitle(QStringLiteral("Scheda giocatore"));
    // The card is laid out for an 8-point font: its captions are measured in it.
    QFont carattere = font();
    carattere.setPointSizeF(8);
    setFont(carattere);
    creaControlli();

    connect(txtStart(), &QLineEdit::textChanged, this, [this] {
        if (!m_eventiBloccati)
            passaVoce();
    });
    connect(txtID(), &QLineEdit::textChanged, this, [this] { cambioID(); });
    connect(txtLoadMagliette(), &QLineEdit::textChanged, this, [this] { caricaImmagini(true, true); });
    connect(txtLoadMaglietteL, &QLineEdit::textChanged, this, [this] { caricaImmagini(false, true); });
    connect(chkLockEvents(), &QCheckBox::toggled, this, [this](bool bloccati) { bloccoEventi(bloccati); });
    connect(optA, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            elencoSerieA();
    });
    connect(optL, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            elencoLega();
    });
    connect(cmbI, &QComboBox::activated, this, [this] {
        if (!m_eventiBloccati && chkAutoPassa->isChecked())
            passaVoce();
    });
    connect(btnPassa, &QPushButton::clicked, this, [this] { passaVoce(); });
    connect(btnCerca, &QPushButton::clicked, this, [this] { cerca(); });
    connect(grdDati, &grid::GridView::DblClick, this, [this](int c, int r) { doppioClic(c, r); });

    // The chart's options restart the delay; the timer draws once it runs out.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!m_eventiBloccati)
            DisegnaGraficoGiocatore();
    });
    for (QCheckBox *c : {chk3D, chkNoSv, chkStatMed, chkStatMinMax, chkStatDevSt, chkStatAnd})
        connect(c, &QCheckBox::clicked, this, [this] { riavviaRitardo(); });
    connect(cmbGraf, &QComboBox::currentIndexChanged, this, [this] { riavviaRitardo(); });
    connect(cmbSerie, &QComboBox::currentIndexChanged, this, [this] { riavviaRitardo(); });
    // Each slider's value goes into its label, and that change restarts the delay.
    connect(sldDa, &QSlider::valueChanged, this, [this](int v) {
        Label5->setText(QString::number(v));
        riavviaRitardo();
    });
    connect(sldA, &QSlider::valueChanged, this, [this](int v) {
        Label9->setText(QString::number(v));
        riavviaRitardo();
    });
    connect(btnPiuL, &QPushButton::clicked, this, [this] { cambiaLimite(m_minimoScala, 1); });
    connect(btnMenoL, &QPushButton::clicked, this, [this] { cambiaLimite(m_minimoScala, -1); });
    connect(btnPiuU, &QPushButton::clicked, this, [this] { cambiaLimite(m_massimoScala, 1); });
    connect(btnMenoU, &QPushButton::clicked, this, [this] { cambiaLimite(m_massimoScala, -1); });
    connect(chkAutoscala, &QCheckBox::clicked, this, [this] { sceltaAutoscala(); });
    connect(btnCopia, &QPushButton::clicked, this, [this] {
        ui::Ui &ui = m_ambiente.lega.ui();
        MouseInAttesa attesa(ui);
        graph->copia();
    });
    connect(btnShowOpt, &QPushButton::clicked, this, [this] {
        tabsOpt->show();
        btnHideOpt->show();
        btnShowOpt->hide();
    });
    connect(btnHideOpt, &QPushButton::clicked, this, [this] {
        tabsOpt->hide();
        btnHideOpt->hide();
        btnShowOpt->show();
    });

    // The window sees the keys before its controls (the list and the search button among
    // them); the side bar and the photo frame are repainted at their new sizes.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    picLogo->installEventFilter(this);
    picContainerFoto->installEventFilter(this);

    caricamento();
}

frmGiocatore::~frmGiocatore() = default;

// The frame in the main window's area takes the card's first size.
QSize frmGiocatore::sizeHint() const
{
    return THIS_FILE::kDimensioneIniziale;
}

ContestoVoti frmGiocatore::contesto() const
{
    return ContestoDaLega(m_ambiente.lega, m_ambiente.competizioni, m_ambiente.scartaVotoLontano);
}

// ---------------------------------------------------------------- load

void frmGiocatore::caricamento()
{
    Timer1->stop();
    m_logo.InitSideBar(picLogo, QStringLiteral("Nome del giocatore"), THIS_FILE::kNeroGiocatore, THIS_FILE::kRosso);
    chkAutoPassa->setChecked(m_ambiente.lega.opzioni().AutoSempreAttivo);
    m_massimoScala = 12;
    m_minimoScala = 0;
    const int n = UltimaGiornataDiA(m_ambiente.lega);
    // The range starts as the season so far: the matchdays still to come have no grades and
    // would squeeze the played ones into a corner.
    const int giocate = UltimaGiornataGiocata(m_ambiente.lega);
    for (QSlider *s : {sldDa, sldA}) {
        const QSignalBlocker blocco(s);
        s->setRange(std::min(1, n), n);
    }
    sldDa->setValue(sldDa->minimum());
    sldA->setValue(giocate > 0 ? giocate : n);
    Label5->setText(QString::number(sldDa->value()));
    Label9->setText(QString::number(sldA->value()));
    costruisciFonti();
    costruisciColonne(n);
    resize(THIS_FILE::kDimensioneBase);
    registraRegole();
    chkAutoscala->setChecked(true);
    for (QPushButton *b : {btnMenoU, btnPiuU, btnMenoL, btnPiuL})
        b->setEnabled(false);
    {
        const QSignalBlocker blocco(cmbGraf);
        cmbGraf->addItem(QStringLiteral("Media voto"), QStringLiteral("MV"));
        cmbGraf->addItem(QStringLiteral("Fantamedia"), QStringLiteral("FM"));
        cmbGraf->addItem(QStringLiteral("Entrambe"), QStringLiteral("MVFM"));
        cmbGraf->setCurrentIndex(2);
    }
    graph->impostaApprossima(m_ambiente.lega.ApprossimaLega);
    if (m_ambiente.posizioni) {
        PiazzamentoVista w(this);
        m_ambiente.posizioni->RipristinaGriglieForm(w, m_griglieRipristinate);
    }
    adattaDidascalie();
}

void frmGiocatore::leggiNomiFonti()
{
    cArchivioA archivio;
    LeggiArchivio(m_ambiente.lega, archivio);
    m_nomiFonti = {archivio.NomeQuot1.trimmed(), archivio.NomeQuot2.trimmed(), archivio.NomeQuot3.trimmed()};
}

QList<scheda::VoceFonte> frmGiocatore::vociFonti() const
{
    const ImpostazioniVoto &voto = m_ambiente.competizioni.ImpostazioniVotoPredefinite();
    return scheda::VociFonti({voto.UsaQuot1, voto.UsaQuot2, voto.UsaQuot3}, m_nomiFonti);
}

void frmGiocatore::costruisciFonti()
{
    leggiNomiFonti();
    {
        const QSignalBlocker blocco(cmbSerie);
        cmbSerie->clear();
        for (const scheda::VoceFonte &v : vociFonti())
            cmbSerie->addItem(v.testo, v.codice);
    }
    // Selecting the first entry starts the delay: the chart is drawn half a second later.
    cmbSerie->setCurrentIndex(0);
    riavviaRitardo();
}

void frmGiocatore::costruisciColonne(int n)
{
    grid::Grid &g = grdDati->grid();
    QStringList ripristinate;
    if (m_ambiente.posizioni && g.MaxCols() == 0) {
        g.setMaxCols(n + scheda::kColonneStatistiche);
        PiazzamentoVista w(this);
        m_ambiente.posizioni->RipristinaGriglieForm(w, ripristinate);
        m_larghezzeDatiSalvate = ripristinate.contains(QStringLiteral("grdDati"));
    }
    scheda::CostruisciColonneDati(g, n, m_larghezzeDatiSalvate, m_nomiFonti);
    adattaIntestazioniRighe();
}

void frmGiocatore::adattaIntestazioniRighe()
{
    // The row headings name the archive's newspapers, as long as the archive has them now,
    // whatever widths were saved: the placement memory keeps none of theirs, and the user has
    // no edge to size them by.
    grid::Grid &g = grdDati->grid();
    g.setColWidth(0, 15);
    grdDati->widenColumnToFit(0, 1, g.MaxRows());
}

void frmGiocatore::nomiAttuali()
{
    leggiNomiFonti();
    scheda::ScriviIntestazioniRighe(grdDati->grid(), m_nomiFonti);
    adattaIntestazioniRighe();
    QHash<int, QString> serie;
    for (const scheda::VoceFonte &v : vociFonti())
        serie.insert(v.codice, v.testo);
    RinominaVociPerDato(*cmbSerie, serie);

    if (!optA->isChecked() && !optL->isChecked())
        return;
    // Files as they were when the list was last filled or checked hold the same list: a
    // refresh with nothing changed (F5) reads no roster.
    const QByteArray stato = StatoFileCalcoloViste(m_ambiente.lega);
    if (!stato.isEmpty() && stato == m_statoElenco)
        return;
    const scheda::Elenco elenco = elencoAttuale();
    m_statoElenco = stato;
    if (scheda::ChiaviVoci(elenco.voci) != scheda::ChiaviVoci(voci())) {
        riempiElencoAttuale(elenco);
        return;
    }
    QHash<int, QString> lavoro;
    for (const scheda::SquadraElenco &s : elenco.squadre)
        lavoro.insert(s.id, s.nome);
    RinominaVociPerDato(*cmbSq, lavoro);
    QHash<QString, QString> testi;
    for (const scheda::VoceElenco &v : elenco.voci)
        testi.insert(v.chiave, v.testo);
    cmbI->rinominaVoci(testi);
}

scheda::Elenco frmGiocatore::elencoAttuale() const
{
    if (tipoElenco() == scheda::TipoElenco::Lega)
        return scheda::ElencoLega(m_ambiente.lega);
    bool ok = false;
    const qint32 singolo = txtSingolo()->text().trimmed().toInt(&ok);
    return ok ? scheda::ElencoGiocatoreSingolo(m_ambiente.lega, singolo) : scheda::ElencoSerieA(m_ambiente.lega);
}

void frmGiocatore::riempiElencoAttuale(const scheda::Elenco &elenco)
{
    // A player released, signed or moved: the list is filled anew, on the entry it had chosen
    // while the list still holds it.
    const QString scelta = cmbI->currentIndex() >= 0 ? cmbI->chiave(cmbI->currentIndex()) : QString();
    cmbSq->clear();
    {
        const QSignalBlocker blocco(cmbI);
        cmbI->clear();
    }
    mostraElenco(elenco, false);
    const QSignalBlocker blocco(cmbI);
    for (int i = 0; i < cmbI->count(); ++i)
        if (cmbI->chiave(i) == scelta)
            cmbI->setCurrentIndex(i);
}

// ---------------------------------------------------------------- hidden fields

void frmGiocatore::cambioID()
{
    bool ok = false;
    const qint32 id = txtID()->text().trimmed().toInt(&ok);
    if (!ok || id == -1)
        return;
    if (!m_eventiBloccati) {
        // A restored card, or one open while a newspaper, a team or a player took another
        // name, shows each by the name it has now.
        nomiAttuali();
        CaricaSchedaGiocatore();
        DisegnaGraficoGiocatore();
    }
    if (!m_graficoDisegnato)
        DisegnaGraficoGiocatore();
}

void frmGiocatore::bloccoEventi(bool bloccati)
{
    m_eventiBloccati = bloccati;
    grdDati->grid().setReDraw(!bloccati);
    if (bloccati)
        return;
    const scheda::Didascalie d = scheda::DidascalieSblocco(voci(), cmbI->currentIndex(), lblNome->text());
    m_logo.InitSideBar(picLogo, d.barra, THIS_FILE::kNeroGiocatore, THIS_FILE::kRosso);
    m_logo.Draw();
    mostraFoto(txtFoto->text());
    m_servizi.AggiornaVoceElenco(*this, d.voce);
}

// ---------------------------------------------------------------- keys, size, activation

bool frmGiocatore::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == picLogo && evento->type() == QEvent::Resize) {
        m_logo.Draw();
        return false;
    }
    if (oggetto == picContainerFoto && evento->type() == QEvent::Resize) {
        centraFoto();
        return false;
    }
    // The search button's key and mouse events say whether Ctrl is held.
    if (oggetto == btnCerca && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress)) {
        const auto *e = static_cast<QInputEvent *>(evento);
        m_cercaSuccessivo = e->modifiers().testFlag(Qt::ControlModifier);
    }
    // Dropping the list down, by the mouse or by F4 and Alt+Down, leaves the one-player list.
    if (oggetto == cmbI && evento->type() == QEvent::MouseButtonPress)
        lasciaSingolo();
    if (oggetto == cmbI && evento->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tasto->key() == Qt::Key_F4
            || (tasto->modifiers().testFlag(Qt::AltModifier)
                && (tasto->key() == Qt::Key_Down || tasto->key() == Qt::Key_Up)))
            lasciaSingolo();
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    // A key a control leaves goes on to the window: the window takes it once.
    if (oggetto != this) {
        m_eventoDiFiglio = evento;
    } else if (evento == m_eventoDiFiglio) {
        m_eventoDiFiglio = nullptr;
        return false;
    }
    auto *tasto = static_cast<QKeyEvent *>(evento);
    switch (tasto->key()) {
    case Qt::Key_PageUp:
        spostaSelezione(-1);
        return true;
    case Qt::Key_PageDown:
        spostaSelezione(1);
        return true;
    case Qt::Key_F5: {
        ui::Ui &ui = m_ambiente.lega.ui();
        MouseInAttesa attesa(ui);
        const QString id = txtID()->text();
        txtID()->setText(QStringLiteral("-1"));
        txtID()->setText(id);
        return false;
    }
    default:
        return false;
    }
}

void frmGiocatore::resizeEvent(QResizeEvent *evento)
{
    VistaFinestra::resizeEvent(evento);
    const int alto = height() - StatusBar1->sizeHint().height();
    if (QWidget *barra = picLogo->parentWidget())
        barra->setGeometry(0, 0, barra->width(), alto);
    StatusBar1->setGeometry(0, alto, width(), height() - alto);
    m_logo.Draw();
    grdDati->grid().setReDraw(false);
    SSActiveTabs1->setUpdatesEnabled(false);
    m_layout.applica(size());
    SSActiveTabs1->setUpdatesEnabled(true);
    grdDati->grid().setReDraw(!m_eventiBloccati);
    adattaDidascalie();
    m_dimensioni.ridimensionata();
}

void frmGiocatore::showEvent(QShowEvent *evento)
{
    VistaFinestra::showEvent(evento);
    const bool prima = !m_stilePulsanti;
    m_stilePulsanti = true;
    if (prima && m_ambiente.posizioni) {
        PiazzamentoVista w(this);
        m_ambiente.posizioni->ApplicaStilePulsanti(w);
    }
    setMinimumSize(THIS_FILE::kDimensioneBase);
    m_dimensioni.mostrata();
}

void frmGiocatore::changeEvent(QEvent *evento)
{
    VistaFinestra::changeEvent(evento);
    // The window waits for the user under the normal pointer, whatever the work before left.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        MouseNormale(m_ambiente.lega.ui());
}

} // namespace qvr

#include "moc_frmGiocatore.cpp"
