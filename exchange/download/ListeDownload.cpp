#include "exchange/download/ListeDownload.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

namespace qvr {

QList<VoceListaDownload> LeggiTestoListaFile(const QString &testo)
{
    QList<VoceListaDownload> voci;
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        qsizetype fine = testo.indexOf(QLatin1Char('|'), inizio);
        if (fine < 0)
            fine = testo.size();
        voci.append({testo.mid(inizio, fine - inizio), {}, {}});
        inizio = fine + 1;
    }
    return voci;
}

bool ListaMD5Completa(const QString &testo)
{
    const QStringList righe = testo.split(QLatin1Char('\n'));
    return righe.size() >= 2 && righe.last().trimmed() == QLatin1String("*end*");
}

QList<VoceListaDownload> LeggiTestoListaMD5(const QString &testo)
{
    QList<VoceListaDownload> voci;
    const QStringList righe = testo.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < righe.size(); ++i) {
        const QStringList campi = righe[i].split(QLatin1Char('|'));
        if (campi.size() < 3 || campi[0].trimmed().isEmpty())
            continue;
        // Only blanks are trimmed from the digest: a carriage return stays, as listed.
        QString md5 = campi[2];
        while (!md5.isEmpty() && md5.front() == QLatin1Char(' '))
            md5.remove(0, 1);
        while (!md5.isEmpty() && md5.back() == QLatin1Char(' '))
            md5.chop(1);
        voci.append({campi[0].trimmed(), ConvertiDataLista(campi[1]), md5});
    }
    return voci;
}

QDateTime ConvertiDataLista(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.size() < 10)
        return {};
    bool okG = false, okM = false, okA = false;
    const int giorno = t.mid(0, 2).toInt(&okG);
    const int mese = t.mid(3, 2).toInt(&okM);
    const int anno = t.mid(6, 4).toInt(&okA);
    const QDate data(anno, mese, giorno);
    if (!okG || !okM || !okA || !data.isValid())
        return {};
    QTime ora(0, 0);
    const QString resto = t.mid(10).trimmed();
    if (!resto.isEmpty()) {
        ora = QTime::fromString(resto, QStringLiteral("H:mm:ss"));
        if (!ora.isValid())
            ora = QTime::fromString(resto, QStringLiteral("H:mm"));
        if (!ora.isValid())
            return {};
    }
    return QDateTime(data, ora, QTimeZone::utc());
}

QDateTime ConvertiDataHttp(const QString &testo)
{
    static const char *const kMesi[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const QString t = testo.trimmed();
    const QString nomeMese = t.mid(8, 3).toUpper();
    int mese = 0;
    for (int i = 0; i < 12; ++i)
        if (nomeMese == QLatin1String(kMesi[i]))
            mese = i + 1;
    bool okG = false, okA = false;
    const int giorno = t.mid(5, 2).toInt(&okG);
    const int anno = t.mid(12, 4).toInt(&okA);
    const QDate data(anno, mese, giorno);
    const QTime ora = QTime::fromString(t.mid(17, 8), QStringLiteral("HH:mm:ss"));
    if (mese == 0 || !okG || !okA || !data.isValid() || !ora.isValid())
        return {};
    return QDateTime(data, ora, QTimeZone::utc());
}

QString DigestPulito(const QString &digest)
{
    QString d = digest;
    d.remove(QLatin1Char('\r'));
    return d.trimmed();
}

QString NomeNudo(const QString &nome)
{
    const qsizetype barra = std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    const QString nudo = nome.mid(barra + 1).trimmed();
    if (nudo == QLatin1String(".") || nudo == QLatin1String(".."))
        return {};
    return nudo;
}

QList<VoceListaDownload> VociConNomiNudi(const QList<VoceListaDownload> &voci, QStringList &scartati)
{
    QList<VoceListaDownload> risultato;
    risultato.reserve(voci.size());
    for (VoceListaDownload v : voci) {
        const QString nudo = NomeNudo(v.NomeFile);
        if (nudo.isEmpty()) {
            if (!scartati.contains(v.NomeFile))
                scartati << v.NomeFile;
            continue;
        }
        v.NomeFile = nudo;
        risultato.append(v);
    }
    return risultato;
}

QString PercorsoListaMD5(const QString &listfileMD5, int versioneMaggiore)
{
    QString percorso = listfileMD5;
    return percorso.replace(QStringLiteral("<versione>"), QString::number(versioneMaggiore));
}

} // namespace qvr
