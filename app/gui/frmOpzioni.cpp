#include "app/gui/frmOpzioni.h"

#include "app/ContestoApplicazione.h"
#include "app/ElenchiOpzioni.h"
#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/NumeroCella.h"
#include "common/Paths.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "messaging/ImpostazioniPosta.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The encoder's license and its switches, text files that come with the encoder: the build
// writes neither, so their buttons open them only where the user put them beside the program.
const fs::FileFuoriElenco kLicenzaLame{"GPLLicense.txt", "the MP3 encoder's license, which the user may put beside "
                                                         "the program (btnLGPL, app/gui/frmOpzioni.cpp)"};
const fs::FileFuoriElenco kOpzioniLame{"LameSwitch.txt", "the MP3 encoder's switches, which the user may put beside "
                                                         "the program (btnSwitchLame, app/gui/frmOpzioni.cpp)"};
const fs::FileFuoriElenco kKompozer{"kompozer", "the HTML editor's folder, which the user may put beside the program "
                                                "(optHTMLNvu, app/gui/frmOpzioni.cpp)"};

// The mail servers' fields of the Internet page: control suffix and settings.
struct CampiServerPosta
{
    QByteArray suffisso;
    QString ImpostazioniPosta::*server;
    qint32 ImpostazioniPosta::*porta;
    qint16 ImpostazioniPosta::*sicurezza;
    QString ImpostazioniPosta::*utente;
    QString ImpostazioniPosta::*password;
};
const QList<CampiServerPosta> &campiPosta()
{
    static const QList<CampiServerPosta> campi = {
        {"SMTP", &ImpostazioniPosta::serverSMTP, &ImpostazioniPosta::portaSMTP, &ImpostazioniPosta::sicurezzaSMTP,
         &ImpostazioniPosta::utenteSMTP, &ImpostazioniPosta::passwordSMTP},
        {"POP3", &ImpostazioniPosta::serverPOP3, &ImpostazioniPosta::portaPOP3, &ImpostazioniPosta::sicurezzaPOP3,
         &ImpostazioniPosta::utentePOP3, &ImpostazioniPosta::passwordPOP3},
    };
    return campi;
}

const char *const kGriglie[] = {"grdColTot", "grdColMV", "grdColFm"};

// The portal's fields of the Internet page and their keys in the connection settings'
// section "Download": the server, and the page of the players' availability lists.
const QString kSezioneDownload = QStringLiteral("Download");
struct CampoPortale
{
    const char *nome, *chiave;
};
const QList<CampoPortale> &campiPortale()
{
    static const QList<CampoPortale> campi = {{"txtServerPortale", "Server"}, {"txtDispofile", "Dispofile"}};
    return campi;
}
QString valorePortale(const ImpostazioniInternet &internet, const char *chiave)
{
    return internet
        .LeggiOpzioneInternet(kSezioneDownload, QString::fromLatin1(chiave), ValoreOpzione::testo(QString()), false)
        .comeTesto()
        .trimmed();
}

std::array<SogliaPerRuolo *, 3> soglie(Opzioni &o, int griglia)
{
    switch (griglia) {
    case 0:
        return {&o.VerdeSeMaggioreDi, &o.AzzurroSeMaggioreDi, &o.RossoSeMinoreDi};
    case 1:
        return {&o.MVVerdeSeMaggioreDi, &o.MVAzzurroSeMaggioreDi, &o.MVRossoSeMinoreDi};
    default:
        return {&o.FMVerdeSeMaggioreDi, &o.FMAzzurroSeMaggioreDi, &o.FMRossoSeMinoreDi};
    }
}

void impostaCampione(QLabel *campione, qint32 colore)
{
    campione->setProperty("colore", colore);
    QPalette p = campione->palette();
    p.setColor(QPalette::Window, ColoreDaWindows(colore));
    campione->setPalette(p);
}

qint32 coloreCampione(const QLabel *campione)
{
    return campione->property("colore").toInt();
}

