// The whole road of a new user, run as a person runs it: the real `qvr` on an X server of
// its own, from an empty home and data folder, driven through its windows. Each step's
// window is photographed from the screen into the test's output folder
// (build/test-output/strada, or QVR_SCHERMATE_STRADA) and checked: shown and exposed on the
// X server, with its title, and not blank. Steps whose files the program folder does not
// ship yet are skipped, and named in the output.
#include "data/Dimostrativa/StagioneDimostrativa.h"
#include "platform/dao/Dao.h"
#include "tests/support/ProgrammaSuXvfb.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QProcess>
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
const QString kDimostrativa = dimostrativa::kNomeLega;

QByteArray contenutoFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files under `cartella`, by their path relative to it.
QMap<QString, QByteArray> fileSotto(const QString &cartella)
{
    QMap<QString, QByteArray> file;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        file.insert(QDir(cartella).relativeFilePath(percorso), contenutoFile(percorso));
    }
    return file;
}

// Every table of a league file with its rows as text, sorted. The sealed FTP password is left
// out: it is sealed for the user who typed it, and an export never carries it.
QMap<QString, QStringList> tabelleDi(const QString &fileLega)
{
    QMap<QString, QStringList> tabelle;
    dao::DBEngine motore;
    dao::Database db = motore.OpenDatabase(fileLega, false, true);
    const dao::TableDefCollection definizioni = db.TableDefs();
    for (int t = 0; t < definizioni.Count(); ++t) {
        const dao::TableDef tabella = definizioni[t];
        if (!tabella.Connect().isEmpty())
            continue; // a link to the player archive, not a table of the league
        QStringList righe;
        dao::Recordset rs = db.OpenRecordset(tabella.Name(), dao::dbOpenSnapshot);
        while (!rs.Eof()) {
            QStringList valori;
            const dao::FieldCollection campi = rs.Fields();
            for (int c = 0; c < campi.Count(); ++c)
                if (campi[c].Name().compare(QLatin1String("FTPPassword"), Qt::CaseInsensitive) != 0)
                    valori << campi[c].Name() + u'=' + campi[c].Value().toString();
            righe << valori.join(u'|');
            rs.MoveNext();
        }
        rs.Close();
        righe.sort();
        tabelle.insert(tabella.Name(), righe);
    }
    db.Close();
    return tabelle;
}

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

    QProcessEnvironment ambiente() const { return AmbienteInCasa(casa); }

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
    // A grid's cells, row by row, with its column headings.
    struct Griglia
    {
        QStringList intestazioni;
        QList<QStringList> righe;
        int colonna(const QString &intestazione) const { return int(intestazioni.indexOf(intestazione)); }
    };
    Griglia griglia(const QString &controllo)
    {
        Griglia g;
        const Risposta r = esegui({QStringLiteral("celle"), controllo});
        if (r.campo(0).toInt() > 0)
            for (const QString &riga : r.campo(2).split(u'\n'))
                g.righe << riga.split(u'\t');
        g.intestazioni = r.campo(3).split(u'\t');
        return g;
    }
    QList<QStringList> celle(const QString &controllo) { return griglia(controllo).righe; }
    // A value typed into a grid's cell (row and column from 0) and confirmed with Enter.
    void scriviCella(const QString &controllo, int riga, int colonna, const QString &testo)
    {
        esegui({QStringLiteral("cella"), controllo, QString::number(riga), QString::number(colonna)});
        scrivi(controllo, testo);
        esegui({QStringLiteral("tasto"), controllo, QStringLiteral("Return")});
    }
    // Waits for a control to read `testo`.
    bool attendiTesto(const QString &controllo, const QString &testo, int attesaMs = 60000)
    {
        const bool ok = p.attendi([&] { return p.comando({QStringLiteral("leggi"), controllo}).campo(0) == testo; },
                                  attesaMs);
        EXPECT_TRUE(ok) << qPrintable(controllo) << " non mostra \"" << qPrintable(testo) << "\" ma \""
                        << qPrintable(p.comando({QStringLiteral("leggi"), controllo}).campo(0)) << '"';
        return ok;
    }
    // After a failed step, the dialogs it left open are cancelled, so the next steps start
    // from the main window with nothing pending.
    void chiudiModali()
    {
        for (int volta = 0; volta < 6; ++volta) {
            QString modale;
            for (const QString &f : p.finestre())
                if (f.endsWith(QLatin1String(":1")))
                    modale = f.section(u':', 1, 1).isEmpty() ? f.section(u':', 0, 0) : f.section(u':', 1, 1);
            if (modale.isEmpty())
                return;
            const Risposta annulla = p.comando({QStringLiteral("clic"), modale + QStringLiteral("/btnAnnulla")});
            if (!annulla.ok)
                p.comando({QStringLiteral("chiudi"), modale});
            p.attendiChiusura(modale, 10000);
        }
    }
    // No box left on the screen: one there is a failure, answered with its first button.
    void nessunAvviso()
    {
        if (!p.finestra(QStringLiteral("QMessageBox")).trovata)
            return;
        ADD_FAILURE() << "avviso inatteso: " << qPrintable(leggi(QStringLiteral("QMessageBox/qt_msgbox_label")));
        fotografa(QStringLiteral("QMessageBox"), kTitoloPrincipale, QStringLiteral("avviso-inatteso"));
        clic(QStringLiteral("QMessageBox/QPushButton"));
    }

    // Waits for a window; its absence fails the step with the windows that are there.
    bool attendi(const QString &finestra, int attesaMs = 60000, bool attiva = false)
    {
        const bool c = p.attendiFinestra(finestra, attesaMs, attiva);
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
    bool apriDimostrativa();
    QMap<QString, int> giocateInClassifica();
    void giornata();
    void classifica(const QMap<QString, int> &prima);
    void stampaPdf(const QStringList &squadre);
    void sito();
    void esportaEImporta();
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
    // The demonstration season of the program folder's "data" folder, as it is shipped.
    const QDir datiProgramma(programma.filePath(QStringLiteral("data")));
    for (const QString &file : datiProgramma.entryList(QDir::Files))
        EXPECT_EQ(contenutoFile(dati.filePath(QStringLiteral("data/")) + file), contenutoFile(datiProgramma.filePath(file)))
            << qPrintable(file);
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

// The demonstration league chosen in the main window's combo of leagues.
bool StradaCompleta::apriDimostrativa()
{
    passo(QStringLiteral("la Lega Dimostrativa aperta dalla lista delle leghe"));
    QString voce;
    for (const QString &v : voci(QStringLiteral("frmQVR2000/id_Leghe")))
        if (v.startsWith(kDimostrativa))
            voce = v;
    EXPECT_FALSE(voce.isEmpty()) << "la lista delle leghe non ha la Lega Dimostrativa: "
                                 << qPrintable(voci(QStringLiteral("frmQVR2000/id_Leghe")).join(u','));
    if (voce.isEmpty())
        return false;
    scegli(QStringLiteral("frmQVR2000/id_Leghe"), voce);
    if (!attendiTesto(QStringLiteral("frmQVR2000/Panel1"), kDimostrativa))
        return false;
    nessunAvviso();
    fotografa(QStringLiteral("frmQVR2000"), kTitoloPrincipale, QStringLiteral("lega-dimostrativa"));
    return true;
}

// The standings window's matches played by each team (won, drawn and lost in total).
QMap<QString, int> StradaCompleta::giocateInClassifica()
{
    QMap<QString, int> giocate;
    const Griglia g = griglia(QStringLiteral("frmClassifica/grdCal"));
    const int squadra = g.colonna(QStringLiteral("Squadra"));
    const int vinte = g.colonna(QStringLiteral("PtV"));
    const int pari = g.colonna(QStringLiteral("PtN"));
    const int perse = g.colonna(QStringLiteral("PtP"));
    EXPECT_TRUE(squadra >= 0 && vinte >= 0 && pari >= 0 && perse >= 0) << qPrintable(g.intestazioni.join(u','));
    if (squadra < 0 || vinte < 0 || pari < 0 || perse < 0)
        return giocate;
    for (const QStringList &riga : g.righe)
        if (!riga.value(squadra).trimmed().isEmpty())
            giocate.insert(riga.value(squadra).trimmed(),
                           riga.value(vinte).toInt() + riga.value(pari).toInt() + riga.value(perse).toInt());
    return giocate;
}

// The road of one matchday: the next line-ups looked at team by team, grades typed for two
// players and every Serie A team's grades shown, the results computed, reviewed and stored.
void StradaCompleta::giornata()
{
    passo(QStringLiteral("formazioni della prossima giornata controllate"));
    clic(QStringLiteral("frmQVR2000/ID_InserisciProssimaFormazione"));
    if (!attendi(QStringLiteral("frmFormazioni")))
        return;
    const QStringList squadre = voci(QStringLiteral("frmFormazioni/cmbSq"));
    EXPECT_EQ(squadre.size(), dimostrativa::kSquadre) << qPrintable(squadre.join(u','));
    fotografa(QStringLiteral("frmFormazioni"), QStringLiteral("Formazioni"), QStringLiteral("formazioni"));
    for (const QString &squadra : squadre) {
        scegli(QStringLiteral("frmFormazioni/cmbSq"), squadra);
        // Eleven on the pitch and the bench of every team.
        EXPECT_TRUE(attendiTesto(QStringLiteral("frmFormazioni/lblN5"), QStringLiteral("11"), 10000)) << qPrintable(squadra);
        EXPECT_NE(leggi(QStringLiteral("frmFormazioni/lblNR5")), QStringLiteral("0")) << qPrintable(squadra);
    }
    clic(QStringLiteral("frmFormazioni/btnVoti"));

    passo(QStringLiteral("voti: due giocatori scritti a mano, gli altri presenti"));
    if (!attendi(QStringLiteral("frmVoti"), 60000, true))
        return;
    const QString voti = QStringLiteral("frmVoti/grdVoti");
    // The grid's first row holds its headings: the grade column is the newspaper's.
    const Griglia prima = griglia(voti);
    const QStringList titoli = prima.righe.value(0);
    const int nome = int(titoli.indexOf(QStringLiteral("Nome")));
    int voto = -1;
    for (qsizetype c = 0; c < titoli.size() && voto < 0; ++c)
        if (titoli[c].startsWith(QLatin1String("Gazzetta")))
            voto = int(c);
    if (nome < 0 || voto < 0) {
        ADD_FAILURE() << "colonne dei voti non trovate: " << qPrintable(titoli.join(u','));
        chiudiModali();
        return;
    }
    // The first two players of the first Serie A team who played get a grade typed anew.
    QList<int> righe;
    for (int r = 1; r < prima.righe.size() && righe.size() < 2; ++r)
        if (!prima.righe[r].value(voto).isEmpty() && prima.righe[r].value(voto) != QLatin1String("0,000"))
            righe << r;
    if (righe.size() != 2) {
        ADD_FAILURE() << "meno di due giocatori con un voto nella prima squadra";
        chiudiModali();
        return;
    }
    const QStringList nuovi{QStringLiteral("6,5"), QStringLiteral("3,5")};
    // The player's ID is the grid's hidden column after the total.
    const int colonnaId = int(titoli.indexOf(QStringLiteral("TOT"))) + 1;
    QList<qint32> giocatori;
    for (int r : righe)
        giocatori << prima.righe[r].value(colonnaId).toInt();
    for (int i = 0; i < 2; ++i)
        scriviCella(voti, righe[i], voto, nuovi[i]);
    const Griglia dopo = griglia(voti);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(dopo.righe.value(righe[i]).value(voto), nuovi[i] + QStringLiteral("00"))
            << qPrintable(dopo.righe.value(righe[i]).value(nome));
        EXPECT_NE(dopo.righe.value(righe[i]).value(voto), prima.righe[righe[i]].value(voto));
    }
    fotografa(QStringLiteral("frmVoti"), QStringLiteral("Inserimento Voti"), QStringLiteral("voti"));
    // Every other Serie A team shown once, so its grades count as they stand.
    const int squadreA = int(voci(QStringLiteral("frmVoti/cmbSq")).size());
    for (int i = 1; i < squadreA; ++i)
        scegli(QStringLiteral("frmVoti/cmbSq"), QStringLiteral("#%1").arg(i));
    clic(QStringLiteral("frmVoti/btnRis"));

    passo(QStringLiteral("risultati calcolati, rivisti e memorizzati"));
    if (!attendi(QStringLiteral("frmRisultati"))) {
        nessunAvviso();
        chiudiModali();
        return;
    }
    const StatoFinestra risultati = p.finestra(QStringLiteral("frmRisultati"));
    EXPECT_TRUE(risultati.titolo.startsWith(QStringLiteral("Calcolo Risultati - giornata "))) << qPrintable(risultati.titolo);
    fotografa(QStringLiteral("frmRisultati"), risultati.titolo, QStringLiteral("risultati"));
    // Each match reviewed: both teams' goals shown.
    const QStringList incontri = voci(QStringLiteral("frmRisultati/cmbIncontro"));
    EXPECT_EQ(incontri.size(), dimostrativa::kSquadre / 2) << qPrintable(incontri.join(u','));
    for (const QString &incontro : incontri) {
        scegli(QStringLiteral("frmRisultati/cmbIncontro"), incontro);
        attendiTesto(QStringLiteral("frmRisultati/cmbIncontro"), incontro, 10000);
        bool numero = false;
        leggi(QStringLiteral("frmRisultati/lblGolSx")).toInt(&numero);
        EXPECT_TRUE(numero) << qPrintable(incontro);
        leggi(QStringLiteral("frmRisultati/lblGolDx")).toInt(&numero);
        EXPECT_TRUE(numero) << qPrintable(incontro);
    }
    clic(QStringLiteral("frmRisultati/btnOk"));
    EXPECT_TRUE(p.attendiChiusura(QStringLiteral("frmRisultati"), 120000));
    nessunAvviso();
    chiudiModali();

    // The two grades typed are the ones stored in the player archive for that matchday.
    const int giornataA = risultati.titolo.section(u' ', -1).toInt();
    const QStringList archivi = QDir(m_dati + QStringLiteral("/data")).entryList({QStringLiteral("ArchivioA*.qva")});
    ASSERT_EQ(archivi.size(), 1);
    dao::DBEngine motore;
    dao::Database archivio = motore.OpenDatabase(m_dati + QStringLiteral("/data/") + archivi.first(), false, true);
    for (int i = 0; i < 2; ++i) {
        dao::Recordset rs = archivio.OpenRecordset(
            QStringLiteral("SELECT Punteggio.Voto1 FROM GiocaIn INNER JOIN Punteggio ON GiocaIn.IDPunteggio = Punteggio.ID "
                           "WHERE GiocaIn.IDGiocatore = %1 AND GiocaIn.Giornata = %2")
                .arg(giocatori[i])
                .arg(giornataA),
            dao::dbOpenSnapshot);
        ASSERT_FALSE(rs.Eof()) << "giocatore " << giocatori[i];
        EXPECT_EQ(rs[0].Value().toString(), QString(nuovi[i]).replace(u',', u'.')) << "giocatore " << giocatori[i];
        rs.Close();
    }
    archivio.Close();
}

