#pragma once
// The program's mail composer service: the entry procedures InviaEmailConAllegati and
// InviaMessaggio over the window frmSelIndirizzi, and the receiving of line-up messages.
// Each call builds the composer anew from the database, shows it modally, sends through
// InviaPosta and unloads it.
#include "messaging/Posta.h"
#include "messaging/gui/frmSelIndirizzi.h"

#include <functional>

class QWidget;

namespace qvr {

class Composizione : public ComposizionePosta
{
public:
    // `canale`: where the messages go. `proprietario`: the composer's owner window.
    Composizione(ServiziComposizione servizi, InvioPosta &canale, QWidget *proprietario);

    // Shows the composer modally; tests drive its controls instead.
    std::function<void(frmSelIndirizzi &)> mostra;

    bool InviaEmailConAllegati(QStringList &allegati, QString &oggetto, QString &testo) override;
    bool InviaMessaggio(QString &oggetto, QString &testo, bool modoFormazione = false) override;
    bool RiceviFormazioniEmail(qint16 giornata, const QString &cartella, bool soloNonLetti) override;

private:
    // Collects recipients, subject and text after OK; sends; deletes the composer's own files.
    bool invia(frmSelIndirizzi &finestra, QString &oggetto, QString &testo, QStringList *allegati,
               const QString &testoPrima);

    ServiziComposizione m_servizi;
    InvioPosta &m_canale;
    QWidget *m_proprietario;
};

} // namespace qvr
