/*
 * Rates the players of a squad for one Serie A matchday and picks the strongest eleven and bench
 * for a module. Rating fills m_righe with the players' figures, the exclusion methods mark rows to
 * leave out, and CalcolaFormazione scores, orders and places the rest. Places point back to their
 * player by index into m_righe and the row's piazzato flag mirrors that link, so the two must
 * change together. Rows have to be loaded before availability is read or a module is chosen,
 * because both work on the rows present at that moment. Edits of single places clear m_best, which
 * a full selection sets again.
 */
#include "matchday/lineups/Best11.h"

#include "common/ColoriVoto.h"
#include "common/Numbers.h"
#include "common/settings/Opzioni.h"
#include "db/archive/GradeLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/statistics/GradesOverRange.h"
#include "engine/grades/GradeContext.h"
#include "matchday/lineups/CompetitionLimits.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Red sits in the lowest byte, the order of a Windows COLORREF and not that of Qt's QRgb: rgb(0,
// 128, 0) is 32768.
constexpr qint32 rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// The first test that holds wins, and all three are strict. With limits 6.5, 6 and 5.5, a value of
// 6.5 is Azzurro, 6 and 5.5 are both Normale, and 5.4 is Rosso. A role outside 1 to 4 has no
// limits to compare with.
CoppiaColori coppiaSoglie(const SogliaPerRuolo &verde, const SogliaPerRuolo &azzurro, const SogliaPerRuolo &rosso,
                          int ruolo, double valore)
{
    if (ruolo < 1 || ruolo > 4)
        return CoppiaColori::Normale;
    const std::size_t r = std::size_t(ruolo - 1);
    if (valore > verde[r])
        return CoppiaColori::Verde;
    if (valore > azzurro[r])
        return CoppiaColori::Azzurro;
    if (valore < rosso[r])
        return CoppiaColori::Rosso;
    return CoppiaColori::Normale;
}

// The record of one role's player while a selection runs.
struct Candidato
{
    // Index into m_righe, kept because sorting moves the candidates away from row order.
    int riga = 0;
    QString nome;
    double valore = 0;
    double andamento = 0;
    bool casa = false;
    bool escluso = false;
};

// Selection with exchange: only a strictly greater value replaces the candidate, and a value
// of 0 or less never is one, so those records end up behind every positive one.
void ordinaPerValore(QList<Candidato> &c)
{
    for (qsizetype i = 0; i + 1 < c.size(); ++i) {
        qsizetype scelto = i;
        double migliore = 0;
        for (qsizetype j = i; j < c.size(); ++j)
            if (c.at(j).valore > migliore) {
                scelto = j;
                migliore = c.at(j).valore;
            }
        // The exchange can reorder equal values: 3a, 3b, 5 becomes 5, 3b, 3a.
        c.swapItemsAt(i, scelto);
    }
}

// One pass from the bottom up over neighbours whose values lie within `margine`: the lower
// record rises when `preferito` says so.
void preferisci(QList<Candidato> &c, double margine,
                const std::function<bool(const Candidato &sopra, const Candidato &sotto)> &preferito)
{
    if (margine <= 0)
        return;
    // A record that has just risen is the lower one of the next pair, so it can climb several
    // places, but only past records within the margin of its own value. With margin 0.3 and values
    // 6.5, 6.3, 6.1, where only the last is preferred, 6.1 passes 6.3 and stops below 6.5.
    for (qsizetype k = c.size() - 2; k >= 0; --k) {
        const Candidato &sopra = c.at(k);
        const Candidato &sotto = c.at(k + 1);
        // The strict comparison leaves equal values in place, and it keeps a record raised by an
        // earlier pass from being swapped back below a better one.
        if (std::abs(sotto.valore - sopra.valore) <= margine && sotto.valore < sopra.valore && preferito(sopra, sotto))
            c.swapItemsAt(k, k + 1);
    }
}

} // namespace THIS_FILE
} // namespace

QString RigaBest11::testoNome() const
{
    return nome.trimmed() + QStringLiteral(" (") + nomeSquadraDiA.trimmed() + u')';
}

QString LetteraRuoloBest11(int ruolo)
{
    static const QStringList lettere{QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("C"),
                                     QStringLiteral("A")};
    return ruolo >= 1 && ruolo <= 4 ? lettere.at(ruolo - 1) : QString();
}

