// Power cuts over the continuation of the season fixture's league into the next season. The
// job runs in a process of its own under the write log (tests/support/TaglioCorrente.h);
// every state a disk could hold after a cut at any point of it is rebuilt and opened as the
// program's next start opens it. In none may the old league or archive have changed, the
// names of the new league and archive hold anything but the file that was there before or the
// whole new one, or the new league stand beside an archive that is not the one made for it;
// and the start leaves none of the job's working files in DATA, and every other file there
// as it was.
#include "common/SostituzioneFile.h"
#include "db/archive/ArchiveSql.h"
#include "db/core/SeparateFile.h"
#include "exchange/continuation/ContinuazioneLega.h"
#include "exchange/continuation/CopiaStorico.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/ContinuazioneSilenziosa.h"
#include "tests/support/Season.h"
#include "tests/support/TaglioCorrente.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

const QString kNuovaLega = QStringLiteral("Lega della stagione-2-2007.qvr");
const QString kNuovoArchivio = QStringLiteral("ArchivioA2007Standard.qva");

// How the run finds DATA before it starts.
enum class Prima
{
    SenzaArchivio,        // no archive of the next year: it is made from the old one
    ArchivioELega,        // the next year's archive, used by a league of the new league's name
    AssociazioneAnnullata // that archive too, the association given up: no history is carried
};

struct Caso
{
    const char *nome;
    Prima prima;
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

struct AssociazioneRifiutata : AssociazioneProposta
{
    std::optional<QList<std::optional<CoppiaAssociata>>> mostra(int) override { return std::nullopt; }
};

// The digest of each file of DATA the program reads (the working copies are no league of the
// list); a file that is not there has none.
QMap<QString, QByteArray> impronte(const QString &data)
{
    QMap<QString, QByteArray> c;
    for (const QString &n : QDir(data).entryList({QStringLiteral("*.qv?"), QStringLiteral("*.qv?-journal")},
                                                 QDir::Files | QDir::Hidden)) {
        QFile f(QDir(data).filePath(n));
        QCryptographicHash h(QCryptographicHash::Md5);
        if (f.open(QIODevice::ReadOnly) && h.addData(&f))
            c.insert(n, h.result());
    }
    return c;
}

int intero(dao::Database &db, const QString &sql)
{
    return archivio::primoValore(db, sql).toInt();
}

// The child: the continuation of the season's league in the data folder the environment
// names, as the settings window starts it.
TEST(TaglioCorrenteFiglio, Continua)
{
    const QString cartella = qEnvironmentVariable("QVR_TEST_TAGLIO_CARTELLA");
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by TaglioCorrenteContinuazioneTest";
    CartellaDati dati(cartella);
    Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db(engine, dati, opzioni, ui);
    db.CaricaElencoLeghe();
    DatiContinuazione d;
    d.fileLega = QStringLiteral("data\\") + Season::lega().fileLega();
    d.fileArchivio = QStringLiteral("data\\") + Season::lega().fileArchivio();
    d.nuovoFileLega = kNuovaLega;
    d.nuovoFileArchivio = kNuovoArchivio;
    d.nomeArchivio = QStringLiteral("Standard");
    d.stagione = 2;
    d.anno = 2007;
    ContinuazioneSilenziosa progresso;
    AssociazioneProposta proposta;
    AssociazioneRifiutata rifiutata;
    const bool annullata = qEnvironmentVariable("QVR_TEST_TAGLIO_ASSOCIAZIONE") == u"annullata";
    EXPECT_TRUE(ContinuaLega(db, d, progresso, annullata ? static_cast<DialogoAssociazione &>(rifiutata) : proposta))
        << ui.texts().join(u'\n').toStdString();
}

class TaglioCorrenteContinuazioneTest : public ::testing::TestWithParam<Caso>
{
protected:
    TaglioCorrenteContinuazioneTest()
    {
        // The settings window has the old season's history computed before the job.
        CalcolaStoricoEChiudi(s);
        {
            FileSeparato vecchia(file(Season::lega().fileLega()));
            idVecchi << intero(vecchia.db(), QStringLiteral("SELECT IDLega FROM Lega;"));
        }
        if (GetParam().prima == Prima::SenzaArchivio)
            return;
        // A league of the new name with the next year's archive, which holds one player of
        // the old season: the history carried is his.
        TestLeague esistente;
        esistente.nome = Season::lega().nome;
        esistente.stagione = 2;
        esistente.annoArchivio = 2007;
        s.f.createLeague(esistente);
        EXPECT_EQ(esistente.fileLega(), kNuovaLega);
        FileSeparato vecchio(file(Season::lega().fileArchivio()));
        const QString nome = archivio::primoValore(vecchio.db(), QStringLiteral("SELECT Nome FROM GiocatoreA WHERE ID=%1;")
                                                                     .arg(s.archivio.giocatori[3]))
                                 .toString();
        FileSeparato nuovo(file(kNuovoArchivio));
        dao::Recordset rs = nuovo.db().OpenRecordset(QStringLiteral("GiocatoreA"), dao::dbOpenTable);
        rs.AddNew();
        rs[QStringLiteral("Nome")].SetValue(dao::Variant(nome));
        rs[QStringLiteral("Ruolo")].SetValue(dao::Variant(1));
        rs.Update();
        rs.Close();
        FileSeparato lega(file(kNuovaLega));
        idVecchi << intero(lega.db(), QStringLiteral("SELECT IDLega FROM Lega;"));
    }

