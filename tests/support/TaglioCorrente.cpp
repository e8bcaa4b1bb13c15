#include "tests/support/TaglioCorrente.h"

#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <set>

#ifndef QVR_REGISTRO_SCRITTURE
#define QVR_REGISTRO_SCRITTURE ""
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <link.h>
#endif

namespace qvr::test {

struct TaglioCorrente::Nodo
{
    struct Scrittura
    {
        bool taglio = false; // a cut to `posizione`, else `dati` written there
        qint64 posizione = 0;
        QByteArray dati;
    };
    QByteArray durevole;
    QByteArray corrente;
    QList<Scrittura> nonSincronizzate;

    static void applica(QByteArray &contenuto, const Scrittura &s)
    {
        if (s.taglio) {
            contenuto.resize(s.posizione, '\0');
            return;
        }
        if (contenuto.size() < s.posizione + s.dati.size())
            contenuto.resize(s.posizione + s.dati.size(), '\0');
        std::memcpy(contenuto.data() + s.posizione, s.dati.constData(), size_t(s.dati.size()));
    }

    // The bytes at the flush and the first half of those written since (by count of bytes,
    // in the order they were written).
    QByteArray aMeta() const
    {
        qint64 totale = 0;
        for (const Scrittura &s : nonSincronizzate)
            totale += s.taglio ? 1 : s.dati.size();
        qint64 resto = totale / 2;
        QByteArray c = durevole;
        for (const Scrittura &s : nonSincronizzate) {
            if (resto <= 0)
                break;
            if (s.taglio) {
                applica(c, s);
                --resto;
            } else {
                Scrittura parte = s;
                parte.dati.truncate(qsizetype(std::min<qint64>(resto, s.dati.size())));
                applica(c, parte);
                resto -= parte.dati.size();
            }
        }
        return c;
    }
};

namespace {

class Lettore
{
public:
    explicit Lettore(const QByteArray &b)
        : m_b(b)
    {
    }
    bool fine() const { return m_p >= m_b.size(); }
    bool ok() const { return m_ok; }
    quint64 numero()
    {
        quint64 v = 0;
        if (m_p + 8 > m_b.size()) {
            m_ok = false;
            return 0;
        }
        std::memcpy(&v, m_b.constData() + m_p, 8);
        m_p += 8;
        return v;
    }
    QByteArray byte()
    {
        quint32 l = 0;
        if (m_p + 4 > m_b.size()) {
            m_ok = false;
            return {};
        }
        std::memcpy(&l, m_b.constData() + m_p, 4);
        m_p += 4;
        if (m_p + l > m_b.size()) {
            m_ok = false;
            return {};
        }
        const QByteArray v = m_b.mid(m_p, l);
        m_p += l;
        return v;
    }
    QString testo() { return QFile::decodeName(byte()); }
    char tipo()
    {
        if (m_p >= m_b.size()) {
            m_ok = false;
            return 0;
        }
        return m_b[m_p++];
    }

private:
    const QByteArray &m_b;
    qsizetype m_p = 0;
    bool m_ok = true;
};

QString normalizzato(const QString &percorso)
{
    QString p = QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}

} // namespace

QString LibreriaRegistroScritture()
{
    return QStringLiteral(QVR_REGISTRO_SCRITTURE);
}

TaglioCorrente::TaglioCorrente(const QString &radice)
    : m_radice(normalizzato(radice))
{
    m_registro = QDir::tempPath() + QStringLiteral("/qvr-registro-%1-%2.bin")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(quintptr(this), 0, 16);
    QFile::remove(m_registro);
    QDirIterator it(m_radice, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo voce(it.nextFileInfo());
        bool dentro = false;
        const QString nome = relativo(voce.absoluteFilePath(), &dentro);
        if (voce.isDir()) {
            m_iniziali[nome] = Voce{true, -1};
            continue;
        }
        struct stat st;
        if (::stat(QFile::encodeName(voce.absoluteFilePath()).constData(), &st) != 0)
            continue;
        QFile f(voce.absoluteFilePath());
        auto nodo = std::make_unique<Nodo>();
        if (f.open(QIODevice::ReadOnly))
            nodo->durevole = nodo->corrente = f.readAll();
        m_perIno[quint64(st.st_ino)] = int(m_nodi.size());
        m_iniziali[nome] = Voce{false, int(m_nodi.size())};
        m_nodi.push_back(std::move(nodo));
    }
    m_nodiIniziali = int(m_nodi.size());
}

TaglioCorrente::~TaglioCorrente()
{
    QFile::remove(m_registro);
}

QProcessEnvironment TaglioCorrente::ambiente(QProcessEnvironment base) const
{
    QString preload = LibreriaRegistroScritture();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's runtime must come first in the processes it checks; the programs the
    // job starts are not built with it, and take the log alone.
    base.insert(QStringLiteral("ASAN_OPTIONS"),
                base.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
#endif
    base.insert(QStringLiteral("LD_PRELOAD"), preload);
    base.insert(QStringLiteral("QVR_REGISTRO_RADICE"), m_radice);
    base.insert(QStringLiteral("QVR_REGISTRO_FILE"), m_registro);
    return base;
}

bool TaglioCorrente::eseguiFiglio(const QString &caso, const QMap<QString, QString> &aggiunte, QString *errore)
{
    QProcessEnvironment env = ambiente(QProcessEnvironment::systemEnvironment());
    for (auto it = aggiunte.cbegin(); it != aggiunte.cend(); ++it)
        env.insert(it.key(), it.value());
    QProcess figlio;
    figlio.setProcessEnvironment(env);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    // The job sets its own current folder; the test's may be a folder already removed.
    figlio.setWorkingDirectory(QDir::tempPath());
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + caso});
    if (!figlio.waitForFinished(300000) || figlio.exitStatus() != QProcess::NormalExit || figlio.exitCode() != 0) {
        *errore = QStringLiteral("the child %1 failed: ").arg(caso) + QString::fromLocal8Bit(figlio.readAll());
        return false;
    }
    return leggi(errore);
}

