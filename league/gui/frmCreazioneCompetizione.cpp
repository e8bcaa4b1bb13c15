/*
 * Shows one competition as a diagram and edits it inside a single transaction held while the
 * window is in use. Writing the ID into a hidden text field fires CaricaSchema, which reads the
 * scheme, lays out the boxes and leaves its lists for disegnaPassaggi to draw the arrows.
 * onNewGirone, ApriGirone and ApriGruppo finish by reading the scheme again, so the diagram
 * follows the database. Box positions are the exception: they live in the scene until onOk hands
 * them to SalvaSchema. m_livelloAperto records whether the transaction is still this window's to
 * end, and the value of prcInc doubles as the window's result.
 */
#include "league/gui/frmCreazioneCompetizione.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/MuoviBarra.h"
#include "common/gui/WidgetPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Groups.h"
#include "league/LivelloComando.h"
#include "league/SchemeSaving.h"
#include "league/gui/GuidaLega.h"
#include "league/gui/SchemaScena.h"
#include "league/gui/frmDivComp.h"
#include "league/gui/frmGirone.h"
#include "league/gui/frmGruppo.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaCreazioneCompetizione = 11700;
constexpr double kTwipPerPixel = WidgetPlacement::kTwipsPerPixel;
// The smallest window, 7392 x 5268 twips.
constexpr int kLarghezzaMinimaCreazioneCompetizione = 493;
// At 15 twips to the pixel, 7392 gives 492.8 and 5268 gives 351.2; both are rounded up.
constexpr int kAltezzaMinimaCreazioneCompetizione = 352;

// The OK's progress display on the window's label and bars.
class AvanzamentoFinestra : public AvanzamentoSchema
{
public:
    // The widgets stay owned by the window, so an instance must not outlive it.
    AvanzamentoFinestra(QLabel *etichetta, QProgressBar *barra, QProgressBar *percentuale)
        : m_etichetta(etichetta)
        , m_barra(barra)
        , m_percentuale(percentuale)
    {
    }

    void etichetta(const QString &testo) override
    {
        m_etichetta->setText(testo);
        // onOk has not returned to the event loop while the store reports its progress, so the
        // label is painted at once instead of waiting for the next paint event.
        m_etichetta->repaint();
    }

    // The first bar runs in the store's own steps and the second in percent: valore 3 of massimo 8
    // is 37.5, which lround makes 38.
    void valore(int valore, int massimo) override
    {
        // A range of 0 to 0 would turn a QProgressBar into a busy indicator, so an empty job gets
        // a maximum of 1. The percentage has its own test against dividing by zero.
        m_barra->setMaximum(std::max(1, massimo));
        MuoviBarra(m_barra, valore);
        MuoviBarra(m_percentuale, massimo > 0 ? int(std::lround(valore * 100.0 / massimo)) : 0);
    }

private:
    QLabel *m_etichetta;
    QProgressBar *m_barra;
    QProgressBar *m_percentuale;
};

} // namespace THIS_FILE
} // namespace

