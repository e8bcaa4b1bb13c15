#include "matchday/gui/frmModGiornata.h"

#include "common/MouseInAttesa.h"
#include "common/gui/EditorNumeroCella.h"
#include "common/gui/MuoviBarra.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

const QColor kGrigioModGiornata(192, 192, 192);

// The figure each editable column holds.
struct ColonnaValore
{
    int colonna;
    ValoreModifica valore;
};
constexpr ColonnaValore kValori[] = {{frmModGiornata::ColGolC, GolCasa},   {frmModGiornata::ColGolF, GolFuori},
                                     {frmModGiornata::ColParzC, ParzCasa}, {frmModGiornata::ColParzF, ParzFuori},
                                     {frmModGiornata::ColTotC, TotCasa},   {frmModGiornata::ColTotF, TotFuori}};

} // namespace THIS_FILE
} // namespace

frmModGiornata::frmModGiornata(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmModGiornata"), posizioni, ui, parent)
    , m_modifica(db)
{
    setWindowTitle(QStringLiteral("Modifica manuale risultati"));
    lblComp = named(new QLabel(this), "lblComp");
    lblComp->setTextFormat(Qt::PlainText);
    lblGio = named(new QLabel(this), "lblGio");
    QFont grassetto = font();
    grassetto.setBold(true);
    lblComp->setFont(grassetto);
    lblGio->setFont(grassetto);
    auto *testa = new QHBoxLayout;
    testa->addWidget(new QLabel(QStringLiteral("Competizione:"), this));
    testa->addWidget(lblComp);
    testa->addSpacing(24);
    testa->addWidget(new QLabel(QStringLiteral("Giornata:"), this));
    testa->addWidget(lblGio);
    testa->addStretch();

    grdMod = named(new QTableWidget(0, 12, this), "grdMod");
    grdMod->setHorizontalHeaderLabels({QStringLiteral("Casa/Squadra GP"), QStringLiteral("Fuori"),
                                       QStringLiteral("Gioc"), QStringLiteral("GolC"), QStringLiteral("GolF"),
                                       QString(), QString(), QStringLiteral("ParzC"), QStringLiteral("ParzF"),
                                       QStringLiteral("TotC"), QStringLiteral("TotF"), QString()});
    grdMod->verticalHeader()->hide();
    grdMod->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMod->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    // Goals take up to three digits, scores up to three digits and three decimals.
    for (const THIS_FILE::ColonnaValore &cv : THIS_FILE::kValori) {
        const bool gol = cv.colonna == ColGolC || cv.colonna == ColGolF;
        grdMod->setItemDelegateForColumn(cv.colonna, new EditorNumeroCella(grdMod, 0, gol ? 999 : 999.999, gol ? 0 : 3));
    }
    for (int c : {ColID, ColVuota, ColTipo})
        grdMod->setColumnHidden(c, true);
    const int carattere = fontMetrics().averageCharWidth();
    const int larghezze[] = {11, 11, 4, 4, 4, 0, 0, 6, 6, 6, 6, 0};
    int totale = 0;
    for (int c = 0; c < 12; ++c) {
        const int w = larghezze[c] * carattere * 2 + 8;
        grdMod->setColumnWidth(c, w);
        if (larghezze[c] > 0)
            totale += w;
    }
    const int riga = fontMetrics().height() + 8;
    grdMod->verticalHeader()->setDefaultSectionSize(riga);
    // A championship's matchday (ten matches) without scrolling.
    grdMod->setMinimumSize(totale + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8, 12 * riga);

    chkRical = named(new QCheckBox(QStringLiteral("&Ricalcola passaggi dopo modifica"), this), "chkRical");
    chkRical->setToolTip(QStringLiteral("Alla pressione di Ok ricalcola passaggi di girone/gruppo diversi"));
    prc = named(new QProgressBar(this), "prc");
    EclipseBar1 = named(new QProgressBar(this), "EclipseBar1");
    prc->setRange(0, 100);
    EclipseBar1->setRange(0, 100);
    EclipseBar1->setFormat(QStringLiteral("%p%"));
    prc->setTextVisible(false);
    prc->hide();
    EclipseBar1->hide();
    QHBoxLayout *piede = rigaPulsanti();
    m_btnOk->setText(QStringLiteral("OK"));
    m_btnAnnulla->setText(QStringLiteral("Annulla"));
    piede->insertWidget(0, chkRical);
    piede->insertWidget(1, prc, 1);
    piede->insertWidget(2, EclipseBar1, 1);

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(testa);
    tutto->addWidget(grdMod, 1);
    tutto->addLayout(piede);

    connect(grdMod, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *cella) { cambiata(cella); });
    restorePlacement();
}

