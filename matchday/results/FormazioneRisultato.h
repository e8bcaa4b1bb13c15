#pragma once
// One fantasy team's line-up inside a match under review: the eleven starters laid out in a
// formation the competition allows, the bench, the roster players not fielded, each with the
// matchday's grade, points and total; and the manual substitutions (who replaces each
// starter: a player listed below the eleven or an official reserve), counted and checked
// against the competition's rules as they are chosen. Conferma stores the choices in the
// line-up's Manuale values and commits the object's level into the caller's; Annulla (or
// dropping the object) rolls back everything done meanwhile, grade corrections included.
//
//     FormazioneRisultato f(db, contesto);
//     if (f.Carica(idLega, giornata, idIncontro, idCompetizione, idSquadra)) { ... f.Conferma(); }
#include "db/core/LivelloComando.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFormazione.h"
#include "db/records/cModulo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace qvr {

class LeagueDb;
struct ContestoVoti;

// One row of the window's grid (rows 1 to 11 the starter slots, then the bench by its place,
// then the players not fielded).
struct RigaRisForm
{
    qint32 idGiocatore = 0;        // 0: an empty slot
    quint8 ruolo = 0;              // 1 P ... 4 A; 0 unknown
    QString ruoloTesto;
    quint32 coloreRuolo = 0;
    QString nome;                  // starters: the name; others: "Name (Serie A team)"
    bool titolare = false;         // shown in bold
    bool nonSchierato = false;     // shown in black italics
    QString voto, modif, tot;      // "S.V.", "-", "S.V." without a grade
    quint32 coloreVoto = 0, coloreTot = 0;
    // Starter slots only: the chosen entry of the substitutes' list (0 "Non sostituire", k
    // the player on row 11 + k, the last "Riserva d'Ufficio") and its stored value (0 none,
    // -1 official reserve, else the replacing player).
    int voce = 0;
    qint32 sostituto = 0;
};

class FormazioneRisultato
{
public:
    // The context and the league outlive the object.
    FormazioneRisultato(LeagueDb &db, const ContestoVoti &contesto);
    ~FormazioneRisultato();

    // Loads and lays out the team's line-up for the match (idLega 0: a team of the open
    // league) and begins the object's level. False when the level cannot begin (the league
    // has said so): nothing may be done.
    bool Carica(qint32 idLega, qint16 giornataDiA, qint32 idIncontro, qint32 idCompetizione, qint32 idSquadra);

    // Row r (1-based) of the grid.
    const RigaRisForm &Riga(int r) const { return m_righe[r - 1]; }
    int NumeroRighe() const { return int(m_righe.size()); }

    // Manual substitutions: switching them on resets every starter to "Non sostituire".
    bool Manuale() const { return m_manuale; }
    void ImpostaManuale(bool attivo);
    // "Non sostituire", the text of every row below the eleven, "Riserva d'Ufficio".
    QStringList VociSostituzione() const;
    // Chooses entry `voce` of the list of starter row r (1 to 11).
    void ScegliSostituto(int r, int voce);

    // The substitutions counted and the formation that results ("1-4-4-2", " (I)" when
    // fewer than eleven), and whether each is within the competition's rules.
    int Sostituzioni() const { return m_sostituzioni; }
    QString Modulo() const { return m_modulo; }
    bool SostituzioniAmmesse() const { return m_sostituzioni <= m_competizione.NumeroSostituzioni; }
    bool ModuloAmmesso() const { return m_moduloAmmesso; }

    // The message of the first check OK fails, none when the choices may be stored.
    std::optional<QString> Verifica() const;
    // Stores the choices (every Manuale cleared, then the starters' choices when manual
    // substitutions are on) and commits. False with Verifica()'s message unchecked, or when
    // a write failed (reported, rolled back).
    bool Conferma();
    // Rolls back everything done since Carica.
    void Annulla();

    // After a confirmed grade correction of the player on row r: his grade, points and
    // total read again.
    void CorreggiVoto(int r);

    qint32 IDCompetizione() const { return m_competizione.ID; }
    bool RegolaAttacco() const { return m_competizione.RegolaAttacco; }
    qint16 Giornata() const { return m_giornata; }

private:
    void scegliModulo(const int conteggi[5]);
    void inserisci(const RigaFormazioneConPunteggio &g);
    void mostraVoto(RigaRisForm &riga, const RigaFormazioneConPunteggio &g) const;
    void prepara();
    void aggiornaConteggi();

    LeagueDb &m_db;
    const ContestoVoti &m_contesto;
    cCompetizione m_competizione;
    QList<cModulo> m_moduli;
    std::optional<cModulo> m_disposizione;
    bool m_utilizzaTutti6 = false;
    qint32 m_idLega = 0, m_idIncontro = 0, m_idSquadra = 0;
    qint16 m_giornata = 0;
    QList<RigaRisForm> m_righe;
    bool m_manuale = false;
    int m_sostituzioni = 0;
    QString m_modulo;
    bool m_moduloAmmesso = false;
    std::unique_ptr<LivelloComando> m_livello;
};

} // namespace qvr
