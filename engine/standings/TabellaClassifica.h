#pragma once
// The standings work table: one row per team, 100 numeric columns numbered from 1, and an
// ordered list of sort keys.
//
// Column 1 holds the team number and column 50 the league number; the criteria and the
// figures write the columns their codes map to (StandingColumns.h). Every cell starts empty
// and reads as 0; a cell that was written is no longer empty, which the figures and the
// standings grid tell apart. Values are kept to three decimals when written, as a person
// rounds them (the decimal form of fifteen digits, halves away from zero), so rows whose
// values differ only by floating-point noise are equal, and ties are exact comparisons.
#include "db/records/FixtureRecords.h"

#include <QList>

#include <array>
#include <optional>

namespace qvr {

class TabellaClassifica
{
public:
    static constexpr int NumeroColonne = 100;
    static constexpr int ColonnaSquadra = 1;
    static constexpr int ColonnaLega = 50;

    struct Chiave
    {
        int colonna = 0;
        bool crescente = false; // true: the lower value ranks higher
    };

    // No rows, every key cleared.
    void svuota();
    // One row per team, in the order given, with the team number in column 1 and the league
    // number in column 50; every other cell empty; no key recorded.
    void imposta(const QList<SquadraLega> &squadre);

    int righe() const { return int(m_righe.size()); }
    // Row r from 1, column c from 1. An empty cell reads as 0.
    double valore(int r, int c) const;
    bool vuota(int r, int c) const;
    // Writes the value kept to three decimals.
    void scrivi(int r, int c, double v);
    SquadraLega squadra(int r) const;

    // The first row that holds the pair, 0 when none does.
    int CercaRigaSquadra(qint32 squadra, qint32 lega) const;

    // Key k (from 1) of the ordered list; recording it again replaces it.
    void registraChiave(int k, Chiave chiave);
    void svuotaChiavi() { m_chiavi.clear(); }
    // Orders the rows by the recorded keys in key order; rows equal on every key keep their
    // order. Whole rows move.
    void ordina();

    // Appends a copy of row r of another table (kept to three decimals like every cell).
    void aggiungiCopiaRiga(const TabellaClassifica &origine, int r);

private:
    struct Riga
    {
        std::array<double, NumeroColonne> celle;
    };
    QList<Riga> m_righe;
    QList<std::optional<Chiave>> m_chiavi;
};

} // namespace qvr
