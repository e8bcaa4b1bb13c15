#include "league/gui/frmAutoIncontri.h"

#include "common/MouseInAttesa.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "league/FixtureGenerator.h"
#include "league/LivelloComando.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The minimum size: 7416 × 5772 twips.
constexpr int kGuida = 10100;
constexpr int kLarghezzaMinima = 7416 / 15;
constexpr int kAltezzaMinima = 5772 / 15;

grid::GridView *griglia(QWidget *genitore, const char *nome)
{
    auto *g = named(new grid::GridView(genitore), nome);
    g->setOperationMode(grid::GridView::MultiRowMode);
    return g;
}

QPushButton *pulsante(QWidget *genitore, const char *nome, const QString &testo, const QString &suggerimento = {})
{
    auto *b = named(new QPushButton(testo, genitore), nome);
    b->setToolTip(suggerimento);
    return b;
}

} // namespace THIS_FILE
} // namespace

frmAutoIncontri::frmAutoIncontri(LeagueDb &db, SmartDialogs &posizioni, const QString &cartellaProgramma,
                                 QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmAutoIncontri"), posizioni, db.ui(), parent)
    , m_db(db)
    , m_cartellaProgramma(cartellaProgramma)
{
    MouseInAttesa attesa(m_ui);
    // No control box: OK and Annulla end the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Auto generazione incontri"));
    setMinimumSize(THIS_FILE::kLarghezzaMinima, THIS_FILE::kAltezzaMinima);
    setSizeGripEnabled(true);

    txtNumSquadreIScritte = named(new QLineEdit(this), "txtNumSquadreIScritte");
    txtIDGirone = named(new QLineEdit(this), "txtIDGirone");
    txtNumSquadreIScritte->hide();
    txtIDGirone->hide();

    auto *lblTipo = new QLabel(QStringLiteral("&Tipo Girone:"), this);
    cmbComp = named(new QComboBox(this), "cmbComp");
    cmbComp->setToolTip(QStringLiteral("Tipologia del girone desiderato"));
    lblTipo->setBuddy(cmbComp);
    cmbTipo = named(new QComboBox(this), "cmbTipo");
    cmbTipo->setToolTip(QStringLiteral("Numero e composizione delle giornate"));
    btnGeneraSD = THIS_FILE::pulsante(this, "btnGeneraSD", QStringLiteral("G&enera"),
                           QStringLiteral("Inserisce le giornate del tipo selezionato"));
    creaPulsanti(THIS_FILE::kGuida);

    grdGiornate = THIS_FILE::griglia(this, "grdGiornate");
    grdSerieA = THIS_FILE::griglia(this, "grdSerieA");
    grdGiornateGiaDef = THIS_FILE::griglia(this, "grdGiornateGiaDef");
    PreparaGrigliaGiornate(grdGiornate->grid());
    PreparaGrigliaSerieA(grdSerieA->grid(), 0);
    PreparaGrigliaGiaDefinite(grdGiornateGiaDef->grid());
    grdGiornate->grid().setColWidth(1, 34);
    grdSerieA->grid().setColWidth(1, 34);
    grdGiornateGiaDef->grid().setColWidth(1, 24);
    grdGiornateGiaDef->grid().setColWidth(2, 7);
    auto *lblGiornate = new QLabel(QStringLiteral("&Fantagiornate:"), this);
    lblGiornate->setBuddy(grdGiornate);
    auto *lblSerieA = new QLabel(QStringLiteral("&Serie A:"), this);
    lblSerieA->setBuddy(grdSerieA);
    auto *lblGiaDef = new QLabel(QStringLiteral("Fantagiornate già &definite:"), this);
    lblGiaDef->setBuddy(grdGiornateGiaDef);
    auto *istruzioni = new QLabel(
        QStringLiteral("Trascina (usando il tasto DESTRO del mouse) le giornate di campionato nella corrispondente "
                       "giornata di Serie A voluta. Per usare giornate già definite associale trascinandole da Già "
                       "Definite a Fantagiornate."),
        this);
    istruzioni->setWordWrap(true);
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    // Type and format over the grids, the buttons on the right; the fantasy matchdays above
    // the stored ones on the left half, the Serie A matchdays on the right half.
    auto *principale = new QGridLayout(this);
    principale->addWidget(lblTipo, 0, 0);
    principale->addWidget(cmbComp, 0, 1, 1, 2);
    principale->addWidget(btnGeneraSD, 0, 3);
    principale->addWidget(cmbTipo, 1, 1, 1, 2);
    principale->addWidget(m_btnOk, 1, 3);
    principale->addWidget(lblGiornate, 2, 0, 1, 2);
    principale->addWidget(lblSerieA, 2, 2);
    principale->addWidget(m_btnAnnulla, 2, 3);
    principale->addWidget(grdGiornate, 3, 0, 1, 2);
    principale->addWidget(grdSerieA, 3, 2, 3, 1);
    principale->addWidget(m_btnHelp, 3, 3, Qt::AlignTop);
    principale->addWidget(lblGiaDef, 4, 0, 1, 2);
    principale->addWidget(grdGiornateGiaDef, 5, 0, 1, 2);
    principale->addWidget(istruzioni, 6, 0, 1, 4);
    principale->addWidget(StatusBar1, 7, 0, 1, 4);
    principale->setColumnStretch(1, 1);
    principale->setColumnStretch(2, 1);
    principale->setRowStretch(3, 1);
    principale->setRowStretch(5, 1);

    connect(txtIDGirone, &QLineEdit::textChanged, this, &frmAutoIncontri::riempi);
    connect(cmbComp, &QComboBox::currentIndexChanged, this, &frmAutoIncontri::riempiFormati);
    connect(btnGeneraSD, &QPushButton::clicked, this, &frmAutoIncontri::genera);
    for (grid::GridView *g : {grdGiornate, grdSerieA, grdGiornateGiaDef}) {
        g->setWholeGridDrag(true);
        connect(g, &grid::GridView::GridDropped, this, [this, g](grid::GridView *sorgente, const QPoint &punto) {
            trascinamento(g, sorgente, std::max(0, g->cellAt(punto).second));
        });
    }

    resize(640, 480);
    ripristinaPosizione();
    m_livello = std::make_unique<LivelloComando>(m_db);
}

frmAutoIncontri::~frmAutoIncontri() = default;

void frmAutoIncontri::mostra(LeagueDb &db, SmartDialogs &posizioni, const QString &cartellaProgramma, qint16 squadre,
                             qint32 idGirone, QWidget *parent)
{
    MouseInAttesa attesa(db.ui());
    frmAutoIncontri finestra(db, posizioni, cartellaProgramma, parent);
    finestra.txtNumSquadreIScritte->setText(QString::number(squadre));
    finestra.txtIDGirone->setText(QString::number(idGirone));
    finestra.exec();
}

qint16 frmAutoIncontri::squadre() const
{
    return qint16(txtNumSquadreIScritte->text().trimmed().toInt());
}

void frmAutoIncontri::riempi()
{
    cmbComp->blockSignals(true);
    cmbComp->clear();
    for (const auto &tipo : TipiGirone(squadre()))
        cmbComp->addItem(tipo.first, int(tipo.second));
    cmbComp->setCurrentIndex(0);
    cmbComp->blockSignals(false);
    riempiFormati();
    try {
        PreparaGrigliaSerieA(grdSerieA->grid(), UltimaGiornataDiA(m_db));
        CaricaGiornateGiaDefinite(m_db, grdGiornateGiaDef->grid());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmAutoIncontri"));
    }
}

void frmAutoIncontri::riempiFormati()
{
    cmbTipo->clear();
    if (cmbComp->currentIndex() < 0)
        return;
    int ultima = 0;
    try {
        ultima = UltimaGiornataDiA(m_db);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmAutoIncontri"));
    }
    cmbTipo->addItems(FormatiGirone(TipoGirone(cmbComp->currentData().toInt()), ultima));
    cmbTipo->setCurrentIndex(0);
}

void frmAutoIncontri::genera()
{
    if (cmbComp->currentIndex() < 0 || cmbTipo->currentIndex() < 0)
        return;
    GeneraGiornate(grdGiornate->grid(), grdSerieA->grid(), TipoGirone(cmbComp->currentData().toInt()),
                   cmbTipo->currentIndex(), squadre());
    try {
        CaricaGiornateGiaDefinite(m_db, grdGiornateGiaDef->grid());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmAutoIncontri"));
    }
}

void frmAutoIncontri::trascinamento(grid::GridView *bersaglio, grid::GridView *sorgente, int rigaArrivo)
{
    const std::vector<int> righe = sorgente->selectedRows();
    if (bersaglio == grdSerieA && sorgente == grdGiornate)
        AssegnaGiornate(grdGiornate->grid(), righe, grdSerieA->grid(), rigaArrivo);
    else if (bersaglio == grdGiornate && sorgente == grdSerieA)
        RiprendiGiornate(grdSerieA->grid(), righe, grdGiornate->grid());
    else if (bersaglio == grdGiornate && sorgente == grdGiornateGiaDef)
        LegaGiornate(grdGiornateGiaDef->grid(), righe, grdGiornate->grid(), rigaArrivo);
    else if (bersaglio == grdGiornateGiaDef && sorgente == grdGiornate) {
        try {
            SciogliGiornate(m_db, grdGiornate->grid(), righe, grdGiornateGiaDef->grid());
        } catch (const dao::DaoError &errore) {
            m_db.GestisciErroreDB(errore, QStringLiteral("frmAutoIncontri"));
        }
    }
}

bool frmAutoIncontri::confermabile()
{
    MouseInAttesa attesa(m_ui);
    EsitoGenerazione esito = EsitoGenerazione::Fallito;
    try {
        esito = MemorizzaGiornateGenerate(m_db, m_ui, grdGiornate->grid(), grdSerieA->grid(),
                                          txtIDGirone->text().trimmed().toInt(), squadre(), m_cartellaProgramma);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmAutoIncontri"));
    }
    switch (esito) {
    case EsitoGenerazione::DaAssegnare:
    case EsitoGenerazione::Mancante:
        return false;
    case EsitoGenerazione::Memorizzato:
        // A write that failed unnoticed rolls back here instead of committing.
        m_livello->Conferma();
        return true;
    case EsitoGenerazione::Fallito:
        // Reported: the window closes as cancelled.
        annulla();
        return false;
    }
    return false;
}

void frmAutoIncontri::annullamento()
{
    m_livello->Annulla();
}

} // namespace qvr
