#pragma once
// What OK of the competition wizard writes: the championship, the league cup of the format
// that fits and the league super cup, or the missing teams and the Grand Prix championship,
// all in one transaction level, then the matches by the fixture engine, the commit and the
// compaction of the league file.
#include "db/records/cFantasquadra.h"
#include "league/WizardAssignment.h"
#include "league/WizardPlan.h"

#include <QList>

#include <functional>

namespace qvr {

class CalendarioStandard;
struct cCompetizione;
class LeagueDb;

struct ScelteGenerazione
{
    ScelteWizard piano;           // competitions, cup legs, super-cup mode, championship scheme
    bool granPremio = false;      // optTipo_2 or optTipo_3
    int regole = 4;               // item data of cmbRegole (0 to 4)
    qint16 primaGiornataA = 1;    // cmbGior's item
    int squadreGranPremio = 1;    // cmbNumSq's item
    bool usaDivisioni = false;
    bool soloDivisioniScelte = false;
    QList<qint32> divisioniScelte;
};

// The team list: the ticked divisions' teams when the wizard is limited to them, else all; in
// team-number order, from element 0.
QList<cFantasquadra> ListaSquadreWizard(LeagueDb &db, bool usaDivisioni, bool soloDivisioniScelte,
                                        const QList<qint32> &divisioniScelte);

// Shuffles a cup's draw (its positions 1..N) in place.
using Mescolatore = std::function<void(QList<qint16> &sorteggio, qint32 idCoppa)>;

// 4 × N swaps of two positions drawn through the league's reproducible draw for the cup.
void MescolaSquadre(QList<qint16> &sorteggio, qint32 idLega, qint32 idCoppa);

class GenerazioneWizard
{
public:
    // `mescola` empty: MescolaSquadre over the league's IDLega.
    GenerazioneWizard(LeagueDb &db, CalendarioStandard &calendario, const ScelteGenerazione &scelte,
                      const AssegnazioneGiornate &assegnazione, Mescolatore mescola = {});

    // The two progress bars of the last page (0 to 100).
    std::function<void(int)> progressoCompetizioni;
    std::function<void(int)> progressoIncontri;

    // The whole generation. True when committed and compacted. False after the first store
    // that failed (reported by the storage): the level is rolled back, nothing committed or
    // compacted, and "Le competizioni non sono state generate." is shown. `compatta` false
    // stops after the commit.
    bool Genera(bool compatta = true);

private:
    struct Fallita {};
    class Coppa;

    void verifica(bool riuscito);
    void progresso(int valore);
    qint32 creaCompetizione(const QString &nome, bool predefinita, bool granPremio, cCompetizione &competizione);
    qint32 creaGirone(qint32 idCompetizione);
    void iscriviTutte(qint32 idGirone, const QList<cFantasquadra> &squadre, quint8 giornataIscrizione);
    void piazza(qint32 idGirone, qint16 classificata, qint16 piazzamento);
    // The blocks the cup and the super cup are made of.
    QList<qint32> creaGiornate(const QStringList &nomi);
    void accoppia(qint32 idGirone, qint32 idGiornata, qint16 giornataA, qint32 tipo, qint16 casa, qint16 fuori);
    // A pair (positions 1 and 2) on the round's matchdays: one leg on the first; two legs on
    // the first and on the first of the second half (2 or 6 matchdays).
    void accoppiaCoppia(qint32 idGirone, const QList<qint32> &giornate, const QList<qint16> &giornateA);
    // A round robin of 3 or 4 on 3 matchdays (neutral ground) or 6 (home and away).
    void accoppiaGirone(qint32 idGirone, int squadre, const QList<qint32> &giornate, const QList<qint16> &giornateA);
    qint32 creaCampionato(const QList<cFantasquadra> &squadre);
    qint32 creaCoppa(const QList<cFantasquadra> &squadre);
    void creaSupercoppa(qint32 gironeCampionato, qint32 gironeCoppa);
    void creaGranPremio(QList<cFantasquadra> squadre);

    LeagueDb &m_db;
    CalendarioStandard &m_calendario;
    const ScelteGenerazione &m_scelte;
    const AssegnazioneGiornate &m_assegnazione;
    Mescolatore m_mescola;
};

} // namespace qvr
