/*
 * Builds the starting records of a competition and of a league. For a competition it works in one
 * nested level: the competition row goes first because the bands, formations and division links
 * all carry its ID, and the first step to return false ends the chain. The rule flags choose both
 * field values and band tables along the way. The league record is only filled in memory and left
 * to the caller to store.
 */
#include "league/DefaultRecords.h"

#include "common/RandomNumbers.h"
#include "common/VersioneProgramma.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/cCompetizione.h"
#include "db/records/cDivisione.h"
#include "db/records/cFascia.h"
#include "db/records/cLega.h"
#include "db/records/cModulo.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Divisions.h"
#include "db/settings/Formations.h"
#include "league/LivelloComando.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QList>

#include <functional>
#include <initializer_list>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kProcedura = QStringLiteral("CreaCompetizioneDefault");

// One row of a default table before it gets a database ID. Valore is the modifier in the range
// tables and the number of goals in the threshold tables.
struct Banda
{
    double Min;
    double Max;
    double Valore;
};

// Range bands: each ends 0.001 below the next one's start, the last at a fixed ceiling.
const QList<Banda> kPortiereStorico{{0, 4.999, 3},     {5, 5.499, 2},     {5.5, 5.999, 1},  {6, 6.499, 0},
                                    {6.5, 6.999, -1},  {7, 7.499, -2},    {7.5, 7.999, -3}, {8, 10, -4}};
// Starts at 6.5, unlike the older set, which covers everything from 0: a lower figure finds no
// band here. The sign is turned as well, from deductions of up to 4 to awards of up to 2.
const QList<Banda> kPortiere2004{{6.5, 6.999, 0.5}, {7, 7.499, 1}, {7.5, 7.999, 1.5}, {8, 11, 2}};
// One list serves two tables, Difesa and CentrocampoMedia, so an edit here changes both. The value
// falls by 1 per band: 6.1 lies in 6 to 6.249 and gives -1.
const QList<Banda> kDifesaECentrocampo{{0, 4.999, 4},     {5, 5.249, 3},     {5.25, 5.499, 2}, {5.5, 5.749, 1},
                                       {5.75, 5.999, 0},  {6, 6.249, -1},    {6.25, 6.499, -2}, {6.5, 6.749, -3},
                                       {6.75, 6.999, -4}, {7, 10, -5}};
// Each whole unit of difference adds 0.5, so 3.2 gives 1.5; from 8 up to the ceiling of 20 the
// value stays at 4.
const QList<Banda> kCentrocampoDifferenza{{0, 0.999, 0}, {1, 1.999, 0.5}, {2, 2.999, 1},   {3, 3.999, 1.5}, {4, 4.999, 2},
                                          {5, 5.999, 2.5}, {6, 6.999, 3},   {7, 7.999, 3.5}, {8, 20, 4}};

// The lists below fill this by position, so the field order must stay defenders, midfielders,
// forwards. Each formation listed adds up to 10.
struct Schema
{
    qint16 difensori;
    qint16 centrocampisti;
    qint16 attaccanti;
};

const QList<Schema> kModuliQuattroDifensori{{4, 3, 3}, {4, 4, 2}, {4, 5, 1}, {5, 3, 2}, {5, 4, 1}, {6, 3, 1}};
// Shares its first five formations with the other set, then has 3-4-3 and 3-5-2 in place of 6-3-1.
const QList<Schema> kModuliTreDifensori{{4, 3, 3}, {4, 4, 2}, {4, 5, 1}, {5, 3, 2}, {5, 4, 1}, {3, 4, 3}, {3, 5, 2}};

// The rule set of step one, as stored; the two Delta3 flags of the returned record are set
// later.
cCompetizione regolePredefinite(bool r2002, bool r2003, bool r2004)
{
    cCompetizione c;
    c.Nome = QStringLiteral("Nome competizione");
    c.ConvertiPuntiInGol = true;
    c.FattoreCampo = 2;
    c.GiocInPanchinaP = c.GiocInPanchinaD = c.GiocInPanchinaC = c.GiocInPanchinaA = -1;
    c.GiocInPanchinaTotale = 7;
    c.MaxExtracomunitariInFormazione = -1;
    c.UsaQuot1 = true;
    c.risvoti3vsvsv = 2;
    c.PuntiPerVittoria = 3;
    c.NuovaMediaInglese = true;
    c.PAzAmm = -0.5;
    c.PAzAutogol = -2;
    c.PAzEsp = -1;
    c.PAzGolFattoP = c.PAzGolFattoD = c.PAzGolFattoC = c.PAzGolFattoA = 3;
    c.PAzGolSubito = -1;
    c.PAzGolSubitoRigore = -1;
    c.PAzRigPar = 3;
    c.PAzRigSba = -3;
    c.VotoDUfficio = 4;
    c.VotoDUfficioPort = 3;
    c.VotoDufficioTS = 4;
    c.NumeroRisUfficio = 1;
    c.NumeroSostituzioni = 3;
    c.VUDifensore = 5;
    c.VUCentrocampista = 5;
    c.RegolaDiff10 = true;
    c.RegolaDiff10Valore = 10;
    c.RegolaDiff4 = true;
    c.RegolaDiff4Valore = 4;
    c.RegolaMin60 = true;
    c.RegolaMin60Valore = 60;
    c.RegolaMin60Delta = 6;
    c.RegolaDelta3Valore = 3;
    c.RegolaMin59Valore = 59;
    c.RegolaMin59Delta = 3;
    c.RegolaMin59Almeno = 59;
    c.CalcoloPreciso = true;

    // From the 2004 rules a scored penalty is worth 2, one less than the 3 of any other goal;
    // before them both are worth 3.
    const double rigore = r2004 ? 2 : 3;
    c.PAzGolFattoRigP = c.PAzGolFattoRigD = c.PAzGolFattoRigC = c.PAzGolFattoRigA = rigore;
    c.RegolaPortiereNoRigori = r2004;
    // These three switch on together with the 2002 rules. scriviCompetizione later reads
    // RegolaDelta3 back to work out the flags of the returned record.
    c.RegolaDelta3 = c.RegolaMin59 = c.NonApplicareRegoleSupple = r2002;
    c.FattoreCampoSupple = r2002 ? 0.5 : 2;
    c.TuttiRigoristi = r2003;
    c.RegolaDelta3Dirette = !r2003;
    c.RegolaDelta3Drevani = false;
    return c;
}

