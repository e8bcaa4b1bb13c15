/*
 * Lists competitions in ID order and copies one competition's settings from another league file
 * onto a competition of the open league. Both lists run through one template that takes the row
 * reader as a parameter, so they differ only in database handle and reader. The copy overwrites
 * the rule row first, then replaces the bands table by table, then the allowed formations,
 * removing the target's rows before adding the source's.
 */
#include "db/settings/CompetitionLists.h"

#include "db/core/LeagueDb.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Formations.h"

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kIdentificatori = QStringLiteral("SELECT ID FROM Competizione ORDER BY ID;");

template <class Leggi>
void listaCompetizioni(dao::Database &database, QList<cCompetizione> &competizioni, Leggi &&leggi)
{
    // The ID is set before leggi runs because the readers find their row by it.
    competizioni.clear();
    dao::Recordset rs = database.OpenRecordset(kIdentificatori, dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        cCompetizione competizione;
        competizione.ID = rs["ID"].Value().toInt();
        leggi(competizione);
        competizioni.append(competizione);
    }
    rs.Close();
}

// The open league's formation with the numbers of another file's formation.
std::optional<qint32> moduloCorrispondente(LeagueDb &db, const cModulo &modulo)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT ID FROM Modulo WHERE NumDife=%1 AND NumCent=%2 AND NumAtta=%3 ORDER BY ID;")
            .arg(modulo.NumDife)
            .arg(modulo.NumCent)
            .arg(modulo.NumAtta),
        dao::dbOpenSnapshot);
    // Should several formations share the same numbers, the ordering makes the lowest ID win: with
    // 4-4-2 stored under 3 and 9, the result is 3.
    std::optional<qint32> id;
    if (!rs.Eof())
        id = rs["ID"].Value().toInt();
    rs.Close();
    return id;
}

bool competizionePredefinita(LeagueDb &db, qint32 id)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Predefinita FROM Competizione WHERE ID=%1;").arg(id), dao::dbOpenSnapshot);
    // Eof is tested first because there is no row to read otherwise; an unknown competition counts
    // as not default.
    const bool predefinita = !rs.Eof() && rs["Predefinita"].Value().toBool();
    rs.Close();
    return predefinita;
}

} // namespace THIS_FILE
} // namespace

void ListaCompetizioni(LeagueDb &db, QList<cCompetizione> &competizioni)
{
    THIS_FILE::listaCompetizioni(db.leagueHandle(), competizioni, [&](cCompetizione &c) { LeggiCompetizione(db, c); });
}

void ListaCompetizioniDaDatabase(dao::Database &database, QList<cCompetizione> &competizioni)
{
    THIS_FILE::listaCompetizioni(database, competizioni, [&](cCompetizione &c) { CaricaCompetizioneDaDatabase(database, c); });
}

void CopiaImpostazioniCompetizione(LeagueDb &db, dao::Database &altraLega, qint32 idOrigine, qint32 idDestinazione,
                                   cCompetizione &lavoro)
{
    // The ID first selects the source row, then has to become the target's before
    // AggiornaCompetizione, which finds its row by it. The default mark is restored after the
    // load, since the load overwrites it. A field the load cannot read keeps what the caller had
    // in lavoro, and that value is written too.
    lavoro.ID = idOrigine;
    CaricaCompetizioneDaDatabase(altraLega, lavoro);
    lavoro.ID = idDestinazione;
    lavoro.Predefinita = THIS_FILE::competizionePredefinita(db, idDestinazione);
    AggiornaCompetizione(db, lavoro);

    QList<cFascia> fasce;
    for (TabellaFasce tabella : kTutteLeTabelleFasce) {
        ListaFasce(db.leagueHandle(), tabella, idDestinazione, fasce);
        for (const cFascia &fascia : fasce) {
            EliminaFascia(db, fascia);
            EliminaLegameFascia(db, tabella, idDestinazione, fascia.ID);
        }
        ListaFasce(altraLega, tabella, idOrigine, fasce);
        // Each band is a copy, and its link is written after it, with the ID the copy holds once
        // AggiungiFascia has returned.
        for (cFascia fascia : fasce) {
            AggiungiFascia(db, fascia);
            AggiungiLegameFascia(db, tabella, idDestinazione, fascia.ID);
        }
    }

    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(db, idDestinazione, moduli, ammessi);
    for (const cModuloAmmesso &ammesso : ammessi)
        EliminaModuloAmmesso(db, ammesso);
    ListaModuliCompetizioneDaDatabase(altraLega, idOrigine, moduli, ammessi);
    // The two lists run in parallel: moduli[i] gives the numbers to match, ammessi[i] the
    // modifiers to carry over. Only the two identifiers are replaced.
    for (qsizetype i = 0; i < moduli.size(); ++i) {
        const std::optional<qint32> locale = THIS_FILE::moduloCorrispondente(db, moduli[i]);
        if (!locale)
            continue;
        cModuloAmmesso ammesso = ammessi[i];
        ammesso.IDCompetizione = idDestinazione;
        ammesso.IDModulo = *locale;
        AggiungiModuloAmmesso(db, ammesso);
    }
}

} // namespace qvr
