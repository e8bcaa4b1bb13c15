// The history copy between two archive files through the association's pairs.
#include "db/archive/ArchiveSql.h"
#include "db/core/SeparateFile.h"
#include "db/records/StatisticsRecords.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "exchange/continuation/CopiaStorico.h"
#include "exchange/continuation/DatiStorici.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

#include <QHash>

namespace qvr::test {

namespace {

// The user's choices: a pair per old player named here (nullopt: the row removed); every
// other old player absent.
struct AssociazioneScritta : DialogoAssociazione
{
    // The dialog object is shared by two copies in one test, so the rows of the first must go
    // before the second adds its own, or every pair would stand twice.
    void prepara(const CandidatiAssociazione &) override { righe.clear(); }
    // An id missing from `scelte` gives the pair {id, -1}, the same pair that an explicit -1
    // gives. An id mapped to nullopt gives an empty entry instead, so with {c, nullopt} and {d,
    // -1} the list gets a hole for c and {d, -1} for d.
    bool AggiungiRigaAssociazione(qint32 id, const QString &, const QString &, const CandidatiAssociazione &) override
    {
        if (!scelte.contains(id))
            righe.append(CoppiaAssociata{id, -1});
        else if (scelte.value(id))
            righe.append(CoppiaAssociata{id, *scelte.value(id)});
        else
            righe.append(std::nullopt);
        return true;
    }
    // The two levels of optional differ: an empty result is the whole window cancelled, an empty
    // element inside the list is a single row removed.
    std::optional<QList<std::optional<CoppiaAssociata>>> mostra(int) override
    {
        if (annulla)
            return std::nullopt;
        return righe;
    }
    QHash<qint32, std::optional<qint32>> scelte;
    QList<std::optional<CoppiaAssociata>> righe;
    bool annulla = false;
};

// One object takes both progress interfaces, because the fixture passes it first to
// GeneraDatiStorici and later to CopiaDatiStorici.
struct AvanzamentoMuto : AvanzamentoAssociazione, AvanzamentoDatiStorici
{
    void fase(Fase, int m) override { massimo = m; }
    void valore(int v) override { ultimo = v; }
    void squadra(const QString &) override {}
    void giocatore(const QString &) override {}
    void barraSquadre(int) override {}
    void barraGiocatori(int) override {}
    int massimo = 0;
    int ultimo = 0;
};

// A history row as one comparable text.
QStringList storico(const QString &file)
{
    FileSeparato archivio(file);
    QStringList righe;
    // The order by player and year lets two readings of the same table be compared as lists,
    // whatever order the rows are stored in.
    dao::Recordset rs = archivio::leggi(archivio.db(), QStringLiteral("SELECT * FROM Storico ORDER BY IDGiocatore, Anno;"));
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList campi;
        for (int i = 0; i < rs.Fields().Count(); ++i)
            campi << rs[i].Value().toString();
        righe << campi.join(u'|');
    }
    rs.Close();
    return righe;
}

class CopiaStorico : public ::testing::Test
{
protected:
    // The old archive gets its history while its league is open; then that league is closed, a
    // second one is made for 2007, and two players are added to its archive through a separate
    // handle.
    CopiaStorico()
    {
        LeagueDb &db = s.db();
        const ContestoVoti contesto = ContestoDaLega(db, s.f.competizioni, false);
        db.IniziaTransazione();
        GeneraDatiStorici(db, contesto, avanzamento);
        db.ConfermaTransazione();
        db.ChiudiLegaCorrente();
        TestLeague altra;
        altra.nome = QStringLiteral("Altra");
        altra.annoArchivio = 2007;
        s.f.createLeague(altra);
        vecchio = s.f.dataFile(Season::lega().fileArchivio());
        nuovo = s.f.dataFile(altra.fileArchivio());
        FileSeparato file(nuovo);
        dao::Recordset rs = file.db().OpenRecordset(QStringLiteral("GiocatoreA"), dao::dbOpenTable);
        for (const char *nome : {"Primo", "Secondo"}) {
            rs.AddNew();
            // The ID is read between AddNew and Update, while the new record is still the current
            // one; in DAO, Update does not move to the added record, so a later read would give
            // another row's ID.
            nuovi << rs[QStringLiteral("ID")].Value().toInt();
            rs[QStringLiteral("Nome")].SetValue(dao::Variant(QString::fromLatin1(nome)));
            rs[QStringLiteral("Ruolo")].SetValue(dao::Variant(1));
            rs.Update();
        }
        rs.Close();
    }