// Check boxes and pairs of option buttons that stand for one Boolean option each, loaded
// and stored the same way (the proxy boxes in this order: ticking the first unticks the
// second).
struct Casella
{
    const char *nome;
    bool Opzioni::*opzione;
};
const Casella kCaselle[] = {
    {"chkAutoProxy", &Opzioni::AutoProxy}, {"chkProxy", &Opzioni::UseProxy},
    {"chkLowPriority", &Opzioni::BassaPriorita}, {"chkFlatButtons", &Opzioni::FlatButtons},
    {"chkAutobackup", &Opzioni::Autobackup}, {"chkStatoFinestre", &Opzioni::RecuperaStatoFinestre},
    {"chkAutoHide", &Opzioni::AutoHideFormazioni}, {"chkImgAdatta", &Opzioni::SfondoImgAdatta},
    {"chkImgProp", &Opzioni::SfondoImgAdattaProporzioni}, {"chkGruAdatta", &Opzioni::SfondoGruppoAdatta},
    {"chkGruProp", &Opzioni::SfondoGruppoAdattaProporzioni}, {"chkAutoSempreAttivo", &Opzioni::AutoSempreAttivo},
    {"chkRVTooltip", &Opzioni::RegistroVotiTooltip}, {"chkRVMostraParz", &Opzioni::RegistroVotiMostraParz},
    {"chkRVFormEff", &Opzioni::RegistroVotiFormEff}, {"chkRVMostraEntrati", &Opzioni::RegistroVotiMostraEntrati},
    {"chkMP3", &Opzioni::MP3Encode}, {"chkEmailHTML", &Opzioni::EmailHTML}};

struct Coppia
{
    const char *vero, *falso;
    bool Opzioni::*opzione;
};
const Coppia kCoppie[] = {{"optImgCent", "optImgAff", &Opzioni::SfondoImgCentrata},
                          {"optGruCent", "optGruAff", &Opzioni::SfondoGruppoCentrata},
                          {"optCalHoriz", "optCalVert", &Opzioni::CalendarioOrizzontale}};

qint16 codiceScelto(const QComboBox *lista)
{
    return lista->currentIndex() < 0 ? qint16(0) : qint16(lista->currentData().toInt());
}

} // namespace THIS_FILE
} // namespace

frmOpzioni::frmOpzioni(ContestoApplicazione &contesto, QWidget *parent)
    : QDialog(parent)
    , m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmOpzioni"));
    setWindowTitle(QStringLiteral("Opzioni"));
    setModal(true);
    apriGuida = [](const QString &pagina) { return shell::openWithDesktop(pagina); };
    sceltaColore = [this](const QColor &attuale) -> std::optional<QColor> {
        const QColor scelto = QColorDialog::getColor(attuale, this);
        return scelto.isValid() ? std::optional<QColor>(scelto) : std::nullopt;
    };

    creaPagine();
    // Every page's tab in view: behind the tab bar's arrows a page is as good as missing.
    m_schede->setMinimumWidth(std::max(m_schede->minimumSizeHint().width(), m_schede->tabBar()->sizeHint().width() + 8));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_schede);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (auto [nome, testo] : {std::pair{"btnOk", "&OK"}, std::pair{"btnAnnulla", "&Annulla"}, std::pair{"btnHelp", "&Guida"}}) {
        auto *b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        pulsanti->addWidget(b);
    }
    layout->addLayout(pulsanti);
    connect(c<QPushButton>("btnOk"), &QPushButton::clicked, this, &frmOpzioni::ok);
    connect(c<QPushButton>("btnAnnulla"), &QPushButton::clicked, this, &frmOpzioni::reject);
    connect(c<QPushButton>("btnHelp"), &QPushButton::clicked, this, [this] {
        ApriPaginaGuida(PaginaGuidaContesto(m_contesto.cartellaProgramma, contesto_guida::Opzioni), m_contesto.ui,
                        apriGuida);
    });
    const QString sitoLame = QStringLiteral("https://lame.sourceforge.io");
    connect(c<QPushButton>("btnLAME"), &QPushButton::clicked, this, [sitoLame] { shell::openWithDesktop(sitoLame); });
    connect(c<QPushButton>("btnLZMA"), &QPushButton::clicked, this,
            [] { shell::openWithDesktop(QStringLiteral("https://www.7-zip.org")); });
    for (auto [nome, file] :
         {std::pair{"btnLGPL", &THIS_FILE::kLicenzaLame}, std::pair{"btnLGPL2", &THIS_FILE::kLicenzaLame},
          std::pair{"btnSwitchLame", &THIS_FILE::kOpzioniLame}}) {
        const QString testo = file->in(m_contesto.cartellaProgramma);
        connect(c<QPushButton>(nome), &QPushButton::clicked, this, [testo] { shell::openWithDesktop(testo); });
    }

    carica();
    // After the load: the options shown decide which frames are visible, and so the size.
    if (m_contesto.posizioni)
        RipristinaPosizioneSulloSchermo(*m_contesto.posizioni, this);
}

