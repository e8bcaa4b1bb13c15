/*
 * Compares each team's roster with the league's sizes per role and keeps the CMTerminato flag that
 * opens or shuts line-up entry and the results. One verdict per roster feeds both the league-wide
 * check and the automatic setting of the flag, while two bulk statements set or clear it without
 * looking at rosters. The two gates look at the flag alone, so a roster changed later does not
 * shut them by itself. With free rosters the sizes are not consulted, and the flag has to come
 * from elsewhere than the automatic setting.
 */
#include "db/teams/MarketStatus.h"

#include "db/core/LeagueDb.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// A Null setting counts as rosters that are not free, so the sizes are then enforced.
bool roseLibere(LeagueDb &db)
{
    const ValoreVariant v = GetParametroLega(db, ParametroLega::RoseLibere);
    return !v.isNull() && v.toBool();
}

// Relies on the four size settings having consecutive indexes from GiocatoriInRosaP on, in role
// order: slot 0 of the result is role 1, slot 3 is role 4.
std::array<qint16, 4> dimensioniRosa(LeagueDb &db)
{
    std::array<qint16, 4> dimensioni{};
    for (int ruolo = 0; ruolo < 4; ++ruolo)
        dimensioni[ruolo] = qint16(GetParametroLega(db, ParametroLega::GiocatoriInRosaP + ruolo).toInt());
    return dimensioni;
}

qint16 verdettoSquadra(LeagueDb &db, qint32 idSquadra, const std::array<qint16, 4> &dimensioni)
{
    QList<RigaRosa> rosa;
    CaricaRosa(db, idSquadra, rosa);
    return VerdettoRosa(rosa, dimensioni);
}

} // namespace THIS_FILE
} // namespace

qint16 VerdettoRosa(const QList<RigaRosa> &rosa, const std::array<qint16, 4> &dimensioni)
{
    std::array<int, 4> conteggi{};
    // Element 0 of a loaded list is not a player, so counting starts at 1. An empty list gives
    // four zero counts, hence verdict 2 unless every size is 0.
    for (int i = 1; i < rosa.size(); ++i) {
        const int ruolo = rosa[i].Ruolo;
        if (ruolo >= 1 && ruolo <= 4)
            ++conteggi[ruolo - 1];
    }
    bool sotto = false;
    for (int r = 0; r < 4; ++r) {
        // An excess ends the search at once, but a shortage is only remembered, because a later
        // role may still be over. With sizes 3, 8, 8, 6 and counts 3, 7, 9, 6, the second role
        // sets sotto and the third returns 3.
        if (conteggi[r] > dimensioni[r])
            return 3;
        sotto = sotto || conteggi[r] < dimensioni[r];
    }
    return sotto ? 2 : 0;
}

qint16 VerificaRoseComplete(LeagueDb &db)
{
    if (THIS_FILE::roseLibere(db))
        return 1;
    const std::array<qint16, 4> dimensioni = THIS_FILE::dimensioniRosa(db);
    qint16 risultato = 0;
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db, squadre);
    for (int i = 1; i < squadre.size(); ++i) {
        // A team in excess outweighs any short one, whatever their order.
        const qint16 verdetto = THIS_FILE::verdettoSquadra(db, squadre[i].ID, dimensioni);
        // The maximum works because the verdicts are numbered by weight: teams giving 2, 0 and 3
        // make 3. A new verdict value would have to respect that order.
        risultato = qMax(risultato, verdetto);
    }
    return risultato;
}

bool VerificaMercatoTerminato(LeagueDb &db)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Count(*) FROM Fantasquadra WHERE CMTerminato=False;"), dao::dbOpenForwardOnly);
    // A Count(*) query gives one row even when nothing matches, so the field can be read without
    // testing for the end of the recordset.
    const bool tutte = rs[0].Value().toInt() == 0;
    rs.Close();
    return tutte;
}

