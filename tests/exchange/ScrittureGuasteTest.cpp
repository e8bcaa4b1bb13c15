// The exchange jobs with each of their writes failing in turn, as a full disk or a failing one
// fails them (tests/support/ScrittureGuaste.h), on the season fixture: a backup, a restore,
// the league's export and its import into another data folder, and the season continuation.
// Each ends with its error said, leaves the league's files as at their last commit (and no
// backup or export that is not whole under its name), and is done whole once there is room
// again.
#include "common/Compression.h"
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "exchange/backup/Backup.h"
#include "exchange/continuation/CopiaStorico.h"
#include "exchange/lega/EsportazioneLega.h"
#include "exchange/lega/ImportazioneLega.h"
#include "exchange/lega/NomeEsportazione.h"
#include "tests/support/ContinuazioneSilenziosa.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/Season.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// The files below a folder, each with the digest of its bytes, by path; the folders whose
// name `provvisoria` takes (a job's work folder, which its next run removes) left out, and
// the names of the new ones (`nuove`, a backup's dated folders) replaced by their rank, so
// that two whole runs at other times read alike.
QString contenutoCartella(const QString &cartella, const QStringList &fisse, const QString &provvisoria = {},
                          const QStringList &fuori = {})
{
    QStringList righe;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList percorsi;
    while (it.hasNext())
        percorsi << QDir(cartella).relativeFilePath(it.next());
    percorsi.sort();
    QStringList nuove;
    for (const QString &p : std::as_const(percorsi)) {
        const QString primo = p.section(u'/', 0, 0);
        if ((!provvisoria.isEmpty() && primo.startsWith(provvisoria)) || fuori.contains(p))
            continue;
        QString nome = p;
        if (p.contains(u'/') && !fisse.contains(primo)) {
            if (!nuove.contains(primo))
                nuove << primo;
            nome = QStringLiteral("<new folder %1>/").arg(nuove.indexOf(primo) + 1) + p.section(u'/', 1);
            righe << nome;
            continue;
        }
        QFile f(QDir(cartella).filePath(p));
        righe << nome + u' '
                     + QString::fromLatin1(
                         QCryptographicHash::hash(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(),
                                                  QCryptographicHash::Md5)
                             .toHex());
    }
    return righe.join(u'\n');
}

class ScrittureGuasteScambio : public ::testing::TestWithParam<ModiDiUnaProva>
{
protected:
    void SetUp() override
    {
        if (!ScrittureGuaste::nelProcesso())
            return;
        s = std::make_unique<StagioneDaGuastare>();
        opzioni().BackupLivelli = 2;
        opzioni().CompBackup = 20;
        // 7-Zip's fastest level: an export takes the same steps and writes about as many
        // blocks as at the usual level, without the cost of squeezing the archive hard, which
        // each case paid again.
        opzioni().CompExp = 21;
        opzioni().CompDoc = 0;
    }

    LeagueDb &db() { return s->db(); }
    Opzioni &opzioni() { return s->stagione().f.opzioni; }
    QString cartellaDati() const { return s->stagione().f.cartellaDati.percorso(); }
    QString cartellaBackup() const { return cartellaDati() + QStringLiteral("/AUTOBKP"); }

    // A backup from 12:00 of 24/12/2006 on, the clock moving on by a minute at each one (a
    // backup of the same minute replaces the one before).
    bool eseguiBackup(const Compressione &c)
    {
        backup::Backup b(db(), c);
        const int minuto = ++m_minuto;
        b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(12, 0)).addSecs(60 * minuto); };
        return b.EseguiBackup();
    }

    // A change of the league committed, so that the files are not those of the last backup.
    void cambiaLega()
    {
        db().IniziaTransazione();
        db().leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Presidente='Presidente cambiato';"));
        db().ConfermaTransazione();
    }

    std::unique_ptr<StagioneDaGuastare> s;
    int m_minuto = 0;
};

// File > Backup Leghe with one earlier backup in the folder: a new dated folder whole, or none
// beside the earlier one, which stays as it was.
TEST_P(ScrittureGuasteScambio, ABackup)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    Compressione c{cartellaDati(), QString(), opzioni()};
    ASSERT_TRUE(eseguiBackup(c));
    const QStringList prime = QDir(cartellaBackup()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    cambiaLega();
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("a backup"));
    l.esegui = [&] { return eseguiBackup(c); };
    const auto stato = l.stato;
    // The folder's Backup.INI only spares the next backup compressing a file again (see
    // common/settings/BackupIni.h): what a backup could not write there is no part of it.
    l.stato = [&, stato]() -> QString {
        return stato() + u'\n'
               + contenutoCartella(cartellaBackup(), prime, QStringLiteral("~"), {QStringLiteral("Backup.INI")});
    };
    l.campioni = 16;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

// File > Ripristina Backup of the one backup in the folder over DATA changed since: DATA holds
// the backup's leagues, or still its own.
TEST_P(ScrittureGuasteScambio, ARestore)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    Compressione c{cartellaDati(), QString(), opzioni()};
    ASSERT_TRUE(eseguiBackup(c));
    cambiaLega();
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("a restore"));
    l.esegui = [&] {
        s->stagione().f.ui.queueAnswer(ui::Answer::Yes);
        return backup::Restore(db(), c).EseguiRestore([](const QStringList &) { return 0; });
    };
    l.campioni = 24;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

// The export and the import cost the longest of these a run: their writes are shared out over
// two tests a way, so that neither runs among the suite's longest.
class ScrittureGuasteInDueParti : public ScrittureGuasteScambio
{
};