frmOpzioni::~frmOpzioni()
{
    if (m_contesto.posizioni) {
        WidgetPlacement posizione(this);
        m_contesto.posizioni->SalvaPosizioneForm(posizione);
    }
}

QString frmOpzioni::controllaCartella(const QString &cartella, const QString &domanda)
{
    if (m_contesto.ModoNoDocFolder)
        return cartella;
    const auto spostata = CartellaFuoriDalProgramma(cartella, m_contesto.cartellaProgramma,
                                                    m_contesto.cartellaDati.percorso());
    if (!spostata)
        return cartella;
    return m_contesto.ui.askYesNo(domanda) ? *spostata : cartella;
}

void frmOpzioni::carica()
{
    Opzioni &o = m_contesto.opzioni;
    m_contesto.archivio.CaricaOpzioni(o);
    caricaConnessioni();

    for (const THIS_FILE::Casella &k : THIS_FILE::kCaselle)
        c<QCheckBox>(k.nome)->setChecked(o.*k.opzione);
    for (const THIS_FILE::Coppia &k : THIS_FILE::kCoppie)
        c<QRadioButton>(o.*k.opzione ? k.vero : k.falso)->setChecked(true);
    // The rules between controls, also for the values just shown.
    c<QLineEdit>("txtProxyAddress")->setEnabled(o.UseProxy);
    c<QLineEdit>("txtProxyPort")->setEnabled(o.UseProxy);
    c<QLineEdit>("txtProxyAddress")->setText(o.ProxyAddress.trimmed());
    c<QLineEdit>("txtProxyPort")->setText(o.ProxyPort.trimmed());
    c<QWidget>("grpBkpTrigger")->setVisible(o.Autobackup);
    c<QCheckBox>("chkRVMostraEntrati")->setEnabled(o.RegistroVotiFormEff);
    c<QComboBox>("cmbPreset")->setEnabled(o.MP3Encode);
    c<QLineEdit>("txtSwitch")->setEnabled(o.MP3Encode);
    for (auto [centrata, adatta, proporzioni] : {std::tuple{o.SfondoImgCentrata, "chkImgAdatta", "chkImgProp"},
                                                 std::tuple{o.SfondoGruppoCentrata, "chkGruAdatta", "chkGruProp"}}) {
        c<QCheckBox>(adatta)->setEnabled(centrata);
        c<QCheckBox>(proporzioni)->setEnabled(centrata && c<QCheckBox>(adatta)->isChecked());
    }

    const QString testoCartella = QStringLiteral(
        " prevedono l'utilizzo della cartella di installazione di Quorvane. Vuoi modificare l'impostazione in modo da "
        "utilizzare la nuova cartella Quorvane in Documenti? (E' *vivamente raccomandato* rispondere Si a questa "
        "domanda).");
    o.BackupCartella = controllaCartella(
        o.BackupCartella, QStringLiteral("Attenzione: le tue impostazioni di autobackup") + testoCartella);
    c<QLabel>("lblBackupCartella")->setText(o.BackupCartella);
    c<QComboBox>("cmbBackupLivelli")->setEditText(QString::number(o.BackupLivelli));

    c<QComboBox>("cmbCompBackup")->setCurrentIndex(PosizioneCodice(VociCompressioneBackup(), o.CompBackup, true));
    c<QComboBox>("cmbCompDoc")->setCurrentIndex(PosizioneCodice(VociCompressioneBackup(), o.CompDoc));
    c<QComboBox>("cmbCompExp")->setCurrentIndex(PosizioneCodice(VociCompressioneEsportazione(), o.CompExp));
    c<QComboBox>("cmbCompAllegati")->setCurrentIndex(PosizioneCodice(VociCompressioneAllegati(), o.CompAllegati));

    c<QCheckBox>("chkBkpAvvio")->setChecked(o.BkpAvvio);
    c<QCheckBox>("chkBkpChiusura")->setChecked(o.BkpChiusura);
    c<QCheckBox>("chkBkpCalcolo")->setChecked(o.BkpCalcolo);
    c<QCheckBox>("chkBkpCM")->setChecked(o.BkpCM);
    c<QCheckBox>("chkBkpNuovalega")->setChecked(o.BkpNuovaLega);

    o.EsportazioniCartella = controllaCartella(
        o.EsportazioniCartella, QStringLiteral("Attenzione: le tue impostazioni di esportazione") + testoCartella);
    c<QLabel>("lblEsportazioniCartella")->setText(o.EsportazioniCartella);
    // Stored formats outside the list show the first entry; OK then stores a valid one.
    c<QComboBox>("cmbEsportazioniFormato")->setCurrentIndex(qBound(0, int(o.EsportazioniFormato), 2));
    c<QComboBox>("cmbInviiFormato")->setCurrentIndex(qBound(0, int(o.InviiFormato), 2));
    o.EsportazioniLegaCartella = controllaCartella(
        o.EsportazioniLegaCartella, QStringLiteral("Attenzione: le tue impostazioni di esportazione Lega") + testoCartella);
    c<QLabel>("lblEsportazioniLega")->setText(o.EsportazioniLegaCartella);

    for (int g = 0; g < 3; ++g) {
        auto *griglia = c<QTableWidget>(THIS_FILE::kGriglie[g]);
        griglia->setUpdatesEnabled(false);
        const auto valori = THIS_FILE::soglie(o, g);
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 4; ++col) {
                auto *cella = new QTableWidgetItem(TestoNumeroCella((*valori[r])[col], 2));
                griglia->setItem(r, col, cella);
            }
        }
    }

    m_sfuma1 = o.SfondoSfumaColore1;
    m_sfuma2 = o.SfondoSfumaColore2;
    m_cicli = o.SfondoSfumaCicli;
    m_direzione = o.SfondoSfumaDirezione;

    THIS_FILE::impostaCampione(c<QLabel>("picColore"), o.SfondoColoreColore);
    THIS_FILE::impostaCampione(c<QLabel>("picColoreSf1"), o.SfondoSfumaColore1);
    THIS_FILE::impostaCampione(c<QLabel>("picColoreSf2"), o.SfondoSfumaColore2);
    THIS_FILE::impostaCampione(c<QLabel>("picColImg"), o.SfondoImgColore);
    THIS_FILE::impostaCampione(c<QLabel>("picColGru"), o.SfondoGruppoColore);
    // Values the controls cannot show open at the nearest they can.
    c<QComboBox>("cmbCicli")->setCurrentIndex(qBound(0, o.SfondoSfumaCicli - 1, 9));
    if (auto *freccia = findChild<QRadioButton *>(QStringLiteral("optSfMode_") + QString::number(qBound(0, int(o.SfondoSfumaDirezione), 3))))
        freccia->setChecked(true);
    c<QLabel>("lblNomeImg")->setText(o.SfondoImgNome.trimmed());
    c<QLabel>("lblCart")->setText(o.SfondoGruppoCartella.trimmed());
    const char *tipi[] = {"optSfStd", "optSfColore", "optSfSfumatura", "optSfImg", "optSfGruppo"};
    c<QRadioButton>(tipi[qBound(0, int(o.SfondoTipo), 4)])->setChecked(true);
    mostraTipoSfondo();
    LoadPic();

    c<QRadioButton>(o.RegistroVotiInziaCon != 0 ? "optRVIniziaLega" : "optRVIniziaA")->setChecked(true);
    c<QLineEdit>("txtSwitch")->setText(o.MP3CommandLine);

    const bool kompozer = EsistePercorso(THIS_FILE::kKompozer.in(m_contesto.cartellaProgramma));
    c<QRadioButton>("optHTMLNvu")->setEnabled(kompozer);
    c<QRadioButton>(kompozer && o.HTMLEditor != 0 ? "optHTMLNvu" : "optHTMLStandard")->setChecked(true);

    aggiornaAnteprima();
    for (const char *g : THIS_FILE::kGriglie)
        c<QTableWidget>(g)->setUpdatesEnabled(true);
}

