#pragma once
// The quick loader's window: never shown, it owns the notification-area icon and its league
// menu `mnuLeghe` ("Avvia senza Leghe", a separator, one entry per league, a separator,
// "Esci"). The list and the starts are the QuickLoader's; the window only shows them.
#include "loader/ListaLeghe.h"

#include <QSystemTrayIcon>
#include <QWidget>

class QAction;
class QMenu;

namespace qvr::loader {

class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(QuickLoader &loader, QWidget *parent = nullptr);

    QMenu *menu() const { return m_menu; }
    QSystemTrayIcon *icona() const { return m_icona; }
    // The last message shown on the icon (empty: none), for the tests.
    const QString &ultimoMessaggio() const { return m_ultimoMessaggio; }

    // A press on the icon: the list is read again and the menu rebuilt.
    void Aggiorna();
    // Shows on the icon what the list's recoveries have to tell (see QuickLoader::Aggiorna);
    // the icon must be shown.
    void mostraAvvisi();

private:
    void costruisciMenuLeghe();
    void attivata(QSystemTrayIcon::ActivationReason motivo);
    void mostraEsito(const QString &messaggio);
    void esci();

    QuickLoader &m_loader;
    QMenu *m_menu = nullptr;
    QAction *m_avvia = nullptr;
    QAction *m_sep = nullptr;
    QList<QAction *> m_leghe;
    QSystemTrayIcon *m_icona = nullptr;
    QString m_ultimoMessaggio;
};

} // namespace qvr::loader