QString TestoFiguraBest11(double valore, bool approssima)
{
    // Three fixed decimals guarantee a decimal point, so stripping zeros cannot reach the whole
    // part: 10.000 becomes "10" and 6.500 becomes "6,5".
    QString t = QString::number(Arrotonda3Decimali(valore, approssima), 'f', 3);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    // A tiny negative value can print as -0.000, which the stripping above turns into "-0".
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

// The first three fields must all be whole numbers; further fields are ignored.
std::optional<RigaDisponibilita> LeggiRigaDisponibilita(const QString &riga)
{
    const QStringList campi = riga.split(u'\t');
    if (campi.size() < 3)
        return std::nullopt;
    bool ok1 = false, ok2 = false, ok3 = false;
    RigaDisponibilita r;
    r.codice = campi.at(0).trimmed().toInt(&ok1);
    r.valore = campi.at(1).trimmed().toInt(&ok2);
    r.tipo = campi.at(2).trimmed().toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return std::nullopt;
    return r;
}

std::optional<qint32> SfondoProbBest11(const QString &prob)
{
    const QString t = prob.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t == QLatin1String("?") || t == QLatin1String("SQ"))
        return THIS_FILE::rgb(128, 0, 0);
    // "I:80" loses its two-character prefix and gives 80. Text that is no number gives 0 and so
    // ends in the last colour.
    const int valore = (t.startsWith(u'I') ? t.mid(2) : t).toInt();
    if (valore >= 80)
        return THIS_FILE::rgb(0, 128, 0);
    if (valore >= 40)
        return THIS_FILE::rgb(128, 128, 0);
    return THIS_FILE::rgb(128, 0, 0);
}

ModelloBest11::ModelloBest11(LeagueDb &db, const ContestoVoti &contesto, const QList<cModulo> &moduli,
                             qint32 idCompetizione, qint16 giornataDiA, const Opzioni *opzioni)
    : m_db(db), m_contesto(contesto), m_opzioni(opzioni), m_moduli(moduli), m_idCompetizione(idCompetizione),
      m_giornataDiA(giornataDiA)
{
}

ImpostazioniBest11 ModelloBest11::impostazioni() const
{
    return LeggiImpostazioniBest11(m_db);
}

double ModelloBest11::arrotonda(double valore) const
{
    return Arrotonda3Decimali(valore, m_contesto.approssima);
}

QString ModelloBest11::testo(double valore) const
{
    return TestoFiguraBest11(valore, m_contesto.approssima);
}

CoppiaColori ModelloBest11::coloreMV(int riga, double valore) const
{
    // m_opzioni may be null; there are then no thresholds and every figure gets the normal
    // colours. The row index is not checked, so it must be valid.
    if (!m_opzioni)
        return CoppiaColori::Normale;
    return THIS_FILE::coppiaSoglie(m_opzioni->MVVerdeSeMaggioreDi, m_opzioni->MVAzzurroSeMaggioreDi, m_opzioni->MVRossoSeMinoreDi,
                        m_righe.at(riga).ruolo, valore);
}

CoppiaColori ModelloBest11::coloreFM(int riga, double valore) const
{
    if (!m_opzioni)
        return CoppiaColori::Normale;
    return THIS_FILE::coppiaSoglie(m_opzioni->FMVerdeSeMaggioreDi, m_opzioni->FMAzzurroSeMaggioreDi, m_opzioni->FMRossoSeMinoreDi,
                        m_righe.at(riga).ruolo, valore);
}

// ------------------------------------------------------------------------------------ rating

std::optional<std::pair<qint16, qint16>> ModelloBest11::finestra() const
{
    // Setting 0 means the whole season: calcola then reads the season's list instead of an
    // interval.
    const int indice = impostazioni().giornateDiCalcolo;
    if (indice == 0)
        return std::nullopt;
    return FinestraGiornateBest11(indice, UltimaGiornataGiocata(m_db));
}