frmCreazioneCompetizione::frmCreazioneCompetizione(LeagueDb &db, SmartDialogs &placement, FinestreSchema finestre,
                                                   QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMaximizeButtonHint)
    , m_db(db)
    , m_placement(placement)
    , m_finestre(std::move(finestre))
{
    setObjectName(QStringLiteral("frmCreazioneCompetizione"));
    setWindowTitle(QStringLiteral("Schema competizione"));
    setModal(true);
    setMinimumSize(THIS_FILE::kLarghezzaMinimaCreazioneCompetizione, THIS_FILE::kAltezzaMinimaCreazioneCompetizione);
    // The editor loads under the hourglass; it shows the normal pointer when it becomes active.
    MouseAttesa(m_db.ui());

    // This field is the window's input, not something to type in. Its starting text is not a
    // number, so idCompetizione gives 0 until the caller writes an ID.
    m_txtIDCompetizione = named(new QLineEdit(QStringLiteral("** ID COMP **"), this), "txtIDCompetizione");
    m_txtIDCompetizione->hide();
    m_lblNomeCOmp = named(new QLabel(this), "lblNomeCOmp");
    m_lblNomeCOmp->setTextFormat(Qt::PlainText);
    QFont grassetto = m_lblNomeCOmp->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.2);
    m_lblNomeCOmp->setFont(grassetto);

    m_scena = new SchemaScena(this);
    m_picC = named(new QGraphicsView(m_scena, this), "picC");
    // The scene is laid out in twips and only the view is scaled to pixels, so positions read from
    // the boxes stay in twips.
    m_picC->setTransform(QTransform::fromScale(1 / THIS_FILE::kTwipPerPixel, 1 / THIS_FILE::kTwipPerPixel));
    m_picC->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picC->setRenderHint(QPainter::Antialiasing, false);
    m_picC->setRenderHint(QPainter::TextAntialiasing, true);
    m_picC->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    m_picC->horizontalScrollBar()->setObjectName(QStringLiteral("hsc"));
    m_picC->verticalScrollBar()->setObjectName(QStringLiteral("vsc"));

    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_btnNewGirone = named(new QPushButton(QStringLiteral("+ Giro&ne"), this), "btnNewGirone");
    m_btnNewGirone->setToolTip(QStringLiteral("Aggiunge un girone"));
    m_btnNewGruppo = named(new QPushButton(QStringLiteral("+ Gru&ppo"), this), "btnNewGruppo");
    m_btnNewGruppo->setToolTip(QStringLiteral("Aggiunge un gruppo"));
    m_btnDivisioni = named(new QPushButton(QStringLiteral("&Divisioni"), this), "btnDivisioni");
    m_btnDivisioni->setToolTip(QStringLiteral("Associa la Competizione a una o più Divisioni"));
    m_btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    m_chkRetto = named(new QCheckBox(QStringLiteral("Angolo &retto"), this), "chkRetto");
    m_chkRetto->setToolTip(QStringLiteral("Visualizza i passaggi ad angolo retto"));
    m_chkRetto->setChecked(true);
    m_Label1 = named(new QLabel(QStringLiteral("Generazione incontri...."), this), "Label1");
    m_Label1->setWordWrap(true);
    m_prcInc = named(new QProgressBar(this), "prcInc");
    m_prcInc->setRange(0, 100);
    m_prcInc->setValue(0);
    m_prcInc->setTextVisible(false);
    m_EclipseBar1 = named(new QProgressBar(this), "EclipseBar1");
    m_EclipseBar1->setRange(0, 100);
    m_EclipseBar1->setValue(0);
    for (QWidget *w : {static_cast<QWidget *>(m_Label1), static_cast<QWidget *>(m_prcInc),
                       static_cast<QWidget *>(m_EclipseBar1)})
        w->hide();
    m_barraStato = named(new QStatusBar(this), "StatusBar1");
    m_barraStato->setSizeGripEnabled(true);

    auto *colonna = new QVBoxLayout;
    for (QPushButton *b : {m_btnOk, m_btnAnnulla, m_btnNewGirone, m_btnNewGruppo, m_btnDivisioni, m_btnHelp}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them, OK included.
        b->setAutoDefault(false);
        b->setMinimumWidth(95);
        colonna->addWidget(b);
    }
    colonna->addSpacing(8);
    colonna->addWidget(m_chkRetto);
    colonna->addSpacing(8);
    colonna->addWidget(m_Label1);
    colonna->addWidget(m_prcInc);
    colonna->addWidget(m_EclipseBar1);
    colonna->addStretch();
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(m_lblNomeCOmp);
    sinistra->addWidget(m_picC, 1);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 1);
    corpo->addLayout(colonna);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addLayout(corpo, 1);
    layout->addWidget(m_barraStato);

    // textChanged fires only when the text really differs, so writing the same ID again does not
    // reload; code that needs a reload calls CaricaSchema itself. Connecting after the starting
    // text is set keeps that text from loading anything.
    connect(m_txtIDCompetizione, &QLineEdit::textChanged, this, [this] {
        CaricaSchema();
        AbilitaPulsante(m_btnDivisioni, !m_schema.divisioni.isEmpty());
    });
    connect(m_scena, &SchemaScena::boxSpostato, this, &frmCreazioneCompetizione::disegnaPassaggi);
    connect(m_scena, &SchemaScena::cartellaCliccata, this, &frmCreazioneCompetizione::ApriGirone);
    connect(m_scena, &SchemaScena::gruppoCliccato, this, &frmCreazioneCompetizione::ApriGruppo);
    connect(m_chkRetto, &QCheckBox::clicked, this, &frmCreazioneCompetizione::disegnaPassaggi);
    connect(m_btnNewGirone, &QPushButton::clicked, this, &frmCreazioneCompetizione::onNewGirone);
    connect(m_btnNewGruppo, &QPushButton::clicked, this, &frmCreazioneCompetizione::onNewGruppo);
    connect(m_btnDivisioni, &QPushButton::clicked, this, &frmCreazioneCompetizione::onDivisioni);
    connect(m_btnOk, &QPushButton::clicked, this, &frmCreazioneCompetizione::onOk);
    connect(m_btnAnnulla, &QPushButton::clicked, this, &frmCreazioneCompetizione::onAnnulla);
    connect(m_btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(THIS_FILE::kGuidaCreazioneCompetizione); });

    // The level must be open before the ID is written or a command runs, since they all work
    // inside it. The flag then tells onAnnulla and the destructor whether there is still a level
    // to roll back.
    m_db.IniziaTransazione();
    m_livelloAperto = true;
    resize(760, 520);
    // The default size is set first, so a placement restored here takes precedence over it.
    WidgetPlacement posto(this);
    m_placement.RipristinaPosizioneForm(posto);
}

