/*
 * Works out a team's usual line-up from all those it fielded. Each line-up first adds weights to
 * the roster entries and a use to the formation it matches; then the most used formation is
 * chosen, the roster is sorted by weight within each role, and the places are filled from the top
 * of each role's run. The weights must be complete before the sort, which moves them together with
 * their entries. The work is done on a copy of the roster, returned with the result.
 */
#include "views/team/FormazioneTipica.h"

#include "db/records/cFormazione.h"
#include "db/records/cModulo.h"
#include "db/records/cTesserato.h"
#include "views/team/OrdinaRosa.h"

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qint16 kPesoTitolare = 3;
constexpr qint16 kPesoPanchina = 1;

// Adds one line-up's weights to `pesi`, which must have an element for every roster row. A player
// who started twice and sat on the bench once reaches 3 + 3 + 1 = 7; a negative `Pos` adds
// nothing.
void PesaFormazione(const QList<RigaRosa> &rosa, const QList<PosizioneFormazione> &righe, QList<qint16> &pesi)
{
    for (qsizetype k = 1; k < rosa.size(); ++k) {
        for (qsizetype r = 0; r < righe.size(); ++r) {
            if (righe.at(r).IDGiocatore != rosa.at(k).IDGiocatore)
                continue;
            const qint16 pos = righe.at(r).Pos;
            if (pos == 0)
                pesi[k] = qint16(pesi[k] + kPesoTitolare);
            else if (pos > 0)
                pesi[k] = qint16(pesi[k] + kPesoPanchina);
            break; // only the first row of the player counts
        }
    }
}

// The formation of the list the line-up's starters fit, or -1.
qsizetype ModuloDellaFormazione(const QList<PosizioneFormazione> &righe, const QList<cModulo> &moduli)
{
    // Only starters of roles 2 to 4 are counted, as a formation is told apart by those three
    // numbers. All three must match exactly, so a line-up with a starter missing from one of these
    // roles may fit no formation and then adds no use.
    int dife = 0, cent = 0, atta = 0;
    for (qsizetype r = 0; r < righe.size(); ++r) {
        if (righe.at(r).Pos != 0)
            continue;
        switch (righe.at(r).Ruolo) {
        case 2: ++dife; break;
        case 3: ++cent; break;
        case 4: ++atta; break;
        default: break;
        }
    }
    for (qsizetype m = 0; m < moduli.size(); ++m) {
        const cModulo &modulo = moduli.at(m);
        if (modulo.NumDife == dife && modulo.NumCent == cent && modulo.NumAtta == atta)
            return m;
    }
    return -1;
}

qsizetype InizioRuolo(const QList<RigaRosa> &rosa, int ruolo)
{
    for (qsizetype k = 1; k < rosa.size(); ++k)
        if (rosa.at(k).Ruolo == ruolo)
            return k;
    return -1;
}

} // namespace THIS_FILE
} // namespace

FormazioneTipica CalcolaFormazioneTipica(const QList<RigaRosa> &rosa,
                                         const QList<QList<PosizioneFormazione>> &formazioni,
                                         const QList<cModulo> &moduli, ConteggiRuoli riserve,
                                         const std::function<void(int)> &avanzamento)
{
    FormazioneTipica tipica;
    // Reserve counts 0, 3, 0, 2 become 1, 3, 4, 2. This comes before the early return, so even an
    // empty roster gets usable counts.
    for (int m = 0; m < 4; ++m)
        tipica.riserve[m] = riserve[m] != 0 ? riserve[m] : (m == 0 ? 1 : 4);
    if (rosa.size() <= 1)
        return tipica;

    tipica.rosa = rosa;
    tipica.pesi = QList<qint16>(rosa.size(), 0);
    QList<int> usi(moduli.size(), 0);
    for (qsizetype i = 0; i < formazioni.size(); ++i) {
        THIS_FILE::PesaFormazione(tipica.rosa, formazioni.at(i), tipica.pesi);
        const qsizetype m = THIS_FILE::ModuloDellaFormazione(formazioni.at(i), moduli);
        if (m >= 0)
            ++usi[m];
        if (avanzamento)
            avanzamento(int(i + 1));
    }

    int migliore = -1;
    qsizetype scelto = -1;
    for (qsizetype m = 0; m < usi.size(); ++m) {
        // The strict comparison keeps the first formation of the list when several are used
        // equally often.
        if (usi.at(m) > migliore) {
            migliore = usi.at(m);
            scelto = m;
        }
    }
    // With no formation listed, or none ever matched, the default of the result stands and
    // `scelto` is not used as an index.
    if (migliore > 0)
        tipica.modulo = {1, moduli.at(scelto).NumDife, moduli.at(scelto).NumCent, moduli.at(scelto).NumAtta};

    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        OrdinaRuolo(ruolo, tipica.rosa, tipica.pesi);

    // A role the roster cannot fill keeps its places empty, so place n stays row n.
    for (int ruolo = 1; ruolo <= 4; ++ruolo) {
        // If a role has 3 players, 4 starting places and 4 reserves, the first three places get
        // players, the fourth is added with ID -1, and the four reserves are left out.
        const qsizetype inizio = THIS_FILE::InizioRuolo(tipica.rosa, ruolo);
        const int titolari = tipica.modulo[ruolo - 1];
        const int panchina = tipica.riserve[ruolo - 1];
        for (int n = 0; n < titolari + panchina; ++n) {
            const qsizetype k = inizio < 0 ? -1 : inizio + n;
            // The role is checked again because `inizio + n` can run past the role's last entry
            // into the next role.
            const bool trovato = k > 0 && k < tipica.rosa.size() && tipica.rosa.at(k).Ruolo == ruolo;
            PostoTipico posto{ruolo, trovato ? tipica.rosa.at(k).IDGiocatore : -1};
            if (n < titolari)
                tipica.titolari.append(posto);
            else if (trovato)
                tipica.panchina.append(posto);
        }
    }
    return tipica;
}

int AvanzamentoTipica(int i, int n, bool barraGiaVisibile)
{
    // Without matches there is nothing to divide by, so the bar stays at the start of its range.
    if (n <= 0)
        return barraGiaVisibile ? 50 : 0;
    // Match 3 of 4 in a visible bar gives 22.5 + 50 = 72.5, which nearbyint turns into 72 in the
    // default rounding mode.
    const double valore = barraGiaVisibile ? double(i) * 30 / n + 50 : double(i) * 100 / n;
    return int(std::nearbyint(valore));
}

} // namespace qvr
