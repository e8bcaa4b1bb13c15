// The standing criteria: what each code computes from the group's matches and entries.
#include "engine/standings/Classifiche.h"

#include "common/Numbers.h"
#include "common/ReproducibleDraw.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "engine/standings/CodiciClassifica.h"
#include "engine/standings/FonteClassifica.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Each side's points of a match for a win, a draw (1 whatever the points for a win) or a loss.
void puntiIncontro(const cIncontro &m, qint16 puntiVittoria, double &casa, double &fuori)
{
    if (m.GolCasa > m.GolFuori)
        casa += puntiVittoria;
    else if (m.GolCasa < m.GolFuori)
        fuori += puntiVittoria;
    else {
        casa += 1;
        fuori += 1;
    }
}

// The English average a side earns by venue and result; the competition's NuovaMediaInglese
// chooses the table.
} // namespace THIS_FILE
} // namespace

RigoriTabellino Classifiche::rigori(const cIncontro &m, bool casa)
{
    return m_fonte.LeggiRigori(m.ID, casa ? SquadraLega{m.IDCasa, m.IDLegaCasa} : SquadraLega{m.IDFuori, m.IDLegaFuori});
}

// A side's goals for the "x2 fuori casa" criteria: the stored goals, less those of a penalty
// shoot-out where this engine takes them off; the away side's count twice.
double Classifiche::golSenzaRigori(const cIncontro &m, bool casa)
{
    double gol = casa ? m.GolCasa : 2.0 * m.GolFuori;
    if (m_regole.senzaGolDeiRigori) {
        const RigoriTabellino t = rigori(m, casa);
        if (t.Rigori)
            gol -= casa ? t.GolRigori : 2.0 * t.GolRigori;
    }
    return gol;
}

// The frame of the all-teams criteria over the counted matches.
void Classifiche::criterioPerSquadre(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri,
                                     int colonna,
                                     const std::function<void(const cIncontro &, double &, double &)> &contributo,
                                     std::optional<bool> primo)
{
    QList<double> valori(m_tabella.righe(), 0.0);
    for (const cIncontro &m : incontri) {
        if (!IncontroContato(m.IDTipo, m.Giocato))
            continue;
        double casa = 0, fuori = 0;
        contributo(m, casa, fuori);
        if (const int r = m_tabella.CercaRigaSquadra(m.IDCasa, m.IDLegaCasa))
            valori[r - 1] += casa;
        if (const int r = m_tabella.CercaRigaSquadra(m.IDFuori, m.IDLegaFuori))
            valori[r - 1] += fuori;
    }
    if (primo)
        aggiungiBonusMalus(idGirone, valori);
    for (int r = 1; r <= valori.size(); ++r)
        m_tabella.scrivi(r, colonna, valori[r - 1]);
}

// The bonus/malus of a criterion standing first: the entry's points and those of the pass
// that brought the team in, added to the value; column 41 shows them apart.
void Classifiche::aggiungiBonusMalus(qint32 idGirone, QList<double> &valori)
{
    QList<double> bonusIscrizione(valori.size(), 0.0);
    for (const cIscritta &e : m_fonte.ListaIscritteGirone(idGirone)) {
        if (const int r = m_tabella.CercaRigaSquadra(e.IDSquadra, e.IDLega)) {
            valori[r - 1] += e.PuntiBonusMalus;
            bonusIscrizione[r - 1] = e.PuntiBonusMalus;
        }
    }
    for (int r = 1; r <= valori.size(); ++r) {
        const double p = m_fonte.BonusMalusPassaggio(idGirone, m_tabella.squadra(r));
        valori[r - 1] += p;
        m_tabella.scrivi(r, colonna::BonusMalus, p + bonusIscrizione[r - 1]);
    }
}

void Classifiche::CalcolaCriterioPunti(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri,
                                       std::optional<bool> primo)
{
    const qint16 puntiVittoria = m_fonte.PuntiPerVittoria(idCompetizione);
    criterioPerSquadre(idCompetizione, idGirone, incontri, colonna::Punti,
                       [&](const cIncontro &m, double &c, double &f) { THIS_FILE::puntiIncontro(m, puntiVittoria, c, f); },
                       primo);
}