// The standings window, open while the matchday was computed, shows the new round: one
// match more for every team, and a chart whose last round is the new one.
void StradaCompleta::classifica(const QMap<QString, int> &prima)
{
    passo(QStringLiteral("classifica con la nuova giornata e il suo grafico"));
    if (!attendi(QStringLiteral("frmClassifica")))
        return;
    const QMap<QString, int> dopo = giocateInClassifica();
    EXPECT_EQ(dopo.size(), dimostrativa::kSquadre);
    for (auto it = prima.cbegin(); it != prima.cend(); ++it)
        EXPECT_EQ(dopo.value(it.key()), it.value() + 1) << qPrintable(it.key());
    fotografa(QStringLiteral("frmClassifica"), QStringLiteral("Classifica"), QStringLiteral("classifica"));
    scegli(QStringLiteral("frmClassifica/QTabWidget"), QStringLiteral("Grafici"));
    const Risposta grafico = esegui({QStringLiteral("leggi"), QStringLiteral("frmClassifica/graph")});
    EXPECT_GE(grafico.campo(0).toInt(), dimostrativa::kSquadre); // a line (and its band) per team
    const QStringList giornate = grafico.elenco(4);
    EXPECT_EQ(giornate.value(giornate.size() - 1), QString::number(dopo.isEmpty() ? 0 : dopo.first()))
        << qPrintable(giornate.join(u','));
    fotografa(QStringLiteral("frmClassifica"), QStringLiteral("Classifica"), QStringLiteral("classifica-grafico"));
    scegli(QStringLiteral("frmClassifica/QTabWidget"), QStringLiteral("Testo"));
}

