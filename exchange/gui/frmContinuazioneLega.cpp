#include "exchange/gui/frmContinuazioneLega.h"

#include "common/gui/GenericDialog.h"
#include "common/gui/MuoviBarra.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

const char *const kFasi[] = {
    "Importazione database di A e rimozione giocatori TRASFERITI",
    "Trasferimento dei giocatori all'ultima squadra definita",
    "Azzeramento dei punteggi",
    "Salvataggio dei dati storici e Albo d'Oro",
    "Importazione database di Lega e accorpamento dati",
    "Generazione degli incontri di lega in base al calendario",
};

// A 16-bit whole number, or nothing.
std::optional<qint16> intero16(const QString &testo)
{
    bool ok = false;
    const int valore = testo.trimmed().toInt(&ok);
    if (!ok || valore < -32768 || valore > 32767)
        return std::nullopt;
    return qint16(valore);
}

} // namespace THIS_FILE
} // namespace

frmContinuazioneLega::frmContinuazioneLega(LeagueDb &db, DialogoAssociazione &associazione, SmartDialogs &placement,
                                           ui::Ui &ui, QWidget *parent)
    : FinestraAvanzamento(QStringLiteral("frmContinuazioneLega"), placement, ui, parent)
    , m_db(db)
    , m_associazione(associazione)
{
    setWindowTitle(QStringLiteral("Continuazione lega"));
    Label1 = named(new QLabel(QStringLiteral("Quorvane eseguirà tutti i passi necessari per la continuazione di una lega. "
                                             "Verranno importate anche le fantasquadre, ma non le rose. Per importare le "
                                             "rose entra in Calciomercato e premi il tasto Importa."),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    auto *fasi = new QGridLayout;
    const QPixmap segno = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16);
    for (int i = 0; i < 6; ++i) {
        imgFase[size_t(i)] = new QLabel(this);
        imgFase[size_t(i)]->setObjectName(QStringLiteral("imgFase_%1").arg(i));
        imgFase[size_t(i)]->setPixmap(segno);
        imgFase[size_t(i)]->setFixedSize(18, 18);
        // The mark keeps its place while hidden, so the labels do not move when it shows.
        QSizePolicy politica = imgFase[size_t(i)]->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        imgFase[size_t(i)]->setSizePolicy(politica);
        imgFase[size_t(i)]->hide();
        lblFase[size_t(i)] = new QLabel(QString::fromUtf8(THIS_FILE::kFasi[i]), this);
        lblFase[size_t(i)]->setObjectName(QStringLiteral("lblFase_%1").arg(i));
        fasi->addWidget(imgFase[size_t(i)], i, 0);
        fasi->addWidget(lblFase[size_t(i)], i, 1);
    }
    fasi->setColumnStretch(1, 1);
    prc = named(new QProgressBar(this), "prc");
    prc->setRange(0, 100);
    prc->setValue(0);
    prc->setAlignment(Qt::AlignCenter);
    prc->setFormat(QStringLiteral("%p%"));

    const auto nascosto = [this](const char *nome) {
        auto *campo = named(new QLineEdit(this), nome);
        campo->hide();
        return campo;
    };
    txtNomeFileA = nascosto("txtNomeFileA");
    txtNomeFileLega = nascosto("txtNomeFileLega");
    txtNuovoNomeFileA = nascosto("txtNuovoNomeFileA");
    txtNuovoNomeFileLega = nascosto("txtNuovoNomeFileLega");
    txtNome = nascosto("txtNome");
    txtNomeArchivio = nascosto("txtNomeArchivio");
    txtStagione = nascosto("txtStagione");
    txtAnno = nascosto("txtAnno");
    txtRetval = nascosto("txtRetval");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(6);
    layout->addLayout(fasi);
    layout->addSpacing(6);
    layout->addWidget(prc);
    Label1->setFixedWidth(460);
    ripristinaPosizione();
}

void frmContinuazioneLega::lavoro()
{
    const std::optional<qint16> stagione = THIS_FILE::intero16(txtStagione->text());
    const std::optional<qint16> anno = THIS_FILE::intero16(txtAnno->text());
    bool riuscita = false;
    if (stagione && anno) {
        DatiContinuazione dati;
        dati.fileArchivio = txtNomeFileA->text();
        dati.fileLega = txtNomeFileLega->text();
        dati.nuovoFileArchivio = txtNuovoNomeFileA->text();
        dati.nuovoFileLega = txtNuovoNomeFileLega->text();
        dati.nomeArchivio = txtNomeArchivio->text();
        dati.stagione = *stagione;
        dati.anno = *anno;
        riuscita = ContinuaLega(m_db, dati, *this, m_associazione);
    }
    txtRetval->setText(riuscita ? QStringLiteral("True") : QStringLiteral("False"));
}

void frmContinuazioneLega::evidenzia(int fase, bool evidenziata)
{
    QFont carattere = lblFase[size_t(fase)]->font();
    carattere.setBold(evidenziata);
    lblFase[size_t(fase)]->setFont(carattere);
}

void frmContinuazioneLega::fatta(int fase)
{
    imgFase[size_t(fase)]->show();
}

void frmContinuazioneLega::aggiungi(int fase, const QString &testo)
{
    lblFase[size_t(fase)]->setText(lblFase[size_t(fase)]->text() + testo);
}

void frmContinuazioneLega::barra(int valore)
{
    MuoviBarra(prc, std::min(valore, prc->maximum()));
}

void frmContinuazioneLega::massimo(int massimo)
{
    prc->setMaximum(std::max(1, massimo));
}

void frmContinuazioneLega::suffisso(const QString &testo)
{
    prc->setFormat(QStringLiteral("%p%") + testo);
}

void frmContinuazioneLega::ridisegna()
{
    repaint();
}

} // namespace qvr
