/*
 * Drives a program under test on its own X screen through lines on its standard input and output.
 * The screen has to be started before avvia(), which passes its display on and takes the greeting.
 * From then on comando() writes one line and reads one reply, and the window queries and waits are
 * built on it. Other output read on the way goes to a log shown in failure messages. Time spent
 * waiting for replies is added up so that attendi() can leave it out of its limit.
 */
#include "tests/support/ProgrammaSuXvfb.h"

#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>

namespace qvr::test {

namespace {

// Marks the replies on standard output; lines without it are ordinary output.
const QByteArray kPrefisso = "QVR-AUTO|";

QString decodifica(const QString &campo)
{
    return QUrl::fromPercentEncoding(campo.toLatin1());
}

QString codifica(const QString &testo)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(testo));
}

} // namespace

// An index past the last field gives an empty text, as value() returns a default instead of
// failing.
QString Risposta::campo(int i) const
{
    return decodifica(campi.value(i));
}

QString Risposta::testo() const
{
    QStringList testi;
    for (qsizetype i = 0; i < campi.size(); ++i)
        testi << campo(int(i));
    return testi.join(QLatin1Char('|'));
}

// Splits before decoding, so a semicolon inside an entry survives: "a%3Bb;c" gives "a;b" and "c".
// An empty field is an empty list, where split() would give one empty entry.
QStringList Risposta::elenco(int i) const
{
    QStringList voci;
    const QString grezzo = campi.value(i);
    if (grezzo.isEmpty())
        return voci;
    for (const QString &voce : grezzo.split(QLatin1Char(';')))
        voci << decodifica(voce);
    return voci;
}

ProgrammaSuXvfb::~ProgrammaSuXvfb()
{
    if (m_qvr.state() != QProcess::NotRunning) {
        m_qvr.closeWriteChannel(); // the program leaves when its input ends
        if (!m_qvr.waitForFinished(5000)) {
            m_qvr.kill();
            m_qvr.waitForFinished(5000);
        }
    }
}

bool ProgrammaSuXvfb::avviaSchermo(QString &errore)
{
    return m_xvfb.avvia(QStringLiteral("1400x900x24"), errore);
}

bool ProgrammaSuXvfb::avvia(const QString &programma, QProcessEnvironment ambiente, const QStringList &argomenti,
                            QString &errore)
{
    ambiente.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
    ambiente.insert(QStringLiteral("QVR_AUTOMAZIONE"), QStringLiteral("1"));
    // Inherited values could send Qt to another platform or theme, or point X at the authority
    // file of the caller's session.
    for (const char *nome : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "XAUTHORITY"})
        ambiente.remove(QString::fromLatin1(nome));
    m_qvr.setProcessEnvironment(ambiente);
    m_qvr.start(programma, argomenti);
    if (!m_qvr.waitForStarted(10000)) {
        errore = programma + QStringLiteral(" non parte: ") + m_qvr.errorString();
        return false;
    }
    // The first line says the protocol is listening.
    const Risposta pronto = comando({});
    if (!pronto.ok || pronto.campo(0) != QLatin1String("pronto")) {
        errore = QStringLiteral("il programma non risponde: ") + pronto.testo() + u'\n' + diario();
        return false;
    }
    return true;
}

Risposta ProgrammaSuXvfb::comando(const QStringList &parti)
{
    if (!parti.isEmpty()) {
        m_qvr.write(parti.join(QLatin1Char('\t')).toUtf8() + '\n');
        m_qvr.waitForBytesWritten(5000);
    }
    QElapsedTimer attesa;
    attesa.start();
    // Runs on both ways out, so the wait is counted even when the program ends without replying.
    const auto contaAttesa = qScopeGuard([&] { m_attesaRisposteMs += attesa.elapsed(); });
    for (;;) {
        while (m_qvr.canReadLine()) {
            const QByteArray riga = m_qvr.readLine().trimmed();
            if (!riga.startsWith(kPrefisso)) {
                m_diario += QString::fromUtf8(riga) + u'\n';
                continue;
            }
            // "QVR-AUTO|ok|1|0" splits into "ok", "1" and "0": the first sets ok, the others
            // become fields 0 and 1, still encoded.
            const QStringList campi = QString::fromUtf8(riga.mid(kPrefisso.size())).split(QLatin1Char('|'));
            Risposta r;
            r.ok = campi.value(0) == QLatin1String("ok");
            for (qsizetype i = 1; i < campi.size(); ++i)
                r.campi << campi[i];
            return r;
        }
        // Checked only after the buffered lines are used up, so a reply written just before the
        // program ended is still returned. The made-up reply is encoded because campo() decodes
        // whatever it holds.
        if (m_qvr.state() != QProcess::Running)
            return {false, {codifica(QStringLiteral("il programma è terminato (codice %1)").arg(m_qvr.exitCode()))}};
        m_qvr.waitForReadyRead(100);
    }
}

