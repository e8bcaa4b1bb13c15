/*
 * Holds the fixed tables of cup formats and championship schemes, and turns the wizard's choices
 * into either a number of matchdays or the ordered list of them. Both results walk the same tables
 * in the same order, so the count equals the list's length when the super cup and each cup round
 * have list index 0 or 1. GiornateTurno sizes a cup round for the count, while righeTurnoCoppa
 * writes its rows for the list, so a change to one needs the matching change in the other. The
 * tables are built on first use and then only read.
 */
#include "league/WizardPlan.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// A knock-out round takes one matchday per leg; the false flag is what GiornateTurno and
// righeTurnoCoppa look at.
TurnoCoppa ko(const char *combo, const char *etichetta, const char *nome)
{
    return {QString::fromLatin1(combo), QString::fromLatin1(etichetta), QString::fromLatin1(nome), false};
}
// A group round takes three matchdays per leg, enough for a round robin of three or four teams; a
// group of two in the same round shares them.
TurnoCoppa gir(const char *combo, const char *etichetta, const char *nome)
{
    return {QString::fromLatin1(combo), QString::fromLatin1(etichetta), QString::fromLatin1(nome), true};
}

// Entries must run from 4 to 16 teams without a gap, because FormatoCoppaPer finds a format by its
// position. The order of the rounds inside an entry matters too: gambe(t) pairs round t with the
// leg choice at the same index.
QList<FormatoCoppa> costruisciFormati()
{
    const auto tit = [](int n) { return QStringLiteral("Coppa con %1 squadre").arg(n); };
    // The formats of 7 to 14 teams: quarter-finals (pairs or groups), semi-finals, finals.
    const auto quarti = [](int n, bool gironi) {
        // For n = 8 the three combos become cmb8Qua, cmb8Sem and cmb8Fin. Only the first round can
        // be played in groups here; semi-finals and finals stay knock-out pairs.
        const QString c = QStringLiteral("cmb%1").arg(n);
        TurnoCoppa primo = ko("", "Quarti:", "Quarti");
        primo.combo = c + QStringLiteral("Qua");
        primo.gironi = gironi;
        TurnoCoppa semi = ko("", "Semifinali:", "Semifinali");
        semi.combo = c + QStringLiteral("Sem");
        TurnoCoppa fin = ko("", "Finali:", "Finali");
        fin.combo = c + QStringLiteral("Fin");
        return QList<TurnoCoppa>{primo, semi, fin};
    };
    return {
        {4, QStringLiteral("fra4Sq"), tit(4),
         QStringLiteral("2 semifinali: le vincenti giocano la finale, le perdenti la finalina per il 3o/4o posto."),
         {ko("cmb4Sem", "Semifinali:", "Semifinali"), ko("cmb4Fin", "Finali:", "Finali")}},
        {5, QStringLiteral("fra5sq"), tit(5),
         QStringLiteral("Un girone da 2 e uno da 3 squadre: le vincenti si affrontano nella finale, la perdente di "
                        "quello da 2 e la 2a classificata di quello da tre si contendono la finalina."),
         {gir("cmb5Sem", "Semifinali:", "Semifinali"), ko("cmb5Fin", "Finali:", "Finali")}},
        {6, QStringLiteral("fra6sq"), tit(6),
         QStringLiteral("Due gironi da 3 squadre: le vincenti si affrontano in finale, le seconde classificate si "
                        "contendono il 3o posto."),
         {gir("cmb6Sem", "Semifinali:", "Semifinali"), ko("cmb6Fin", "Finali:", "Finali")}},
        {7, QStringLiteral("fra7sq"), tit(7),
         QStringLiteral("Come un torneo ad eliminazione diretta a 8 squadre, solo che una squadra (casuale) passa "
                        "direttamente al secondo turno."),
         quarti(7, false)},
        {8, QStringLiteral("fra8sq"), tit(8), QStringLiteral("Torneo ad eliminazione diretta: quarti, semifinali e finali."),
         quarti(8, false)},
        {9, QStringLiteral("fra9sq"), tit(9),
         QStringLiteral("Tre gironi da 3 squadre. Le prime classificate del girone vanno a costituire un altro girone "
                        "finale da tre squadre per l'assegnazione del vincitore."),
         {gir("cmb9Sem", "Semifinali:", "Semifinali"), gir("cmb9Fin", "Finali:", "Finali")}},
        {10, QStringLiteral("fra10sq"), tit(10),
         QStringLiteral("Due gironi da 3 e due gironi da 2 squadre. Le vincenti di ogni girone vanno in semifinale."),
         quarti(10, true)},
        {11, QStringLiteral("fra11sq"), tit(11),
         QStringLiteral("Tre gironi da 3 squadre e uno da 2. Le vincenti vanno in semifinale."), quarti(11, true)},
        {12, QStringLiteral("fra12sq"), tit(12), QStringLiteral("Quattro gironi da 3 squadre. Le vincenti vanno in semifinale."),
         quarti(12, true)},
        {13, QStringLiteral("fra13sq"), tit(13),
         QStringLiteral("Tre gironi da 3 squadre e uno da 4. Le vincenti vanno in semifinale."), quarti(13, true)},
        {14, QStringLiteral("fra14sq"), tit(14),
         QStringLiteral("Due gironi da 3 squadre e due da 4. Le vincenti vanno in semifinale."), quarti(14, true)},
        {15, QStringLiteral("fra15sq"), tit(15),
         QStringLiteral("Come un torneo ad eliminazione diretta a 16 squadre, solo che una squadra (casuale) passa "
                        "direttamente il turno."),
         {ko("cmb15Ott", "Ottavi:", "Ottavi"), ko("cmb15Qua", "Quarti:", "Quarti"),
          ko("cmb15Sem", "Semifinali:", "Semifinali"), ko("cmb15Fin", "Finali:", "Finali")}},
        {16, QStringLiteral("fra16sq"), tit(16),
         QStringLiteral("Torneo ad eliminazione diretta a 16 squadre: ottavi, quarti, semifinali e finali."),
         {ko("cmb16Ott", "Ottavi:", "Ottavi"), ko("cmb16Qua", "Quarti:", "Quarti"),
          ko("cmb16Sem", "Semifinali:", "Semifinali"), ko("cmb16Fin", "Finali:", "Finali")}},
    };
}

} // namespace THIS_FILE
} // namespace

