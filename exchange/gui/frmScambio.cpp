/*
 * Lays out the windows shown while a league is exported, imported, backed up or restored, and asks
 * how the player archive of an imported league is to be shared. Four of the constructors only
 * describe their rows through calls inherited from FinestraScambio, so the text and naming of each
 * phase are settled here and nowhere else in these classes. The sharing window works by one index
 * from 0 to 3, which ties together a radio button, its explanation frame and the number chiedi()
 * returns. Reordering the options therefore changes what the caller receives.
 */
#include "exchange/gui/frmScambio.h"

#include "common/MouseInAttesa.h"

#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qvr {

// Building the rows is all this class does. The numbers in the object names do not follow the
// order of the calls: Label1_1 comes first and Label1_0 second, so a row cannot be found by
// counting.
frmEsportaLega::frmEsportaLega(const QString &percorsoFile, bool documenti, SmartDialogs &posizioni, ui::Ui &ui,
                               QWidget *parent)
    : FinestraScambio(QStringLiteral("frmEsportaLega"), QStringLiteral("Esportazione lega"), posizioni, ui, parent)
{
    fase("Label1_1", QStringLiteral("Nome file:"), nullptr);
    auto *nome = named(new QLabel(percorsoFile, this), "lblNome");
    // By default a QLabel decides for itself whether its text is markup; as plain text, a path
    // with angle brackets is shown exactly as it is.
    nome->setTextFormat(Qt::PlainText);
    nome->setWordWrap(true);
    // Uses the grid's last row, the one of the "Nome file:" caption, which was given nullptr where
    // other rows name a bar. It has to run before the next fase() call, or rowCount() - 1 could
    // point at another row.
    m_griglia->addWidget(nome, m_griglia->rowCount() - 1, 1);
    fase("Label1_0", QStringLiteral("Fase 1: Compattazione database..."), "prcComp");
    fase("Label1_2", QStringLiteral("Fase 2: Esportazione tabelle..."), "prcEsp");
    fase("Label1_3", QStringLiteral("Fase 3: Scrittura file..."), "prcScr");
    // Only the caption depends on documenti. The row and its prcDoc bar are requested in both
    // cases, so code that looks them up by name need not know which kind of export is running.
    fase("Label1_4", documenti ? QStringLiteral("Fase 4: Estrazione documenti...") : QStringLiteral("Fase 4: Documenti non esportati."),
         "prcDoc");
    fase("Label1_5", QStringLiteral("Fase 5: Compressione file..."), nullptr);
    etichetta("lblLZMA", QStringLiteral("...compressione LZMA in corso..."), false);
    etichetta("lblZIP", QStringLiteral("...compressione ZIP in corso..."), false);
}

