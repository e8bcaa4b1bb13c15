#include "output/gui/frmSito.h"

#include "common/Folders.h"
#include "common/MouseInAttesa.h"
#include "common/Paths.h"
#include "common/WindowPlacement.h"
#include "common/gui/MuoviBarra.h"
#include "common/gui/Named.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/site/SiteSettings.h"
#include "output/gui/MaglieSito.h"
#include "output/gui/PaginaInterrogazioniSito.h"
#include "output/site/Skin.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <unistd.h>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kKompozer{"kompozer/kompozer", "the HTML editor, which the user may put beside the "
                                                         "program (modificaHtml, output/gui/frmSito.cpp)"};

QLabel *etichettaSito(const QString &testo)
{
    auto *l = new QLabel(testo);
    l->setWordWrap(true);
    return l;
}

QGroupBox *suggerimento(int n, const QString &testo)
{
    auto *g = new QGroupBox(QStringLiteral("Suggerimento"));
    g->setObjectName(QStringLiteral("FrameDiv%1").arg(n));
    auto *l = new QVBoxLayout(g);
    l->addWidget(etichettaSito(testo));
    return g;
}

// The label and bar of the window as the run's progress.
class AvanzamentoFinestra : public sito::AvanzamentoSito
{
public:
    AvanzamentoFinestra(QLabel *l, QProgressBar *b) : m_l(l), m_b(b) {}
    void etichetta(const QString &t) override
    {
        m_l->setText(t);
        m_l->repaint();
    }
    void massimo(int m) override { m_b->setMaximum(m); }
    void valore(int v) override { MuoviBarra(m_b, std::min(v, m_b->maximum())); }
    void lasciaEventi() override { QCoreApplication::processEvents(); }

private:
    QLabel *m_l;
    QProgressBar *m_b;
};

const QString kVerdeScuro = QStringLiteral("color: rgb(0,128,0);");
const QString kRossoScuro = QStringLiteral("color: rgb(128,0,0);");

} // namespace THIS_FILE
} // namespace

frmSito::frmSito(AmbienteSito ambiente, QWidget *parent)
    : QDialog(parent), m_a(std::move(ambiente)), m_generatore(m_a.lega, m_a.ui, m_a.compressione)
{
    setObjectName(QStringLiteral("frmSito"));
    setWindowTitle(QStringLiteral("Autocomposizione Sito"));
    if (!m_a.apriNelDesktop)
        m_a.apriNelDesktop = [](const QString &p) { shell::openWithDesktop(p); };
    if (!m_a.eseguiPlugin) {
        m_a.eseguiPlugin = [](const QString &programma, const QStringList &argomenti, bool bassaPriorita) {
            QProcess p;
            if (bassaPriorita)
                p.setChildProcessModifier([] { (void)nice(19); });
            p.start(programma, argomenti);
            p.waitForFinished(-1);
        };
    }
    m_generatore.ScriviDatiRegistri = m_a.ScriviDatiRegistri;
    m_generatore.ScriviDatiInterrogazioni = m_a.ScriviDatiInterrogazioni;
    m_generatore.ScriviMaglie = [this](sito::ContestoSito &c) { sito::ScriviMaglieSito(c, m_a.cartellaProgramma); };
    costruisci();
    // Never smaller than what its pages need: their captions are whole, not cut.
    setMinimumSize(QSize(531, 407).expandedTo(minimumSizeHint()));
    if (m_a.posizioni)
        RipristinaPosizioneSulloSchermo(*m_a.posizioni, this);

    m_a.lega.IniziaTransazione();
    m_transazione = true;
    CaricaSito(m_a.lega, m_a.segreto, m_sito);
    pagInterrogazioni->CaricaQueryDisponibili();
    pagInterrogazioni->CaricaQueryPubblicate();
    m_sito.Skin = m_sito.Skin.trimmed();
    impostaCartella(m_sito.Cartella.trimmed());
    aggiornaSkin();
    qApp->installEventFilter(this);
}

