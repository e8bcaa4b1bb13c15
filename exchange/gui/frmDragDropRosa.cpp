#include "exchange/gui/frmDragDropRosa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace qvr {

namespace {

const QString kNonTrovato = QStringLiteral("-- NON TROVATO --");

QSpinBox *numero(QTableWidget *g, int riga, int colonna, int minimo, int massimo, int valore)
{
    auto *s = new QSpinBox(g);
    s->setRange(minimo, massimo);
    s->setValue(valore);
    g->setCellWidget(riga, colonna, s);
    return s;
}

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
    grdRosa->setColumnWidth(0, 50);
    grdRosa->setColumnWidth(1, 140);
    grdRosa->setColumnWidth(2, 230);
    grdRosa->setColumnWidth(3, 70);
    grdRosa->setColumnWidth(4, 70);
    chkResetta = named(new QCheckBox(QStringLiteral("Elimina tutti i giocatori dalla rosa attuale"), m_pagina2), "chkResetta");
    static_cast<QVBoxLayout *>(m_pagina2->layout())->addWidget(chkResetta);
}

QString frmDragDropRosa::riempiGriglia(const testo::LetturaTesto &lettura, const testo::SceltaCampi &scelta)
{
    QString errore;
    const auto righe = testo::RigheRosa(m_db, lettura, scelta, m_giocatori, errore);
    if (!righe)
        return errore;
    grdRosa->setRowCount(0);
    grdRosa->setRowCount(int(righe->size()));
    for (int i = 0; i < righe->size(); ++i) {
        const testo::RigaRosa &r = (*righe)[i];
        cellaElenco(i, 0, {QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("A")}, r.ruolo);
        auto *t = new QTableWidgetItem(r.testo);
        t->setFlags(t->flags() & ~Qt::ItemIsEditable);
        grdRosa->setItem(i, 1, t);
        QComboBox *g = cellaElenco(i, 2, m_giocatori.voci, r.voce);
        if (r.voce < 0)
            g->setPlaceholderText(kNonTrovato);
        segna(g, r.tipo);
        numero(grdRosa, i, 3, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), r.crediti);
        numero(grdRosa, i, 4, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), r.contratto);
    }
    return {};
}

bool frmDragDropRosa::righeSenzaGiocatore() const
{
    for (int i = 0; i < grdRosa->rowCount(); ++i)
        if (static_cast<QComboBox *>(grdRosa->cellWidget(i, 2))->currentIndex() < 0)
            return true;
    return false;
}

QList<frmDragDropRosa::Riga> frmDragDropRosa::righe() const
{
    QList<Riga> righe;
    for (int i = 0; i < grdRosa->rowCount(); ++i) {
        const auto *g = static_cast<QComboBox *>(grdRosa->cellWidget(i, 2));
        Riga r;
        r.ruolo = static_cast<QComboBox *>(grdRosa->cellWidget(i, 0))->currentIndex() + 1;
        r.idGiocatore = g->currentIndex() >= 0 ? m_giocatori.ids.value(g->currentIndex() + 1) : 0;
        r.giocatore = g->currentIndex() >= 0 ? g->currentText() : grdRosa->item(i, 1)->text();
        r.crediti = static_cast<QSpinBox *>(grdRosa->cellWidget(i, 3))->value();
        r.contratto = qint16(static_cast<QSpinBox *>(grdRosa->cellWidget(i, 4))->value());
        righe.append(r);
    }
    return righe;
}

} // namespace qvr

// The window library may have been configured before this header existed.
#include "moc_frmDragDropRosa.cpp"
