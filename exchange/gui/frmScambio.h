#pragma once
// The progress windows of the league export ("Esportazione lega"), the league import
// ("Importazione Lega"), the backup ("Esecuzione Backup") and the restore ("Esecuzione
// Restore"), and the archive sharing window of the import ("Condivisione Archivio
// Giocatori").
#include "common/gui/GenericDialog.h"
#include "exchange/gui/FinestraScambio.h"
#include "common/gui/WidgetsFwd.h"

#include <optional>

namespace qvr {

class frmEsportaLega : public FinestraScambio
{
    Q_OBJECT
public:
    frmEsportaLega(const QString &percorsoFile, bool documenti, SmartDialogs &posizioni, ui::Ui &ui,
                   QWidget *parent = nullptr);
};

class frmImportaLega : public FinestraScambio
{
    Q_OBJECT
public:
    frmImportaLega(const QString &percorsoFile, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);
};

class frmBackup : public FinestraScambio
{
    Q_OBJECT
public:
    frmBackup(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);
};

class frmRestore : public FinestraScambio
{
    Q_OBJECT
public:
    frmRestore(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);
};

class frmImportaLegaSelez : public GenericDialog
{
    Q_OBJECT
public:
    frmImportaLegaSelez(const QString &nomeArchivio, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    // Shows the window modally: 0 to 3 after OK, nullopt when closed otherwise.
    std::optional<int> chiedi();
    QRadioButton *opt(int i) const { return m_opt[i]; }

protected:
    // OK alone: Esc, as the close command, leaves without a choice.
    void reject() override { annulla(); }

private:
    void scegli(int i);

    QRadioButton *m_opt[4];
    QGroupBox *m_fra[4];
};

} // namespace qvr