void ModelloBest11::calcola(RigaBest11 &riga, const std::optional<std::pair<qint16, qint16>> &finestra) const
{
    ListaStagione punteggi;
    if (finestra) {
        ListaPunteggiGiocatoreIntervallo2(m_db, riga.id, punteggi, finestra->first, finestra->second);
        riga.figure = CalcolaMedieIntervallo(m_db, m_contesto, riga.id, punteggi, m_giornataDiA, finestra->first,
                                             finestra->second);
    } else {
        ListaPunteggiGiocatore(m_db, riga.id, punteggi);
        riga.figure = CalcolaMedieStagione(m_db, m_contesto, riga.id, punteggi, m_giornataDiA);
    }
}

RigaBest11 ModelloBest11::valuta(const RigaFormazione &e) const
{
    RigaBest11 r;
    r.id = e.IDGiocatore;
    r.codice = e.CodiceDudud;
    r.nome = e.Nome;
    r.nomeSquadraDiA = e.NomeSquadra;
    r.idSquadraDiA = e.IDSquadraDiA;
    r.pos = e.Pos;
    r.ruolo = e.Ruolo;
    r.extracom = e.Extracom;
    return r;
}

void ModelloBest11::CaricaValutazioni(const QList<RigaFormazione> &rosa, const std::function<void(int, int)> &avanzamento)
{
    m_righe.clear();
    const int totale = int(std::max<qsizetype>(0, rosa.size() - 1));
    // Worked out once per run, so all rows are rated over the same matchdays and the last played
    // one is not looked up again for each player.
    const auto f = finestra();
    // Element 0 of rosa is skipped: rosa element i becomes row i - 1, and a list of 23 elements
    // reports progress from 1 to 22 of 22.
    for (int i = 1; i < rosa.size(); ++i) {
        RigaBest11 r = valuta(rosa.at(i));
        calcola(r, f);
        m_righe << r;
        if (avanzamento)
            avanzamento(i, totale);
    }
}

// Only the figures are renewed. Exclusions, places and ultimoValore stay as they were until the
// exclusions or the formation are computed again.
void ModelloBest11::RicalcolaValutazioni(const std::function<void(int, int)> &avanzamento)
{
    const auto f = finestra();
    for (int i = 0; i < m_righe.size(); ++i) {
        calcola(m_righe[i], f);
        if (avanzamento)
            avanzamento(i + 1, int(m_righe.size()));
    }
}

// Flags are set here, never cleared. A reliability equal to the threshold excludes too, unlike the
// availability test, where the value must lie below it.
void ModelloBest11::EscludiPerAffidabilita()
{
    const int soglia = SogliaEsclusioneBest11(impostazioni().escludiAffidabilita);
    for (RigaBest11 &r : m_righe)
        if (r.figure.Affidabilita <= soglia)
            r.escluso = true;
}

// ------------------------------------------------------------------------------ availability

void ModelloBest11::LeggiDisponibilita(const QByteArray &contenuto)
{
    // Old values go first, so a player absent from the new list ends as "?" instead of keeping an
    // outdated figure.
    for (RigaBest11 &r : m_righe)
        r.prob.clear();
    const QString testo = QString::fromLatin1(contenuto);
    // Lines are split at CR LF only, the ends NormalizzaACapo produces; text with lone LFs would
    // count as one long line.
    for (const QString &linea : testo.split(QStringLiteral("\r\n"))) {
        if (linea.trimmed().isEmpty())
            continue;
        const std::optional<RigaDisponibilita> d = LeggiRigaDisponibilita(linea);
        if (!d)
            continue;
        for (RigaBest11 &r : m_righe) {
            if (r.codice != d->codice)
                continue;
            if (d->tipo == 2)
                r.prob = QStringLiteral("SQ");
            else if (d->tipo == 1)
                r.prob = QStringLiteral("I:") + QString::number(d->valore);
            else
                r.prob = QString::number(d->valore);
            // Only the first row with the code takes the line. A later line with the same code
            // overwrites the earlier one.
            break;
        }
    }
    for (RigaBest11 &r : m_righe)
        if (r.prob.trimmed().isEmpty())
            r.prob = QStringLiteral("?");
    EscludiPerDisponibilita();
}

