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

namespace {
namespace THIS_FILE {

// The digits of `t` from `da` for `n` characters; -1 when one is no digit.
int cifre(QStringView t, qsizetype da, qsizetype n)
{
    if (da + n > t.size())
        return -1;
    int v = 0;
    for (qsizetype i = da; i < da + n; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// "H:mm[:ss]" read by hand: the list has a thousand of them.
QTime leggiOra(QStringView t)
{
    const qsizetype dp = t.indexOf(u':');
    if (dp < 1 || dp > 2)
        return {};
    const int ore = cifre(t, 0, dp);
    const int minuti = cifre(t, dp + 1, 2);
    int secondi = 0;
    if (t.size() > dp + 3) {
        if (t[dp + 3] != u':' || t.size() != dp + 6)
            return {};
        secondi = cifre(t, dp + 4, 2);
    } else if (t.size() != dp + 3) {
        return {};
    }
    if (ore < 0 || minuti < 0 || secondi < 0)
        return {};
    return QTime(ore, minuti, secondi);
}

QStringView senzaSpazi(QStringView t)
{
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == u' ')
        ++a;
    while (b > a && t[b - 1] == u' ')
        --b;
    return t.mid(a, b - a);
}

} // namespace THIS_FILE
} // namespace

QList<VoceListaDownload> LeggiTestoListaMD5(const QString &testo)
{
    QList<VoceListaDownload> voci;
    const QStringView tutto(testo);
    qsizetype inizio = 0;
    for (qsizetype fine = tutto.indexOf(u'\n'); fine >= 0; inizio = fine + 1, fine = tutto.indexOf(u'\n', inizio)) {
        const QStringView riga = tutto.mid(inizio, fine - inizio);
        const qsizetype b1 = riga.indexOf(u'|');
        const qsizetype b2 = b1 < 0 ? -1 : riga.indexOf(u'|', b1 + 1);
        if (b2 < 0)
            continue;
        const qsizetype b3 = riga.indexOf(u'|', b2 + 1);
        const QString nome = riga.left(b1).trimmed().toString();
        if (nome.isEmpty())
            continue;
        // Only blanks are trimmed from the digest: a carriage return stays, as listed.
        const QStringView md5 = THIS_FILE::senzaSpazi(b3 < 0 ? riga.mid(b2 + 1) : riga.mid(b2 + 1, b3 - b2 - 1));
        voci.append({nome, ConvertiDataLista(riga.mid(b1 + 1, b2 - b1 - 1).toString()), md5.toString()});
    }
    return voci;
}

QDateTime ConvertiDataLista(const QString &testo)
{
    const QStringView t = QStringView(testo).trimmed();
    const int giorno = THIS_FILE::cifre(t, 0, 2);
    const int mese = THIS_FILE::cifre(t, 3, 2);
    const int anno = THIS_FILE::cifre(t, 6, 4);
    const QDate data(anno, mese, giorno);
    if (giorno < 0 || mese < 0 || anno < 0 || !data.isValid())
        return {};
    QTime ora(0, 0);
    const QStringView resto = t.mid(10).trimmed();
    if (!resto.isEmpty()) {
        ora = THIS_FILE::leggiOra(resto);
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