frmSito::~frmSito()
{
    qApp->removeEventFilter(this);
    if (m_a.posizioni) {
        WidgetPlacement posizione(this);
        m_a.posizioni->SalvaPosizioneForm(posizione);
    }
    if (m_transazione)
        m_a.lega.AnnullaTransazione();
}

void frmSito::costruisci()
{
    auto *principale = new QVBoxLayout(this);
    SSActiveTabs1 = named(new QTabWidget, "SSActiveTabs1");
    SSActiveTabs1->tabBar()->hide();
    principale->addWidget(SSActiveTabs1, 1);

    // 1: skin
    auto *p1 = named(new QWidget, "SSActiveTabPanel1");
    auto *l1 = new QVBoxLayout(p1);
    l1->addWidget(THIS_FILE::etichettaSito(QStringLiteral("Con questa procedura puoi creare il sito della tua Lega e aggiornarlo sul "
                                               "server FTP, automaticamente. Per prima cosa scegli uno Skin:")));
    auto *rigaSkin = new QHBoxLayout;
    rigaSkin->addWidget(new QLabel(QStringLiteral("Skin selezionato:")));
    cmbSkin = named(new QComboBox, "cmbSkin");
    rigaSkin->addWidget(cmbSkin, 1);
    btnAggiornaSkin = named(new QPushButton(QStringLiteral("A&ggiorna")), "btnAggiornaSkin");
    rigaSkin->addWidget(btnAggiornaSkin);
    l1->addLayout(rigaSkin);
    lstSkin = named(new QListWidget, "lstSkin");
    lstSkin->hide();
    l1->addWidget(lstSkin);
    SSActiveTabs2 = named(new QTabWidget, "SSActiveTabs2");
    txtDesc = named(new QPlainTextEdit, "txtDesc");
    txtDesc->setReadOnly(true);
    SSActiveTabs2->addTab(txtDesc, QStringLiteral("Descrizione"));
    grdDatiSkin = named(new QTableWidget(7, 2), "grdDatiSkin");
    grdDatiSkin->horizontalHeader()->hide();
    grdDatiSkin->verticalHeader()->hide();
    grdDatiSkin->horizontalHeader()->setStretchLastSection(true);
    grdDatiSkin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const char *didascalie[] = {"Nome completo", "Autore", "Email", "Homepage", "Versione", "Dimensione", "Data"};
    for (int r = 0; r < 7; ++r) {
        auto *it = new QTableWidgetItem(QString::fromUtf8(didascalie[r]));
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
        grdDatiSkin->setItem(r, 0, it);
        grdDatiSkin->setItem(r, 1, new QTableWidgetItem);
    }
    grdDatiSkin->setColumnWidth(0, 130);
    SSActiveTabs2->addTab(grdDatiSkin, QStringLiteral("Dettagli"));
    l1->addWidget(SSActiveTabs2, 1);
    l1->addWidget(THIS_FILE::suggerimento(0, QStringLiteral("Lo \"skin\" di un sito è l'aspetto grafico e funzionale del sito. Devi "
                                                 "necessariamente scegliere uno skin per poter generare un sito. Ogni skin "
                                                 "può avere delle personalizzazioni associate e può anche avere dei "
                                                 "\"plugin\" collegati.")));
    SSActiveTabs1->addTab(p1, QStringLiteral("Skin"));

    // 2: folder
    auto *p2 = named(new QWidget, "SSActiveTabPanel2");
    auto *l2 = new QVBoxLayout(p2);
    l2->addWidget(THIS_FILE::etichettaSito(QStringLiteral("Scegli una cartella dove creare il sito:")));
    auto *rigaCartella = new QHBoxLayout;
    rigaCartella->addWidget(new QLabel(QStringLiteral("Cartella:")));
    txtCartella = named(new QLineEdit, "txtCartella");
    txtCartella->setReadOnly(true);
    rigaCartella->addWidget(txtCartella, 1);
    btnCart = named(new QPushButton(QStringLiteral("&Sfoglia...")), "btnCart");
    rigaCartella->addWidget(btnCart);
    l2->addLayout(rigaCartella);
    chkElimina = named(new QCheckBox(QStringLiteral("Elimina il contenuto della cartella prima di generare il sito")),
                          "chkElimina");
    l2->addWidget(chkElimina);
    chkNoOver = named(new QCheckBox(QStringLiteral("Sovrascrivi i file della cartella principale del sito (attivare "
                                                      "questa opzione quando si cambia lo skin di un sito già generato)")),
                     "chkNoOver");
    l2->addWidget(chkNoOver);
    l2->addStretch(1);
    l2->addWidget(THIS_FILE::suggerimento(1, QStringLiteral("La cartella di destinazione è dove verranno creati i file del sito. "
                                                 "Scegli preferibilmente una cartella vuota, perchè la procedura di "
                                                 "creazione del sito potrebbe sovrascrivere dei file già presenti. Non è "
                                                 "possibile creare i siti di due diverse leghe nella stessa cartella.")));
    SSActiveTabs1->addTab(p2, QStringLiteral("Cartella"));

    // 3: variables
    auto *p3 = named(new QWidget, "SSActiveTabPanel3");
    auto *l3 = new QVBoxLayout(p3);
    l3->addWidget(THIS_FILE::etichettaSito(QStringLiteral("Imposta le variabili del sito:")));
    grdVar = named(new QTableWidget(0, 3), "grdVar");
    grdVar->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Valore"), QStringLiteral("Descrizione")});
    grdVar->verticalHeader()->hide();
    grdVar->horizontalHeader()->setStretchLastSection(true);
    grdVar->setColumnWidth(0, 120);
    grdVar->setColumnWidth(1, 260);
    l3->addWidget(grdVar, 1);
    l3->addWidget(THIS_FILE::suggerimento(2, QStringLiteral("Ogni \"variabile\" è un parametro di configurazione di un sito. Ad "
                                                 "esempio in una variabile può essere usata per indicare il nome del "
                                                 "webmaster sul sito. Ogni skin ha un set di variabili predefinito e ogni "
                                                 "variabile può avere un valore predefinito.")));
    SSActiveTabs1->addTab(p3, QStringLiteral("Variabili"));

    // 4: queries
    pagInterrogazioni = new PaginaInterrogazioniSito(m_a.lega, m_a.ui, m_a.cartellaDati);
    lstQuery = pagInterrogazioni->lstQuery;
    chkRigeneraStats = pagInterrogazioni->chkRigeneraStats;
    SSActiveTabs1->addTab(pagInterrogazioni, QStringLiteral("Interrogazioni"));

    // 5: generate
    auto *p5 = named(new QWidget, "SSActiveTabPanel4");
    auto *l5 = new QVBoxLayout(p5);
    chkUpload = named(new QCheckBox(QStringLiteral("Avvia procedura di upload al termine della generazione")),
                         "chkUpload");
    l5->addWidget(chkUpload);
    btnInizia = named(new QPushButton(QStringLiteral("&Genera!")), "btnInizia");
    btnInizia->setMinimumHeight(36);
    l5->addWidget(btnInizia);
    lblFase = named(new QLabel(QStringLiteral("Fase...")), "lblFase");
    prcFase = named(new QProgressBar, "prcFase");
    lblAvanzamento = named(new QLabel(QStringLiteral("Avanzamento Fase...")), "lblAvanzamento");
    prcInc = named(new QProgressBar, "prcInc");
    for (QProgressBar *b : {prcFase, prcInc}) {
        b->setValue(0);
        b->setTextVisible(false);
    }
    l5->addWidget(lblFase);
    l5->addWidget(prcFase);
    l5->addWidget(lblAvanzamento);
    l5->addWidget(prcInc);
    lblFine = named(new QLabel, "lblFine");
    QFont grassetto = lblFine->font();
    grassetto.setBold(true);
    lblFine->setFont(grassetto);
    lblFine->hide();
    l5->addWidget(lblFine);
    auto *rigaSito = new QHBoxLayout;
    btnModHTML = named(new QPushButton(QStringLiteral("&Modifica pagina iniziale")), "btnModHTML");
    btnApriCartella = named(new QPushButton(QStringLiteral("Apri &cartella del sito")), "btnApriCartella");
    btnModHTML->setEnabled(false);
    btnApriCartella->setEnabled(false);
    rigaSito->addWidget(btnApriCartella);
    rigaSito->addWidget(btnModHTML);
    l5->addLayout(rigaSito);
    l5->addStretch(1);
    l5->addWidget(THIS_FILE::suggerimento(4, QStringLiteral("Premi \"Genera!\" per creare il sito; Esc interrompe la generazione al "
                                                 "termine della fase in corso. Al termine premi OK per confermare.")));
    SSActiveTabs1->addTab(p5, QStringLiteral("Generazione"));

    auto *pulsanti = new QHBoxLayout;
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla")), "btnAnnulla");
    btnIndietro = named(new QPushButton(QStringLiteral("< &Indietro")), "btnIndietro");
    btnAvanti = named(new QPushButton(QStringLiteral("A&vanti >")), "btnAvanti");
    btnOk = named(new QPushButton(QStringLiteral("&OK")), "btnOk");
    txtRetval = named(new QLineEdit, "txtRetval");
    txtRetval->hide();
    pulsanti->addWidget(btnAnnulla);
    pulsanti->addStretch(1);
    pulsanti->addWidget(btnIndietro);
    pulsanti->addWidget(btnAvanti);
    pulsanti->addStretch(1);
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(txtRetval);
    principale->addLayout(pulsanti);
    btnIndietro->setEnabled(false);
    btnOk->setEnabled(false);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    connect(btnAggiornaSkin, &QPushButton::clicked, this, [this] { aggiornaSkin(); });
    connect(cmbSkin, &QComboBox::currentIndexChanged, this, [this] { mostraInfoSkin(); });
    connect(btnCart, &QPushButton::clicked, this, [this] { sfoglia(); });
    connect(chkElimina, &QCheckBox::toggled, this, [this](bool si) {
        if (si)
            chkNoOver->setChecked(false);
        chkNoOver->setEnabled(!si);
    });
    connect(btnAvanti, &QPushButton::clicked, this, [this] { avanti(); });
    connect(btnIndietro, &QPushButton::clicked, this, [this] { indietro(); });
    connect(btnInizia, &QPushButton::clicked, this, [this] { genera(); });
    connect(btnModHTML, &QPushButton::clicked, this, [this] { modificaHtml(); });
    connect(btnApriCartella, &QPushButton::clicked, this, [this] { m_a.apriNelDesktop(m_sito.Cartella); });
    connect(btnOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { annulla(); });
    resize(640, 480);
}

