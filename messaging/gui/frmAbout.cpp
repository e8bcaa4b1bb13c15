#include "messaging/gui/frmAbout.h"

#include "common/WindowPlacement.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/ui/Ui.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

const QColor kBluScuro(0, 0, 128);
const QColor kBluLink(0, 0, 255);

bool eCollaboratore(int i)
{
    return frmAbout::MessaggiCollaboratori().contains(i);
}

} // namespace THIS_FILE
} // namespace

const QMap<int, QString> &frmAbout::MessaggiCollaboratori()
{
    static const QMap<int, QString> messaggi = {
        {7, QStringLiteral("Grazie a tutti per le serate di prova!") + QChar(13) + QStringLiteral("Alla prossima stagione.")},
        {8, QStringLiteral("Ogni formazione è un atto di fede.")},
        {13, QStringLiteral("I voti li controllo io, uno per uno.")},
        {14, QStringLiteral("Il calciomercato non dorme mai.")},
        {15, QStringLiteral("Più prove, meno errori.")},
        {16, QStringLiteral("Viva la Fed. Zembola!")},
        {17, QStringLiteral("Il modificatore di difesa è il mio preferito.")},
        {18, QStringLiteral("Se qualcosa non va, scrivetemi: lo sistemiamo insieme.")},
        {20, QStringLiteral("Ho perso lo scudetto all'ultima giornata, ma il programma funziona.")},
        {22, QStringLiteral("Il Gran Premio è la competizione più bella.") + QChar(13)
                 + QStringLiteral("Parola di chi non l'ha mai vinto.")},
        {24, QStringLiteral("Grazie per la pazienza con le mie segnalazioni.")},
    };
    return messaggi;
}

