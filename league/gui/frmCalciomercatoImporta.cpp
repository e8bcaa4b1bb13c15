// The market window's team import: the roster of a team of another league file of the data
// folder, sought by name in this archive, replaces the selected team's roster.
#include "league/gui/frmCalciomercato.h"

#include "common/MouseInAttesa.h"
#include "common/gui/frmSelezione.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/SerieARecords.h"
#include "db/teams/OtherLeagueFile.h"
#include "league/MarketImport.h"
#include "league/gui/frmImpRosa.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qvr {

namespace {
namespace THIS_FILE {

// One of the entries, or nothing after Annulla.
std::optional<qint32> scegli(SmartDialogs &posizioni, ui::Ui &ui, QWidget *padre, const QString &titolo,
                             const QString &testo, const QList<std::pair<QString, qint32>> &voci)
{
    // Each entry pairs the text shown with the number handed back. The callers pass list positions
    // as that number, so the answer indexes their own list directly.
    DomandaSelezione domanda;
    domanda.titolo = titolo;
    domanda.richiesta = testo;
    for (const auto &[voce, dato] : voci)
        domanda.voci.append({voce, dato});
    return ScegliVoce(posizioni, ui, padre, domanda);
}

} // namespace THIS_FILE
} // namespace

// Works in three stages: choose the league and team, copy what is needed out of the other league's
// file, then confirm in frmImpRosa. RegistraImportazione at the end is the one call here that
// writes the import; each return before it leaves the selected team alone.
void frmCalciomercato::ImportaSquadra()
{
    ui::Ui &ui = m_db.ui();
    if (cmbSq->currentIndex() < 0)
        return;
    // The choosing boxes' buttons leave the hourglass on when they close: it goes when this
    // ends.
    MouseInAttesa attesa(ui);
    if (!ui.askYesNo(QStringLiteral("ATTENZIONE: importando una squadra verrà eliminata completamente la rosa della "
                                    "squadra attualmente selezionata. Vuoi continuare?")))
        return;
    const QList<InfoLega> elenco = m_db.ElencoLeghe();
    QList<std::pair<QString, qint32>> leghe;
    // Element 0 holds no league, and the open league is skipped. With leagues 1 to 3 and 2 open,
    // the box offers 1 and 3, and choosing the second entry gives back 3, not its position in the
    // box.
    for (qsizetype i = 1; i < elenco.size(); ++i)
        if (i != m_db.IndiceLegaCorrente())
            leghe.append({elenco[i].Nome.trimmed() + QStringLiteral(" [") + QString::number(elenco[i].Stagione) + u':'
                              + QString::number(elenco[i].AnnoArchivio) + u']',
                          qint32(i)});
    const std::optional<qint32> lega = THIS_FILE::scegli(m_posizioni, ui, this, QStringLiteral("Selezione Lega"),
                                              QStringLiteral("Seleziona la lega da cui vuoi importare la squadra."), leghe);
    // The range test covers more than Annulla: the number is about to index elenco, where 0 is not
    // a league.
    if (!lega || *lega < 1 || *lega >= elenco.size())
        return;

    // These are declared outside the try because the dialog and the final write still need them
    // after the other league has been closed.
    cFantasquadra altraSquadra;
    QList<RigaRosa> altraRosa;
    RosaImportata rosa;
    QList<GiocatoreRuolo> archivio;
    try {
        // A local of the try block, so it is destroyed on every way out, including the early
        // returns and a DaoError.
        LegaTemp altra(m_db);
        altra.ApriLegaTemp(elenco[*lega].FileLega);
        QList<cFantasquadra> squadre;
        altra.LeggiFantasquadreTemp(squadre);
        // Element 0 is unused, so a list of one element means no teams at all.
        if (squadre.size() < 2) {
            ui.exclamation(QStringLiteral("La lega scelta non ha squadre da importare."));
            return;
        }
        // A league with a single team (size 2) takes position 1 without asking.
        qint32 posizione = 1;
        if (squadre.size() > 2) {
            QList<std::pair<QString, qint32>> voci;
            for (qsizetype i = 1; i < squadre.size(); ++i)
                voci.append({squadre[i].Nome, qint32(i)});
            const std::optional<qint32> scelta =
                THIS_FILE::scegli(m_posizioni, ui, this, QStringLiteral("Selezione squadra"),
                       QStringLiteral("Seleziona la fantasquadra che vuoi importare."), voci);
            if (!scelta || *scelta < 1 || *scelta >= squadre.size())
                return;
            posizione = *scelta;
        }
        altraSquadra = squadre[posizione];
        altra.LeggiRosaTemp(altraSquadra.ID, altraRosa);
        // The team and its roster are already copied out here. The two calls that follow work on
        // m_db, the open league's archive.
        altra.ChiudiLegaTemp();
        rosa = SmistaRosaDaImportare(m_db, altraRosa);
        ListaGiocatoriRuoli(m_db, archivio);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("ImportaSquadra"));
        return;
    }

    // The team keeps its roster until the dialog's OK: a cancelled import changes nothing.
    frmImpRosa d(ui, m_regole, rosa, archivio, this);
    if (d.exec() != QDialog::Accepted)
        return;
    repaint();
    // The other team's own data goes along only when its box is ticked; nullopt means that the
    // roster alone is imported.
    const std::optional<cFantasquadra> dati =
        d.chkAncheDatiSquadra->isChecked() ? std::optional<cFantasquadra>(altraSquadra) : std::nullopt;
    const bool fatto = RegistraImportazione(m_db, idSquadraCorrente(), d.scelti(), d.optDecrementa->isChecked(), dati);
    if (fatto) {
        // The position is noted before CaricaSquadre reloads the teams and is set again
        // afterwards, so the window stays on the team that received the roster.
        const int indice = cmbSq->currentIndex();
        CaricaSquadre();
        cmbSq->setCurrentIndex(indice);
        AggiornaGrigliaCeduti();
        AggiornaGrigliaInfortunati();
        modificato();
        AggiornaBarra();
        AggiornaListaLiberi();
    }
}

} // namespace qvr
