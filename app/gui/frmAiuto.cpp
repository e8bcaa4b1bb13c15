#include "app/gui/frmAiuto.h"

#include "app/ContestoApplicazione.h"
#include "common/GuidaInLinea.h"
#include "app/IndirizziSupporto.h"
#include "common/MouseInAttesa.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QLabel *testo(QWidget *pagina, const QString &contenuto)
{
    auto *etichetta = new QLabel(contenuto, pagina);
    etichetta->setWordWrap(true);
    pagina->layout()->addWidget(etichetta);
    return etichetta;
}

QPushButton *pulsante(QWidget *pagina, const char *nome, const QString &didascalia, const QString &suggerimento = {})
{
    auto *p = new QPushButton(didascalia, pagina);
    p->setObjectName(QString::fromLatin1(nome));
    p->setToolTip(suggerimento);
    pagina->layout()->addWidget(p);
    return p;
}

// "Forum:" and a forum list on one row.
QComboBox *sceltaForum(QWidget *pagina, const char *nome)
{
    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Forum:"), pagina));
    auto *combo = new QComboBox(pagina);
    combo->setObjectName(QString::fromLatin1(nome));
    riga->addWidget(combo, 1);
    static_cast<QVBoxLayout *>(pagina->layout())->addLayout(riga);
    return combo;
}

// Selects every item that carries the forum, so the last of them stays selected; a list
// without it keeps its selection.
void selezionaForum(QComboBox *combo, qint32 id)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == id)
            combo->setCurrentIndex(i);
}

QString conAcapoWindows(QString testo)
{
    return testo.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace THIS_FILE
} // namespace

frmAiuto::frmAiuto(ContestoApplicazione &contesto, std::function<bool(const QString &)> apri, QWidget *parent)
    : QDialog(parent)
    , m_contesto(contesto)
    , m_apri(std::move(apri))
{
    setObjectName(QStringLiteral("frmAiuto"));
    setWindowTitle(QStringLiteral("Aiuto guidato"));
    auto *layout = new QVBoxLayout(this);
    m_pagine = new QStackedWidget(this);
    m_pagine->setObjectName(QStringLiteral("SSActiveTabs1"));
    layout->addWidget(m_pagine, 1);
    creaPagine();

    auto *pulsanti = new QHBoxLayout;
    m_indietro = new QPushButton(this);
    m_indietro->setObjectName(QStringLiteral("btnIndietro"));
    m_indietro->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_indietro->setAccessibleName(QStringLiteral("Indietro"));
    m_avanti = new QPushButton(QStringLiteral("Prosegui"), this);
    m_avanti->setObjectName(QStringLiteral("btnAvanti"));
    auto *esci = new QPushButton(QStringLiteral("&Esci"), this);
    esci->setObjectName(QStringLiteral("btnAnnulla"));
    pulsanti->addWidget(m_indietro);
    pulsanti->addWidget(m_avanti);
    pulsanti->addStretch(1);
    pulsanti->addWidget(esci);
    layout->addLayout(pulsanti);
    AbilitaPulsante(m_indietro, false);
    AbilitaPulsante(m_avanti, false);

    connect(m_pagine, &QStackedWidget::currentChanged, this, [this](int indice) { paginaCambiata(indice + 1); });
    connect(m_avanti, &QPushButton::clicked, this, &frmAiuto::avanti);
    connect(m_indietro, &QPushButton::clicked, this, &frmAiuto::indietro);
    connect(esci, &QPushButton::clicked, this, [this] {
        // Left on for the command that opened the help, which puts the normal pointer back.
        m_contesto.ui.setBusy(true);
        reject();
    });

    if (m_contesto.posizioni)
        RipristinaPosizioneSulloSchermo(*m_contesto.posizioni, this);
    // The league can be attached only while one is open.
    if (m_contesto.lega.IndiceLegaCorrente() <= 0) {
        m_export->setChecked(false);
        m_export->setEnabled(false);
    }
    caricaForum();
}

frmAiuto::~frmAiuto()
{
    if (m_contesto.posizioni) {
        WidgetPlacement posizione(this);
        m_contesto.posizioni->SalvaPosizioneForm(posizione);
    }
}

void frmAiuto::guida(const QString &pagina)
{
    ApriPaginaGuida(pagina, m_contesto.ui, m_apri);
}