// Appends the bands to the list of the tables given: a band goes into every table of the list
// in turn before the next band, each with a band row of its own.
void accoda(QList<std::pair<TabellaFasce, cFascia>> &elenco, const QList<Banda> &bande,
            std::initializer_list<TabellaFasce> tabelle)
{
    // Every entry starts with ID 0. With two tables in the list, the band {0, 0, 4} is appended
    // first for one table and then for the other, so the seven count bands become fourteen
    // entries.
    for (const Banda &b : bande)
        for (TabellaFasce tabella : tabelle)
            elenco.append({tabella, cFascia{0, b.Min, b.Max, b.Valore}});
}

// Turns a threshold formula into goal bands. k starts at 1 and doubles as the number of goals, and
// Min and Max both hold the threshold: with the 2002 formula k = 3 gives {77, 77, 3}.
QList<Banda> soglie(int quante, const std::function<double(int)> &soglia)
{
    QList<Banda> bande;
    for (int k = 1; k <= quante; ++k)
        bande << Banda{soglia(k), soglia(k), double(k)};
    return bande;
}

bool scriviModuli(LeagueDb &db, qint32 idCompetizione, const QList<Schema> &schemi)
{
    for (const Schema &s : schemi) {
        cModulo modulo;
        try {
            // Only the lookup sits inside the try. A DaoError from it becomes a message naming the
            // formation, and the false that follows undoes the competition along with the
            // formations already linked.
            CercaModulo(db, modulo, s.difensori, s.centrocampisti, s.attaccanti);
        } catch (const dao::DaoError &) {
            db.ui().critical(QStringLiteral("Il modulo %1-%2-%3 non è presente nella lega: la competizione non è "
                                            "stata creata.")
                                 .arg(s.difensori)
                                 .arg(s.centrocampisti)
                                 .arg(s.attaccanti));
            return false;
        }
        AggiungiModuloAmmesso(db, cModuloAmmesso{idCompetizione, modulo.ID, 0, 0});
        if (db.LivelloInternoFallito())
            return false;
    }
    return true;
}

// The lists and the deletion raise their failures, which the command's frame reports.
bool collegaDivisioni(LeagueDb &db, qint32 idCompetizione)
{
    QList<cDivisione> divisioni;
    ListaDivisioni(db, divisioni);
    // A league without divisions is a normal case: there is nothing to link, and the competition
    // is still created.
    if (divisioni.isEmpty())
        return true;
    // Clears this competition's links before the loop writes one per division, so none is left
    // over or doubled.
    EliminaDivCompCompetizione(db, idCompetizione);
    for (const cDivisione &d : divisioni) {
        cDivComp legame;
        legame.IDCompetizione = idCompetizione;
        legame.IDDIvisione = d.ID;
        AggiungiDivComp(db, legame);
        if (db.LivelloInternoFallito())
            return false;
    }
    return true;
}