bool frmModGiornata::modifica(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, qint32 idCompetizione,
                              qint16 giornataDiA, QWidget *parent)
{
    MouseInAttesa attesa(ui);
    frmModGiornata finestra(db, posizioni, ui, parent);
    return finestra.carica(idCompetizione, giornataDiA) && finestra.mostra();
}

bool frmModGiornata::carica(qint32 idCompetizione, qint16 giornataDiA)
{
    lblComp->setText(m_modifica.Carica(idCompetizione, giornataDiA));
    lblGio->setText(QString::number(giornataDiA));
    m_mostrando = true;
    grdMod->setRowCount(int(m_modifica.Righe().size()));
    m_mostrando = false;
    for (int i = 0; i < m_modifica.Righe().size(); ++i)
        mostraRiga(i);
    if (m_modifica.Righe().isEmpty()) {
        m_ui.information(QStringLiteral("Non ci sono incontri da modificare in questa giornata e questa competizione."));
        return false;
    }
    return true;
}

bool frmModGiornata::mostra()
{
    m_esito = false;
    exec();
    return m_esito;
}

void frmModGiornata::mostraRiga(int i)
{
    m_mostrando = true;
    const RigaModifica &r = m_modifica.Righe()[i];
    const bool riposo = r.tipo == RigaModifica::Riposo;
    const auto fissa = [](const QString &testo, Qt::Alignment allineamento, bool grigia) {
        auto *c = new QTableWidgetItem(testo);
        c->setFlags(Qt::ItemIsEnabled);
        c->setTextAlignment(allineamento | Qt::AlignVCenter);
        if (grigia)
            c->setBackground(THIS_FILE::kGrigioModGiornata);
        return c;
    };
    grdMod->setItem(i, ColCasa, fissa(r.casa, Qt::AlignRight, false));
    grdMod->setItem(i, ColFuori, fissa(r.fuori, Qt::AlignLeft, r.tipo != RigaModifica::ScontroDiretto));
    if (riposo) {
        grdMod->setItem(i, ColGiocato, fissa(QString(), Qt::AlignCenter, true));
    } else {
        auto *giocato = new QTableWidgetItem;
        giocato->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        giocato->setCheckState(r.giocato ? Qt::Checked : Qt::Unchecked);
        giocato->setBackground(THIS_FILE::kGrigioModGiornata);
        grdMod->setItem(i, ColGiocato, giocato);
    }
    for (const THIS_FILE::ColonnaValore &cv : THIS_FILE::kValori) {
        auto *c = fissa(r.valori[size_t(cv.valore)], Qt::AlignCenter, !r.presente(cv.valore));
        if (r.modificabile(cv.valore))
            c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        grdMod->setItem(i, cv.colonna, c);
    }
    grdMod->setItem(i, ColID, fissa(QString::number(r.idIncontro), Qt::AlignCenter, false));
    grdMod->setItem(i, ColTipo, fissa(QString::number(int(r.tipo)), Qt::AlignCenter, false));
    m_mostrando = false;
}

void frmModGiornata::cambiata(QTableWidgetItem *cella)
{
    if (m_mostrando)
        return;
    const int i = cella->row();
    RigaModifica &r = m_modifica.Righe()[i];
    if (cella->column() == ColGiocato) {
        const bool giocato = cella->checkState() == Qt::Checked;
        if (giocato != r.giocato) {
            m_modifica.ImpostaGiocato(i, giocato);
            mostraRiga(i);
        }
        return;
    }
    for (const THIS_FILE::ColonnaValore &cv : THIS_FILE::kValori)
        if (cv.colonna == cella->column())
            r.valori[size_t(cv.valore)] = cella->text();
}

bool frmModGiornata::confermabile()
{
    if (const std::optional<QString> errore = m_modifica.Verifica()) {
        m_ui.exclamation(*errore);
        return false;
    }
    MouseInAttesa attesa(m_ui);
    std::function<void(int)> progresso;
    if (chkRical->isChecked()) {
        prc->show();
        EclipseBar1->show();
        repaint();
        progresso = [this](int valore) {
            MuoviBarra(prc, valore);
            MuoviBarra(EclipseBar1, int(std::lround(valore * 100.0 / prc->maximum())));
        };
    }
    if (!m_modifica.Conferma(chkRical->isChecked(), progresso ? &progresso : nullptr)) {
        // The failure was reported; nothing was kept, the figures stay to be mended.
        prc->hide();
        EclipseBar1->hide();
        return false;
    }
    m_esito = true;
    return true;
}

void frmModGiornata::annullamento()
{
    m_esito = false;
}

} // namespace qvr