QWidget *frmAiuto::creaPagina(int numero, const QString &titolo)
{
    auto *pagina = new QWidget(m_pagine);
    pagina->setObjectName(QStringLiteral("SSActiveTabPanel") + QString::number(numero));
    new QVBoxLayout(pagina);
    QLabel *intestazione = THIS_FILE::testo(pagina, titolo);
    QFont grassetto = intestazione->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.3);
    intestazione->setFont(grassetto);
    m_pagine->addWidget(pagina);
    return pagina;
}

void frmAiuto::creaPagine()
{
    const QString cartellaProgramma = m_contesto.cartellaProgramma;

    QWidget *p1 = creaPagina(1, QStringLiteral("Perché sei entrato nell'Aiuto guidato?"));
    THIS_FILE::testo(p1, QStringLiteral("Questa guida ti permette di cercare le soluzioni ai dubbi più comuni e ai problemi più "
                             "frequenti sul programma."));
    const std::pair<const char *, QString> opzioni[] = {
        {"optNonSo", QStringLiteral("Non so come fare una cosa nel programma/Non capisco a cosa serve una certa funzione!")},
        {"optErrore", QStringLiteral("Penso ci sia un errore nel programma, ha un comportamento errato/strano!")},
        {"optErrore2", QStringLiteral("Si è verificato un errore di \"Runtime\" che ha chiuso il programma automaticamente!")},
        {"optRegolamento", QStringLiteral("Ho un dubbio regolamentare sul Zembola!")},
    };
    for (int i = 0; i < 4; ++i) {
        m_opzioni[i] = new QRadioButton(opzioni[i].second, p1);
        m_opzioni[i]->setObjectName(QString::fromLatin1(opzioni[i].first));
        p1->layout()->addWidget(m_opzioni[i]);
        connect(m_opzioni[i], &QRadioButton::clicked, this, [this] { AbilitaPulsante(m_avanti, true); });
    }
    THIS_FILE::testo(p1, QStringLiteral("Una volta fatta la tua scelta, premi Prosegui."));
    static_cast<QVBoxLayout *>(p1->layout())->addStretch(1);

    QWidget *p2 = creaPagina(2, QStringLiteral("Problematiche comuni"));
    THIS_FILE::testo(p2, QStringLiteral("1) La prima cosa che puoi fare, e quella che risolve la gran parte dei dubbi, è consultare la "
                             "Guida in Linea di QVR alla voce \"Domande Frequenti\":"));
    connect(THIS_FILE::pulsante(p2, "btnHelp", QStringLiteral("Consulta le FAQ (Domande Frequenti)")),
            &QPushButton::clicked, this, [this, cartellaProgramma] {
                guida(PaginaGuidaContesto(cartellaProgramma, contesto_guida::DomandeFrequenti));
            });
    THIS_FILE::testo(p2, QStringLiteral("2) Se invece il tuo dubbio è più generale (ad esempio \"non so come si crea la Coppa di "
                             "Lega\") ti consigliamo di consultare la sezione \"Come fare per..:\" che spiega passo-passo "
                             "le procedure fondamentali di QVR:"));
    connect(THIS_FILE::pulsante(p2, "btnHelp2", QStringLiteral("Consulta la sezione \"Come fare per...\"")),
            &QPushButton::clicked, this,
            [this, cartellaProgramma] { guida(PaginaGuida(cartellaProgramma, ComandoGuida::Indice)); });
    THIS_FILE::testo(p2, QStringLiteral("Se queste due sezioni non hanno risolto i tuoi dubbi, prosegui alla fase successiva "
                             "cliccando Prosegui."));
    static_cast<QVBoxLayout *>(p2->layout())->addStretch(1);

    QWidget *p3 = creaPagina(3, QStringLiteral("Ricerca nella Guida in Linea"));
    THIS_FILE::testo(p3, QStringLiteral("Ti consigliamo a questo punto di fare una ricerca estesa nella Guida in Linea, probabilmente "
                             "la risposta alla tua domanda è già presente da qualche parte."));
    THIS_FILE::testo(p3, QStringLiteral("Inserisci i termini della ricerca: scrivi delle parole chiave che riguardino il tuo "
                             "problema."));
    m_cercaHelp = new QLineEdit(p3);
    m_cercaHelp->setObjectName(QStringLiteral("txtCercaHelp"));
    p3->layout()->addWidget(m_cercaHelp);
    connect(THIS_FILE::pulsante(p3, "btnCerca", QStringLiteral("Cerca nella Guida in Linea"),
                                QStringLiteral("Cerca nella Guida in Linea di QVR")),
            &QPushButton::clicked, this,
            [this, cartellaProgramma] { guida(PaginaGuidaRicerca(cartellaProgramma, m_cercaHelp->text())); });
    THIS_FILE::testo(p3, QStringLiteral("Nessun aiuto dalla Guida? Cerchiamo altrove. Premi Prosegui."));
    static_cast<QVBoxLayout *>(p3->layout())->addStretch(1);

    QWidget *p4 = creaPagina(4, QStringLiteral("Ricerca nel Forum online"));
    THIS_FILE::testo(p4, QStringLiteral("Il Forum è un luogo dove molti utenti si scambiano opinioni, idee e soprattutto soluzioni ai "
                             "problemi comuni. E' molto probabile che tu non sia l'unico utente ad avere un dato "
                             "problema/dubbio..."));
    THIS_FILE::testo(p4, QStringLiteral("Inserisci i termini della ricerca: scrivi delle parole chiave che riguardino il tuo problema "
                             "(se è un \"runtime error\" indica ALMENO il numero dell'errore)."));
    m_cercaForum = new QLineEdit(p4);
    m_cercaForum->setObjectName(QStringLiteral("txtCercaForum"));
    p4->layout()->addWidget(m_cercaForum);
    m_forumRicerca = THIS_FILE::sceltaForum(p4, "cmbForum_0");
    connect(THIS_FILE::pulsante(p4, "btnCercaForum", QStringLiteral("Cerca nel Forum"), QStringLiteral("Cerca nel Forum di Zembola")),
            &QPushButton::clicked, this, [this] {
                m_apri(IndirizzoRicercaAiuto(m_contesto.forum, m_forumRicerca->currentData().toInt(),
                                             m_cercaForum->text()));
            });
    THIS_FILE::testo(p4, QStringLiteral("Non hai trovato nulla di interessante neanche sul Forum? E' il caso di richiedere aiuto "
                             "diretto. Premi Prosegui."));
    static_cast<QVBoxLayout *>(p4->layout())->addStretch(1);

    QWidget *p5 = creaPagina(5, QStringLiteral("Richiesta d'aiuto al Forum"));
    THIS_FILE::testo(p5, QStringLiteral("La prima cosa da fare in questi casi è richiedere assistenza al Forum: pur NON essendo una "
                             "forma di supporto ufficiale, è spesso molto più rapida una risposta di questo tipo che quella "
                             "ad una email di supporto diretto."));
    THIS_FILE::testo(p5, QStringLiteral("Scrivi nel forum cliccando sul questo pulsante (se non sei \"loggato\" ti verrà richiesta la "
                             "login):"));
    m_forumPost = THIS_FILE::sceltaForum(p5, "cmbForum_1");
    connect(THIS_FILE::pulsante(p5, "btnPostForum", QStringLiteral("Invia un messaggio al Forum"),
                     QStringLiteral("Invia un messaggio al Forum Vedazedi")),
            &QPushButton::clicked, this, [this] {
                if (m_forumPost->count() == 0) {
                    m_contesto.ui.exclamation(
                        QStringLiteral("Non esiste nessun forum specificato. E' necessario prima specificare un forum."));
                    return;
                }
                m_apri(IndirizzoPostAiuto(m_contesto.forum, m_forumPost->currentData().toInt()));
            });
    THIS_FILE::testo(p5, QStringLiteral("Se non ricevi aiuto dal Forum, contattaci direttamente per posta elettronica. Clicca "
                             "Prosegui."));
    static_cast<QVBoxLayout *>(p5->layout())->addStretch(1);

    QWidget *p6 = creaPagina(6, QStringLiteral("Invio mail al supporto"));
    THIS_FILE::testo(p6, QStringLiteral("Il Supporto Tecnico (o Regolamentare) ti aiuterà a risolvere i tuoi problemi e dubbi."));
    THIS_FILE::testo(p6, QStringLiteral("Completa il testo del messaggio nel dettaglio, altrimenti non sapremo come aiutarti:"));
    m_oggetto = new QLineEdit(QStringLiteral("Oggetto del messaggio"), p6);
    m_oggetto->setObjectName(QStringLiteral("txtOggetto"));
    p6->layout()->addWidget(m_oggetto);
    m_email = new QPlainTextEdit(p6);
    m_email->setObjectName(QStringLiteral("txtEmail"));
    m_email->installEventFilter(this);
    p6->layout()->addWidget(m_email);
    m_export = new QCheckBox(QStringLiteral("Allega l'esportazione della Lega"), p6);
    m_export->setObjectName(QStringLiteral("chkExport"));
    m_export->setChecked(true);
    p6->layout()->addWidget(m_export);
    m_invia = THIS_FILE::pulsante(p6, "btnInvia", QStringLiteral("Invia email"), QStringLiteral("Allega un file al messaggio"));
    connect(m_invia, &QPushButton::clicked, this, &frmAiuto::invia);
}

