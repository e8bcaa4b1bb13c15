#include "matchday/gui/frmModGioc.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/core/LivelloComando.h"
#include "db/records/ArchiveRecords.h"
#include "matchday/archive/ModificaPunteggio.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaModGioc = 11110;

QLineEdit *casella(QWidget *padre, const QString &nome, int (*filtro)(int), int larghezza = 40)
{
    auto *box = new QLineEdit(padre);
    box->setObjectName(nome);
    box->setFixedWidth(larghezza);
    box->setAlignment(Qt::AlignCenter);
    FiltraTasti(box, filtro);
    return box;
}

// Ticking one box of an exclusive pair unticks the other; unticking changes nothing.
void esclusivi(QCheckBox *a, QCheckBox *b)
{
    QObject::connect(a, &QCheckBox::toggled, b, [b](bool acceso) {
        if (acceso)
            b->setChecked(false);
    });
    QObject::connect(b, &QCheckBox::toggled, a, [a](bool acceso) {
        if (acceso)
            a->setChecked(false);
    });
}

} // namespace THIS_FILE
} // namespace

frmModGioc::frmModGioc(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmModGioc"), posizioni, ui, parent)
    , m_db(db)
{
    setWindowTitle(QStringLiteral("Punteggio giocatore"));
    txtID = named(new QLineEdit(this), "txtID");
    txtGiornata = named(new QLineEdit(this), "txtGiornata");
    for (QLineEdit *nascosto : {txtID, txtGiornata})
        nascosto->hide();
    lblAttacco = named(new QLabel(QStringLiteral("Bonus Modificatore Attacco attivo"), this), "lblAttacco");
    lblAttacco->setStyleSheet(QStringLiteral("color: rgb(128,0,0); font-weight: bold;"));
    lblAttacco->hide();
    lblNome = named(new QLabel(this), "lblNome");
    lblNome->setTextFormat(Qt::PlainText);
    QFont grassetto = lblNome->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.2);
    lblNome->setFont(grassetto);

    auto *fonti = named(new QGroupBox(QStringLiteral("Dati dipendenti dal quotidiano"), this), "Frame1");
    auto *griglia = new QGridLayout(fonti);
    const char *intestazioni[] = {"Voto", "Gol", "GolRig", "AGol"};
    for (int c = 0; c < 4; ++c) {
        auto *l = new QLabel(QString::fromLatin1(intestazioni[c]), fonti);
        l->setAlignment(Qt::AlignCenter);
        griglia->addWidget(l, 0, c + 1);
    }
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        lblNomeQuot[size_t(i)] = new QLabel(fonti);
        lblNomeQuot[size_t(i)]->setTextFormat(Qt::PlainText);
        lblNomeQuot[size_t(i)]->setObjectName(QStringLiteral("lblNomeQuot") + n);
        txtVoto[size_t(i)] = THIS_FILE::casella(fonti, QStringLiteral("txtVoto") + n, FiltraTastoVoto, 56);
        txtGol[size_t(i)] = THIS_FILE::casella(fonti, QStringLiteral("txtGol") + n, FiltraTastoCifre);
        txtGolRig[size_t(i)] = THIS_FILE::casella(fonti, QStringLiteral("txtGolRig") + n, FiltraTastoCifre);
        txtAGol[size_t(i)] = THIS_FILE::casella(fonti, QStringLiteral("txtAGol") + n, FiltraTastoCifre);
        // "Voto (&1) " is the access key of the source's grade box.
        lblNomeQuot[size_t(i)]->setBuddy(txtVoto[size_t(i)]);
        griglia->addWidget(lblNomeQuot[size_t(i)], i + 1, 0);
        griglia->addWidget(txtVoto[size_t(i)], i + 1, 1);
        griglia->addWidget(txtGol[size_t(i)], i + 1, 2);
        griglia->addWidget(txtGolRig[size_t(i)], i + 1, 3);
        griglia->addWidget(txtAGol[size_t(i)], i + 1, 4);
    }
    auto *legenda = new QHBoxLayout;
    legenda->addWidget(new QLabel(QStringLiteral("S.V. = N.G. = 0"), fonti));
    legenda->addStretch();
    legenda->addWidget(new QLabel(QStringLiteral("Sconosc. = ?"), fonti));
    griglia->addLayout(legenda, 4, 0, 1, 5);

    txtGSub = THIS_FILE::casella(this, QStringLiteral("txtGSub"), FiltraTastoCifre);
    txtGSubRig = THIS_FILE::casella(this, QStringLiteral("txtGSubRig"), FiltraTastoCifre);
    txtRigpar = THIS_FILE::casella(this, QStringLiteral("txtRigpar"), FiltraTastoCifre);
    txtRigsba = THIS_FILE::casella(this, QStringLiteral("txtRigsba"), FiltraTastoCifre);
    txtAssist = THIS_FILE::casella(this, QStringLiteral("txtAssist"), FiltraTastoCifre);
    chkAmm = named(new QCheckBox(QStringLiteral("A&mmonito"), this), "chkAmm");
    chkEsp = named(new QCheckBox(QStringLiteral("&Espulso"), this), "chkEsp");
    auto *decisivo = named(new QGroupBox(QStringLiteral("Gol decisivo"), this), "Frame2");
    chkGPar = named(new QCheckBox(QStringLiteral("Paregg&io"), decisivo), "chkGPar");
    chkGVit = named(new QCheckBox(QStringLiteral("&Vittoria"), decisivo), "chkGVit");
    auto *decisivoLayout = new QHBoxLayout(decisivo);
    decisivoLayout->addWidget(chkGPar);
    decisivoLayout->addWidget(chkGVit);
    lblSpec = named(new QLabel(QStringLiteral("Va&lore speciale:"), this), "lblSpec");
    lblSpec->setTextFormat(Qt::PlainText);
    txtSpeciale = THIS_FILE::casella(this, QStringLiteral("txtSpeciale"), FiltraTastoNumerico, 56);
    lblSpec->setBuddy(txtSpeciale);
    THIS_FILE::esclusivi(chkAmm, chkEsp);
    THIS_FILE::esclusivi(chkGPar, chkGVit);

    auto *comuni = new QGridLayout;
    const auto riga = [&](int r, const QString &testo, QLineEdit *box) {
        auto *l = new QLabel(testo, this);
        l->setBuddy(box);
        comuni->addWidget(l, r, 0);
        comuni->addWidget(box, r, 1);
    };
    riga(0, QStringLiteral("Gol su&biti:"), txtGSub);
    riga(1, QStringLiteral("...(su &rigore):"), txtGSubRig);
    riga(2, QStringLiteral("Rig. &parati:"), txtRigpar);
    riga(3, QStringLiteral("Rig. &sbagliati:"), txtRigsba);
    riga(4, QStringLiteral("Assis&t:"), txtAssist);
    comuni->addWidget(chkAmm, 0, 2);
    comuni->addWidget(chkEsp, 1, 2);
    comuni->addWidget(decisivo, 2, 2, 2, 1);
    comuni->addWidget(lblSpec, 4, 2);
    comuni->addWidget(txtSpeciale, 4, 3);
    comuni->setColumnStretch(4, 1);

    QHBoxLayout *pulsanti = rigaPulsanti(THIS_FILE::kGuidaModGioc, LatoGuida::Destra);
    pulsanti->insertWidget(0, lblAttacco);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblNome);
    layout->addWidget(fonti);
    layout->addLayout(comuni);
    layout->addLayout(pulsanti);

    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
    for (QLineEdit *voto : txtVoto)
        connect(voto, &QLineEdit::textChanged, this, [this] { coloraVoti(); });
    connect(txtGiornata, &QLineEdit::textChanged, this, [this] { carica(); });

    ripristinaPosizione();
    m_livello = std::make_unique<LivelloComando>(m_db);
}

