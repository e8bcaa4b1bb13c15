// The team window's pictures page on the season, driven through its controls: the strip of
// the team's pictures, adding from a file, captions, moves, removal, and pictures whose
// stored copy is missing or no picture.
#include "common/Compression.h"
#include "common/WindowPlacement.h"
#include "common/gui/frmNome.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "platform/fs/Md5File.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"
#include "views/gui/SchedaImmaginiSquadra.h"
#include "views/team/StrisciaImmagini.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace qvr::test {

namespace {

constexpr int pixel(int twips) { return (twips + 7) / 15; }

class SchedaImmagini : public ::testing::Test
{
protected:
    SchedaImmagini()
        : posizioni(stagione.f.cartellaDati.percorso(), [] { return QString(); })
        , compressione(stagione.f.cartellaDati.percorso(), QString(), stagione.f.opzioni)
        , tmpPrima(qgetenv("TMPDIR"))
    {
        // The copies made for display go to a folder of this test alone, to be counted.
        qputenv("TMPDIR", temporanea.path().toLocal8Bit());
        ImmaginiStagione::riempi(db(), squadre());
        scheda = std::make_unique<SchedaImmaginiSquadra>(db(), &posizioni, QCoreApplication::applicationDirPath());
        scheda->resize(700, 400);
        scheda->show();
    }
    ~SchedaImmagini() override { qputenv("TMPDIR", tmpPrima); }

    LeagueDb &db() { return stagione.db(); }
    const QList<qint32> &squadre() { return stagione.squadre.squadre; }
    QString nome(int i) { return Season::lega().squadre[i]; }
    void mostra(int i) { scheda->carica(squadre()[i], nome(i)); }