// Once the level has ended, another AnnullaTransazione would act on a level this window did not
// open, hence the flag. m_db and m_placement are references used here, so both must outlive the
// window.
frmCreazioneCompetizione::~frmCreazioneCompetizione()
{
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
    WidgetPlacement posto(this);
    m_placement.SalvaPosizioneForm(posto);
}

qint32 frmCreazioneCompetizione::idCompetizione() const
{
    return m_txtIDCompetizione->text().toInt();
}

void frmCreazioneCompetizione::CaricaSchema()
{
    try {
        // The qvr:: is needed because the member of the same name hides the free function. If the
        // read throws, m_schema is not assigned and the diagram stays as it was.
        m_schema = qvr::CaricaSchema(m_db, idCompetizione());
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("CaricaSchema"));
        return;
    }
    m_lblNomeCOmp->setText(m_schema.nome);
    QList<qint32> gironi;
    for (const cGirone &g : m_schema.gironi)
        gironi << g.ID;
    // The position function uses its argument as an index into m_schema.gironi, so the ID list has
    // to be built in that same order.
    m_scena->allineaBox(gironi, [this](int i) { return PosizioneInizialeBox(m_schema.gironi[i], i); });
    // Titles and rows are matched to boxes by index alone: voci[i] must describe the same girone
    // as boxes()[i].
    for (int i = 0; i < m_schema.voci.size(); ++i) {
        BoxGirone *box = m_scena->boxes()[i];
        box->setTitolo(m_schema.voci[i].titolo);
        box->setRighe(m_schema.voci[i].righe);
        box->show();
    }
    // These copies let disegnaPassaggi run again after a drag or a click on the check box without
    // reading the database.
    m_ingresso.gironi = m_schema.gironi;
    m_ingresso.gruppi = m_schema.gruppi;
    m_ingresso.passaGirone = m_schema.passaGirone;
    m_ingresso.passaGruppo = m_schema.passaGruppo;
    disegnaPassaggi();
}

