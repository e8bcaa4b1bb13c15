/*
 * Shows and edits the properties of one document, and writes its file icon as two PNG files in the
 * icons folder. ImpostaCartella drives the icons: it joins folder and document name, has
 * salvaIcona write the 32 and 16 pixel pictures, and keeps their paths as the text of two hidden
 * labels. Those labels are shared state: the preview reads from them and the destructor deletes
 * the files they name. The document name has to be in m_lblDoc before ImpostaCartella is called,
 * or no icon is made.
 */
#include "docs/gui/frmDocProperties.h"


#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
// Counted in QChar units, as QString::size() does, so a character outside the basic plane takes
// two.
constexpr int kMaxDescrizione = 250;
} // namespace THIS_FILE
}

frmDocProperties::frmDocProperties(SmartDialogs &placement, ui::Ui &ui, int compDoc, const QString &cartellaIcone,
                                   QWidget *parent)
    : GenericDialog(QStringLiteral("frmDocProperties"), placement, ui, parent)
    , m_cartellaIcone(cartellaIcone)
{
    setWindowTitle(QStringLiteral("Proprietà documento"));
    m_lblDoc = named(new QLabel(this), "lblDoc");
    m_lblFolder = named(new QLabel(this), "lblFolder");
    // A QLabel otherwise guesses the format, and a file or folder name that looks like markup
    // would be rendered instead of shown as written.
    m_lblDoc->setTextFormat(Qt::PlainText);
    m_lblFolder->setTextFormat(Qt::PlainText);
    m_lblFolder->setWordWrap(true);
    m_cmbCategorie = named(new QComboBox(this), "cmbCategorie");
    m_txtDesc = named(new QPlainTextEdit(this), "txtDesc");
    // Tab moves on to the next field instead of entering a tab character in the description.
    m_txtDesc->setTabChangesFocus(true);
    m_txtDesc->setFixedHeight(80);
    m_txtInserito = named(new QLineEdit(this), "txtInserito");
    m_txtInserito->setMaxLength(50);
    m_chkComprimi = named(new QCheckBox(QStringLiteral("Comp&rimi"), this), "chkComprimi");
    // Any positive code ticks the box; zero or a negative one leaves it clear. The code itself is
    // not kept, so the box tells only whether to compress.
    m_chkComprimi->setChecked(compDoc > 0);
    m_chkSync = named(new QCheckBox(QStringLiteral("&Mantieni sincronizzato"), this), "chkSync");
    m_chkEsporta = named(new QCheckBox(QStringLiteral("&Esporta"), this), "chkEsporta");
    m_chkPubblica = named(new QCheckBox(QStringLiteral("&Pubblica sul sito"), this), "chkPubblica");
    // Never visible: it serves as a switch that ImpostaCartella reads, as the hidden path labels
    // below serve as storage.
    m_chkDoNotLoadPics = named(new QCheckBox(this), "chkDoNotLoadPics");
    m_chkDoNotLoadPics->hide();
    m_picBig = named(new QLabel(this), "picBig");
    m_picBig->setFixedSize(32, 32);
    m_picBig->hide();
    m_lblPicBig = named(new QLabel(this), "lblPicBig");
    m_lblPicBig->hide();
    m_lblPicSmall = named(new QLabel(this), "lblPicSmall");
    m_lblPicSmall->hide();
    creaPulsanti(14950);

    // The buddy is set by hand because QFormLayout does so only for labels passed as strings. It
    // makes the & letter of a label move the focus to its field.
    const auto etichetta = [this](const char *testo, const char *nome, QWidget *compagno) {
        auto *l = named(new QLabel(QString::fromUtf8(testo), this), nome);
        l->setBuddy(compagno);
        return l;
    };
    auto *campi = new QFormLayout;
    campi->addRow(etichetta("&Documento:", "Label2", m_lblDoc), m_lblDoc);
    campi->addRow(etichetta("&Cartella:", "Label4", m_lblFolder), m_lblFolder);
    campi->addRow(etichetta("Ca&tegoria:", "Label5", m_cmbCategorie), m_cmbCategorie);
    campi->addRow(etichetta("Descri&zione:", "Label6", m_txtDesc), m_txtDesc);
    campi->addRow(etichetta("&Inserito da:", "Label7", m_txtInserito), m_txtInserito);
    auto *caselle = new QHBoxLayout;
    for (QCheckBox *c : {m_chkComprimi, m_chkSync, m_chkEsporta, m_chkPubblica})
        caselle->addWidget(c);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(campi);
    sinistra->addLayout(caselle);
    auto *destra = new QVBoxLayout;
    destra->addWidget(m_btnOk);
    destra->addWidget(m_btnAnnulla);
    destra->addWidget(m_btnHelp);
    destra->addSpacing(12);
    destra->addWidget(m_picBig, 0, Qt::AlignHCenter);
    destra->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra, 1);
    layout->addLayout(destra);
    setMinimumWidth(520);

    // The description takes at most 250 characters, typed or pasted.
    connect(m_txtDesc, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = m_txtDesc->toPlainText();
        // setPlainText emits textChanged again, so this slot runs a second time inside itself.
        // That run finds exactly 250 characters and stops there. A text of 260 loses its last 10,
        // wherever the typing took place.
        if (t.size() > THIS_FILE::kMaxDescrizione) {
            m_txtDesc->setPlainText(t.left(THIS_FILE::kMaxDescrizione));
            // setPlainText puts the cursor back at the start, so without this the next character
            // typed would land before the text.
            m_txtDesc->moveCursor(QTextCursor::End);
        }
    });
    // The filter goes on these two fields alone; eventFilter doesn't check which object it is
    // called for and relies on that.
    m_txtDesc->installEventFilter(this);
    m_txtInserito->installEventFilter(this);
    restorePlacement();
}