int frmSito::pagina() const
{
    return SSActiveTabs1->currentIndex() + 1;
}

QString frmSito::fileSkin() const
{
    const int i = cmbSkin->currentIndex();
    return i >= 0 && i < lstSkin->count() ? lstSkin->item(i)->text() : QString();
}

void frmSito::aggiornaSkin()
{
    const QString precedente = cmbSkin->currentText();
    const QSignalBlocker blocca(cmbSkin);
    cmbSkin->clear();
    lstSkin->clear();
    const QList<sito::VoceSkin> skin = sito::ElencoSkin(m_a.cartellaProgramma);
    for (const sito::VoceSkin &s : skin) {
        cmbSkin->addItem(s.nome);
        lstSkin->addItem(s.file);
    }
    if (skin.isEmpty()) {
        m_a.ui.exclamation(QStringLiteral("Nessuno skin è presente, non è possibile generare il sito."));
        m_pronto = false;
        annulla();
        return;
    }
    cmbSkin->setCurrentIndex(sito::SkinDaSelezionare(skin, m_sito.Skin, precedente));
    mostraInfoSkin();
}

void frmSito::mostraInfoSkin()
{
    const QString file = fileSkin();
    if (file.isEmpty())
        return;
    const auto leggi = [&](const char *chiave, const char *predefinito) {
        return sito::LeggiValoreSkin(m_a.cartellaProgramma, file, QStringLiteral("skin"), QString::fromLatin1(chiave),
                                     QString::fromUtf8(predefinito));
    };
    txtDesc->setPlainText(leggi("descrizione", "Nessuna descrizione"));
    const std::pair<const char *, const char *> righe[] = {
        {"nome", "?"},
        {"autore", "Sconosciuto"},
        {"email", "Non indicata"},
        {"homepage", "Non indicata"},
        {"versioneskin", "Non specificata"},
        {"dimensione", "Non specificata"},
        {"datacreazione", "Non specificata"}};
    for (int r = 0; r < 7; ++r)
        grdDatiSkin->item(r, 1)->setText(leggi(righe[r].first, righe[r].second));
}

