#pragma once
// The contents of the card's data tab "Sc&heda", without a window: the labels of a player,
// the rows of the Serie A clubs, the registrations and the season history, the club of a
// matchday, and the entries of the grade-source list.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qvr {

struct AppartenenzaSquadra;
struct SquadraDelGiocatore;
struct StagioneStorico;
struct cGiocatoreA;

namespace scheda {

// A label's text, and its text colour (a Windows colour value) when the label takes one.
struct Etichetta
{
    QString testo;
    std::optional<qint32> colore;
};

struct EtichetteGiocatore
{
    QString nome;
    // nullopt: a role outside 1 to 4 leaves the label as it was.
    std::optional<Etichetta> ruolo;
    QString valore;
    Etichetta extra;
    QString codice;
    QString luogo;
    QString peso;
    QString altezza;
};
EtichetteGiocatore TestiGiocatore(const cGiocatoreA &g);

// A date as the program writes short dates (the date order of the locale settings).
QString DataBreve(const QDate &data);

// grdSquadre: "Da", "A", "Squadra".
QList<QStringList> RigheSquadre(const QList<AppartenenzaSquadra> &squadre);

// grdTesseramenti: the team's name, grey when the registration is sold.
struct RigaTesseramento
{
    QString squadra;
    bool venduto = false;
};
QList<RigaTesseramento> RigheTesseramenti(const QList<SquadraDelGiocatore> &squadre);

// grdStorico: the season in the header column and its 22 cells; the averages written with three
// decimals, rounded to them but "MV1", which shows as stored, with any decimals beyond.
inline constexpr int kColonneStorico = 22;
struct RigaStorico
{
    QString anno;
    QStringList celle;
};
RigaStorico RigaStoricoDa(const StagioneStorico &s, bool approssima);
extern const std::array<const char *, kColonneStorico> kIntestazioniStorico;

// The `IDSquadra` of the last row whose `Iniziale` <= giornata <= `Finale`; 0 for none.
qint32 TrovaSquadraDiAInGiornata(const QList<AppartenenzaSquadra> &squadre, qint16 giornata);

// The grade-source list cmbSerie: "Quot. Utilizzati" (0), each source in use (1 to 3), then
// "Media dei due" (the two codes) or "Media dei tre" (123).
struct VoceFonte
{
    QString testo;
    qint16 codice = 0;
    bool operator==(const VoceFonte &) const = default;
};
QList<VoceFonte> VociFonti(const std::array<bool, 3> &usate, const std::array<QString, 3> &nomi);

} // namespace scheda
} // namespace qvr
