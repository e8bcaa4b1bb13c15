#include "views/gui/frmCampoMemo.h"

#include "common/GuidaInLinea.h"
#include "common/OutsidePrograms.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/DaoError.h"
#include "views/team/CampiPersonali.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaCampoMemo = 11100;

QLineEdit *nascosto(QWidget *padre, const char *nome)
{
    auto *campo = named(new QLineEdit(padre), nome);
    campo->hide();
    return campo;
}

} // namespace THIS_FILE
} // namespace

frmCampoMemo::frmCampoMemo(const AmbienteDatiSquadra &ambiente, QWidget *parent)
    : GenericDialog(QStringLiteral("frmCampoMemo"), ambiente.posizioni, ambiente.lega.ui(), parent)
    , m_db(ambiente.lega)
{
    setWindowTitle(QStringLiteral("Modifica campo testuale"));
    txtIDCampo = THIS_FILE::nascosto(this, "txtIDCampo");
    txtIDSquadra = THIS_FILE::nascosto(this, "txtIDSquadra");
    txtID = THIS_FILE::nascosto(this, "txtID");
    txtRetval = THIS_FILE::nascosto(this, "txtRetval");
    rtf = named(new QTextEdit(this), "rtf");
    rtf->setFixedSize(440, 220);
    btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    btnOk->setDefault(true);
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(btnHelp);
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rtf);
    layout->addLayout(pulsanti);

    connect(txtID, &QLineEdit::textChanged, this, &frmCampoMemo::carica);
    connect(btnOk, &QPushButton::clicked, this, &frmCampoMemo::conferma);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        setCancelledAnswer();
        hide();
    });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ApriGuidaContesto(THIS_FILE::kGuidaCampoMemo, m_ui); });
    restorePlacement();
}

void frmCampoMemo::carica()
{
    QString testo = TestoValoreMemorizzato(m_db, txtID->text().trimmed().toInt());
    // The editor breaks lines on LF alone.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    rtf->setPlainText(testo);
}

void frmCampoMemo::conferma()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    // A line typed in the editor is stored as the CR LF pair.
    QString testo = rtf->toPlainText();
    testo.replace(u'\n', QStringLiteral("\r\n"));
    bool memorizzato = false;
    try {
        memorizzato = SalvaValoreTesto(m_db, txtID->text().trimmed().toInt(), txtIDCampo->text().trimmed().toInt(),
                                       txtIDSquadra->text().trimmed().toInt(), testo);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmCampoMemo"));
    }
    txtRetval->setText(memorizzato ? QStringLiteral("True") : QStringLiteral("False"));
    hide();
}

void frmCampoMemo::setCancelledAnswer()
{
    txtRetval->setText(QStringLiteral("False"));
}

} // namespace qvr
