#pragma once
// Results typed by hand for one competition on one Serie A matchday: every match of the
// competition on that matchday (all its groups), played or not, with its goals and scores.
// Conferma writes every listed match row in one transaction level, gives a played match
// without a computed sheet placeholder sheets holding the typed figures, and regenerates the
// following fixtures when asked. Rest matches are listed and never written.
//
//     ModificaGiornata m(db);
//     m.Carica(idCompetizione, giornataDiA);   // the rows, sorted by their first column
//     m.ImpostaGiocato(0, true);  m.Righe()[0].valori[GolCasa] = "2";
//     if (!m.Verifica()) m.Conferma(rigenera, &progresso);
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;

// The six figures of a row, in the order of the window's columns.
enum ValoreModifica { GolCasa, GolFuori, ParzCasa, ParzFuori, TotCasa, TotFuori };

struct RigaModifica
{
    enum Tipo { ScontroDiretto = 1, GranPremio = 2, Riposo = -1 };
    qint32 idIncontro = 0;
    Tipo tipo = ScontroDiretto;
    QString casa;                 // "Casa/Squadra GP"
    QString fuori;                // "Fuori", "[Granpremio]" or " Riposa"
    bool giocato = false;
    // The figures as shown and typed ("," decimals; an emptied one counts 0); a figure the
    // row does not have is empty.
    std::array<QString, 6> valori{};

    // Whether a figure may be typed: a played head-to-head match all six, a played Grand Prix
    // match its team's total alone, nothing else.
    bool modificabile(ValoreModifica v) const;
    // Whether the row has the figure at all (a Grand Prix match only its total).
    bool presente(ValoreModifica v) const;
};

class ModificaGiornata
{
public:
    explicit ModificaGiornata(LeagueDb &db);

    // The competition's name (trimmed) and its rows on the matchday; none: nothing to edit.
    QString Carica(qint32 idCompetizione, qint16 giornataDiA);
    QList<RigaModifica> &Righe() { return m_righe; }
    const QList<RigaModifica> &Righe() const { return m_righe; }

    // The played box of row i: its figures go to 0 and can be typed only when ticked.
    void ImpostaGiocato(int i, bool giocato);

    // Why the typed figures cannot be stored (goals above 255, a score above 999,999, a
    // figure that is no number), naming the match; none when they can.
    std::optional<QString> Verifica() const;

    // Writes every head-to-head and Grand Prix row and the placeholder sheets, then, with
    // `rigenera`, the fixtures (progress 0 to 100), all in one level. False when the figures
    // are refused (Verifica) or a write failed (reported; nothing kept).
    bool Conferma(bool rigenera, const std::function<void(int)> *progresso = nullptr);

private:
    QString nomeSquadra(qint32 idLega, qint32 idSquadra, const QString &nome) const;

    LeagueDb &m_db;
    QList<RigaModifica> m_righe;
};

} // namespace qvr