    template <typename W = QWidget>
    W *c(const QString &nome)
    {
        W *w = scheda->findChild<W *>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QLabel *cornice(int k) { return c<QLabel>(QStringLiteral("picImg%1").arg(k)); }
    QString didascalia(int k) { return c<QLabel>(QStringLiteral("lblImg%1").arg(k))->text(); }
    qint32 idSlot(int k) { return c<QLineEdit>(QStringLiteral("txtIDDocumento%1").arg(k))->text().toInt(); }
    QPushButton *pulsante(const char *nome, int k) { return c<QPushButton>(QString::fromLatin1(nome) + QString::number(k)); }
    void premi(const char *nome, int k) { QTest::mouseClick(pulsante(nome, k), Qt::LeftButton); }

    // The colour painted at a point of slot k's frame, given as fractions of its size.
    QColor colore(int k, double x, double y)
    {
        const QImage i = cornice(k)->pixmap().toImage();
        if (i.isNull())
            return {};
        return i.pixelColor(qMin(int(x * i.width()), i.width() - 1), qMin(int(y * i.height()), i.height() - 1));
    }
    bool dipinta(int k) { return colore(k, 0.5, 0.5).alpha() == 255; }

    QList<qint32> documenti(int i)
    {
        QList<qint32> ids;
        ListaDocumentiFantasquadra(db(), ids, squadre()[i]);
        return ids;
    }
    cDocumento leggi(qint32 id)
    {
        cDocumento d;
        d.ID = id;
        EXPECT_TRUE(LeggiDocumento(db(), compressione, d));
        return d;
    }
    QList<int> ordini(int i)
    {
        QList<int> o;
        for (qint32 id : documenti(i))
            o << leggi(id).Squadra_Ordine;
        return o;
    }

    // A picture file of the test, one colour; BMP keeps the colour exact.
    QString disegna(const QString &nomeFile, QSize dimensione, QColor colore)
    {
        QImage i(dimensione, QImage::Format_RGB32);
        i.fill(colore);
        const QString percorso = file.file(nomeFile);
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        EXPECT_TRUE(i.save(percorso));
        return percorso;
    }
    // Stores a file as a picture of team i straight into the league.
    qint32 memorizza(int i, const QString &percorso, qint16 ordine, const QString &testo = QStringLiteral("Foto"))
    {
        cDocumento d;
        d.IDCategoria = GetIDCategoriaImmagini(db());
        d.Squadra_ID = squadre()[i];
        d.Squadra_Nome = testo;
        d.Squadra_Ordine = ordine;
        d.MD5 = fs::Md5File(percorso);
        EXPECT_TRUE(AggiungiDocumento(db(), compressione, d, percorso));
        return d.ID;
    }
    int copieTemporanee() { return int(QDir(temporanea.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size()); }

    Season stagione;
    SmartDialogs posizioni;
    Compressione compressione;
    TempDir temporanea;
    TempDir file;
    QByteArray tmpPrima;
    std::unique_ptr<SchedaImmaginiSquadra> scheda;
};

} // namespace

TEST_F(SchedaImmagini, SeasonTeamsShowTheirPicturesFittedAndSlotsFollowTheTeam)
{
    EXPECT_FALSE(scheda->btnAddImmagine()->isEnabled());
    mostra(0);
    EXPECT_TRUE(scheda->btnAddImmagine()->isEnabled());
    ASSERT_EQ(scheda->numeroSlot(), 2);
    EXPECT_EQ(didascalia(1), ImmaginiStagione::didascalie()[0]);
    EXPECT_EQ(didascalia(2), ImmaginiStagione::didascalie()[1]);
    EXPECT_EQ(idSlot(1), documenti(0)[0]);
    EXPECT_EQ(idSlot(2), documenti(0)[1]);
    // The wide picture fills the width, centred with empty bands above and below; the tall
    // one (stored compressed) fills the height with bands left and right.
    EXPECT_NEAR(colore(1, 0.7, 0.5).red(), 200, 8);
    EXPECT_EQ(colore(1, 0.5, 0.02).alpha(), 0);
    EXPECT_EQ(colore(2, 0.5, 0.7).green(), 160);
    EXPECT_EQ(colore(2, 0.02, 0.5).alpha(), 0);
    EXPECT_FALSE(pulsante("btnImmSx", 1)->isEnabled());
    EXPECT_TRUE(pulsante("btnImmDx", 1)->isEnabled());
    EXPECT_TRUE(pulsante("btnImmSx", 2)->isEnabled());
    EXPECT_FALSE(pulsante("btnImmDx", 2)->isEnabled());
    EXPECT_EQ(cornice(2)->x(), pixel(kPassoSlot));
    EXPECT_EQ(scheda->picContainer()->width(), pixel(LarghezzaStriscia(2)));
    EXPECT_FALSE(scheda->hsc()->isVisible());
    // The copies made for display are gone once painted.
    EXPECT_EQ(copieTemporanee(), 0);

    // Another team reuses slot 1 and drops slot 2.
    QLabel *primo = cornice(1);
    mostra(1);
    ASSERT_EQ(scheda->numeroSlot(), 1);
    EXPECT_EQ(cornice(1), primo);
    EXPECT_EQ(scheda->findChild<QLabel *>(QStringLiteral("picImg2")), nullptr);
    EXPECT_EQ(didascalia(1), ImmaginiStagione::didascalie()[2]);
    EXPECT_NEAR(colore(1, 0.6, 0.6).blue(), 200, 8);
    EXPECT_FALSE(pulsante("btnImmSx", 1)->isEnabled());
    EXPECT_FALSE(pulsante("btnImmDx", 1)->isEnabled());

    // A team without pictures, and no team at all (an empty team combo), show an empty strip;
    // without a team nothing can be added.
    mostra(2);
    EXPECT_EQ(scheda->numeroSlot(), 0);
    EXPECT_EQ(scheda->picContainer()->width(), pixel(kMargineStriscia));
    EXPECT_TRUE(scheda->btnAddImmagine()->isEnabled());
    cDocumento senzaSquadra;
    senzaSquadra.MD5 = QStringLiteral("0");
    ASSERT_TRUE(AggiungiDocumento(db(), compressione, senzaSquadra, disegna(QStringLiteral("x.bmp"), {4, 4}, Qt::red)));
    scheda->carica(0, QString());
    EXPECT_EQ(scheda->numeroSlot(), 0);
    EXPECT_FALSE(scheda->btnAddImmagine()->isEnabled());
}

TEST_F(SchedaImmagini, StripsOfManyPicturesScrollToTheirEnd)
{
    const QString foto = disegna(QStringLiteral("foto.bmp"), {40, 30}, Qt::darkCyan);
    int memorizzate = 0;
    for (const int n : {0, 2, 8, 20}) {
        SCOPED_TRACE(n);
        for (; memorizzate < n; ++memorizzate)
            memorizza(3, foto, 0, QStringLiteral("Foto %1").arg(memorizzate + 1));
        mostra(3);
        ASSERT_EQ(scheda->numeroSlot(), n);
        EXPECT_EQ(ordini(3), [n] {
            QList<int> o;
            for (int k = 1; k <= n; ++k)
                o << k;
            return o;
        }());
        const int larghezza = pixel(LarghezzaStriscia(n));
        EXPECT_EQ(scheda->picContainer()->width(), larghezza);
        const int visibile = c<QWidget>(QStringLiteral("picC"))->contentsRect().width();
        EXPECT_EQ(scheda->hsc()->isVisible(), larghezza > visibile);
        if (n >= 3) {
            EXPECT_EQ(cornice(3)->x(), pixel(6204));
        }
        if (n == 0)
            continue;
        EXPECT_TRUE(dipinta(n));
        EXPECT_FALSE(pulsante("btnImmDx", n)->isEnabled());
        if (larghezza > visibile) {
            // The bar reaches the strip's very end, and moving it moves the strip.
            EXPECT_EQ(scheda->hsc()->maximum(), larghezza - visibile);
            scheda->hsc()->setValue(scheda->hsc()->maximum());
            EXPECT_EQ(scheda->picContainer()->x() + larghezza,
                      c<QWidget>(QStringLiteral("picC"))->contentsRect().right() + 1);
        }
    }
    // A picture added goes first, and the strip shows it.
    ASSERT_EQ(scheda->hsc()->value(), scheda->hsc()->maximum());
    stagione.f.ui.queueFile(foto);
    quandoAppare<frmNome>([](frmNome &n) {
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Nuova"));
        clic(n, "btnOk");
    });
    QTest::mouseClick(scheda->btnAddImmagine(), Qt::LeftButton);
    ASSERT_EQ(scheda->numeroSlot(), 21);
    EXPECT_EQ(didascalia(1), QStringLiteral("Nuova"));
    EXPECT_EQ(scheda->hsc()->value(), 0);
    EXPECT_EQ(scheda->picContainer()->x(), c<QWidget>(QStringLiteral("picC"))->contentsRect().left());

    // A window wide enough for the whole strip brings it back to its start, bar hidden.
    scheda->hsc()->setValue(scheda->hsc()->maximum());
    scheda->resize(pixel(LarghezzaStriscia(21)) + 100, 400);
    scheda->AggiornaScorrimentoImmagini();
    EXPECT_FALSE(scheda->hsc()->isVisible());
    EXPECT_EQ(scheda->picContainer()->x(), c<QWidget>(QStringLiteral("picC"))->contentsRect().left());
    EXPECT_EQ(copieTemporanee(), 0);
}

TEST_F(SchedaImmagini, PicturesAreAddedFromFilesAndAFileThatIsNoPictureIsRefused)
{
    mostra(0);
    const QString nuova = disegna(QStringLiteral("album/curva.bmp"), {300, 100}, QColor(250, 200, 0));
    stagione.f.ui.queueFile(nuova);
    quandoAppare<frmNome>([](frmNome &n) {
        EXPECT_EQ(n.windowTitle(), QStringLiteral("Immagine"));
        EXPECT_EQ(n.findChild<QLabel *>(QStringLiteral("lbl"))->text(), QStringLiteral("Descrizione immagine:"));
        EXPECT_FALSE(n.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->isVisibleTo(&n));
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("  La \"Curva\"  "));
        clic(n, "btnOk");
    });
    QTest::mouseClick(scheda->btnAddImmagine(), Qt::LeftButton);
    // The new picture comes first; the others move one place right.
    ASSERT_EQ(scheda->numeroSlot(), 3);
    EXPECT_EQ(didascalia(1), QStringLiteral("La 'Curva'"));
    EXPECT_EQ(colore(1, 0.5, 0.5), QColor(250, 200, 0));
    EXPECT_EQ(didascalia(2), ImmaginiStagione::didascalie()[0]);
    EXPECT_EQ(ordini(0), (QList<int>{1, 2, 3}));
    const cDocumento d = leggi(idSlot(1));
    EXPECT_EQ(d.Descrizione, nome(0) + QStringLiteral(": La 'Curva'"));
    EXPECT_EQ(d.Squadra_Nome, QStringLiteral("La 'Curva'"));
    EXPECT_EQ(d.Squadra_ID, squadre()[0]);
    EXPECT_EQ(d.IDCategoria, GetIDCategoriaImmagini(db()));
    EXPECT_EQ(d.MD5, fs::Md5File(nuova));
    EXPECT_EQ(d.nomefile, QStringLiteral("curva.bmp"));
    EXPECT_EQ(d.PercorsoOriginale, file.file(QStringLiteral("album")));
    EXPECT_EQ(d.Dimensione, QFileInfo(nuova).size());
    EXPECT_FALSE(d.Esporta);

