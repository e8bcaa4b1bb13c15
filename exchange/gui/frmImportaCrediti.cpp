#include "exchange/gui/frmImportaCrediti.h"

#include "exchange/gui/DelegatiImportaTesto.h"
#include "matchday/gui/frmEdSqA.h"

#include <QTableWidget>

#include <memory>

namespace qvr {

namespace {
namespace THIS_FILE {

enum ColonnaCrediti { cCreditiRuolo = 0, cCreditiTesto = 1, cCreditiGiocatore = 2, cCodice = 3, cFantamiliardi = 4 };

} // namespace THIS_FILE
} // namespace

frmImportaCrediti::frmImportaCrediti(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : frmImportaTesto(QStringLiteral("frmImportaCrediti"), QStringLiteral("Importazione Crediti"), testo::Finestra::Crediti,
                      {QStringLiteral("Ruolo"), QStringLiteral("Codice"), QStringLiteral("Nome"), QStringLiteral("Fantamiliardi")},
                      QStringLiteral("Il risultato dell'importazione è questa rosa. Alcuni giocatori potrebbero non essere stati "
                                     "riconosciuti (sceglili dalla casella). Correggi eventuali errori di ruolo o fantamiliardi."),
                      db, posizioni, ui, parent)
{
    grdRosa->setHorizontalHeaderLabels({QStringLiteral("R"), QStringLiteral("Testo"), QStringLiteral("Giocatore"),
                                        QStringLiteral("Cod"), QStringLiteral("Fmld")});
    grdRosa->setColumnWidth(THIS_FILE::cCreditiRuolo, 50);
    grdRosa->setColumnWidth(THIS_FILE::cCreditiTesto, 140);
    grdRosa->setColumnWidth(THIS_FILE::cCreditiGiocatore, 230);
    grdRosa->setColumnWidth(THIS_FILE::cCodice, 70);
    grdRosa->setColumnWidth(THIS_FILE::cFantamiliardi, 60);
    grdRosa->setItemDelegateForColumn(
        THIS_FILE::cCreditiRuolo,
        new DelegatoElenco({QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("A")},
                           QString(), grdRosa));
    // Entry 0 is the choice of no player.
    grdRosa->setItemDelegateForColumn(
        THIS_FILE::cCreditiGiocatore, new DelegatoElenco(QStringList{QStringLiteral("-- NON TROVATO --")} + m_giocatori.voci,
                                              QString(), grdRosa));
    grdRosa->setItemDelegateForColumn(THIS_FILE::cFantamiliardi, new DelegatoNumero(0, 255, grdRosa));
}

QString frmImportaCrediti::riempiGriglia(const testo::LetturaTesto &lettura, const testo::SceltaCampi &scelta)
{
    QString errore;
    const auto righe = testo::RigheCrediti(m_db, lettura, scelta, m_giocatori, errore);
    if (!righe)
        return errore;
    riempi(int(righe->size()), [&](int i) {
        const testo::RigaCrediti &r = (*righe)[i];
        QTableWidgetItem *ruolo = cellaElenco(i, THIS_FILE::cCreditiRuolo, r.ruolo);
        if (r.ruoloSegnato)
            segna(ruolo, testo::Abbinamento::Approssimato);
        cellaTesto(i, THIS_FILE::cCreditiTesto, r.testo);
        QTableWidgetItem *g = cellaElenco(i, THIS_FILE::cCreditiGiocatore, r.voce);
        if (r.tipo == testo::Abbinamento::Approssimato)
            segna(g, r.tipo);
        else if (r.voce == 0 && !r.testo.isEmpty())
            segna(g, testo::Abbinamento::Esatto);
        cellaTesto(i, THIS_FILE::cCodice, r.codice);
        cellaNumero(i, THIS_FILE::cFantamiliardi, r.fantamiliardi);
    });
    return {};
}

bool frmImportaCrediti::righeSenzaGiocatore() const
{
    for (int i = 0; i < grdRosa->rowCount(); ++i)
        if (scelta(i, THIS_FILE::cCreditiGiocatore) <= 0)
            return true;
    return false;
}

QList<PrezzoRuolo> frmImportaCrediti::righe() const
{
    QList<PrezzoRuolo> righe;
    for (int i = 0; i < grdRosa->rowCount(); ++i) {
        PrezzoRuolo r;
        r.ruolo = scelta(i, THIS_FILE::cCreditiRuolo) + 1;
        r.idGiocatore = m_giocatori.ids.value(scelta(i, THIS_FILE::cCreditiGiocatore));
        r.costo = int(numero(i, THIS_FILE::cFantamiliardi));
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