void frmAiuto::caricaForum()
{
    m_forumRicerca->clear();
    m_forumRicerca->addItem(QStringLiteral("Tutti i forum"), -1);
    m_forumPost->clear();
    m_forum = LeggiForumAiuto(m_contesto.internet);
    for (const ForumAiuto &forum : m_forum.forum) {
        m_forumRicerca->addItem(forum.nome, forum.id);
        m_forumPost->addItem(forum.nome, forum.id);
    }
    m_forumRicerca->setCurrentIndex(0);
    if (m_forumPost->count() > 0)
        m_forumPost->setCurrentIndex(0);
}

void frmAiuto::SelezionaMotivo(MotivoAiuto motivo)
{
    m_opzioni[int(motivo)]->click();
}

void frmAiuto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window waits for the user under the normal pointer: the command that opened it
    // prepared it under the hourglass.
    m_contesto.ui.setBusy(false);
}

bool frmAiuto::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_email && evento->type() == QEvent::KeyPress)
        m_testoScritto = true;
    return QDialog::eventFilter(oggetto, evento);
}

int frmAiuto::paginaCorrente() const
{
    return m_pagine->currentIndex() + 1;
}

void frmAiuto::mostraPagina(int pagina)
{
    if (pagina >= 1 && pagina <= 6)
        m_pagine->setCurrentIndex(pagina - 1);
}

