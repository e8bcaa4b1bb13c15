/*
 * Sets up a league whose archive has no matchdays and turns storage calls into one-line test
 * steps. Teams, players, matchdays and appearances go in through the storage procedures, while
 * checks and deliberate damage go by SQL straight to the archive handle. Both ways work on the one
 * db that the league factory opened, so what a procedure stores can be checked by a query.
 */
#include "tests/db/archive/ArchiveTestSupport.h"

#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "tests/support/LeagueFileTestSupport.h"

namespace qvr::test {

ArchiveTest::ArchiveTest()
    : db(f.openLeague())
{
    esegui(QStringLiteral("DELETE FROM GiornataDiA;"));
}

qint32 ArchiveTest::aggiungiSquadra(const QString &nome, qint16 penalizzazione)
{
    cSquadraDiA s;
    s.Nome = nome;
    s.Penalizzazione = penalizzazione;
    // A failure is recorded but the test goes on, with whatever ID the record then holds.
    EXPECT_TRUE(AggiungiSquadraDiA(db, s)) << nome.toStdString();
    return s.ID;
}

qint32 ArchiveTest::aggiungiGiocatore(const QString &nome, quint8 ruolo, qint32 codice)
{
    cGiocatoreA g;
    g.Nome = nome;
    g.Ruolo = ruolo;
    g.CodiceDudud = codice;
    g.LuogoDiNascita = QStringLiteral("Roma");
    EXPECT_TRUE(AggiungiGiocatoreA(db, g)) << nome.toStdString();
    return g.ID;
}

void ArchiveTest::aggiungiGiornata(int giornata, bool giocata)
{
    cGiornataDiA g;
    g.Giornata = quint8(giornata);
    g.Giocata = giocata;
    EXPECT_TRUE(AggiungiGiornataDiA(db, g));
}

void ArchiveTest::aggiungiPresenza(qint32 giocatore, qint32 squadra, int giornata, qint32 punteggio)
{
    EXPECT_TRUE(AggiungiGiocaIn(db, {giocatore, squadra, quint8(giornata), punteggio}));
}

qint32 ArchiveTest::idPunteggio(const cPunteggio &punteggio)
{
    // The search writes the new ID and the finder keys into the record it adds, so it is given a
    // copy.
    cPunteggio copia = punteggio;
    const std::optional<qint32> id = TrovaOAggiungiPunteggio(db, copia);
    EXPECT_TRUE(id.has_value());
    // After a failure the answer is 0.
    return id.value_or(0);
}

cPunteggio ArchiveTest::voti(double voto1, double voto2, double voto3)
{
    cPunteggio p;
    p.Voto1 = voto1;
    p.Voto2 = voto2;
    p.Voto3 = voto3;
    p.Def1 = p.Def2 = p.Def3 = true;
    return p;
}

dao::Variant ArchiveTest::valore(const QString &sql)
{
    return scalar(db.archiveHandle(), sql);
}

int ArchiveTest::conta(const QString &sql)
{
    return scalar(db.archiveHandle(), sql).toInt();
}

void ArchiveTest::esegui(const QString &sql)
{
    db.archiveHandle().Execute(sql);
}

qint32 ArchiveTest::speciale(const QString &nome)
{
    return CercaIDSquadraDiAPerNome(db, nome);
}

int ArchiveTest::erroriMostrati() const
{
    int errori = 0;
    // Counted by title, so boxes with other titles do not matter.
    for (const ui::Box &b : f.ui.boxes())
        if (b.title == QLatin1String("Errore rilevato"))
            ++errori;
    return errori;
}

} // namespace qvr::test
