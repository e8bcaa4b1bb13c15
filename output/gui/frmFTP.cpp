#include "output/gui/frmFTP.h"

#include "common/gui/PosizioneSulloSchermo.h"
#include "db/core/LeagueDb.h"
#include "db/site/SiteSettings.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QLabel *nota(const QString &testo)
{
    auto *l = new QLabel(testo);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

QLineEdit *casella(const char *nome)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(254);
    return e;
}

} // namespace THIS_FILE
} // namespace

frmFTP::frmFTP(LeagueDb &lega, secret::UserSecret &segreto, ui::Ui &ui, SmartDialogs *posizioni, QWidget *parent)
    : QDialog(parent), m_lega(lega), m_segreto(segreto), m_ui(ui)
{
    setObjectName(QStringLiteral("frmFTP"));
    setWindowTitle(QStringLiteral("Parametri FTP"));
    auto *l = new QVBoxLayout(this);
    auto *intro = new QLabel(QStringLiteral("Imposta i parametri FTP per l'upload del tuo sito (se non li conosci, chiedili "
                                            "al tuo fornitore di collegamento Internet, sempre che sia lui a darti lo "
                                            "spazio FTP):"));
    intro->setWordWrap(true);
    l->addWidget(intro);
    auto *form = new QFormLayout;
    txtServer = THIS_FILE::casella("txtServer");
    txtFolder = THIS_FILE::casella("txtFolder");
    txtUser = THIS_FILE::casella("txtUser");
    txtPw = THIS_FILE::casella("txtPw");
    txtPw->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("&FTP Server:"), txtServer);
    form->addRow(QString(), THIS_FILE::nota(QStringLiteral("Questo è il nome del server FTP a cui collegarti per inviare i file (ad "
                                                "esempio \"ftp://ftp.miosito.it\")")));
    form->addRow(QStringLiteral("&Cartella Remota:"), txtFolder);
    form->addRow(QString(), THIS_FILE::nota(QStringLiteral("Questa è la cartella sul server in cui pubblicare i file. Spesso "
                                                "corrisponde alla \"root\", ovvero \"/\". Se si specifica, deve esistere "
                                                "sul server.")));
    form->addRow(QStringLiteral("&Username:"), txtUser);
    form->addRow(QString(), THIS_FILE::nota(QStringLiteral("Qui indica il nome utente che devi usare per effettuare l'accesso FTP")));
    form->addRow(QStringLiteral("&Password:"), txtPw);
    form->addRow(QString(), THIS_FILE::nota(QStringLiteral("Qui indica la password per accedere al server FTP. Se lasci il campo vuoto "
                                                "non verrà salvata e ti verrà richiesta durante la connessione")));
    l->addLayout(form);
    chkPassivo = new QCheckBox(QStringLiteral("PAS&V (Modalità passiva, attiva se il server lo richiede)"));
    chkPassivo->setObjectName(QStringLiteral("chkPassivo"));
    l->addWidget(chkPassivo);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("&OK"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAnnulla = new QPushButton(QStringLiteral("&Annulla"));
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    l->addLayout(pulsanti);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { reject(); });
    resize(520, sizeHint().height());
    if (posizioni)
        RipristinaPosizioneSulloSchermo(*posizioni, this);

    CaricaSito(m_lega, m_segreto, m_sito);
    const QString server = m_sito.FTPServer.trimmed();
    txtServer->setText(server.isEmpty() ? QStringLiteral("ftp://") : server);
    txtFolder->setText(m_sito.FTPFolder.trimmed());
    txtUser->setText(m_sito.FTPUsername.trimmed());
    txtPw->setText(m_sito.FTPPassword.trimmed());
    chkPassivo->setChecked(m_sito.PASV);
}

void frmFTP::ok()
{
    const QString server = txtServer->text().trimmed();
    if (!server.startsWith(QStringLiteral("FTP://"), Qt::CaseInsensitive)) {
        m_ui.information(QStringLiteral("Il nome del server FTP deve iniziare con \"FTP://\" per poter essere salvato."));
        return;
    }
    // The row is replaced only with values its columns take.
    if (txtUser->text().trimmed().size() > 50) {
        m_ui.exclamation(QStringLiteral("Il nome utente FTP non può superare i 50 caratteri."));
        return;
    }
    cSito sito = m_sito;
    sito.FTPServer = server;
    sito.FTPFolder = txtFolder->text().trimmed();
    sito.FTPUsername = txtUser->text().trimmed();
    sito.FTPPassword = txtPw->text().trimmed();
    sito.PASV = chkPassivo->isChecked();
    m_lega.IniziaTransazione();
    SvuotaSito(m_lega);
    if (AggiungiSito(m_lega, m_segreto, sito)) {
        m_lega.ConfermaTransazione();
        m_sito = sito;
        accept();
    } else {
        // The refused row was reported; the level was undone with it, the old row is back.
        m_lega.AnnullaTransazione();
    }
}

} // namespace qvr