bool scriviCompetizione(LeagueDb &db, cCompetizione &c, bool treDifensori, bool r2002, bool r2003, bool r2004,
                        bool r2005)
{
    // `c` is the caller's own record, so from here on it shows the new rules even if a later step
    // fails.
    c = regolePredefinite(r2002, r2003, r2004);
    AggiungiCompetizione(db, c);
    if (db.LivelloInternoFallito())
        return false;
    const qint32 id = c.ID;

    // With the 2002 rules the thresholds run 66, 72, 77, 81 up to 149, otherwise 66, 72, 78 up to
    // 186. They match the goal sets of SogliaInsieme; a change to one formula needs the same
    // change in the other to keep new competitions and the rules window in step.
    const QList<Banda> gol = r2002 ? soglie(21, [](int k) { return k <= 2 ? 60.0 + 6 * k : 65.0 + 4 * k; })
                                   : soglie(21, [](int k) { return 60.0 + 6 * k; });
    // Ten extra-time rows, 20 to 56 in steps of 4 or 18 to 45 in steps of 3, again equal to what
    // SogliaInsieme gives.
    const QList<Banda> golSupple = r2002 ? soglie(10, [](int k) { return 16.0 + 4 * k; })
                                         : soglie(10, [](int k) { return 15.0 + 3 * k; });
    // Bands for exact counts, Min equal to Max: 0 gives 4, 4 gives 0 and 6 gives -2.
    QList<Banda> numero;
    for (int n = 0; n <= 6; ++n)
        numero << Banda{double(n), double(n), double(4 - n)};
    // Gathers the rows of all eight tables for a single call: 82 entries with the older goalkeeper
    // bands, 78 with the 2004 ones.
    QList<std::pair<TabellaFasce, cFascia>> fasce;
    accoda(fasce, gol, {TabellaFasce::Gol});
    accoda(fasce, golSupple, {TabellaFasce::GolSupple});
    accoda(fasce, r2004 ? kPortiere2004 : kPortiereStorico, {TabellaFasce::Portiere});
    accoda(fasce, numero, {TabellaFasce::NumDifensori, TabellaFasce::NumCentrocampisti});
    accoda(fasce, kDifesaECentrocampo, {TabellaFasce::Difesa, TabellaFasce::CentrocampoMedia});
    accoda(fasce, kCentrocampoDifferenza, {TabellaFasce::CentrocampoDiffe});
    if (!AggiungiFasceCompetizione(db, id, fasce))
        return false;
    // RegolaDelta3 comes from the 2002 flag, so this holds only when both the 2002 and 2005 flags
    // are set. Regole2005 has no other effect: the stored row is the same with or without it.
    const bool drevani = r2005 && c.RegolaDelta3;
    if (!scriviModuli(db, id, treDifensori ? kModuliTreDifensori : kModuliQuattroDifensori))
        return false;
    if (!collegaDivisioni(db, id))
        return false;
    // Only the record carries these; the row keeps the values stored above.
    c.RegolaDelta3Drevani = drevani;
    c.RegolaDelta3Dirette = drevani;
    return true;
}

} // namespace THIS_FILE
} // namespace

bool CreaCompetizioneDefault(LeagueDb &db, cCompetizione &competizione, bool ModuliTreDifensori, bool Regole2002,
                             bool Regole2003, bool Regole2004, bool Regole2005)
{
    competizione = cCompetizione{};
    const bool creata = InLivelloProprio(db, THIS_FILE::kProcedura, [&] {
        return THIS_FILE::scriviCompetizione(db, competizione, ModuliTreDifensori, Regole2002, Regole2003, Regole2004,
                                  Regole2005);
    });
    // The insert may already have filled in the ID before a later step failed. Its row is then
    // gone, so the ID goes back to 0; the other fields keep what they were given.
    if (!creata)
        competizione.ID = 0;
    return creata;
}

void CreaLegaDefault(cLega &lega, const QDate &oggi)
{
    // A new record holds every column's default (its row of LeagueColumns.cpp): only where a new
    // league differs is it written here.
    lega = cLega{};
    lega.Nome = QStringLiteral("Nuova lega QVR");
    lega.Stagione = 1;
    // The year changes on 1 July: 30 June 2024 gives 2023, 1 July 2024 gives 2024.
    lega.AnnoArchivio = qint16(oggi.month() > 6 ? oggi.year() : oggi.year() - 1);
    lega.nomearchivio = QStringLiteral("SerieA");
    lega.Versione = kVersioneMaggiore;
    // Drawn anew on each call, so two records made on the same day are not interchangeable.
    lega.IDLega = GeneraIDCasuale();
    // The four squad counts add up to 25 players.
    lega.GiocatoriInRosaP = 3;
    lega.GiocatoriInRosaD = 8;
    lega.GiocatoriInRosaC = 8;
    lega.GiocatoriInRosaA = 6;
    lega.Approssima = true;
    lega.CreditiIniziali = 260;
    lega.CreditiTotali = 320;
    lega.CostoAcquistoP = 5;
    lega.CostoAcquistoD = 5;
    lega.CostoAcquistoC = 10;
    lega.CostoAcquistoA = 20;
    lega.CostoPrestitoP = 3;
    lega.CostoPrestitoD = 3;
    lega.CostoPrestitoC = 5;
    lega.CostoPrestitoA = 10;
    lega.CostoInfortunatoP = lega.CostoInfortunatoD = lega.CostoInfortunatoC = lega.CostoInfortunatoA = 10;
    lega.PercentualeRecuperoEstero = 100;
    lega.PercentualeRecuperoEliminata = 50;
    lega.PercentualeRecuperoTutti = 50;
    lega.VincoloData = oggi;
}

} // namespace qvr