void frmAiuto::paginaCambiata(int pagina)
{
    AbilitaPulsante(m_indietro, pagina != 1);
    AbilitaPulsante(m_avanti, pagina != 6);
}

void frmAiuto::avanti()
{
    const int pagina = paginaCorrente();
    if (pagina == 1) {
        int scelta = -1;
        for (int i = 0; i < 4; ++i)
            if (m_opzioni[i]->isChecked())
                scelta = i;
        if (scelta < 0)
            return;
        m_percorso = PercorsoPerMotivo(MotivoAiuto(scelta), CaricaIndirizziSupporto(m_contesto.internet));
        const qint32 forum = m_percorso.forumRegolamento ? m_forum.idRegolamento : m_forum.idProdotto;
        THIS_FILE::selezionaForum(m_forumRicerca, forum);
        THIS_FILE::selezionaForum(m_forumPost, forum);
        m_email->setPlainText(QString(m_percorso.testoEmail).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    mostraPagina(m_percorso.prossima[pagina]);
}

void frmAiuto::indietro()
{
    mostraPagina(m_percorso.precedente[paginaCorrente()]);
}

void frmAiuto::invia()
{
    ui::Ui &ui = m_contesto.ui;
    if (!m_testoScritto) {
        ui.information(QStringLiteral("Non hai scritto nulla nel testo del messaggio. Devi descrivere il tuo problema e "
                                      "spiegarci come riprodurlo per poter inviare una email!"));
        return;
    }
    MouseInAttesa attesa(ui);
    RichiestaSupporto richiesta;
    richiesta.destinatari = m_percorso.destinatari;
    richiesta.oggetto = m_oggetto->text();
    richiesta.testoEmail = THIS_FILE::conAcapoWindows(m_email->toPlainText());
    richiesta.allegaLega = m_export->isEnabled() && m_export->isChecked();
    const EsitoRichiesta esito =
        InviaRichiestaSupporto(richiesta, m_contesto.lega, m_contesto.cartellaProgramma, m_contesto.posta);
    if (!esito.erroreEsportazione.isEmpty())
        ui.exclamation(QStringLiteral("Non è stato possibile allegare l'esportazione della Lega: ") + esito.erroreEsportazione);
    if (esito.inviata) {
        ui.information(QStringLiteral("Il messaggio è stato inviato. Attendi ora una risposta."));
        AbilitaPulsante(m_invia, false);
    } else {
        ui.exclamation(QStringLiteral("Il messaggio non è stato inviato: ") + esito.erroreInvio);
    }
}

} // namespace qvr
