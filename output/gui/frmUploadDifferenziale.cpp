#include "output/gui/frmUploadDifferenziale.h"

#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/gui/MuoviBarra.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/records/cSito.h"
#include "db/site/SiteSettings.h"
#include "output/gui/frmFTP.h"
#include "output/site/MotoreUpload.h"
#include "output/site/PercorsiUpload.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QPushButton *pulsante(const char *nome, const QString &testo, const QString &suggerimento = {})
{
    auto *b = new QPushButton(testo);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(suggerimento);
    b->setAutoDefault(false);
    return b;
}

QLabel *etichetta(const char *nome, const QString &testo)
{
    auto *l = new QLabel(testo);
    l->setObjectName(QLatin1String(nome));
    return l;
}

// What the walk shows, on the window's controls.
class VistaFinestra : public sito::VistaUpload
{
public:
    VistaFinestra(frmUploadDifferenziale &f, bool &stop)
        : m_f(f)
        , m_stop(stop)
        , m_inviati(f.prcProgTot->value())
    {
    }
    void stato(const QString &s) override
    {
        m_f.txtStato->setText(s);
        m_f.txtStato->repaint();
    }
    void aggiungiStato(const QString &s) override { stato(m_f.txtStato->text() + s); }
    void log(const QString &s) override
    {
        m_f.txtOut->moveCursor(QTextCursor::End);
        m_f.txtOut->insertPlainText(QString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_f.txtOut->moveCursor(QTextCursor::End);
    }
    void contatore(const QString &s) override
    {
        m_f.lblNumFiles->setText(s);
        m_f.lblNumFiles->repaint();
    }
    void marca(int riga, QChar segno) override
    {
        if (QListWidgetItem *it = m_f.lstFiles->item(riga)) {
            QString t = it->text();
            if (!t.isEmpty())
                t[0] = segno;
            it->setText(t);
            if (segno == QLatin1Char('*'))
                m_f.lstFiles->setCurrentRow(riga);
        }
    }
    void progressoFile(qint64 valore, qint64 massimo) override
    {
        m_f.prcProgress->setMaximum(int(std::max<qint64>(1, std::min<qint64>(massimo, INT_MAX))));
        MuoviBarra(m_f.prcProgress, int(std::min<qint64>(valore, INT_MAX)));
    }
    void progressoTotale(qint64 aggiunti) override
    {
        // Counted here: the bar shows the sum only every so often.
        const qint64 v = m_inviati + aggiunti;
        if (m_f.prcProgTot->maximum() >= v) {
            m_inviati = v;
            MuoviBarra(m_f.prcProgTot, int(v));
        }
    }
    void velocitaFile(const QString &s) override { m_f.lblKbs->setText(s); }
    void velocitaTotale(const QString &s) override { m_f.lblKbsTot->setText(s); }
    void lasciaEventi() override { QCoreApplication::processEvents(); }
    bool fermare() override { return m_stop; }

private:
    frmUploadDifferenziale &m_f;
    bool &m_stop;
    qint64 m_inviati;
};

} // namespace THIS_FILE
} // namespace

