#include "exchange/download/NomiDownload.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

QString chiave(const QString &nome) { return nome.trimmed().toUpper(); }

// The 1-based character of a name, or a blank past its end.
QChar carattere(const QString &nome, qsizetype n)
{
    return n >= 1 && n <= nome.size() ? nome.at(n - 1) : QLatin1Char(' ');
}

int soloCifre(const QString &testo)
{
    bool ok = false;
    const int v = testo.toInt(&ok);
    return ok && testo.size() == 3 && std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.isDigit(); })
               ? v
               : -1;
}

} // namespace THIS_FILE
} // namespace

int NumeroVersione(int maggiore, int minore, int revisione) { return maggiore * 100 + minore * 10 + revisione; }

bool IsFileLista(const QString &nome) { return THIS_FILE::chiave(nome) == QLatin1String("QVRFILES.TXT"); }

bool IsFileProgramma(const QString &nome)
{
    const QString k = THIS_FILE::chiave(nome);
    return k.startsWith(QLatin1String("QVR")) && !k.endsWith(QLatin1String("TXT"));
}

int VersioneFileProgramma(const QString &nome)
{
    const QString k = THIS_FILE::chiave(nome);
    return THIS_FILE::soloCifre(k.size() < 11 ? k.mid(3, 3) : k.mid(8, 3));
}

QList<VoceListaDownload> FiltraFileVotiPerSerie(const QList<VoceListaDownload> &voci, bool tutti, bool importaA,
                                                bool importaB, bool importaC)
{
    if (tutti)
        return voci;
    QList<VoceListaDownload> tenute;
    for (const VoceListaDownload &v : voci) {
        const QString k = THIS_FILE::chiave(v.NomeFile);
        const QChar serie = THIS_FILE::carattere(k, 7);
        if (!k.startsWith(QLatin1String("VOTI")) || (serie == QLatin1Char('A') && importaA)
            || (serie == QLatin1Char('B') && importaB) || (serie == QLatin1Char('C') && importaC))
            tenute.append(v);
    }
    return tenute;
}

QList<VoceListaDownload> ScegliAggiornamentoProgramma(const QList<VoceListaDownload> &voci, int versione)
{
    const int maggiore = versione / 100;
    int piuNuova = 0;
    for (const VoceListaDownload &v : voci) {
        const QString k = THIS_FILE::chiave(v.NomeFile);
        if (!k.startsWith(QLatin1String("QVR")) || !k.endsWith(QLatin1String("EXE")) || k.size() >= 11)
            continue;
        const int n = THIS_FILE::soloCifre(k.mid(3, 3));
        if (n > piuNuova && n / 100 == maggiore)
            piuNuova = n;
    }
    QString scelto;
    if (versione < piuNuova) {
        const QString incrementale = QStringLiteral("QVR%1TO%2.EXE").arg(versione).arg(piuNuova);
        const bool elencato = std::any_of(voci.begin(), voci.end(),
                                          [&](const VoceListaDownload &v) { return THIS_FILE::chiave(v.NomeFile) == incrementale; });
        scelto = elencato ? incrementale : QStringLiteral("QVR%1.EXE").arg(piuNuova);
    }
    QList<VoceListaDownload> tenute;
    bool preso = false;
    for (const VoceListaDownload &v : voci) {
        if (!IsFileProgramma(v.NomeFile)) {
            tenute.append(v);
        } else if (!preso && !scelto.isEmpty() && THIS_FILE::chiave(v.NomeFile) == scelto) {
            tenute.append(v);
            preso = true;
        }
    }
    return tenute;
}

QString DescrizioneFileScaricato(const QString &nome)
{
    const QString k = nome.toUpper();
    const QString t = nome.trimmed();
    const auto c = [&](int n) { return QString(THIS_FILE::carattere(k, n)); };
    if (THIS_FILE::carattere(k, 1) == QLatin1Char('Q')) {
        if (t.size() > 10)
            return QStringLiteral("Aggiornamento a QVR v") + c(9) + u'.' + c(10) + u'.' + c(11) + QStringLiteral(" da v")
                   + c(4) + u'.' + c(5) + u'.' + c(6);
        return QStringLiteral("Aggiornamento a QVR v") + c(4) + u'.' + c(5) + u'.' + c(6);
    }
    if (THIS_FILE::carattere(k, 1) == QLatin1Char('V')) {
        const QString g = k.mid(4, 2);
        const QChar s = THIS_FILE::carattere(k, 7);
        const QString serie = s == QLatin1Char('A')   ? QStringLiteral("Serie A")
                              : s == QLatin1Char('B') ? QStringLiteral("Serie B")
                                                      : QStringLiteral("Champions");
        const bool descrizione = t.toUpper().endsWith(QLatin1String("DES"));
        if (g != QLatin1String("00"))
            return QStringLiteral("Voti e rose ") + serie + QStringLiteral(" giornata ") + g
                   + (descrizione ? QStringLiteral(" - Descrizione") : QString());
        return QStringLiteral("Rose iniziali ") + serie + (descrizione ? QStringLiteral(" - Descrizione") : QString());
    }
    return QStringLiteral("Aggiornamento");
}

QString TestoDataRiga(const QDateTime &data)
{
    const QDate d = data.date();
    const QTime t = data.time();
    return QStringLiteral("%1/%2/%3, %4:%5").arg(d.day()).arg(d.month()).arg(d.year()).arg(t.hour()).arg(t.minute());
}

void OrdinaElencoNomi(QStringList &nomi, qsizetype primo, qsizetype ultimo)
{
    // QString's operator< compares UTF-16 code units: by character code, case counting.
    if (primo < 0 || ultimo >= nomi.size() || primo >= ultimo)
        return;
    std::sort(nomi.begin() + primo, nomi.begin() + ultimo + 1);
}

FonteFile FonteDi(const QString &nome)
{
    const QString k = THIS_FILE::chiave(nome);
    if (k.endsWith(QLatin1String("KRV")) || k.endsWith(QLatin1String("DES")))
        return FonteFile::Voti;
    if (k.endsWith(QLatin1String("MDB")) || k.endsWith(QLatin1String("EXE")))
        return FonteFile::Programmi;
    return k == QLatin1String("QVRFILES.TXT") ? FonteFile::Mai : FonteFile::Altro;
}

qint64 DimensioneMassimaDownload(const QString &nome)
{
    constexpr qint64 kMB = 1024 * 1024;
    const QString k = THIS_FILE::chiave(nome);
    if (k.endsWith(QLatin1String("KRV")) || k.endsWith(QLatin1String("DES")))
        return 16 * kMB;
    if (k.endsWith(QLatin1String("EXE")))
        return 512 * kMB;
    return 64 * kMB;
}

} // namespace qvr
