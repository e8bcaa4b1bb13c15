#pragma once
// "Continuazione lega": the progress window of the league continuation. The opener fills the
// hidden fields, shows it (esegui) and reads txtRetval ("True" or "False").
#include "exchange/continuation/ContinuazioneLega.h"
#include "exchange/gui/FinestraAvanzamento.h"
#include "common/gui/WidgetsFwd.h"

#include <array>

namespace qvr {

class DialogoAssociazione;
class LeagueDb;

class frmContinuazioneLega : public FinestraAvanzamento, private ProgressoContinuazione
{
    Q_OBJECT
public:
    frmContinuazioneLega(LeagueDb &db, DialogoAssociazione &associazione, SmartDialogs &placement, ui::Ui &ui,
                         QWidget *parent = nullptr);

    QLabel *Label1;
    std::array<QLabel *, 6> lblFase{};
    std::array<QLabel *, 6> imgFase{};
    QProgressBar *prc;
    QLineEdit *txtNomeFileA;
    QLineEdit *txtNomeFileLega;
    QLineEdit *txtNuovoNomeFileA;
    QLineEdit *txtNuovoNomeFileLega;
    QLineEdit *txtNome;
    QLineEdit *txtNomeArchivio;
    QLineEdit *txtStagione;
    QLineEdit *txtAnno;
    QLineEdit *txtRetval;

protected:
    void lavoro() override;

private:
    void evidenzia(int fase, bool evidenziata) override;
    void fatta(int fase) override;
    void aggiungi(int fase, const QString &testo) override;
    void barra(int valore) override;
    void massimo(int massimo) override;
    void suffisso(const QString &testo) override;
    void ridisegna() override;

    LeagueDb &m_db;
    DialogoAssociazione &m_associazione;
};

} // namespace qvr
