#pragma once
// "Modifica calendario di A": the real championship's calendar in the open league's player
// archive. Matchdays 2k-1 and 2k stand side by side in band k of `grdCal`, each with a "Mod"
// button that edits its fixtures, results and played flag; `btnAgg` adds a matchday after the
// last (with every player's membership carried over), `btnRim` removes the last one and
// `btnImporta` imports a calendar file. Everything is written at once inside the window's
// transaction level: OK commits it (compacting the archive after an import), Annulla and any
// other close roll it back. The matchday dialog is matchday/gui/frmModGiornataDiA.
#include "matchday/archive/GiornataComposta.h"
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <QHash>
#include <QPair>

#include <functional>
#include <memory>
#include <optional>

namespace qvr {

class LeagueDb;
class LivelloComando;

namespace grid {
class GridView;
}

class frmCalendarioA : public FinestraArchivio
{
public:
    frmCalendarioA(LeagueDb &db, SmartDialogs &posizioni, const QString &cartellaProgramma, QWidget *parent = nullptr);
    ~frmCalendarioA() override;

    // The main window's command: the editor shown modally.
    static void mostra(LeagueDb &db, SmartDialogs &posizioni, const QString &cartellaProgramma, QWidget *parent);

    // Fills the whole grid from the archive.
    void CaricaCalendarioA();
    bool CalendarioImportato() const { return m_calendarioImportato; }
    // The matchday a grid cell's "Mod" button edits; 0 for any other cell.
    qint16 GiornataDelPulsante(int colonna, int riga) const { return m_pulsanti.value({colonna, riga}); }

    grid::GridView *grdCal;
    QPushButton *btnAgg;
    QPushButton *btnRim;
    QPushButton *btnImporta;
    QProgressBar *percbar;

protected:
    // OK commits the window's level (and compacts an archive a calendar was imported into);
    // Annulla rolls it back.
    bool confermabile() override;
    void annullamento() override;

private:
    void aggiungi();
    void modifica(int colonna, int riga);
    void rimuovi();
    void importa();
    // The block of matchday n, drawn again with its button.
    void blocco(int giornata, int squadre);

    LeagueDb &m_db;
    QString m_cartellaProgramma;
    std::unique_ptr<LivelloComando> m_livello;
    QHash<QPair<int, int>, qint16> m_pulsanti;
    bool m_calendarioImportato = false;
};

// The highest Serie A matchday: matchday numbers are bytes.
inline constexpr int kUltimaGiornataPossibile = 255;
QString AvvisoTroppeGiornate();
// The calendar file the import offers first: "CalendarioA", the archive's year and ".mdb" in
// the program folder.
QString FileCalendarioAPredefinito(LeagueDb &db, const QString &cartellaProgramma);

} // namespace qvr