bool frmSito::cartellaNegliSkin(const QString &cartella) const
{
    const QString skin = QDir::cleanPath(sito::CartellaSkin(m_a.cartellaProgramma)).toUpper() + QLatin1Char('/');
    QString candidata = QDir::cleanPath(QDir::fromNativeSeparators(cartella.trimmed())).toUpper();
    if (!candidata.endsWith(QLatin1Char('/')))
        candidata += QLatin1Char('/');
    return !cartella.trimmed().isEmpty() && candidata.startsWith(skin);
}

void frmSito::impostaCartella(const QString &cartella)
{
    txtCartella->setText(cartella);
    if (cartellaNegliSkin(cartella) && !m_inControlloCartella) {
        m_a.ui.exclamation(QStringLiteral("Il sito non può essere generato nella cartella degli skin, o in una sua "
                                          "sottocartella."));
        sfoglia();
    }
}

void frmSito::sfoglia()
{
    for (;;) {
        const QString scelta = m_a.ui.chooseFolder(QStringLiteral("Seleziona la cartella in cui generare il sito"),
                                                   txtCartella->text().trimmed());
        if (scelta.isEmpty())
            return;
        if (!sito::CartellaSitoNeiDati(scelta, m_a.cartellaDati)) {
            impostaCartella(QDir::toNativeSeparators(scelta));
            m_sito.Cartella = txtCartella->text();
            return;
        }
        m_a.ui.exclamation(sito::kMessaggioCartellaSitoNeiDati);
    }
}

