#pragma once
// "Impostazioni Lega": a new league's settings (txtIDLega -2: OK creates its files, or an old
// league is continued into the new season), or the open league's (-1, after txtNL and txtS:
// OK stores them; "Rinomina" and "Mod" give it a new name or season and a new file name in
// txtRenameOld and txtRenameNew, for the main window to rename the file). Writing txtIDLega
// loads, so the caller writes it last.
//
// The window holds one transaction level from its making: OK in the settings mode, a rename
// and a season change commit it; Annulla, Esc and closing roll it back; a creation or a
// continuation rolls it back before it closes the open league. A write that fails closes the
// window as Annulla. txtRetval reads "1" after a league was created or continued.
#include "common/gui/GenericDialog.h"
#include "db/records/cLega.h"
#include "league/LeagueSetup.h"
#include "league/LivelloComando.h"
#include "common/gui/WidgetsFwd.h"

#include <QHash>

#include <functional>
#include <memory>

namespace qvr {

class LeagueDb;

// What the continuation of an old league hands to the season continuation.
struct ContinuazioneLega
{
    QString fileLega;          // the old league's files as the league list keeps them
    QString fileArchivio;
    QString nuovoFileLega;     // bare names
    QString nuovoFileArchivio;
    QString nome;              // the old league's name
    QString nomeArchivio;      // the archive chosen
    qint16 stagione = 0;       // the new season
    qint16 anno = 0;           // the new archive year
};

class frmSetupLega : public GenericDialog
{
    Q_OBJECT
public:
    frmSetupLega(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);
    ~frmSetupLega() override;

    bool livelloAperto() const { return m_senzaLega || (m_livello && m_livello->aperto()); }
    QLineEdit *txtIDLega() const { return m_txtIDLega; }
    QLineEdit *txtNL() const { return m_txtNL; }
    QLineEdit *txtS() const { return m_txtS; }
    QLineEdit *txtRetval() const { return m_txtRetval; }
    QLineEdit *txtRenameOld() const { return m_txtRenameOld; }
    QLineEdit *txtRenameNew() const { return m_txtRenameNew; }
    // Set when the league was made by continuing an old one.
    bool daContinuazione() const { return m_daContinuazione; }

    // The season continuation (history and continuation jobs): with the open league closed
    // and the window's level rolled back, true when the new league's files were made. While
    // it is empty "Continua lega" stays disabled.
    std::function<bool(const ContinuazioneLega &)> ContinuaLega;
    // The day the new league's defaults are taken from.
    QDate oggi = QDate::currentDate();

protected:
    void annullamento() override;

private:
    template <class T>
    T *c(const char *nome) const
    {
        return qobject_cast<T *>(m_controlli.value(QLatin1String(nome)));
    }
    void creaAutomatico(QWidget *p);
    void creaGenerale(QWidget *p);
    void creaRose(QWidget *p);
    void creaCrediti(QWidget *p);
    void collega();
    void carica();
    void MostraDatiLega();
    void aggiornaArchivi();
    void contatore(const char *nome, int passo, int minimo, int massimo);
    ControlliLega controlli() const;
    void onOk();
    void onCopiaLega();
    void onRinomina(bool stagione);
    void onPreset(bool granPremio);
    void chiudiComeAnnulla();

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    std::unique_ptr<LivelloComando> m_livello;
    QHash<QString, QWidget *> m_controlli;
    cLega m_lega;
    qint16 m_anno = 0;
    bool m_daContinuazione = false;
    // With no league open there is nothing to hold a level on: a new league writes only files.
    bool m_senzaLega = false;

    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_txtIDLega, *m_txtNL, *m_txtS, *m_txtRetval, *m_txtRenameOld, *m_txtRenameNew;
};

// The league settings window for a new league: what it created.
struct EsitoFinestraNuovaLega
{
    bool creata = false;
    bool daContinuazione = false;
};
EsitoFinestraNuovaLega MostraNuovaLega(LeagueDb &db, SmartDialogs &placement,
                                       const std::function<bool(const ContinuazioneLega &)> &continua, QWidget *parent);
// The open league's settings window: true when a new name or season was committed.
bool MostraImpostazioniLega(LeagueDb &db, SmartDialogs &placement, QWidget *parent);

} // namespace qvr
