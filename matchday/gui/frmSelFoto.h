#pragma once
// "Selezione foto giocatore": a player's photo as a picture file of the data folder's "foto"
// folder, as a bitmap of a library there, or none. The caller writes the current reference
// into txtIDString (which sets the window up), the player's name into lblGioc, shows it and,
// once OK closed it, takes txtIDString. A reference longer than the 60 characters
// of the player's field is refused by OK.
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <QStringList>

namespace qvr {

class frmSelFoto : public FinestraArchivio
{
    Q_OBJECT
public:
    // `codice`: the player's code, for the previews.
    frmSelFoto(const QString &cartellaDati, qint32 codice, SmartDialogs &posizioni, ui::Ui &ui,
               QWidget *parent = nullptr);

    QRadioButton *optNoFoto;
    QRadioButton *optIma;
    QRadioButton *optRis;
    QGroupBox *fraIma;
    QListWidget *lstImg;
    QGroupBox *fraRis;
    QListWidget *lstRis;
    QLineEdit *txtIDRis;
    QPushButton *btnCaricaRis;
    QLabel *picContainerFoto;
    QLabel *picFoto;
    QLabel *lblGioc;
    QLineEdit *txtIDString;

protected:
    bool confermabile() override;

private:
    void riferimentoCambiato();
    void sceltaOpzione();
    void anteprima();
    void leggiCartella(QListWidget *lista, const QStringList &modelli);

    QString m_cartellaFoto;
    qint32 m_codice;
    QString m_cartellaDati;
};

} // namespace qvr