    void copia(const QString &anno = QStringLiteral("2006"))
    {
        CopiaDatiStorici(s.f.ui, vecchio, nuovo, anno, dialogo, avanzamento);
    }

    Season s;
    AvanzamentoMuto avanzamento;
    AssociazioneScritta dialogo;
    QString vecchio, nuovo;
    // IDs of Primo and Secondo in the new archive, in that order; these are the targets the tests
    // pair the old players with.
    QList<qint32> nuovi;
};

} // namespace

TEST_F(CopiaStorico, PairsCopyTheirRowsAndAbsentOrRemovedRowsNothing)
{
    const qint32 a = s.archivio.giocatori[0], b = s.archivio.giocatori[1], c = s.archivio.giocatori[2];
    const qint32 d = s.archivio.giocatori[3];
    // a and b on one new player; c removed; d absent.
    dialogo.scelte = {{a, nuovi[0]}, {b, nuovi[0]}, {c, std::nullopt}, {d, -1}};
    // Taken before the copy, to show at the end that two copies left the old archive's rows alone.
    const QStringList vecchie = storico(vecchio);
    copia();
    const QStringList dopo = storico(nuovo);
    // Pairs a and b both aim at nuovi[0] for 2006 and meet on one key, while c, d and the other
    // players give no row: one row in total.
    ASSERT_EQ(dopo.size(), 1);
    // The year's row is the later grid row's: the old players come by name.
    EXPECT_TRUE(dopo[0].startsWith(QString::number(nuovi[0]) + QStringLiteral("|2006|")));
    // The progress runs over the old archive's players, counting also those that copy nothing, and
    // its last value reaches the maximum.
    EXPECT_EQ(avanzamento.massimo, s.archivio.giocatori.size());
    EXPECT_EQ(avanzamento.ultimo, s.archivio.giocatori.size());

    // Twice is once; the old archive is only read.
    copia();
    EXPECT_EQ(storico(nuovo), dopo);
    EXPECT_EQ(storico(vecchio), vecchie);
    EXPECT_TRUE(s.f.ui.boxes().isEmpty());
}

TEST_F(CopiaStorico, ACancelledAssociationOrAYearThatIsNoNumberCopiesNothing)
{
    dialogo.scelte = {{s.archivio.giocatori[0], nuovi[0]}};
    dialogo.annulla = true;
    copia();
    EXPECT_TRUE(storico(nuovo).isEmpty());

    dialogo.annulla = false;
    // The text begins with a good year, so a reading that stopped at the first non-digit would
    // take 2006; the whole text has to be a number.
    copia(QStringLiteral("2006; DROP TABLE Storico"));
    EXPECT_TRUE(storico(nuovo).isEmpty());
    // A count of one also shows that the cancelled copy above put up no box, since the boxes are
    // not cleared in between.
    ASSERT_EQ(s.f.ui.boxes().size(), 1);
    EXPECT_EQ(s.f.ui.boxes()[0].text,
              QStringLiteral("L'anno dei dati storici non è valido: 2006; DROP TABLE Storico"));
}

TEST_F(CopiaStorico, ScriviStoricoArchivioIsSilentOnlyForAnExistingKey)
{
    FileSeparato file(nuovo);
    cStorico riga;
    riga.IDGiocatore = nuovi[0];
    riga.Anno = 2006;
    riga.ValoreCrediti = 7;
    riga.ListaSquadre = QStringLiteral("Alfa");
    EXPECT_TRUE(ScriviStoricoArchivio(file.db(), riga));
    riga.ValoreCrediti = 8;
    // Player and year are the same as in the first write, so the result is false and the stored 7
    // is not replaced by 8.
    EXPECT_FALSE(ScriviStoricoArchivio(file.db(), riga));
    EXPECT_EQ(archivio::primoValore(file.db(), QStringLiteral("SELECT ValoreCrediti FROM Storico;")).toInt(), 7);
    // A value the table cannot hold is a failure that stops the copy.
    riga.Anno = 2005;
    // The year was moved to 2005 first, so the key is free and the 300 characters are what makes
    // the write fail. ListaSquadreStorico cuts its lists to 254 characters before they get this
    // far.
    riga.ListaSquadre = QString(300, QLatin1Char('x'));
    EXPECT_THROW(ScriviStoricoArchivio(file.db(), riga), dao::DaoError);
}

} // namespace qvr::test
