// Closing the main window: the league closed before the backup, the work folders removed, the
// layout saved, every other window closed, and a downloaded update started only once its
// digest has been checked.
#include "app/AggiornamentoUscita.h"
#include "app/gui/ComandiLega.h"
#include "tests/app/PrincipaleDiProva.h"

#include <QCryptographicHash>
#include <QWidget>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Drives two closings of the main window through replaceable hooks that append to one list, so a
// single comparison checks both which steps ran and their order. The first closing has backup on
// and a digest that doesn't match; the second has backup off and the right digest. A separate
// table then calls the update check directly, without a window, covering the refusals one by one.
class ChiusuraPrincipaleTest : public ::testing::Test, public test::PrincipaleDiProva
{
};

// A window that only counts its closings.
class FinestraNascosta : public QWidget
{
public:
    int chiusure = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++chiusure;
        QWidget::closeEvent(event);
    }
};

// The hex digits come out in lower case, which is why callers use toUpper() to try the other
// spelling.
QString md5(const QByteArray &contenuto)
{
    return QString::fromLatin1(QCryptographicHash::hash(contenuto, QCryptographicHash::Md5).toHex());
}

} // namespace

TEST_F(ChiusuraPrincipaleTest, TheCloseRunsEveryStepInOrderAndStartsNoUncheckedUpdate)
{
    aggiungiLega();
    // Each folder gets a file, so the closing has to remove folders that aren't empty.
    for (const char *cartella : {"ExpTemp", "ExtractTemp2", "ExtractTemp", "CompTemp"})
        dir.write(QStringLiteral("doc/Quorvane/") + QString::fromLatin1(cartella) + QStringLiteral("/f.tmp"), "x");
    // A program waits in the downloads folder, but its digest is not the published one.
    const QString programma = dir.write(QStringLiteral("doc/Quorvane/DL/2006/setup.bin"), "aggiornamento");
    contesto->AggiornamentoInAttesa = AggiornamentoScaricato{programma, md5("altro")};
    contesto->opzioni.BkpChiusura = true;

    apri();
    apriPrimaLega();
    ASSERT_TRUE(contesto->lega.legaAperta());
    QStringList passi;
    // Notes whether the league is still open when the backup runs: a backup made too early would
    // add "backup, lega aperta" and break the comparison below.
    ComandiLega::di(*finestra)->Backup = [&] {
        passi << (contesto->lega.legaAperta() ? "backup, lega aperta" : "backup");
        return QString();
    };
    finestra->allUscita = [&] { passi << QStringLiteral("uscita"); };
    finestra->AvviaAggiornamento = [&](const QString &p) {
        passi << QStringLiteral("aggiornamento ") + p;
        return true;
    };
    // Never shown, yet it must exist before the close: Qt delivers a close event to hidden widgets
    // too.
    FinestraNascosta nascosta;

    EXPECT_TRUE(finestra->close());
    // The exact match also proves that the update hook wasn't called, since it would have added a
    // third entry.
    EXPECT_EQ(passi, (QStringList{"backup", "uscita"}));
    EXPECT_EQ(nascosta.chiusure, 1);
    EXPECT_FALSE(contesto->lega.legaAperta());
    EXPECT_TRUE(QFile::exists(dati() + QStringLiteral("/qvr.lay")));
    for (const char *cartella : {"ExpTemp", "ExtractTemp2", "ExtractTemp", "CompTemp"})
        EXPECT_FALSE(QDir(dati() + QLatin1Char('/') + QString::fromLatin1(cartella)).exists()) << cartella;

    // Without the option no backup runs; the published digest lets the update start.
    contesto->opzioni.BkpChiusura = false;
    // Same program as before, now with its own digest in upper case, so the comparison must ignore
    // case.
    contesto->AggiornamentoInAttesa = AggiornamentoScaricato{programma, md5("aggiornamento").toUpper()};
    apri();
    passi.clear();
    ComandiLega::di(*finestra)->Backup = [&] {
        passi << QStringLiteral("backup");
        return QString();
    };
    finestra->AvviaAggiornamento = [&](const QString &p) {
        passi << QStringLiteral("aggiornamento ") + QFileInfo(p).fileName();
        return true;
    };
    finestra->close();
    EXPECT_EQ(passi, QStringList{"aggiornamento setup.bin"});
}

TEST(AggiornamentoUscita, OnlyAProgramOfTheDownloadsFolderWithThePublishedDigestStarts)
{
    test::TempDir dir;
    const QString dati = dir.file(QStringLiteral("dati"));
    const QString dentro = dir.write(QStringLiteral("dati/DL/2006/setup.bin"), "programma");
    // Same bytes as the program in DL, so its digest matches and only its place can refuse it.
    const QString fuori = dir.write(QStringLiteral("dati/altrove/setup.bin"), "programma");
    const QString giusto = md5("programma");
    // The "DL/../altrove" row begins with the downloads path but resolves to the existing file
    // outside it, so comparing path prefixes alone would let it start.
    const struct
    {
        std::optional<AggiornamentoScaricato> aggiornamento;
        bool avviato;
    } casi[] = {
        {std::nullopt, false},
        {AggiornamentoScaricato{dentro, giusto}, true},
        {AggiornamentoScaricato{dentro, giusto.toUpper()}, true},
        {AggiornamentoScaricato{dentro, {}}, false},
        {AggiornamentoScaricato{dentro, md5("altro")}, false},
        {AggiornamentoScaricato{fuori, giusto}, false},
        {AggiornamentoScaricato{dati + QStringLiteral("/DL/../altrove/setup.bin"), giusto}, false},
        {AggiornamentoScaricato{dati + QStringLiteral("/DL/2006/mancante.bin"), giusto}, false},
    };
    for (const auto &caso : casi) {
        QStringList avviati;
        // The starter reports success, so a false result can only come from the check itself.
        const bool avviato = AvviaAggiornamentoAllUscita(caso.aggiornamento, dati, [&](const QString &p) {
            avviati << p;
            return true;
        });
        const std::string nome = caso.aggiornamento ? caso.aggiornamento->programma.toStdString() : "nessuno";
        EXPECT_EQ(avviato, caso.avviato) << nome;
        // Counts the calls as well as the result: a refused program must never reach the starter,
        // and an accepted one reaches it once.
        EXPECT_EQ(avviati.size(), caso.avviato ? 1 : 0) << nome;
    }
}
