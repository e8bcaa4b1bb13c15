// The quick loader: the league list it reads from the data folder, the menu it shows, the
// command lines it starts the main program with, and its window driven through the menu.
#include "loader/ListaLeghe.h"
#include "loader/gui/Form1.h"
#include "platform/dao/Dao.h"
#include "tests/support/LegaMinima.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/SchemaACatena.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qvr::loader {
namespace {

using test::TempDir;

// A documents folder whose data folder holds the given league files.
struct Documenti
{
    TempDir dir;

    // Nothing creates this folder until cartellaData, lega or file is called, so an untouched
    // Documenti stands for a user who has no DATA folder at all.
    QString data() const { return dir.file(QStringLiteral("Quorvane/DATA")); }

    // mkpath also makes the missing parent folder and succeeds when the path exists already, so
    // lega and file can call this before each write.
    void cartellaData() const { QDir().mkpath(data()); }

    // A league file with one Lega row.
    QString lega(const QString &file, const QString &nome, int anno, int stagione,
                 const QString &archivio = QStringLiteral("Standard")) const
    {
        cartellaData();
        const QString percorso = QDir(data()).filePath(file);
        test::CreaLegaMinima(percorso, nome, anno, stagione, archivio);
        // The full path goes back to the caller, because tests compare it with VoceLega's FileLega
        // and with the argument handed to the main program.
        return percorso;
    }

    // Writes raw bytes under a league's name, for files that look like leagues from outside but
    // are none, such as plain text or zero bytes.
    QString file(const QString &nome, const QByteArray &contenuto) const
    {
        cartellaData();
        return dir.write(QStringLiteral("Quorvane/DATA/") + nome, contenuto);
    }
};

// A loader folder with (or without) an executable `qvr` in it.
struct CartellaLoader
{
    TempDir dir;

    // With conQvr false the folder stays empty, which is how the tests provoke
    // MessaggioQvrMancante.
    explicit CartellaLoader(bool conQvr = true)
    {
        if (!conQvr)
            return;
        const QString qvr = dir.write(NomeProgramma, "#!/bin/sh\n");
        // Adds the owner's execute bit to whatever permissions the new file got. The script is
        // never run, because the tests hand the loader a starter that only records.
        QFile::setPermissions(qvr, QFile::permissions(qvr) | QFileDevice::ExeOwner);
    }
};

// Records the starts instead of making them.
struct Avvii
{
    QList<ComandoAvvio> fatti;
    // The answer the starter gives. It is read at each call, not when the starter is made, so a
    // test can change it at any time.
    bool riesce = true;