// The standings printed through the print dialog into a PDF file chosen in the printer
// set-up: OK confirms it at once, and the printout says where it went.
void StradaCompleta::stampaPdf(const QStringList &squadre)
{
    passo(QStringLiteral("classifica stampata in PDF"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        salta(QStringLiteral("stampa in PDF"), QStringLiteral("manca pdftotext (pacchetto poppler-utils)"));
        return;
    }
    clic(QStringLiteral("frmQVR2000/id_FileStampa"));
    if (!attendi(QStringLiteral("frmStampa")))
        return;
    clic(QStringLiteral("frmStampa/btnImposta"));
    if (!attendi(QStringLiteral("QPrintDialog")))
        return;
    const QString pdf = QDir(cartellaSchermate()).filePath(QStringLiteral("classifica.pdf"));
    scrivi(QStringLiteral("QPrintDialog/filename"), pdf);
    fotografa(QStringLiteral("QPrintDialog"), QStringLiteral("Stampa"), QStringLiteral("stampante-pdf"));
    clic(QStringLiteral("QPrintDialog/Stampa"));
    EXPECT_TRUE(p.attendiChiusura(QStringLiteral("QPrintDialog")));
    EXPECT_TRUE(attendiTesto(QStringLiteral("frmStampa/lblStamp"), QStringLiteral("PDF su ") + pdf));
    fotografa(QStringLiteral("frmStampa"), QStringLiteral("Stampa / Esporta"), QStringLiteral("stampa"));
    clic(QStringLiteral("frmStampa/btnOk"));
    EXPECT_TRUE(p.attendiChiusura(QStringLiteral("frmStampa")));
    rispondi(QStringLiteral("La stampa è stata salvata nel file \"%1\".").arg(pdf), QStringLiteral("OK"),
             QStringLiteral("stampa-salvata"));
    ASSERT_TRUE(p.attendi([&] { return QFileInfo(pdf).size() > 0; }, 30000)) << "nessun PDF in " << qPrintable(pdf);
    nessunAvviso();
    // The text in the order it was drawn, its ligatures ("ﬁ") back to letters.
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString letto = QString::fromUtf8(testo.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    // Every team of the standings on screen is in the printout.
    EXPECT_EQ(squadre.size(), dimostrativa::kSquadre);
    for (const QString &squadra : squadre)
        EXPECT_TRUE(letto.contains(squadra)) << qPrintable(squadra) << '\n' << qPrintable(letto);
}

// The site generated by its wizard and uploaded to an FTP server on the loopback.
void StradaCompleta::sito()
{
    passo(QStringLiteral("sito generato e caricato su un server FTP locale"));
    TempDir server;
    PeerProcess ftp;
    if (!ftp.start(QStringLiteral("ftp_peer.py"), {QStringLiteral("--root"), server.path(), QStringLiteral("--password"),
                                                   QStringLiteral("Segreta!77")})) {
        salta(QStringLiteral("caricamento del sito"),
              QStringLiteral("il server FTP di prova non parte (pacchetto python3-pyftpdlib): ") + ftp.error());
        return;
    }
    clic(QStringLiteral("frmQVR2000/ID_GeneraSito"));
    if (!attendi(QStringLiteral("frmSito")))
        return;
    const QString titolo = QStringLiteral("Autocomposizione Sito");
    fotografa(QStringLiteral("frmSito"), titolo, QStringLiteral("sito-skin"));
    for (int pagina = 2; pagina <= 5; ++pagina)
        clic(QStringLiteral("frmSito/btnAvanti"));
    esegui({QStringLiteral("spunta"), QStringLiteral("frmSito/chkUpload"), QStringLiteral("1")});
    clic(QStringLiteral("frmSito/btnInizia"));
    if (!attendiTesto(QStringLiteral("frmSito/lblFine"), QStringLiteral("Il sito è stato generato correttamente!"), 180000))
        return;
    fotografa(QStringLiteral("frmSito"), titolo, QStringLiteral("sito-generato"));
    clic(QStringLiteral("frmSito/btnOk"));

    if (!attendi(QStringLiteral("frmUploadDifferenziale")))
        return;
    const QString upload = QStringLiteral("Upload differenziale del sito della Lega");
    clic(QStringLiteral("frmUploadDifferenziale/btnFTP"));
    if (!attendi(QStringLiteral("frmFTP")))
        return;
    scrivi(QStringLiteral("frmFTP/txtServer"), QStringLiteral("ftp://127.0.0.1:%1").arg(ftp.port()));
    scrivi(QStringLiteral("frmFTP/txtUser"), QStringLiteral("utente"));
    scrivi(QStringLiteral("frmFTP/txtPw"), QStringLiteral("Segreta!77"));
    fotografa(QStringLiteral("frmFTP"), QStringLiteral("Parametri FTP"), QStringLiteral("parametri-ftp"));
    clic(QStringLiteral("frmFTP/btnOk"));
    EXPECT_TRUE(p.attendiChiusura(QStringLiteral("frmFTP")));
    fotografa(QStringLiteral("frmUploadDifferenziale"), upload, QStringLiteral("upload-da-fare"));
    clic(QStringLiteral("frmUploadDifferenziale/cmdUpload"));
    // Done when nothing is left in the list and the window is ready again.
    EXPECT_TRUE(p.attendi([&] {
        return p.comando({QStringLiteral("leggi"), QStringLiteral("frmUploadDifferenziale/lstFiles")}).elenco(4).isEmpty()
            && p.comando({QStringLiteral("leggi"), QStringLiteral("frmUploadDifferenziale/txtStato")}).campo(0)
                   == QLatin1String("Pronto");
    }, 180000));
    nessunAvviso();
    fotografa(QStringLiteral("frmUploadDifferenziale"), upload, QStringLiteral("upload-fatto"));
    clic(QStringLiteral("frmUploadDifferenziale/btnOk"));
    EXPECT_TRUE(p.attendiChiusura(QStringLiteral("frmUploadDifferenziale")));

    // The server holds the site as generated: its page and data files, byte for byte.
    const QStringList siti = QDir(m_dati + QStringLiteral("/siti")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(siti.size(), 1) << qPrintable(siti.join(u','));
    const QMap<QString, QByteArray> locali = fileSotto(m_dati + QStringLiteral("/siti/") + siti.first());
    const QMap<QString, QByteArray> caricati = fileSotto(server.path());
    EXPECT_TRUE(caricati.contains(QStringLiteral("index.htm"))) << qPrintable(caricati.keys().join(u','));
    EXPECT_GE(caricati.size(), 10);
    for (auto it = caricati.cbegin(); it != caricati.cend(); ++it)
        EXPECT_EQ(it.value(), locali.value(it.key())) << qPrintable(it.key());
}

// The league exported, its file renamed to another league's name, imported back, and the two
// league files compared table by table.
void StradaCompleta::esportaEImporta()
{
    passo(QStringLiteral("lega esportata e importata con un altro nome"));
    const QString cartella = casa.file(QStringLiteral("esportazioni"));
    QDir().mkpath(cartella);
    clic(QStringLiteral("frmQVR2000/id_FileEsporta"));
    if (!attendi(QStringLiteral("QFileDialog")))
        return;
    fotografa(QStringLiteral("QFileDialog"), QStringLiteral("Seleziona la cartella di esportazione della Lega"),
              QStringLiteral("esporta-cartella"));
    esegui({QStringLiteral("file"), cartella});
    rispondi(QStringLiteral("NON tentare di importare questa lega"), QStringLiteral("OK"), QStringLiteral("esportata"));
    const QStringList esportati = QDir(cartella).entryList({kDimostrativa + QStringLiteral("*.exp")}, QDir::Files);
    ASSERT_EQ(esportati.size(), 1) << qPrintable(QDir(cartella).entryList().join(u','));
    // The name before the brackets is the league file's: another name is another league.
    const QString copia = QString(esportati.first()).replace(kDimostrativa, QStringLiteral("Lega Copia"));
    ASSERT_TRUE(QFile::rename(QDir(cartella).filePath(esportati.first()), QDir(cartella).filePath(copia)));

    clic(QStringLiteral("frmQVR2000/id_FileImporta"));
    if (!attendi(QStringLiteral("QFileDialog")))
        return;
    esegui({QStringLiteral("file"), QDir(cartella).filePath(copia)});
    // The player archive is the demonstration's, already there: shared with the new data.
    if (!attendi(QStringLiteral("frmImportaLegaSelez")))
        return;
    fotografa(QStringLiteral("frmImportaLegaSelez"), QStringLiteral("Condivisione Archivio Giocatori"),
              QStringLiteral("importa-archivio"));
    clic(QStringLiteral("frmImportaLegaSelez/OK"));
    EXPECT_TRUE(p.attendi([&] {
        return !p.finestra(QStringLiteral("frmImportaLegaSelez")).trovata && !p.finestra(QStringLiteral("frmImportaLega")).trovata;
    }, 120000));
    nessunAvviso();
    const QStringList leghe = voci(QStringLiteral("frmQVR2000/id_Leghe"));
    EXPECT_EQ(leghe.filter(kDimostrativa).size(), 2) << qPrintable(leghe.join(u','));
    fotografa(QStringLiteral("frmQVR2000"), kTitoloPrincipale, QStringLiteral("importata"));

    const QString data = m_dati + QStringLiteral("/data/");
    const QStringList originale = QDir(data).entryList({kDimostrativa + QStringLiteral("*.qvr")}, QDir::Files);
    const QStringList importata = QDir(data).entryList({QStringLiteral("Lega Copia*.qvr")}, QDir::Files);
    ASSERT_EQ(originale.size(), 1);
    ASSERT_EQ(importata.size(), 1);
    const QMap<QString, QStringList> prima = tabelleDi(data + originale.first());
    const QMap<QString, QStringList> dopo = tabelleDi(data + importata.first());
    EXPECT_EQ(dopo.keys(), prima.keys());
    EXPECT_GE(prima.size(), 30);
    for (auto it = prima.cbegin(); it != prima.cend(); ++it) {
        const QStringList altra = dopo.value(it.key());
        EXPECT_EQ(altra.size(), it.value().size()) << "tabella " << qPrintable(it.key());
        EXPECT_TRUE(altra == it.value()) << "tabella " << qPrintable(it.key()) << ": prima riga diversa\n  "
                                         << qPrintable(it.value().value(0)) << "\n  " << qPrintable(altra.value(0));
    }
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
    if (lista.isEmpty() || lista.value(0).join(QString()).trimmed().isEmpty()) {
        salta(QStringLiteral("acquisto nel calciomercato"), QStringLiteral("l'archivio della nuova lega non ha giocatori"));
        clic(QStringLiteral("frmCalciomercato/btnAnnulla"));
        p.attendiChiusura(QStringLiteral("frmCalciomercato"));
        return;
    }
    const QString squadra = leggi(QStringLiteral("frmCalciomercato/cmbSq"));
    EXPECT_TRUE(celle(QStringLiteral("frmCalciomercato/grdSq")).isEmpty());
    // The first player of the list, bought for 12 credits.
    const QString codice = lista.first().value(0);
    esegui({QStringLiteral("cella"), QStringLiteral("frmCalciomercato/grdLst"), QStringLiteral("0"), QStringLiteral("2")});
    clic(QStringLiteral("frmCalciomercato/btnAcq"));
    if (!attendi(QStringLiteral("frmAcqGiocatore")))
        return;
    scrivi(QStringLiteral("frmAcqGiocatore/txtCosto"), QStringLiteral("12"));
    fotografa(QStringLiteral("frmAcqGiocatore"), QStringLiteral("Acquista calciatore"), QStringLiteral("acquisto"));
    clic(QStringLiteral("frmAcqGiocatore/btnOk"));
    EXPECT_TRUE(p.attendiChiusura(QStringLiteral("frmAcqGiocatore")));
    nessunAvviso();
    const QList<QStringList> rosa = celle(QStringLiteral("frmCalciomercato/grdSq"));
    EXPECT_EQ(rosa.size(), 1) << qPrintable(squadra);
    EXPECT_EQ(rosa.value(0).value(0), codice) << qPrintable(rosa.value(0).join(u','));
    EXPECT_EQ(leggi(QStringLiteral("frmCalciomercato/lblTot")), QStringLiteral("248"));
    fotografa(QStringLiteral("frmCalciomercato"), titolo, QStringLiteral("calciomercato-acquisto"));
    // Leaving with the other rosters still to fill is confirmed.
    clic(QStringLiteral("frmCalciomercato/btnOk"));
    rispondi(QStringLiteral("Non tutte le rose sono complete"), QStringLiteral("Sì"), QStringLiteral("rose-incomplete"));
    EXPECT_TRUE(p.attendiChiusura(QStringLiteral("frmCalciomercato")));
    nessunAvviso();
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
    if (QDir(cartellaProgramma() + QStringLiteral("/data")).entryList({kDimostrativa + QStringLiteral("*.qvr")}).isEmpty()) {
        salta(QStringLiteral("la Lega Dimostrativa: formazioni, voti, risultati, classifica, stampa, sito, esportazione"),
              QStringLiteral("la cartella del programma non ha la stagione dimostrativa"));
    } else if (apriDimostrativa()) {
        // The standings stay open while the matchday is computed: the window reloads with it.
        passo(QStringLiteral("classifica prima della giornata"));
        clic(QStringLiteral("frmQVR2000/id_ClassificaTestuale"));
        if (attendi(QStringLiteral("frmClassifica"))) {
            const QMap<QString, int> prima = giocateInClassifica();
            EXPECT_EQ(prima.size(), dimostrativa::kSquadre);
            giornata();
            classifica(prima);
            stampaPdf(prima.keys());
        }
        sito();
        esportaEImporta();
    }
    nuovaLega();
    mercato();
    calendario();

    // Closing the main window ends the program cleanly: no running marker is left.
    EXPECT_EQ(p.chiudi(), 0) << qPrintable(p.diario());
    EXPECT_FALSE(QFile::exists(m_dati + QStringLiteral("/avviato.dat")));
}

// The blank check of the screenshots: a window never painted (one colour, or a frame on one
// colour) is refused; a picture with a window's texts and controls passes.
TEST(StradaCompletaSchermate, ABlankPictureIsRefusedAndAPaintedOnePasses)
{
    QString perche;
    QImage nero(400, 300, QImage::Format_RGB32);
    nero.fill(Qt::black);
    EXPECT_FALSE(ImmagineNonVuota(nero, perche));
    QImage cornice(400, 300, QImage::Format_RGB32);
    cornice.fill(QColor(239, 239, 239));
    for (int x = 0; x < 400; ++x)
        cornice.setPixel(x, 0, qRgb(0, 0, 0));
    EXPECT_FALSE(ImmagineNonVuota(cornice, perche)) << qPrintable(perche);
    EXPECT_FALSE(ImmagineNonVuota(QImage(), perche));

    QImage finestra(400, 300, QImage::Format_RGB32);
    finestra.fill(QColor(239, 239, 239));
    QPainter pittore(&finestra);
    pittore.setPen(Qt::black);
    pittore.drawText(QRect(10, 10, 380, 40), QStringLiteral("Impostazioni Lega: Nome lega, Anno calcistico"));
    pittore.fillRect(QRect(10, 60, 200, 30), Qt::white);
    pittore.drawRect(QRect(10, 60, 200, 30));
    pittore.fillRect(QRect(250, 250, 120, 30), QColor(0, 120, 215));
    pittore.end();
    EXPECT_TRUE(ImmagineNonVuota(finestra, perche)) << qPrintable(perche);
}