frmAbout::frmAbout(const DatiInformazioni &dati, const registry::Registry &registro, ui::Ui &ui,
                   SmartDialogs *posizioni, QWidget *parent)
    : QDialog(parent)
    , m_registro(registro)
    , m_ui(ui)
    , m_posizioni(posizioni)
    , m_indirizzi(dati.indirizzi)
{
    setObjectName(QStringLiteral("frmAbout"));
    const QString titolo = ui::appTitle();
    setWindowTitle(QStringLiteral("Informazioni su ") + titolo);

    auto *immagine = new QLabel(this);
    immagine->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    immagine->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblTitle = new QLabel(QStringLiteral("Fed. Zembola: ") + titolo, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont grande = lblTitle->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    lblTitle->setFont(grande);
    lblVersion = new QLabel(QStringLiteral("Versione: %1.%2.%3").arg(dati.versioneMaggiore).arg(dati.versioneMinore).arg(dati.revisione),
                            this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    const QMap<int, QString> testi = {
        {1, QStringLiteral("Ideato e sviluppato da:")},
        {2, QStringLiteral("Vantor Software di Elia Marchetti")},
        {3, QStringLiteral("Via dei Campionati 12")},
        {4, QStringLiteral("40100 Bologna (BO)")},
        {5, m_indirizzi.contatto},
        {6, QStringLiteral("\"Il fantacalcio si vince il lunedì.\"")},
        {11, QStringLiteral("Aggiornamenti e supporto:")},
        {10, m_indirizzi.paginaProdotto},
        {9, m_indirizzi.supporto},
        {12, QStringLiteral("Beta Testers:")},
        {7, QStringLiteral("Andrea Ferri")},
        {8, QStringLiteral("Luca Moretti")},
        {13, QStringLiteral("Giulia Conti")},
        {14, QStringLiteral("Paolo Rinaldi")},
        {15, QStringLiteral("Marco Galli")},
        {16, QStringLiteral("Sara Lombardi")},
        {17, QStringLiteral("Davide Costa")},
        {20, QStringLiteral("Stefano Greco")},
        {22, QStringLiteral("Matteo Bruno")},
        {24, QStringLiteral("Chiara Villa")},
        {21, QStringLiteral("Lead Beta && supporto tecnico:")},
        {18, QStringLiteral("Roberto Sala")},
    };
    for (auto it = testi.cbegin(); it != testi.cend(); ++it) {
        const int i = it.key();
        // "&&" shows as one "&".
        auto *l = new QLabel(QString(it.value()).replace(QStringLiteral("&&"), QStringLiteral("&")), this);
        l->setObjectName(QStringLiteral("lblDescription_%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        QPalette p = l->palette();
        if (i == 1 || i == 6 || i == 11 || i == 12 || i == 21)
            p.setColor(QPalette::WindowText, THIS_FILE::kBluScuro);
        if (i == 5 || i == 9 || i == 10) {
            p.setColor(QPalette::WindowText, THIS_FILE::kBluLink);
            QFont f = l->font();
            f.setUnderline(true);
            l->setFont(f);
            // Only the text itself reacts to clicks.
            l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            l->setFixedWidth(l->fontMetrics().horizontalAdvance(l->text()) + 2);
        }
        l->setPalette(p);
        if (i == 5 || i == 9 || i == 10 || THIS_FILE::eCollaboratore(i))
            l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        lblDescription.insert(i, l);
    }

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    // Offered only where the registry names a system-information program; on a Linux desktop
    // it names none, and a button that can only fail is no use.
    cmdSysInfo->setVisible(!ProgrammaInfoSistema(m_registro).isEmpty());
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *linea = [this] {
        auto *f = new QFrame(this);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    }();
    auto *linea2 = new QFrame(this);
    linea2->setFrameShape(QFrame::HLine);
    linea2->setFrameShadow(QFrame::Sunken);

    auto *testa = new QVBoxLayout;
    testa->addWidget(lblTitle);
    testa->addWidget(lblVersion);
    auto *alto = new QHBoxLayout;
    alto->addWidget(immagine);
    alto->addLayout(testa, 1);

    auto *autore = new QVBoxLayout;
    for (int i : {1, 2, 3, 4, 5, 6})
        autore->addWidget(lblDescription[i]);
    auto *supporto = new QVBoxLayout;
    for (int i : {11, 10, 9})
        supporto->addWidget(lblDescription[i]);
    supporto->addStretch();
    auto *blocchi = new QHBoxLayout;
    blocchi->addLayout(autore, 1);
    blocchi->addLayout(supporto, 1);

    auto *tester = new QGridLayout;
    tester->addWidget(lblDescription[12], 0, 0, 1, 2);
    const int nomi[] = {7, 8, 13, 14, 15, 16, 17, 20, 22, 24};
    for (int k = 0; k < 10; ++k)
        tester->addWidget(lblDescription[nomi[k]], 1 + k / 2, k % 2);
    tester->addWidget(lblDescription[21], 6, 0, 1, 2);
    tester->addWidget(lblDescription[18], 7, 0, 1, 2);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdSysInfo);
    pulsanti->addWidget(cmdOk);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(alto);
    layout->addWidget(linea);
    layout->addLayout(blocchi);
    layout->addWidget(linea2);
    layout->addLayout(tester);
    layout->addStretch();
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (m_posizioni)
        RipristinaPosizioneSulloSchermo(*m_posizioni, this);
}

frmAbout::~frmAbout()
{
    if (m_posizioni) {
        WidgetPlacement posizione(this);
        m_posizioni->SalvaPosizioneForm(posizione);
    }
}

bool frmAbout::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        for (auto it = lblDescription.cbegin(); it != lblDescription.cend(); ++it) {
            if (it.value() == oggetto) {
                cliccaDescrizione(it.key());
                return true;
            }
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmAbout::cliccaDescrizione(int indice)
{
    if (indice == 5 || indice == 9) {
        const QString indirizzo = indice == 5 ? m_indirizzi.contatto : m_indirizzi.supporto;
        if (apriIndirizzo)
            apriIndirizzo(QStringLiteral("mailto:") + indirizzo);
    } else if (indice == 10) {
        if (apriIndirizzo)
            apriIndirizzo(m_indirizzi.paginaProdotto);
    } else if (THIS_FILE::eCollaboratore(indice)) {
        m_ui.information(MessaggiCollaboratori().value(indice), QStringLiteral("Messaggio da..."));
    }
}

void frmAbout::StartSysInfo()
{
    bool avviato = false;
    try {
        avviato = avviaProgramma && AvviaInfoSistema(m_registro, avviaProgramma);
    } catch (const std::exception &) {
        // Outside the report: the system information starts a program and reads no league.
        avviato = false;
    }
    if (!avviato) {
        ui::Box box;
        box.text = kMessaggioInfoSistema;
        box.buttons = ui::Buttons::Ok;
        m_ui.message(box);
    }
}

} // namespace qvr
