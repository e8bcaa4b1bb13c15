#include "exchange/lega/FileAllData.h"

#include "platform/codec/Cp1252.h"
#include "platform/dao/Constants.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace qvr::esportazione {

namespace {

const QDate kGiornoZero(1899, 12, 30);
const QString kFineRiga = QStringLiteral("\r\n");

bool iniziaConMarca(const QString &testo)
{
    const QString t = testo.trimmed();
    return t.startsWith(kMarcaTabella) || t.startsWith(kMarcaSchema);
}

bool daVirgolettare(const QString &testo)
{
    return testo.isEmpty() || testo.startsWith(u'"') || testo.contains(u'\t') || testo.contains(u'\r')
           || testo.contains(u'\n') || iniziaConMarca(testo);
}

QString virgolettato(const QString &testo)
{
    QString doppio = testo;
    doppio.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doppio + u'"';
}

// An OLE day number as "dd/MM/yyyy HH:mm:ss", with ",zzz" after the seconds only when the
// time has milliseconds (the clock's own times have them), so that it reads back equal.
QString testoData(double giorni)
{
    double intero = std::trunc(giorni);
    qint64 millesimi = std::llround(std::fabs(giorni - intero) * 86400000.0);
    if (millesimi >= 86400000) {
        millesimi -= 86400000;
        intero += giorni < 0 ? -1 : 1;
    }
    const qint64 secondi = millesimi / 1000;
    const QDate data = kGiornoZero.addDays(qint64(intero));
    QString testo = data.toString(QStringLiteral("dd/MM/yyyy")) + u' '
                    + QStringLiteral("%1:%2:%3")
                          .arg(secondi / 3600, 2, 10, QLatin1Char('0'))
                          .arg(secondi / 60 % 60, 2, 10, QLatin1Char('0'))
                          .arg(secondi % 60, 2, 10, QLatin1Char('0'));
    if (millesimi % 1000)
        testo += QStringLiteral(",%1").arg(millesimi % 1000, 3, 10, QLatin1Char('0'));
    return testo;
}

std::optional<double> giorniDaTesto(const QString &testo, bool soloOra)
{
    static const QRegularExpression data(QStringLiteral(
        "^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2})[:.,](\\d{2})(?:[:.,](\\d{2})(?:,(\\d{3}))?)?)?$"));
    static const QRegularExpression ora(QStringLiteral("^(\\d{1,2})[:.,](\\d{2})(?:[:.,](\\d{2}))?$"));
    const QString t = testo.trimmed();
    qint64 giorno = 0;
    int h = 0, m = 0, s = 0, ms = 0;
    if (const auto o = ora.match(t); soloOra && o.hasMatch()) {
        h = o.captured(1).toInt();
        m = o.captured(2).toInt();
        s = o.captured(3).toInt();
    } else if (const auto d = data.match(t); d.hasMatch()) {
        const QDate q(d.captured(3).toInt(), d.captured(2).toInt(), d.captured(1).toInt());
        if (!q.isValid())
            return std::nullopt;
        giorno = kGiornoZero.daysTo(q);
        h = d.captured(4).toInt();
        m = d.captured(5).toInt();
        s = d.captured(6).toInt();
        ms = d.captured(7).toInt();
    } else {
        return std::nullopt;
    }
    if (h > 23 || m > 59 || s > 59)
        return std::nullopt;
    const double frazione = ((h * 3600 + m * 60 + s) * 1000.0 + ms) / 86400000.0;
    return giorno < 0 ? double(giorno) - frazione : double(giorno) + frazione;
}

// Digits only, with an optional sign: read without a regular expression, as a data file
// holds hundreds of thousands of them.
std::optional<dao::Variant> numeroIntero(const QString &testo)
{
    const QString t = testo.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        ++i;
    if (i == t.size() || t.size() - i > 19)
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < u'0' || t.at(k) > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return dao::Variant(static_cast<long long>(v));
}

// Digits with one decimal comma (or point) and an optional exponent.
std::optional<dao::Variant> numeroDecimale(const QString &testo)
{
    QString t = testo.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        ++i;
    bool cifre = false, separatore = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') {
            cifre = true;
        } else if ((c == u',' || c == u'.') && !separatore) {
            separatore = true;
            t[i] = u'.';
        } else {
            break;
        }
    }
    if (!cifre)
        return std::nullopt;
    if (i < t.size()) {
        if (t.at(i) != u'e' && t.at(i) != u'E')
            return std::nullopt;
        ++i;
        if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
            ++i;
        const qsizetype inizio = i;
        while (i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9')
            ++i;
        if (i == inizio || i != t.size() || i - inizio > 3)
            return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return dao::Variant(v);
}

std::optional<dao::Variant> booleano(const QString &testo)
{
    const QString t = testo.trimmed().toLower();
    if (t == u"true" || t == u"vero" || t == u"-1" || t == u"1")
        return dao::Variant(true);
    if (t == u"false" || t == u"falso" || t == u"0")
        return dao::Variant(false);
    return std::nullopt;
}

// A row of the table part starting at `p`, which moves past its line end. False when it is
// malformed (a quote that does not close, text after a closing quote, no line end).
bool leggiRiga(const QString &testo, qsizetype &p, QList<std::optional<QString>> &campi)
{
    const qsizetype n = testo.size();
    for (;;) {
        if (p < n && testo.at(p) == u'"') {
            QString valore;
            ++p;
            for (;;) {
                if (p >= n)
                    return false;
                if (testo.at(p) == u'"') {
                    if (p + 1 < n && testo.at(p + 1) == u'"') {
                        valore += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                valore += testo.at(p++);
            }
            campi.append(valore);
        } else {
            qsizetype fine = p;
            while (fine < n && testo.at(fine) != u'\t' && testo.at(fine) != u'\r' && testo.at(fine) != u'\n')
                ++fine;
            if (fine == p)
                campi.append(std::nullopt);
            else
                campi.append(testo.mid(p, fine - p));
            p = fine;
        }
        if (p < n && testo.at(p) == u'\t') {
            ++p;
            continue;
        }
        if (testo.mid(p, 2) == kFineRiga) {
            p += 2;
            return true;
        }
        return false;
    }
}

struct SezioneLetta
{
    QList<ColonnaEsportata> colonne;
};

bool leggiSchema(const QString &testo, QHash<QString, SezioneLetta> &sezioni, QString &difetto)
{
    static const QRegularExpression intestazione(QStringLiteral("^\\[(.+)\\.txt\\]$"));
    static const QRegularExpression colonna(QStringLiteral("^Col(\\d+)=(.+) (\\S+)$"));
    SezioneLetta *corrente = nullptr;
    const QStringList righe = testo.split(kFineRiga);
    for (const QString &riga : righe) {
        const QString t = riga.trimmed();
        if (t.isEmpty())
            continue;
        if (const auto m = intestazione.match(t); m.hasMatch()) {
            const QString chiave = m.captured(1).toUpper();
            if (sezioni.contains(chiave)) {
                difetto = QStringLiteral("sezione ripetuta: ") + m.captured(1);
                return false;
            }
            corrente = &sezioni[chiave];
            continue;
        }
        if (const auto m = colonna.match(t); m.hasMatch()) {
            if (!corrente || m.captured(1).toInt() != corrente->colonne.size() + 1) {
                difetto = QStringLiteral("colonna fuori posto: ") + t;
                return false;
            }
            corrente->colonne.append({m.captured(2).trimmed(), m.captured(3)});
            continue;
        }
        if (!corrente || !t.contains(u'=')) {
            difetto = QStringLiteral("riga di schema sconosciuta: ") + t;
            return false;
        }
    }
    return true;
}

} // namespace

QString ParolaTipo(int tipoCampo)
{
    switch (tipoCampo) {
    case dao::dbDate:
        return QStringLiteral("Date");
    case dao::dbText:
    case dao::dbMemo:
        return QStringLiteral("Text");
    case dao::dbSingle:
    case dao::dbDouble:
    case dao::dbCurrency:
        return QStringLiteral("Double");
    case dao::dbByte:
    case dao::dbInteger:
    case dao::dbLong:
        return QStringLiteral("Long");
    case dao::dbBoolean:
        return QStringLiteral("Bit");
    default:
        return QStringLiteral("OLE");
    }
}

std::optional<QString> TestoValore(const dao::Variant &valore, const QString &tipo)
{
    if (valore.isNull() || tipo == u"OLE")
        return std::nullopt;
    if (tipo == u"Bit")
        return valore.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (tipo == u"Long")
        return QString::number(valore.toLongLong());
    if (tipo == u"Double")
        return QString::number(valore.toDouble(), 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
    if (tipo == u"Date" || tipo == u"Time")
        return testoData(valore.toOleDate());
    const QString testo = valore.toString();
    return daVirgolettare(testo) ? virgolettato(testo) : testo;
}

QStringList SezioneSchema(const TabellaEsportata &tabella)
{
    QStringList righe{u'[' + tabella.nome + QStringLiteral(".txt]"),
                      QStringLiteral("Format=TabDelimited"),
                      QStringLiteral("DecimalSymbol=,"),
                      QStringLiteral("ColNameHeader=false"),
                      QStringLiteral("MaxScanRows=0"),
                      QStringLiteral("NumberDigits=3"),
                      QStringLiteral("CharacterSet=ANSI")};
    if (!tabella.righe.isEmpty())
        for (int i = 0; i < tabella.colonne.size(); ++i)
            righe << QStringLiteral("Col%1=%2 %3").arg(i + 1).arg(tabella.colonne[i].nome.trimmed(), tabella.colonne[i].tipo);
    righe << QString();
    return righe;
}

QByteArray ComponiAllData(const QList<const TabellaEsportata *> &blocchi,
                          const QList<const TabellaEsportata *> &ordineSchema)
{
    QString testo;
    qsizetype stima = 0;
    for (const TabellaEsportata *t : blocchi)
        stima += t->righe.size() * t->colonne.size() * 8;
    testo.reserve(stima + 65536);
    for (const TabellaEsportata *t : blocchi) {
        testo += kMarcaTabella + t->nome + kFineRiga;
        for (const auto &riga : t->righe) {
            for (int i = 0; i < riga.size(); ++i) {
                if (i > 0)
                    testo += u'\t';
                if (riga[i])
                    testo += *riga[i];
            }
            testo += kFineRiga;
        }
    }
    testo += kMarcaSchema + kFineRiga;
    for (const TabellaEsportata *t : ordineSchema)
        for (const QString &riga : SezioneSchema(*t))
            testo += riga + kFineRiga;
    QByteArray file = codec::toCp1252(testo);
    const qsizetype lunghezza = file.size();
    file += QByteArray(14, ' ') + QByteArray::number(lunghezza) + " \r\n";
    return file;
}

std::optional<dao::Variant> ValoreDaTesto(const std::optional<QString> &testo, const QString &tipo)
{
    if (!testo)
        return dao::Variant();
    if (tipo == u"Text")
        return dao::Variant(*testo);
    if (tipo == u"OLE")
        return dao::Variant();
    if (testo->trimmed().isEmpty())
        return dao::Variant();
    if (tipo == u"Long")
        return numeroIntero(*testo);
    if (tipo == u"Double")
        return numeroDecimale(*testo);
    if (tipo == u"Bit")
        return booleano(*testo);
    if (tipo == u"Date" || tipo == u"Time") {
        const auto giorni = giorniDaTesto(*testo, tipo == u"Time");
        if (!giorni)
            return std::nullopt;
        return dao::Variant::fromOleDate(*giorni);
    }
    return std::nullopt;
}

const TabellaLetta *AllDataLetto::tabella(const QString &nome) const
{
    for (const TabellaLetta &t : tabelle)
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

std::optional<AllDataLetto> LeggiAllData(const QByteArray &file, QString *difetto)
{
    QString scarto;
    QString &perche = difetto ? *difetto : scarto;
    const auto guasto = [&perche](const QString &testo) {
        perche = testo;
        return std::optional<AllDataLetto>();
    };

    // The length line: the last line, blanks and the number of characters before it.
    if (!file.endsWith("\r\n"))
        return guasto(QStringLiteral("manca la riga della lunghezza"));
    const qsizetype inizioUltima = file.lastIndexOf("\r\n", file.size() - 3) + 2;
    if (inizioUltima < 2)
        return guasto(QStringLiteral("manca la riga della lunghezza"));
    static const QRegularExpression rigaLunghezza(QStringLiteral("^ +(\\d+) *$"));
    const QString ultima = QString::fromLatin1(file.mid(inizioUltima, file.size() - 2 - inizioUltima));
    const auto m = rigaLunghezza.match(ultima);
    if (!m.hasMatch() || m.captured(1).toLongLong() != inizioUltima)
        return guasto(QStringLiteral("riga della lunghezza errata"));
    const QString testo = codec::fromCp1252(file.left(inizioUltima));

    // The table part.
    struct Blocco
    {
        QString nome;
        QList<QList<std::optional<QString>>> righe;
    };
    QList<Blocco> blocchi;
    QHash<QString, SezioneLetta> sezioni;
    qsizetype p = 0;
    bool schemaTrovato = false;
    while (p < testo.size()) {
        const qsizetype fine = testo.indexOf(kFineRiga, p);
        if (fine < 0)
            return guasto(QStringLiteral("riga senza fine"));
        const QString riga = testo.mid(p, fine - p).trimmed();
        if (riga.startsWith(kMarcaTabella)) {
            const QString nome = riga.mid(kMarcaTabella.size()).trimmed();
            if (nome.isEmpty())
                return guasto(QStringLiteral("tabella senza nome"));
            for (const Blocco &b : blocchi)
                if (b.nome.compare(nome, Qt::CaseInsensitive) == 0)
                    return guasto(QStringLiteral("tabella ripetuta: ") + nome);
            blocchi.append({nome, {}});
            p = fine + 2;
            continue;
        }
        if (riga.startsWith(kMarcaSchema)) {
            if (!leggiSchema(testo.mid(fine + 2), sezioni, perche))
                return std::nullopt;
            schemaTrovato = true;
            break;
        }
        if (blocchi.isEmpty())
            return guasto(QStringLiteral("il file non inizia con una tabella"));
        // A list of its own per row, moved in: reusing one would copy it at every row.
        QList<std::optional<QString>> campi;
        if (!blocchi.last().righe.isEmpty())
            campi.reserve(blocchi.last().righe.last().size());
        if (!leggiRiga(testo, p, campi))
            return guasto(QStringLiteral("riga malformata nella tabella ") + blocchi.last().nome);
        blocchi.last().righe.append(std::move(campi));
    }
    if (!schemaTrovato)
        return guasto(QStringLiteral("manca lo schema"));

    // Every row against the schema line of its table.
    AllDataLetto letto;
    for (const Blocco &b : blocchi) {
        TabellaLetta t;
        t.nome = b.nome;
        const auto sezione = sezioni.constFind(b.nome.toUpper());
        if (sezione != sezioni.constEnd())
            t.colonne = sezione->colonne;
        if (!b.righe.isEmpty() && t.colonne.isEmpty())
            return guasto(QStringLiteral("manca lo schema della tabella ") + b.nome);
        t.righe.reserve(b.righe.size());
        for (qsizetype r = 0; r < b.righe.size(); ++r) {
            const auto &riga = b.righe[r];
            if (riga.size() != t.colonne.size())
                return guasto(QStringLiteral("%1, riga %2: numero di campi errato").arg(b.nome).arg(r + 1));
            QList<dao::Variant> valori;
            valori.reserve(riga.size());
            for (qsizetype c = 0; c < riga.size(); ++c) {
                auto v = ValoreDaTesto(riga[c], t.colonne[c].tipo);
                if (!v)
                    return guasto(QStringLiteral("%1, riga %2: valore non valido in %3")
                                      .arg(b.nome)
                                      .arg(r + 1)
                                      .arg(t.colonne[c].nome));
                valori.append(std::move(*v));
            }
            t.righe.append(std::move(valori));
        }
        letto.tabelle.append(std::move(t));
    }
    return letto;
}

} // namespace qvr::esportazione