    // Files that are no picture are refused before a caption is asked, and nothing is stored;
    // so is a cancelled choice.
    const qsizetype messaggi = stagione.f.ui.boxes().size();
    for (const QString &sbagliato : {file.write(QStringLiteral("finta.jpg"), "non sono una foto"),
                                     file.write(QStringLiteral("vuota.bmp"), QByteArray()), QString()}) {
        SCOPED_TRACE(sbagliato.toStdString());
        if (!sbagliato.isEmpty())
            stagione.f.ui.queueFile(sbagliato);
        QTest::mouseClick(scheda->btnAddImmagine(), Qt::LeftButton);
        EXPECT_EQ(documenti(0).size(), 3);
        EXPECT_EQ(scheda->numeroSlot(), 3);
    }
    ASSERT_EQ(stagione.f.ui.boxes().size(), messaggi + 2);
    EXPECT_TRUE(stagione.f.ui.texts()[messaggi].startsWith(QStringLiteral("Non è stato possibile aprire il file.")));
    EXPECT_TRUE(stagione.f.ui.texts()[messaggi].contains(QStringLiteral("finta.jpg")));
    EXPECT_EQ(stagione.f.ui.boxes()[messaggi].icon, ui::Icon::Exclamation);

    // The same file again: a second picture.
    stagione.f.ui.queueFile(nuova);
    quandoAppare<frmNome>([](frmNome &n) {
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Ancora"));
        clic(n, "btnOk");
    });
    QTest::mouseClick(scheda->btnAddImmagine(), Qt::LeftButton);
    EXPECT_EQ(scheda->numeroSlot(), 4);
    EXPECT_EQ(colore(1, 0.5, 0.5), QColor(250, 200, 0));
    EXPECT_EQ(copieTemporanee(), 0);
}

TEST_F(SchedaImmagini, CaptionsMovesAndRemovals)
{
    mostra(0);
    for (const char *f : {"c.bmp", "d.bmp"})
        memorizza(0, disegna(QString::fromLatin1(f), {20, 20}, Qt::gray), 9, QString::fromLatin1(f));
    mostra(0);
    ASSERT_EQ(scheda->numeroSlot(), 4);
    const QList<qint32> prima{idSlot(1), idSlot(2), idSlot(3), idSlot(4)};
    EXPECT_EQ(ordini(0), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(pulsante("btnImmSx", 2)->isEnabled());
    EXPECT_TRUE(pulsante("btnImmDx", 3)->isEnabled());

    // The second of four forward: first, third, second, fourth.
    premi("btnImmDx", 2);
    EXPECT_EQ((QList<qint32>{idSlot(1), idSlot(2), idSlot(3), idSlot(4)}),
              (QList<qint32>{prima[0], prima[2], prima[1], prima[3]}));
    EXPECT_EQ(didascalia(3), ImmaginiStagione::didascalie()[1]);
    // And back again.
    premi("btnImmSx", 3);
    EXPECT_EQ(idSlot(2), prima[1]);
    EXPECT_EQ(ordini(0), (QList<int>{1, 2, 3, 4}));

    // A caption: double quotes become single ones; cancel changes nothing.
    const QString descrizione = leggi(prima[1]).Descrizione;
    quandoAppare<frmNome>([](frmNome &n) {
        EXPECT_EQ(n.findChild<QLineEdit *>(QStringLiteral("txt"))->text(), ImmaginiStagione::didascalie()[1]);
        EXPECT_TRUE(n.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->isVisibleTo(&n));
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Il \"Meazza\""));
        clic(n, "btnOk");
    });
    premi("btnModImmagine", 2);
    EXPECT_EQ(didascalia(2), QStringLiteral("Il 'Meazza'"));
    EXPECT_EQ(leggi(prima[1]).Squadra_Nome, QStringLiteral("Il 'Meazza'"));
    EXPECT_EQ(leggi(prima[1]).Descrizione, descrizione);
    quandoAppare<frmNome>([](frmNome &n) {
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Altro"));
        clic(n, "btnAnnulla");
    });
    premi("btnModImmagine", 2);
    EXPECT_EQ(didascalia(2), QStringLiteral("Il 'Meazza'"));
    EXPECT_EQ(leggi(prima[1]).Squadra_Nome, QStringLiteral("Il 'Meazza'"));

