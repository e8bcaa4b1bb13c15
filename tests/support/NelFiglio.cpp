#include "tests/support/NelFiglio.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qvr::test {

namespace {

struct Fallimento
{
    QString file;
    qint32 riga = 0;
    QString messaggio;
};

// In the child: every failure of the test, kept for the parent.
class Raccolta : public ::testing::EmptyTestEventListener
{
public:
    void OnTestPartResult(const ::testing::TestPartResult &r) override
    {
        if (r.failed())
            fallimenti << Fallimento{QString::fromUtf8(r.file_name() ? r.file_name() : ""), r.line_number(),
                                     QString::fromUtf8(r.message())};
    }
    QList<Fallimento> fallimenti;
};

[[noreturn]] void nelFiglio(int tubo, const std::function<QByteArray()> &pezzo)
{
    ::testing::TestEventListeners &ascoltatori = ::testing::UnitTest::GetInstance()->listeners();
    // The parent prints the failures as it takes them.
    delete ascoltatori.Release(ascoltatori.default_result_printer());
    auto *raccolta = new Raccolta;
    ascoltatori.Append(raccolta);
    const QByteArray esito = pezzo();
    QByteArray uscita;
    QDataStream out(&uscita, QIODevice::WriteOnly);
    out << esito << qint32(raccolta->fallimenti.size());
    for (const Fallimento &f : std::as_const(raccolta->fallimenti))
        out << f.file << f.riga << f.messaggio;
    QFile f;
    const bool scritto = f.open(tubo, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
                         && f.write(uscita) == uscita.size() && f.flush();
    std::fflush(nullptr);
    // No destructor of the parent's objects runs here: they are the parent's.
    ::_exit(scritto ? 0 : 3);
}

} // namespace

bool SiPuoBiforcare()
{
    const QString piattaforma = QGuiApplication::platformName();
    return (piattaforma.isEmpty() || piattaforma == u"offscreen" || piattaforma == u"minimal")
           && QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1;
}

std::optional<QByteArray> NelFiglio(const std::string &nome, const std::function<QByteArray()> &pezzo)
{
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) {
        ADD_FAILURE() << nome << ": no pipe to a child: " << std::strerror(errno);
        return std::nullopt;
    }
    // What the parent has buffered is printed once, by the parent.
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        nelFiglio(tubo[1], pezzo);
    }
    ::close(tubo[1]);
    if (figlio < 0) {
        ::close(tubo[0]);
        ADD_FAILURE() << nome << ": no child: " << std::strerror(errno);
        return std::nullopt;
    }
    QByteArray letto;
    char blocco[1 << 16];
    for (;;) {
        const ssize_t n = ::read(tubo[0], blocco, sizeof blocco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        letto.append(blocco, n);
    }
    ::close(tubo[0]);
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        ADD_FAILURE() << nome << ": the program ended"
                      << (WIFSIGNALED(stato) ? " by the signal " + std::to_string(WTERMSIG(stato))
                                             : " with the code " + std::to_string(WEXITSTATUS(stato)));
        return std::nullopt;
    }
    QDataStream in(letto);
    QByteArray esito;
    qint32 fallimenti = 0;
    in >> esito >> fallimenti;
    for (qint32 i = 0; i < fallimenti && in.status() == QDataStream::Ok; ++i) {
        Fallimento f;
        in >> f.file >> f.riga >> f.messaggio;
        ADD_FAILURE_AT(f.file.toUtf8().constData(), f.riga) << f.messaggio.toStdString();
    }
    if (in.status() != QDataStream::Ok) {
        ADD_FAILURE() << nome << ": the child's report is cut short";
        return std::nullopt;
    }
    return esito;
}

} // namespace qvr::test
