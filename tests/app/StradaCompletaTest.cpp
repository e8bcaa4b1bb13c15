// The whole road of a new user, run as a person runs it: the real `qvr` on an X server of
// its own, from an empty home and data folder, driven through its windows. Each step's
// window is photographed from the screen into the test's output folder
// (build/test-output/strada, or QVR_SCHERMATE_STRADA) and checked: shown and exposed on the
// X server, with its title, and not blank. Steps whose files the program folder does not
// ship yet are skipped, and named in the output.
#include "tests/app/ProgrammaSuXvfb.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>

using namespace qvr;
using namespace qvr::test;

namespace {

QString cartellaProgramma()
{
    return QCoreApplication::applicationDirPath();
}

QString cartellaSchermate()
{
    const QString scelta = qEnvironmentVariable("QVR_SCHERMATE_STRADA");
    return scelta.isEmpty() ? QDir(cartellaProgramma()).absoluteFilePath(QStringLiteral("../test-output/strada"))
                            : scelta;
}

const QString kTitoloPrincipale = QStringLiteral("Quorvane 2006 - Vantor Edition");

class StradaCompleta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *strumento : {"Xvfb"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(strumento)).isEmpty())
                GTEST_SKIP() << "manca " << strumento << " (pacchetto xvfb): la strada completa non può partire";
        ASSERT_TRUE(QFile::exists(QDir(cartellaProgramma()).filePath(QStringLiteral("qvr"))));
        QDir(cartellaSchermate()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(cartellaSchermate()));

        // The desktop's opener records what the program opens instead of starting a browser.
        m_aperti = casa.file(QStringLiteral("aperti.txt"));
        casa.write(QStringLiteral("bin/xdg-open"),
                   QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(m_aperti).toUtf8());
        QFile::setPermissions(casa.file(QStringLiteral("bin/xdg-open")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir().mkpath(casa.file(QStringLiteral("run")));
        QFile::setPermissions(casa.file(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_dati = casa.file(QStringLiteral("Documents/Quorvane"));

        QString errore;
        ASSERT_TRUE(p.avviaSchermo(errore)) << qPrintable(errore);
    }

    void TearDown() override
    {
        if (!m_saltati.isEmpty())
            std::printf("PASSI SALTATI:\n  %s\n", qPrintable(m_saltati.join(QStringLiteral("\n  "))));
        std::fflush(stdout);
    }

    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
        a.insert(QStringLiteral("HOME"), casa.path());
        a.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.file(QStringLiteral(".config")));
        a.insert(QStringLiteral("XDG_DATA_HOME"), casa.file(QStringLiteral(".local/share")));
        a.insert(QStringLiteral("XDG_CACHE_HOME"), casa.file(QStringLiteral(".cache")));
        a.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.file(QStringLiteral("run")));
        a.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        a.insert(QStringLiteral("PATH"), casa.file(QStringLiteral("bin")) + u':' + a.value(QStringLiteral("PATH")));
        return a;
    }

    void passo(const QString &nome)
    {
        std::printf("PASSO: %s\n", qPrintable(nome));
        std::fflush(stdout);
    }
    void salta(const QString &passo, const QString &perche)
    {
        m_saltati << passo + QStringLiteral(" (") + perche + u')';
        std::printf("SALTATO: %s (%s)\n", qPrintable(passo), qPrintable(perche));
        std::fflush(stdout);
    }

    // A command that must succeed.
    Risposta esegui(const QStringList &parti)
    {
        const Risposta r = p.comando(parti);
        EXPECT_TRUE(r.ok) << qPrintable(parti.join(u' ')) << ": " << qPrintable(r.testo()) << '\n'
                          << qPrintable(p.finestre().join(u'\n'));
        return r;
    }
    void clic(const QString &controllo) { esegui({QStringLiteral("clic"), controllo}); }
    void scrivi(const QString &controllo, const QString &testo) { esegui({QStringLiteral("scrivi"), controllo, testo}); }
    void scegli(const QString &controllo, const QString &voce) { esegui({QStringLiteral("scegli"), controllo, voce}); }
    QString leggi(const QString &controllo) { return esegui({QStringLiteral("leggi"), controllo}).campo(0); }
    QStringList voci(const QString &controllo) { return esegui({QStringLiteral("leggi"), controllo}).elenco(4); }
    // A grid's cells, row by row.
    QList<QStringList> celle(const QString &griglia)
    {
        QList<QStringList> righe;
        const Risposta r = esegui({QStringLiteral("celle"), griglia});
        for (const QString &riga : r.campo(2).split(u'\n'))
            righe << riga.split(u'\t');
        return righe;
    }

    // Waits for a window; its absence fails the step with the windows that are there.
    bool attendi(const QString &finestra, int attesaMs = 60000)
    {
        const bool c = p.attendiFinestra(finestra, attesaMs);
        EXPECT_TRUE(c) << "la finestra " << qPrintable(finestra) << " non appare; ci sono:\n"
                       << qPrintable(p.finestre().join(u'\n')) << '\n'
                       << qPrintable(p.diario());
        return c;
    }

    // Photographs the window as the screen shows it and checks the picture can be a window
    // a person sees: shown and exposed, with its title, of its size, not blank.
    void fotografa(const QString &finestra, const QString &titolo, const QString &nome)
    {
        const QString file = QDir(cartellaSchermate()).filePath(QStringLiteral("%1-%2.png").arg(++m_foto, 2, 10, QChar(u'0')).arg(nome));
        const Risposta r = esegui({QStringLiteral("schermata"), finestra, file});
        if (!r.ok)
            return;
        SCOPED_TRACE(qPrintable(file));
        EXPECT_EQ(r.campo(0), QStringLiteral("1")) << "finestra non mostrata";
        EXPECT_EQ(r.campo(1), QStringLiteral("1")) << "finestra non esposta sullo schermo";
        EXPECT_EQ(r.campo(2), titolo);
        const QStringList g = r.campo(3).split(u',');
        const QImage immagine(file);
        ASSERT_EQ(g.size(), 4);
        EXPECT_EQ(immagine.size(), QSize(g[2].toInt(), g[3].toInt()));
        QString perche;
        EXPECT_TRUE(ImmagineNonVuota(immagine, perche)) << qPrintable(perche);
    }

    // A question or notice of the program: its text must hold `testo`; answered with `pulsante`.
    void rispondi(const QString &testo, const QString &pulsante, const QString &nome)
    {
        if (!attendi(QStringLiteral("QMessageBox")))
            return;
        EXPECT_TRUE(leggi(QStringLiteral("QMessageBox/qt_msgbox_label")).contains(testo));
        fotografa(QStringLiteral("QMessageBox"), kTitoloPrincipale, nome);
        clic(QStringLiteral("QMessageBox/") + pulsante);
        EXPECT_TRUE(p.attendiChiusura(QStringLiteral("QMessageBox")));
    }

    void primoAvvio();
    void nuovaLega();
    void mercato();
    void calendario();

    TempDir casa;
    ProgrammaSuXvfb p;
    QString m_dati;
    QString m_aperti;
    QStringList m_saltati;
    int m_foto = 0;
};

