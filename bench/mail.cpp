// links: qvr_test_support qvr_messaging qvr_platform
// Mail against the test peers on the loopback: a mailbox of 200 line-up messages received
// whole into FRM files (every message, so each run fetches all 200), and one message with
// three attachments of 2 MB sent to the SMTP peer (which accepts without parsing).
#include "bench/BenchMain.h"
#include "messaging/RiceviPosta.h"
#include "platform/mail/Mail.h"
#include "tests/support/PeerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qvr;

namespace {

void Ricevi200Messaggi(benchmark::State &state)
{
    test::PeerProcess peer;
    if (!peer.start(QStringLiteral("pop3_peer.py"), {QStringLiteral("--generate"), QStringLiteral("200")})) {
        state.SkipWithError(peer.error().toStdString().c_str());
        return;
    }
    QTemporaryDir dir;
    mail::Account account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = peer.port();
    account.user = QStringLiteral("utente");
    account.password = QStringLiteral("segreta");
    const QString cartella = dir.filePath(QStringLiteral("ExpTemp"));
    const QString registro = dir.filePath(kFileMessaggiRicevuti);
    for (auto _ : state) {
        const EsitoRicezione esito = RiceviMessaggi(account, cartella, false, registro);
        if (!esito.riuscita || esito.scritti.size() != 200)
            state.SkipWithError(esito.errore.toStdString().c_str());
    }
}
BENCHMARK(Ricevi200Messaggi)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void InviaTreAllegatiDa2MB(benchmark::State &state)
{
    test::PeerProcess peer;
    if (!peer.start(QStringLiteral("smtp_peer.py"), {QStringLiteral("--light")})) {
        state.SkipWithError(peer.error().toStdString().c_str());
        return;
    }
    QTemporaryDir dir;
    mail::OutgoingMessage m;
    m.from = QStringLiteral("admin@lega.example");
    m.to = {QStringLiteral("a@x.example")};
    m.bcc = {QStringLiteral("b@x.example"), QStringLiteral("c@x.example")};
    m.subject = QStringLiteral("Rose e classifiche [Lega]");
    m.body = QStringLiteral("Rose generate con Quorvane in allegato");
    for (int i = 1; i <= 3; ++i) {
        QByteArray dati(2 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator generatore{quint32(i)};
        generatore.fillRange(reinterpret_cast<quint32 *>(dati.data()), dati.size() / 4);
        QFile f(dir.filePath(QStringLiteral("allegato%1.bin").arg(i)));
        f.open(QIODevice::WriteOnly);
        f.write(dati);
        m.attachments << f.fileName();
    }
    mail::Account account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = peer.port();
    for (auto _ : state) {
        const mail::Result r = mail::send(account, m);
        if (!r.ok)
            state.SkipWithError(r.error.toStdString().c_str());
    }
}
BENCHMARK(InviaTreAllegatiDa2MB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