void frmOpzioni::mostraTipoSfondo()
{
    const bool colore = c<QRadioButton>("optSfColore")->isChecked();
    const bool sfumatura = c<QRadioButton>("optSfSfumatura")->isChecked();
    const bool immagine = c<QRadioButton>("optSfImg")->isChecked();
    const bool gruppo = c<QRadioButton>("optSfGruppo")->isChecked();
    c<QWidget>("fraColore")->setVisible(colore);
    c<QWidget>("fraSfumatura")->setVisible(sfumatura);
    c<QWidget>("fraImg")->setVisible(immagine);
    c<QWidget>("fraGru")->setVisible(gruppo);
    if (sfumatura) {
        QCoreApplication::processEvents();
        aggiornaAnteprima();
    }
    if (gruppo)
        ElencaImmaginiGruppo();
}

void frmOpzioni::aggiornaAnteprima()
{
    Opzioni &o = m_contesto.opzioni;
    // The preview changes the gradient options at once; Cancel puts them back.
    o.SfondoSfumaColore1 = THIS_FILE::coloreCampione(c<QLabel>("picColoreSf1"));
    o.SfondoSfumaColore2 = THIS_FILE::coloreCampione(c<QLabel>("picColoreSf2"));
    o.SfondoSfumaCicli = qint16(c<QComboBox>("cmbCicli")->currentIndex() + 1);
    for (int i = 0; i < 4; ++i)
        if (findChild<QRadioButton *>(QStringLiteral("optSfMode_") + QString::number(i))->isChecked())
            o.SfondoSfumaDirezione = qint16(i);
    auto *anteprima = c<QLabel>("picEs");
    QPixmap immagine(anteprima->size());
    immagine.fill(Qt::white);
    m_anteprima.InitSideBar2(&immagine, QString(), o.SfondoSfumaColore1, o.SfondoSfumaColore2,
                             o.SfondoSfumaDirezione, o.SfondoSfumaCicli);
    m_anteprima.Draw2Cicla(anteprima->width() * cLogo::kTwipsPerPixel, anteprima->height() * cLogo::kTwipsPerPixel);
    m_anteprima.InitSideBar2(nullptr, QString(), o.SfondoSfumaColore1, o.SfondoSfumaColore2, o.SfondoSfumaDirezione,
                             o.SfondoSfumaCicli);
    anteprima->setPixmap(immagine);
}

