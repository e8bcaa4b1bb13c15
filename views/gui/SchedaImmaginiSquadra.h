#pragma once
// The "&Immagini" page of the team window: the pictures and photos linked to the team shown,
// as a horizontal strip of slots in the order the user chooses, and the commands that add,
// caption, move and remove them. A picture is a document of the league file (category
// "Immagini") whose Squadra_ID is the team's; its slot shows the file it was added from while
// that file is unchanged, else a copy of the stored content.
//
// The team window creates one page for its lifetime and calls, in its refresh order:
//   - carica(id, name): the full refresh's last step (enables btnAddImmagine; the window
//     holds the hourglass around its whole refresh);
//   - ricarica(id, name): the reload after a restore (no hourglass, btnAddImmagine left as it
//     is, so a restored window keeps it disabled until its first full refresh);
//   - rinominaSquadra(name): after the team data dialog;
//   - AggiornaScorrimentoImmagini(): on the window's resize (the page also follows its own).
// Team 0 (an empty team combo) shows no picture and offers no adding.
#include "common/Compression.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QImage;

namespace qvr {

class LeagueDb;
class SmartDialogs;
struct cDocumento;

class SchedaImmaginiSquadra : public QWidget
{
public:
    // `posizioni`: where the caption box's placement is remembered (none: nowhere).
    // `cartellaProgramma`: where the program's own 7za lies, for stored copies packed by 7z.
    SchedaImmaginiSquadra(LeagueDb &lega, SmartDialogs *posizioni, const QString &cartellaProgramma,
                          QWidget *parent = nullptr);
    ~SchedaImmaginiSquadra() override;

    void carica(qint32 idSquadra, const QString &nomeSquadra);
    void ricarica(qint32 idSquadra, const QString &nomeSquadra);
    // The team shown was renamed: the pictures added from now on carry the new name.
    void rinominaSquadra(const QString &nomeSquadra) { m_nomeSquadra = nomeSquadra; }
    void AggiornaScorrimentoImmagini();

    qint32 idSquadra() const { return m_idSquadra; }
    // The slots shown, 1 to numeroSlot(); their controls are named "picImg1", "lblImg1", ...
    int numeroSlot() const { return int(m_slot.size()); }
    QPushButton *btnAddImmagine() const { return m_btnAddImmagine; }
    QWidget *picContainer() const { return m_picContainer; }
    QScrollBar *hsc() const { return m_hsc; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    struct Slot
    {
        QLabel *picImg = nullptr;
        QLabel *lblImg = nullptr;
        QPushButton *btnRimImmagine = nullptr;
        QPushButton *btnImmDx = nullptr;
        QPushButton *btnImmSx = nullptr;
        QLineEdit *txtIDDocumento = nullptr;
        QPushButton *btnModImmagine = nullptr;
        // The seven in the order they are made and removed.
        QList<QWidget *> controlli() const;
    };

    void mostraSquadra(qint32 idSquadra, const QString &nomeSquadra);
    void CaricaImmaginiSquadra();
    void DimensionaStrisciaImmagini();
    void AggiornaBarraImmagini();
    void creaSlot(int k);
    void rimuoviSlot(int restano);
    // Paints the document's picture into the slot's frame; false when its stored copy is
    // missing (the frame is left empty, as for a file that is no readable picture).
    bool mostraImmagine(const cDocumento &documento, QLabel *cornice);
    void DisegnaImmagineAdattata(const QImage &immagine, QLabel *cornice);
    qint32 documentoSlot(int k) const;
    bool leggiDocumento(qint32 id, cDocumento &d);

    // The commands.
    void aggiungiImmagine();
    void modificaDescrizione(int k);
    void sposta(int k, int verso);
    void rimuovi(int k);

    LeagueDb &m_lega;
    std::unique_ptr<SmartDialogs> m_posizioniProprie; // when the window remembers nothing
    SmartDialogs &m_posizioni;
    Compressione m_compressione;
    qint32 m_idSquadra = 0;
    QString m_nomeSquadra;
    QString m_ultimaCartella; // the folder of the last picture chosen in this window

    QFrame *m_picC;
    QWidget *m_picContainer;
    QScrollBar *m_hsc;
    QPushButton *m_btnAddImmagine;
    QList<Slot> m_slot; // slot k is m_slot[k - 1]
};

} // namespace qvr
