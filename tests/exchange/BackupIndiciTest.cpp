// The season league and its archive whose indexes no longer match their rows, found by File >
// Backup Leghe and met by the next opening. A table's rows are the league: an index another
// program built in its own order of texts is said by the backup as what it is and built again
// by the opening without a word; an index out of step, whatever its findings and whether or
// not another index holds its field, is built again from its rows at the first Sì, and where a
// row's value differs from its index's entry with no other index to bear it out, the question
// says which row and which value the league keeps. A rebuild that the disk or another program
// refuses is said as what stopped it, the file left as it was, and offered again at the next
// opening.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "platform/dao/FileCheck.h"
#include "tests/exchange/StagioneConBackup.h"
#include "tests/support/OrdineTesto.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/ShellSqlite.h"

#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "platform/dao/JetFunctions.h"
#include "platform/ui/ScriptedUi.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <utility>

#include <sqlite3.h>

namespace qvr::backup {
namespace {

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

const QStringList kIntegro{QStringLiteral("ok")};

// What the backup says of a file whose indexes another program built in its own order.
QString altroOrdine(const QString &nome)
{
    return QStringLiteral("Gli indici del file %1 sono in un ordine diverso da quello di Quorvane, come li lascia un "
                          "altro programma che li ha ricostruiti. I dati sono integri: gli indici verranno ricostruiti "
                          "alla prossima apertura della Lega.")
        .arg(nome);
}

// What the opening asks of the file `nome` whose index `soggetto` is out of step ("l'indice delle
// formazioni per squadra"), with what it says of the rows it keeps (`righe`, "la riga 3 delle
// squadre ha nome «X», dove l'indice ha «Y»"), and what it says once it has built it again.
QString domanda(const QString &nome, const QString &soggetto, const QString &righe = {})
{
    return QStringLiteral("Il file %1 di questa Lega è danneggiato: %2 non corrisponde più ai dati della sua "
                          "tabella%3 Ricostruire ora l'indice dai dati? Se si risponde No, la Lega non viene aperta.")
        .arg(nome, soggetto,
             righe.isEmpty() ? QStringLiteral(", che sono integri.")
                             : QStringLiteral(". Nei dati %1. Ricostruito dai dati, l'indice terrà i valori dei dati, "
                                              "che si potranno correggere una volta aperta la Lega.")
                                   .arg(righe));
}

QString ricostruito(const QString &nome, const QString &soggetto)
{
    QString s = soggetto;
    s[0] = s[0].toUpper();
    return QStringLiteral("%1 del file %2 è stato ricostruito dai dati: il file è di nuovo integro.").arg(s, nome);
}

// The name of the row `id` of `tabella` (Fantasquadra, SquadraDiA), as the program reads it.
QString nomeDi(LeagueDb &db, const char *tabella, qint32 id)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Nome FROM %1 WHERE ID = %2;").arg(QLatin1String(tabella)).arg(id), dao::dbOpenSnapshot);
    return rs.Eof() ? QString() : rs[0].Value().toString();
}

// Text indexes of the league file and its archive built again by another program in the reverse
// order, the archive's two by 622 findings of SQLite's full check: the backup says both as
// what they are, and the league opens at once with every index built again; alone, or beside
// an integer index of the league out of step (which SQLite's first hundred findings of the
// archive would hide), offered and built again with them at the first Sì.
TEST(BackupIndici, IndexesBuiltInAnotherOrderAreRebuiltAtTheOpeningAfterABackup)
{
    for (const bool ancheFuoriPasso : {false, true}) {
        SCOPED_TRACE(ancheFuoriPasso ? "with an integer index of the league out of step" : "alone");
        StagioneConBackup stagione;
        test::Season &s = stagione.s;
        const QString nomeArchivio = stagione.lega.fileArchivio();
        const QString archivio = s.f.dataFile(nomeArchivio);
        ASSERT_FALSE(stagione.backup(1).isEmpty());
        s.db().ChiudiLegaCorrente();
        test::IndiciInAltroOrdine(stagione.file, test::ordineRovesciato);
        test::IndiciInAltroOrdine(archivio, test::ordineRovesciato);
        if (ancheFuoriPasso)
            test::CambiaChiaveIntera(stagione.file, "Formazione$IDSquadra");
        const QStringList rilievi = test::RilieviDellaVerificaCompleta(archivio);
        EXPECT_EQ(rilievi.filter(QStringLiteral("missing from index GiocatoreA$Nome")).size(), 600);
        EXPECT_GT(rilievi.filter(QStringLiteral("missing from index SquadraDiA$Nome")).size(), 10);
        std::printf("findings of SQLite's full check: archive %d, league %d\n", int(rilievi.size()),
                    int(test::RilieviDellaVerificaCompleta(stagione.file).size()));

        ASSERT_FALSE(stagione.backup(2).isEmpty());
        EXPECT_EQ(s.f.ui.texts(), (QStringList{altroOrdine(nomeArchivio),
                                               ancheFuoriPasso ? stagione.danneggiato(stagione.lega.fileLega())
                                                               : altroOrdine(stagione.lega.fileLega())}));
        EXPECT_EQ(s.f.ui.boxes().value(0).icon, ui::Icon::Information);

        s.f.ui.clear();
        if (ancheFuoriPasso)
            s.f.ui.queueAnswer(ui::Answer::Yes);
        ASSERT_TRUE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())))
            << s.f.ui.texts().join(u'\n').toStdString();
        const QString soggetto = QStringLiteral("l'indice delle formazioni per squadra");
        EXPECT_EQ(s.f.ui.texts(), ancheFuoriPasso ? (QStringList{domanda(stagione.lega.fileLega(), soggetto),
                                                                 ricostruito(stagione.lega.fileLega(), soggetto)})
                                                  : QStringList());
        EXPECT_EQ(nomeDi(s.db(), "SquadraDiA", stagione.s.archivio.squadre.first()),
                  test::SeasonArchive::nomiSquadre().first());
        s.db().ChiudiLegaCorrente();
        EXPECT_EQ(test::RilieviDellaVerificaCompleta(stagione.file), kIntegro);
        EXPECT_EQ(test::RilieviDellaVerificaCompleta(archivio), kIntegro);
        EXPECT_EQ(dao::RecordedDamage(archivio), QString());
        EXPECT_EQ(dao::RecordedDamage(stagione.file), QString());

        // Mended, the files are whole for the next backup and opening.
        ASSERT_FALSE(stagione.backup(3).isEmpty());
        EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
        ASSERT_TRUE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())));
        EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    }
}

