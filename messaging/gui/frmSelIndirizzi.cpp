#include "messaging/gui/frmSelIndirizzi.h"

#include "common/Compression.h"
#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "common/gui/frmSelezione.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "db/records/CacheRecords.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/TeamLists.h"
#include "messaging/ArchivioEmail.h"
#include "messaging/CodificaMP3.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

template <typename W>
W *conNome(W *w, const QString &nome)
{
    w->setObjectName(nome);
    return w;
}

QPushButton *pulsanteIndirizzi(QWidget *parent, const char *nome, const QString &testo,
                               const QString &suggerimento = {})
{
    auto *b = conNome(new QPushButton(testo, parent), QString::fromLatin1(nome));
    if (!suggerimento.isEmpty())
        b->setToolTip(suggerimento);
    return b;
}

QString senzaNoex(QString indirizzo)
{
    indirizzo = indirizzo.trimmed();
    indirizzo.remove(QStringLiteral("[NOEX]"), Qt::CaseInsensitive);
    return indirizzo.trimmed();
}

QString nomeVisibile(const QString &presidente, const QString &nome)
{
    if (presidente.trimmed().isEmpty())
        return nome.trimmed();
    return presidente.trimmed() + QStringLiteral(" (") + nome.trimmed() + u')';
}

} // namespace THIS_FILE
} // namespace