    // The returned function keeps a pointer to this object, so an Avvii must be declared before
    // the loader that uses it and must not be moved while that loader lives.
    Avviatore avviatore()
    {
        return [this](const ComandoAvvio &c) {
            // The command is recorded before the result is given, so a start that fails is counted
            // in fatti as well.
            fatti.append(c);
            return riesce;
        };
    }
};

// Each case fills a fresh documents folder, loads the list from it and compares the captions. A
// bad file must cost only its own entry, which is why the damaged cases also hold a good league
// that has to appear.
TEST(ListaLeghe, MenuOfEachDataFolder)
{
    struct Caso
    {
        const char *nome;
        std::function<void(const Documenti &)> prepara;
        QStringList menu;
    };
    const QList<Caso> casi = {
        {"no DATA folder", [](const Documenti &) {}, {}},
        {"DATA without leagues", [](const Documenti &d) { d.cartellaData(); }, {}},
        {"a folder named like a league",
         [](const Documenti &d) { QDir().mkpath(QDir(d.data()).filePath(QStringLiteral("X.QVR"))); }, {}},
        {"leagues in name order, archive year in the caption",
         [](const Documenti &d) {
             // The files are made in an order other than the expected one, so the order of
             // creation cannot pass for the sorting. Amici also checks that an upper-case
             // extension is accepted and that blanks after the name are dropped: "Amici  " gives
             // "Amici / 2006".
             d.lega(QStringLiteral("zeta.qvr"), QStringLiteral("Zeta"), 2007, 7);
             d.lega(QStringLiteral("Amici.QVR"), QStringLiteral("Amici  "), 2006, 6);
             d.lega(QStringLiteral("bar.qvr"), QStringLiteral("Bar"), 2005, 5);
         },
         {QStringLiteral("Amici / 2006"), QStringLiteral("Bar / 2005"), QStringLiteral("Zeta / 2007")}},
        {"an unreadable file is left out, the rest is listed",
         [](const Documenti &d) {
             // The good league stands between two bad files, text in front and zero bytes behind,
             // so neither a failure before it nor one after it may end the listing.
             d.file(QStringLiteral("aaa.qvr"), "not a database at all");
             d.lega(QStringLiteral("bbb.qvr"), QStringLiteral("Buona"), 2006, 6);
             d.file(QStringLiteral("ccc.qvr"), QByteArray());
         },
         {QStringLiteral("Buona / 2006")}},
        {"a league without its settings row, or with a setting Null, is left out",
         [](const Documenti &d) {
             // Changes a finished league with one SQL statement. The database is closed before the
             // list is loaded, so the loader opens the file with the change in it and finds no
             // other user.
             const auto cambia = [](const QString &file, const char *sql) {
                 dao::DBEngine engine;
                 dao::Database db = engine.OpenDatabase(file);
                 db.Execute(QString::fromLatin1(sql));
                 db.Close();
             };
             // Three ways to lack settings: no row in Lega, a Null year and a Null name. An entry
             // needs both name and year for its caption, so none of the three can be shown.
             cambia(d.lega(QStringLiteral("a.qvr"), QStringLiteral("Vuota"), 2006, 6), "DELETE FROM Lega;");
             cambia(d.lega(QStringLiteral("b.qvr"), QStringLiteral("Senza anno"), 2006, 6),
                    "UPDATE Lega SET AnnoArchivio=Null;");
             cambia(d.lega(QStringLiteral("c.qvr"), QStringLiteral("Senza nome"), 2006, 6), "UPDATE Lega SET Nome=Null;");
             d.lega(QStringLiteral("d.qvr"), QStringLiteral("Intera"), 2006, 6);
         },
         {QStringLiteral("Intera / 2006")}},
        {"a league damaged where its settings lie is left out",
         [](const Documenti &d) {
             const QString danneggiata = d.lega(QStringLiteral("a.qvr"), QStringLiteral("Danneggiata"), 2006, 6);
             // Only the one page that RadiceTabella gives for Lega is overwritten. The file can
             // therefore still look like a database until its settings are read.
             test::SovrascriviPagina(danneggiata, test::RadiceTabella(danneggiata, "Lega"));
             d.lega(QStringLiteral("b.qvr"), QStringLiteral("Sana"), 2007, 7);
         },
         {QStringLiteral("Sana / 2007")}},
        {"a league whose schema would take for ever to read is left out",
         [](const Documenti &d) {
             test::AggiungiCatenaAlloSchema(d.lega(QStringLiteral("a.qvr"), QStringLiteral("Catena"), 2006, 6));
             d.lega(QStringLiteral("b.qvr"), QStringLiteral("Sana"), 2007, 7);
         },
         {QStringLiteral("Sana / 2007")}},
        {"other files ignored",
         [](const Documenti &d) {
             // Both files hold a complete Lega row, so only the extension can tell them apart, and
             // .qva must not be listed.
             d.lega(QStringLiteral("lega.qva"), QStringLiteral("Archivio"), 2006, 6);
             d.lega(QStringLiteral("lega.qvr"), QStringLiteral("Lega"), 2006, 6);
         },
         {QStringLiteral("Lega / 2006")}},
    };
    // Lives until the end of the test, so the 120 seconds cover the cases together. Without it, a
    // loader that followed the endless schema would hang the run instead of failing it.
    const test::LimiteDiTempo limite(std::chrono::seconds(120));
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Documenti documenti;
        caso.prepara(documenti);
        const QList<VoceLega> lista = CaricaListaLeghe(documenti.dir.path());
        // Entry 0 is there even without a DATA folder. It has an empty name and stands for
        // starting without a league, so leagues begin at index 1 and the menu captions leave entry
        // 0 out.
        ASSERT_FALSE(lista.isEmpty());
        EXPECT_TRUE(lista[0].Nome.isEmpty());
        EXPECT_EQ(CostruisciMenuLeghe(lista), caso.menu);
    }
}

TEST(ListaLeghe, EntryHoldsTheFilesFullPaths)
{
    Documenti documenti;
    // The archive name has a blank on each side. The entry must keep them in NomeArchivio, while
    // the file name built from it drops them.
    const QString file = documenti.lega(QStringLiteral("Amici.qvr"), QStringLiteral("Amici"), 2006, 6,
                                        QStringLiteral(" Standard "));
    const QList<VoceLega> lista = CaricaListaLeghe(documenti.dir.path());
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[1].FileLega, file);
    // The path is put together from the year and the trimmed name, 2006 and "Standard". No such
    // file is made here, so the entry does not depend on the archive being there.
    EXPECT_EQ(lista[1].FileArchivio, QDir(documenti.data()).filePath(QStringLiteral("ArchivioA2006Standard.qva")));
    EXPECT_EQ(lista[1].AnnoArchivio, 2006);
    EXPECT_EQ(lista[1].Stagione, 6);
    EXPECT_EQ(lista[1].NomeArchivio, QStringLiteral(" Standard "));
}