void AggiornaCMTerminato(LeagueDb &db)
{
    if (THIS_FILE::roseLibere(db))
        return;
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db, squadre);
    const std::array<qint16, 4> dimensioni = THIS_FILE::dimensioniRosa(db);
    for (int i = 1; i < squadre.size(); ++i) {
        // Teams over or short are passed by with their flag as it stands, so one closed by hand
        // stays closed.
        if (THIS_FILE::verdettoSquadra(db, squadre[i].ID, dimensioni) != 0)
            continue;
        squadre[i].CMTerminato = true;
        AggiornaFantasquadra(db, squadre[i]);
    }
}

// Closes every team whatever its roster, which makes it usable with free rosters too, where
// AggiornaCMTerminato does nothing.
void ChiudiCalciomercato(LeagueDb &db)
{
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET CMTerminato=true WHERE CMTerminato=false;"));
}

// Once this has run, both gates below refuse until every flag is set again, unless the league has
// no teams.
void RiapriCalciomercato(LeagueDb &db)
{
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET CMTerminato=false WHERE CMTerminato=true;"));
}

QString DomandaRoseIncomplete()
{
    return QStringLiteral("Non tutte le rose sono complete: vuoi uscire comunque?");
}

QString DomandaGiocatoriInEccesso()
{
    return QStringLiteral("Attenzione: una o più squadre hanno giocatori in eccesso in qualche ruolo. Vuoi uscire "
                          "comunque?");
}

QString DomandaChiudiRoseLibere(const QString &titoloProgramma)
{
    // The pieces around the title bring their own spaces, hence the trimming.
    return QStringLiteral("Questa lega usa le Rose Libere e ad una o più squadre non è stato impostato lo stato di "
                          "Calciomercato Terminato. Vuoi che ")
        + titoloProgramma.trimmed()
        + QStringLiteral(" imposti questo valore a tutte le squadre, in modo che venga abilitato il Mercato Libero? "
                         "(Premi Si se le rose iniziali sono tutte state completate, No altrimenti) ");
}

QString DomandaRientraCalciomercato()
{
    return QStringLiteral(
        "ATTENZIONE: tutte le squadre hanno la fase di calciomercato conclusa, e quindi dovresti agire sulle rose con "
        "il pulsante Mercato Libero. Tuttavia può essere necessario rientrare nel Calciomercato per correggere "
        "eventuali errori di composizione delle rose (l'UNICO caso in cui è consigliabile farlo). Vuoi davvero entrare "
        "nel Calciomercato invece che nel Mercato Libero?");
}

QString AvvisoMercatoLiberoNonTerminato()
{
    return QStringLiteral("ATTENZIONE: una o più squadre non hanno terminato la fase di Calciomercato. Queste squadre "
                          "non potranno fare Mercato Libero finchè non avranno concluso la fase di Calciomercato.");
}

QString AvvisoFormazioniBloccate()
{
    return QStringLiteral("Prima di poter inserire le formazioni è necessario che le fantasquadre abbiano le rose "
                          "complete. Se usi le Rose Libere è necessario che nella finestra Calciomercato imposti la "
                          "casella \"CM Terminato\" per tutte le fantasquadre.");
}

QString AvvisoRisultatiBloccati()
{
    return QStringLiteral("Prima di poter calcolare i risultati è necessario che le fantasquadre abbiano le rose "
                          "complete. Se usi le Rose Libere è necessario che nella finestra Calciomercato imposti la "
                          "casella \"CM Terminato\" per tutte le fantasquadre.");
}

bool ConsentiInserimentoFormazioni(LeagueDb &db)
{
    if (VerificaMercatoTerminato(db))
        return true;
    db.ui().exclamation(AvvisoFormazioniBloccate());
    return false;
}

bool ConsentiCalcoloRisultati(LeagueDb &db)
{
    if (VerificaMercatoTerminato(db))
        return true;
    db.ui().exclamation(AvvisoRisultatiBloccati());
    return false;
}

} // namespace qvr