void ModelloBest11::EscludiPerDisponibilita()
{
    const int indice = impostazioni().escludiDisponibilita;
    const int soglia = SogliaEsclusioneBest11(indice);
    for (RigaBest11 &r : m_righe) {
        const QString t = r.prob.trimmed();
        // An unknown availability is no ground for exclusion.
        if (t.isEmpty() || t == QLatin1String("?"))
            continue;
        if (t == QLatin1String("SQ")) {
            r.escluso = true;
            continue;
        }
        const int valore = (t.startsWith(u'I') ? t.mid(2) : t).toInt();
        // Setting 0 switches off the percentage test only; "SQ" excludes whatever the setting.
        // With a threshold of 60, "I:50" is excluded and "60" is not.
        if (indice != 0 && valore < soglia)
            r.escluso = true;
    }
}

// --------------------------------------------------------------------------------- selection

void ModelloBest11::ScegliModulo(int indice)
{
    // An index outside the list becomes -1, which CalcolaFormazione treats as no module and
    // answers with an empty formation.
    m_modulo = indice >= 0 && indice < m_moduli.size() ? indice : -1;
    RicostruisciEsclusioni();
}

void ModelloBest11::RicostruisciEsclusioni()
{
    // Clearing must come first, because the two exclusion methods only add. It also drops
    // exclusions made through ImpostaEscluso, while barrato survives.
    for (RigaBest11 &r : m_righe)
        r.escluso = false;
    EscludiPerAffidabilita();
    EscludiPerDisponibilita();
    CalcolaFormazione();
}

// The places of a role, starters and reserves, before they are cut to its players.
int ModelloBest11::riserveRuolo(int ruolo, int limiteTotale) const
{
    // The parameter is computed from the role, so the four bench parameters must be numbered
    // consecutively in role order, starting with GiocInPanchinaP.
    const int proprio = RegolaCompetizione(m_db, m_idCompetizione, ParametroCompetizione::GiocInPanchinaP + ruolo - 1);
    if (proprio != -1)
        return proprio;
    if (limiteTotale == -1)
        return ruolo == 1 ? 1 : 2;
    // A total of 0 leaves no reserve at all; otherwise the goalkeepers have one and the
    // rest is shared by the three outfield roles.
    if (limiteTotale <= 0)
        return 0;
    // A total of 7 gives 1 + 2 + 2 + 2 places. With 6 the whole division leaves 1 for each
    // outfield role, so only 4 are used.
    return ruolo == 1 ? 1 : (limiteTotale - 1) / 3;
}