frmSelIndirizzi::frmSelIndirizzi(const ServiziComposizione &servizi, QWidget *parent)
    : QDialog(parent)
    , m_servizi(servizi)
{
    setObjectName(QStringLiteral("frmSelIndirizzi"));
    setWindowTitle(QStringLiteral("Invio messaggio di posta elettronica"));
    setSizeGripEnabled(true);
    // 7536 by 6876 twips.
    setMinimumSize(502, 458);

    const char *const etichette[] = {"Seleziona i &destinatari di questo messaggio:",
                                     "Inserisci e&ventuali altri indirizzi di destinazione, separandoli con ;",
                                     "Oggetto del &messaggio:", "T&esto del messaggio:", "Allegat&i:"};
    for (int i = 0; i < 5; ++i)
        Label1[i] = THIS_FILE::conNome(new QLabel(QString::fromUtf8(etichette[i]), this), QStringLiteral("Label1_%1").arg(i));

    grdGioc = THIS_FILE::conNome(new QTableWidget(0, NumeroColonne, this), QStringLiteral("grdGioc"));
    grdGioc->setHorizontalHeaderLabels(
        {QStringLiteral("Presidente (Squadra)"), QStringLiteral("E-mail"), QStringLiteral("Invia"), {}, {}});
    grdGioc->setColumnHidden(ColID, true);
    grdGioc->setColumnHidden(ColDivisione, true);
    grdGioc->verticalHeader()->hide();
    grdGioc->setSelectionMode(QAbstractItemView::NoSelection);
    grdGioc->horizontalHeader()->setSectionResizeMode(ColNome, QHeaderView::Stretch);
    grdGioc->setColumnWidth(ColEmail, 190);
    grdGioc->setColumnWidth(ColInvia, 45);
    Label1[0]->setBuddy(grdGioc);

    txtAltri = THIS_FILE::conNome(new QLineEdit(this), QStringLiteral("txtAltri"));
    Label1[1]->setBuddy(txtAltri);
    txtSubject = THIS_FILE::conNome(new QLineEdit(this), QStringLiteral("txtSubject"));
    Label1[2]->setBuddy(txtSubject);
    txtTesto = THIS_FILE::conNome(new QPlainTextEdit(this), QStringLiteral("txtTesto"));
    Label1[3]->setBuddy(txtTesto);
    lstAlle = THIS_FILE::conNome(new QListWidget(this), QStringLiteral("lstAlle"));
    lstAlle->hide();
    cmbAlle = THIS_FILE::conNome(new QComboBox(this), QStringLiteral("cmbAlle"));
    cmbAlle->setToolTip(QStringLiteral("Allegati al messaggio"));
    Label1[4]->setBuddy(cmbAlle);

    chkBCC = THIS_FILE::conNome(new QCheckBox(QStringLiteral("Invia in &CCN/BCC"), this), QStringLiteral("chkBCC"));
    chkBCC->setToolTip(QStringLiteral("Invia ai destinatari senza mostrare gli indirizzi di tutti"));
    chkComprimi = THIS_FILE::conNome(new QCheckBox(QStringLiteral("Comp&rimi"), this), QStringLiteral("chkComprimi"));
    chkArchivia = THIS_FILE::conNome(new QCheckBox(QStringLiteral("A&rchivia Doc."), this), QStringLiteral("chkArchivia"));
    chkArchivia->setToolTip(QStringLiteral("Archivia questa mail nei documenti"));
    lblComp = THIS_FILE::conNome(new QLabel(QStringLiteral("Compressione in corso..."), this), QStringLiteral("lblComp"));
    lblComp->hide();
    Label2 = THIS_FILE::conNome(new QLabel(QStringLiteral("Codifica MP3 in corso..."), this), QStringLiteral("Label2"));
    Label2->hide();

    btnOk = THIS_FILE::pulsanteIndirizzi(this, "btnOk", QStringLiteral("&OK"));
    btnOk->setEnabled(false);
    btnOk->setDefault(true);
    btnAnnulla = THIS_FILE::pulsanteIndirizzi(this, "btnAnnulla", QStringLiteral("&Annulla"));
    btnHelp = THIS_FILE::pulsanteIndirizzi(this, "btnHelp", QStringLiteral("&Guida"));
    btnT = THIS_FILE::pulsanteIndirizzi(this, "btnT", QStringLiteral("&T"), QStringLiteral("Tutti i presidenti"));
    btnN = THIS_FILE::pulsanteIndirizzi(this, "btnN", QStringLiteral("&N"), QStringLiteral("Nessun presidente"));
    btnSelDiv = THIS_FILE::pulsanteIndirizzi(this, "btnSelDiv", QStringLiteral("Div"));
    btnAllegato = THIS_FILE::pulsanteIndirizzi(this, "btnAllegato", QStringLiteral("A&llegato"),
                                    QStringLiteral("Allega un file al messaggio"));
    btnRimuovi = THIS_FILE::pulsanteIndirizzi(this, "btnRimuovi", QString(), QStringLiteral("Rimuove l'allegato selezionato"));
    btnRimuovi->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnRimuovi->setEnabled(false);
    btnAudioMsg = THIS_FILE::pulsanteIndirizzi(this, "btnAudioMsg", QStringLiteral("A&udioMsg"),
                                    QStringLiteral("Registra un messaggio audio e allega all'e-mail"));
    txtRetval = THIS_FILE::conNome(new QLineEdit(this), QStringLiteral("txtRetval"));
    txtRetval->hide();

    // The grid and the text share the height; the buttons stay at the right.
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Label1[0]);
    sinistra->addWidget(grdGioc, 1);
    sinistra->addWidget(Label1[1]);
    sinistra->addWidget(txtAltri);
    sinistra->addWidget(Label1[2]);
    sinistra->addWidget(txtSubject);
    sinistra->addWidget(Label1[3]);
    sinistra->addWidget(txtTesto, 1);
    sinistra->addWidget(Label1[4]);
    auto *rigaAllegati = new QHBoxLayout;
    rigaAllegati->addWidget(cmbAlle, 1);
    rigaAllegati->addWidget(btnRimuovi);
    rigaAllegati->addWidget(chkComprimi);
    sinistra->addLayout(rigaAllegati);

    auto *destra = new QVBoxLayout;
    destra->addWidget(btnOk);
    destra->addWidget(btnAnnulla);
    destra->addWidget(btnHelp);
    destra->addSpacing(12);
    auto *tn = new QHBoxLayout;
    tn->addWidget(btnT);
    tn->addWidget(btnN);
    tn->addWidget(btnSelDiv);
    destra->addLayout(tn);
    destra->addWidget(chkBCC);
    destra->addWidget(chkArchivia);
    destra->addSpacing(12);
    destra->addWidget(btnAllegato);
    destra->addWidget(btnAudioMsg);
    destra->addWidget(lblComp);
    destra->addWidget(Label2);
    destra->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra, 1);
    layout->addLayout(destra);

    connect(btnOk, &QPushButton::clicked, this, &frmSelIndirizzi::ok);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmSelIndirizzi::annulla);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (m_servizi.apriGuida)
            m_servizi.apriGuida();
        else
            ApriGuidaContesto(contesto_guida::ComposizionePosta, m_servizi.ui);
    });
    connect(btnT, &QPushButton::clicked, this, [this] { spuntaTutti(true); });
    connect(btnN, &QPushButton::clicked, this, [this] { spuntaTutti(false); });
    connect(btnSelDiv, &QPushButton::clicked, this, &frmSelIndirizzi::selezionaDivisione);
    connect(btnAllegato, &QPushButton::clicked, this, &frmSelIndirizzi::allegaFile);
    connect(btnRimuovi, &QPushButton::clicked, this, &frmSelIndirizzi::rimuoviAllegato);
    connect(btnAudioMsg, &QPushButton::clicked, this, &frmSelIndirizzi::messaggioAudio);
    connect(cmbAlle, &QComboBox::activated, this, [this] { AbilitaPulsante(btnRimuovi, cmbAlle->count() > 0); });
    connect(txtAltri, &QLineEdit::textChanged, this, &frmSelIndirizzi::rivalutaOk);
    connect(grdGioc, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_caricamento && item->column() == ColInvia)
            rivalutaOk();
    });

    caricaDestinatari();
    chkComprimi->setChecked(m_servizi.opzioni.CompAllegati > 0);
    if (qualcunoSpuntato())
        AbilitaPulsante(btnOk, true);
    m_caricamento = false;
    resize(640, 560);
    if (m_servizi.posizioni)
        RipristinaPosizioneSulloSchermo(*m_servizi.posizioni, this);
}