bool frmSito::controllaCartella()
{
    for (;;) {
        const bool predefinita = m_sito.Cartella.trimmed().isEmpty();
        if (predefinita) {
            const QString anno = QString::number(GetParametroLega(m_a.lega, ParametroLega::AnnoArchivio).toInt());
            const QString nomeCartella = NomeFileValido(m_a.lega.NomeLegaCorrente() + QLatin1Char('-')
                                                        + QString::number(m_a.lega.StagioneLegaCorrente())
                                                        + QLatin1Char('-') + anno);
            const QString cartella = QDir(m_a.cartellaDati).filePath(QStringLiteral("siti/") + nomeCartella);
            QDir().mkpath(cartella);
            m_sito.Cartella = cartella;
            impostaCartella(cartella);
        }
        const QString programma = QDir::cleanPath(m_a.cartellaProgramma) + QLatin1Char('/');
        if (!m_a.modoNoDocFolder
            && QDir::cleanPath(m_sito.Cartella.trimmed()).startsWith(programma, Qt::CaseInsensitive)) {
            if (m_a.ui.message({QStringLiteral("Attenzione: il tuo sito attualmente è impostato per essere creato nella "
                                               "cartella di installazione del programma. Vuoi modificare l'impostazione "
                                               "automaticamente in modo che usi la cartella Documenti? (E' *vivamente "
                                               "raccomandato* rispondere *Si* a questa domanda. Scegli No solo se il tuo "
                                               "sito NON veniva in precedenza creato nella cartella di installazione di "
                                               "Quorvane)."),
                                ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question})
                == ui::Answer::Yes) {
                const QString relativo = QDir::cleanPath(m_sito.Cartella.trimmed()).mid(programma.size());
                m_sito.Cartella = QDir(m_a.cartellaDati).filePath(relativo);
                impostaCartella(m_sito.Cartella);
            }
        }
        const QString cartella = txtCartella->text().trimmed();
        // A folder stored by a league received from someone else, or by an older version.
        if (sito::CartellaSitoNeiDati(cartella, m_a.cartellaDati)) {
            if (predefinita) { // a data folder laid out so that not even "siti" is safe
                m_a.ui.exclamation(sito::kMessaggioCartellaSitoNeiDati);
                return false;
            }
            m_a.ui.exclamation(sito::kMessaggioCartellaSitoNeiDati
                               + QStringLiteral(" Verrà impostata la cartella di default."));
            m_sito.Cartella.clear();
            continue;
        }
        if (QFileInfo(cartella).isDir())
            return true;
        const ui::Answer risposta = m_a.ui.message(
            {QStringLiteral("La cartella del sito (") + cartella
                 + QStringLiteral(") non è stata trovata. E' stata spostata? (premi Si per selezionare la cartella dove "
                                  "si trova il sito, No per creare la cartella, Annulla per non proseguire "
                                  "l'operazione)"),
             ui::appTitle(), ui::Buttons::YesNoCancel, ui::Icon::Question});
        if (risposta == ui::Answer::Yes) {
            sfoglia();
            continue;
        }
        if (risposta != ui::Answer::No)
            return false;
        if (QDir().mkpath(cartella)) {
            m_a.ui.information(QStringLiteral("La cartella di destinazione (") + cartella
                               + QStringLiteral(") non esisteva ed è stata creata."));
            return true;
        }
        m_a.ui.exclamation(QStringLiteral("Impossibile creare la cartella di destinazione (") + cartella
                           + QStringLiteral("). Verrà impostata quella di default."));
        m_sito.Cartella.clear();
    }
}