QString TaglioCorrente::relativo(const QString &assoluto, bool *dentro) const
{
    const QString p = normalizzato(assoluto);
    *dentro = p == m_radice || p.startsWith(m_radice + u'/');
    return *dentro ? p.mid(m_radice.size() + 1) : p;
}

bool TaglioCorrente::leggi(QString *errore)
{
    QFile f(m_registro);
    if (!f.open(QIODevice::ReadOnly)) {
        *errore = QStringLiteral("the job left no write log: was the preload loaded?");
        return false;
    }
    const QByteArray tutto = f.readAll();
    qsizetype p = 0;
    m_record.clear();
    while (p + 4 <= tutto.size()) {
        quint32 l = 0;
        std::memcpy(&l, tutto.constData() + p, 4);
        if (p + 4 + l > tutto.size()) {
            *errore = QStringLiteral("a record of the log is cut short");
            return false;
        }
        m_record << tutto.mid(p + 4, l);
        p += 4 + l;
    }
    m_registrazioni = int(m_record.size());
    // A dry run: every write must land on a file the replay knows.
    QList<quint64> chiavi = m_perIno.keys();
    std::set<quint64> noti(chiavi.begin(), chiavi.end());
    for (const QByteArray &r : m_record) {
        Lettore l(r);
        const char tipo = l.tipo();
        if (tipo == 'W' || tipo == 'X' || tipo == 'S' || tipo == 'L') {
            const quint64 ino = l.numero();
            if (!noti.count(ino)) {
                *errore = QStringLiteral("record '%1' on inode %2, which the log never saw made").arg(QChar::fromLatin1(tipo)).arg(ino);
                return false;
            }
        } else if (tipo == 'C' || tipo == 'T') {
            noti.insert(l.numero());
        }
        if (!l.ok()) {
            *errore = QStringLiteral("a record of the log does not read");
            return false;
        }
    }
    return true;
}

void TaglioCorrente::applica(Nomi &nomi, const Cambio &c) const
{
    const auto sotto = [](const QString &p, const QString &cartella) { return p.startsWith(cartella + u'/'); };
    switch (c.tipo) {
    case 'C':
    case 'L':
        nomi[c.a] = Voce{false, c.nodo};
        break;
    case 'M':
        nomi[c.a] = Voce{true, -1};
        break;
    case 'U':
    case 'Q':
        nomi.erase(c.a);
        break;
    case 'R': {
        const auto it = nomi.find(c.a);
        if (it == nomi.end())
            break;
        // What the target named goes (a file replaced, or an empty folder).
        for (auto j = nomi.begin(); j != nomi.end();)
            j = j->first == c.b || sotto(j->first, c.b) ? nomi.erase(j) : std::next(j);
        std::vector<std::pair<QString, Voce>> spostati;
        for (auto j = nomi.begin(); j != nomi.end();) {
            if (j->first == c.a || sotto(j->first, c.a)) {
                if (!c.b.isEmpty())
                    spostati.push_back({c.b + j->first.mid(c.a.size()), j->second});
                j = nomi.erase(j);
            } else {
                ++j;
            }
        }
        for (const auto &[nome, voce] : spostati)
            nomi[nome] = voce;
        break;
    }
    default:
        break;
    }
}

