/*
 * Lays out a team's statistics as a column of 50 numbered cells and describes each row: label,
 * tip, band colour, whether it is in use and how it is compared. The row number ties everything
 * together: the label table, the cells filled by ColonnaStatisticheSquadraDa and the ranges tested
 * by the other functions must all follow the same numbering. LeggiRegoleStatistiche reads from the
 * database which rules are on; its result decides both which rule cells are filled and which rule
 * rows count as used.
 */
#include "views/team/StatisticheSquadra.h"

#include "common/Numbers.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/DefaultCompetition.h"
#include "db/settings/Formations.h"
#include "engine/grades/TeamStatistics.h"
#include "engine/match/Decimals.h"

namespace qvr {

namespace {
namespace THIS_FILE {

struct RigaFissa
{
    // Both texts are read with fromLatin1, so they must stay within that character set.
    const char *etichetta;
    const char *suggerimento; // nullptr: none
};

// Rows 1 to 50. The tip of row 20 ends with a blank, as the program has always shown it.
const RigaFissa kRighe[kRigheStatisticheSquadra] = {
    {"PMed", "Parziale Squadra Medio"},
    {"PAvv", "Parziale Squadra Avversario Medio"},
    {"PDevSt", "Deviazione Standard Parziale"},
    {"PAnd", "Andamento Parziale"},
    {"SomP", "Somma Parziale"},
    {"TMed", "Totale Squadra Medio"},
    {"TAvv", "Totale Squadra Avversario Medio"},
    {"TDevSt", "Deviazione Standard Totale"},
    {"TAnd", "Andamento Totale"},
    {"SomT", "Somma Totale"},
    {"MiglioreV", "Migliore Vittoria : Avversario (Competizione)"},
    {"PeggioreS", "Peggiore Sconfitta: Avversario (Competizione)"},
    {"PMax", "Migliore Parziale : Avversario (Competizione)"},
    {"PMin", "Peggiore Parziale: Avversario (Competizione)"},
    {"TMax", "Migliore Totale : Avversario (Competizione)"},
    {"TMin", "Peggiore Totale : Avversario (Competizione)"},
    {"StrisciaV", "Vittorie consecutive"},
    {"StrisciaS", "Sconfitte consecutive"},
    {"StrisciaNS", "Partite consecutive senza sconfitte"},
    {"StrisciaNV", "Partite consecutive senza vittorie "},
    {"StrisciaGol", "Partite consecutive con almeno un gol fatto"},
    {"StrisciaNoGol", "Partite consecutive senza gol fatti"},
    {"Gol", "Gol fatti"},
    {"GolRig", "Gol fatti su rigore"},
    {"GSub", "Gol subiti"},
    {"GSubRig", "Gol subiti su rigore"},
    {"Assist", "Assist"},
    {"RigPar", "Rigori parati"},
    {"RigSba", "Rigori sbagliati"},
    {"Autogol", "Autogol"},
    {"Amm", "Ammonizioni"},
    {"Esp", "Espulsioni"},
    {"RotazTit", nullptr},
    {"UsoPanc", nullptr},
    {"MPortP", nullptr},
    {"MPortA", nullptr},
    {"MDifeP", nullptr},
    {"MDifeA", nullptr},
    {"MCentP", nullptr},
    {"MCentA", nullptr},
    {"MAttaP", nullptr},
    {"MAttaA", nullptr},
    {"MModuP", nullptr},
    {"MModuA", nullptr},
    {"MPer1P", nullptr},
    {"MPer1A", nullptr},
    {"MPer2P", nullptr},
    {"Mper2A", nullptr},
    {"MPer3P", nullptr},
    {"MPer3A", nullptr},
};

// The first row of a rule's pair.
constexpr int kPrimaRigaRegole = 35;

// Rows count from 1 and the tables from 0; callers test this before indexing with `riga - 1`.
bool valida(int riga) { return riga >= 1 && riga <= kRigheStatisticheSquadra; }

// A cell holds either a number or a text. The number is kept unformatted and becomes text only in
// CellaStatistica::mostrato.
CellaStatistica cellaNumero(double v) { return {v, {}}; }
CellaStatistica cellaTesto(const QString &t) { return {std::nullopt, t}; }

// Without a result or its detail the cell stays empty rather than showing a lone separator.
CellaStatistica risultato(const EstremoRisultato &r)
{
    if (r.Risultato.isEmpty() || r.Dettaglio.isEmpty())
        return {};
    return cellaTesto(r.Risultato + QStringLiteral(" : ") + r.Dettaglio);
}

// The " : " is more than decoration: ValoreRigaStatistica has rows 13 to 16 read up to the first
// colon, so a figure of 72 followed by a detail is compared as 72.
CellaStatistica estremo(const EstremoPunteggio &e)
{
    if (e.Dettaglio.isEmpty())
        return cellaNumero(e.Cifra);
    return cellaTesto(TestoNumero(e.Cifra) + QStringLiteral(" : ") + e.Dettaglio);
}

// 10000 is the starting value of a lowest figure: no match was counted.
CellaStatistica estremoMinimo(const EstremoPunteggio &e)
{
    // The detail must be empty as well, so a figure of 10000 that comes with a match is still
    // shown.
    if (e.Cifra == 10000 && e.Dettaglio.isEmpty())
        return cellaTesto(QStringLiteral("0"));
    return estremo(e);
}

// Totals 12 and 9 give "12 (9)". The comparison reads the part before the bracket, so only the
// first number, 12, decides the marks.
CellaStatistica coppia(qint16 tutti, qint16 entrati)
{
    return cellaTesto(QStringLiteral("%1 (%2)").arg(tutti).arg(entrati));
}

// Uses the same test as `risultato`, so the goals exist exactly when the row shows a result. An
// absent value lets the column be told apart from a real match with 0 goals.
std::optional<GolPartita> gol(const EstremoRisultato &r)
{
    if (r.Risultato.isEmpty() || r.Dettaglio.isEmpty())
        return std::nullopt;
    return GolPartita{r.GolPropri, r.GolAvversari};
}

} // namespace THIS_FILE
} // namespace

QString EtichettaStatisticaSquadra(int riga)
{
    return THIS_FILE::valida(riga) ? QString::fromLatin1(THIS_FILE::kRighe[riga - 1].etichetta) : QString();
}

QString SuggerimentoStatisticaSquadra(int riga)
{
    if (!THIS_FILE::valida(riga) || !THIS_FILE::kRighe[riga - 1].suggerimento)
        return {};
    return QString::fromLatin1(THIS_FILE::kRighe[riga - 1].suggerimento);
}

// Each test relies on the ones above it: the bands are rows 1 to 10, 11 to 16, 17 to 22, 23 to 32
// and 33 to 50. A row outside the table gives 0.
quint32 FasciaStatisticaSquadra(int riga)
{
    if (!THIS_FILE::valida(riga))
        return 0;
    if (riga <= 10)
        return 0xFF9999;
    if (riga <= 16)
        return 0x99FFA0;
    if (riga <= 22)
        return 0x99BDFF;
    if (riga <= 32)
        return 0xFFFA99;
    return 0xFF9DFF;
}

RegoleStatistiche LeggiRegoleStatistiche(LeagueDb &db)
{
    // Starts with all rules off and is returned like that when there is no default competition,
    // which leaves rows 35 to 50 unused.
    RegoleStatistiche r{};
    const qint32 id = GetIDCompetizionePredefinita(db);
    if (id == 0)
        return r;
    const QString testoId = QString::number(id);
    auto regola = [&](qint32 indice) { return GetParametroCompetizione(db, testoId, indice).toBool(); };
    r[RegolaModPortiere] = regola(ParametroCompetizione::RegolaPortiere);
    r[RegolaModDifesa] = regola(ParametroCompetizione::RegolaDifesa);
    // Two parameters share one pair of rows; either is enough to turn the midfield rule on.
    r[RegolaModCentrocampo] =
        regola(ParametroCompetizione::RegolaCentMedia) || regola(ParametroCompetizione::RegolaCentDiffe);
    r[RegolaModAttacco] = regola(ParametroCompetizione::RegolaAttacco);
    // This rule has no switch of its own here: a count of zero modified formations turns it off,
    // any other count turns it on.
    r[RegolaModModulo] = ContaModuliModificati(db, id);
    // Relies on the three special rules having consecutive indices both in the result and among
    // the competition parameters.
    for (int k = 0; k < 3; ++k)
        r[RegolaSpeciale1 + k] = regola(ParametroCompetizione::UsaSpeciale1 + k);
    return r;
}

bool RigaStatisticaUsata(const RegoleStatistiche &regole, int riga)
{
    if (!THIS_FILE::valida(riga))
        return false;
    if (riga < THIS_FILE::kPrimaRigaRegole)
        return true;
    // Each rule owns two rows, so the integer division maps 35 and 36 to rule 0, 39 and 40 to rule
    // 2, and 49 and 50 to rule 7.
    return regole[(riga - THIS_FILE::kPrimaRigaRegole) / 2];
}

QString CellaStatistica::mostrato() const
{
    // The number wins when there is one, even if it is 0; the text is used only without it.
    return numero ? TestoNumero(*numero) : testo;
}

ColonnaStatisticheSquadra ColonnaStatisticheSquadraDa(const StatisticheFantasquadra &s, const RegoleStatistiche &regole,
                                                      bool approssima)
{
    ColonnaStatisticheSquadra c;
    // Takes the row number as in the label table and does no range check, so it must be given 1 to
    // 50.
    auto metti = [&c](int riga, const CellaStatistica &cella) { c.celle[riga - 1] = cella; };
    // Used for row 33 and the rule averages only; the other figures are stored as they come,
    // whatever `approssima` says.
    auto arrotondato = [approssima](double v) { return THIS_FILE::cellaNumero(Arrotonda3Decimali(v, approssima)); };

    metti(1, THIS_FILE::cellaNumero(s.MediaParziale));
    metti(2, THIS_FILE::cellaNumero(s.MediaParzialeAvversari));
    metti(3, THIS_FILE::cellaNumero(s.DeviazioneParziale));
    metti(4, THIS_FILE::cellaNumero(s.AndamentoParziale));
    metti(5, THIS_FILE::cellaNumero(s.SommaParziali));
    metti(6, THIS_FILE::cellaNumero(s.MediaTotale));
    metti(7, THIS_FILE::cellaNumero(s.MediaTotaleAvversari));
    metti(8, THIS_FILE::cellaNumero(s.DeviazioneTotale));
    metti(9, THIS_FILE::cellaNumero(s.AndamentoTotale));
    metti(10, THIS_FILE::cellaNumero(s.SommaTotali));

    metti(11, THIS_FILE::risultato(s.MigliorVittoria));
    c.vittoria = THIS_FILE::gol(s.MigliorVittoria);
    metti(12, THIS_FILE::risultato(s.PeggiorSconfitta));
    c.sconfitta = THIS_FILE::gol(s.PeggiorSconfitta);

    metti(13, THIS_FILE::estremo(s.MigliorParziale));
    metti(14, THIS_FILE::estremoMinimo(s.PeggiorParziale));
    metti(15, THIS_FILE::estremo(s.MigliorTotale));
    metti(16, THIS_FILE::estremoMinimo(s.PeggiorTotale));

    metti(17, THIS_FILE::cellaNumero(s.SerieVittorie));
    metti(18, THIS_FILE::cellaNumero(s.SerieSconfitte));
    metti(19, THIS_FILE::cellaNumero(s.SerieSenzaSconfitte));
    metti(20, THIS_FILE::cellaNumero(s.SerieSenzaVittorie));
    metti(21, THIS_FILE::cellaNumero(s.SerieConGol));
    metti(22, THIS_FILE::cellaNumero(s.SerieSenzaGol));

    metti(23, THIS_FILE::coppia(s.GolFattiTot, s.GolFattiEntrati));
    metti(24, THIS_FILE::coppia(s.GolRigoreTot, s.GolRigoreEntrati));
    metti(25, THIS_FILE::coppia(s.GolSubitiTot, s.GolSubitiEntrati));
    metti(26, THIS_FILE::coppia(s.GolSubitiRigoreTot, s.GolSubitiRigoreEntrati));
    metti(27, THIS_FILE::coppia(s.AssistTot, s.AssistEntrati));
    metti(28, THIS_FILE::coppia(s.RigoriParatiTot, s.RigoriParatiEntrati));
    metti(29, THIS_FILE::coppia(s.RigoriSbagliatiTot, s.RigoriSbagliatiEntrati));
    metti(30, THIS_FILE::coppia(s.AutogolTot, s.AutogolEntrati));
    metti(31, THIS_FILE::coppia(s.AmmonizioniTot, s.AmmonizioniEntrati));
    metti(32, THIS_FILE::coppia(s.EspulsioniTot, s.EspulsioniEntrati));

    metti(33, arrotondato(s.IndiceTitolari));
    metti(34, THIS_FILE::cellaNumero(s.SostituzioniEffettuate));

    // The order must be that of the rule indices, because the same `k` picks the switch, the
    // average and the pair of rows. Rule 2, midfield, fills rows 39 and 40.
    const MediaModificatore *medie[kRegoleStatistiche] = {
        &s.MediaModPortiere, &s.MediaModDifesa, &s.MediaModCentrocampo, &s.MediaModAttacco,
        &s.MediaModModulo,   &s.MediaModM1Pers, &s.MediaModM2Pers,      &s.MediaModM3Pers};
    for (int k = 0; k < kRegoleStatistiche; ++k) {
        // The cells of a rule that is off stay empty, matching the rows for which
        // RigaStatisticaUsata gives false.
        if (!regole[k])
            continue;
        const int riga = THIS_FILE::kPrimaRigaRegole + 2 * k;
        metti(riga, arrotondato(medie[k]->MediaAvversario));
        metti(riga + 1, arrotondato(medie[k]->MediaPropria));
    }
    return c;
}

// Rows 11 and 12 hold a match result, which does not reduce to one number. They are compared
// through the goals kept in `vittoria` and `sconfitta`, the other rows through their text.
ConfrontoRiga ConfrontoRigaStatistica(int riga)
{
    if (riga == 11)
        return ConfrontoRiga::Vittoria;
    if (riga == 12)
        return ConfrontoRiga::Sconfitta;
    return ConfrontoRiga::Testo;
}

// The ranges mirror the formats written by ColonnaStatisticheSquadraDa: rows 13 to 16 come from
// `estremo` or `estremoMinimo`, rows 23 to 32 from `coppia`. Moving a row there means changing
// these limits too, or its cells would be read whole and count as 0.
ValoreCella ValoreRigaStatistica(int riga)
{
    if (riga >= 13 && riga <= 16)
        return ValoreCella::PrimaDeiDuePunti;
    if (riga >= 23 && riga <= 32)
        return ValoreCella::PrimaDellaParentesi;
    return ValoreCella::Intero;
}

qint32 IDSquadraDaChiave(const QString &chiave)
{
    bool ok = false;
    // The first character is dropped without being looked at, so the key must have a one-character
    // prefix: "S57" gives 57, but "57" would give 7. An empty key or a rest that is not a number
    // gives 0.
    const qint32 id = chiave.mid(1).trimmed().toInt(&ok);
    return ok ? id : 0;
}

} // namespace qvr
