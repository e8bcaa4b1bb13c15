#pragma once
// "Schema competizione": one competition as a diagram of group boxes, group-of-groups frames
// and pass arrows, from which the structure is edited by hand.
//
// Contract with the caller: make the window (it begins one transaction level), write the
// competition's ID into txtIDCompetizione (which draws the scheme), show it modally, then read
// prcInc: above 0 when OK stored the scheme and regenerated the fixtures, 0 after Annulla or
// the close box (the level rolled back). Destroying it saves its placement and rolls back a
// level still open.
//
// Every command writes at once into the window's level, each in a level of its own nested in
// it; the group editor, the group-of-groups editor and the divisions dialog nest theirs too.
#include "league/SchemeGeometry.h"
#include "league/SchemeModel.h"
#include "league/gui/FinestreSchema.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

class QGraphicsView;

namespace qvr {

class LeagueDb;
class SchemaScena;
class SmartDialogs;

class frmCreazioneCompetizione : public QDialog
{
    Q_OBJECT
public:
    frmCreazioneCompetizione(LeagueDb &db, SmartDialogs &placement, FinestreSchema finestre,
                             QWidget *parent = nullptr);
    ~frmCreazioneCompetizione() override;

    QLineEdit *txtIDCompetizione() const { return m_txtIDCompetizione; }
    QLabel *lblNomeCOmp() const { return m_lblNomeCOmp; }
    QGraphicsView *picC() const { return m_picC; }
    SchemaScena &scena() const { return *m_scena; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QPushButton *btnNewGirone() const { return m_btnNewGirone; }
    QPushButton *btnNewGruppo() const { return m_btnNewGruppo; }
    QPushButton *btnDivisioni() const { return m_btnDivisioni; }
    QCheckBox *chkRetto() const { return m_chkRetto; }
    QLabel *Label1() const { return m_Label1; }
    QProgressBar *prcInc() const { return m_prcInc; }
    QProgressBar *EclipseBar1() const { return m_EclipseBar1; }

    // Reads the scheme of the competition in txtIDCompetizione and rebuilds the diagram; boxes
    // that exist keep their places.
    void CaricaSchema();
    const SchemaCompetizione &schema() const { return m_schema; }

    // The group editor of a box and the group-of-groups editor of a frame, as their folder and
    // button open them; the diagram is reloaded when they close.
    void ApriGirone(qint32 idGirone);
    void ApriGruppo(qint32 idGruppo);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void disegnaPassaggi();
    void onNewGirone();
    void onNewGruppo();
    void onDivisioni();
    void onOk();
    void onAnnulla();
    qint32 idCompetizione() const;

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    FinestreSchema m_finestre;
    bool m_livelloAperto = false;
    bool m_chiusura = false;
    SchemaCompetizione m_schema;
    IngressoDisegno m_ingresso;

    SchemaScena *m_scena;
    QLineEdit *m_txtIDCompetizione;
    QLabel *m_lblNomeCOmp;
    QGraphicsView *m_picC;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnNewGirone;
    QPushButton *m_btnNewGruppo;
    QPushButton *m_btnDivisioni;
    QPushButton *m_btnHelp;
    QCheckBox *m_chkRetto;
    QLabel *m_Label1;
    QProgressBar *m_prcInc;
    QProgressBar *m_EclipseBar1;
    QStatusBar *m_barraStato;
};

// The main window's command: the editor of the competition, shown modally over `parent`.
// True when OK stored the scheme (the caller then refreshes its commands and views).
bool MostraSchemaCompetizione(LeagueDb &db, SmartDialogs &placement, const FinestreSchema &finestre,
                              qint32 idCompetizione, QWidget *parent = nullptr);

} // namespace qvr