namespace {

// The folder, relative to the root ("" for the root itself), whose entries hold `nome`.
QString cartellaDi(const QString &nome)
{
    const qsizetype barra = nome.lastIndexOf(u'/');
    return barra < 0 ? QString() : nome.left(barra);
}

} // namespace

void TaglioCorrente::aggiungiCambio(Cambio c)
{
    c.daSincronizzare = QStringList{cartellaDi(c.a)};
    if (c.tipo == 'R' && !c.b.isEmpty() && cartellaDi(c.b) != cartellaDi(c.a))
        c.daSincronizzare << cartellaDi(c.b);
    m_cambi.push_back(std::move(c));
}

void TaglioCorrente::perOgniStato(const std::function<void(const QString &copia)> &verifica)
{
    // The replay starts from the folder as the constructor found it.
    m_nodi.resize(size_t(m_nodiIniziali));
    for (auto &n : m_nodi) {
        n->corrente = n->durevole;
        n->nonSincronizzate.clear();
    }
    QMap<quint64, int> perIno = m_perIno;
    m_cambi.clear();
    m_durevoli = 0;
    m_visti.clear();
    m_puntiDiTaglio = 0;
    m_stati = 0;

    const auto nuovoNodo = [&](quint64 ino) {
        perIno[ino] = int(m_nodi.size());
        m_nodi.push_back(std::make_unique<Nodo>());
        return int(m_nodi.size()) - 1;
    };
    for (const QByteArray &r : m_record) {
        Lettore l(r);
        const char tipo = l.tipo();
        const bool taglio = tipo != 'W' && tipo != 'X' && tipo != 'T';
        if (taglio)
            statiAlTaglio(verifica);
        bool dentro = false, dentro2 = false;
        switch (tipo) {
        case 'C': {
            const quint64 ino = l.numero();
            const QString nome = relativo(l.testo(), &dentro);
            const int nodo = nuovoNodo(ino);
            if (dentro)
                aggiungiCambio({'C', nome, {}, nodo, {}});
            break;
        }
        case 'T':
            nuovoNodo(l.numero());
            break;
        case 'W': {
            Nodo &n = *m_nodi[size_t(perIno.value(l.numero()))];
            Nodo::Scrittura s;
            s.posizione = qint64(l.numero());
            s.dati = l.byte();
            Nodo::applica(n.corrente, s);
            n.nonSincronizzate << s;
            break;
        }
        case 'X': {
            Nodo &n = *m_nodi[size_t(perIno.value(l.numero()))];
            Nodo::Scrittura s;
            s.taglio = true;
            s.posizione = qint64(l.numero());
            Nodo::applica(n.corrente, s);
            n.nonSincronizzate << s;
            break;
        }
        case 'S': {
            Nodo &n = *m_nodi[size_t(perIno.value(l.numero()))];
            n.durevole = n.corrente;
            n.nonSincronizzate.clear();
            break;
        }
        case 'D': {
            m_durevoli = int(m_cambi.size());
            const QString cartella = relativo(l.testo(), &dentro);
            for (Cambio &c : m_cambi)
                c.daSincronizzare.removeAll(cartella);
            break;
        }
        case 'L': {
            const int nodo = perIno.value(l.numero());
            const QString nome = relativo(l.testo(), &dentro);
            if (dentro)
                aggiungiCambio({'L', nome, {}, nodo, {}});
            break;
        }
        case 'R': {
            const QString da = relativo(l.testo(), &dentro);
            const QString a = relativo(l.testo(), &dentro2);
            if (dentro)
                aggiungiCambio({'R', da, dentro2 ? a : QString(), -1, {}});
            break;
        }
        case 'U':
        case 'Q':
        case 'M': {
            const QString nome = relativo(l.testo(), &dentro);
            if (dentro && !nome.isEmpty())
                aggiungiCambio({tipo, nome, {}, -1, {}});
            break;
        }
        default:
            break;
        }
    }
    statiAlTaglio(verifica);
}