// A level still open (the window destroyed without OK or Annulla) is rolled back.
frmModGioc::~frmModGioc() = default;

bool frmModGioc::modifica(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, qint32 idGiocatore, qint16 giornata,
                          bool attacco, QWidget *parent)
{
    MouseInAttesa attesa(ui);
    frmModGioc finestra(db, posizioni, ui, parent);
    finestra.txtID->setText(QString::number(idGiocatore));
    finestra.txtGiornata->setText(QString::number(giornata));
    finestra.lblAttacco->setVisible(attacco);
    finestra.exec();
    return finestra.confermato();
}

void frmModGioc::carica()
{
    const qint32 id = txtID->text().trimmed().toInt();
    const qint16 giornata = qint16(txtGiornata->text().trimmed().toInt());
    cGiocatoreA giocatore;
    giocatore.ID = id;
    cPunteggio punteggio;
    cArchivioA archivio;
    try {
        LeggiGiocatoreA(m_db, giocatore);
        cGiocaIn giocaIn;
        giocaIn.IDGiocatore = id;
        giocaIn.Giornata = quint8(giornata);
        giocaIn.IDPunteggio = -1;
        LeggiGiocaIn(m_db, giocaIn);
        if (giocaIn.IDPunteggio != -1) {
            punteggio.ID = giocaIn.IDPunteggio;
            LeggiPunteggio(m_db, punteggio);
        }
        LeggiArchivio(m_db, archivio);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmModGioc"));
    }
    lblNome->setText(giocatore.Nome.trimmed());
    if (!archivio.NomeSpeciale.trimmed().isEmpty())
        lblSpec->setText(archivio.NomeSpeciale.trimmed());
    const QString nomi[3] = {archivio.NomeQuot1, archivio.NomeQuot2, archivio.NomeQuot3};
    for (int i = 0; i < 3; ++i)
        lblNomeQuot[size_t(i)]->setText(QStringLiteral("Voto (&%1) ").arg(i + 1) + nomi[i].trimmed());
    mostraTesti(TestiDaPunteggio(punteggio));
}