void frmOpzioni::scegliColore(QLabel *campione)
{
    if (!sceltaColore)
        return;
    if (const auto scelto = sceltaColore(ColoreDaWindows(THIS_FILE::coloreCampione(campione))))
        THIS_FILE::impostaCampione(campione, ColoreWindows(*scelto));
}

void frmOpzioni::scegliCartella(QLabel *etichetta, const QString &titolo)
{
    const QString scelta = m_contesto.ui.chooseFolder(titolo, etichetta->text().trimmed());
    if (!scelta.isEmpty())
        etichetta->setText(scelta);
    QDir::setCurrent(m_contesto.cartellaDati.percorso());
}

void frmOpzioni::scegliImmagine()
{
    const QString file = m_contesto.ui.chooseOpenFile(
        QStringLiteral("Carica Immagine"), QString(),
        QStringLiteral("File bitmap (*.bmp);;File GIF (*.gif);;File JPEG (*.jpg *.jpeg);;Metafile (*.emf *.wmf)"));
    QDir::setCurrent(m_contesto.cartellaDati.percorso());
    if (file.isEmpty())
        return;
    c<QLabel>("lblNomeImg")->setText(file);
    LoadPic();
    m_contesto.ui.setBusy(false);
}

void frmOpzioni::scegliCartellaGruppo()
{
    auto *cartella = c<QLabel>("lblCart");
    m_cartellaImmaginiPrecedente = cartella->text().trimmed();
    const QString scelta = m_contesto.ui.chooseFolder(
        QStringLiteral("Seleziona la cartella da cui caricare i file immagine"), m_cartellaImmaginiPrecedente);
    if (!scelta.isEmpty()) {
        cartella->setText(scelta);
        ElencaImmaginiGruppo();
    }
    QDir::setCurrent(m_contesto.cartellaDati.percorso());
}