void Classifiche::CalcolaCriterioDifferenzaReti(qint32 idCompetizione, qint32 idGirone,
                                                const QList<cIncontro> &incontri)
{
    criterioPerSquadre(idCompetizione, idGirone, incontri, colonna::DifferenzaReti,
                       [](const cIncontro &m, double &c, double &f) {
                           c += double(m.GolCasa) - m.GolFuori;
                           f += double(m.GolFuori) - m.GolCasa;
                       },
                       std::nullopt);
}

void Classifiche::CalcolaCriterioGolFatti(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri)
{
    criterioPerSquadre(idCompetizione, idGirone, incontri, colonna::GolFatti,
                       [](const cIncontro &m, double &c, double &f) {
                           c += m.GolCasa;
                           f += m.GolFuori;
                       },
                       std::nullopt);
}

void Classifiche::CalcolaCriterioGolFattiX2(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri)
{
    criterioPerSquadre(idCompetizione, idGirone, incontri, colonna::GolFattiX2,
                       [this](const cIncontro &m, double &c, double &f) {
                           c += golSenzaRigori(m, true);
                           f += golSenzaRigori(m, false);
                       },
                       std::nullopt);
}

// The four score criteria also count a played Grand Prix day, for its home team.
namespace {
namespace THIS_FILE {
bool contaPerPunteggi(const cIncontro &m)
{
    return IncontroContato(m.IDTipo, m.Giocato) || (m.Giocato && m.IDTipo == tipoIncontro::GranPremio);
}
bool granPremio(const cIncontro &m)
{
    return m.IDTipo == tipoIncontro::GranPremio;
}
} // namespace THIS_FILE
} // namespace

void Classifiche::criterioMedia(qint32 idGirone, const QList<cIncontro> &incontri, int colonna, Somma somma)
{
    const int righe = m_tabella.righe();
    QList<double> totali(righe, 0.0);
    QList<int> conteggi(righe, 0);
    for (const cIncontro &m : incontri) {
        if (!THIS_FILE::contaPerPunteggi(m))
            continue;
        if (const int r = m_tabella.CercaRigaSquadra(m.IDCasa, m.IDLegaCasa)) {
            totali[r - 1] += somma == Somma::Parziali ? m.ParzCasa : m.TotCasa;
            ++conteggi[r - 1];
        }
        if (THIS_FILE::granPremio(m))
            continue;
        if (const int r = m_tabella.CercaRigaSquadra(m.IDFuori, m.IDLegaFuori)) {
            totali[r - 1] += somma == Somma::Parziali ? m.ParzFuori : m.TotFuori;
            ++conteggi[r - 1];
        }
    }
    const bool approssima = m_fonte.Approssima();
    for (int r = 1; r <= righe; ++r) {
        const double media = conteggi[r - 1] > 0 ? Arrotonda3Decimali(totali[r - 1] / conteggi[r - 1], approssima) : 0.0;
        m_tabella.scrivi(r, colonna, media);
    }
}

void Classifiche::criterioSomma(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri,
                                int colonna, Somma somma, std::optional<bool> primo)
{
    QList<double> valori(m_tabella.righe(), 0.0);
    for (const cIncontro &m : incontri) {
        if (!THIS_FILE::contaPerPunteggi(m))
            continue;
        if (const int r = m_tabella.CercaRigaSquadra(m.IDCasa, m.IDLegaCasa))
            valori[r - 1] += somma == Somma::Parziali ? m.ParzCasa : m.TotCasa;
        if (THIS_FILE::granPremio(m))
            continue;
        if (const int r = m_tabella.CercaRigaSquadra(m.IDFuori, m.IDLegaFuori))
            valori[r - 1] += somma == Somma::Parziali ? m.ParzFuori : m.TotFuori;
    }
    if (primo)
        aggiungiBonusMalus(idGirone, valori);
    for (int r = 1; r <= valori.size(); ++r)
        m_tabella.scrivi(r, colonna, valori[r - 1]);
}

void Classifiche::CalcolaCriterioMediaParziali(qint32, qint32 idGirone, const QList<cIncontro> &incontri)
{
    criterioMedia(idGirone, incontri, colonna::MediaParziali, Somma::Parziali);
}

