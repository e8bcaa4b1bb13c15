#include "exchange/continuation/NuovoArchivio.h"

#include "common/GradeKey.h"
#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/archive/SerieATeams.h"
#include "db/core/SeparateFile.h"
#include "exchange/continuation/ContinuazioneLega.h"
#include "exchange/continuation/CopiaStorico.h"
#include "exchange/continuation/PassiContinuazione.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// The grade record every appearance of a season not yet started refers to: no grade from any
// source, no event; its keys are those of 25 zero values.
cPunteggio punteggioStagioneDaIniziare()
{
    cPunteggio p;
    p.Voto1 = -1;
    p.Voto2 = -1;
    p.Voto3 = -1;
    CalcolaFinder(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, p.Finder1, p.Finder2);
    return p;
}

// The special teams as the archive storage finds them: trimmed, any case.
QStringList squadreSpeciali(dao::Database &archivio)
{
    QStringList ids;
    dao::Recordset rs = archivio::leggi(archivio, QStringLiteral("SELECT ID, Nome FROM SquadraDiA;"));
    for (; !rs.Eof(); rs.MoveNext())
        if (eSquadraSpeciale(rs[1].Value().toString()))
            ids << archivio::n(rs[0].Value().toInt());
    rs.Close();
    return ids;
}

} // namespace THIS_FILE
} // namespace

void PreparaNuovoArchivio(const QString &percorso, ProgressoContinuazione &progresso, PassiContinuazione &passi)
{
    const auto punto = [&](int fase, const QString &testo = QStringLiteral(".")) {
        progresso.aggiungi(fase, testo);
        progresso.ridisegna();
    };
    FileSeparato file = passi.esegui([&] { return FileSeparato(percorso); });
    dao::Database &archivio = file.db();
    // One transaction makes the many statements quick; the copy is thrown away on failure.
    passi.esegui([&] { file.workspace().BeginTrans(); });
    const auto esegui = [&](const QString &sql) { passi.esegui([&] { archivio.Execute(sql); }); };

    // Phase 0: the players who left Serie A, the season's results and marks.
    const qint16 ultima = passi.esegui([&] {
        return qint16(archivio::primoValore(archivio, QStringLiteral("SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata "
                                                                     "FROM GiornataDiA;"))
                          .toInt());
    });
    punto(0);
    const QStringList speciali = passi.esegui([&] { return THIS_FILE::squadreSpeciali(archivio); });
    if (!speciali.isEmpty())
        esegui(QStringLiteral("DELETE FROM GiocatoreA WHERE ID IN (SELECT DISTINCT GiocaIn.IDGiocatore FROM GiocaIn "
                              "WHERE GiocaIn.Giornata=")
               + archivio::n(ultima) + QStringLiteral(" AND GiocaIn.IDSquadra IN (") + speciali.join(u',') + QStringLiteral("));"));
    punto(0);
    punto(0);
    esegui(QStringLiteral("DELETE FROM IncontraInA;"));
    punto(0);
    esegui(QStringLiteral("DELETE FROM Tutti6;"));
    punto(0);
    esegui(QStringLiteral("UPDATE GiornataDiA SET Giocata=false;"));
    punto(0);
    esegui(QStringLiteral("UPDATE GiocatoreA SET CostoDudud=0, CodiceDudud=0;"));
    const cPunteggio vuoto = THIS_FILE::punteggioStagioneDaIniziare();
    punto(0);
    progresso.evidenzia(0, false);
    progresso.fatta(0);
    progresso.evidenzia(1, true);
    progresso.ridisegna();

    // Phase 1: every player with his team of the last matchday on every matchday.
    const QHash<qint32, qint32> squadraFinale = passi.esegui([&] {
        QHash<qint32, qint32> squadre;
        dao::Recordset rs = archivio::leggi(
            archivio, QStringLiteral("SELECT IDGiocatore, IDSquadra FROM GiocaIn WHERE Giornata=") + archivio::n(ultima) + u';');
        for (; !rs.Eof(); rs.MoveNext())
            if (!squadre.contains(rs[0].Value().toInt()))
                squadre.insert(rs[0].Value().toInt(), rs[1].Value().toInt());
        rs.Close();
        return squadre;
    });
    const QList<qint32> giocatori = passi.esegui([&] {
        QList<qint32> ids;
        dao::Recordset rs = archivio::leggi(archivio, QStringLiteral("SELECT ID FROM GiocatoreA;"));
        for (; !rs.Eof(); rs.MoveNext())
            ids.append(rs[0].Value().toInt());
        rs.Close();
        return ids;
    });
    for (int i = 0; i < giocatori.size(); ++i) {
        const auto squadra = squadraFinale.constFind(giocatori[i]);
        // A player without an appearance on the last matchday keeps his teams.
        if (squadra != squadraFinale.cend())
            esegui(QStringLiteral("UPDATE GiocaIn SET IDSquadra=") + archivio::n(*squadra) + QStringLiteral(" WHERE IDGiocatore=")
                   + archivio::n(giocatori[i]) + u';');
        const double percento = double(i + 1) * 100.0 / double(giocatori.size());
        if (int(percento) % 10 == 0 && std::floor(percento) == percento)
            punto(1);
    }
    progresso.evidenzia(1, false);
    progresso.fatta(1);
    progresso.evidenzia(2, true);
    progresso.ridisegna();

    // Phase 2: the one blank grade record.
    const QString orfani = QStringLiteral("DELETE FROM Punteggio WHERE ID NOT IN (SELECT IDPunteggio FROM GiocaIn)");
    esegui(orfani + u';');
    punto(2, QStringLiteral(".."));
    const qint32 idVuoto = passi.esegui([&] {
        dao::Recordset rs = archivio.OpenRecordset(QStringLiteral("Punteggio"), dao::dbOpenTable);
        rs.AddNew();
        const qint32 id = rs[QStringLiteral("ID")].Value().toInt();
        perOgniValore(vuoto, [&](const QString &colonna, const dao::Variant &valore) { rs[colonna].SetValue(valore); });
        rs[QStringLiteral("Finder1")].SetValue(int(vuoto.Finder1));
        rs[QStringLiteral("Finder2")].SetValue(int(vuoto.Finder2));
        rs.Update();
        rs.Close();
        return id;
    });
    esegui(QStringLiteral("UPDATE GiocaIn SET IDPunteggio=") + archivio::n(idVuoto) + u';');
    // The season's grade records are referred to by nothing now.
    esegui(orfani + QStringLiteral(" AND ID<>") + archivio::n(idVuoto) + u';');
    punto(2, QStringLiteral(".."));
    passi.esegui([&] { file.workspace().CommitTrans(); });
    progresso.evidenzia(2, false);
    progresso.fatta(2);
    progresso.ridisegna();
}