frmDocProperties::~frmDocProperties()
{
    // The child labels still exist here, as Qt deletes children after this body has run. An empty
    // text means no file was written. Whoever needs the icons must read them while the dialog is
    // alive.
    for (QLabel *l : {m_lblPicSmall, m_lblPicBig}) {
        if (!l->text().isEmpty())
            QFile::remove(l->text());
    }
}

// Runs at each showing, so typing starts in the description and not in the first field of the
// form.
void frmDocProperties::showEvent(QShowEvent *event)
{
    GenericDialog::showEvent(event);
    m_txtDesc->setFocus();
}

// Returning true swallows the key before the field sees it. The type is tested first because the
// cast to QKeyEvent is valid only for key events.
bool frmDocProperties::eventFilter(QObject *watched, QEvent *event)
{
    // A double quote cannot be typed in the two texts.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QStringLiteral("\""))
        return true;
    return GenericDialog::eventFilter(watched, event);
}

// Writes the icon of the file's type as a PNG of the given side and returns its path, or an empty
// string when no file can be created in the icons folder.
QString frmDocProperties::salvaIcona(int lato, const QString &file)
{
    const QPixmap icona = QFileIconProvider().icon(QFileInfo(file)).pixmap(lato, lato);
    QPixmap immagine(lato, lato);
    // Without an icon the transparent square is saved instead, so the caller still gets a picture
    // file.
    immagine.fill(Qt::transparent);
    // The icon may come smaller than asked and is then enlarged. Proportions are kept: 48 by 24
    // with a side of 32 gives 32 by 16.
    if (!icona.isNull())
        immagine = icona.scaled(lato, lato, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QTemporaryFile destinazione(QDir(m_cartellaIcone).filePath(QStringLiteral("qvrXXXXXX.png")));
    // The file has to survive this function; with automatic removal it would vanish on return.
    // From here on the destructor has to delete it.
    destinazione.setAutoRemove(false);
    if (!destinazione.open())
        return {};
    immagine.save(&destinazione, "PNG");
    return destinazione.fileName();
}

void frmDocProperties::ImpostaCartella(const QString &cartella)
{
    m_lblFolder->setText(cartella);
    // With no document name there is nothing to look up: the folder is shown and the icon labels
    // stay as they are.
    if (m_lblDoc->text().trimmed().isEmpty())
        return;
    // With the switch on, the path already in m_lblPicBig is used and no new files are written, so
    // that label must be filled beforehand.
    if (m_chkDoNotLoadPics->isChecked()) {
        QPixmap memorizzata;
        memorizzata.load(m_lblPicBig->text());
        m_picBig->setPixmap(memorizzata);
        m_picBig->show();
        return;
    }
    // Both parts are trimmed before joining: "/srv/doc " and "a.pdf" give "/srv/doc/a.pdf".
    const QString file = QDir(QDir::fromNativeSeparators(cartella.trimmed())).filePath(m_lblDoc->text().trimmed());
    m_lblPicBig->setText(salvaIcona(32, file));
    // Read back from the file just written, so the preview shows the picture that was saved.
    m_picBig->setPixmap(QPixmap(m_lblPicBig->text()));
    m_picBig->show();
    // The small icon is written for its path alone; the dialog doesn't display it.
    m_lblPicSmall->setText(salvaIcona(16, file));
}

} // namespace qvr