namespace {

// Removes what the folder holds, and keeps the folder.
void svuota(const QString &cartella)
{
    for (const QFileInfo &voce : QDir(cartella).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (voce.isDir() && !voce.isSymLink())
            QDir(voce.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(voce.absoluteFilePath());
    }
}

} // namespace

void TaglioCorrente::nomiAlTaglio(const std::function<void(const Nomi &)> &ogni) const
{
    if (m_perCartella) {
        nomiPerCartella(ogni);
        return;
    }
    Nomi nomi = m_iniziali;
    for (int i = 0; i < m_durevoli; ++i)
        applica(nomi, m_cambi[size_t(i)]);
    ogni(nomi);
    for (int i = m_durevoli; i < int(m_cambi.size()); ++i) {
        applica(nomi, m_cambi[size_t(i)]);
        ogni(nomi);
    }
}

void TaglioCorrente::nomiPerCartella(const std::function<void(const Nomi &)> &ogni) const
{
    // The changes not kept yet, each in the queue of every folder it waits for.
    std::map<QString, std::vector<int>> code;
    for (int i = 0; i < int(m_cambi.size()); ++i)
        for (const QString &cartella : m_cambi[size_t(i)].daSincronizzare)
            code[cartella].push_back(i);
    // How far each queue reached the disk: every combination while they are few; else none
    // anywhere, all everywhere, and each queue alone at none or at all.
    std::vector<std::map<QString, size_t>> scelte;
    qint64 combinazioni = 1;
    for (const auto &[cartella, coda] : code)
        combinazioni = std::min<qint64>(combinazioni * qint64(coda.size() + 1), 1 << 20);
    if (combinazioni <= 256) {
        for (qint64 k = 0; k < combinazioni; ++k) {
            std::map<QString, size_t> s;
            qint64 resto = k;
            for (const auto &[cartella, coda] : code) {
                s[cartella] = size_t(resto % qint64(coda.size() + 1));
                resto /= qint64(coda.size() + 1);
            }
            scelte.push_back(s);
        }
    } else {
        std::map<QString, size_t> nessuno, tutti;
        for (const auto &[cartella, coda] : code) {
            nessuno[cartella] = 0;
            tutti[cartella] = coda.size();
        }
        scelte = {nessuno, tutti};
        for (const auto &[cartella, coda] : code) {
            std::map<QString, size_t> sola = nessuno, senza = tutti;
            sola[cartella] = coda.size();
            senza[cartella] = 0;
            scelte.push_back(sola);
            scelte.push_back(senza);
        }
    }
    for (const std::map<QString, size_t> &s : scelte) {
        // A change reached the disk when every queue it waits in reached it.
        std::set<int> arrivati;
        std::map<int, int> raggiunte;
        for (const auto &[cartella, coda] : code)
            for (size_t j = 0; j < s.at(cartella); ++j)
                ++raggiunte[coda[j]];
        for (const auto &[cambio, quante] : raggiunte)
            if (quante == int(m_cambi[size_t(cambio)].daSincronizzare.size()))
                arrivati.insert(cambio);
        Nomi nomi = m_iniziali;
        for (int i = 0; i < int(m_cambi.size()); ++i)
            if (m_cambi[size_t(i)].daSincronizzare.isEmpty() || arrivati.count(i))
                applica(nomi, m_cambi[size_t(i)]);
        // What lies in a folder whose own name did not reach the disk is lost with it. A
        // folder's name sorts before the names inside it.
        for (auto j = nomi.begin(); j != nomi.end();) {
            const QString cartella = cartellaDi(j->first);
            const auto padre = nomi.find(cartella);
            const bool raggiungibile = cartella.isEmpty() || (padre != nomi.end() && padre->second.cartella);
            j = raggiungibile ? std::next(j) : nomi.erase(j);
        }
        ogni(nomi);
    }
}

void TaglioCorrente::statiAlTaglio(const std::function<void(const QString &)> &verifica)
{
    ++m_puntiDiTaglio;
    // The forms a file could have, and their digests, are the same under every set of the
    // names: made once per cut, for the files some set reaches.
    QMap<int, QList<QByteArray>> forme;
    QMap<int, QList<QByteArray>> impronte;
    nomiAlTaglio([&](const Nomi &nomi) {
        // The files these names reach, and the forms each could have.
        std::set<int> nodi;
        for (const auto &[nome, voce] : nomi)
            if (!voce.cartella)
                nodi.insert(voce.nodo);
        std::vector<int> incerti;
        for (const int n : nodi) {
            if (!forme.contains(n)) {
                const Nodo &nodo = *m_nodi[size_t(n)];
                QList<QByteArray> f{nodo.durevole};
                for (const QByteArray &altra : {nodo.aMeta(), nodo.corrente})
                    if (!f.contains(altra))
                        f << altra;
                QList<QByteArray> h;
                for (const QByteArray &forma : f)
                    h << QCryptographicHash::hash(forma, QCryptographicHash::Sha1);
                forme[n] = f;
                impronte[n] = h;
            }
            if (forme[n].size() > 1)
                incerti.push_back(n);
        }
        // Every combination while they are few; else each file lost alone, and all at once.
        std::vector<std::map<int, int>> scelte;
        qint64 combinazioni = 1;
        for (const int n : incerti)
            combinazioni *= forme[n].size();
        if (combinazioni <= 256) {
            for (qint64 k = 0; k < combinazioni; ++k) {
                std::map<int, int> s;
                qint64 resto = k;
                for (const int n : incerti) {
                    s[n] = int(resto % forme[n].size());
                    resto /= forme[n].size();
                }
                scelte.push_back(s);
            }
        } else {
            for (int forma = 0; forma < 3; ++forma) {
                std::map<int, int> s;
                for (const int n : incerti)
                    s[n] = std::min(forma, int(forme[n].size()) - 1);
                scelte.push_back(s);
            }
            for (const int perso : incerti) {
                std::map<int, int> s;
                for (const int n : incerti)
                    s[n] = n == perso ? 0 : int(forme[n].size()) - 1;
                scelte.push_back(s);
            }
        }
        for (const std::map<int, int> &s : scelte) {
            QCryptographicHash chiave(QCryptographicHash::Sha1);
            for (const auto &[nome, voce] : nomi) {
                chiave.addData(nome.toUtf8().append(voce.cartella ? "/\n" : "\n"));
                if (!voce.cartella) {
                    const auto it = s.find(voce.nodo);
                    chiave.addData(impronte[voce.nodo][it == s.end() ? 0 : it->second]);
                }
            }
            const QByteArray k = chiave.result();
            if (m_visti.contains(k))
                continue;
            m_visti.insert(k, true);
            ++m_stati;
            std::optional<QTemporaryDir> copia;
            if (m_alPosto)
                svuota(m_radice);
            else
                copia.emplace(QDir::tempPath() + QStringLiteral("/qvr-taglio-XXXXXX"));
            const QString cartella = m_alPosto ? m_radice : copia->path();
            for (const auto &[nome, voce] : nomi) {
                const QString percorso = QDir(cartella).filePath(nome);
                if (voce.cartella) {
                    QDir().mkpath(percorso);
                    continue;
                }
                QDir().mkpath(QFileInfo(percorso).absolutePath());
                QFile f(percorso);
                const auto it = s.find(voce.nodo);
                if (f.open(QIODevice::WriteOnly))
                    f.write(forme[voce.nodo][it == s.end() ? 0 : it->second]);
            }
            verifica(cartella);
        }
    });
}

QString ApriLeghe(const QString &cartellaDati)
{
    CartellaDati dati(cartellaDati);
    Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db(engine, dati, opzioni, ui);
    db.CaricaElencoLeghe();
    for (const QString &lega : QDir(dati.file(QStringLiteral("DATA"))).entryList({QStringLiteral("*.qvr")}, QDir::Files)) {
        ApriLegaPerNome(db, QStringLiteral("data\\") + lega, true);
        if (!db.legaAperta())
            return lega + QStringLiteral(" does not open: ") + ui.texts().join(u' ');
        db.ChiudiLegaCorrente();
    }
    return {};
}

void VerificaVecchioONuovo(TaglioCorrente &taglio, const QString &relativo, const QByteArray &vecchio,
                           const QByteArray &nuovo, const char *lavoro)
{
    int guasti = 0;
    QString primo;
    taglio.perOgniStato([&](const QString &copia) {
        QFile f(QDir(copia).filePath(relativo));
        const QByteArray c = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
        if (c != vecchio && c != nuovo && ++guasti == 1)
            primo = QStringLiteral("the file holds %1 bytes").arg(c.size());
    });
    std::printf("%s: %d records, %d cut points, %d distinct states\n", lavoro, taglio.registrazioni(),
                taglio.puntiDiTaglio(), taglio.stati());
    EXPECT_EQ(guasti, 0) << "of " << taglio.stati() << " states; the first: " << primo.toStdString();
}

} // namespace qvr::test
