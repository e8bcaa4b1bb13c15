#include "common/gui/VistaFinestra.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>

namespace qvr {

namespace {
namespace THIS_FILE {

QLineEdit *campoNascosto(QWidget *finestra, const QString &nome)
{
    auto *campo = new QLineEdit(finestra);
    campo->setObjectName(nome);
    campo->hide();
    return campo;
}

} // namespace THIS_FILE
} // namespace

VistaFinestra::VistaFinestra(const QString &tipo, const QString &formName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(formName);
    m_txtTipoFinestra = THIS_FILE::campoNascosto(this, QStringLiteral("txtTipoFinestra"));
    // The design value of the kind field is already the kind code.
    m_txtTipoFinestra->setText(tipo);
    m_txtStart = THIS_FILE::campoNascosto(this, QStringLiteral("txtStart"));
    m_txtReStart = THIS_FILE::campoNascosto(this, QStringLiteral("txtReStart"));
    m_txtID = THIS_FILE::campoNascosto(this, QStringLiteral("txtID"));
    m_txtLoadMagliette = THIS_FILE::campoNascosto(this, QStringLiteral("txtLoadMagliette"));
    m_txtSingolo = THIS_FILE::campoNascosto(this, QStringLiteral("txtSingolo"));
    m_chkLockEvents = new QCheckBox(this);
    m_chkLockEvents->setObjectName(QStringLiteral("chkLockEvents"));
    m_chkLockEvents->hide();
}

VistaFinestra::~VistaFinestra()
{
    // A view deleted without a close (its MDI frame or the main window going away) still
    // leaves the registry and the window list.
    m_inDistruzione = true;
    scarica();
}

qint32 VistaFinestra::numero() const
{
    bool ok = false;
    const qint32 n = m_tag.trimmed().toInt(&ok);
    return ok ? n : -1;
}

bool VistaFinestra::eventiBloccati() const
{
    return m_chkLockEvents->isChecked();
}

void VistaFinestra::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        scarica();
}

void VistaFinestra::scarica()
{
    if (m_scaricata)
        return;
    m_scaricata = true;
    if (m_allaChiusura)
        m_allaChiusura(*this);
}

} // namespace qvr
