/*
 * Writes a championship, a cup and a Grand Prix into the open league, then turns their pairings
 * into matches. Positions link the two steps: entries give each team a position in its group, and
 * pairings name positions, not teams. CreaCompetizioniStagione has to run before
 * GeneraIncontriStagione, which reads groups, entries and pairings back from the database. Each of
 * the two works in one transaction of its own.
 */
#include "tests/support/SeasonCompetitions.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/Placings.h"
#include "db/fixtures/Regeneration.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "tests/support/CompetizioneDiProva.h"
#include "tests/support/LeagueFactory.h"

#include <QHash>

#include <stdexcept>

namespace qvr::test {

namespace {

// Inserts the records of a competition one at a time, returning the IDs that later records refer
// to. It opens no transaction, so the caller does, and it keeps references: the database and the
// calendar must outlive it.
class Costruttore
{
public:
    Costruttore(LeagueDb &db, CalendarioStandard &calendario) : m_db(db), m_calendario(calendario) {}

    qint32 competizione(const QString &nome)
    {
        cCompetizione c = competizioneDiProva(nome);
        AggiungiCompetizione(m_db, c);
        return c.ID;
    }

    qint32 girone(qint32 idCompetizione, const QString &nome, qint16 posizioni)
    {
        cGirone g;
        g.IDCompetizione = idCompetizione;
        g.Nome = nome;
        g.Supplementari = g.Rigori = g.Sorteggia = g.TotaleSquadraED = true;
        AggiungiGirone(m_db, g);
        AggiungiGironeUsaClassifica(m_db, {g.ID, classifica::Punti, 1});
        // One placing for each position from 1, which is what the passages to a later group draw
        // on.
        for (qint16 p = 1; p <= posizioni; ++p)
            AggiungiPiazzamento(m_db, {g.ID, p, p});
        return g.ID;
    }

    // The order of the list decides who meets whom: the first team takes position 1, and the
    // pairings know the teams by position alone.
    void iscrivi(qint32 idGirone, const QList<qint32> &squadre)
    {
        for (int i = 0; i < squadre.size(); ++i) {
            cIscritta iscritta;
            iscritta.IDGirone = idGirone;
            iscritta.IDSquadra = squadre[i];
            iscritta.InPosizione = qint16(i + 1);
            AggiungiIscritta(m_db, iscritta);
        }
    }

    qint32 giornata(const QString &desc)
    {
        cGiornata g;
        g.Desc = desc;
        AggiungiGiornata(m_db, g);
        return g.ID;
    }

    // A pairing without an opponent, a rest or a Grand Prix entry, is given 0 as `fuori`;
    // positions start from 1, so 0 matches no entry.
    void accoppia(qint32 idGirone, qint32 idGiornata, qint16 giornataDiA, qint32 tipo, qint16 casa, qint16 fuori)
    {
        cAccoppiamento a;
        a.IDTipo = tipo;
        a.IDGirone = idGirone;
        a.IDGiornata = idGiornata;
        a.GiornataDiA = giornataDiA;
        a.PosCasa = casa;
        a.PosFuori = fuori;
        AggiungiAccoppiamento(m_db, a);
    }