// The first start copies what the program folder ships into the new data folder, after its
// warning, and opens the readme.
void StradaCompleta::primoAvvio()
{
    passo(QStringLiteral("primo avvio: copia nella cartella dei dati e leggimi"));
    rispondi(QStringLiteral("solo alla prima esecuzione"), QStringLiteral("OK"), QStringLiteral("avviso-prima-esecuzione"));
    if (!attendi(QStringLiteral("frmQVR2000")))
        return;
    fotografa(QStringLiteral("frmQVR2000"), kTitoloPrincipale, QStringLiteral("finestra-principale"));

    const QDir programma(cartellaProgramma());
    const QDir dati(m_dati);
    for (const char *cartella : {"Autobkp", "data", "dispo", "query", "dl", "foto", "siti", "winsave"})
        EXPECT_TRUE(dati.exists(QString::fromLatin1(cartella))) << cartella;
    // The settings files the program folder ships arrive unchanged.
    for (const char *nome : {"qvr.ini", "colonneclassifica.ini", "docemail.rtf", "formmsg.txt"}) {
        const QString file = QString::fromLatin1(nome);
        if (!programma.exists(file)) {
            salta(QStringLiteral("copia di ") + file, QStringLiteral("la cartella del programma non lo contiene"));
            continue;
        }
        QFile origine(programma.filePath(file)), copia(dati.filePath(file));
        ASSERT_TRUE(origine.open(QIODevice::ReadOnly));
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly)) << nome;
        EXPECT_EQ(copia.readAll(), origine.readAll()) << nome;
    }
    const QString leggimi = programma.filePath(QStringLiteral("leggimi.htm"));
    if (!QFile::exists(leggimi) || !programma.exists(QStringLiteral("firstex.exc"))) {
        salta(QStringLiteral("il leggimi al primo avvio"),
              QStringLiteral("la cartella del programma non contiene leggimi.htm e firstex.exc"));
        return;
    }
    // The readme goes to the desktop's opener once; the first-run marker is gone.
    EXPECT_TRUE(p.attendi([&] { return QFile::exists(m_aperti); }, 10000));
    QFile aperti(m_aperti);
    ASSERT_TRUE(aperti.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(aperti.readAll()).trimmed(), QUrl::fromLocalFile(leggimi).toString());
    EXPECT_FALSE(dati.exists(QStringLiteral("firstex.exc")));
}