// An index whose field no other index holds, out of step alone: in another order it is built
// again at once; an entry of it changed, or the row's value itself, leaves no other index to
// bear the row out, and the question names the row and the value the table holds, which the
// league keeps once the index is built again from the rows. A changed byte leaves the file's
// times, so that its record of a clean close still vouches for it and only the backup's check
// finds it.
TEST(BackupIndici, AnIndexNoOtherIndexBearsOutIsRebuiltFromItsRows)
{
    struct Caso
    {
        const char *nome;
        bool archivio;
        // Changes the file; what the question says of the rows, empty when none is asked.
        std::function<QString(const QString &file, test::Season &s)> altera;
        // The name the program reads of the row changed after the mend.
        const char *tabella;
        QString atteso;
    };
    const QString squadraA = test::SeasonArchive::nomiSquadre().at(2);
    const QString squadra = test::Season::lega().squadre.at(2);
    QString cambiata = squadra;
    cambiata[0] = QChar(cambiata[0].unicode() + 1);
    const Caso casi[] = {
        {"the Serie A teams by name, in another order", true,
         [](const QString &file, test::Season &) {
             sqlite3 *h = nullptr;
             EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &h), SQLITE_OK);
             dao::registerJetFunctions(h);
             sqlite3_create_collation(h, dao::kTextCollation, SQLITE_UTF16_ALIGNED, nullptr, test::ordineRovesciato);
             EXPECT_EQ(sqlite3_exec(h, "REINDEX \"SquadraDiA$Nome\"", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(h);
             return QString();
         },
         "SquadraDiA", squadraA},
        {"an entry of the Serie A teams by name", true,
         [squadraA](const QString &file, test::Season &s) {
             test::CambiaVoceIndice(file, "SquadraDiA$Nome", squadraA);
             QString voce = squadraA;
             voce[0] = QChar(voce[0].unicode() ^ 0x01);
             return QStringLiteral("la riga %1 delle squadre di Serie A ha nome «%2», dove l'indice ha «%3»")
                 .arg(s.archivio.squadre.at(2))
                 .arg(squadraA, voce);
         },
         "SquadraDiA", squadraA},
        {"a letter of a team's name in its row", false,
         [squadra, cambiata](const QString &file, test::Season &s) {
             test::CambiaTestoRiga(file, "Fantasquadra", squadra);
             return QStringLiteral("la riga %1 delle squadre ha nome «%2», dove l'indice ha «%3»")
                 .arg(s.squadre.squadre.at(2))
                 .arg(cambiata, squadra);
         },
         "Fantasquadra", cambiata},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        StagioneConBackup stagione;
        test::Season &s = stagione.s;
        const QString nome = caso.archivio ? stagione.lega.fileArchivio() : stagione.lega.fileLega();
        const QString file = s.f.dataFile(nome);
        const qint32 id = caso.archivio ? s.archivio.squadre.at(2) : s.squadre.squadre.at(2);
        ASSERT_FALSE(stagione.backup(1).isEmpty());
        s.db().ChiudiLegaCorrente();
        const QString righe = caso.altera(file, s);
        if (HasFatalFailure())
            return;
        std::printf("%s: %d findings\n", caso.nome, int(test::RilieviDellaVerificaCompleta(file).size()));

        ASSERT_FALSE(stagione.backup(2).isEmpty());
        EXPECT_EQ(s.f.ui.texts(), QStringList{righe.isEmpty() ? altroOrdine(nome) : stagione.danneggiato(nome)});
        for (int apertura = 1; apertura <= 2; ++apertura) {
            SCOPED_TRACE(apertura);
            s.f.ui.clear();
            if (!righe.isEmpty() && apertura == 1)
                s.f.ui.queueAnswer(ui::Answer::Yes);
            ASSERT_TRUE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())))
                << s.f.ui.texts().join(u'\n').toStdString();
            const QString soggetto = caso.archivio ? QStringLiteral("l'indice delle squadre di Serie A per nome")
                                                   : QStringLiteral("l'indice delle squadre per nome");
            EXPECT_EQ(s.f.ui.texts(), righe.isEmpty() || apertura == 2
                                          ? QStringList()
                                          : (QStringList{domanda(nome, soggetto, righe), ricostruito(nome, soggetto)}));
            EXPECT_EQ(nomeDi(s.db(), caso.tabella, id), caso.atteso);
            s.db().ChiudiLegaCorrente();
            EXPECT_EQ(test::RilieviDellaVerificaCompleta(file), kIntegro);
        }
    }
}