frmUploadDifferenziale::frmUploadDifferenziale(LeagueDb &lega, secret::UserSecret &segreto, ui::Ui &ui,
                                               const Opzioni &opzioni, SmartDialogs *posizioni, QWidget *parent)
    : QDialog(parent), m_lega(lega), m_segreto(segreto), m_ui(ui), m_opzioni(opzioni), m_posizioni(posizioni)
{
    setObjectName(QStringLiteral("frmUploadDifferenziale"));
    setWindowTitle(QStringLiteral("Upload differenziale del sito della Lega"));
    auto *l = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("File da caricare sul sito (upload)"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *lf = new QHBoxLayout(frame);
    auto *colonnaLista = new QVBoxLayout;
    colonnaLista->addWidget(THIS_FILE::etichetta("Label1", QStringLiteral("Elenco dei files nuovi/modificati/cancellati dal sito")));
    lstFiles = new QListWidget;
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    lstFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFiles->setFont(QFont(QStringLiteral("Monospace")));
    colonnaLista->addWidget(lstFiles, 1);
    lblAttesa = THIS_FILE::etichetta("lblAttesa", QStringLiteral("Ricerca dei files modificati"));
    lblAttesa->hide();
    colonnaLista->addWidget(lblAttesa);
    auto *totali = new QHBoxLayout;
    lblDimTot = THIS_FILE::etichetta("lblDimTot", QStringLiteral("Kb Sito: 0"));
    lblDimUpl = THIS_FILE::etichetta("lblDimUpl", QStringLiteral("Kb Upload: 0"));
    totali->addWidget(lblDimTot);
    totali->addStretch(1);
    totali->addWidget(lblDimUpl);
    colonnaLista->addLayout(totali);
    lf->addLayout(colonnaLista, 1);
    auto *colonnaPulsanti = new QVBoxLayout;
    cmdAggiungiLista = THIS_FILE::pulsante("cmdAggiungiLista", QStringLiteral("&Aggiungi File"), QStringLiteral("Aggiunge un file all'upload"));
    cmdEliminaFile = THIS_FILE::pulsante("cmdEliminaFile", QStringLiteral("&Escludi File"), QStringLiteral("Esclude un file dall'upload"));
    cmdRigenera = THIS_FILE::pulsante("cmdRigenera", QStringLiteral("Rigenera &Lista"), QStringLiteral("Aggiorna la lista dei file"));
    cmdUpload = THIS_FILE::pulsante("cmdUpload", QStringLiteral("&Upload"), QStringLiteral("Invia i file sul server via FTP"));
    cmdStop = THIS_FILE::pulsante("cmdStop", QStringLiteral("&Stop"), QStringLiteral("Arresto dell'upload"));
    cmdResetCRC = THIS_FILE::pulsante("cmdResetCRC", QStringLiteral("&Resetta"),
                           QStringLiteral("Reimposta tutti i file per l'upload (premere Maiusc per eseguire l'operazione "
                                          "inversa)"));
    cmdRicalcoloCheckSums = THIS_FILE::pulsante("cmdRicalcoloCheckSums", QStringLiteral("Ricalcolo CRC"),
                                     QStringLiteral("Ricalcolo checksum per resettare la lista dei files da scaricare"));
    btnFTP = THIS_FILE::pulsante("btnFTP", QStringLiteral("Imposta &FTP"), QStringLiteral("Imposta i parametri FTP"));
    for (QPushButton *b : {cmdAggiungiLista, cmdEliminaFile, cmdRigenera, cmdUpload, cmdStop, cmdResetCRC,
                           cmdRicalcoloCheckSums, btnFTP})
        colonnaPulsanti->addWidget(b);
    colonnaPulsanti->addStretch(1);
    lf->addLayout(colonnaPulsanti);
    l->addWidget(frame, 1);

    auto *avanzamento = new QGridLayout;
    prcProgress = new QProgressBar;
    prcProgress->setObjectName(QStringLiteral("prcProgress"));
    prcProgTot = new QProgressBar;
    prcProgTot->setObjectName(QStringLiteral("prcProgTot"));
    for (QProgressBar *b : {prcProgress, prcProgTot}) {
        b->setTextVisible(false);
        b->setValue(0);
    }
    lblKbs = THIS_FILE::etichetta("lblKbs", QStringLiteral("Kb/s"));
    lblKbsTot = THIS_FILE::etichetta("lblKbsTot", QStringLiteral("Kb/s"));
    lblNumFiles = THIS_FILE::etichetta("lblNumFiles", QStringLiteral("0/0"));
    avanzamento->addWidget(new QLabel(QStringLiteral("File")), 0, 0);
    avanzamento->addWidget(prcProgress, 0, 1);
    avanzamento->addWidget(lblKbs, 0, 2);
    avanzamento->addWidget(lblNumFiles, 0, 3);
    avanzamento->addWidget(THIS_FILE::etichetta("lblTot", QStringLiteral("Tot")), 1, 0);
    avanzamento->addWidget(prcProgTot, 1, 1);
    avanzamento->addWidget(lblKbsTot, 1, 2);
    l->addLayout(avanzamento);
    auto *rigaStato = new QHBoxLayout;
    rigaStato->addWidget(THIS_FILE::etichetta("lblStato", QStringLiteral("Stato:")));
    txtStato = THIS_FILE::etichetta("txtStato", QStringLiteral("Pronto"));
    txtStato->setToolTip(QStringLiteral("Attuale stato dell'FTP"));
    rigaStato->addWidget(txtStato, 1);
    lblFtpOnOff = THIS_FILE::etichetta("lblFtpOnOff", QStringLiteral("FREE"));
    lblFtpOnOff->setToolTip(QStringLiteral("Stato della connessione"));
    lblFtpOnOff->setAlignment(Qt::AlignCenter);
    lblFtpOnOff->setMinimumWidth(50);
    lblFtpOnOff->setAutoFillBackground(true);
    rigaStato->addWidget(lblFtpOnOff);
    l->addLayout(rigaStato);
    txtOut = new QPlainTextEdit;
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setReadOnly(true);
    txtOut->setMaximumHeight(130);
    l->addWidget(txtOut);
    auto *fondo = new QHBoxLayout;
    fondo->addStretch(1);
    btnOk = THIS_FILE::pulsante("btnOk", QStringLiteral("&OK"));
    btnHelp = THIS_FILE::pulsante("btnHelp", QStringLiteral("&Guida"));
    fondo->addWidget(btnOk);
    fondo->addWidget(btnHelp);
    l->addLayout(fondo);

    connect(cmdRigenera, &QPushButton::clicked, this, [this] { RigeneraListaFiles(); });
    connect(cmdAggiungiLista, &QPushButton::clicked, this, [this] { aggiungiFile(); });
    connect(cmdEliminaFile, &QPushButton::clicked, this, [this] { eliminaRighe(); });
    connect(cmdUpload, &QPushButton::clicked, this, [this] { StartUploadFiles(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] {
        m_stop = true;
        txtStato->setText(QStringLiteral("UPLOAD INTERROTTO - Attendere il termine del file corrente"));
        txtStato->repaint();
    });
    connect(cmdResetCRC, &QPushButton::clicked, this, [this] { resetta(); });
    connect(cmdRicalcoloCheckSums, &QPushButton::clicked, this, [this] {
        if (!m_inCorso)
            RicalChecksums();
    });
    connect(btnFTP, &QPushButton::clicked, this, [this] { impostaFtp(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ApriGuidaContesto(contesto_guida::UploadSito, m_ui); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (!m_inCorso)
            accept();
    });
    m_timer = new QTimer(this);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, [this] { aggiornaIndicatore(); });
    m_timer->start();
    aggiornaIndicatore();
    resize(640, 520);
    if (m_posizioni)
        RipristinaPosizioneSulloSchermo(*m_posizioni, this);

    LeggiParametriFTP();
    RigeneraListaFiles();
}

void frmUploadDifferenziale::LeggiParametriFTP()
{
    cSito sito;
    CaricaSito(m_lega, m_segreto, sito);
    m_cartellaSito = QDir::fromNativeSeparators(sito.Cartella.trimmed());
    if (!m_cartellaSito.endsWith(QLatin1Char('/')))
        m_cartellaSito += QLatin1Char('/');
    m_utente = sito.FTPUsername.trimmed();
    m_password = sito.FTPPassword.trimmed();
    m_server = sito.FTPServer.trimmed();
    if (m_server.left(6).toUpper() == QLatin1String("FTP://"))
        m_server = m_server.mid(6);
    m_cartellaFtp = sito.FTPFolder.trimmed();
    m_passivo = sito.PASV;
}

void frmUploadDifferenziale::RigeneraListaFiles()
{
    MouseInAttesa attesa(m_ui);
    lstFiles->hide();
    lblAttesa->show();
    repaint();
    const sito::ConfrontoSito confronto = sito::ConfrontaSitoCRC(m_cartellaSito);
    const QStringList righe = sito::RigheUpload(confronto);
    lstFiles->clear();
    lstFiles->addItems(righe);
    lblAttesa->hide();
    lstFiles->show();
    m_dimUpload = confronto.DimUpload;
    lblNumFiles->setText(QStringLiteral("0/%1").arg(righe.size()));
    lblDimTot->setText(sito::TestoKb(QStringLiteral("Kb Sito: "), confronto.DimSito));
    lblDimUpl->setText(sito::TestoKb(QStringLiteral("Kb Upload: "), confronto.DimUpload));
}

void frmUploadDifferenziale::RicalChecksums()
{
    MouseInAttesa attesa(m_ui);
    QCoreApplication::processEvents();
    sito::RicalcolaListaCRC(m_cartellaSito);
    RigeneraListaFiles();
}

void frmUploadDifferenziale::EnableControlli(bool abilita)
{
    for (QPushButton *b : {btnFTP, btnOk, cmdUpload, cmdResetCRC, cmdAggiungiLista, cmdEliminaFile, cmdRigenera})
        b->setEnabled(abilita);
}

void frmUploadDifferenziale::StartUploadFiles()
{
    if (m_server.trimmed().isEmpty()) {
        m_ui.information(QStringLiteral("Non è stato specificato un server FTP per il caricamento! Usa il tasto \"Imposta "
                                        "FTP\"."));
        return;
    }
    if (m_password.trimmed().isEmpty()) {
        const std::optional<QString> password =
            m_ui.input(QStringLiteral("Inserire la password FTP"), QStringLiteral("Password FTP"), QString());
        if (password)
            m_password = password->trimmed();
    }
    prcProgTot->setValue(0);
    if (m_dimUpload > 0)
        prcProgTot->setMaximum(int(std::min<qint64>(m_dimUpload, INT_MAX)));
    txtOut->clear();
    QStringList righe;
    for (int i = 0; i < lstFiles->count(); ++i)
        righe << lstFiles->item(i)->text();
    if (righe.isEmpty()) {
        txtOut->setPlainText(QStringLiteral("Lista vuota!\n"));
        return;
    }
    EnableControlli(false);
    m_inCorso = true;
    m_stop = false;
    // The walk works on the list in its own order; the window shows that order.
    lstFiles->clear();
    lstFiles->addItems(sito::RiordinaLista(righe));
    inet::ImpostazioniFtp imp;
    imp.server = m_server;
    imp.utente = m_utente;
    imp.password = m_password;
    imp.passivo = m_passivo;
    imp.autoProxy = m_opzioni.AutoProxy;
    imp.usaProxy = m_opzioni.UseProxy;
    imp.indirizzoProxy = m_opzioni.ProxyAddress;
    imp.portaProxy = m_opzioni.ProxyPort;
    imp.timeoutConnessione = timeoutSecondi;
    imp.timeoutInattivita = timeoutSecondi;
    THIS_FILE::VistaFinestra vista(*this, m_stop);
    const sito::EsitoUpload esito = sito::EseguiUpload(righe, imp, m_cartellaSito, m_cartellaFtp, vista);
    m_inCorso = false;
    txtStato->setText(QStringLiteral("Pronto"));
    prcProgress->setValue(0);
    prcProgTot->setValue(0);
    lblKbs->setText(QStringLiteral("Kb/s"));
    lblKbsTot->setText(QStringLiteral("Kb/s"));
    EnableControlli(true);
    // The checksum list has been rebuilt by the walk: what is left to send shows now.
    if (esito.connesso)
        RigeneraListaFiles();
    lblNumFiles->setText(QStringLiteral("0/0"));
    if (esito.connesso)
        lblNumFiles->setText(QStringLiteral("0/%1").arg(lstFiles->count()));
    aggiornaIndicatore();
}

void frmUploadDifferenziale::aggiungiFile()
{
    const QString file = m_ui.chooseOpenFile(QStringLiteral("Selezionare il file da caricare"), m_cartellaSito,
                                             QStringLiteral("Tutti i file (*)"));
    if (file.isEmpty())
        return;
    const QString relativo = sito::PercorsoRelativo(m_cartellaSito, QDir::fromNativeSeparators(file));
    // Only files of the site go to its server: a path that climbs out of it is refused.
    if (relativo.isEmpty() || relativo.startsWith(QStringLiteral("..")) || !QFileInfo(file).isFile()) {
        m_ui.exclamation(QStringLiteral("Il file ") + file
                         + QStringLiteral(" non si trova nella cartella del sito e non può essere caricato."));
        return;
    }
    lstFiles->addItem(QStringLiteral("  Nuovo  :") + sito::ConvertiInSlash(relativo));
    lstFiles->setCurrentRow(lstFiles->count() - 1);
}

void frmUploadDifferenziale::eliminaRighe()
{
    for (int i = lstFiles->count() - 1; i >= 0; --i) {
        if (lstFiles->item(i)->isSelected())
            delete lstFiles->takeItem(i);
    }
}

void frmUploadDifferenziale::resetta()
{
    const QString testo = m_shift
        ? QStringLiteral("Attenzione,\nContinuando tutti i file del sito verranno segnati come \"già caricati\", "
                         "indipendentemente dal fatto che siano nuovi o meno. Eseguire questa operazione solo se si è "
                         "sicuri di avere sincronizzato correttamente il sito.\nSi desidera proseguire?")
        : QStringLiteral("Attenzione,\nContinuando tutti i file del sito verranno segnati come \"da caricare\", "
                         "indipendentemente dal fatto che siano nuovi o meno.\nSi desidera proseguire?");
    const bool shift = m_shift;
    if (m_ui.message({testo, ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question}) == ui::Answer::Yes) {
        if (shift) {
            RicalChecksums();
        } else {
            QFile::remove(m_cartellaSito + sito::kFileCRC);
            RigeneraListaFiles();
        }
    }
    impostaShift(false);
}

void frmUploadDifferenziale::impostaFtp()
{
    frmFTP dialogo(m_lega, m_segreto, m_ui, m_posizioni, this);
    dialogo.exec();
    LeggiParametriFTP();
}

void frmUploadDifferenziale::aggiornaIndicatore()
{
    const bool occupato = m_inCorso && !m_stop;
    QPalette p = lblFtpOnOff->palette();
    p.setColor(QPalette::Window, occupato ? QColor(192, 0, 0) : QColor(192, 192, 192));
    lblFtpOnOff->setPalette(p);
    lblFtpOnOff->setText(occupato ? QStringLiteral("BUSY") : QStringLiteral("FREE"));
    btnOk->setEnabled(!m_inCorso);
}

void frmUploadDifferenziale::impostaShift(bool premuto)
{
    m_shift = premuto;
    cmdResetCRC->setText(premuto ? QStringLiteral("Già ca&ricati") : QStringLiteral("&Resetta"));
}

void frmUploadDifferenziale::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Shift)
        impostaShift(true);
    QDialog::keyPressEvent(evento);
}

void frmUploadDifferenziale::keyReleaseEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Shift)
        impostaShift(false);
    QDialog::keyReleaseEvent(evento);
}

void frmUploadDifferenziale::closeEvent(QCloseEvent *evento)
{
    // Never while a walk runs: the walk works on this window.
    if (m_inCorso) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void frmUploadDifferenziale::reject()
{
    if (!m_inCorso)
        QDialog::reject();
}

} // namespace qvr
