#include "views/gui/SchedaStatisticheSquadra.h"

#include "common/MouseInAttesa.h"
#include "common/gui/ImageCombo.h"
#include "db/core/LeagueDb.h"
#include "db/core/LivelloLettura.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/TeamStatistics.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/CellPainter.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr double kLarghezzaEtichette = 14.5;
constexpr double kLarghezzaSquadra = 20;
// Rows of the goal store: goals scored and conceded in the best win, then in the worst defeat.
constexpr int kVittoriaFatti = 1, kVittoriaSubiti = 2, kSconfittaFatti = 3, kSconfittaSubiti = 4;

constexpr grid::Colour kVerdeScuro = grid::rgb(0, 128, 0);
constexpr grid::Colour kMarroneStatistiche = grid::rgb(128, 0, 0);

grid::Colour coloreFascia(int riga)
{
    const quint32 c = FasciaStatisticaSquadra(riga);
    return grid::rgb(int(c >> 16), int((c >> 8) & 0xFF), int(c & 0xFF));
}

// The bands, first and last row.
constexpr std::pair<int, int> kFasce[] = {{1, 10}, {11, 16}, {17, 22}, {23, 32}, {33, 50}};

} // namespace THIS_FILE
} // namespace

SchedaStatisticheSquadra::SchedaStatisticheSquadra(LeagueDb &lega, CompetizionePredefinita &competizioni,
                                                   bool scartaVotoLontano, QWidget *parent)
    : QWidget(parent),
      m_lega(lega),
      m_competizioni(competizioni),
      m_scartaVotoLontano(scartaVotoLontano)
{
    setObjectName(QStringLiteral("sstbp33"));
    cmbI2 = new ImageCombo(this);
    cmbI2->setObjectName(QStringLiteral("cmbI2"));
    btnAddSq = new QPushButton(QStringLiteral("Aggiungi &e confronta"), this);
    btnAddSq->setObjectName(QStringLiteral("btnAddSq"));
    btnAddSq->setToolTip(QStringLiteral("Aggiunge una squadra al confronto"));
    btnAddSq->setEnabled(false);
    grdStats = new grid::GridView(this);
    grdStats->setObjectName(QStringLiteral("grdStats"));
    grdMP = new grid::GridView(this);
    grdMP->setObjectName(QStringLiteral("grdMP"));
    grdMP->hide();

    // The combo and the button share the width; the grid takes the rest.
    auto *riga = new QHBoxLayout;
    riga->addWidget(cmbI2, 1);
    riga->addWidget(btnAddSq, 1);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->addLayout(riga);
    colonna->addWidget(grdStats, 1);

    preparaGriglie();
    connect(btnAddSq, &QPushButton::clicked, this, &SchedaStatisticheSquadra::premutoAggiungi);

    // Which rule rows show is decided here, once per window.
    m_regole = LeggiRegoleStatistiche(m_lega);
    grid::Grid &g = grdStats->grid();
    for (int r = 1; r <= kRigheStatisticheSquadra; ++r) {
        g.setRow(r);
        g.setRowHidden(!RigaStatisticaUsata(m_regole, r));
    }
}

void SchedaStatisticheSquadra::preparaGriglie()
{
    grid::Grid &g = grdStats->grid();
    g.setMaxRows(kRigheStatisticheSquadra);
    g.setMaxCols(1);
    g.setProtect(true);
    g.setColWidth(0, THIS_FILE::kLarghezzaEtichette);
    for (int r = 1; r <= kRigheStatisticheSquadra; ++r)
        g.SetText(0, r, EtichettaStatisticaSquadra(r));
    grdStats->setTipHandler([](int col, int row, QString &testo, bool &mostra) {
        testo = col == 0 ? SuggerimentoStatisticaSquadra(row) : QString();
        mostra = !testo.isEmpty();
    });

    grid::Grid &s = grdMP->grid();
    s.setMaxRows(THIS_FILE::kSconfittaSubiti);
    s.setMaxCols(1);
}

ContestoVoti SchedaStatisticheSquadra::contesto() const
{
    return ContestoDaLega(m_lega, m_competizioni, m_scartaVotoLontano);
}

void SchedaStatisticheSquadra::aggiornaElencoConfronto(const ImageCombo &cmbI, qint32 idSquadra)
{
    cmbI2->clear();
    cmbI2->svuotaImmagini();
    QList<ImageCombo::Voce> voci{{QStringLiteral("Tutte"), QStringLiteral("L0"), {}, 1}};
    for (int i = 0; i < cmbI.count(); ++i) {
        const QString chiave = cmbI.chiave(i);
        if (IDSquadraDaChiave(chiave) == idSquadra)
            continue;
        cmbI2->impostaImmagine(chiave, cmbI.itemIcon(i));
        voci.append({cmbI.testo(i), chiave, chiave, cmbI.rientro(i)});
    }
    cmbI2->aggiungiVoci(voci);
    cmbI2->setCurrentIndex(0);
    btnAddSq->setEnabled(cmbI2->count() > 0);
}

