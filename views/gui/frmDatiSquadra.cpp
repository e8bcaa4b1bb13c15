#include "views/gui/frmDatiSquadra.h"

#include "common/GuidaInLinea.h"
#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "matchday/gui/FinestraArchivio.h"
#include "platform/ui/Ui.h"
#include "views/gui/EditorDivisa.h"
#include "views/gui/GrigliaCampiPersonali.h"
#include "views/team/DatiSquadra.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaDatiSquadra = 11100;
// The widths of the team table's fields.
constexpr int kLunghezzaTestoDati = 250;
constexpr int kLunghezzaCrediti = 40;
constexpr int kLunghezzaCodice = 6;
constexpr int kLunghezzaPassword = 4;

QLineEdit *campo(QWidget *padre, const char *nome, int lunghezza, int (*filtro)(int))
{
    auto *c = named(new QLineEdit(padre), nome);
    c->setMaxLength(lunghezza);
    FiltraTasti(c, filtro);
    return c;
}

Divisa divisaDi(const cFantasquadra &s)
{
    Divisa d;
    d.TipoMaglia = s.TipoMaglia;
    d.TipoPantaloncino = s.TipoPantaloncino;
    d.TipoCalzettone = s.TipoCalzettone;
    d.colori = {s.ColoreMaglia1,       s.ColoreMaglia2,     s.ColoreMaglia3,    s.ColorePantaloncino1,
                s.ColorePantaloncino2, s.ColoreCalzettone1, s.ColoreCalzettone2};
    return d;
}

} // namespace THIS_FILE
} // namespace

