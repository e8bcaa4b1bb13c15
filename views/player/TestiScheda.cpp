/*
 * Turns database records into the texts, colours and table rows of the player card, without
 * touching any window. The functions are independent and keep no state between calls. Lists of
 * clubs are read from element 1, element 0 being passed over throughout. TrovaSquadraDiAInGiornata
 * and VociFonti give back codes as well as texts: a club id, and the source codes that select how
 * grades are combined.
 */
#include "views/player/TestiScheda.h"

#include "common/Numbers.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "db/teams/TeamLists.h"
#include "platform/grid/Cell.h"
#include "platform/locale/UserLocale.h"

#include <QDate>

namespace qvr::scheda {

namespace {
namespace THIS_FILE {

// Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x000080 is
// maroon and 0x800000 is blue.
constexpr qint32 kOliva = 0x008080;
constexpr qint32 kVerde = 0x008000;
constexpr qint32 kMarrone = 0x000080;
constexpr qint32 kBlu = 0x800000;
constexpr qint32 kNero = 0x000000;

// The mean of the values that are not 0; 0 when all are.
double mediaNonNulle(std::initializer_list<double> valori)
{
    double somma = 0;
    int n = 0;
    for (double v : valori) {
        // A 0 stands for a source without an average and must not pull the mean down: 6, 0 and 7
        // give 6.5, not 4.33.
        if (v != 0) {
            somma += v;
            ++n;
        }
    }
    return n > 0 ? somma / n : 0;
}

} // namespace THIS_FILE
} // namespace

// The headings match the cells of RigaStoricoDa by position, so both lists must change together.
// The year has no heading here because it travels in its own field.
const std::array<const char *, kColonneStorico> kIntestazioniStorico{
    "Pres", "MV", "FM", "Squadra/e", "MV1", "MV2", "MV3", "FM1", "FM2", "FM3", "GF",
    "GFR",  "GS", "AG", "RP",        "RS",  "GP",  "GV",  "A",   "E",   "Ass", "CR"};

QString DataBreve(const QDate &data)
{
    // Day first is also what remains for a value outside the listed cases, so the function gives a
    // format for whatever order the locale reports. An invalid date yields an empty string.
    switch (locale::dateOrder()) {
    case locale::DateOrder::MonthDayYear: return data.toString(QStringLiteral("MM/dd/yyyy"));
    case locale::DateOrder::YearMonthDay: return data.toString(QStringLiteral("yyyy/MM/dd"));
    case locale::DateOrder::DayMonthYear: break;
    }
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

EtichetteGiocatore TestiGiocatore(const cGiocatoreA &g)
{
    EtichetteGiocatore e;
    e.nome = g.Nome.trimmed();
    switch (g.Ruolo) {
    case 1: e.ruolo = Etichetta{QStringLiteral("Portiere"), THIS_FILE::kOliva}; break;
    case 2: e.ruolo = Etichetta{QStringLiteral("Difensore"), THIS_FILE::kVerde}; break;
    case 3: e.ruolo = Etichetta{QStringLiteral("Centrocampista"), THIS_FILE::kMarrone}; break;
    case 4: e.ruolo = Etichetta{QStringLiteral("Attaccante"), THIS_FILE::kBlu}; break;
    // An unknown role leaves the label as it was constructed, with no text or colour set.
    default: break;
    }
    e.valore = QStringLiteral("Valore: ") + QString::number(g.CostoDudud);
    e.extra = g.Extracom ? Etichetta{QStringLiteral("Extracomunitario"), THIS_FILE::kMarrone}
                         : Etichetta{QStringLiteral("Comunitario"), THIS_FILE::kNero};
    e.codice = QStringLiteral("Cod: ") + QString::number(g.CodiceDudud);
    const QString data = DataBreve(g.DataDiNascita.date());
    const QString luogo = g.LuogoDiNascita.trimmed();
    // Without a birthplace the sentence changes its wording, since "Nato a" would be left with
    // nothing after it.
    e.luogo = luogo.isEmpty() ? QString(QStringLiteral("Nato il ") + data)
                              : QString(QStringLiteral("Nato a ") + luogo + QStringLiteral(" il ") + data);
    e.peso = QStringLiteral("Peso: ") + QString::number(g.Peso) + QStringLiteral(" kg");
    e.altezza = QStringLiteral("Altezza: ") + QString::number(g.Altezza) + QStringLiteral(" cm");
    return e;
}

QList<QStringList> RigheSquadre(const QList<AppartenenzaSquadra> &squadre)
{
    QList<QStringList> righe;
    // Starting at 1 also covers an empty list and one holding just element 0: both give no rows.
    for (qsizetype i = 1; i < squadre.size(); ++i)
        righe.append({QString::number(squadre[i].Iniziale), QString::number(squadre[i].Finale), squadre[i].Nome});
    return righe;
}

QList<RigaTesseramento> RigheTesseramenti(const QList<SquadraDelGiocatore> &squadre)
{
    QList<RigaTesseramento> righe;
    for (qsizetype i = 1; i < squadre.size(); ++i)
        righe.append({squadre[i].Sq, squadre[i].Vend});
    return righe;
}

RigaStorico RigaStoricoDa(const StagioneStorico &s, bool approssima)
{
    const cStorico &r = s.riga;
    // Three decimals, as the standings and the register write their averages ("6,020" beside
    // "5,907"); "MV1", as stored, keeps the decimals it has beyond them.
    const auto tondo = [approssima](double v) { return grid::numberText(Arrotonda3Decimali(v, approssima), 3); };
    // Pads short values and spares long ones: 6,02 becomes "6,020", while 6,0255 has four digits
    // after the comma and stays whole. The search relies on numberText writing a comma; without
    // one the value falls to the three-decimal form.
    const auto comeRegistrato = [](double v) {
        const QString intero = grid::numberText(v);
        const qsizetype virgola = intero.indexOf(u',');
        return virgola >= 0 && intero.size() - virgola - 1 > 3 ? intero : grid::numberText(v, 3);
    };
    const auto n = [](int v) { return QString::number(v); };
    RigaStorico riga;
    riga.anno = QString::number(r.Anno);
    // The second and third cells are means over the three sources, computed from the stored values
    // before rounding. The individual averages follow after the club list.
    riga.celle = {n(r.Presenze),
                  tondo(THIS_FILE::mediaNonNulle({r.MediaVoto1, r.MediaVoto2, r.MediaVoto3})),
                  tondo(THIS_FILE::mediaNonNulle({r.FantaMedia1, r.FantaMedia2, r.FantaMedia3})),
                  r.ListaSquadre,
                  comeRegistrato(r.MediaVoto1),
                  tondo(r.MediaVoto2),
                  tondo(r.MediaVoto3),
                  tondo(r.FantaMedia1),
                  tondo(r.FantaMedia2),
                  tondo(r.FantaMedia3),
                  n(r.GolFatti),
                  n(r.GolFattiSuRigore),
                  n(r.GolSubiti),
                  n(r.Autogol),
                  n(r.RigoriParati),
                  n(r.RigoriSbagliati),
                  n(r.GolPareggio),
                  n(r.GolVittoria),
                  n(r.Ammonizioni),
                  n(r.Espulsioni),
                  n(r.Assist),
                  n(r.ValoreCrediti)};
    return riga;
}

qint32 TrovaSquadraDiAInGiornata(const QList<AppartenenzaSquadra> &squadre, qint16 giornata)
{
    qint32 id = 0;
    // The loop doesn't stop at the first hit, so when two periods share a matchday the later entry
    // wins. Both ends of a period belong to it, and 0 means that no club was found.
    for (qsizetype i = 1; i < squadre.size(); ++i)
        if (squadre[i].Iniziale <= giornata && giornata <= squadre[i].Finale)
            id = squadre[i].IDSquadra;
    return id;
}

QList<VoceFonte> VociFonti(const std::array<bool, 3> &usate, const std::array<QString, 3> &nomi)
{
    QList<VoceFonte> voci{{QStringLiteral("Quot. Utilizzati"), 0}};
    for (int s = 0; s < 3; ++s)
        if (usate[std::size_t(s)])
            voci.append({nomi[std::size_t(s)].trimmed(), qint16(s + 1)});
    // The first entry is the combined one, so a size of 3 means two sources in use and 4 means
    // three. A pair's code joins their digits: sources 1 and 3 give 1 * 10 + 3 = 13. With a single
    // source no mean is offered, as it would repeat that source.
    if (voci.size() == 3)
        voci.append({QStringLiteral("Media dei due"), qint16(voci[1].codice * 10 + voci[2].codice)});
    else if (voci.size() == 4)
        voci.append({QStringLiteral("Media dei tre"), 123});
    return voci;
}

} // namespace qvr::scheda
