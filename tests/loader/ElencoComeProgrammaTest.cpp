// The quick loader reads the league list as the main program reads it: of the same files, the
// same leagues with the same names and years, and the same files left out.
#include "common/SostituzioneFile.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"
#include "loader/ListaLeghe.h"
#include "loader/gui/Form1.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/LegaMinima.h"
#include "tests/support/ShellSqlite.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace qvr::loader {
namespace {

struct Documenti
{
    test::TempDir dir;

    QString datiQvr() const { return CartellaDatiLoader(dir.path()); }
    QString data() const { return QDir(datiQvr()).filePath(QStringLiteral("DATA")); }

    QString lega(const QString &file, const QString &nome, int anno, int stagione) const
    {
        QDir().mkpath(data());
        const QString percorso = QDir(data()).filePath(file);
        test::CreaLegaMinima(percorso, nome, anno, stagione);
        return percorso;
    }
};

QStringList vociLeghe(const QMenu &menu)
{
    QStringList voci;
    for (const QAction *a : menu.actions())
        if (a->objectName() == QLatin1String("mnuLista"))
            voci.append(a->text());
    return voci;
}

// The main program's list of the same folder: each entry as the loader captions it.
QStringList elencoDelProgramma(const Documenti &d, ui::ScriptedUi &ui)
{
    QStringList voci;
    const QList<InfoLega> elenco = CaricaElencoLeghe(CartellaDati(d.datiQvr()), ui);
    for (qsizetype i = 1; i < elenco.size(); ++i)
        voci.append(elenco[i].Nome.trimmed() + QStringLiteral(" / ") + QString::number(elenco[i].AnnoArchivio));
    return voci;
}

TEST(ElencoComeProgramma, EachOddFileShowsAlikeOrIsLeftOutOfBoth)
{
    struct Caso
    {
        const char *nome;
        std::function<void(const QString &)> altera; // the league "Amici" of 2006, file a.qvr
        QStringList voci;                             // with the sound league "Zeta" after it
    };
    const QStringList soloZeta = {QStringLiteral("Zeta / 2007")};
    const QList<Caso> casi = {
        {"a commit cut short, its journal left",
         test::LasciaCommitInterrotto,
         {QStringLiteral("Amici / 2006"), QStringLiteral("Zeta / 2007")}},
        {"an archive year no 16 bits hold",
         [](const QString &f) { test::EseguiSenzaRegole(f, "UPDATE Lega SET AnnoArchivio = 99999"); }, soloZeta},
        {"a season no 16 bits hold",
         [](const QString &f) { test::EseguiSenzaRegole(f, "UPDATE Lega SET Stagione = -40000"); }, soloZeta},
        {"an archive year no 64 bits hold",
         [](const QString &f) { test::EseguiSenzaRegole(f, "UPDATE Lega SET AnnoArchivio = 1e300"); }, soloZeta},
        // Read as a number, a text or bytes would pass for the year 0.
        {"an archive year stored as text",
         [](const QString &f) { test::EseguiSenzaRegole(f, "UPDATE Lega SET AnnoArchivio = 'abc'"); }, soloZeta},
        {"a season stored as bytes",
         [](const QString &f) { test::EseguiSenzaRegole(f, "UPDATE Lega SET Stagione = x'06'"); }, soloZeta},
        {"a year stored as the text of a number reads as that number",
         [](const QString &f) { test::EseguiSenzaRegole(f, "UPDATE Lega SET AnnoArchivio = ' 2005 '"); },
         {QStringLiteral("Amici / 2005"), QStringLiteral("Zeta / 2007")}},
        // No entry may pass for two, or for another year, or turn the text of the caption.
        {"tabs, line breaks, a NUL and direction marks in the name",
         [](const QString &f) {
             test::EseguiSenzaRegole(f, "UPDATE Lega SET Nome = 'Amici' || char(9) || '2099' || char(13, 10) || 'x'"
                                        " || char(0) || 'y' || char(8207) || char(8238) || 'z'");
         },
         {QStringLiteral("Amici 2099  x yz / 2006"), QStringLiteral("Zeta / 2007")}},
        // The README's repair: a dump reloaded by the shell, a file in UTF-8 that the main
        // program converts at its first opening and the loader reads as it is.
        {"a league reloaded from its dump through the shell's pipe",
         [](const QString &f) { test::SostituisciConRicaricato(f); },
         {QStringLiteral("Amici / 2006"), QStringLiteral("Zeta / 2007")}},
        // Files the main program's opening rewrites before it checks them, and then refuses
        // (a name longer than its field): both programs list them as they are.
        {"a league reloaded through the shell, with a row its rule refuses",
         [](const QString &f) {
             test::SostituisciConRicaricato(f);
             test::EseguiSenzaRegole(f, "UPDATE Lega SET Nome = 'Amici' || hex(zeroblob(30))");
         },
         {QStringLiteral("Amici") + QString(35, u'0') + QStringLiteral(" / 2006"), QStringLiteral("Zeta / 2007")}},
        {"a league recording another order of texts, with a row its rule refuses",
         [](const QString &f) {
             test::EseguiSenzaRegole(f, "UPDATE Lega SET Nome = 'Amici' || hex(zeroblob(30));"
                                        "INSERT OR REPLACE INTO qvr_info (key, value) VALUES ('collation', '2')");
         },
         {QStringLiteral("Amici") + QString(35, u'0') + QStringLiteral(" / 2006"), QStringLiteral("Zeta / 2007")}},
        {"a name of ten megabytes, cut to the field's forty characters",
         [](const QString &f) {
             test::EseguiSenzaRegole(f, "UPDATE Lega SET Nome = 'Amici' || hex(zeroblob(2500000))");
         },
         {QStringLiteral("Amici") + QString(35, u'0') + QStringLiteral(" / 2006"), QStringLiteral("Zeta / 2007")}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The same files for each program: a reading may put a file right (a commit rolled back).
        Documenti delLoader;
        Documenti delProgramma;
        for (const Documenti *d : {&delLoader, &delProgramma}) {
            caso.altera(d->lega(QStringLiteral("a.qvr"), QStringLiteral("Amici"), 2006, 6));
            d->lega(QStringLiteral("z.qvr"), QStringLiteral("Zeta"), 2007, 7);
        }

        test::TempDir cartellaLoader;
        QuickLoader loader(cartellaLoader.path(), delLoader.dir.path(), false,
                           [](const ComandoAvvio &) { return true; });
        Form1 form(loader);
        EXPECT_EQ(vociLeghe(*form.menu()), caso.voci);

        ui::ScriptedUi ui;
        EXPECT_EQ(elencoDelProgramma(delProgramma, ui), caso.voci);
        // A file the main program leaves out it reports.
        EXPECT_EQ(ui.boxes().size(), caso.voci.size() == 1 ? 1 : 0);
    }
}

// A league reloaded by the shell is UTF-8 until the main program converts it, and its name may
// hold bytes that no UTF-8 text holds (another program wrote them there): the loader, which
// reads the file as it is, names the league as the main program does once its opening has
// converted the file.
TEST(ElencoComeProgramma, ANameOfBytesNoUtf8TextHoldsReadsAlike)
{
    const char *const byteDelNome[] = {
        "C080",     // a value written in more bytes than it needs
        "E080AF",   // the same, in three
        "80BF",     // bytes that continue no character
        "F4908080", // past U+10FFFF
        "F09F98",   // a character cut short
        "EDA080",   // a surrogate
        "EFBFBE",   // U+FFFE
        "C2808080", // a character followed by more bytes than its form holds
        "FF",       // a byte no UTF-8 text has
        "C3",       // the last byte of the text a lead alone
    };
    for (const char *byte : byteDelNome) {
        SCOPED_TRACE(byte);
        Documenti delLoader;
        Documenti delProgramma;
        const QByteArray nome = QByteArray("UPDATE Lega SET Nome = CAST(x'416D696369") + byte + "7A' AS TEXT)";
        for (const Documenti *d : {&delLoader, &delProgramma}) {
            const QString file = d->lega(QStringLiteral("a.qvr"), QStringLiteral("Amici"), 2006, 6);
            test::SostituisciConRicaricato(file);
            test::EseguiSenzaRegole(file, nome.constData());
        }

        ui::ScriptedUi ui;
        const QStringList programma = elencoDelProgramma(delProgramma, ui);
        ASSERT_EQ(programma.size(), 1) << ui.texts().join(u'\n').toStdString();
        EXPECT_TRUE(programma.first().startsWith(QLatin1String("Amici"))) << programma.first().toStdString();
        test::TempDir cartellaLoader;
        QuickLoader loader(cartellaLoader.path(), delLoader.dir.path(), false,
                           [](const ComandoAvvio &) { return true; });
        Form1 form(loader);
        EXPECT_EQ(vociLeghe(*form.menu()), programma);
    }
}

// A league another tool left in WAL mode: a commit in its WAL, with the WAL's index beside it
// or without, or every commit written into the file. The loader lists it with its last commit,
// as the main program does, and neither writes a byte of what DATA holds: the file, its WAL,
// the WAL's index.
TEST(ElencoComeProgramma, AWalLeagueReadsAlikeAndKeepsEveryByte)
{
    const QStringList voci{QStringLiteral("Nel WAL / 2006"), QStringLiteral("Zeta / 2007")};
    for (const test::FormaWal &forma : test::kFormeWal) {
        SCOPED_TRACE(forma.nome);
        Documenti d;
        const QString file = d.lega(QStringLiteral("a.qvr"), QStringLiteral("Amici"), 2006, 6);
        d.lega(QStringLiteral("z.qvr"), QStringLiteral("Zeta"), 2007, 7);
        const char *sql = "UPDATE Lega SET Nome = 'Nel WAL'";
        test::LasciaInFormaWal(file, forma, sql);
        const QStringList prima = test::fotografiaCartella(d.data());

        test::TempDir cartellaLoader;
        QuickLoader loader(cartellaLoader.path(), d.dir.path(), false, [](const ComandoAvvio &) { return true; });
        Form1 form(loader);
        EXPECT_EQ(vociLeghe(*form.menu()), voci);
        EXPECT_EQ(test::fotografiaCartella(d.data()), prima);

        ui::ScriptedUi ui;
        EXPECT_EQ(elencoDelProgramma(d, ui), voci);
        EXPECT_TRUE(ui.boxes().isEmpty()) << ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(test::fotografiaCartella(d.data()), prima);

        // Another commit of the tool lies in the WAL alone: the next press on the icon reads it.
        test::LasciaNelWal(file, "UPDATE Lega SET Nome = 'Ancora nel WAL'");
        loader.Aggiorna();
        EXPECT_EQ(loader.didascalie(), (QStringList{QStringLiteral("Ancora nel WAL / 2006"), voci[1]}));
    }
}

// A league file a restore put aside and had not yet put back when it was killed.
struct RestoreInterrotto
{
    Documenti documenti;
    QString lavoro;

    RestoreInterrotto()
    {
        documenti.lega(QStringLiteral("a.qvr"), QStringLiteral("Prima del Restore"), 2006, 6);
        lavoro = QDir(documenti.datiQvr()).filePath(QStringLiteral("Restore-k7w2q9"));
        QDir().mkpath(lavoro + QStringLiteral("/nuovi"));
        test::CreaLegaMinima(lavoro + QStringLiteral("/nuovi/a.qvr"), QStringLiteral("Dal Restore"), 2007, 7);
        backup::SostituzioneFile sostituzione(lavoro, documenti.data());
        sostituzione.porta(QStringLiteral("nuovi/a.qvr"), QStringLiteral("a.qvr"));
        // Stopped after the old file went aside, before the new one came in.
        sostituzione.primaDiSpostare = [](int spostamento) {
            if (spostamento == 1)
                throw std::runtime_error("ucciso");
        };
        EXPECT_THROW(sostituzione.esegui(), std::runtime_error);
        EXPECT_FALSE(QFileInfo::exists(QDir(documenti.data()).filePath(QStringLiteral("a.qvr"))));
    }
};

TEST(ElencoComeProgramma, ARestoreCutShortIsFinishedBeforeTheListIsRead)
{
    RestoreInterrotto restore;
    test::TempDir cartellaLoader;
    QuickLoader loader(cartellaLoader.path(), restore.documenti.dir.path(), false,
                       [](const ComandoAvvio &) { return true; });
    Form1 form(loader);
    form.icona()->show();
    form.mostraAvvisi();
    EXPECT_EQ(vociLeghe(*form.menu()), QStringList{QStringLiteral("Dal Restore / 2007")});
    EXPECT_EQ(form.ultimoMessaggio(), QStringLiteral("Un Restore o un'importazione di Lega è stato interrotto prima "
                                                     "della fine: è stato completato ora."));
    EXPECT_FALSE(QFileInfo::exists(restore.lavoro));
}

// While the main program runs, a work folder may be its own run's, going on: the loader leaves
// it alone, and lists the folder as it is.
TEST(ElencoComeProgramma, NoRecoveryWhileTheMainProgramHoldsTheDataFolder)
{
    RestoreInterrotto restore;
    const int lock = ::open(QFile::encodeName(QDir(restore.documenti.datiQvr()).filePath(nomi::FileLockIstanza)).constData(),
                            O_RDWR | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    test::TempDir cartellaLoader;
    QuickLoader loader(cartellaLoader.path(), restore.documenti.dir.path(), false,
                       [](const ComandoAvvio &) { return true; });
    loader.Aggiorna();
    EXPECT_EQ(loader.didascalie(), QStringList{});
    EXPECT_TRUE(loader.prendiAvvisi().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(restore.lavoro + QStringLiteral("/nuovi/a.qvr")));
    ::close(lock);
    loader.Aggiorna();
    EXPECT_EQ(loader.didascalie(), QStringList{QStringLiteral("Dal Restore / 2007")});
}

} // namespace
} // namespace qvr::loader