// The list is built at the first call and lives until the program ends, so this reference and the
// pointers FormatoCoppaPer gives out stay valid between calls.
const QList<FormatoCoppa> &FormatiCoppa()
{
    static const QList<FormatoCoppa> formati = THIS_FILE::costruisciFormati();
    return formati;
}

const FormatoCoppa *FormatoCoppaPer(int squadre)
{
    // Keeps the index inside the 13 entries: 4 teams give index 0, 10 give 6 and 16 give 12.
    if (squadre < 4 || squadre > 16)
        return nullptr;
    return &FormatiCoppa()[squadre - 4];
}

const std::array<SchemaCampionato, kSchemiCampionato> &SchemiCampionato()
{
    // A scheme's position is the value of schemaCampionato, so reordering the entries changes what
    // a choice means. Each number is the leg code of one whole round: {1, 3, 2} plays the first
    // leg, then a neutral round, then the return.
    static const std::array<SchemaCampionato, kSchemiCampionato> schemi{{
        {QStringLiteral("Un girone di Andata"), {1}},
        {QStringLiteral("Un girone in Campo Neutro"), {3}},
        {QStringLiteral("Un girone completo (Una Andata + un Ritorno)"), {1, 2}},
        {QStringLiteral("Una Andata + un Ritorno + un Campo Neutro"), {1, 2, 3}},
        {QStringLiteral("Una Andata + un Campo Neutro + un Ritorno"), {1, 3, 2}},
        {QStringLiteral("Due gironi completi"), {1, 2, 1, 2}},
        {QStringLiteral("Due gironi completi + un Campo Neutro"), {1, 2, 1, 2, 3}},
        {QStringLiteral("Un girone completo + un Campo Neutro + un girone completo"), {1, 2, 3, 1, 2}},
        {QStringLiteral("Tre gironi completi"), {1, 2, 1, 2, 1, 2}},
        {QStringLiteral("Quattro gironi completi"), {1, 2, 1, 2, 1, 2, 1, 2}},
        {QStringLiteral("Cinque gironi completi"), {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
    }};
    return schemi;
}

int GiornatePerGirone(int squadre)
{
    if (squadre <= 0)
        return 0;
    // With an odd number of teams one rests on each matchday, so 7 teams need 7 matchdays, the
    // same as 8.
    return squadre % 2 ? squadre : squadre - 1;
}

int GiornateTurno(const TurnoCoppa &turno, int indice)
{
    if (indice < 0)
        return 0;
    // Index 0 is one leg and a higher one counts as two: a knock-out round takes 1 or 2 matchdays,
    // a group round 3 or 6.
    return (turno.gironi ? 3 : 1) * (indice == 0 ? 1 : 2);
}

qint16 CalcolaGiornateNecessarie(const ScelteWizard &scelte)
{
    // Example: 8 teams on scheme 2 need 2 × 7 = 14 matchdays, an 8-team cup with single legs adds
    // 3 and a one-match super cup adds 1, which makes 18.
    int totale = 0;
    if (scelte.campionato && scelte.schemaCampionato >= 0 && scelte.schemaCampionato < kSchemiCampionato)
        totale += int(SchemiCampionato()[scelte.schemaCampionato].gironi.size()) * GiornatePerGirone(scelte.squadre);
    // A cup without a known format adds nothing, and a round without a leg choice counts 0 through
    // its index of -1.
    if (scelte.coppa)
        if (const FormatoCoppa *formato = FormatoCoppaPer(scelte.formatoCoppa))
            for (int t = 0; t < formato->turni.size(); ++t)
                totale += GiornateTurno(formato->turni[t], scelte.gambe(t));
    if (scelte.supercoppa)
        totale += scelte.supercoppaModo == 0 ? 1 : scelte.supercoppaModo == 1 ? 2 : 0;
    return qint16(totale);
}

namespace {
namespace THIS_FILE {

// The plan's names of one cup round.
QList<std::pair<QString, qint16>> righeTurnoCoppa(const TurnoCoppa &turno, bool dueGambe)
{
    const QString &nome = turno.nome;
    QList<std::pair<QString, qint16>> righe;
    if (!turno.gironi) {
        if (!dueGambe)
            return {{nome + QStringLiteral(" Coppa"), kGaraSecca}};
        return {{QStringLiteral("Andata %1 Coppa").arg(nome), kAndata},
                {QStringLiteral("Ritorno %1 Coppa").arg(nome), kRitorno}};
    }
    // All first-leg rows come before the return rows, so the second half of a two-leg round starts
    // at its fourth row. A pair playing in a group round relies on this, as it meets on the first
    // matchday of each half.
    for (int k = 1; k <= 3; ++k)
        righe.append(dueGambe ? std::pair{QStringLiteral("%1a Andata %2 Coppa").arg(k).arg(nome), kAndata}
                              : std::pair{QStringLiteral("%1a %2 Coppa").arg(k).arg(nome), kGaraSecca});
    if (dueGambe)
        for (int k = 1; k <= 3; ++k)
            righe.append({QStringLiteral("%1o Ritorno %2 Coppa").arg(k).arg(nome), kRitorno});
    return righe;
}

} // namespace THIS_FILE
} // namespace

QList<RigaPiano> RiempiGiornate(const ScelteWizard &scelte)
{
    QList<RigaPiano> piano;
    const auto aggiungi = [&piano](const QString &nome, TipoGiornata tipo, qint16 andata, const QString &extra = {}) {
        // The size is read before the row is added, so the first row gets sequence 1 and the
        // numbers run on without gaps from one competition to the next.
        piano.append({nome.trimmed(), tipo, qint16(piano.size() + 1), andata, extra});
    };
    // The same bounds as in the count: an index of -1 or past the table plans no championship
    // instead of reading outside the array.
    if (scelte.campionato && scelte.schemaCampionato >= 0 && scelte.schemaCampionato < kSchemiCampionato) {
        const int p = GiornatePerGirone(scelte.squadre);
        const QList<qint16> &gironi = SchemiCampionato()[scelte.schemaCampionato].gironi;
        // The name counts through the whole championship, while the extra text restarts in each
        // round: with 8 teams (p = 7), r = 1 and d = 3 give "10a Campionato" and "3".
        for (int r = 0; r < gironi.size(); ++r)
            for (int d = 1; d <= p; ++d)
                aggiungi(QStringLiteral("%1a Campionato").arg(r * p + d), TipoGiornata::Campionato, gironi[r],
                         QString::number(d));
    }
    if (scelte.coppa)
        if (const FormatoCoppa *formato = FormatoCoppaPer(scelte.formatoCoppa))
            for (int t = 0; t < formato->turni.size(); ++t)
                for (const auto &[nome, andata] : THIS_FILE::righeTurnoCoppa(formato->turni[t], scelte.gambe(t) != 0))
                    aggiungi(nome, TipoGiornata::Coppa, andata);
    if (scelte.supercoppa) {
        if (scelte.supercoppaModo == 0) {
            aggiungi(QStringLiteral("Supercoppa"), TipoGiornata::Supercoppa, kGaraSecca);
        } else {
            aggiungi(QStringLiteral("Andata Supercoppa"), TipoGiornata::Supercoppa, kAndata);
            aggiungi(QStringLiteral("Ritorno Supercoppa"), TipoGiornata::Supercoppa, kRitorno);
        }
    }
    return piano;
}

} // namespace qvr