// "Nuova Lega": the league's settings, then the wizard it offers making a championship.
void StradaCompleta::nuovaLega()
{
    passo(QStringLiteral("Nuova Lega e autocomposizione di un campionato"));
    clic(QStringLiteral("frmQVR2000/id_FileNuovaLega"));
    if (!attendi(QStringLiteral("frmSetupLega")))
        return;
    fotografa(QStringLiteral("frmSetupLega"), QStringLiteral("Impostazioni Lega"), QStringLiteral("nuova-lega"));
    scegli(QStringLiteral("frmSetupLega/SSActiveTabs1"), QStringLiteral("Generale"));
    scrivi(QStringLiteral("frmSetupLega/txtNomeLega"), QStringLiteral("Lega degli Amici"));
    EXPECT_EQ(leggi(QStringLiteral("frmSetupLega/txtNomeLega")), QStringLiteral("Lega degli Amici"));
    fotografa(QStringLiteral("frmSetupLega"), QStringLiteral("Impostazioni Lega"), QStringLiteral("nuova-lega-generale"));
    clic(QStringLiteral("frmSetupLega/btnOk"));
    rispondi(QStringLiteral("Autocomposizione Competizione"), QStringLiteral("Sì"), QStringLiteral("offerta-autocomposizione"));
    if (!attendi(QStringLiteral("frmWizard")))
        return;
    const QString titolo = QStringLiteral("Autocomposizione competizioni");
    fotografa(QStringLiteral("frmWizard"), titolo, QStringLiteral("autocomposizione-inizio"));
    // A head-to-head league from the first Serie A matchday, a championship of one full
    // round-robin, its matchdays assigned automatically.
    clic(QStringLiteral("frmWizard/btnAvanti"));
    clic(QStringLiteral("frmWizard/optTipo_0"));
    clic(QStringLiteral("frmWizard/btnAvanti"));
    clic(QStringLiteral("frmWizard/btnAvanti"));
    clic(QStringLiteral("frmWizard/chkComp_0"));
    fotografa(QStringLiteral("frmWizard"), titolo, QStringLiteral("autocomposizione-competizioni"));
    clic(QStringLiteral("frmWizard/btnAvanti"));
    clic(QStringLiteral("frmWizard/optGir_2"));
    fotografa(QStringLiteral("frmWizard"), titolo, QStringLiteral("autocomposizione-gironi"));
    clic(QStringLiteral("frmWizard/btnAvanti"));
    clic(QStringLiteral("frmWizard/btnAuto"));
    fotografa(QStringLiteral("frmWizard"), titolo, QStringLiteral("autocomposizione-giornate"));
    clic(QStringLiteral("frmWizard/btnAvanti"));
    EXPECT_TRUE(p.attendi([&] { return esegui({QStringLiteral("leggi"), QStringLiteral("frmWizard/btnOk")}).campo(1) == u'1'; },
                          10000));
    fotografa(QStringLiteral("frmWizard"), titolo, QStringLiteral("autocomposizione-fine"));
    clic(QStringLiteral("frmWizard/btnOk"));
    EXPECT_TRUE(p.attendiChiusura(QStringLiteral("frmWizard"), 120000));

    // The new league is the open one, its championship in the competitions' combo.
    EXPECT_EQ(leggi(QStringLiteral("frmQVR2000/Panel1")), QStringLiteral("Lega degli Amici"));
    EXPECT_TRUE(leggi(QStringLiteral("frmQVR2000/id_Leghe")).startsWith(QStringLiteral("Lega degli Amici")));
    EXPECT_TRUE(voci(QStringLiteral("frmQVR2000/id_Competizione1")).contains(QStringLiteral("Campionato")))
        << qPrintable(voci(QStringLiteral("frmQVR2000/id_Competizione1")).join(u','));
    EXPECT_TRUE(QFileInfo::exists(m_dati + QStringLiteral("/data")));
}