frmImportaLega::frmImportaLega(const QString &percorsoFile, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraScambio(QStringLiteral("frmImportaLega"), QStringLiteral("Importazione Lega"), posizioni, ui, parent)
{
    fase("Label1_1", QStringLiteral("Nome lega:"), nullptr);
    auto *nome = named(new QLabel(percorsoFile, this), "lblNome");
    nome->setTextFormat(Qt::PlainText);
    nome->setWordWrap(true);
    // Placed as in the export window: the name goes beside the caption requested just before, so
    // these two steps must stay together.
    m_griglia->addWidget(nome, m_griglia->rowCount() - 1, 1);
    fase("Label1_2", QStringLiteral("Fase 1: Decompressione file..."), "EclipseBar1");
    etichetta("lblLZMA", QStringLiteral("...estrazione LZMA in corso..."), false);
    etichetta("lblZIP", QStringLiteral("...estrazione ZIP in corso..."), false);
    fase("Label1_3", QStringLiteral("Fase 2: Lettura file..."), "prcLet");
    fase("Label1_4", QStringLiteral("Fase 3: Importazione tabelle..."), "prcImp");
    fase("Label1_5", QStringLiteral("Fase 4: Importazione documenti..."), "prcDoc");
    // Label1_0 names the last phase here but the first one in the export window; the names have a
    // meaning only within their own window.
    fase("Label1_0", QStringLiteral("Fase 5: Gestione condivisione Archivio Giocatori..."), "prcCond");
}

frmBackup::frmBackup(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraScambio(QStringLiteral("frmBackup"), QStringLiteral("Esecuzione Backup"), posizioni, ui, parent)
{
    fase("Label1_0", QStringLiteral("Compressione..."), "prcComp", true);
    etichetta("lblLZMA", QStringLiteral("...LZMA..."), false);
    fase("Label1_1", QStringLiteral("Copia..."), "prcCopia", true);
}

frmRestore::frmRestore(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraScambio(QStringLiteral("frmRestore"), QStringLiteral("Esecuzione Restore"), posizioni, ui, parent)
{
    fase("Label1_0", QStringLiteral("Decompressione..."), "prcComp", true);
    fase("Label1_1", QStringLiteral("Copia..."), "prcCopia", true);
}

// Builds four options and four frames in step, one index for both, then opens with option 2
// chosen. The captions, the explanations and the two member arrays must keep the same order and
// the same length of four.
frmImportaLegaSelez::frmImportaLegaSelez(const QString &nomeArchivio, SmartDialogs &posizioni, ui::Ui &ui,
                                         QWidget *parent)
    : GenericDialog(QStringLiteral("frmImportaLegaSelez"), posizioni, ui, parent)
{
    setWindowTitle(QStringLiteral("Condivisione Archivio Giocatori"));
    auto *layout = new QVBoxLayout(this);
    auto *testa = new QHBoxLayout;
    testa->addWidget(named(new QLabel(QStringLiteral("L'Archivio Giocatori:"), this), "Label1_0"));
    auto *arc = named(new QLabel(nomeArchivio.trimmed(), this), "lblArc");
    arc->setTextFormat(Qt::PlainText);
    // The change is made on a copy of the label's font, so it has no effect until setFont() hands
    // it back.
    QFont grassetto = arc->font();
    grassetto.setBold(true);
    arc->setFont(grassetto);
    testa->addWidget(arc);
    testa->addStretch();
    layout->addLayout(testa);
    layout->addWidget(named(new QLabel(QStringLiteral("è già utilizzato da una o più Leghe. Seleziona l'opzione più adatta "
                                                      "alle tue esigenze:"),
                                       this),
                            "Label1_1"));
    const QString didascalie[4] = {QStringLiteral("&Sovrascrivi"), QStringLiteral("&Crea nuovo"),
                                   QStringLiteral("Condividi con &nuovi dati"), QStringLiteral("Condividi con &vecchi dati")};
    // Entry i explains caption i. Each string becomes a label and paragraph of its own; the first
    // entry puts in the application title when the window is built.
    const QStringList spiegazioni[4] = {
        {QStringLiteral("...quando stai importando una Lega che è l'unica ad utilizzare questo Archivio Giocatori."),
         QStringLiteral("Scegli questa opzione SOLO SE gestisci UNA SOLA Lega in ") + ui::appTitle().trimmed() + u'.'},
        {QStringLiteral("...quando stai importando una Lega e non vuoi che questa condivida l'Archivio Giocatori con quelle già "
                        "presenti sul tuo sistema. Così facendo tutte le modifiche fatte ai giocatori di una Lega (ad esempio i "
                        "voti importati) non influiranno su quelli delle altre Leghe."),
         QStringLiteral("Generalmente questa opzione è utile quando importi una Lega solo per consultazione senza dover "
                        "effettuare delle modifiche alla stessa.")},
        {QStringLiteral("...quando vuoi utilizzare un solo Archivio Giocatori per la Lega importata e le Leghe già presenti "
                        "sul sistema e vuoi che tutti i dati dei giocatori (come per esempio i voti o la situazione delle rose "
                        "delle squadre di A) siano presi dall'Archivio Giocatori che viene importato."),
         QStringLiteral("Utilizza questa opzione quando la Lega in importazione ha un Archivio Giocatori PIU' RECENTE di quello "
                        "già presente sul sistema (ad esempio contiene gli ultimi voti).")},
        {QStringLiteral("...quando vuoi utilizzare un solo Archivio Giocatori per la Lega importata e le Leghe già presenti "
                        "sul sistema e vuoi che tutti i dati dei giocatori (come per esempio i voti o la situazione delle rose "
                        "delle squadre di A) siano presi dall'Archivio Giocatori già presente sul sistema."),
         QStringLiteral("Utilizza questa opzione quando la Lega in importazione ha un Archivio Giocatori MENO RECENTE di quello "
                        "già presente sul sistema (ad esempio non contiene gli ultimi voti).")},
    };
    auto *corpo = new QHBoxLayout;
    auto *opzioni = new QVBoxLayout;
    auto *cornici = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        // All four buttons have this window as parent, and Qt makes radio buttons with a common
        // parent exclusive, so no QButtonGroup is needed.
        m_opt[i] = new QRadioButton(didascalie[i], this);
        m_opt[i]->setObjectName(QStringLiteral("opt_%1").arg(i));
        opzioni->addWidget(m_opt[i]);
        m_fra[i] = new QGroupBox(QStringLiteral("Quando scegliere questa opzione..."), this);
        m_fra[i]->setObjectName(QStringLiteral("fra_%1").arg(i));
        // One width for all frames keeps the column from changing width when another explanation
        // is shown.
        m_fra[i]->setFixedWidth(380);
        auto *testi = new QVBoxLayout(m_fra[i]);
        for (const QString &t : spiegazioni[i]) {
            auto *l = new QLabel(t, m_fra[i]);
            l->setWordWrap(true);
            testi->addWidget(l);
        }
        testi->addStretch();
        // The four frames share cell 0,0 and would be drawn over each other if scegli() did not
        // leave just one visible.
        cornici->addWidget(m_fra[i], 0, 0);
        // The index is captured by value because the loop variable is gone when the click arrives.
        // The clicked signal comes from the user's choice, not from setChecked().
        connect(m_opt[i], &QRadioButton::clicked, this, [this, i] { scegli(i); });
    }
    opzioni->addStretch();
    corpo->addLayout(opzioni);
    corpo->addLayout(cornici);
    layout->addLayout(corpo);
    QHBoxLayout *piede = rigaPulsanti();
    m_btnOk->setText(QStringLiteral("OK"));
    m_btnAnnulla->hide();
    layout->addLayout(piede);
    m_opt[2]->setChecked(true);
    // Needed besides setChecked(true), which emits no clicked signal: without this call all four
    // frames would stay visible in the same cell.
    scegli(2);
    restorePlacement();
}

// Shows frame i and hides the other three; with i = 2, frames 0, 1 and 3 are hidden. It leaves the
// radio buttons as they are.
void frmImportaLegaSelez::scegli(int i)
{
    for (int k = 0; k < 4; ++k)
        m_fra[k]->setVisible(k == i);
}

std::optional<int> frmImportaLegaSelez::chiedi()
{
    MouseInAttesa attesa(m_ui);
    exec();
    if (!confermato())
        return std::nullopt;
    // The answer is read from the buttons after the window has closed, so no separate member has
    // to follow the choice. With "Crea nuovo" checked the loop returns 1.
    for (int i = 0; i < 4; ++i)
        if (m_opt[i]->isChecked())
            return i;
    return std::nullopt;
}

} // namespace qvr
