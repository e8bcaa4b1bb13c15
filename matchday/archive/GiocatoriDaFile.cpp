/*
 * Gives the file imports their shared steps for one player: find him, refuse texts that are too
 * long, move him to another team, and collect those whose team was not found. SquadreNonTrovate
 * gathers names line by line and shows nothing until comunica is called, so that call belongs
 * after the last line. NomiSquadreDiA reads the teams once in its constructor and does not follow
 * later changes to the archive.
 */
#include "matchday/archive/GiocatoriDaFile.h"

#include "common/TextHelpers.h"
#include "db/archive/PlayerTables.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/ModificheArchivio.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

QString elenco(const QStringList &giocatori)
{
    return ElencoPerMessaggio(giocatori, QStringLiteral("... e altri %1 giocatori."));
}

// Gives for example: Rossi (nel file: "Alfa"). The quotes keep an empty team name visible.
QString voce(const QString &giocatore, const QString &squadraNelFile)
{
    return giocatore.trimmed() + QStringLiteral(" (nel file: \"") + squadraNelFile.trimmed() + QStringLiteral("\")");
}

} // namespace THIS_FILE
} // namespace

QString RifiutoTestoTroppoLungo(int riga, qint32 codice, const QString &nome, const QString &luogo)
{
    const auto rifiuto = [&](const QString &dato, const QString &campo, qsizetype lunghezza) {
        return QStringLiteral("Alla riga %1 del file %2 del giocatore con codice %3 ha %4 caratteri, ma il campo "
                              "\"%5\" dell'Archivio Giocatori ne ammette al massimo %6. Il processo verrà annullato.")
            .arg(riga)
            .arg(dato)
            .arg(codice)
            .arg(lunghezza)
            .arg(campo)
            .arg(kLunghezzaTesto);
    };
    // A text of exactly kLunghezzaTesto characters fits. The name is tested first, so a line with
    // both texts too long reports only the name.
    if (nome.size() > kLunghezzaTesto)
        return rifiuto(QStringLiteral("il nome"), QStringLiteral("Nome"), nome.size());
    if (luogo.size() > kLunghezzaTesto)
        return rifiuto(QStringLiteral("il luogo di nascita"), QStringLiteral("Luogo di nascita"), luogo.size());
    return {};
}

void SquadreNonTrovate::nonTrasferito(const QString &giocatore, const QString &squadraNelFile)
{
    m_nonTrasferiti << THIS_FILE::voce(giocatore, squadraNelFile);
}

void SquadreNonTrovate::inPrimaSquadra(const QString &giocatore, const QString &squadraNelFile)
{
    m_inPrimaSquadra << THIS_FILE::voce(giocatore, squadraNelFile);
}

void SquadreNonTrovate::comunica(ui::Ui &ui) const
{
    // The two lists are independent: an import may show both boxes, one or none. Players are
    // listed in the order they were added, and one added twice appears twice.
    if (!m_nonTrasferiti.isEmpty())
        ui.exclamation(QStringLiteral("Attenzione: non è stato possibile risalire alla squadra di appartenenza dei "
                                      "giocatori elencati qui sotto. Questo non causa errori, semplicemente non verranno "
                                      "trasferiti alla loro nuova squadra.\n\n")
                       + THIS_FILE::elenco(m_nonTrasferiti));
    if (!m_inPrimaSquadra.isEmpty())
        ui.information(QStringLiteral("Non è stata trovata la squadra corrispondente dei giocatori elencati qui sotto. "
                                      "Sono stati inseriti nella prima squadra in archivio (trasferirli successivamente "
                                      "alla squadra effettiva).\n\n")
                       + THIS_FILE::elenco(m_inPrimaSquadra));
}

bool CercaGiocatoreDaFile(TabelleGiocatori &tabelle, qint32 codice, const QString &nome, cGiocatoreA &giocatore)
{
    // Both search values are set before the first lookup, because the record serves as query and
    // as result. The name is tried only when the code finds nobody, so a code match wins even if
    // the names differ.
    giocatore.CodiceDudud = codice;
    giocatore.Nome = nome;
    return tabelle.CercaGiocatorePerCodice(giocatore) || tabelle.CercaGiocatorePerNome(giocatore);
}

bool SpostaGiocatore(LeagueDb &db, qint32 idGiocatore, int da, int a, qint32 idSquadra)
{
    // The counter is an int, so a last matchday of 255 still ends the loop; a quint8 would wrap to
    // 0. With `da` above `a` nothing is done and the result is true.
    for (int giornata = da; giornata <= a; ++giornata) {
        cGiocaIn giocaIn;
        giocaIn.IDGiocatore = idGiocatore;
        giocaIn.Giornata = quint8(giornata);
        // The -1 marks "no membership": if it is still there after the read, the matchday has no
        // row for the player and is skipped.
        giocaIn.IDSquadra = -1;
        if (!LeggiGiocaIn(db, giocaIn))
            return false;
        if (giocaIn.IDSquadra == -1)
            continue;
        // Only the team changes in the record just read, so its other fields are written back as
        // they were. On a failure the loop stops, and nothing here takes back the matchdays
        // already moved.
        giocaIn.IDSquadra = idSquadra;
        if (!AggiornaGiocaIn(db, giocaIn))
            return false;
    }
    return true;
}

NomiSquadreDiA::NomiSquadreDiA(LeagueDb &db)
{
    QList<VoceSquadraDiA> squadre;
    ListaSquadreDiA(db, squadre);
    // Entry 0 of the list is not a team, so the loop starts at 1.
    for (qsizetype i = 1; i < squadre.size(); ++i)
        m_nomi.insert(squadre[i].ID, squadre[i].Nome);
}

bool NomiSquadreDiA::stessoNome(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace qvr
