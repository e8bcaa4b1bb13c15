#include "matchday/gui/frmSelFoto.h"

#include "common/gui/frmTemp.h"
#include "matchday/archive/ModificheArchivio.h"
#include "platform/fs/FileNames.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaSelFoto = 13600;

} // namespace THIS_FILE
} // namespace

frmSelFoto::frmSelFoto(const QString &cartellaDati, qint32 codice, SmartDialogs &posizioni, ui::Ui &ui,
                       QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmSelFoto"), posizioni, ui, parent)
    , m_codice(codice)
    , m_cartellaDati(cartellaDati)
{
    setWindowTitle(QStringLiteral("Selezione foto giocatore"));
    const auto trovata = fs::findEntry(cartellaDati, QStringLiteral("foto"));
    m_cartellaFoto = QDir(cartellaDati).filePath(trovata.value_or(QStringLiteral("foto")));

    lblGioc = named(new QLabel(this), "lblGioc");
    lblGioc->setTextFormat(Qt::PlainText);
    optNoFoto = named(new QRadioButton(QStringLiteral("&Non c'è foto per il giocatore"), this), "optNoFoto");
    optIma = named(new QRadioButton(QStringLiteral("La foto del giocatore è in un file i&mmagine"), this), "optIma");
    optRis = named(new QRadioButton(QStringLiteral("La foto del giocato&re è in una risorsa (DLL, EXE)"), this), "optRis");
    fraIma = named(new QGroupBox(QStringLiteral("File"), this), "fraIma");
    lstImg = named(new QListWidget(fraIma), "lstImg");
    // Each caption's "&" marks the key that reaches the control under it: without the control
    // named the caption would show the "&" itself.
    auto *etichettaImmagini = new QLabel(QStringLiteral("Immagini nella car&tella FOTO"), fraIma);
    etichettaImmagini->setBuddy(lstImg);
    auto *ima = new QVBoxLayout(fraIma);
    ima->addWidget(etichettaImmagini);
    ima->addWidget(lstImg);
    fraRis = named(new QGroupBox(QStringLiteral("Risorsa"), this), "fraRis");
    lstRis = named(new QListWidget(fraRis), "lstRis");
    txtIDRis = named(new QLineEdit(fraRis), "txtIDRis");
    btnCaricaRis = named(new QPushButton(QStringLiteral("&Carica"), fraRis), "btnCaricaRis");
    auto *etichettaRisorse = new QLabel(QStringLiteral("Risorse nella cartella &FOTO"), fraRis);
    etichettaRisorse->setBuddy(lstRis);
    auto *etichettaId = new QLabel(QStringLiteral("I&D Risorsa:"), fraRis);
    etichettaId->setBuddy(txtIDRis);
    auto *ris = new QGridLayout(fraRis);
    ris->addWidget(etichettaRisorse, 0, 0, 1, 3);
    ris->addWidget(lstRis, 1, 0, 1, 3);
    ris->addWidget(etichettaId, 2, 0);
    ris->addWidget(txtIDRis, 2, 1);
    ris->addWidget(btnCaricaRis, 2, 2);
    picContainerFoto = named(new QLabel(this), "picContainerFoto");
    picContainerFoto->setFrameShape(QFrame::StyledPanel);
    picContainerFoto->setFixedSize(140, 120);
    picFoto = named(new QLabel(picContainerFoto), "picFoto");
    picFoto->setAlignment(Qt::AlignCenter);
    picFoto->setGeometry(0, 0, 140, 120);
    txtIDString = named(new QLineEdit(this), "txtIDString");
    txtIDString->hide();

    auto *giocatore = new QHBoxLayout;
    giocatore->addWidget(new QLabel(QStringLiteral("Giocatore:"), this));
    giocatore->addWidget(lblGioc, 1);
    auto *anteprimaBox = new QVBoxLayout;
    anteprimaBox->addWidget(new QLabel(QStringLiteral("Anteprima"), this));
    anteprimaBox->addWidget(picContainerFoto);
    anteprimaBox->addStretch();
    auto *cornici = new QHBoxLayout;
    cornici->addWidget(fraIma, 1);
    cornici->addWidget(fraRis, 1);
    cornici->addLayout(anteprimaBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(giocatore);
    layout->addWidget(optNoFoto);
    layout->addWidget(optIma);
    layout->addWidget(optRis);
    layout->addLayout(cornici, 1);
    layout->addLayout(rigaPulsanti(THIS_FILE::kGuidaSelFoto));
    resize(620, 380);

    connect(txtIDString, &QLineEdit::textChanged, this, &frmSelFoto::riferimentoCambiato);
    for (QRadioButton *o : {optNoFoto, optIma, optRis})
        connect(o, &QRadioButton::toggled, this, [this](bool acceso) {
            if (acceso)
                sceltaOpzione();
        });
    connect(lstImg, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *voce) {
        if (!voce)
            return;
        const QSignalBlocker blocco(txtIDString);
        txtIDString->setText(voce->text());
        anteprima();
    });
    connect(btnCaricaRis, &QPushButton::clicked, this, [this] {
        if (!lstRis->currentItem()) {
            m_ui.exclamation(QStringLiteral("Seleziona un file risorsa."));
            return;
        }
        const QSignalBlocker blocco(txtIDString);
        txtIDString->setText(lstRis->currentItem()->text() + u':' + txtIDRis->text().trimmed());
        anteprima();
    });
    leggiCartella(lstImg, {QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")});
    leggiCartella(lstRis, {QStringLiteral("*.dll"), QStringLiteral("*.exe")});
    optNoFoto->setChecked(true);
    ripristinaPosizione();
}

void frmSelFoto::leggiCartella(QListWidget *lista, const QStringList &modelli)
{
    lista->clear();
    if (!QDir(m_cartellaFoto).exists())
        return;
    // The patterns ignore case, as the folders of the files' origin do. A library may be a
    // folder of pictures named like the library.
    QDir tutte(m_cartellaFoto);
    tutte.setFilter(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    tutte.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString &nome : tutte.entryList())
        for (const QString &m : modelli)
            if (nome.endsWith(m.mid(1), Qt::CaseInsensitive)) {
                lista->addItem(nome);
                break;
            }
}

void frmSelFoto::riferimentoCambiato()
{
    const QString riferimento = txtIDString->text().trimmed();
    if (riferimento.isEmpty()) {
        optNoFoto->setChecked(true);
        sceltaOpzione();
    } else if (riferimento.contains(u':')) {
        optRis->setChecked(true);
        lstRis->setCurrentItem(nullptr);
    } else {
        {
            const QSignalBlocker blocco(optIma);
            optIma->setChecked(true);
        }
        fraIma->show();
        fraRis->hide();
        leggiCartella(lstImg, {QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")});
        for (int i = 0; i < lstImg->count(); ++i)
            if (lstImg->item(i)->text().trimmed().compare(riferimento, Qt::CaseInsensitive) == 0)
                lstImg->setCurrentRow(i);
    }
}

void frmSelFoto::sceltaOpzione()
{
    if (optIma->isChecked()) {
        fraIma->show();
        fraRis->hide();
        leggiCartella(lstImg, {QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")});
    } else if (optRis->isChecked()) {
        fraRis->show();
        fraIma->hide();
        leggiCartella(lstRis, {QStringLiteral("*.dll"), QStringLiteral("*.exe")});
    } else {
        fraIma->hide();
        fraRis->hide();
        const QSignalBlocker blocco(txtIDString);
        txtIDString->clear();
    }
}

void frmSelFoto::anteprima()
{
    CaricaFotoGiocatore(txtIDString->text().trimmed(), picFoto, m_codice, m_cartellaDati);
}

bool frmSelFoto::confermabile()
{
    // The player's field holds 60 characters: a longer reference never reaches it.
    if (txtIDString->text().trimmed().size() <= kLunghezzaTesto)
        return true;
    m_ui.exclamation(QStringLiteral("Il riferimento della foto non può superare i 60 caratteri: scegli un file "
                                    "o una risorsa dal nome più corto."));
    return false;
}

} // namespace qvr
