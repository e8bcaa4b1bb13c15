#pragma once
// What the results window shows of one computed match: per side the eleven rows (role, name,
// grade, points with their event summary, total, colours, the correction button) and the team
// figures, as texts. The match is stored from these same texts, so the stored sheet is the
// sheet the user reviewed.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace qvr {

// RGB colours of the rows.
inline constexpr quint32 kColoreOliva = 0x808000;
inline constexpr quint32 kColoreVerde = 0x008000;
inline constexpr quint32 kColoreMarrone = 0x800000;
inline constexpr quint32 kColoreBlu = 0x000080;
inline constexpr quint32 kColoreNero = 0x000000;

// One half of a displayed row.
struct RigaMostrata
{
    qint16 stato = 0;            // 0 empty, 1 starter, 2-5 official reserve P/D/C/A, 6 came on
    qint16 indice = 0;           // 1-based row of the side's line-up for states 1 and 6
    qint32 idGiocatore = 0;      // the correction button's tag; 0 disabled
    quint8 ruoloGiocatore = 0;   // 1-4 for states 1 and 6
    QString ruolo;
    quint32 coloreRuolo = kColoreNero;
    QString nome;
    QString voto;
    quint32 coloreVoto = kColoreNero;
    QString modif;
    QString eventi;              // the points' tooltip
    QString tot;
    quint32 coloreTot = kColoreNero;
};

struct FigureLato
{
    QString parziale;
    QString fattoreCampo;
    QString portiere;
    QString difesa;
    QString centrocampo;
    QString modulo;
    QString attacco;
    QString totale;
    QString gol;
    QString golAndata;
};

struct VistaIncontro
{
    bool granPremio = false;
    QString competizione;
    std::array<std::array<RigaMostrata, 11>, 2> righe{};
    std::array<FigureLato, 2> figure{};
    bool andata = false;                  // the first-leg labels ("Andata")
    bool portiere = false, difesa = false, centrocampo = false, modulo = false, attacco = false;
    bool supplementariORigori = false;    // btnSuppRig
    std::array<bool, 2> sceltaSostituzioni{};
    // The custom modifiers the competition uses: their names and numbers (1 to 3), and the
    // texts of their boxes per side (Grand Prix: side 0).
    QStringList nomiPersonali;
    QList<int> numeriPersonali;
    std::array<std::array<QString, 3>, 2> personali{};
};

// A role's letter ("P", "D", "C", "A"; empty for no role) and its colour.
struct AspettoRuolo
{
    QString lettera;
    quint32 colore = kColoreNero;
};
AspettoRuolo aspettoRuolo(int ruolo);
// A grade's or a total's colour: green from 6, maroon below.
quint32 coloreVoto(const QString &testo);

// Numbers are shown as the match sheet stores them (NumeroTabellino: "6", "6,5", "-0,5").

// A row without a player of the line-up: an empty place (0) or an official reserve (2 to 5),
// whose total is the competition's grade of an official reserve (in goal: `votoUfficioPort`).
RigaMostrata RigaSenzaGiocatore(qint16 stato, double votoUfficio, double votoUfficioPort);
// A player's row (state 1, or 6 for one who came on: "R" after the role letter): the grade and
// the points rounded to three decimals, the total the sum of the two texts; grades and totals
// of 6 and more green, below maroon. A grade of -1 shows "S.V." with no points.
RigaMostrata RigaGiocatore(qint16 stato, int ruolo, const QString &nome, double voto, double punti,
                           bool approssima);

} // namespace qvr