frmSelIndirizzi::~frmSelIndirizzi()
{
    if (m_servizi.posizioni) {
        WidgetPlacement posizione(this);
        m_servizi.posizioni->SalvaPosizioneForm(posizione);
    }
}

void frmSelIndirizzi::caricaDestinatari()
{
    QList<cCacheFantasquadra> cache;
    QList<cFantasquadra> squadre;
    // Both lists are 1-based: element 0 is no team.
    ListaFantasquadreCache(m_servizi.lega, cache);
    ListaFantasquadre(m_servizi.lega, squadre);
    if (!cache.isEmpty())
        cache.removeFirst();
    if (!squadre.isEmpty())
        squadre.removeFirst();
    grdGioc->setRowCount(0);

    QList<cDivisione> divisioni;
    ListaDivisioni(m_servizi.lega, divisioni);
    m_divisioni.clear();
    for (const cDivisione &d : divisioni)
        m_divisioni.append({d.ID, d.Nome});
    btnSelDiv->setVisible(!divisioni.isEmpty());

    // A blank address gets no row; "[NOEX]" is removed only afterwards, so an address made of
    // the marker alone still gets one, empty.
    for (const cFantasquadra &s : squadre) {
        if (s.Email.trimmed().isEmpty())
            continue;
        aggiungiRiga(THIS_FILE::nomeVisibile(s.Presidente, s.Nome), THIS_FILE::senzaNoex(s.Email), s.PresGioc, false,
                     QString::number(s.ID), QString::number(s.IDDIvisione));
    }
    for (const cCacheFantasquadra &s : cache) {
        if (s.Email.trimmed().isEmpty())
            continue;
        cCacheNomelega lega;
        lega.IDLega = s.IDLega;
        LeggiCacheNomeLega(m_servizi.lega, lega);
        aggiungiRiga(THIS_FILE::nomeVisibile(s.Presidente, s.Nome) + QStringLiteral(" {") + lega.Nome.trimmed() + u'}',
                     THIS_FILE::senzaNoex(s.Email), false, true, {}, {});
    }
}

void frmSelIndirizzi::aggiungiRiga(const QString &nome, const QString &email, bool presidente, bool altraLega,
                                   const QString &id, const QString &divisione)
{
    const int r = grdGioc->rowCount();
    grdGioc->insertRow(r);
    auto *cNome = new QTableWidgetItem(nome);
    cNome->setFlags(Qt::ItemIsEnabled);
    if (altraLega)
        cNome->setForeground(QColor(128, 128, 128));
    if (presidente) {
        QFont f = cNome->font();
        f.setBold(true);
        cNome->setFont(f);
    }
    auto *cEmail = new QTableWidgetItem(email);
    cEmail->setFlags(Qt::ItemIsEnabled);
    auto *cInvia = new QTableWidgetItem;
    cInvia->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    cInvia->setCheckState(presidente ? Qt::Checked : Qt::Unchecked);
    grdGioc->setItem(r, ColNome, cNome);
    grdGioc->setItem(r, ColEmail, cEmail);
    grdGioc->setItem(r, ColInvia, cInvia);
    grdGioc->setItem(r, ColID, new QTableWidgetItem(id));
    grdGioc->setItem(r, ColDivisione, new QTableWidgetItem(divisione));
}