void Classifiche::CalcolaCriterioMediaTotali(qint32, qint32 idGirone, const QList<cIncontro> &incontri)
{
    criterioMedia(idGirone, incontri, colonna::MediaTotali, Somma::Totali);
}

void Classifiche::CalcolaCriterioSommaParziali(qint32 idCompetizione, qint32 idGirone,
                                               const QList<cIncontro> &incontri, std::optional<bool> primo)
{
    criterioSomma(idCompetizione, idGirone, incontri, colonna::SommaParziali, Somma::Parziali, primo);
}

void Classifiche::CalcolaCriterioSommaTotali(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri,
                                             std::optional<bool> primo)
{
    criterioSomma(idCompetizione, idGirone, incontri, colonna::SommaTotali, Somma::Totali, primo);
}

void Classifiche::CalcolaCriterioGiornataIngresso(qint32, qint32 idGirone, const QList<cIncontro> &)
{
    QList<double> valori(m_tabella.righe(), 0.0);
    for (const cIscritta &e : m_fonte.ListaIscritteGirone(idGirone))
        if (const int r = m_tabella.CercaRigaSquadra(e.IDSquadra, e.IDLega))
            valori[r - 1] = e.GiornataDiIscrizione;
    for (int r = 1; r <= valori.size(); ++r)
        m_tabella.scrivi(r, colonna::GiornataIngresso, valori[r - 1]);
}

// The draw by lot is derived from the league, the group and its teams: the teams take the
// numbers of the group's sequence in the order of their (league, team) numbers, so the same
// standings come out at every computation, whatever the rows' order. The values stay apart at
// three decimals, so no two teams of the group are ever drawn level.
void Classifiche::CalcolaCriterioSorteggio(qint32, qint32 idGirone, const QList<cIncontro> &)
{
    const int righe = m_tabella.righe();
    QList<int> perSquadra;
    for (int r = 1; r <= righe; ++r)
        perSquadra.append(r);
    std::sort(perSquadra.begin(), perSquadra.end(), [this](int a, int b) {
        const SquadraLega sa = m_tabella.squadra(a), sb = m_tabella.squadra(b);
        return sa.IDLega != sb.IDLega ? sa.IDLega < sb.IDLega : sa.ID < sb.ID;
    });
    struct Estratto
    {
        int riga;
        double numero;
    };
    QList<Estratto> estratti;
    SorteggioRiproducibile sorteggio(m_fonte.IDLegaSorteggio(), idGirone, u"Sorteggio classifica");
    for (int r : perSquadra)
        estratti.append({r, sorteggio.prossimo()});
    std::stable_sort(estratti.begin(), estratti.end(),
                     [](const Estratto &a, const Estratto &b) { return a.numero < b.numero; });
    // Each number is rounded as every cell is; one that the rounding brings level with the
    // one before goes a thousandth past it.
    double precedente = -1;
    for (const Estratto &e : estratti) {
        m_tabella.scrivi(e.riga, colonna::Sorteggio, e.numero);
        if (m_tabella.valore(e.riga, colonna::Sorteggio) <= precedente)
            m_tabella.scrivi(e.riga, colonna::Sorteggio, precedente + 0.001);
        precedente = m_tabella.valore(e.riga, colonna::Sorteggio);
    }
}

void Classifiche::CalcolaCriterioMediaInglese(qint32 idCompetizione, qint32, const QList<cIncontro> &incontri)
{
    const bool nuova = m_fonte.NuovaMediaInglese(idCompetizione);
    criterioPerSquadre(idCompetizione, 0, incontri, colonna::MediaInglese,
                       [nuova](const cIncontro &m, double &c, double &f) {
                           c += ValoreMediaInglese(true, m.GolCasa, m.GolFuori, nuova);
                           f += ValoreMediaInglese(false, m.GolFuori, m.GolCasa, nuova);
                       },
                       std::nullopt);
}

// ---------------------------------------------------------------- head-to-head criteria

