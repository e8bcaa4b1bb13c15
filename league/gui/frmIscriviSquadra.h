#pragma once
// "Iscrivi squadra": a team to enrol in a group (one of this league's, offered in a list, or one
// of another league file through btnAltraLega), with its bonus/malus points and Serie A matchday
// of enrolment; or the two values of an existing enrolment. ChiediIscrizione shows it and
// returns the choice. The dialog itself writes only the cached copies of a team of another
// league and of its league's name, when that choice is confirmed.
#include "common/gui/GenericDialog.h"
#include "common/gui/frmSelezione.h"
#include "db/records/cFantasquadra.h"
#include "common/gui/WidgetsFwd.h"

#include <optional>

namespace qvr {

class LeagueDb;

struct DomandaIscrizione
{
    qint32 idGirone = 0;
    // This league's teams to offer, the first one chosen. With none, the box offers only a team
    // of another league.
    QList<VoceSelezione> squadre;
    // An enrolment being changed: its team's name shown in the list's place, no other league.
    std::optional<QString> iscritta;
    QString bonusMalus;
    // The matchday the box starts with; none: the one after the last played.
    std::optional<int> giornata;
    bool giornataModificabile = true;
};

struct RispostaIscrizione
{
    // The team chosen, of this league (idLega 0) or of another; 0 for an enrolment changed.
    qint32 idSquadra = 0;
    qint32 idLega = 0;
    QString bonusMalus;
    QString giornata;
};

class frmIscriviSquadra : public GenericDialog
{
    Q_OBJECT
public:
    frmIscriviSquadra(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr,
                      const DomandaIscrizione &domanda = {});

    // Once OK has hidden the box.
    RispostaIscrizione risposta() const { return m_risposta; }

protected:
    bool confermabile() override;

private:
    void mostraEtichetta(const QString &testo);
    void onAltraLega();
    bool iscriviAltraLega();

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    qint32 m_idGirone;
    cFantasquadra m_squadraAltraLega;
    qint32 m_idAltraLega = 0;
    QString m_nomeAltraLega;
    QString m_fileAltraLega;
    RispostaIscrizione m_risposta;

    QComboBox *m_cmbSq;
    QLabel *m_lblSquadra;
    QPushButton *m_btnAltraLega;
    QLineEdit *m_txtGio;
    QLineEdit *m_txtBonusMalus;
};

// Shows the box modally over `parent`: the choice after OK, nullopt after Annulla.
std::optional<RispostaIscrizione> ChiediIscrizione(LeagueDb &db, SmartDialogs &placement, QWidget *parent,
                                                   const DomandaIscrizione &domanda);

} // namespace qvr