// A person's ui whose next question, answered Sì, turns on `allaDomanda` first.
class UiConGuasto : public ui::ScriptedUi
{
public:
    ui::Answer message(const ui::Box &box) override
    {
        if (box.buttons == ui::Buttons::YesNo && allaDomanda)
            std::exchange(allaDomanda, {})();
        return ScriptedUi::message(box);
    }
    std::function<void()> allaDomanda;
};

// The program on the season's data folder, with that ui.
struct ProgrammaConGuasto
{
    explicit ProgrammaConGuasto(const QString &cartella)
        : dati(cartella)
    {
    }
    CartellaDati dati;
    Opzioni opzioni;
    UiConGuasto ui;
    dao::DBEngine engine;
    LeagueDb db{engine, dati, opzioni, ui};
};

// The mend of an index out of step answered Sì while the file cannot be written: another
// program holds it (the stock shell in a read or a write transaction), or the disk refuses the
// rebuild's writes (no room, an I/O error). Each is said as what it is, the league stays
// closed and the file as it was, and at the next opening the question comes again and Sì mends
// the file.
TEST(BackupIndici, AMendThatCannotBeWrittenIsSaidAsWhatStoppedItAndOfferedAgain)
{
    if (!test::ScrittureGuaste::nelProcesso())
        return test::RipetiSottoGuasto();
    struct Caso
    {
        const char *nome;
        const char *shell; // the transaction the shell holds the file in
        int errore;        // the writes failing from the Sì on
        const char *detto;
    };
    const QString bloccato = QStringLiteral(
        "Errore numero 3260 (Impossibile aggiornare. Attualmente bloccato da un'altra sessione su questo computer.). "
        "La Lega non è stata aperta e il file è stato lasciato com'era. Un altro programma sta usando il file. Basta "
        "chiuderlo e aprire di nuovo la Lega");
    const Caso casi[] = {
        {"the shell reading the file", "BEGIN; SELECT count(*) FROM Lega;", 0, ""},
        {"the shell writing the file", "BEGIN IMMEDIATE;", 0, ""},
        {"no room left", nullptr, ENOSPC,
         "Errore numero 3026 (Spazio insufficiente su disco.). La Lega non è stata aperta e il file è stato lasciato "
         "com'era. Basta liberare spazio sul disco e aprire di nuovo la Lega"},
        {"an I/O error", nullptr, EIO,
         "Errore numero 3043 (Errore del disco o della rete.). La Lega non è stata aperta e il file è stato lasciato "
         "com'era. Controllare il disco e aprire di nuovo la Lega"},
    };
    StagioneConBackup stagione;
    test::Season &s = stagione.s;
    const QString nome = stagione.lega.fileLega();
    ASSERT_FALSE(stagione.backup(1).isEmpty());
    s.db().ChiudiLegaCorrente();
    test::CambiaChiaveIntera(stagione.file, "Formazione$IDSquadra");
    ASSERT_FALSE(stagione.backup(2).isEmpty());
    ASSERT_EQ(s.f.ui.texts(), QStringList{stagione.danneggiato(nome)});
    const test::CopiaCartella danneggiata(s.f.cartellaDati.file(QStringLiteral("DATA")));
    const QString soggetto = QStringLiteral("l'indice delle formazioni per squadra");
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        danneggiata.ripristina();
        const QByteArray prima = leggi(stagione.file);
        ProgrammaConGuasto p(s.f.cartellaDati.percorso());
        std::optional<test::ShellTenuta> shell;
        if (caso.shell)
            shell.emplace(stagione.file, QString::fromLatin1(caso.shell));
        if (caso.errore)
            p.ui.allaDomanda = [&caso] { test::ScrittureGuaste::fallisci(1, true, caso.errore); };
        p.ui.queueAnswer(ui::Answer::Yes);
        EXPECT_FALSE(ApriLegaPerIndice(p.db, test::Season::indiceNellElenco(p.db)));
        test::ScrittureGuaste::ferma();
        shell.reset();
        EXPECT_EQ(p.ui.texts(),
                  (QStringList{domanda(nome, soggetto),
                               QStringLiteral("L'indice delle formazioni per squadra del file %1 non è stato "
                                              "ricostruito: %2: la ricostruzione verrà proposta di nuovo.")
                                   .arg(nome, caso.shell ? bloccato : QString::fromUtf8(caso.detto))}));
        EXPECT_FALSE(p.db.legaAperta());
        EXPECT_TRUE(leggi(stagione.file) == prima);
        EXPECT_FALSE(dao::RecordedDamage(stagione.file).isEmpty());

        p.ui.clear();
        p.ui.queueAnswer(ui::Answer::Yes);
        EXPECT_TRUE(ApriLegaPerIndice(p.db, test::Season::indiceNellElenco(p.db)));
        EXPECT_EQ(p.ui.texts(), (QStringList{domanda(nome, soggetto), ricostruito(nome, soggetto)}));
        p.db.ChiudiLegaCorrente();
        EXPECT_EQ(test::RilieviDellaVerificaCompleta(stagione.file), kIntegro);
    }
}

} // namespace
} // namespace qvr::backup