void Classifiche::criterioScontriDiretti(const QList<cIncontro> &incontri, int prima, int ultima, int colonna,
                                         const std::function<void(const cIncontro &, double &, double &)> &contributo)
{
    QList<SquadraLega> elenco;
    for (int r = prima; r <= ultima; ++r)
        elenco.append(m_tabella.squadra(r));
    QList<double> valori(ultima - prima + 1, 0.0);
    for (const cIncontro &m : incontri) {
        if (!IncontroContato(m.IDTipo, m.Giocato) || !CercaSquadraInElenco(m.IDCasa, m.IDLegaCasa, elenco)
            || !CercaSquadraInElenco(m.IDFuori, m.IDLegaFuori, elenco))
            continue;
        double casa = 0, fuori = 0;
        contributo(m, casa, fuori);
        // Both rows lie inside the run: the table holds each pair once.
        valori[m_tabella.CercaRigaSquadra(m.IDCasa, m.IDLegaCasa) - prima] += casa;
        valori[m_tabella.CercaRigaSquadra(m.IDFuori, m.IDLegaFuori) - prima] += fuori;
    }
    for (int r = prima; r <= ultima; ++r)
        m_tabella.scrivi(r, colonna, valori[r - prima]);
}

void Classifiche::CalcolaCriterioPuntiScontriDiretti(qint32 idCompetizione, qint32, const QList<cIncontro> &incontri,
                                                     int prima, int ultima)
{
    const qint16 puntiVittoria = m_fonte.PuntiPerVittoriaScontriDiretti(idCompetizione);
    criterioScontriDiretti(incontri, prima, ultima, colonna::PuntiScontriDiretti,
                           [&](const cIncontro &m, double &c, double &f) { THIS_FILE::puntiIncontro(m, puntiVittoria, c, f); });
}

void Classifiche::CalcolaCriterioDifferenzaRetiScontriDiretti(qint32, qint32, const QList<cIncontro> &incontri,
                                                              int prima, int ultima)
{
    criterioScontriDiretti(incontri, prima, ultima, colonna::DifferenzaRetiScontriDiretti,
                           [](const cIncontro &m, double &c, double &f) {
                               c += double(m.GolCasa) - m.GolFuori;
                               f += double(m.GolFuori) - m.GolCasa;
                           });
}

// Goal difference among the level teams with away goals counting twice, on the goals
// without a shoot-out where this engine takes them off: the home side's
// (GolCasa - its shoot-out goals) - 2 x (GolFuori - the away side's shoot-out goals), and
// the opposite for the away side. The shoot-out is the home sheet's, as both sides share it.
void Classifiche::CalcolaCriterioDifferenzaRetiScontriDirettiX2(qint32, qint32, const QList<cIncontro> &incontri,
                                                                int prima, int ultima)
{
    criterioScontriDiretti(incontri, prima, ultima, colonna::DifferenzaRetiScontriDirettiX2,
                           [this](const cIncontro &m, double &c, double &f) {
                               c += double(m.GolCasa) - 2.0 * m.GolFuori;
                               f += 2.0 * m.GolFuori - m.GolCasa;
                               if (!m_regole.senzaGolDeiRigori)
                                   return;
                               const RigoriTabellino casa = rigori(m, true);
                               if (!casa.Rigori)
                                   return;
                               const RigoriTabellino fuori = rigori(m, false);
                               c += -casa.GolRigori + 2.0 * fuori.GolRigori;
                               f += -2.0 * fuori.GolRigori + casa.GolRigori;
                           });
}

void Classifiche::CalcolaCriterioGolFattiScontriDiretti(qint32, qint32, const QList<cIncontro> &incontri, int prima,
                                                        int ultima)
{
    criterioScontriDiretti(incontri, prima, ultima, colonna::GolFattiScontriDiretti,
                           [](const cIncontro &m, double &c, double &f) {
                               c += m.GolCasa;
                               f += m.GolFuori;
                           });
}

void Classifiche::CalcolaCriterioGolFattiScontriDirettiX2(qint32, qint32, const QList<cIncontro> &incontri,
                                                          int prima, int ultima)
{
    criterioScontriDiretti(incontri, prima, ultima, colonna::GolFattiScontriDirettiX2,
                           [this](const cIncontro &m, double &c, double &f) {
                               c += golSenzaRigori(m, true);
                               f += golSenzaRigori(m, false);
                           });
}

} // namespace qvr