void SchedaStatisticheSquadra::carica(qint32 idSquadra, const QString &nome, const QList<IncontroSquadra> &incontri)
{
    grid::Grid &g = grdStats->grid();
    grdMP->grid().setMaxCols(1);
    g.setMaxCols(1);
    g.SetText(1, 0, nome);
    // The frame keeps its matches from element 1 on; its empty element 0 is no match.
    const bool primoVuoto = !incontri.isEmpty() && incontri.first().ID == 0;
    scriviColonna(1, colonnaDi(idSquadra, primoVuoto ? incontri.mid(1) : incontri));
    coloraFasce(1);
    adattaLarghezza(1);
}

void SchedaStatisticheSquadra::adattaLarghezza(int c)
{
    // 20 characters at least; wider where a result or an extreme names its opponent and
    // competition, so that no cell is cut (bold, as a marked cell is drawn). A text is laid
    // out only when it might pass those 20 characters: nearly every cell is a figure of a few
    // characters, and laying out each of them cost more than the column's statistics.
    grid::Grid &g = grdStats->grid();
    const double entroIlMinimo = (THIS_FILE::kLarghezzaSquadra - 1) * grid::GridView::kPixelsPerChar;
    int larghezza = 0;
    for (int r = 1; r <= kRigheStatisticheSquadra; ++r) {
        const QString testo = g.GetText(c, r);
        if (testo.isEmpty())
            continue;
        QFont carattere = grid::cellFont(g, c, r);
        carattere.setBold(true);
        const QFontMetrics metriche(carattere);
        // No character is wider than the font's widest; a pixel more each for kerning.
        if (double(metriche.maxWidth() + 1) * double(testo.size()) <= entroIlMinimo)
            continue;
        larghezza = std::max(larghezza, metriche.horizontalAdvance(testo));
    }
    g.setColWidth(c, std::max(THIS_FILE::kLarghezzaSquadra, std::ceil(larghezza / grid::GridView::kPixelsPerChar) + 1));
    // The team's name heads the column as far as an ordinary name needs, a longer one in "…"
    // with its tip.
    grdStats->fitColumnsToTexts(c, c, {.headings = {c}});
}

ColonnaStatisticheSquadra SchedaStatisticheSquadra::colonnaDi(qint32 idSquadra, const QList<IncontroSquadra> &incontri,
                                                              const LettureDiOgniSquadra *lette)
{
    const StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(m_lega, contesto(), idSquadra, incontri, lette);
    return ColonnaStatisticheSquadraDa(s, m_regole, m_lega.ApprossimaLega);
}

void SchedaStatisticheSquadra::scriviColonna(int c, const ColonnaStatisticheSquadra &colonna)
{
    grid::Grid &g = grdStats->grid();
    for (int r = 1; r <= kRigheStatisticheSquadra; ++r) {
        const CellaStatistica &cella = colonna.celle[r - 1];
        if (cella.numero)
            g.SetText(c, r, *cella.numero);
        else
            g.SetText(c, r, cella.testo);
    }
    grid::Grid &store = grdMP->grid();
    auto conserva = [&store, c](int riga, const std::optional<GolPartita> &gol, bool fatti) {
        if (gol)
            store.SetText(c, riga, fatti ? gol->fatti : gol->subiti);
        else
            store.SetText(c, riga, QString());
    };
    conserva(THIS_FILE::kVittoriaFatti, colonna.vittoria, true);
    conserva(THIS_FILE::kVittoriaSubiti, colonna.vittoria, false);
    conserva(THIS_FILE::kSconfittaFatti, colonna.sconfitta, true);
    conserva(THIS_FILE::kSconfittaSubiti, colonna.sconfitta, false);
}

void SchedaStatisticheSquadra::coloraFasce(int c)
{
    grid::Grid &g = grdStats->grid();
    g.setBlockMode(true);
    for (const auto &[prima, ultima] : THIS_FILE::kFasce) {
        g.setCol(c);
        g.setCol2(c);
        g.setRow(prima);
        g.setRow2(ultima);
        g.setBackColor(THIS_FILE::coloreFascia(prima));
        g.setForeColor(grid::colour::Black);
        g.setFontBold(false);
    }
    g.setBlockMode(false);
}

void SchedaStatisticheSquadra::premutoAggiungi()
{
    ui::Ui &ui = m_lega.ui();
    MouseInAttesa attesa(ui);
    const bool tutte = cmbI2->currentIndex() == 0;
    // A failure is said; the teams not added stay in the list.
    try {
        AggiungiSquadreConfronto();
    } catch (const dao::DaoError &errore) {
        m_lega.GestisciErroreDB(errore, QStringLiteral("AggiungiSquadreConfronto"));
        return;
    } catch (const std::exception &e) {
        ui.exclamation(QString::fromLocal8Bit(e.what()));
        return;
    }
    if (tutte) {
        cmbI2->clear();
        btnAddSq->setEnabled(false);
    } else {
        cmbI2->removeItem(cmbI2->currentIndex());
        if (cmbI2->count() > 0)
            cmbI2->setCurrentIndex(0);
        btnAddSq->setEnabled(cmbI2->count() > 0);
    }
}