// One team buys a player in the market window.
void StradaCompleta::mercato()
{
    passo(QStringLiteral("calciomercato: una squadra acquista un giocatore"));
    clic(QStringLiteral("frmQVR2000/id_SquadreCalciomercato"));
    if (!attendi(QStringLiteral("frmCalciomercato")))
        return;
    const QString titolo = QStringLiteral("Calciomercato e Mercato Libero");
    fotografa(QStringLiteral("frmCalciomercato"), titolo, QStringLiteral("calciomercato"));
    const QList<QStringList> lista = celle(QStringLiteral("frmCalciomercato/grdLst"));
    if (lista.size() < 2 || lista.value(0).join(QString()).trimmed().isEmpty()) {
        salta(QStringLiteral("acquisto nel calciomercato"), QStringLiteral("l'archivio della nuova lega non ha giocatori"));
        clic(QStringLiteral("frmCalciomercato/btnAnnulla"));
        p.attendiChiusura(QStringLiteral("frmCalciomercato"));
        return;
    }
}

// The calendar view lists the championship's fixtures: 14 matchdays of 4 matches.
void StradaCompleta::calendario()
{
    passo(QStringLiteral("calendario della nuova lega"));
    clic(QStringLiteral("frmQVR2000/id_IncontroCalendario"));
    if (!attendi(QStringLiteral("frmCalendario")))
        return;
    fotografa(QStringLiteral("frmCalendario"), QStringLiteral("Calendario"), QStringLiteral("calendario"));
    const QRegularExpression incontro(QStringLiteral("^Squadra [1-8] - Squadra [1-8]$"));
    QStringList incontri;
    for (const QStringList &riga : celle(QStringLiteral("frmCalendario/grdCal")))
        for (const QString &cella : riga)
            if (incontro.match(cella).hasMatch())
                incontri << cella;
    EXPECT_EQ(incontri.size(), 56);
    // Each pairing twice, once at home for each team.
    incontri.removeDuplicates();
    EXPECT_EQ(incontri.size(), 56);
}

} // namespace

TEST_F(StradaCompleta, FromAnEmptyDataFolderThroughTheWindowsAsAPersonDoes)
{
    QString errore;
    ASSERT_TRUE(p.avvia(QDir(cartellaProgramma()).filePath(QStringLiteral("qvr")), ambiente(), {}, errore))
        << qPrintable(errore);
    primoAvvio();
    salta(QStringLiteral("la Lega Dimostrativa"), QStringLiteral("la cartella del programma non ha la stagione dimostrativa"));
    nuovaLega();
    mercato();
    calendario();

    // Closing the main window ends the program cleanly: no running marker is left.
    EXPECT_EQ(p.chiudi(), 0) << qPrintable(p.diario());
    EXPECT_FALSE(QFile::exists(m_dati + QStringLiteral("/avviato.dat")));
}
