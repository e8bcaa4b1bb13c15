#include "db/teams/SubstituteFlags.h"

#include "db/core/LeagueDb.h"

#include <QStringList>

namespace qvr {

namespace {
namespace THIS_FILE {

// The players a statement names, as parameters g1, g2, ...: a side's eleven fit one; more
// players go in pieces. Fixed texts, so each is translated and prepared once.
constexpr qsizetype kGiocatoriPerScrittura = 11;

QString dichiarazioni(bool conGiocatori)
{
    QStringList d{QStringLiteral("pIncontro Long"), QStringLiteral("pSquadra Long"), QStringLiteral("pLega Long")};
    for (qsizetype i = 1; conGiocatori && i <= kGiocatoriPerScrittura; ++i)
        d << QStringLiteral("g%1 Long").arg(i);
    return d.join(QStringLiteral(", "));
}

QString elenco()
{
    QStringList g;
    for (qsizetype i = 1; i <= kGiocatoriPerScrittura; ++i)
        g << QStringLiteral("[g%1]").arg(i);
    return g.join(QStringLiteral(", "));
}

// Only the rows whose flag changes are written.
dao::QueryDef prepara(LeagueDb &db, const QString &colonna, const QString &valore, const QString &giocatori)
{
    QString sql = QStringLiteral("PARAMETERS %1; UPDATE Formazione SET %3=%2 WHERE IDIncontro=[pIncontro] AND "
                                 "IDSquadra=[pSquadra] AND IDLega=[pLega] AND %3<>%2")
                      .arg(dichiarazioni(!giocatori.isEmpty()), valore, colonna);
    if (!giocatori.isEmpty())
        sql += QStringLiteral(" AND IDGioc %1 (%2)").arg(giocatori, elenco());
    return db.leagueHandle().CreateQueryDef(QString(), sql + u';');
}

void eseguiFlagSostituti(dao::QueryDef &q, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                         const QList<qint32> &giocatori = {})
{
    q.SetParameter(QStringLiteral("pIncontro"), idIncontro);
    q.SetParameter(QStringLiteral("pSquadra"), idSquadra);
    q.SetParameter(QStringLiteral("pLega"), idLega);
    // Unused places repeat a player of the piece, which changes nothing.
    for (qsizetype i = 0; !giocatori.isEmpty() && i < kGiocatoriPerScrittura; ++i)
        q.SetParameter(QStringLiteral("g%1").arg(i + 1), giocatori.value(i, giocatori.first()));
    q.Execute();
}

} // namespace THIS_FILE
} // namespace

RegistroEntrati::RegistroEntrati(LeagueDb &db, Flag flag)
    : m_db(db)
    , m_flag(flag)
{
}

void RegistroEntrati::Registra(qint32 idIncontro, qint32 idSquadra, qint32 idLega, const QList<qint32> &entrati)
{
    if (m_azzera.isNothing()) {
        const QString colonna = m_flag == Flag::Entrato ? QStringLiteral("Entrato") : QStringLiteral("EntratoRiserva");
        m_azzera = THIS_FILE::prepara(m_db, colonna, QStringLiteral("False"), QString());
        m_azzeraAltri = THIS_FILE::prepara(m_db, colonna, QStringLiteral("False"), QStringLiteral("NOT IN"));
        m_segna = THIS_FILE::prepara(m_db, colonna, QStringLiteral("True"), QStringLiteral("IN"));
    }
    // A choice that fits one statement clears only the others; a longer one clears every
    // flag before setting its own.
    if (!entrati.isEmpty() && entrati.size() <= THIS_FILE::kGiocatoriPerScrittura)
        THIS_FILE::eseguiFlagSostituti(m_azzeraAltri, idIncontro, idSquadra, idLega, entrati);
    else
        THIS_FILE::eseguiFlagSostituti(m_azzera, idIncontro, idSquadra, idLega);
    for (qsizetype inizio = 0; inizio < entrati.size(); inizio += THIS_FILE::kGiocatoriPerScrittura)
        THIS_FILE::eseguiFlagSostituti(m_segna, idIncontro, idSquadra, idLega, entrati.mid(inizio, THIS_FILE::kGiocatoriPerScrittura));
}

} // namespace qvr