void frmOpzioni::LoadPic()
{
    auto *anteprima = c<QLabel>("picImg");
    const QString nome = c<QLabel>("lblNomeImg")->text().trimmed();
    if (nome.isEmpty()) {
        anteprima->clear();
        return;
    }
    const QPixmap immagine(nome);
    // A picture that cannot be loaded leaves the preview as it was.
    if (!immagine.isNull())
        anteprima->setPixmap(immagine);
}

void frmOpzioni::ElencaImmaginiGruppo()
{
    auto *elenco = c<QListWidget>("lstFiles");
    auto *cartella = c<QLabel>("lblCart");
    const auto elenca = [&](const QString &percorso) {
        elenco->clear();
        if (percorso.isEmpty() || !QFileInfo(percorso).isDir())
            return;
        for (const char *modello : {"*.BMP", "*.GIF", "*.JPG", "*.JPEG"})
            for (const QString &nome : listFiles(percorso, QString::fromLatin1(modello)))
                if (QFileInfo(QDir(percorso).filePath(nome)).isFile())
                    elenco->addItem(nome);
    };
    MouseInAttesa attesa(m_contesto.ui);
    elenca(cartella->text().trimmed());
    if (elenco->count() == 0) {
        m_contesto.ui.exclamation(QStringLiteral("Non ci sono file immagine disponibili nella cartella selezionata."));
        const QString ritorno = m_cartellaImmaginiPrecedente.isEmpty() ? m_contesto.cartellaDati.percorso()
                                                                        : m_cartellaImmaginiPrecedente;
        cartella->setText(ritorno);
        elenca(ritorno);
    }
}