namespace {
namespace THIS_FILE {

// Phase 3's share of the continuation's display.
class AvanzamentoFase3 : public AvanzamentoAssociazione
{
public:
    explicit AvanzamentoFase3(ProgressoContinuazione &p) : m_p(p) {}
    void fase(Fase fase, int massimo) override
    {
        switch (fase) {
        case Fase::ListaGiocatori:
            m_p.suffisso(QStringLiteral(" (lista giocatori)"));
            break;
        case Fase::RicercaAssociazioni:
            m_p.suffisso(QStringLiteral(" (ricerca associazioni)"));
            break;
        case Fase::CopiaDatiStorici:
            m_p.ridisegna();
            m_p.suffisso(QStringLiteral(" (copia dati storici)"));
            break;
        }
        m_p.barra(0);
        m_p.massimo(massimo);
    }
    void valore(int valore) override { m_p.barra(valore); }
    void punto() override
    {
        m_p.aggiungi(3, QStringLiteral("."));
        m_p.ridisegna();
    }

private:
    ProgressoContinuazione &m_p;
};

} // namespace THIS_FILE
} // namespace

bool TrasferisciDatiStorici(const QString &nuovoArchivio, const QString &vecchioArchivio, qint16 annoVecchio,
                            ProgressoContinuazione &progresso, DialogoAssociazione &dialogo, PassiContinuazione &passi)
{
    THIS_FILE::AvanzamentoFase3 avanzamento(progresso);
    FileSeparato nuovo = passi.esegui([&] { return FileSeparato(nuovoArchivio); });
    FileSeparato vecchio = passi.esegui([&] { return FileSeparato(vecchioArchivio); });
    // The whole association and copy is one step: run again after a failure, it starts from
    // the archive as it was.
    return passi.esegui([&] {
        nuovo.workspace().BeginTrans();
        try {
            const bool copiato = AssociaECopiaStorico(vecchio.db(), nuovo.db(), annoVecchio, dialogo, avanzamento);
            nuovo.workspace().CommitTrans();
            return copiato;
        } catch (...) {
            nuovo.workspace().Rollback();
            throw;
        }
    });
}

} // namespace qvr
