#pragma once
// "Impostazioni Archivio Giocatori": the open archive's header, its three grade sources'
// names, the special value's name and the series whose grade files it imports, with the
// archive's season and name shown. Opened by the main window's player-archive menu and by the
// download window. The window holds a transaction level from its opening to OK (commit) or
// Annulla and the close box (rollback); exec() it, nothing to read back.
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <array>
#include <memory>

namespace qvr {

class LeagueDb;
class LivelloComando;

class frmSetupSqA : public FinestraArchivio
{
    Q_OBJECT
public:
    frmSetupSqA(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);
    ~frmSetupSqA() override;

    // Element i - 1 is txtQ(i), named "txtQi".
    std::array<QLineEdit *, 3> txtQ{};
    QLineEdit *txtNomeSpeciale;
    QCheckBox *chkSerieA;
    QCheckBox *chkSerieB;
    QCheckBox *chkSerieC;
    QLabel *lblAnno;
    QLabel *lblNomeArchivio;

    // True once OK stored the header.
    bool salvato() const { return m_salvato; }

protected:
    // OK stores the header and commits the window's level; Annulla rolls it back.
    bool confermabile() override;
    void annullamento() override;

private:
    void CaricaNomiQuotidiani();

    LeagueDb &m_db;
    std::unique_ptr<LivelloComando> m_livello;
    bool m_salvato = false;
};

} // namespace qvr
