/*
 * Builds a modal dialog in code, fills it from the program options and runs a live preview of the
 * bar inside it. The boxes are the one source of the current choices: scelte() reads them for the
 * preview and for OK alike. A timer calls AvanzaAnteprima(), which recomposes the sample text,
 * moves the stored position on and shows the text rotated by it, while the speed list sets the
 * timer's interval. The options object changes at two moments, when the constructor reloads it
 * from the archive and when onOk() stores the choices.
 */
#include "league/gui/frmConfBarra.h"
#include "league/gui/GuidaLega.h"

#include "common/WindowPlacement.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/PulsantiRisposta.h"
#include "common/gui/WidgetPlacement.h"
#include "common/settings/ArchivioOpzioni.h"
#include "common/settings/Opzioni.h"
#include "league/TeamBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The texts are plain pointers to literals, turned into QString as UTF-8 when the preview is
// composed.
struct SquadraEsempio
{
    const char *nome, *presidente;
    FigureSquadra figure;
};

FigureSquadra figure(qint32 t, qint32 m, int ng, std::array<int, 4> mancanti)
{
    FigureSquadra f;
    f.T = t;
    f.M = m;
    f.NG = ng;
    f.mancanti = mancanti;
    return f;
}

} // namespace THIS_FILE
} // namespace

frmConfBarra::frmConfBarra(Opzioni &opzioni, ArchivioOpzioni *archivio, SmartDialogs &posizioni, QWidget *parent)
    : QDialog(parent)
    , m_opzioni(opzioni)
    , m_archivio(archivio)
    , m_posizioni(posizioni)
{
    setObjectName(QStringLiteral("frmConfBarra"));
    setWindowTitle(QStringLiteral("Configura barra"));
    setModal(true);
    chkSq = named(new QCheckBox(QStringLiteral("&Nome squadra")), "chkSq");
    chkAbbre = named(new QCheckBox(QStringLiteral("A&bbreviato")), "chkAbbre");
    chkPres = named(new QCheckBox(QStringLiteral("Nome &presidente")), "chkPres");
    chkTot = named(new QCheckBox(QStringLiteral("Credi&ti totali rimanenti")), "chkTot");
    chkMax = named(new QCheckBox(QStringLiteral("Crediti &massimi per un giocatore")), "chkMax");
    chkNGioc = named(new QCheckBox(QStringLiteral("Numero giocatori da ac&quistare")), "chkNGioc");
    chkRuoli = named(new QCheckBox(QStringLiteral("&Ruoli non ancora coperti")), "chkRuoli");
    cmbSpeed = named(new QComboBox, "cmbSpeed");
    pnlBarra = named(new QLabel, "pnlBarra");
    pnlBarra->setFont(QFont(QStringLiteral("Courier New"), 10));
    // The roles still to fill read "<P>", "<DA>": text to show, not markup.
    pnlBarra->setTextFormat(Qt::PlainText);
    pnlBarra->setFrameShape(QFrame::Panel);
    pnlBarra->setFrameShadow(QFrame::Sunken);
    // With a fixed width the label doesn't follow the length of its text, so the dialog keeps its
    // size while boxes are ticked and the text scrolls.
    pnlBarra->setFixedWidth(440);
    pnlBarra->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    std::tie(btnOk, btnAnnulla, btnHelp) = CreaPulsantiRisposta();
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(10900); });
    btnOk->setDefault(true);

    auto *velocita = new QLabel(QStringLiteral("&Velocità di scorrimento"));
    // The buddy makes the label's Alt+V shortcut move the focus to the speed list.
    velocita->setBuddy(cmbSpeed);
    auto *caselle = new QGridLayout;
    caselle->addWidget(chkSq, 0, 0);
    caselle->addWidget(chkAbbre, 0, 1);
    caselle->addWidget(chkPres, 1, 0);
    caselle->addWidget(chkTot, 2, 0, 1, 2);
    caselle->addWidget(chkMax, 3, 0, 1, 2);
    caselle->addWidget(chkNGioc, 4, 0, 1, 2);
    caselle->addWidget(chkRuoli, 5, 0, 1, 2);
    auto *riga = new QHBoxLayout;
    riga->addWidget(velocita);
    riga->addWidget(cmbSpeed);
    riga->addStretch();
    QHBoxLayout *pulsanti = RigaADestra({btnOk, btnAnnulla, btnHelp});
    // The widgets were created without a parent; installing this layout on the dialog and adding
    // the others to it makes them the dialog's children, which it deletes.
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(new QLabel(QStringLiteral("E' possibile configurare le informazioni da visualizzare sulla barra.")));
    tutto->addLayout(caselle);
    tutto->addLayout(riga);
    tutto->addWidget(new QLabel(QStringLiteral("Anteprima:")));
    tutto->addWidget(pnlBarra);
    tutto->addLayout(pulsanti);

    // Must come before the boxes are filled, since they show what is in m_opzioni; the reload
    // overwrites the caller's object in place.
    if (m_archivio)
        m_archivio->CaricaOpzioni(m_opzioni);
    for (int v = 1; v <= 10; ++v)
        cmbSpeed->addItem(QString::number(v));
    const std::pair<QCheckBox *, bool> valori[] = {
        {chkSq, m_opzioni.BarraSq},     {chkAbbre, m_opzioni.BarraAbbre}, {chkPres, m_opzioni.BarraPres},
        {chkTot, m_opzioni.BarraTot},   {chkMax, m_opzioni.BarraMax},     {chkNGioc, m_opzioni.BarraNGioc},
        {chkRuoli, m_opzioni.BarraRuoli}};
    for (const auto &[casella, valore] : valori)
        casella->setChecked(valore);
    // Set by hand because the toggled signal is connected only further down, after the boxes have
    // received their values.
    chkAbbre->setEnabled(chkSq->isChecked());
    // A speed outside 1 to 10 (a hand-edited options file) shows as the default 5.
    const int velocitaSalvata = m_opzioni.BarraSpeed >= 1 && m_opzioni.BarraSpeed <= 10 ? m_opzioni.BarraSpeed : 5;

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] { AvanzaAnteprima(); });
    // The entry at index k stands for speed k + 1, and each step takes 50 ms off the tick: speed 1
    // gives 500 ms, speed 5 (k = 4) gives 300 and speed 10 gives 50. Starting a timer that is
    // already running restarts it with the new interval. An index of -1, no selection, is ignored.
    connect(cmbSpeed, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k >= 0)
            m_timer->start(500 - 50 * k);
    });
    cmbSpeed->setCurrentIndex(velocitaSalvata - 1);
    // Only the enabled state follows the name box; the tick in the abbreviation box stays, and
    // scelte() still reports it.
    connect(chkSq, &QCheckBox::toggled, this, [this](bool on) { chkAbbre->setEnabled(on); });
    connect(btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { reject(); });
    // Shows the unrotated text at once, without waiting for the first tick.
    pnlBarra->setText(ComponiAnteprima());

    WidgetPlacement p(this);
    m_posizioni.RipristinaPosizioneForm(p);
}