void frmSito::costruisciVariabili()
{
    grdVar->setRowCount(0);
    for (const sito::VariabileSkin &v : sito::VariabiliSkin(m_a.cartellaProgramma, fileSkin())) {
        const int r = grdVar->rowCount();
        grdVar->insertRow(r);
        auto *nomeVar = new QTableWidgetItem(v.nome);
        QFont f = nomeVar->font();
        f.setBold(true);
        nomeVar->setFont(f);
        nomeVar->setFlags(Qt::ItemIsEnabled);
        grdVar->setItem(r, 0, nomeVar);
        cSitoVariabili salvata{m_sito.Skin.trimmed() + QLatin1Char(':') + v.nome, {}};
        LeggiSitoVariabili(m_a.lega, salvata);
        const bool trovata = salvata.Valore != QLatin1String("***NONTROVATA***");
        if (!v.scelte.isEmpty()) {
            auto *scelta = new QComboBox;
            scelta->addItems(v.scelte);
            scelta->setCurrentText(trovata ? salvata.Valore : v.sceltaIniziale());
            grdVar->setCellWidget(r, 1, scelta);
        } else {
            auto *testo = new QLineEdit(trovata ? salvata.Valore : v.predefinito);
            testo->setMaxLength(250);
            testo->setFrame(false);
            testo->setCursorPosition(0);
            // A double quote or "&" is never typed into a value.
            testo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"&]*")), testo));
            grdVar->setCellWidget(r, 1, testo);
        }
        auto *descrizione = new QTableWidgetItem(v.descrizione);
        descrizione->setForeground(QColor(0, 0, 128));
        descrizione->setFlags(Qt::ItemIsEnabled);
        grdVar->setItem(r, 2, descrizione);
    }
}

void frmSito::salvaVariabili()
{
    for (int r = 0; r < grdVar->rowCount(); ++r) {
        QString valore;
        if (auto *c = qobject_cast<QComboBox *>(grdVar->cellWidget(r, 1)))
            valore = c->currentText();
        else if (auto *t = qobject_cast<QLineEdit *>(grdVar->cellWidget(r, 1)))
            valore = t->text();
        const cSitoVariabili v{m_sito.Skin.trimmed() + QLatin1Char(':') + grdVar->item(r, 0)->text().trimmed(),
                               valore.trimmed()};
        EliminaSitoVariabili(m_a.lega, v);
        AggiungiSitoVariabili(m_a.lega, v);
    }
}