void frmOpzioni::ok()
{
    Opzioni &o = m_contesto.opzioni;
    // Left on for the main window's reload of the options, which puts the normal pointer back.
    m_contesto.ui.setBusy(true);
    for (const THIS_FILE::Casella &k : THIS_FILE::kCaselle)
        o.*k.opzione = c<QCheckBox>(k.nome)->isChecked();
    for (const THIS_FILE::Coppia &k : THIS_FILE::kCoppie)
        o.*k.opzione = c<QRadioButton>(k.vero)->isChecked();
    o.BackupCartella = c<QLabel>("lblBackupCartella")->text().trimmed();
    // Digits only can be typed; an empty or too large count keeps the stored one.
    bool numero = false;
    const int livelli = c<QComboBox>("cmbBackupLivelli")->currentText().trimmed().toInt(&numero);
    if (numero && livelli >= 0 && livelli <= 32767)
        o.BackupLivelli = qint16(livelli);
    // A list without a selection stores the default of its option.
    const auto codice = [&](const char *nome, qint16 predefinito) {
        const auto *lista = c<QComboBox>(nome);
        return lista->currentIndex() < 0 ? predefinito : THIS_FILE::codiceScelto(lista);
    };
    o.CompBackup = codice("cmbCompBackup", 21);
    if (o.CompBackup >= 26 && o.CompBackup <= 29) {
        const QString domanda = QStringLiteral(
            "Ti sconsigliamo di utilizzare i metodi \"LZMA Massima\" e \"LZMA Ultra\" per i backup, a meno di possedere "
            "un sistema molto potente - altrimenti i tempi di backup potrebbero essere molto lunghi. Confermi tale "
            "scelta? (Premendo \"No\" verrà impostato il metodo raccomandato \"LZMA Veloce\")");
        if (!m_contesto.ui.askYesNo(domanda, ui::appTitle(), 2))
            o.CompBackup = 21;
    }
    o.CompDoc = codice("cmbCompDoc", 25);
    o.CompExp = codice("cmbCompExp", 25);
    o.CompAllegati = codice("cmbCompAllegati", 0);
    const bool attivo = o.Autobackup;
    o.BkpAvvio = attivo && c<QCheckBox>("chkBkpAvvio")->isChecked();
    o.BkpChiusura = attivo && c<QCheckBox>("chkBkpChiusura")->isChecked();
    o.BkpCalcolo = attivo && c<QCheckBox>("chkBkpCalcolo")->isChecked();
    o.BkpCM = attivo && c<QCheckBox>("chkBkpCM")->isChecked();
    o.BkpNuovaLega = attivo && c<QCheckBox>("chkBkpNuovalega")->isChecked();
    if (!o.BkpAvvio && !o.BkpChiusura && !o.BkpCalcolo && !o.BkpCM && !o.BkpNuovaLega) {
        if (m_contesto.ui.askYesNo(QStringLiteral(
                "Attenzione: hai disabilitato tutte le opzioni di Auto Backup. Si consiglia di lasciare attivo "
                "l'autobackup almeno al termine del calcolo di giornata. Premi SI per attivare l'Auto Backup al termine "
                "di giornata, NO per disabilitare tutte le opzioni di Auto Backup."))) {
            o.Autobackup = true;
            o.BkpCalcolo = true;
        }
    }
    o.EsportazioniCartella = c<QLabel>("lblEsportazioniCartella")->text().trimmed();
    o.EsportazioniFormato = qint16(qMax(0, c<QComboBox>("cmbEsportazioniFormato")->currentIndex()));
    o.InviiFormato = qint16(qMax(0, c<QComboBox>("cmbInviiFormato")->currentIndex()));
    o.EsportazioniLegaCartella = c<QLabel>("lblEsportazioniLega")->text().trimmed();

    for (int g = 0; g < 3; ++g) {
        const auto *griglia = c<QTableWidget>(THIS_FILE::kGriglie[g]);
        const auto valori = THIS_FILE::soglie(o, g);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col)
                (*valori[r])[col] =
                    qBound(-99.99, LeggiNumeroCella(griglia->item(r, col)->text()).value_or(0.0), 99.99);
    }

    const char *tipi[] = {"optSfColore", "optSfSfumatura", "optSfImg", "optSfGruppo"};
    o.SfondoTipo = 0;
    for (int i = 0; i < 4; ++i)
        if (c<QRadioButton>(tipi[i])->isChecked())
            o.SfondoTipo = qint16(i + 1);
    o.SfondoColoreColore = THIS_FILE::coloreCampione(c<QLabel>("picColore"));
    o.SfondoSfumaColore1 = THIS_FILE::coloreCampione(c<QLabel>("picColoreSf1"));
    o.SfondoSfumaColore2 = THIS_FILE::coloreCampione(c<QLabel>("picColoreSf2"));
    o.SfondoSfumaCicli = qint16(c<QComboBox>("cmbCicli")->currentIndex() + 1);
    for (int i = 0; i < 4; ++i)
        if (findChild<QRadioButton *>(QStringLiteral("optSfMode_") + QString::number(i))->isChecked())
            o.SfondoSfumaDirezione = qint16(i);
    o.SfondoImgNome = c<QLabel>("lblNomeImg")->text().trimmed();
    o.SfondoImgColore = THIS_FILE::coloreCampione(c<QLabel>("picColImg"));
    o.SfondoGruppoCartella = c<QLabel>("lblCart")->text().trimmed();
    o.SfondoGruppoColore = THIS_FILE::coloreCampione(c<QLabel>("picColGru"));

    o.RegistroVotiInziaCon = c<QRadioButton>("optRVIniziaLega")->isChecked() ? 1 : 0;
    o.MP3CommandLine = c<QLineEdit>("txtSwitch")->text();
    o.ProxyAddress = c<QLineEdit>("txtProxyAddress")->text().trimmed();
    o.ProxyPort = c<QLineEdit>("txtProxyPort")->text().trimmed();
    if (!o.Authentication) {
        o.AuthUsernameReq = false;
        o.AuthPasswordReq = false;
        o.AuthUsernameVal.clear();
        o.AuthPasswordVal.clear();
    } else {
        o.AuthUsernameVal = o.AuthUsernameReq ? o.AuthUsernameVal.trimmed() : QString();
        o.AuthPasswordVal = o.AuthPasswordReq ? o.AuthPasswordVal.trimmed() : QString();
    }
    o.HTMLEditor = c<QRadioButton>("optHTMLNvu")->isChecked() ? -1 : 0;

    m_contesto.archivio.SalvaOpzioni(o);
    salvaConnessioni();
    accept();
}

