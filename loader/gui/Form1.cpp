#include "loader/gui/Form1.h"

#include "common/gui/IconaProgramma.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace qvr::loader {

namespace {
namespace THIS_FILE {
const QString kTitolo = QStringLiteral("Quick Loader Quorvane");
} // namespace THIS_FILE
}

Form1::Form1(QuickLoader &loader, QWidget *parent)
    : QWidget(parent)
    , m_loader(loader)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(THIS_FILE::kTitolo);
    setWindowIcon(IconaProgramma());

    m_menu = new QMenu(QStringLiteral("Leghe"), this);
    m_menu->setObjectName(QStringLiteral("mnuLeghe"));
    m_avvia = m_menu->addAction(QStringLiteral("Avvia senza Leghe"));
    m_avvia->setObjectName(QStringLiteral("mnuAvvia"));
    m_menu->addSeparator()->setObjectName(QStringLiteral("sep1"));
    m_sep = m_menu->addSeparator();
    m_sep->setObjectName(QStringLiteral("sep"));
    QAction *esci = m_menu->addAction(QStringLiteral("Esci"));
    esci->setObjectName(QStringLiteral("mnuEsci"));

    connect(m_avvia, &QAction::triggered, this, [this] { mostraEsito(m_loader.AvviaSenzaLeghe()); });
    connect(esci, &QAction::triggered, this, &Form1::esci);

    m_icona = new QSystemTrayIcon(IconaProgramma(), this);
    m_icona->setToolTip(THIS_FILE::kTitolo);
    // The menu is read again each time it opens, whichever button opened it.
    m_icona->setContextMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &Form1::Aggiorna);
    connect(m_icona, &QSystemTrayIcon::activated, this, &Form1::attivata);

    m_loader.Aggiorna();
    costruisciMenuLeghe();
}

void Form1::Aggiorna()
{
    m_loader.Aggiorna();
    costruisciMenuLeghe();
    mostraAvvisi();
}

void Form1::mostraAvvisi()
{
    const QStringList avvisi = m_loader.prendiAvvisi();
    if (avvisi.isEmpty())
        return;
    m_ultimoMessaggio = avvisi.join(u'\n');
    m_icona->showMessage(THIS_FILE::kTitolo, m_ultimoMessaggio, QSystemTrayIcon::Information);
}

void Form1::costruisciMenuLeghe()
{
    for (QAction *azione : std::as_const(m_leghe))
        delete azione;
    m_leghe.clear();
    const QStringList didascalie = m_loader.didascalie();
    for (int i = 0; i < didascalie.size(); ++i) {
        auto *azione = new QAction(didascalie[i], m_menu);
        azione->setObjectName(QStringLiteral("mnuLista"));
        // The list position: the list is rebuilt with the menu, so the two stay in step.
        const int indice = i + 1;
        connect(azione, &QAction::triggered, this, [this, indice] { mostraEsito(m_loader.AvviaLega(indice)); });
        m_menu->insertAction(m_sep, azione);
        m_leghe.append(azione);
    }
}

void Form1::attivata(QSystemTrayIcon::ActivationReason motivo)
{
    // The right button opens the icon's own menu; the left one opens the same menu here.
    if (motivo == QSystemTrayIcon::Trigger)
        m_menu->popup(QCursor::pos());
}

void Form1::mostraEsito(const QString &messaggio)
{
    if (messaggio.isEmpty())
        return;
    m_ultimoMessaggio = messaggio;
    m_icona->showMessage(THIS_FILE::kTitolo, messaggio, QSystemTrayIcon::Warning);
}

void Form1::esci()
{
    m_icona->hide();
    QCoreApplication::exit(0);
}

} // namespace qvr::loader
