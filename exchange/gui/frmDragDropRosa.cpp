#include "exchange/gui/frmDragDropRosa.h"

#include "exchange/gui/DelegatiImportaTesto.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kNonTrovato = QStringLiteral("-- NON TROVATO --");

enum ColonnaRosa { cRuolo = 0, cTesto = 1, cGiocatore = 2, cCrediti = 3, cContratto = 4 };

} // namespace THIS_FILE
} // namespace

frmDragDropRosa::frmDragDropRosa(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : frmImportaTesto(QStringLiteral("frmDragDropRosa"), QStringLiteral("Drag & Drop Rosa"), testo::Finestra::Rosa,
                      {QStringLiteral("Ruolo"), QStringLiteral("Nome"), QStringLiteral("Crediti"), QStringLiteral("Contratto")},
                      QStringLiteral("Il risultato dell'importazione è questa rosa. Alcuni giocatori potrebbero non essere stati "
                                     "riconosciuti (sceglili dalla casella). Correggi eventuali errori di crediti, ruolo o "
                                     "contratto."),
                      db, posizioni, ui, parent)
{
    grdRosa->setHorizontalHeaderLabels({QStringLiteral("R"), QStringLiteral("Testo"), QStringLiteral("Giocatore"),
                                        QStringLiteral("$Acq"), QStringLiteral("Con")});
    grdRosa->setColumnWidth(THIS_FILE::cRuolo, 50);
    grdRosa->setColumnWidth(THIS_FILE::cTesto, 140);
    grdRosa->setColumnWidth(THIS_FILE::cGiocatore, 230);
    grdRosa->setColumnWidth(THIS_FILE::cCrediti, 70);
    grdRosa->setColumnWidth(THIS_FILE::cContratto, 70);
    grdRosa->setItemDelegateForColumn(
        THIS_FILE::cRuolo, new DelegatoElenco({QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("A")},
                                   QString(), grdRosa));
    grdRosa->setItemDelegateForColumn(THIS_FILE::cGiocatore, new DelegatoElenco(m_giocatori.voci, THIS_FILE::kNonTrovato, grdRosa));
    grdRosa->setItemDelegateForColumn(
        THIS_FILE::cCrediti, new DelegatoNumero(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), grdRosa));
    grdRosa->setItemDelegateForColumn(
        THIS_FILE::cContratto, new DelegatoNumero(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), grdRosa));
    chkResetta = named(new QCheckBox(QStringLiteral("Elimina tutti i giocatori dalla rosa attuale"), m_pagina2), "chkResetta");
    static_cast<QVBoxLayout *>(m_pagina2->layout())->addWidget(chkResetta);
}

QString frmDragDropRosa::riempiGriglia(const testo::LetturaTesto &lettura, const testo::SceltaCampi &scelta)
{
    QString errore;
    const auto righe = testo::RigheRosa(m_db, lettura, scelta, m_giocatori, errore);
    if (!righe)
        return errore;
    riempi(int(righe->size()), [&](int i) {
        const testo::RigaRosa &r = (*righe)[i];
        cellaElenco(i, THIS_FILE::cRuolo, r.ruolo);
        cellaTesto(i, THIS_FILE::cTesto, r.testo);
        segna(cellaElenco(i, THIS_FILE::cGiocatore, r.voce), r.tipo);
        cellaNumero(i, THIS_FILE::cCrediti, r.crediti);
        cellaNumero(i, THIS_FILE::cContratto, r.contratto);
    });
    return {};
}

bool frmDragDropRosa::righeSenzaGiocatore() const
{
    for (int i = 0; i < grdRosa->rowCount(); ++i)
        if (scelta(i, THIS_FILE::cGiocatore) < 0)
            return true;
    return false;
}

QList<frmDragDropRosa::Riga> frmDragDropRosa::righe() const
{
    QList<Riga> righe;
    for (int i = 0; i < grdRosa->rowCount(); ++i) {
        const int giocatore = scelta(i, THIS_FILE::cGiocatore);
        Riga r;
        r.ruolo = scelta(i, THIS_FILE::cRuolo) + 1;
        r.idGiocatore = giocatore >= 0 ? m_giocatori.ids.value(giocatore + 1) : 0;
        r.giocatore = giocatore >= 0 ? m_giocatori.voci.value(giocatore) : grdRosa->item(i, THIS_FILE::cTesto)->text();
        r.crediti = qint32(numero(i, THIS_FILE::cCrediti));
        r.contratto = qint16(numero(i, THIS_FILE::cContratto));
        righe.append(r);
    }
    return righe;
}

} // namespace qvr

// The window library may have been configured before this header existed.
#include "moc_frmDragDropRosa.cpp"