// The league exported into a folder: the export file whole under its name, or none there and
// no work folder left. (A copy into the folder that fails leaves the file in DATA, where the
// user may take it: that file is no part of the league's.)
TEST_P(ScrittureGuasteInDueParti, AnExport)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    Compressione c{cartellaDati(), QString(), opzioni()};
    const QString fuori = cartellaDati() + QStringLiteral("/Esportazioni");
    ASSERT_TRUE(QDir().mkpath(fuori));
    const auto esporta = [&] {
        const QString nome = *esportazione::NomeFileEsportazione(db().FileLegaCorrente(), opzioni().CompExp);
        return esportazione::EsportazioneLega(db(), c).EseguiEsportazioneLega(nome, fuori + u'/', true);
    };
    // An export clears the archive's grade records no player holds and compacts the files,
    // each step committed on its own before the export file is written: the league is taken
    // as an earlier export left it, and its file away.
    ASSERT_TRUE(esporta());
    for (const QString &f : QDir(fuori).entryList(QDir::Files))
        QFile::remove(QDir(fuori).filePath(f));
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("an export"));
    l.esegui = esporta;
    const auto stato = l.stato;
    l.stato = [&, stato]() -> QString {
        static const QRegularExpression esportazioni(QStringLiteral("^[^\\n]*\\.exp [0-9a-f]{32}\\n?"),
                                                     QRegularExpression::MultilineOption);
        QStringList lavori = QDir(cartellaDati()).entryList({QStringLiteral("EspLega-*")}, QDir::Dirs);
        return QString(stato()).remove(esportazioni) + QStringLiteral("\nexported: ")
               + QDir(fuori).entryList(QDir::Files).join(u',') + QStringLiteral("\nwork folders: ") + lavori.join(u',');
    };
    l.campioni = 10;
    l.modi = GetParam().modi;
    l.parte = GetParam().parte;
    l.parti = GetParam().parti;
    ProvaOgniScrittura(l);
}

// The season's export imported into a data folder of its own: the league there whole, or
// nothing of it and no work folder left.
TEST_P(ScrittureGuasteInDueParti, AnImport)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    Compressione c{cartellaDati(), QString(), opzioni()};
    const QString nome = *esportazione::NomeFileEsportazione(db().FileLegaCorrente(), opzioni().CompExp);
    const QString file = cartellaDati() + u'/' + nome;
    ASSERT_TRUE(esportazione::EsportazioneLega(db(), c).EseguiEsportazioneLega(nome, cartellaDati() + u'/', true));
    LeagueFactory altro;
    Compressione compressioneAltro{altro.cartellaDati.percorso(), QString(), altro.opzioni};
    const CopiaCartella copia(altro.cartellaDati.percorso());
    LavoroDaGuastare l;
    l.nome = QStringLiteral("an import");
    l.prepara = [&] {
        altro.db.ChiudiLegaCorrente();
        copia.ripristina();
        altro.db.CaricaElencoLeghe();
        altro.ui.clear();
    };
    l.esegui = [&] {
        esportazione::ImportazioneLega importazione(altro.db, compressioneAltro, {});
        return importazione.EseguiImportazioneLega(file);
    };
    l.stato = [&]() -> QString {
        return ContenutoFileDati(altro.cartellaDati.file(QStringLiteral("DATA"))) + QStringLiteral("\nwork folders: ")
               + QDir(altro.cartellaDati.percorso()).entryList({QStringLiteral("ImpLega-*")}, QDir::Dirs).join(u',');
    };
    l.detto = [&] { return altro.ui.texts(); };
    l.campioni = 10;
    l.modi = GetParam().modi;
    l.parte = GetParam().parte;
    l.parti = GetParam().parti;
    ProvaOgniScrittura(l);
}

// The continuation of the season's league into the next season, as the settings window starts
// it: the new league and archive whole beside the old ones, or nothing new. A step that fails
// offers Riprova and Annulla; the person gives up (a full disk gives the same answer again).
// The engine's error report before that question takes a scripted answer too, so each box
// of the run is answered Annulla (an Ok box ignores it).
TEST_P(ScrittureGuasteScambio, TheSeasonsContinuation)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    CalcolaStoricoEChiudi(s->stagione());
    s->stagione().f.openLeague(Season::lega());
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("the season's continuation"));
    const auto prepara = l.prepara;
    l.prepara = [this, prepara] {
        prepara();
        db().ChiudiLegaCorrente();
    };
    l.esegui = [this] {
        DatiContinuazione d = ContinuazioneDellaStagione();
        ContinuazioneSilenziosa progresso;
        AssociazioneProposta proposta;
        for (int i = 0; i < 20; ++i)
            s->stagione().f.ui.queueAnswer(ui::Answer::Cancel);
        db().CaricaElencoLeghe();
        return ContinuaLega(db(), d, progresso, proposta);
    };
    l.campioni = 12;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

INSTANTIATE_TEST_SUITE_P(Modi, ScrittureGuasteScambio, ::testing::ValuesIn(UnModoPerProva()),
                         [](const ::testing::TestParamInfo<ModiDiUnaProva> &info) { return info.param.nome; });
INSTANTIATE_TEST_SUITE_P(Modi, ScrittureGuasteInDueParti, ::testing::ValuesIn(UnModoPerProva(2)),
                         [](const ::testing::TestParamInfo<ModiDiUnaProva> &info) { return info.param.nome; });

} // namespace