void frmCreazioneCompetizione::disegnaPassaggi()
{
    // Geometry comes first, because both the arrows and the scene's area are worked out from the
    // boxes' current places.
    m_ingresso.box = m_scena->geometrie();
    m_scena->applicaDisegno(DisegnaPassaggi(m_ingresso, m_chkRetto->isChecked()));
    m_scena->impostaArea(AdattaAreaSchema(m_ingresso.box));
}

void frmCreazioneCompetizione::onNewGirone()
{
    MouseInAttesa attesa(m_db.ui());
    // The outcome is not tested: the reload below shows what the database holds, with or without
    // the new girone.
    InLivelloProprio(m_db, QStringLiteral("AggiungiGirone"), [&] {
        cGirone g;
        g.IDCompetizione = idCompetizione();
        g.Supplementari = g.Rigori = g.Sorteggia = g.TotaleSquadraED = true;
        return AggiungiGirone(m_db, g);
    });
    CaricaSchema();
}

void frmCreazioneCompetizione::onNewGruppo()
{
    MouseInAttesa attesa(m_db.ui());
    // The name is fixed, so pressing the button twice asks for two groups with the same name. The
    // message appears only after a successful write, and the diagram is not reloaded.
    const bool creato = InLivelloProprio(m_db, QStringLiteral("AggiungiGruppo"), [&] {
        cGruppo g;
        g.Nome = QStringLiteral("NuovoGruppo");
        return AggiungiGruppo(m_db, g);
    });
    if (creato)
        m_db.ui().information(QStringLiteral("E' stato creato un nuovo gruppo di nome NuovoGruppo."));
}

void frmCreazioneCompetizione::ApriGirone(qint32 idGirone)
{
    MouseInAttesa attesa(m_db.ui());
    {
        // The inner scope destroys the editor before the repaint and the reload, so its destructor
        // has finished by the time CaricaSchema reads. exec's result is ignored: the scheme is
        // reloaded after a cancel too.
        frmGirone editor(m_db, m_placement, m_finestre, this);
        editor.txtIDCompetizione()->setText(m_txtIDCompetizione->text());
        editor.txtIDGirone()->setText(QString::number(idGirone));
        editor.exec();
    }
    repaint();
    CaricaSchema();
}

void frmCreazioneCompetizione::ApriGruppo(qint32 idGruppo)
{
    MouseInAttesa attesa(m_db.ui());
    {
        // As in ApriGirone, the editor must be gone before the scheme is read again.
        frmGruppo editor(m_db, m_placement, this);
        editor.txtIDCompetizione()->setText(m_txtIDCompetizione->text());
        editor.txtIDGruppo()->setText(QString::number(idGruppo));
        editor.exec();
    }
    repaint();
    CaricaSchema();
}

void frmCreazioneCompetizione::onDivisioni()
{
    if (m_schema.divisioni.isEmpty()) {
        m_db.ui().information(QStringLiteral("Non vi sono Divisioni nella Lega. Specificarle attraverso il menu "
                                             "Squadre->Gestione Divisioni."));
        return;
    }
    MouseInAttesa attesa(m_db.ui());
    {
        if (ScegliDivisioniCompetizione(m_db, m_placement, this, m_txtIDCompetizione->text().toInt())) {
            QList<qint32> gironi;
            for (const BoxGirone *b : m_scena->boxes())
                gironi << b->IDGirone();
            bool fuori = false;
            try {
                // The new links are already written, so this leads to a warning and undoes
                // nothing. If the query fails, fuori stays false and only the database error is
                // shown.
                fuori = SquadreFuoriDivisioni(m_db, idCompetizione(), gironi);
            } catch (const dao::DaoError &e) {
                m_db.GestisciErroreDB(e, QStringLiteral("SquadreFuoriDivisioni"));
            }
            if (fuori)
                m_db.ui().information(QStringLiteral("Attenzione: è stata rimossa dalla Competizione una divisione "
                                                     "che tuttavia comprende squadre partecipanti alla stessa. "
                                                     "Queste squadre NON saranno rimosse dalla competizione."));
        }
    }
}