    QString file(const QString &nome) const { return s.f.dataFile(nome); }

    // What the name holds in DATA of a state: "" for the file that was there before the job
    // (or none, when none was), "nuova" for the whole new one, or what is wrong with it.
    QString lega(const QString &data, const QMap<QString, QByteArray> &ora) const
    {
        const QString percorso = QDir(data).filePath(kNuovaLega);
        if (ora.value(kNuovaLega) == datiPrima.value(kNuovaLega))
            return {};
        try {
            FileSeparato f(percorso);
            dao::Database &l = f.db();
            const int id = intero(l, QStringLiteral("SELECT IDLega FROM Lega;"));
            if (intero(l, QStringLiteral("SELECT Stagione FROM Lega;")) != 2
                || intero(l, QStringLiteral("SELECT AnnoArchivio FROM Lega;")) != 2007 || id == 0 || idVecchi.contains(id)
                || intero(l, QStringLiteral("SELECT Count(*) FROM Tesserato;")) != 0)
                return QStringLiteral("the new league's name holds a league not made for the new season");
            // Its fixtures come by one commit after it took its name: a cut before it leaves
            // the league without them, which the next recalculation makes.
            return QStringLiteral("nuova");
        } catch (const std::exception &e) {
            return QStringLiteral("the new league's name holds no league: ") + QString::fromUtf8(e.what());
        }
    }

    // The same of the new archive: "" for the one there before (or none), "nuovo" for the
    // whole one the job made.
    QString archivioNuovo(const QString &data, const QMap<QString, QByteArray> &ora) const
    {
        const QString percorso = QDir(data).filePath(kNuovoArchivio);
        if (ora.value(kNuovoArchivio) == datiPrima.value(kNuovoArchivio))
            return {};
        try {
            FileSeparato f(percorso);
            dao::Database &a = f.db();
            const int giocatori = intero(a, QStringLiteral("SELECT Count(*) FROM GiocatoreA;"));
            const int storici = intero(a, QStringLiteral("SELECT Count(*) FROM Storico WHERE Anno=2006;"));
            const bool fatto = GetParam().prima == Prima::SenzaArchivio ? giocatori > 0
                               : GetParam().prima == Prima::ArchivioELega ? giocatori == 1 && storici > 0
                                                                          : giocatori == 1 && storici == 0;
            return fatto ? QStringLiteral("nuovo") : QStringLiteral("the new archive's name holds an archive the job did not make");
        } catch (const std::exception &e) {
            return QStringLiteral("the new archive's name holds no archive: ") + QString::fromUtf8(e.what());
        }
    }