void frmSito::avanti()
{
    switch (pagina()) {
    case 1:
        m_sito.Skin = cmbSkin->currentText().trimmed();
        if (!controllaCartella())
            return;
        btnIndietro->setEnabled(true);
        SSActiveTabs1->setCurrentIndex(1);
        break;
    case 2:
        if (cartellaNegliSkin(txtCartella->text())) {
            m_a.ui.exclamation(QStringLiteral("Il sito non può essere generato nella cartella degli skin, o in una sua "
                                              "sottocartella."));
            sfoglia();
            return;
        }
        if (sito::CartellaSitoNeiDati(txtCartella->text(), m_a.cartellaDati)) {
            m_a.ui.exclamation(sito::kMessaggioCartellaSitoNeiDati);
            sfoglia();
            return;
        }
        m_sito.Cartella = txtCartella->text().trimmed();
        costruisciVariabili();
        SSActiveTabs1->setCurrentIndex(2);
        break;
    case 3:
        salvaVariabili();
        SSActiveTabs1->setCurrentIndex(3);
        break;
    case 4:
        SSActiveTabs1->setCurrentIndex(4);
        btnAvanti->setEnabled(false);
        break;
    default:
        break;
    }
}

void frmSito::indietro()
{
    const int p = pagina();
    if (p > 1)
        SSActiveTabs1->setCurrentIndex(p - 2);
    if (p == 2)
        btnIndietro->setEnabled(false);
    if (p == 5)
        btnAvanti->setEnabled(true);
    lblFine->hide();
}

void frmSito::eseguiListaPlugin(const QStringList &lista)
{
    const QString fileSkinCompleto = QDir(sito::CartellaSkin(m_a.cartellaProgramma)).filePath(fileSkin());
    // The league's path as opened is relative to the data folder (data\...): a plug-in runs
    // in a folder of its own and gets it in full.
    const QString fileLega = m_a.lega.cartellaDati().file(m_a.lega.percorsoLegaAperto());
    for (const QString &voce : lista) {
        if (voce.trimmed().isEmpty())
            continue;
        const QString programma = sito::PercorsoPlugin(m_a.cartellaProgramma, voce);
        if (programma.isEmpty()) {
            m_a.ui.exclamation(QStringLiteral("Il Plugin ") + voce
                               + QStringLiteral(" non è stato trovato nella cartella dei Plugin!"));
            continue;
        }
        m_a.eseguiPlugin(programma, sito::ArgomentiPlugin(fileSkinCompleto, m_sito.Cartella, fileLega),
                         m_a.opzioni.BassaPriorita);
    }
}

