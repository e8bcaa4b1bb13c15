// A printout into a PDF file that is there already, its copies too, with each of its writes
// failing in turn, as a full disk or a failing one fails them (tests/support/ScrittureGuaste.h):
// the printout says it failed and where, the earlier file stays as it was with nothing left
// beside it, and the next printout, with room again, replaces it whole.
#include "common/WindowPlacement.h"
#include "output/gui/StampaDaDialogo.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/StampaLetta.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

TEST(ScrittureGuasteStampa, APrintoutIntoAFileThatIsThereAlready)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    if (!StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const TempDir cartella;
    const QString pdf = cartella.file(QStringLiteral("Classifica.pdf"));
    grid::QtPrintEngine stampante;
    stampante.setPdfOutput(pdf);
    ui::ScriptedUi ui;
    const TempDir impostazioni;
    SmartDialogs posizioni{impostazioni.path(), [] { return QString(); }};
    frmStampa dialogo(stampante, posizioni, ui);
    dialogo.txtTipo->setText(QStringLiteral("5"));
    dialogo.txtCopie->setText(QStringLiteral("2"));
    // A sheet holding `testo`, printed as the print dialog's owners print it, two copies; true
    // unless the printout said it failed.
    const auto stampa = [&](const QString &testo) {
        grid::Grid foglio;
        foglio.setMaxCols(1);
        foglio.setMaxRows(1);
        foglio.SetText(1, 1, testo);
        output::StampaDaDialogo(foglio, dialogo, stampante,
                                {QStringLiteral("/fi0 - Classifica"), QStringLiteral(" - Classifica")}, {}, ui);
        return ui.boxes().isEmpty() || ui.boxes().back().icon != ui::Icon::Critical;
    };
    ASSERT_TRUE(stampa(QStringLiteral("La stampa di prima")));
    QFile fatta(pdf);
    ASSERT_TRUE(fatta.open(QIODevice::ReadOnly));
    const QByteArray primaStampa = fatta.readAll();
    fatta.close();

    LavoroDaGuastare lavoro;
    lavoro.nome = QStringLiteral("a printout into a file that is there already");
    lavoro.prepara = [&] {
        for (const QString &nome : QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(cartella.file(nome));
        cartella.write(QStringLiteral("Classifica.pdf"), primaStampa);
        ui.clear();
    };
    lavoro.esegui = [&] { return stampa(QStringLiteral("La stampa nuova")); };
    // The folder's files, and the words of each printout as a reader sees them.
    lavoro.stato = [&] {
        QStringList stato;
        for (const QString &nome : QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden)) {
            stato << nome;
            const StampaLetta letta(cartella.file(nome));
            for (int p = 1; p <= letta.pagine(); ++p)
                stato << letta.righe(p);
        }
        return stato.join(u'\n');
    };
    lavoro.detto = [&] { return ui.texts(); };
    ProvaOgniScrittura(lavoro);
}

} // namespace