frmDatiSquadra::frmDatiSquadra(const AmbienteDatiSquadra &ambiente, QWidget *parent)
    : GenericDialog(QStringLiteral("frmDatiSquadra"), ambiente.posizioni, ambiente.lega.ui(), parent)
    , m_db(ambiente.lega)
{
    setWindowTitle(QStringLiteral("Dati fantasquadra"));
    txtIDSquadra = named(new QLineEdit(this), "txtIDSquadra");
    txtIDSquadra->hide();

    auto *generale = new QWidget;
    txtNome = THIS_FILE::campo(generale, "txtNome", THIS_FILE::kLunghezzaTestoDati, FiltraTastoNome);
    txtPresidente = THIS_FILE::campo(generale, "txtPresidente", THIS_FILE::kLunghezzaTestoDati, FiltraTastoTesto);
    chkPresidente = named(new QCheckBox(QStringLiteral("&Presidente di lega"), generale), "chkPresidente");
    chkPresidente->setToolTip(QStringLiteral("E' presidente di Lega"));
    txtEMail = THIS_FILE::campo(generale, "txtEMail", THIS_FILE::kLunghezzaTestoDati, FiltraTastoTesto);
    txtTel1 = THIS_FILE::campo(generale, "txtTel1", THIS_FILE::kLunghezzaTestoDati, FiltraTastoTesto);
    txtTel2 = THIS_FILE::campo(generale, "txtTel2", THIS_FILE::kLunghezzaTestoDati, FiltraTastoTesto);
    txtTel3 = THIS_FILE::campo(generale, "txtTel3", THIS_FILE::kLunghezzaTestoDati, FiltraTastoTesto);
    txtCred = THIS_FILE::campo(generale, "txtCred", THIS_FILE::kLunghezzaCrediti, FiltraTastoIntero);
    txtCred->setToolTip(QStringLiteral("Crediti di bonus/malus sul totale della Lega"));
    auto *codici = named(new QGroupBox(QStringLiteral("Codici di accesso"), generale), "fraCodici");
    txtCod = THIS_FILE::campo(codici, "txtCod", THIS_FILE::kLunghezzaCodice, FiltraTastoTesto);
    txtPwd = THIS_FILE::campo(codici, "txtPwd", THIS_FILE::kLunghezzaPassword, FiltraTastoTesto);
    for (QLineEdit *c : {txtCod, txtPwd}) {
        c->setEchoMode(QLineEdit::Password);
        c->setFixedWidth(90);
    }
    txtCred->setFixedWidth(120);

    const auto etichetta = [](const QString &testo, QWidget *compagno) {
        auto *l = new QLabel(testo, compagno->parentWidget());
        l->setBuddy(compagno);
        return l;
    };
    auto *moduloCodici = new QFormLayout(codici);
    moduloCodici->addRow(etichetta(QStringLiteral("Co&dice:"), txtCod), txtCod);
    moduloCodici->addRow(etichetta(QStringLiteral("Pass&word:"), txtPwd), txtPwd);

    auto *modulo = new QFormLayout;
    modulo->addRow(etichetta(QStringLiteral("&Nome:"), txtNome), txtNome);
    modulo->addRow(etichetta(QStringLiteral("Allena&tore:"), txtPresidente), txtPresidente);
    modulo->addRow(QString(), chkPresidente);
    modulo->addRow(etichetta(QStringLiteral("&E-Mail:"), txtEMail), txtEMail);
    modulo->addRow(etichetta(QStringLiteral("Tel. &casa:"), txtTel1), txtTel1);
    modulo->addRow(etichetta(QStringLiteral("Tel. la&voro:"), txtTel2), txtTel2);
    modulo->addRow(etichetta(QStringLiteral("Ce&llulare:"), txtTel3), txtTel3);
    modulo->addRow(etichetta(QStringLiteral("Crediti &Bonus/Malus:"), txtCred), txtCred);
    auto *sopra = new QHBoxLayout;
    sopra->addLayout(modulo, 1);
    sopra->addWidget(codici, 0, Qt::AlignTop);
    campi = new GrigliaCampiPersonali(ambiente, generale);
    auto *paginaGenerale = new QVBoxLayout(generale);
    paginaGenerale->addLayout(sopra);
    paginaGenerale->addWidget(campi, 1);
    txtNome->setMinimumWidth(260);

    divisa = new EditorDivisa(ambiente.cartellaProgramma);
    sstDati = named(new QTabWidget(this), "sstDati");
    sstDati->addTab(generale, QStringLiteral("Gene&rale"));
    sstDati->addTab(divisa, QStringLiteral("Divi&sa"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sstDati);
    layout->addLayout(rigaPulsanti(THIS_FILE::kGuidaDatiSquadra, LatoGuida::Destra));

    connect(txtIDSquadra, &QLineEdit::textChanged, this, &frmDatiSquadra::caricaSquadra);

    restorePlacement();

    const int livelli = m_db.ProfonditaTransazioni();
    m_db.IniziaTransazione();
    if (m_db.ProfonditaTransazioni() == livelli + 1) {
        m_livello = Livello::Aperto;
    } else {
        // The layer has said why; the refused begin is paired at once, which ends nothing.
        m_db.AnnullaTransazione();
        m_livello = Livello::Rifiutato;
    }
}

frmDatiSquadra::~frmDatiSquadra()
{
    if (m_livello == Livello::Aperto)
        m_db.AnnullaTransazione();
}

void frmDatiSquadra::caricaSquadra()
{
    cFantasquadra s;
    s.ID = txtIDSquadra->text().trimmed().toInt();
    LeggiFantasquadra(m_db, s);
    txtNome->setText(s.Nome.trimmed());
    txtPresidente->setText(s.Presidente.trimmed());
    chkPresidente->setChecked(s.PresGioc);
    txtEMail->setText(s.Email.trimmed());
    txtTel1->setText(s.Telef1.trimmed());
    txtTel2->setText(s.Telef2.trimmed());
    txtTel3->setText(s.Telef3.trimmed());
    // A name longer than its field shows its start until the user moves in it.
    for (QLineEdit *campo : {txtNome, txtPresidente})
        campo->setCursorPosition(0);
    txtCred->setText(QString::number(s.CreditiBonus));
    txtCod->setText(s.Codice.trimmed());
    txtPwd->setText(s.Password.trimmed());
    divisa->carica(THIS_FILE::divisaDi(s));
    campi->carica(s.ID);
}

bool frmDatiSquadra::SalvaAbbigliamento()
{
    cFantasquadra s;
    s.ID = txtIDSquadra->text().trimmed().toInt();
    if (!LeggiFantasquadra(m_db, s))
        return false;
    const Divisa d = divisa->divisa();
    s.ColoreCalzettone1 = d.colori[5];
    s.ColoreCalzettone2 = d.colori[6];
    s.ColorePantaloncino1 = d.colori[3];
    s.ColorePantaloncino2 = d.colori[4];
    s.ColoreMaglia1 = d.colori[0];
    s.ColoreMaglia2 = d.colori[1];
    s.ColoreMaglia3 = d.colori[2];
    s.TipoCalzettone = d.TipoCalzettone;
    s.TipoPantaloncino = d.TipoPantaloncino;
    s.TipoMaglia = d.TipoMaglia;
    return AggiornaFantasquadra(m_db, s);
}

bool frmDatiSquadra::SalvaDatiSquadra(qint32 crediti)
{
    cFantasquadra s;
    s.ID = txtIDSquadra->text().trimmed().toInt();
    if (!LeggiFantasquadra(m_db, s))
        return false;
    s.Nome = txtNome->text().trimmed();
    s.Presidente = txtPresidente->text().trimmed();
    s.PresGioc = chkPresidente->isChecked();
    s.Email = txtEMail->text().trimmed();
    s.Telef1 = txtTel1->text().trimmed();
    s.Telef2 = txtTel2->text().trimmed();
    s.Telef3 = txtTel3->text().trimmed();
    if (txtCred->text().trimmed().isEmpty())
        txtCred->setText(QStringLiteral("0"));
    s.CreditiBonus = crediti;
    s.Codice = txtCod->text().trimmed();
    s.Password = txtPwd->text().trimmed();
    return AggiornaFantasquadra(m_db, s);
}

bool frmDatiSquadra::confermabile()
{
    if (m_livello != Livello::Aperto)
        return false;
    MouseInAttesa attesa(m_ui);
    if (txtNome->text().trimmed().isEmpty()) {
        m_ui.exclamation(QStringLiteral("Il nome deve essere definito."));
        return false;
    }
    const std::optional<qint32> crediti = LeggiCreditiBonus(txtCred->text());
    if (!crediti) {
        m_ui.exclamation(MessaggioCreditiNonValidi());
        sstDati->setCurrentIndex(0);
        txtCred->setFocus();
        return false;
    }
    // The kit first, then the general data; a failed write has been reported and undone,
    // and the dialog's own level is all it may end.
    if (SalvaAbbigliamento() && SalvaDatiSquadra(*crediti))
        m_db.ConfermaTransazione();
    else
        m_db.AnnullaTransazione();
    m_livello = Livello::Chiuso;
    return true;
}

void frmDatiSquadra::annullamento()
{
    // Annulla, the close box and Esc undo everything the dialog wrote.
    if (m_livello == Livello::Aperto)
        m_db.AnnullaTransazione();
    m_livello = Livello::Chiuso;
}

void ApriDatiSquadra(const AmbienteDatiSquadra &ambiente, qint32 idSquadra, QWidget *parent)
{
    ui::Ui &ui = ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    {
        frmDatiSquadra dialogo(ambiente, parent);
        if (dialogo.livelloAperto()) {
            dialogo.txtIDSquadra->setText(QString::number(idSquadra));
            MostraModale(ambiente, dialogo);
        }
    }
}

} // namespace qvr
