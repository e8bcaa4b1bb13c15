#include "exchange/gui/frmImportaCrediti.h"

#include "matchday/gui/frmEdSqA.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

namespace qvr {

frmImportaCrediti::frmImportaCrediti(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : frmImportaTesto(QStringLiteral("frmImportaCrediti"), QStringLiteral("Importazione Crediti"), testo::Finestra::Crediti,
                      {QStringLiteral("Ruolo"), QStringLiteral("Codice"), QStringLiteral("Nome"), QStringLiteral("Fantamiliardi")},
                      QStringLiteral("Il risultato dell'importazione è questa rosa. Alcuni giocatori potrebbero non essere stati "
                                     "riconosciuti (sceglili dalla casella). Correggi eventuali errori di ruolo o fantamiliardi."),
                      db, posizioni, ui, parent)
{
    grdRosa->setHorizontalHeaderLabels({QStringLiteral("R"), QStringLiteral("Testo"), QStringLiteral("Giocatore"),
                                        QStringLiteral("Cod"), QStringLiteral("Fmld")});
    grdRosa->setColumnWidth(0, 50);
    grdRosa->setColumnWidth(1, 140);
    grdRosa->setColumnWidth(2, 230);
    grdRosa->setColumnWidth(3, 70);
    grdRosa->setColumnWidth(4, 60);
}

QString frmImportaCrediti::riempiGriglia(const testo::LetturaTesto &lettura, const testo::SceltaCampi &scelta)
{
    QString errore;
    const auto righe = testo::RigheCrediti(m_db, lettura, scelta, m_giocatori, errore);
    if (!righe)
        return errore;
    grdRosa->setRowCount(0);
    grdRosa->setRowCount(int(righe->size()));
    const QStringList voci = QStringList{QStringLiteral("-- NON TROVATO --")} + m_giocatori.voci;
    for (int i = 0; i < righe->size(); ++i) {
        const testo::RigaCrediti &r = (*righe)[i];
        QComboBox *ruolo = cellaElenco(i, 0, {QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("A")}, r.ruolo);
        if (r.ruoloSegnato)
            segna(ruolo, testo::Abbinamento::Approssimato);
        auto *t = new QTableWidgetItem(r.testo);
        t->setFlags(t->flags() & ~Qt::ItemIsEditable);
        grdRosa->setItem(i, 1, t);
        QComboBox *g = cellaElenco(i, 2, voci, r.voce);
        if (r.tipo == testo::Abbinamento::Approssimato)
            segna(g, r.tipo);
        else if (r.voce == 0 && !r.testo.isEmpty())
            segna(g, testo::Abbinamento::Esatto);
        auto *c = new QTableWidgetItem(r.codice);
        c->setFlags(c->flags() & ~Qt::ItemIsEditable);
        grdRosa->setItem(i, 3, c);
        auto *f = new QSpinBox(grdRosa);
        f->setRange(0, 255);
        f->setValue(r.fantamiliardi);
        grdRosa->setCellWidget(i, 4, f);
    }
    return {};
}

bool frmImportaCrediti::righeSenzaGiocatore() const
{
    for (int i = 0; i < grdRosa->rowCount(); ++i)
        if (static_cast<QComboBox *>(grdRosa->cellWidget(i, 2))->currentIndex() <= 0)
            return true;
    return false;
}

QList<PrezzoRuolo> frmImportaCrediti::righe() const
{
    QList<PrezzoRuolo> righe;
    for (int i = 0; i < grdRosa->rowCount(); ++i) {
        PrezzoRuolo r;
        r.ruolo = static_cast<QComboBox *>(grdRosa->cellWidget(i, 0))->currentIndex() + 1;
        r.idGiocatore = m_giocatori.ids.value(static_cast<QComboBox *>(grdRosa->cellWidget(i, 2))->currentIndex());
        r.costo = static_cast<QSpinBox *>(grdRosa->cellWidget(i, 4))->value();
        righe.append(r);
    }
    return righe;
}

std::function<std::optional<QList<PrezzoRuolo>>(const QString &testo)>
ImportaCreditiDaTesto(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
{
    auto finestra = std::make_shared<std::unique_ptr<frmImportaCrediti>>();
    return [&db, &posizioni, &ui, parent, finestra](const QString &testo) -> std::optional<QList<PrezzoRuolo>> {
        if (!*finestra)
            *finestra = std::make_unique<frmImportaCrediti>(db, posizioni, ui, parent);
        if (!(*finestra)->esegui(testo))
            return std::nullopt;
        return (*finestra)->righe();
    };
}

} // namespace qvr

// The window library may have been configured before this header existed.
#include "moc_frmImportaCrediti.cpp"