// The mail servers and the portal's addresses live in the connection settings, not in the
// options file; the passwords are typed, never shown.
void frmOpzioni::caricaConnessioni()
{
    const ImpostazioniPosta p = CaricaImpostazioniPosta(m_contesto.internet);
    for (const auto &[suffisso, server, porta, sicurezza, utente, password] : THIS_FILE::campiPosta()) {
        c<QLineEdit>(QByteArray("txtServer").append(suffisso).constData())->setText(p.*server);
        c<QLineEdit>(QByteArray("txtPorta").append(suffisso).constData())->setText(QString::number(p.*porta));
        c<QComboBox>(QByteArray("cmbSicurezza").append(suffisso).constData())->setCurrentIndex(qBound(0, int(p.*sicurezza), 2));
        c<QLineEdit>(QByteArray("txtUtente").append(suffisso).constData())->setText(p.*utente);
        c<QLineEdit>(QByteArray("txtPassword").append(suffisso).constData())->setText(p.*password);
    }
    c<QLineEdit>("txtMittente")->setText(p.mittente);
    for (const auto &[nome, chiave] : THIS_FILE::campiPortale())
        c<QLineEdit>(nome)->setText(THIS_FILE::valorePortale(m_contesto.internet, chiave));
}

void frmOpzioni::salvaConnessioni()
{
    ImpostazioniPosta p;
    for (const auto &[suffisso, server, porta, sicurezza, utente, password] : THIS_FILE::campiPosta()) {
        p.*server = c<QLineEdit>(QByteArray("txtServer").append(suffisso).constData())->text().trimmed();
        p.*porta = c<QLineEdit>(QByteArray("txtPorta").append(suffisso).constData())->text().toInt();
        p.*sicurezza = qint16(qMax(0, c<QComboBox>(QByteArray("cmbSicurezza").append(suffisso).constData())->currentIndex()));
        p.*utente = c<QLineEdit>(QByteArray("txtUtente").append(suffisso).constData())->text().trimmed();
        p.*password = c<QLineEdit>(QByteArray("txtPassword").append(suffisso).constData())->text();
    }
    p.mittente = c<QLineEdit>("txtMittente")->text().trimmed();
    SalvaImpostazioniPosta(m_contesto.internet, p);
    // Written only when changed, so a file shipped with its own values is left as it was.
    for (const auto &[nome, chiave] : THIS_FILE::campiPortale()) {
        const QString testo = c<QLineEdit>(nome)->text().trimmed();
        if (testo != THIS_FILE::valorePortale(m_contesto.internet, chiave))
            m_contesto.internet.ScriviOpzioneInternet(THIS_FILE::kSezioneDownload, QString::fromLatin1(chiave),
                                                      ValoreOpzione::testo(testo), false);
    }
}

void frmOpzioni::reject()
{
    Opzioni &o = m_contesto.opzioni;
    o.SfondoSfumaColore1 = m_sfuma1;
    o.SfondoSfumaColore2 = m_sfuma2;
    o.SfondoSfumaCicli = m_cicli;
    o.SfondoSfumaDirezione = m_direzione;
    QDialog::reject();
}

} // namespace qvr