    Season s;
    QList<int> idVecchi;                 // the identifiers the new league must not take
    QMap<QString, QByteArray> datiPrima; // the files of DATA before the job
};

TEST_P(TaglioCorrenteContinuazioneTest, LeavesTheOldFilesAndTheNewLeagueWithItsOwnArchiveOrNone)
{
    const QString data = file(QString());
    datiPrima = impronte(data);

    TaglioCorrente taglio(s.f.cartellaDati.percorso());
    taglio.ricostruisciAlPosto();
    QString errore;
    ASSERT_TRUE(taglio.eseguiFiglio(
        QStringLiteral("TaglioCorrenteFiglio.Continua"),
        {{QStringLiteral("QVR_TEST_TAGLIO_CARTELLA"), s.f.cartellaDati.percorso()},
         {QStringLiteral("QVR_TEST_TAGLIO_ASSOCIAZIONE"),
          GetParam().prima == Prima::AssociazioneAnnullata ? QStringLiteral("annullata") : QString()}},
        &errore))
        << errore.toStdString();
    ASSERT_EQ(lega(data, impronte(data)), QStringLiteral("nuova"));
    const QString archivioFatto = archivioNuovo(data, impronte(data));
    ASSERT_TRUE(archivioFatto == u"nuovo" || (GetParam().prima == Prima::AssociazioneAnnullata && archivioFatto.isEmpty()))
        << archivioFatto.toStdString();

    int guasti = 0;
    QStringList primi;
    // What the opener says of each set of bytes, once: the same bytes open alike.
    QMap<QByteArray, QString> aperture;
    taglio.perOgniStato([&](const QString &copia) {
        const QString dataCopia = copia + QStringLiteral("/DATA");
        const QMap<QString, QByteArray> ora = impronte(dataCopia);
        QByteArray tutte;
        for (auto it = ora.cbegin(); it != ora.cend(); ++it)
            tutte += it.key().toUtf8() + '\n' + it.value();
        QString guasto;
        // The next start first clears what the job worked on, and nothing else.
        backup::RecuperaLavori(CartellaDati(copia + u'/'));
        const QStringList avanzi = QDir(dataCopia).entryList({QStringLiteral("*.continuazione*")}, QDir::Files | QDir::Hidden);
        if (!avanzi.isEmpty())
            guasto = QStringLiteral("the start leaves the working files ") + avanzi.join(QStringLiteral(", "));
        else if (impronte(dataCopia) != ora)
            guasto = QStringLiteral("the start changes the leagues or archives");
        else if (ora.value(Season::lega().fileLega()) != datiPrima.value(Season::lega().fileLega())
            || ora.value(Season::lega().fileArchivio()) != datiPrima.value(Season::lega().fileArchivio()))
            guasto = QStringLiteral("the old league or archive changed");
        else if (aperture.contains(tutte))
            guasto = aperture[tutte];
        else {
            const QString l = lega(dataCopia, ora);
            const QString a = archivioNuovo(dataCopia, ora);
            if (!l.isEmpty() && l != u"nuova")
                guasto = l;
            else if (!a.isEmpty() && a != u"nuovo")
                guasto = a;
            else if (l == u"nuova" && a.isEmpty() && GetParam().prima != Prima::AssociazioneAnnullata)
                guasto = QStringLiteral("the new league stands beside the archive that was there before the job");
            else
                guasto = ApriLeghe(copia + u'/');
            aperture[tutte] = guasto;
        }
        if (!guasto.isEmpty() && ++guasti <= 3)
            primi << guasto;
    });
    std::printf("continuation, %s: %d records, %d cut points, %d distinct states\n", GetParam().nome,
                taglio.registrazioni(), taglio.puntiDiTaglio(), taglio.stati());
    EXPECT_EQ(guasti, 0) << "of " << taglio.stati() << " states; the first: " << primi.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casi, TaglioCorrenteContinuazioneTest,
                         ::testing::Values(Caso{"SenzaArchivio", Prima::SenzaArchivio},
                                           Caso{"ArchivioELega", Prima::ArchivioELega},
                                           Caso{"AssociazioneAnnullata", Prima::AssociazioneAnnullata}),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace qvr::test