void frmModGioc::mostraTesti(const TestiPunteggio &t)
{
    for (size_t i = 0; i < 3; ++i) {
        txtVoto[i]->setText(t.voto[i]);
        txtGol[i]->setText(t.gol[i]);
        txtGolRig[i]->setText(t.golRigore[i]);
        txtAGol[i]->setText(t.autogol[i]);
    }
    txtGSub->setText(t.golSubiti);
    txtGSubRig->setText(t.golSubitiRigore);
    txtRigpar->setText(t.rigoriParati);
    txtRigsba->setText(t.rigoriSbagliati);
    txtAssist->setText(t.assist);
    chkAmm->setChecked(t.ammonito);
    chkEsp->setChecked(t.espulso);
    chkGVit->setChecked(t.golVittoria);
    chkGPar->setChecked(t.golPareggio);
    txtSpeciale->setText(t.speciale);
}

TestiPunteggio frmModGioc::leggiTesti() const
{
    TestiPunteggio t;
    for (size_t i = 0; i < 3; ++i) {
        t.voto[i] = txtVoto[i]->text();
        t.gol[i] = txtGol[i]->text();
        t.golRigore[i] = txtGolRig[i]->text();
        t.autogol[i] = txtAGol[i]->text();
    }
    t.golSubiti = txtGSub->text();
    t.golSubitiRigore = txtGSubRig->text();
    t.rigoriParati = txtRigpar->text();
    t.rigoriSbagliati = txtRigsba->text();
    t.assist = txtAssist->text();
    t.ammonito = chkAmm->isChecked();
    t.espulso = chkEsp->isChecked();
    t.golPareggio = chkGPar->isChecked();
    t.golVittoria = chkGVit->isChecked();
    t.speciale = txtSpeciale->text();
    return t;
}

void frmModGioc::coloraVoti()
{
    // "?" (not given yet) in dark red, a grade in dark blue; the colour follows the text.
    for (QLineEdit *voto : txtVoto) {
        const bool sconosciuto = voto->text().trimmed() == QLatin1String("?");
        voto->setStyleSheet(sconosciuto ? QStringLiteral("color: rgb(128,0,0);") : QStringLiteral("color: rgb(0,0,128);"));
    }
}

bool frmModGioc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return FinestraArchivio::eventFilter(watched, event);
}

bool frmModGioc::confermabile()
{
    MouseInAttesa attesa(m_ui);
    TestiPunteggio testi = leggiTesti();
    CorreggiTesti(testi);
    mostraTesti(testi);
    QString campo;
    std::optional<cPunteggio> punteggio = PunteggioDaTesti(testi, &campo);
    if (!punteggio) {
        m_ui.exclamation(QStringLiteral("Un conteggio non può superare 255."));
        if (auto *box = findChild<QLineEdit *>(campo))
            box->setFocus();
        return false;
    }
    EsitoMemorizzazione esito = EsitoMemorizzazione::Errore;
    try {
        esito = MemorizzaPunteggioGiocatore(m_db, txtID->text().trimmed().toInt(),
                                            qint16(txtGiornata->text().trimmed().toInt()), *punteggio);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmModGioc"));
    }
    if (esito == EsitoMemorizzazione::SenzaAppartenenza)
        m_ui.exclamation(QStringLiteral("Il giocatore non fa parte di alcuna squadra in questa giornata: il punteggio "
                                        "non può essere memorizzato."));
    if (esito != EsitoMemorizzazione::Memorizzato) {
        // Nothing stored: the window closes as cancelled.
        annulla();
        return false;
    }
    m_livello->Conferma();
    return true;
}

void frmModGioc::annullamento()
{
    m_livello->Annulla();
}

} // namespace qvr
