/*
 * Builds the dialog and keeps the copy's year in step across three controls: UpDown1 holds the
 * number, txtAnnoCorrenteTxt its digits and txtAnno the season label. The caller's year enters
 * through txtAnnoCorrenteTxt and moves UpDown1; a click on the arrows travels the other way
 * through mostraAnno. Each direction blocks the signals of the control it writes, so the two never
 * call each other in a loop.
 */
#include "db/archive/gui/frmDuplicaArchivio.h"

#include "common/GuidaInLinea.h"
#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/TextConversions.h"
#include "db/archive/ArchiveDuplication.h"
#include "platform/ui/Ui.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The year box: the year as its value, shown as its season label ("2026/2027") beside the
// arrows, as the copy will be named. The arrows change it; it is not typed into.
class SelettoreStagione : public QSpinBox
{
public:
    explicit SelettoreStagione(QWidget *parent)
        : QSpinBox(parent)
    {
        // Below 0 the down arrow stops at -1; a year is a 16-bit number.
        setRange(-1, 32766);
        lineEdit()->setReadOnly(true);
    }

protected:
    QString textFromValue(int valore) const override { return FormatStagione(qint16(valore)); }
    // The inverse of textFromValue: "2026/2027" is cut at the slash and gives 2026.
    int valueFromText(const QString &testo) const override { return testo.section(u'/', 0, 0).toInt(); }
    // The stock check of QSpinBox expects a plain integer and would not accept the slash of the
    // label.
    QValidator::State validate(QString &, int &) const override { return QValidator::Acceptable; }
};

} // namespace THIS_FILE
} // namespace

frmDuplicaArchivio::frmDuplicaArchivio(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmDuplicaArchivio"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Duplica Archivio"));

    lblNomeSorg = named(new QLabel(this), "lblNomeSorg");
    lblAnnoSorg = named(new QLabel(this), "lblAnnoSorg");
    txtNomeArchivio = named(new QLineEdit(QStringLiteral("Duplicato"), this), "txtNomeArchivio");
    // The season label the caller reads back; the year box shows the same text with its arrows.
    txtAnno = named(new QLabel(QStringLiteral("2000/2001"), this), "txtAnno");
    txtAnno->hide();
    UpDown1 = named(new THIS_FILE::SelettoreStagione(this), "UpDown1");
    // Set before valueChanged is connected, so mostraAnno does not run here; the starting texts
    // "2000/2001" and "2000" have to match this value by hand.
    UpDown1->setValue(2000);
    txtAnnoCorrenteTxt = named(new QLineEdit(QStringLiteral("2000"), this), "txtAnnoCorrenteTxt");
    txtAnnoCorrenteTxt->hide();

    auto *originale = named(new QGroupBox(QStringLiteral("Archivio originale"), this), "Frame1_0");
    auto *formOriginale = new QFormLayout(originale);
    formOriginale->addRow(QStringLiteral("Nome archivio:"), lblNomeSorg);
    formOriginale->addRow(QStringLiteral("Anno calcistico:"), lblAnnoSorg);

    auto *duplicato = named(new QGroupBox(QStringLiteral("Archivio duplicato"), this), "Frame1_1");
    auto *anno = new QHBoxLayout;
    anno->addWidget(UpDown1);
    anno->addStretch(1);
    auto *formDuplicato = new QFormLayout(duplicato);
    formDuplicato->addRow(QStringLiteral("Nome archivio:"), txtNomeArchivio);
    formDuplicato->addRow(QStringLiteral("Anno calcistico:"), anno);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(originale);
    layout->addWidget(duplicato);
    layout->addLayout(rigaPulsanti(contesto_guida::DuplicaArchivio));
    setMinimumWidth(320);

    connect(UpDown1, &QSpinBox::valueChanged, this, &frmDuplicaArchivio::mostraAnno);
    // The year the caller writes is the one the arrows start from.
    connect(txtAnnoCorrenteTxt, &QLineEdit::textChanged, this, [this](const QString &testo) {
        // With the signal blocked, mostraAnno does not run and txtAnno keeps the label the caller
        // gave. The caller must therefore pass a label and a year that agree. Text that is not a
        // number gives year 0.
        const QSignalBlocker blocco(UpDown1);
        UpDown1->setValue(testo.trimmed().toInt());
    });
    txtNomeArchivio->installEventFilter(this);

    restorePlacement();
}

// The name box is not filled from dati, only read back. The name and year are returned after a
// cancel as well, so the caller must look at confermato before using them.
void frmDuplicaArchivio::mostra(DatiDuplicaArchivio &dati)
{
    lblNomeSorg->setText(dati.lblNomeSorg);
    lblAnnoSorg->setText(dati.lblAnnoSorg);
    txtAnno->setText(dati.txtAnno);
    txtAnnoCorrenteTxt->setText(dati.txtAnnoCorrenteTxt);
    MouseInAttesa attesa(m_ui);
    exec();
    dati.confermato = confermato();
    dati.txtAnnoCorrenteTxt = txtAnnoCorrenteTxt->text();
    dati.txtNomeArchivio = txtNomeArchivio->text();
    dati.txtAnno = txtAnno->text();
}

// Moving up from 2026 calls this with 2027, which writes "2027" and "2027/2028".
void frmDuplicaArchivio::mostraAnno(int anno)
{
    const QSignalBlocker blocco(txtAnnoCorrenteTxt);
    txtAnnoCorrenteTxt->setText(QString::number(anno));
    txtAnno->setText(FormatStagione(qint16(anno)));
}

bool frmDuplicaArchivio::confermabile()
{
    MouseInAttesa attesa(m_ui);
    // Case and outer spaces do not make a name different: "Archivio " equals "ARCHIVIO". The year
    // is compared by its season label, and a difference in either one is enough to go on.
    const bool stessoNome = txtNomeArchivio->text().trimmed().toUpper() == lblNomeSorg->text().trimmed().toUpper();
    const bool stessoAnno = txtAnno->text().trimmed().toUpper() == lblAnnoSorg->text().trimmed().toUpper();
    if (stessoNome && stessoAnno) {
        ui::Box avviso;
        avviso.text = QStringLiteral("I dati coincidono, cambiare l'anno dell'archivio e/o il nome.");
        avviso.icon = ui::Icon::Exclamation;
        m_ui.message(avviso);
        return false;
    }
    return true;
}

bool frmDuplicaArchivio::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtNomeArchivio && event->type() == QEvent::KeyPress) {
        // Only typed characters pass the filter; keys without text (arrows, Delete) go on.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Returning true ends the key press here, so a character for which the filter gives 0
        // never reaches the name box.
        if (typed.size() == 1 && FiltraTastoTesto(typed.at(0).unicode()) == 0)
            return true;
    }
    return GenericDialog::eventFilter(watched, event);
}

} // namespace qvr