TEST(ListaLeghe, ReadingLeavesTheFileUntouched)
{
    Documenti documenti;
    const QString file = documenti.lega(QStringLiteral("Amici.qvr"), QStringLiteral("Amici"), 2006, 6);
    // With read permission only, a loader that opened the league for writing would fail to list
    // it.
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    QFile prima(file);
    ASSERT_TRUE(prima.open(QIODevice::ReadOnly));
    const QByteArray contenuto = prima.readAll();
    prima.close();

    EXPECT_EQ(CostruisciMenuLeghe(CaricaListaLeghe(documenti.dir.path())), QStringList{QStringLiteral("Amici / 2006")});

    QFile dopo(file);
    ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
    EXPECT_EQ(dopo.readAll(), contenuto);
    // The league must still be the folder's only file: reading may leave no lock or journal file
    // beside it.
    EXPECT_EQ(QDir(documenti.data()).entryList(QDir::Files), QStringList{QStringLiteral("Amici.qvr")});
}

TEST(ListaLeghe, KeptReadingsFollowEachFilesSizeAndTime)
{
    Documenti documenti;
    const QString amici = documenti.lega(QStringLiteral("Amici.qvr"), QStringLiteral("Amici"), 2006, 6);
    const QString bar = documenti.lega(QStringLiteral("Bar.qvr"), QStringLiteral("Bar"), 2005, 5);
    const QString zeta = documenti.lega(QStringLiteral("Zeta.qvr"), QStringLiteral("Zeta"), 2007, 7);
    // Handed to each load in turn, it carries the readings from one to the next, with the full
    // path of the league file as its key.
    LettureLeghe letture;
    ASSERT_EQ(CaricaListaLeghe(documenti.dir.path(), &letture).size(), 4);

    // Same size and time: the kept reading stands, the file is not opened again.
    QFile fileAmici(amici);
    const QDateTime tempo = QFileInfo(amici).lastModified();
    // Size and time are taken before the file is opened for writing, because opening it that way
    // empties it and writing gives it a new time.
    const qint64 dimensione = fileAmici.size();
    ASSERT_TRUE(fileAmici.open(QIODevice::WriteOnly));
    // The league becomes as many bytes of 'x' as it had before. Only its contents differ now, so a
    // loader that opened it again would drop it from the menu.
    fileAmici.write(QByteArray(dimensione, 'x'));
    // The old time goes back after the write, which would otherwise change it, and before the
    // close, because setFileTime needs an open file.
    fileAmici.setFileTime(tempo, QFileDevice::FileModificationTime);
    fileAmici.close();
    // Another league under the same file name, and a file taken away.
    QFile::remove(bar);
    documenti.lega(QStringLiteral("Bar.qvr"), QStringLiteral("Bar nuova"), 2008, 8);
    QFile::remove(zeta);

    // "Amici / 2006" can only come from the kept reading, since the file no longer holds a league.
    // Bar has the same path as before but must show its new name and year.
    EXPECT_EQ(CostruisciMenuLeghe(CaricaListaLeghe(documenti.dir.path(), &letture)),
              (QStringList{QStringLiteral("Amici / 2006"), QStringLiteral("Bar nuova / 2008")}));
    // A reading whose file is gone is dropped, so the store does not grow with deleted leagues.
    EXPECT_FALSE(letture.contains(zeta));

    // A new time: read again, and now it is no league.
    ASSERT_TRUE(fileAmici.open(QIODevice::ReadWrite));
    fileAmici.setFileTime(tempo.addSecs(5), QFileDevice::FileModificationTime);
    fileAmici.close();
    EXPECT_EQ(CostruisciMenuLeghe(CaricaListaLeghe(documenti.dir.path(), &letture)),
              QStringList{QStringLiteral("Bar nuova / 2008")});
}

