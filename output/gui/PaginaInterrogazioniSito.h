#pragma once
// Page 4 of the site wizard: the saved statistics queries on disk and the ones the league's
// site publishes (table SitoQuery, written at once inside the wizard's transaction).
#include "db/records/cSito.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>
#include <QWidget>

namespace qvr {

class LeagueDb;
namespace ui {
class Ui;
}

class PaginaInterrogazioniSito : public QWidget
{
public:
    PaginaInterrogazioniSito(LeagueDb &lega, ui::Ui &ui, QString cartellaDati, QWidget *parent = nullptr);

    // At the wizard's load, inside its transaction.
    void CaricaQueryDisponibili();
    void CaricaQueryPubblicate();
    void MostraDescrizioneQuery(QString nome);

    QComboBox *cmbQuery;
    QPlainTextEdit *txtDescQuery;
    QListWidget *lstQuery;
    QCheckBox *chkRigeneraStats;
    QPushButton *btnAddSquadra;
    QPushButton *btnAddTutte;
    QPushButton *btnRimSquadra;
    QPushButton *btnRimTutti;

private:
    QString cartellaQuery() const;
    // The saved query's settings file; empty for a name that is not a bare file name.
    QString fileQuery(const QString &nome) const;
    void aggiungi(const QString &nome);
    void aggiungiScelta();
    void aggiungiTutte();
    void rimuoviScelta();
    void rimuoviTutte();

    LeagueDb &m_lega;
    ui::Ui &m_ui;
    QString m_cartellaDati;
    QList<cSitoQuery> m_pubblicate;
};

} // namespace qvr
