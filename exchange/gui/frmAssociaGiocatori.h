#pragma once
// "Associazione giocatori": every old player with a history row beside the new archive's
// player proposed for him, sure (dark blue) or to check (dark red, bold). The user confirms,
// corrects, sets absent ("-" in a drop-down), or removes rows; OK refuses while any row is
// still to check. The opener follows the protocol of DialogoAssociazione; AssociazioneQt
// does it with this window.
#include "exchange/continuation/CopiaStorico.h"
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <memory>

namespace qvr {

class SmartDialogs;
namespace grid {
class GridView;
}
namespace ui {
class Ui;
}

class frmAssociaGiocatori : public FinestraArchivio
{
    Q_OBJECT
public:
    frmAssociaGiocatori(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);
    ~frmAssociaGiocatori() override;

    // The opening protocol: the list of "-- ASSENTE --" and the candidates, the headers.
    void prepara(const CandidatiAssociazione &candidati);
    bool AggiungiRigaAssociazione(qint32 idVecchio, const QString &nomeVecchio, const QString &testoLista,
                                  const CandidatiAssociazione &candidati);
    // After the showing: one entry per grid row, nullopt for a removed row.
    QList<std::optional<CoppiaAssociata>> coppie() const;
    // Rows still to check.
    int daVerificare() const;

    QLabel *lblM;
    QListWidget *lstTutti;
    grid::GridView *grd;
    QPushButton *btnT;
    QPushButton *btnN;
    QPushButton *btnRimSel;
    QPushButton *btnRimNONSel;

protected:
    // The frame's close and Esc are the cancel button, question included.
    // OK waits for every row to be checked; Annulla asks whether to give the import up.
    bool confermabile() override;
    bool annullabile() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A row to check becomes sure; lblM goes down.
    void conferma(int riga);
    void spunta(bool tutte);
    void rimuovi(bool spuntate);
    void coloraSicura(int riga, bool sicura);

    QStringList m_voci;            // "-- ASSENTE --" and the list text's names
    QList<bool> m_daVerificare;    // by row, 1-based (0 unused)
};

// The association through the window: loaded by prepara, shown by mostra, unloaded after it.
class AssociazioneQt : public DialogoAssociazione
{
public:
    AssociazioneQt(SmartDialogs &placement, ui::Ui &ui, QWidget *parent);
    ~AssociazioneQt() override;
    void prepara(const CandidatiAssociazione &candidati) override;
    bool AggiungiRigaAssociazione(qint32 idVecchio, const QString &nomeVecchio, const QString &testoLista,
                                  const CandidatiAssociazione &candidati) override;
    std::optional<QList<std::optional<CoppiaAssociata>>> mostra(int daVerificare) override;

private:
    SmartDialogs &m_placement;
    ui::Ui &m_ui;
    QWidget *m_parent;
    std::unique_ptr<frmAssociaGiocatori> m_finestra;
};

} // namespace qvr