    // A double round robin of `squadre` teams on consecutive Serie A matchdays from `daGiornata`.
    void gironeAllItaliana(qint32 idGirone, qint16 squadre, qint16 daGiornata, const QString &prefisso)
    {
        // Rounds in one leg: 20 teams need 19, while 5 teams need 5, since with an odd number one
        // team rests in each round.
        const qint16 perGamba = squadre % 2 == 0 ? qint16(squadre - 1) : squadre;
        qint16 giornataDiA = daGiornata;
        // The template's round g restarts with each leg but the Serie A matchday runs on: 20 teams
        // from matchday 1 play the first leg on 1 to 19 and the second on 20 to 38; 5 teams use 1
        // to 5 and 6 to 10.
        for (bool andata : {true, false})
            for (qint16 g = 1; g <= perGamba; ++g, ++giornataDiA) {
                const qint32 idGiornata = giornata(prefisso + QStringLiteral(" %1").arg(giornataDiA));
                QList<AccoppiamentoStandard> lista;
                m_calendario.LeggiCalendarioStandard(lista, squadre, andata, g);
                for (const AccoppiamentoStandard &a : lista) {
                    // The template marks a resting team with -1 as its opponent; it is stored as a
                    // rest with position 0 instead.
                    if (a.PosFuori == -1)
                        accoppia(idGirone, idGiornata, giornataDiA, tipoIncontro::Riposo, a.PosCasa, 0);
                    else
                        accoppia(idGirone, idGiornata, giornataDiA, tipoIncontro::Normale, a.PosCasa, a.PosFuori);
                }
            }
    }

private:
    LeagueDb &m_db;
    CalendarioStandard &m_calendario;
};

} // namespace

TestLeague LegaStagione()
{
    TestLeague lega;
    // The default teams go first, so that the league has exactly these 20.
    lega.squadre.clear();
    for (int i = 1; i <= 20; ++i)
        lega.squadre.append(QStringLiteral("Squadra %1").arg(i));
    return lega;
}

QList<qint32> SquadreLega(LeagueDb &db)
{
    QList<qint32> squadre;
    dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY ID"));
    for (; !rs.Eof(); rs.MoveNext())
        squadre.append(rs[0].Value().toInt());
    rs.Close();
    return squadre;
}

CompetizioniStagione CreaCompetizioniStagione(LeagueDb &db, const QList<qint32> &squadre, CalendarioStandard &calendario)
{
    // Checked before the transaction opens, so a wrong count leaves the league untouched. The four
    // cup groups of five and the 20 positions of the other two competitions rely on it.
    if (squadre.size() != 20)
        throw std::invalid_argument("the season's competitions are for 20 teams");
    CompetizioniStagione s;
    Costruttore c(db, calendario);
    db.IniziaTransazione();

    s.campionato = c.competizione(QStringLiteral("Campionato"));
    s.gironeCampionato = c.girone(s.campionato, QStringLiteral("Serie A fantasy"), 20);
    c.iscrivi(s.gironeCampionato, squadre);
    c.gironeAllItaliana(s.gironeCampionato, 20, 1, QStringLiteral("Campionato"));

    s.coppa = c.competizione(QStringLiteral("Coppa"));
    for (int k = 0; k < 4; ++k) {
        const qint32 g = c.girone(s.coppa, QStringLiteral("Girone %1").arg(QChar(u'A' + k)), 5);
        // Teams go to the groups in blocks of five: k = 1 takes list indexes 5 to 9, the sixth to
        // tenth teams, for group B.
        c.iscrivi(g, squadre.mid(k * 5, 5));
        c.gironeAllItaliana(g, 5, 1, QStringLiteral("Coppa girone %1").arg(QChar(u'A' + k)));
        s.gironiCoppa.append(g);
    }
    // No team is entered here: the passages send the first of groups A, B, C and D to positions 1,
    // 2, 3 and 4. The semifinals are thus A against D and B against C, with home and away swapped
    // in the second leg. Matchdays 12 and 13 come after the groups' last, 10.
    s.semifinali = c.girone(s.coppa, QStringLiteral("Semifinali"), 4);
    for (int k = 0; k < 4; ++k)
        AggiungiPassaGirone(db, {s.gironiCoppa[k], s.semifinali, 1, qint16(k + 1), 0, 0, 0});
    const qint32 andata = c.giornata(QStringLiteral("Semifinali andata"));
    const qint32 ritorno = c.giornata(QStringLiteral("Semifinali ritorno"));
    c.accoppia(s.semifinali, andata, 12, tipoIncontro::Andata, 1, 4);
    c.accoppia(s.semifinali, andata, 12, tipoIncontro::Andata, 2, 3);
    c.accoppia(s.semifinali, ritorno, 13, tipoIncontro::Ritorno, 4, 1);
    c.accoppia(s.semifinali, ritorno, 13, tipoIncontro::Ritorno, 3, 2);
    s.finale = c.girone(s.coppa, QStringLiteral("Finale"), 2);
    // The final is filled the same way, from placings 1 and 2 of the semifinals.
    AggiungiPassaGirone(db, {s.semifinali, s.finale, 1, 1, 0, 0, 0});
    AggiungiPassaGirone(db, {s.semifinali, s.finale, 2, 2, 0, 0, 0});
    c.accoppia(s.finale, c.giornata(QStringLiteral("Finale")), 15, tipoIncontro::PartitaSecca, 1, 2);

    s.granPremio = c.competizione(QStringLiteral("Gran Premio"));
    s.gironeGranPremio = c.girone(s.granPremio, QStringLiteral("Gran Premio"), 20);
    c.iscrivi(s.gironeGranPremio, squadre);
    // Every team has a pairing of its own on each matchday, with no opponent: 38 matchdays of 20
    // entries make 760.
    for (qint16 g = 1; g <= 38; ++g) {
        const qint32 idGiornata = c.giornata(QStringLiteral("Gran Premio %1").arg(g));
        for (qint16 p = 1; p <= 20; ++p)
            c.accoppia(s.gironeGranPremio, idGiornata, g, tipoIncontro::GranPremio, p, 0);
    }

    db.ConfermaTransazione();
    return s;
}

// Leaves the archive with matchdays 1 to n: those above n are deleted and only the missing ones
// inserted, so rows already there keep their data. On a new archive, n = 38 adds 35 to 38 and n =
// 10 deletes 11 to 34.
void impostaGiornateArchivio(LeagueDb &db, int n)
{
    // A new archive starts with matchdays 1 to 34.
    dao::Database &archivio = db.archiveHandle();
    archivio.Execute(QStringLiteral("DELETE FROM GiornataDiA WHERE Giornata>%1;").arg(n), dao::dbFailOnError);
    for (int g = 1; g <= n; ++g) {
        dao::Recordset rs = archivio.OpenRecordset(QStringLiteral("SELECT Giornata FROM GiornataDiA WHERE Giornata=%1").arg(g));
        const bool presente = !rs.Eof();
        rs.Close();
        if (!presente)
            archivio.Execute(QStringLiteral("INSERT INTO GiornataDiA (Giornata) VALUES (%1);").arg(g), dao::dbFailOnError);
    }
}

// Makes one match for each pairing of every group whose positions are all filled, and returns how
// many, rests and Grand Prix entries included.
int GeneraIncontriStagione(LeagueDb &db)
{
    db.IniziaTransazione();
    RigenerazioneIncontri run(db);
    int prodotti = 0;
    QList<cGirone> gironi;
    ListaGironi(db, gironi);
    for (const cGirone &girone : gironi) {
        QList<cIscritta> iscritte;
        ListaIscritteGirone(db, girone.ID, iscritte);
        // The pointers refer to elements of `iscritte`, which must not change while the map is in
        // use. If two entries shared a position, the later one would win.
        QHash<qint16, const cIscritta *> perPosizione;
        for (const cIscritta &i : iscritte)
            perPosizione.insert(i.InPosizione, &i);
        QList<cAccoppiamento> accoppiamenti;
        ListaAccoppiamentiGirone(db, girone.ID, accoppiamenti);

        // All pairings are checked before the first match is made, so a group gives all its
        // matches or none. The lookups below depend on this: value() returns a null pointer for a
        // position nobody holds, and it is dereferenced at once.
        bool completo = true;
        for (const cAccoppiamento &a : accoppiamenti) {
            const bool soloCasa = a.IDTipo == tipoIncontro::Riposo || a.IDTipo == tipoIncontro::GranPremio;
            if (!perPosizione.contains(a.PosCasa) || (!soloCasa && !perPosizione.contains(a.PosFuori)))
                completo = false;
        }
        if (!completo) {
            // A group still waiting for teams, as the semifinals and the final are when just
            // created, is reported to the run and adds nothing to the count.
            run.ConservaGironeIncompleto(girone.ID);
            continue;
        }
        for (const cAccoppiamento &a : accoppiamenti) {
            const bool soloCasa = a.IDTipo == tipoIncontro::Riposo || a.IDTipo == tipoIncontro::GranPremio;
            cIncontro i;
            i.IDTipo = a.IDTipo;
            i.IDGirone = girone.ID;
            i.IDGiornata = a.IDGiornata;
            i.GiornataDiA = a.GiornataDiA;
            i.IDCasa = perPosizione.value(a.PosCasa)->IDSquadra;
            i.IDLegaCasa = perPosizione.value(a.PosCasa)->IDLega;
            // Rests and Grand Prix entries have no away position to look up, so the away team
            // keeps the record's default.
            if (!soloCasa) {
                i.IDFuori = perPosizione.value(a.PosFuori)->IDSquadra;
                i.IDLegaFuori = perPosizione.value(a.PosFuori)->IDLega;
            }
            // A rest counts as played from the start; every other match begins unplayed.
            i.Giocato = a.IDTipo == tipoIncontro::Riposo;
            run.ParcheggiaIncontro(i);
            ++prodotti;
        }
    }
    // Matches are only parked in the loop; the run is concluded once, after the last group and
    // before the commit, so that its work falls within the transaction.
    run.Concludi();
    db.ConfermaTransazione();
    return prodotti;
}

} // namespace qvr::test