void frmCreazioneCompetizione::onOk()
{
    MouseInAttesa attesa(m_db.ui());
    m_Label1->setText(QStringLiteral("Generazione incontri...."));
    m_Label1->show();
    m_prcInc->show();
    m_EclipseBar1->show();
    repaint();
    // Dragged places reach the store through this list, in scene coordinates.
    QList<PostoBox> posti;
    for (const BoxGirone *b : m_scena->boxes())
        posti << PostoBox{b->IDGirone(), b->pos().x(), b->pos().y()};
    THIS_FILE::AvanzamentoFinestra avanzamento(m_Label1, m_prcInc, m_EclipseBar1);
    // The depth before the store tells two kinds of failure apart. If it was 2 and is still 2, the
    // level survived and the window stays open; if it has dropped to 1, the level is gone and the
    // window closes.
    const int livelli = m_db.ProfonditaTransazioni();
    if (!SalvaSchema(m_db, posti, avanzamento)) {
        // Progress may have moved the bar before the failure, and MostraSchemaCompetizione takes a
        // value above 0 as success.
        m_prcInc->setValue(0);
        for (QWidget *w : {static_cast<QWidget *>(m_Label1), static_cast<QWidget *>(m_prcInc),
                           static_cast<QWidget *>(m_EclipseBar1)})
            w->hide();
        // Nothing was committed: the window stays open on its level, unless the disk refused
        // its commit, which took the level and the editor's work with it (and said so).
        if (m_db.ProfonditaTransazioni() < livelli) {
            m_livelloAperto = false;
            m_chiusura = true;
            hide();
        }
        return;
    }
    // The bar is left where the progress calls put it, because its value tells the caller that the
    // scheme was stored.
    m_livelloAperto = false;
    m_chiusura = true;
    // The competition's commands reload under it, then put the normal pointer back.
    attesa.lasciaAlChiamante();
    // Hiding a modal QDialog ends its exec loop, so accept is not needed.
    hide();
}

void frmCreazioneCompetizione::onAnnulla()
{
    // Left on for the caller, which puts the normal pointer back once the editor is gone.
    MouseAttesa(m_db.ui());
    if (m_livelloAperto) {
        m_db.AnnullaTransazione();
        m_livelloAperto = false;
    }
    m_prcInc->setValue(0);
    // Set so that a reject or close arriving afterwards does not cancel a second time.
    m_chiusura = true;
    hide();
}

void frmCreazioneCompetizione::closeEvent(QCloseEvent *event)
{
    // The close box and the system menu cancel, as Annulla does.
    if (!m_chiusura && isVisible()) {
        // The event is refused because onAnnulla hides the window itself.
        event->ignore();
        onAnnulla();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc arrives here. QDialog::reject is not called, as onAnnulla already ends exec by hiding the
// window.
void frmCreazioneCompetizione::reject()
{
    if (!m_chiusura)
        onAnnulla();
}

bool MostraSchemaCompetizione(LeagueDb &db, SmartDialogs &placement, const FinestreSchema &finestre,
                              qint32 idCompetizione, QWidget *parent)
{
    MouseInAttesa attesa(db.ui());
    frmCreazioneCompetizione editor(db, placement, finestre, parent);
    // This text change triggers the first load, so it must follow construction, which opens the
    // level and connects the signal.
    editor.txtIDCompetizione()->setText(QString::number(idCompetizione));
    editor.exec();
    // The value is read while the editor still exists; the editor is then destroyed before attesa,
    // in reverse order of declaration.
    return editor.prcInc()->value() > 0;
}

} // namespace qvr