void ModelloBest11::CalcolaFormazione()
{
    // Flags, starters and bench are reset before the module is tested, so that having no module
    // leaves nobody placed.
    for (RigaBest11 &r : m_righe)
        r.piazzato = false;
    m_titolari.fill(PostoBest11());
    m_panchina.clear();
    if (m_modulo >= 0) {
        const ImpostazioniBest11 s = impostazioni();
        const cModulo &m = m_moduli.at(m_modulo);
        const std::array<int, 5> titolari{0, 1, m.NumDife, m.NumCent, m.NumAtta};
        // First index in m_titolari for each role; element 0 is unused. For 3-5-2 the offsets are
        // 0, 1, 4 and 9, so the forwards take 9 and 10. The index is not checked later, so the
        // three counts must not add up to more than ten.
        const std::array<int, 5> scarto{0, 0, 1, 1 + m.NumDife, 1 + m.NumDife + m.NumCent};
        const int limiteTotale =
            RegolaCompetizione(m_db, m_idCompetizione, ParametroCompetizione::GiocInPanchinaTotale);
        const double t = s.tcf / 100.0;

        for (int ruolo = 1; ruolo <= 4; ++ruolo) {
            QList<THIS_FILE::Candidato> candidati;
            const double w = s.mvFm[std::size_t(ruolo - 1)] / 100.0;
            const double a = s.andamento[std::size_t(ruolo - 1)] / 100.0;
            for (int i = 0; i < m_righe.size(); ++i) {
                RigaBest11 &r = m_righe[i];
                if (r.ruolo != ruolo)
                    continue;
                // The figures as shown: rounded to three decimals.
                const FigureStagione &f = r.figure;
                double mv = arrotonda(f.MVT), fm = arrotonda(f.FMT);
                double mvc = arrotonda(f.MVC), mvf = arrotonda(f.MVF);
                double fmc = arrotonda(f.FMC), fmf = arrotonda(f.FMF);
                // A 0 counts as a missing home or away figure and the other side stands in for it.
                // After these tests a pair is either both 0 or both set, so the overall average is
                // used only when neither side has a figure.
                if (mvc == 0)
                    mvc = mvf;
                if (mvf == 0)
                    mvf = mvc;
                if (fmc == 0)
                    fmc = fmf;
                if (fmf == 0)
                    fmf = fmc;
                if (fmc == 0 && fmf == 0)
                    fmc = fmf = fm;
                if (mvc == 0 && mvf == 0)
                    mvc = mvf = mv;
                THIS_FILE::Candidato c;
                c.riga = i;
                c.nome = r.testoNome().trimmed().left(50);
                c.casa = r.figure.InCasa != 0;
                // With t = 0.5, a home player with mv 6 and mvc 6.4 gets g = 6.2, and fm 7 with
                // fmc 7.4 gives fp = 7.2. A weight w of 0.25 then makes the value 0.75 * 6.2 +
                // 0.25 * 7.2 = 6.45.
                const double g = (1 - t) * mv + t * (c.casa ? mvc : mvf);
                const double fp = (1 - t) * fm + t * (c.casa ? fmc : fmf);
                c.valore = (1 - w) * g + w * fp;
                c.andamento = (1 - a) * arrotonda(f.AndamentoMV) + a * arrotonda(f.AndamentoFM);
                // Excluded rows stay among the candidates, so they still count when the role's
                // places are cut to its players.
                c.escluso = r.escluso || r.barrato;
                r.ultimoValore = c.valore;
                candidati << c;
            }
            if (candidati.isEmpty())
                continue;
            // Value orders first, then the home preference, then the trend. Each pass works on the
            // order the previous one left, so the trend has the last word. preferisci is found
            // without its namespace through the type of its first argument.
            THIS_FILE::ordinaPerValore(candidati);
            preferisci(candidati, s.diffPreferisci,
                       [](const THIS_FILE::Candidato &sopra, const THIS_FILE::Candidato &sotto) { return !sopra.casa && sotto.casa; });
            preferisci(candidati, s.diffAndamento, [](const THIS_FILE::Candidato &sopra, const THIS_FILE::Candidato &sotto) {
                return sopra.andamento < sotto.andamento;
            });

            const int n = titolari[std::size_t(ruolo)];
            // Take three players, two of them excluded, with one starter and one reserve wanted:
            // there are two places, the first goes to the remaining player and the second, with
            // the cursor past the end, shows the marker.
            const int posti = std::min<int>(n + riserveRuolo(ruolo, limiteTotale), int(candidati.size()));
            qsizetype cursore = 0;
            for (int slot = 1; slot <= posti; ++slot) {
                while (cursore < candidati.size() && candidati.at(cursore).escluso)
                    ++cursore;
                PostoBest11 p;
                p.occupato = true;
                p.ruolo = ruolo;
                if (cursore >= candidati.size()) {
                    p.nome = testi_best11::kMarcatore;
                } else {
                    const THIS_FILE::Candidato &c = candidati.at(cursore++);
                    p.nome = c.nome;
                    p.valore = arrotonda(c.valore);
                    p.riga = c.riga;
                    m_righe[c.riga].piazzato = true;
                }
                if (slot <= n)
                    m_titolari[std::size_t(scarto[std::size_t(ruolo)] + slot - 1)] = p;
                else
                    m_panchina << p;
            }
        }
    }
    calcolaTotale();
    m_best = true;
}

void ModelloBest11::calcolaTotale()
{
    // Adds the already rounded values of the places and rounds the sum again; the bench does not
    // count.
    double somma = 0;
    for (const PostoBest11 &p : m_titolari)
        if (p.occupato)
            somma += p.valore;
    m_totale = arrotonda(somma);
}

// ------------------------------------------------------------------------------ user's edits

void ModelloBest11::ImpostaEscluso(int riga, bool escluso)
{
    // The places do not change until CalcolaFormazione runs again, and RicostruisciEsclusioni
    // would discard the flag before that.
    if (riga >= 0 && riga < m_righe.size())
        m_righe[riga].escluso = escluso;
}

void ModelloBest11::InvertiBarrato(int riga)
{
    // Keeps the row out of the next selection as escluso does, but is not reset when the
    // exclusions are rebuilt.
    if (riga >= 0 && riga < m_righe.size())
        m_righe[riga].barrato = !m_righe[riga].barrato;
}