void SchedaStatisticheSquadra::AggiungiSquadreConfronto()
{
    QList<qint32> squadre;
    const int scelta = cmbI2->currentIndex();
    const qint32 idScelto = scelta >= 0 ? IDSquadraDaChiave(cmbI2->chiave(scelta)) : -1;
    const bool tutte = idScelto == 0;
    if (tutte) {
        for (int i = 1; i < cmbI2->count(); ++i)
            squadre.append(IDSquadraDaChiave(cmbI2->chiave(i)));
    } else if (idScelto > 0) {
        squadre.append(idScelto);
    }

    grid::Grid &g = grdStats->grid();
    g.setReDraw(false);
    if (tutte) {
        emit avanzamento(0);
        emit avanzamentoMostrato(true);
    }
    // Redrawing and the side bar come back however the adding ends.
    const auto fine = qScopeGuard([&] {
        g.setReDraw(true);
        if (tutte)
            emit avanzamentoMostrato(false);
    });

    // "Tutte" reads the league a few hundred times: one level shares one lock over all its teams.
    // Every team's line-ups, match list and name are read at once: the teams' own reads one
    // after another found their rows one by one through the indexes.
    LivelloLettura livello(m_lega);
    std::optional<LettureDiOgniSquadra> lette;
    if (tutte && squadre.size() > 1)
        lette = CaricaLettureDiOgniSquadra(m_lega);
    for (qsizetype k = 0; k < squadre.size(); ++k) {
        const qint32 id = squadre.at(k);
        // Everything is read before the column is added: a failure leaves no half column.
        QList<IncontroSquadra> incontri;
        QString nome;
        if (lette && lette->incontri)
            incontri = lette->incontri->value(id);
        else
            ListaIncontriFantasquadra(m_lega, incontri, id);
        if (lette) {
            nome = lette->nomi->value(id);
        } else {
            cFantasquadra squadra;
            squadra.ID = id;
            LeggiFantasquadra(m_lega, squadra);
            nome = squadra.Nome;
        }
        const ColonnaStatisticheSquadra colonna = colonnaDi(id, incontri, lette ? &*lette : nullptr);

        const int c = g.MaxCols() + 1;
        grdMP->grid().setMaxCols(c);
        g.setMaxCols(c);
        g.SetText(c, 0, nome.trimmed());
        scriviColonna(c, colonna);
        coloraFasce(c);
        adattaLarghezza(c);
        if (tutte)
            emit avanzamento(int(std::lround(double(k + 1) * 100 / double(squadre.size()))));
    }

    livello.Conferma();

    for (int r = 1; r <= kRigheStatisticheSquadra; ++r)
        marcaRiga(r);
}

void SchedaStatisticheSquadra::marcaRiga(int riga)
{
    const grid::Grid &g = grdStats->grid();
    const int colonne = g.MaxCols();
    const ConfrontoRiga confronto = ConfrontoRigaStatistica(riga);
    QList<SegnoEstremo> segni;
    if (confronto == ConfrontoRiga::Testo) {
        QStringList testi;
        for (int c = 1; c <= colonne; ++c)
            testi.append(g.GetText(c, riga));
        segni = SegniRiga(testi, ValoreRigaStatistica(riga));
    } else {
        const grid::Grid &store = grdMP->grid();
        const bool vittoria = confronto == ConfrontoRiga::Vittoria;
        const int primaRiga = vittoria ? THIS_FILE::kVittoriaFatti : THIS_FILE::kSconfittaSubiti;
        const int secondaRiga = vittoria ? THIS_FILE::kVittoriaSubiti : THIS_FILE::kSconfittaFatti;
        QList<std::optional<int>> prima;
        QList<int> seconda;
        for (int c = 1; c <= colonne; ++c) {
            const std::optional<double> v = store.GetNumber(c, primaRiga);
            prima.append(v ? std::optional<int>(int(*v)) : std::nullopt);
            seconda.append(int(store.GetNumber(c, secondaRiga).value_or(0)));
        }
        segni = SegniPartitaEstrema(prima, seconda);
    }
    for (int c = 1; c <= colonne; ++c)
        segnaCella(c, riga, segni.value(c - 1), confronto == ConfrontoRiga::Testo);
}

void SchedaStatisticheSquadra::segnaCella(int c, int riga, SegnoEstremo segno, bool conFascia)
{
    grid::Grid &g = grdStats->grid();
    g.setCol(c);
    g.setRow(riga);
    switch (segno) {
    case SegnoEstremo::Massimo:
        g.setForeColor(THIS_FILE::kVerdeScuro);
        g.setFontBold(true);
        break;
    case SegnoEstremo::Minimo:
        g.setForeColor(THIS_FILE::kMarroneStatistiche);
        g.setFontBold(true);
        break;
    case SegnoEstremo::Nessuno:
        g.setForeColor(grid::colour::Black);
        g.setFontBold(false);
        if (conFascia)
            g.setBackColor(THIS_FILE::coloreFascia(riga));
        break;
    }
}

} // namespace qvr