    // Removing: No keeps it, Yes removes it and the strip closes up.
    stagione.f.ui.queueAnswer(ui::Answer::No);
    premi("btnRimImmagine", 4);
    EXPECT_EQ(stagione.f.ui.texts().last(), QStringLiteral("Sei sicuro di voler rimuovere questa immagine?"));
    EXPECT_EQ(stagione.f.ui.boxes().last().icon, ui::Icon::Question);
    EXPECT_EQ(scheda->numeroSlot(), 4);
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    premi("btnRimImmagine", 4);
    ASSERT_EQ(scheda->numeroSlot(), 3);
    EXPECT_EQ(documenti(0), (QList<qint32>{prima[0], prima[1], prima[2]}));
    EXPECT_FALSE(pulsante("btnImmDx", 3)->isEnabled());
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    premi("btnRimImmagine", 1);
    EXPECT_EQ(documenti(0), (QList<qint32>{prima[1], prima[2]}));
    EXPECT_EQ(ordini(0), (QList<int>{1, 2}));
    EXPECT_EQ(didascalia(1), QStringLiteral("Il 'Meazza'"));
}

TEST_F(SchedaImmagini, UnreadableOrMissingStoredCopiesLeaveEmptyFramesAndTheRestIsShown)
{
    // Stored orders with gaps and ties: 0, 0, 5, then 7 and 8.
    const QString rossa = disegna(QStringLiteral("rossa.bmp"), {50, 50}, Qt::red);
    memorizza(2, rossa, 0, QStringLiteral("prima"));
    memorizza(2, file.write(QStringLiteral("rotta.jpg"), "niente immagine"), 0, QStringLiteral("rotta"));
    memorizza(2, file.write(QStringLiteral("mancante.bmp"), QByteArray()), 5, QStringLiteral("mancante"));
    memorizza(2, rossa, 7, QStringLiteral("ultima"));
    memorizza(2, file.write(QStringLiteral("mancante2.bmp"), QByteArray()), 8, QStringLiteral("mancante 2"));
    // The source files were moved away: the stored copies are shown, or found missing.
    for (const char *nome : {"rossa.bmp", "mancante.bmp", "mancante2.bmp"})
        ASSERT_TRUE(QFile::remove(file.file(QString::fromLatin1(nome))));
    const qsizetype messaggi = stagione.f.ui.boxes().size();
    mostra(2);
    ASSERT_EQ(scheda->numeroSlot(), 5);
    EXPECT_TRUE(dipinta(1));
    EXPECT_TRUE(cornice(2)->pixmap().isNull());
    EXPECT_TRUE(cornice(3)->pixmap().isNull());
    EXPECT_TRUE(dipinta(4));
    EXPECT_TRUE(cornice(5)->pixmap().isNull());
    EXPECT_EQ(didascalia(3), QStringLiteral("mancante"));
    EXPECT_EQ(didascalia(5), QStringLiteral("mancante 2"));
    // Each missing stored copy is said once; the unreadable picture is not.
    const QStringList testi = stagione.f.ui.texts().mid(messaggi);
    EXPECT_EQ(testi, QStringList(2, QStringLiteral("Un file associato alla squadra. E' possibile che si abbia "
                                                   "un'esportazione della Lega senza documenti.")));
    EXPECT_EQ(ordini(2), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(copieTemporanee(), 0);
}

TEST_F(SchedaImmagini, TheSourceFileIsShownOnlyWhileItIsTheStoredOne)
{
    // Stored red; the source file is then rewritten blue, of the same size.
    const QString sorgente = disegna(QStringLiteral("maglia.bmp"), {30, 30}, Qt::red);
    const qint32 id = memorizza(2, sorgente, 1);
    disegna(QStringLiteral("maglia.bmp"), {30, 30}, Qt::blue);
    mostra(2);
    EXPECT_EQ(colore(1, 0.5, 0.5), QColor(Qt::red));

    // With the blue file's digest stored (in capitals), the source file is the one shown.
    cDocumento d = leggi(id);
    d.MD5 = fs::Md5File(sorgente).toUpper();
    ASSERT_TRUE(AggiornaDocumento(db(), compressione, d));
    mostra(2);
    EXPECT_EQ(colore(1, 0.5, 0.5), QColor(Qt::blue));

    // A folder in the source file's place does not count.
    QFile::remove(sorgente);
    QDir().mkpath(sorgente);
    mostra(2);
    EXPECT_EQ(colore(1, 0.5, 0.5), QColor(Qt::red));
}

TEST_F(SchedaImmagini, TheReloadAfterARestoreLeavesTheAddButtonAsItFindsIt)
{
    scheda->ricarica(squadre()[0], nome(0));
    EXPECT_EQ(scheda->numeroSlot(), 2);
    EXPECT_FALSE(scheda->btnAddImmagine()->isEnabled());
    mostra(0);
    scheda->ricarica(squadre()[1], nome(1));
    EXPECT_EQ(scheda->numeroSlot(), 1);
    EXPECT_TRUE(scheda->btnAddImmagine()->isEnabled());
    scheda->ricarica(0, QString());
    EXPECT_EQ(scheda->numeroSlot(), 0);
    EXPECT_FALSE(scheda->btnAddImmagine()->isEnabled());
}

} // namespace qvr::test