bool ProgrammaSuXvfb::attendi(const std::function<bool()> &condizione, int attesaMs)
{
    QElapsedTimer trascorso;
    trascorso.start();
    // The counter runs over the object's whole life, so only its growth from here on belongs to
    // this wait.
    const qint64 attesaRispostePrima = m_attesaRisposteMs;
    for (;;) {
        if (condizione())
            return true;
        if (m_qvr.state() != QProcess::Running)
            return false;
        // With a limit of 60000, after 70000 ms of which 15000 went on replies, only 55000 count
        // and polling goes on. The condition is tested before the limit, so it is tried at least
        // once even with a limit of 0.
        if (trascorso.elapsed() - (m_attesaRisposteMs - attesaRispostePrima) >= attesaMs)
            return false;
        QThread::msleep(100);
    }
}

StatoFinestra ProgrammaSuXvfb::finestra(const QString &nome)
{
    const Risposta r = comando({QStringLiteral("info"), nome});
    StatoFinestra s;
    // An error reply leaves the default state, with trovata false, which attendiChiusura() takes
    // as closed; the reply comando() makes up for an ended program does the same.
    if (!r.ok)
        return s;
    s.trovata = true;
    s.visibile = r.campo(0) == QLatin1String("1");
    s.esposta = r.campo(1) == QLatin1String("1");
    s.titolo = r.campo(2);
    s.attiva = r.campo(4) == QLatin1String("1");
    // The place comes as four numbers, x, y, width and height: "10,20,300,200" is a 300 by 200
    // window at 10,20. With another count the rectangle stays null.
    const QStringList g = r.campo(3).split(QLatin1Char(','));
    if (g.size() == 4)
        s.rettangolo = QRect(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
    return s;
}

bool ProgrammaSuXvfb::attendiFinestra(const QString &nome, int attesaMs, bool attiva)
{
    return attendi([&] {
        const StatoFinestra s = finestra(nome);
        return s.visibile && s.esposta && (s.attiva || !attiva);
    }, attesaMs);
}

bool ProgrammaSuXvfb::attendiChiusura(const QString &nome, int attesaMs)
{
    return attendi([&] { return !finestra(nome).trovata; }, attesaMs);
}

QStringList ProgrammaSuXvfb::finestre()
{
    return comando({QStringLiteral("finestre")}).elenco(0);
}

int ProgrammaSuXvfb::chiudi(int attesaMs)
{
    comando({QStringLiteral("chiudi"), QStringLiteral("frmQVR2000")});
    return attendiFine(attesaMs);
}

int ProgrammaSuXvfb::attendiFine(int attesaMs)
{
    // A crash also gives -1, since its exit code would mean nothing.
    if (m_qvr.waitForFinished(attesaMs) && m_qvr.exitStatus() == QProcess::NormalExit)
        return m_qvr.exitCode();
    m_qvr.kill();
    m_qvr.waitForFinished(5000);
    return -1;
}

QString ProgrammaSuXvfb::diario()
{
    // Standard error is added when this is called, so its lines follow the ordinary output
    // comando() has already logged, whatever order they were written in.
    m_diario += QString::fromUtf8(m_qvr.readAllStandardError());
    return m_diario;
}

QProcessEnvironment AmbienteInCasa(const TempDir &casa)
{
    QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
    a.insert(QStringLiteral("HOME"), casa.path());
    a.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.file(QStringLiteral(".config")));
    a.insert(QStringLiteral("XDG_DATA_HOME"), casa.file(QStringLiteral(".local/share")));
    a.insert(QStringLiteral("XDG_CACHE_HOME"), casa.file(QStringLiteral(".cache")));
    a.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.file(QStringLiteral("run")));
    // An inherited value could name a folder outside this home.
    a.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
    a.insert(QStringLiteral("PATH"), casa.file(QStringLiteral("bin")) + u':' + a.value(QStringLiteral("PATH")));
    return a;
}

bool ImmagineNonVuota(const QImage &immagine, QString &perche)
{
    if (immagine.isNull() || immagine.width() < 8 || immagine.height() < 8) {
        perche = QStringLiteral("immagine assente o minuscola");
        return false;
    }
    // In this format each pixel is one 32-bit QRgb, which the cast of the scan line below relies
    // on.
    const QImage rgb = immagine.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> conteggi;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *riga = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++conteggi[riga[x]];
    }
    qint64 massimo = 0;
    for (const qint64 n : conteggi)
        massimo = qMax(massimo, n);
    const qint64 totale = qint64(rgb.width()) * rgb.height();
    // Whole-number form of "more than 99%": of 10000 pixels, 9900 of one colour still pass and
    // 9901 fail. Fewer than four colours fail whatever their shares.
    if (conteggi.size() < 4 || massimo * 100 > totale * 99) {
        perche = QStringLiteral("%1 colori, il più frequente copre %2 pixel su %3")
                     .arg(conteggi.size())
                     .arg(massimo)
                     .arg(totale);
        return false;
    }
    return true;
}

} // namespace qvr::test