bool frmSelIndirizzi::qualcunoSpuntato() const
{
    for (int r = 0; r < grdGioc->rowCount(); ++r) {
        if (grdGioc->item(r, ColInvia)->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

void frmSelIndirizzi::rivalutaOk()
{
    AbilitaPulsante(btnOk, qualcunoSpuntato() || !txtAltri->text().trimmed().isEmpty());
}

void frmSelIndirizzi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (qualcunoSpuntato())
        AbilitaPulsante(btnOk, true);
}

void frmSelIndirizzi::spuntaTutti(bool spunta)
{
    grdGioc->setUpdatesEnabled(false);
    for (int r = 0; r < grdGioc->rowCount(); ++r)
        grdGioc->item(r, ColInvia)->setCheckState(spunta ? Qt::Checked : Qt::Unchecked);
    grdGioc->setUpdatesEnabled(true);
    rivalutaOk();
}

void frmSelIndirizzi::selezionaDivisione()
{
    if (!m_servizi.posizioni)
        return;
    MouseInAttesa attesa(m_servizi.ui);
    DomandaSelezione domanda;
    domanda.richiesta = QStringLiteral("Seleziona la Divisione a cui mandare questa comunicazione:");
    domanda.piuVoci = true;
    for (const auto &[id, nome] : m_divisioni)
        domanda.voci.append({nome, id});
    const SceltaSelezione scelta = Seleziona(*m_servizi.posizioni, m_servizi.ui, this, domanda, m_servizi.mostraDialogo);
    if (scelta.esito == SceltaSelezione::Scelta) {
        QStringList scelte;
        for (const qint32 id : scelta.valori)
            scelte << QString::number(id);
        grdGioc->setUpdatesEnabled(false);
        for (int r = 0; r < grdGioc->rowCount(); ++r) {
            const QString divisione = grdGioc->item(r, ColID)->text().isEmpty()
                                          ? QString()
                                          : grdGioc->item(r, ColDivisione)->text();
            grdGioc->item(r, ColInvia)->setCheckState(!divisione.isEmpty() && scelte.contains(divisione) ? Qt::Checked
                                                                                                          : Qt::Unchecked);
        }
        grdGioc->setUpdatesEnabled(true);
        rivalutaOk();
    }
}

void frmSelIndirizzi::aggiungiAllegato(const QString &percorso, bool temporaneo)
{
    lstAlle->addItem(percorso);
    cmbAlle->addItem(QFileInfo(percorso).fileName(), temporaneo);
    if (temporaneo)
        m_temporanei << percorso;
    if (cmbAlle->currentIndex() < 0)
        cmbAlle->setCurrentIndex(0);
    AbilitaPulsante(btnRimuovi, true);
}

void frmSelIndirizzi::allegaFile()
{
    const QString scelto =
        m_servizi.ui.chooseOpenFile(QStringLiteral("Seleziona un allegato"), {}, QStringLiteral("Tutti i file (*)"));
    if (scelto.isEmpty() || !QFileInfo(scelto).isFile())
        return;
    aggiungiAllegato(scelto, false);
}

void frmSelIndirizzi::rimuoviAllegato()
{
    const int i = cmbAlle->currentIndex();
    if (i < 0)
        return;
    delete lstAlle->takeItem(i);
    cmbAlle->removeItem(i);
    if (cmbAlle->count() == 0)
        AbilitaPulsante(btnRimuovi, false);
    else
        cmbAlle->setCurrentIndex(0);
}

void frmSelIndirizzi::messaggioAudio()
{
    MouseInAttesa attesa(m_servizi.ui);
    const QString nome = QStringLiteral("Messaggio Audio %1").arg(m_contatoreAudio);
    const QString wav = m_servizi.registraAudio ? m_servizi.registraAudio(nome) : QString();
    if (!wav.isEmpty()) {
        QString allegato = wav;
        if (m_servizi.opzioni.MP3Encode) {
            Label2->show();
            repaint();
            const EsitoCodifica esito =
                CodificaMP3(wav, m_servizi.opzioni.MP3CommandLine, m_servizi.cartellaProgramma);
            Label2->hide();
            if (esito.riuscita) {
                allegato = esito.mp3;
            } else {
                m_servizi.ui.exclamation(QStringLiteral("Non è stato possibile codificare il messaggio audio in MP3: "
                                                        "viene allegato il file WAV.\n\n")
                                         + esito.errore);
            }
        }
        aggiungiAllegato(allegato, true);
        ++m_contatoreAudio;
    }
}

QStringList frmSelIndirizzi::indirizziSpuntati() const
{
    QStringList out;
    for (int r = 0; r < grdGioc->rowCount(); ++r) {
        if (grdGioc->item(r, ColInvia)->checkState() == Qt::Checked)
            out << grdGioc->item(r, ColEmail)->text();
    }
    return out;
}

qint16 frmSelIndirizzi::tipoDestinatari() const
{
    return chkBCC->isChecked() ? 3 : 1;
}

QStringList frmSelIndirizzi::allegati() const
{
    QStringList out;
    for (int i = 0; i < lstAlle->count(); ++i)
        out << lstAlle->item(i)->text();
    return out;
}

QStringList frmSelIndirizzi::allegatiTemporanei() const
{
    return m_temporanei;
}

bool frmSelIndirizzi::confermato() const
{
    return txtRetval->text() == QStringLiteral("True");
}

void frmSelIndirizzi::impostaModoFormazione()
{
    txtSubject->setReadOnly(true);
    Label1[2]->setText(QStringLiteral("Oggetto del &messaggio (non modificabile):"));
    txtTesto->clear();
    Label1[3]->setText(QStringLiteral("&Eventuali comunicazioni:"));
}

QStringList frmSelIndirizzi::allegatiDaInviare()
{
    const QStringList elenco = allegati();
    if (elenco.isEmpty() || !chkComprimi->isChecked())
        return elenco;
    if (elenco == m_allegatiCompressi && QFileInfo(m_archivio).isFile())
        return {m_archivio};
    lblComp->show();
    repaint();
    QStringList daInviare = elenco;
    try {
        m_servizi.compressione.ComprimiAllegati(elenco);
        const int codice = m_servizi.opzioni.CompAllegati;
        const QString archivio = (codice >= 20 && codice <= 29) ? QStringLiteral("Allegati.7z")
                                                                 : QStringLiteral("Allegati.zip");
        m_archivio = QDir(m_servizi.cartellaDati).filePath(QStringLiteral("ExpTemp/") + archivio);
        m_allegatiCompressi = elenco;
        daInviare = {m_archivio};
    } catch (const std::exception &errore) {
        // Outside the report: the compression reads the attachments' files, no league.
        m_servizi.ui.exclamation(QStringLiteral("Non è stato possibile comprimere gli allegati: vengono inviati "
                                                "così come sono.\n\n")
                                 + QString::fromUtf8(errore.what()));
    }
    QDir::setCurrent(m_servizi.cartellaDati);
    lblComp->hide();
    return daInviare;
}

void frmSelIndirizzi::ok()
{
    EmailDaArchiviare email;
    QStringList daInviare;
    {
        MouseInAttesa attesa(m_servizi.ui);
        const QDateTime momento = QDateTime::currentDateTime();
        email.indirizziSpuntati = indirizziSpuntati();
        email.altriIndirizzi = txtAltri->text();
        email.oggetto = txtSubject->text();
        email.allegati = allegati();
        email.testo = txtTesto->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
        email.momento = momento.addMSecs(-momento.time().msec());
        daInviare = allegatiDaInviare();
    }
    if (invia && !invia(daInviare))
        return;
    // What went is recorded whatever the window that asked for the mail does afterwards: its
    // Annulla rolls back its own work, not the record of a message already sent.
    if (chkArchivia->isChecked()) {
        LeagueDb &lega = m_servizi.lega;
        const Compressione compressione = m_servizi.compressione;
        ui::Ui &ui = m_servizi.ui;
        const QString cartellaDati = m_servizi.cartellaDati;
        lega.DopoLeTransazioni([&lega, compressione, &ui, cartellaDati, email] {
            ArchiviaEmail(lega, compressione, ui, cartellaDati, email);
        });
    }
    lstAlle->clear();
    lstAlle->addItems(daInviare);
    txtRetval->setText(QStringLiteral("True"));
    hide();
    done(QDialog::Accepted);
}

void frmSelIndirizzi::annulla()
{
    {
        MouseInAttesa attesa(m_servizi.ui);
        for (const QString &file : std::as_const(m_temporanei))
            QFile::remove(file);
    }
    txtRetval->setText(QStringLiteral("False"));
    hide();
    done(QDialog::Rejected);
}

void frmSelIndirizzi::reject()
{
    annulla();
}

void frmSelIndirizzi::closeEvent(QCloseEvent *event)
{
    if (txtRetval->text().isEmpty())
        annulla();
    event->accept();
}

} // namespace qvr