void frmSito::genera()
{
    MouseInAttesa attesa(m_a.ui);
    for (QPushButton *b : {btnAnnulla, btnIndietro, btnAvanti, btnOk})
        b->setEnabled(false);
    m_escPremuto = false;
    lblFine->hide();
    const QStringList prima = sito::PluginSkin(m_a.cartellaProgramma, fileSkin(), true);
    const QStringList dopo = sito::PluginSkin(m_a.cartellaProgramma, fileSkin(), false);
    m_generazione = true;
    eseguiListaPlugin(prima);
    btnInizia->setText(QStringLiteral("Generazione...premere Esc per interrompere"));
    btnInizia->setEnabled(false);

    sito::ParametriGenerazione p;
    p.skin = m_sito.Skin;
    p.cartellaSito = m_sito.Cartella;
    p.elimina = chkElimina->isChecked();
    p.sovrascrivi = chkNoOver->isChecked();
    p.rigeneraStatistiche = chkRigeneraStats->isChecked();
    p.cartellaProgramma = m_a.cartellaProgramma;
    p.cartellaDati = m_a.cartellaDati;
    p.fontiVoto = m_a.fontiVoto;
    THIS_FILE::AvanzamentoFinestra fase(lblFase, prcFase);
    THIS_FILE::AvanzamentoFinestra avanzamento(lblAvanzamento, prcInc);
    const sito::EsitoGenerazione esito = m_generatore.GeneraSito(p, fase, avanzamento);

    btnInizia->setText(QStringLiteral("&Genera!"));
    if (esito.ok) {
        eseguiListaPlugin(dopo);
        for (QPushButton *b : {btnInizia, btnOk, btnIndietro, btnModHTML, btnApriCartella})
            b->setEnabled(true);
        lblFine->setText(QStringLiteral("Il sito è stato generato correttamente!"));
        lblFine->setStyleSheet(THIS_FILE::kVerdeScuro);
    } else if (m_escPremuto && esito.numeroErrore == 0) {
        lblFine->setText(QStringLiteral("La generazione del sito è stata interrotta! Alcuni file potrebbero mancare."));
        lblFine->setStyleSheet(THIS_FILE::kRossoScuro);
        for (QPushButton *b : {btnInizia, btnOk, btnAnnulla, btnIndietro})
            b->setEnabled(true);
    } else {
        m_a.ui.exclamation(QStringLiteral("Si è verificato un errore durante la creazione del sito. Il sito potrebbe non "
                                          "essere completo.\n[Errore N.")
                           + QString::number(esito.numeroErrore) + QStringLiteral(" - ") + esito.descrizioneErrore
                           + QLatin1Char(']'));
        lblFine->setText(QStringLiteral("Il sito NON è stato generato correttamente."));
        lblFine->setStyleSheet(THIS_FILE::kRossoScuro);
        for (QPushButton *b : {btnOk, btnAnnulla, btnInizia, btnIndietro})
            b->setEnabled(true);
    }
    lblFine->show();
    m_generazione = false;
}

void frmSito::modificaHtml()
{
    const QString inizio = sito::LeggiValoreSkin(m_a.cartellaProgramma, fileSkin(), QStringLiteral("skin"),
                                                 QStringLiteral("fileindex"), QString());
    const QString pagina = inizio.isEmpty() ? m_sito.Cartella : QDir(m_sito.Cartella).filePath(inizio);
    if (m_a.opzioni.HTMLEditor == -1) {
        const QString kompozer = THIS_FILE::kKompozer.in(m_a.cartellaProgramma);
        if (QFileInfo(kompozer).isExecutable()) {
            shell::startDetached(kompozer, {QStringLiteral("-edit"), pagina});
            return;
        }
        m_a.ui.message({QStringLiteral("L'editor KompoZer non è stato trovato. Avvio l'editor predefinito del sistema.")});
    }
    m_a.apriNelDesktop(pagina);
}

void frmSito::ok()
{
    {
        MouseInAttesa attesa(m_a.ui);
        SvuotaSito(m_a.lega);
        m_sito.Skin = cmbSkin->currentText().trimmed();
        AggiungiSito(m_a.lega, m_a.segreto, m_sito);
        if (m_transazione) {
            m_a.lega.ConfermaTransazione();
            m_transazione = false;
        }
    }
    txtRetval->setText(QStringLiteral("True"));
    hide();
    done(QDialog::Accepted);
}

void frmSito::annulla()
{
    if (m_transazione) {
        m_a.lega.AnnullaTransazione();
        m_transazione = false;
    }
    txtRetval->setText(QStringLiteral("False"));
    hide();
    done(QDialog::Rejected);
}

void frmSito::escPremuto()
{
    m_escPremuto = true;
    m_generatore.InterrompiGenerazione();
    btnInizia->setText(QStringLiteral("Esc premuto...attendere la fine della fase corrente"));
    btnInizia->repaint();
}

bool frmSito::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Esc reaches the wizard from whichever of its controls has the focus.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        auto *w = qobject_cast<QWidget *>(oggetto);
        if (w && w->window() == this) {
            escPremuto();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmSito::closeEvent(QCloseEvent *evento)
{
    // The close box is Annulla; it does nothing while a generation runs.
    evento->ignore();
    if (!m_generazione)
        annulla();
}

void frmSito::reject()
{
    // Esc is handled by the filter; the close box goes through closeEvent.
}

} // namespace qvr