void ModelloBest11::svuotaPosto(PostoBest11 &posto)
{
    if (!posto.occupato || posto.nome.isEmpty())
        return;
    // The row is released before the place is overwritten, because the place holds the link to it.
    if (posto.riga >= 0 && posto.riga < m_righe.size())
        m_righe[posto.riga].piazzato = false;
    posto = PostoBest11();
}

void ModelloBest11::RimuoviTitolare(int posto)
{
    if (posto >= 0 && posto < 11)
        svuotaPosto(m_titolari[std::size_t(posto)]);
    calcolaTotale();
    m_best = false;
}

void ModelloBest11::RimuoviRiserva(int posto)
{
    // The emptied element stays in the list, so the other reserves keep their positions and
    // ModificaRosa can refill it.
    if (posto >= 0 && posto < m_panchina.size())
        svuotaPosto(m_panchina[posto]);
    m_best = false;
}

// Toggles a player: a placed one is taken out, any other is added. False comes back only when the
// addition is refused; an index out of range changes no place and gives true.
bool ModelloBest11::ModificaRosa(int riga)
{
    m_best = false;
    if (riga < 0 || riga >= m_righe.size())
        return true;
    RigaBest11 &r = m_righe[riga];
    if (r.piazzato) {
        for (PostoBest11 &p : m_titolari)
            if (p.riga == riga && p.occupato)
                svuotaPosto(p);
        for (PostoBest11 &p : m_panchina)
            if (p.riga == riga && p.occupato)
                svuotaPosto(p);
        calcolaTotale();
        return true;
    }

    std::array<int, 5> conta{};
    int reali = 0;
    for (const PostoBest11 &p : m_titolari)
        if (p.reale() && p.ruolo >= 1 && p.ruolo <= 4) {
            ++reali;
            ++conta[std::size_t(p.ruolo)];
        }
    // The new player is counted only while the eleven has room. With eleven real starters he goes
    // to the bench, and the counts are those of the present eleven.
    if (reali <= 10 && r.ruolo >= 1 && r.ruolo <= 4)
        ++conta[std::size_t(r.ruolo)];
    // All modules of the list are tried, not just the chosen one, and each needs only enough room,
    // not an exact match. With 4-4-2 and 3-5-2 available, 4 defenders, 4 midfielders and 1 forward
    // pass, but 4 defenders with 5 midfielders fail both.
    const bool ammesso = conta[1] <= 1 && std::any_of(m_moduli.begin(), m_moduli.end(), [&](const cModulo &m) {
                             return m.NumDife >= conta[2] && m.NumCent >= conta[3] && m.NumAtta >= conta[4];
                         });
    if (!ammesso) {
        calcolaTotale();
        return false;
    }

    PostoBest11 nuovo;
    nuovo.occupato = true;
    nuovo.ruolo = r.ruolo;
    nuovo.nome = r.testoNome().trimmed().left(50);
    // ultimoValore dates from the last selection made with a module, so the new place is valued by
    // the settings in force then.
    nuovo.valore = arrotonda(r.ultimoValore);
    nuovo.riga = riga;
    auto libero = [](const PostoBest11 &p) { return !p.occupato || p.marcatore(); };
    // The search result is used without a test for the end, relying on ten or fewer real starters
    // leaving a free place among the eleven.
    if (reali <= 10) {
        *std::find_if(m_titolari.begin(), m_titolari.end(), libero) = nuovo;
        // Filled rows first, by role and then by value; empty rows last.
        std::stable_sort(m_titolari.begin(), m_titolari.end(), [](const PostoBest11 &x, const PostoBest11 &y) {
            // Sorting moves starters, so a place index taken before a successful addition may name
            // another player afterwards.
            if (x.occupato != y.occupato)
                return x.occupato;
            if (x.ruolo != y.ruolo)
                return x.ruolo < y.ruolo;
            return x.valore > y.valore;
        });
    } else {
        auto p = std::find_if(m_panchina.begin(), m_panchina.end(), libero);
        if (p != m_panchina.end())
            *p = nuovo;
        else
            m_panchina << nuovo;
    }
    // With this flag set, the next call for the same row takes the removal branch.
    r.piazzato = true;
    calcolaTotale();
    return true;
}

} // namespace qvr
