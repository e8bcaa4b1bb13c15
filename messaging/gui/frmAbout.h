#pragma once
// "Informazioni su ...": title, version, the maker's contact block, the support block and
// the beta testers, whose names show their message when clicked. "&System Info..." starts the
// system-information program (StartSysInfo).
#include "messaging/InformazioniSistema.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>
#include <QMap>

#include <functional>

namespace qvr {

class SmartDialogs;
namespace ui {
class Ui;
}

struct DatiInformazioni
{
    int versioneMaggiore = 0, versioneMinore = 0, revisione = 0;
    IndirizziInformazioni indirizzi;
};

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    frmAbout(const DatiInformazioni &dati, const registry::Registry &registro, ui::Ui &ui, SmartDialogs *posizioni,
             QWidget *parent = nullptr);
    ~frmAbout() override;

    // Opens an address (mailto: or web) on the desktop; starts a command line without waiting.
    std::function<void(const QString &)> apriIndirizzo;
    std::function<bool(const QString &)> avviaProgramma;

    void StartSysInfo();
    // What clicking entry `indice` of lblDescription does.
    void cliccaDescrizione(int indice);

    // The contributors' messages by their entry's index.
    static const QMap<int, QString> &MessaggiCollaboratori();

    QLabel *lblTitle;
    QLabel *lblVersion;
    QMap<int, QLabel *> lblDescription;
    QPushButton *cmdSysInfo;
    QPushButton *cmdOk;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    const registry::Registry &m_registro;
    ui::Ui &m_ui;
    SmartDialogs *m_posizioni;
    IndirizziInformazioni m_indirizzi;
};

} // namespace qvr