// Saves the window's placement whether the dialog ended with OK or Annulla. The child widgets
// still exist here, as the base class deletes them later; `m_posizioni` must outlive the dialog.
frmConfBarra::~frmConfBarra()
{
    WidgetPlacement p(this);
    m_posizioni.SalvaPosizioneForm(p);
}

// In milliseconds; 0 means that the timer is stopped.
int frmConfBarra::intervalloAnteprima() const
{
    return m_timer->isActive() ? m_timer->interval() : 0;
}

// A snapshot of the seven boxes. The speed isn't part of it, so onOk() reads that from its list.
OpzioniBarra frmConfBarra::scelte() const
{
    OpzioniBarra o;
    o.Sq = chkSq->isChecked();
    o.Abbre = chkAbbre->isChecked();
    o.Pres = chkPres->isChecked();
    o.Tot = chkTot->isChecked();
    o.Max = chkMax->isChecked();
    o.NGioc = chkNGioc->isChecked();
    o.Ruoli = chkRuoli->isChecked();
    return o;
}

QString frmConfBarra::ComponiAnteprima() const
{
    // Built once, at the first call. In each sample the four missing counts add up to the number
    // of players still to buy: 1 + 3 + 4 + 4 = 12, 0 + 2 + 3 + 3 = 8, and all zero for the
    // complete team.
    static const THIS_FILE::SquadraEsempio esempi[] = {
        {"Atletico Mandorlo", "Mario Rossi", THIS_FILE::figure(240, 229, 12, {1, 3, 4, 4})},
        {"Real Fontana", "Luca Bianchi", THIS_FILE::figure(87, 80, 8, {0, 2, 3, 3})},
        {"Dinamo Pergola", "Anna Verdi", THIS_FILE::figure(12, 12, 0, {0, 0, 0, 0})},
    };
    const OpzioniBarra o = scelte();
    QString testo;
    for (const THIS_FILE::SquadraEsempio &s : esempi)
        testo += ParteBarra(o, QString::fromUtf8(s.nome), QString::fromUtf8(s.presidente), s.figure,
                            QStringLiteral(" --- "));
    return testo;
}

void frmConfBarra::AvanzaAnteprima()
{
    // Composed anew at every tick, so a changed box shows at the next one. The position is
    // advanced against the length of this very text, which varies with the boxes.
    const QString testo = ComponiAnteprima();
    m_posizione = AvanzaPosizione(m_posizione, int(testo.size()));
    pnlBarra->setText(RuotaTesto(testo, m_posizione));
}

void frmConfBarra::onOk()
{
    const OpzioniBarra o = scelte();
    m_opzioni.BarraSq = o.Sq;
    m_opzioni.BarraAbbre = o.Abbre;
    m_opzioni.BarraPres = o.Pres;
    m_opzioni.BarraTot = o.Tot;
    m_opzioni.BarraMax = o.Max;
    m_opzioni.BarraNGioc = o.NGioc;
    m_opzioni.BarraRuoli = o.Ruoli;
    // Turns the list index back into a speed, the reverse of the constructor's step: index 4 is
    // stored as 5.
    m_opzioni.BarraSpeed = qint16(cmbSpeed->currentIndex() + 1);
    if (m_archivio)
        m_archivio->SalvaOpzioni(m_opzioni);
    // Comes last, so the options are already updated when the caller learns that the dialog was
    // accepted.
    accept();
}

} // namespace qvr
