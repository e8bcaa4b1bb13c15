#pragma once
// Writers of the partner portal's files, as the portal makes them, for the tests of their
// imports: a grade file or roster file scrambled with its key, and a Serie A calendar
// database.
//
//     ScriviFileKrv(cartella + "/VOTI05A.KRV", ChiaviFileKrv::predefinite().voti, righe);
//
// Lines are joined with CR LF and the text is closed by one more CR LF, which the imports drop.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace qvr {
class LeagueDb;
}
namespace qvr::dao {
class DBEngine;
}

namespace qvr::test {

// The text as lines ending in CR LF, with the closing CR LF.
QString TestoFileKrv(const QStringList &righe);
// Writes the text, encoded as Windows-1252 and scrambled with the key piece and the file's
// name, to `percorso` (folders made when missing).
void ScriviTestoKrv(const QString &percorso, const QString &pezzoChiave, const QString &testo);
// The same for bytes already encoded (a file of a newer tool, in UTF-8).
void ScriviByteKrv(const QString &percorso, const QString &pezzoChiave, const QByteArray &byte);
// The same for lines.
void ScriviFileKrv(const QString &percorso, const QString &pezzoChiave, const QStringList &righe);

// A grade-file line of the full layout (35 fields).
struct RigaVotiTest
{
    QString codice = QStringLiteral("1");
    QString nome = QStringLiteral("ROSSI Mario");
    QString ruolo = QStringLiteral("C");
    QString squadra;
    QString costo = QStringLiteral("10");
    QString extracom = QStringLiteral("0");
    QString luogo;
    QString data;
    QString altezza;
    QString peso;
    std::array<QString, 4> voti{QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("6")};
    std::array<QString, 4> gol{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    std::array<QString, 4> golRigore{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QString golPareggio = QStringLiteral("0");
    QString golVittoria = QStringLiteral("0");
    std::array<QString, 4> autogol{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QString golSubiti = QStringLiteral("0");
    QString golSubitiRigore = QStringLiteral("0");
    QString assist = QStringLiteral("0");
    QString rigoriParati = QStringLiteral("0");
    QString rigoriSbagliati = QStringLiteral("0");
    QString ammonito = QStringLiteral("0");
    QString espulso = QStringLiteral("0");

    QString testo() const;
};

// The players of the open archive at Serie A matchday `giornata`, one grade-file line each
// with his code, name, role and team: grades from 5 to 8 by halves in turn, a goal every
// eleventh line. Every player of such a file is known to the archive: its import asks nothing.
QList<RigaVotiTest> RigheVotiArchivio(LeagueDb &db, int giornata);

// A roster-file line: the six fields, and the four extended ones when given.
QString RigaRoseTest(const QString &codice, const QString &nome, const QString &ruolo, const QString &squadra,
                     const QString &costo, const QString &extracom = QStringLiteral("0"),
                     const QStringList &estesi = {});

// A calendar database at `percorso`: table Calendario (Giornata, CASA, FUORI as Long, Null
// allowed), one row per triple. `colonne` names the columns to create (a test leaves one out).
struct RigaCalendarioTest
{
    QVariant giornata;
    QVariant casa;
    QVariant fuori;
};
void ScriviCalendario(dao::DBEngine &engine, const QString &percorso, const QList<RigaCalendarioTest> &righe,
                      const QStringList &colonne = {QStringLiteral("Giornata"), QStringLiteral("CASA"),
                                                    QStringLiteral("FUORI")});
// A double round robin of `squadre` teams (positions 1 to n): 2 (n - 1) matchdays.
QList<RigaCalendarioTest> CalendarioAndataRitorno(int squadre);

} // namespace qvr::test