TEST(ListaLeghe, ForceIntAnywhereInAnyCase)
{
    // The switch is searched for inside each argument, so "/x-ForceIntero" counts. The arguments
    // are not joined first: "-force" followed by "int" does not count.
    struct Caso
    {
        QStringList argomenti;
        bool atteso;
    };
    const QList<Caso> casi = {
        {{}, false},
        {{QStringLiteral("-forceint")}, true},
        {{QStringLiteral("-FORCEINT")}, true},
        {{QStringLiteral("/x-ForceIntero")}, true},
        {{QStringLiteral("-nodocfolder")}, false},
        {{QStringLiteral("-force"), QStringLiteral("int")}, false},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(ForceInt(caso.argomenti), caso.atteso) << caso.argomenti.join(u' ').toStdString();
}

TEST(QuickLoader, CommandLinesOfEachEntry)
{
    CartellaLoader cartella;
    Documenti documenti;
    // The blanks must reach the program inside one argument, with no quotes added and no
    // splitting.
    const QString conBlanks = documenti.lega(QStringLiteral("La mia lega.qvr"), QStringLiteral("Mia"), 2006, 6);
    // The name is written out here rather than taken from NomeProgramma, so a change of that
    // constant makes the test fail.
    const QString qvr = QDir(cartella.dir.path()).filePath(QStringLiteral("qvr"));
    struct Caso
    {
        const char *nome;
        QStringList argomentiLoader;
        int voce; // 0: "Avvia senza Leghe"
        QStringList argomenti;
    };
    // However the loader's own switch was written, the program gets exactly "-forceint", and it
    // stands before the league's path.
    const QList<Caso> casi = {
        {"no league", {}, 0, {}},
        {"no league, forced locale", {QStringLiteral("-FORCEINT")}, 0, {QStringLiteral("-forceint")}},
        {"a league with blanks in its path", {}, 1, {conBlanks}},
        {"a league, switch inside a longer word", {QStringLiteral("x-forceinteso")}, 1,
         {QStringLiteral("-forceint"), conBlanks}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Avvii avvii;
        QuickLoader loader(cartella.dir.path(), documenti.dir.path(), ForceInt(caso.argomentiLoader), avvii.avviatore());
        // Loads the list that index 1 refers to.
        loader.Aggiorna();
        const QString esito = caso.voce == 0 ? loader.AvviaSenzaLeghe() : loader.AvviaLega(caso.voce);
        // An empty text means there is nothing to tell the user; a failed start gives a message
        // instead.
        EXPECT_TRUE(esito.isEmpty());
        ASSERT_EQ(avvii.fatti.size(), 1);
        EXPECT_EQ(avvii.fatti[0].programma, qvr);
        EXPECT_EQ(avvii.fatti[0].argomenti, caso.argomenti);
        // The program starts in the DATA folder whether or not a league was chosen.
        EXPECT_EQ(avvii.fatti[0].cartellaLavoro, documenti.data());
    }
}

TEST(QuickLoader, FailedStartsAndIndexesOutsideTheList)
{
    Documenti documenti;
    documenti.lega(QStringLiteral("a.qvr"), QStringLiteral("A"), 2006, 6);

    CartellaLoader senzaQvr(false);
    Avvii avvii;
    QuickLoader mancante(senzaQvr.dir.path(), documenti.dir.path(), false, avvii.avviatore());
    mancante.Aggiorna();
    EXPECT_EQ(mancante.AvviaSenzaLeghe(), MessaggioQvrMancante);
    EXPECT_EQ(mancante.AvviaLega(1), MessaggioQvrMancante);
    // The missing program is noticed before the starter is called, so nothing is recorded.
    EXPECT_TRUE(avvii.fatti.isEmpty());

    CartellaLoader cartella;
    avvii.riesce = false;
    QuickLoader fallisce(cartella.dir.path(), documenti.dir.path(), false, avvii.avviatore());
    fallisce.Aggiorna();
    EXPECT_EQ(fallisce.AvviaLega(1), MessaggioAvvioFallito);
    // The failed start was recorded too and must be cleared before counting what the next calls
    // do.
    avvii.fatti.clear();
    // With one league only index 1 is valid. Index 0 belongs to AvviaSenzaLeghe, and -1 and 2 lie
    // outside the list. The starter still reports failure, so the empty text shows that no start
    // was tried.
    for (int fuori : {0, -1, 2})
        EXPECT_TRUE(fallisce.AvviaLega(fuori).isEmpty());
    EXPECT_TRUE(avvii.fatti.isEmpty());
}

// The menu's entries as captions, separators as "-".
QStringList vociMenu(const QMenu &menu)
{
    QStringList voci;
    for (const QAction *a : menu.actions())
        voci.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return voci;
}

QAction *azione(const QMenu &menu, const QString &nome, int quale = 0)
{
    // Counts only the entries with the wanted name, since the league entries share "mnuLista".
    // With quale 1, the first match compares 0 with 1 and moves on, and the second compares 1 with
    // 1 and is returned.
    int n = 0;
    for (QAction *a : menu.actions())
        if (a->objectName() == nome && n++ == quale)
            return a;
    return nullptr;
}

TEST(Form1, MenuFollowsTheFolderAndStartsTheChosenLeague)
{
    CartellaLoader cartella;
    Documenti documenti;
    Avvii avvii;
    QuickLoader loader(cartella.dir.path(), documenti.dir.path(), false, avvii.avviatore());
    Form1 form(loader);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.icona()->toolTip(), QStringLiteral("Quick Loader Quorvane"));
    QMenu *menu = form.findChild<QMenu *>(QStringLiteral("mnuLeghe"));
    ASSERT_NE(menu, nullptr);
    // Without leagues the two separators stand next to each other; the league entries go between
    // them.
    EXPECT_EQ(vociMenu(*menu), (QStringList{QStringLiteral("Avvia senza Leghe"), QStringLiteral("-"),
                                            QStringLiteral("-"), QStringLiteral("Esci")}));
    const QStringList nomi = {QStringLiteral("mnuAvvia"), QStringLiteral("sep1"), QStringLiteral("sep"),
                              QStringLiteral("mnuEsci")};
    for (int i = 0; i < nomi.size(); ++i)
        EXPECT_EQ(menu->actions()[i]->objectName(), nomi[i]);

    // A league made between two presses shows at the second.
    const QString beta = documenti.lega(QStringLiteral("beta.qvr"), QStringLiteral("Beta"), 2006, 6);
    documenti.lega(QStringLiteral("alfa.qvr"), QStringLiteral("Alfa"), 2005, 5);
    form.Aggiorna();
    EXPECT_EQ(vociMenu(*menu), (QStringList{QStringLiteral("Avvia senza Leghe"), QStringLiteral("-"),
                                            QStringLiteral("Alfa / 2005"), QStringLiteral("Beta / 2006"),
                                            QStringLiteral("-"), QStringLiteral("Esci")}));
    // A second refresh with nothing changed must replace the league entries, not add them again:
    // four fixed entries and two leagues make six.
    form.Aggiorna();
    EXPECT_EQ(menu->actions().size(), 6);

    // The second league entry is Beta, as the list is in name order although beta.qvr was made
    // first.
    QAction *seconda = azione(*menu, QStringLiteral("mnuLista"), 1);
    ASSERT_NE(seconda, nullptr);
    seconda->trigger();
    azione(*menu, QStringLiteral("mnuAvvia"))->trigger();
    ASSERT_EQ(avvii.fatti.size(), 2);
    EXPECT_EQ(avvii.fatti[0].argomenti, QStringList{beta});
    EXPECT_TRUE(avvii.fatti[1].argomenti.isEmpty());
    EXPECT_TRUE(form.ultimoMessaggio().isEmpty());
}

TEST(Form1, MissingMainProgramIsShownOnTheIcon)
{
    CartellaLoader senzaQvr(false);
    Documenti documenti;
    Avvii avvii;
    QuickLoader loader(senzaQvr.dir.path(), documenti.dir.path(), false, avvii.avviatore());
    Form1 form(loader);
    azione(*form.menu(), QStringLiteral("mnuAvvia"))->trigger();
    EXPECT_EQ(form.ultimoMessaggio(), MessaggioQvrMancante);
    EXPECT_TRUE(avvii.fatti.isEmpty());
}

TEST(Form1, EsciHidesTheIconAndEndsTheLoop)
{
    CartellaLoader cartella;
    Documenti documenti;
    Avvii avvii;
    QuickLoader loader(cartella.dir.path(), documenti.dir.path(), false, avvii.avviatore());
    Form1 form(loader);
    // The icon is shown first, so that finding it hidden at the end proves that "Esci" hid it.
    form.icona()->show();
    QEventLoop ciclo;
    bool finito = false;
    // A timer of 0 fires only once the loop runs, so "Esci" is triggered from inside the loop it
    // has to end.
    QTimer::singleShot(0, &form, [&] { azione(*form.menu(), QStringLiteral("mnuEsci"))->trigger(); });
    // A loop that "Esci" failed to end stops here instead, and the test fails.
    QTimer::singleShot(5000, &ciclo, [&] { ciclo.exit(2); });
    const int esito = ciclo.exec();
    // A normal end gives 0 and the five-second stop gives 2, so the code tells which of the two
    // ended the loop.
    finito = esito == 0;
    EXPECT_TRUE(finito);
    EXPECT_FALSE(form.icona()->isVisible());
    EXPECT_TRUE(avvii.fatti.isEmpty());
}

} // namespace
} // namespace qvr::loader
