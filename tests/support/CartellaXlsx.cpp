/*
 * Reads back a workbook by taking XML entries out of its zip archive and matching them with
 * regular expressions, without a full XML parser. Cells refer to shared strings and styles by
 * position, and styles refer to fonts by position and to formats by number, so those lists are
 * built before the cells are read. A missing entry reads as empty text and so yields no matches.
 */
#include "tests/support/CartellaXlsx.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <zip.h>

namespace qvr::test {

namespace {

// The ampersand is decoded last: the text "&amp;lt;" must become "&lt;", and decoding it first
// would turn it into "<".
QString daXml(QString testo)
{
    testo.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    testo.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    testo.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    testo.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return testo;
}

// The codes of the formats built into a spreadsheet that a workbook names by number alone.
QString formatoIncorporato(int id)
{
    switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    // A number outside this short list stays recognisable in a failed comparison: 14 gives "#14".
    default: return QStringLiteral("#%1").arg(id);
    }
}

} // namespace

QByteArray VoceXlsx(const QString &archivio, const char *voce)
{
    int errore = 0;
    zip_t *zip = zip_open(QFile::encodeName(archivio).constData(), ZIP_RDONLY, &errore);
    if (!zip)
        return {};
    QByteArray out;
    if (zip_file_t *file = zip_fopen(zip, voce, 0)) {
        char buffer[4096];
        zip_int64_t n;
        // Reading stops at the end of the entry (0) or on an error (negative); what was read until
        // then is returned.
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
            out.append(buffer, int(n));
        zip_fclose(file);
    }
    zip_close(zip);
    return out;
}

QHash<QString, CellaXlsx> CelleXlsx(const QString &archivio)
{
    const QString foglio = QString::fromUtf8(VoceXlsx(archivio, "xl/worksheets/sheet1.xml"));
    const QString stili = QString::fromUtf8(VoceXlsx(archivio, "xl/styles.xml"));
    const QString condivise = QString::fromUtf8(VoceXlsx(archivio, "xl/sharedStrings.xml"));

    QStringList stringhe;
    static const QRegularExpression si(QStringLiteral("<si>(.*?)</si>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression t(QStringLiteral("<t[^>]*>(.*?)</t>"), QRegularExpression::DotMatchesEverythingOption);
    for (auto m = si.globalMatch(condivise); m.hasNext();) {
        QString testo;
        // A string with mixed formatting is split into several runs, which are joined: "Al" and
        // "fa" give "Alfa". Each string adds one element, keeping the indexes in step.
        for (auto n = t.globalMatch(m.next().captured(1)); n.hasNext();)
            testo += n.next().captured(1);
        stringhe << daXml(testo);
    }

    QList<bool> fontGrassetti;
    // The empty form is matched too, because skipping such a font would shift the index of those
    // after it; it counts as not bold.
    static const QRegularExpression font(QStringLiteral("<font>(.*?)</font>|<font/>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QString fonts = stili.section(QStringLiteral("<fonts"), 1).section(QStringLiteral("</fonts>"), 0, 0);
    for (auto m = font.globalMatch(fonts); m.hasNext();)
        fontGrassetti << m.next().captured(1).contains(QStringLiteral("<b/>"));

    QHash<int, QString> formatiPropri;
    static const QRegularExpression numFmt(QStringLiteral("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\""));
    for (auto m = numFmt.globalMatch(stili); m.hasNext();) {
        const QRegularExpressionMatch f = m.next();
        formatiPropri.insert(f.captured(1).toInt(), daXml(f.captured(2)));
    }

    struct Stile
    {
        int font = 0;
        QString formato;
    };
    QList<Stile> stiliCella;
    static const QRegularExpression xf(QStringLiteral("<xf ([^>]*?)/?>"));
    static const QRegularExpression fontId(QStringLiteral("fontId=\"(\\d+)\""));
    static const QRegularExpression numFmtId(QStringLiteral("numFmtId=\"(\\d+)\""));
    // Only this section counts: the styles file holds other lists of the same element, and a
    // cell's style number indexes this one.
    const QString xfs = stili.section(QStringLiteral("<cellXfs"), 1).section(QStringLiteral("</cellXfs>"), 0, 0);
    for (auto m = xf.globalMatch(xfs); m.hasNext();) {
        const QString attributi = m.next().captured(1);
        const int id = numFmtId.match(attributi).captured(1).toInt();
        // The workbook's own format wins over the built-in one. An absent attribute converts to 0,
        // meaning the first font or the General format.
        stiliCella << Stile{fontId.match(attributi).captured(1).toInt(), formatiPropri.value(id, formatoIncorporato(id))};
    }

    QHash<QString, CellaXlsx> celle;
    // The self-closing form is an alternative of its own, so a blank cell does not swallow the
    // content of the next one.
    static const QRegularExpression c(QStringLiteral("<c r=\"([A-Z]+\\d+)\"([^>]*?)(?:/>|>(.*?)</c>)"),
                                      QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression s(QStringLiteral("s=\"(\\d+)\""));
    static const QRegularExpression v(QStringLiteral("<v>(.*?)</v>"));
    for (auto m = c.globalMatch(foglio); m.hasNext();) {
        const QRegularExpressionMatch x = m.next();
        CellaXlsx cella;
        // A cell without a style attribute takes style 0.
        const Stile stile = stiliCella.value(s.match(x.captured(2)).captured(1).toInt());
        cella.grassetto = fontGrassetti.value(stile.font, false);
        cella.formato = stile.formato.isEmpty() ? QStringLiteral("General") : stile.formato;
        const bool testo = x.captured(2).contains(QStringLiteral("t=\"s\""));
        const auto valore = v.match(x.captured(3));
        if (valore.hasMatch()) {
            // No type attribute means a number. With type "s" the value is an index into the
            // shared strings, so 2 gives the third one; other types keep the value as text. A cell
            // without a value stays blank and is no number, but keeps its format and font.
            cella.numero = !testo && !x.captured(2).contains(QStringLiteral("t=\""));
            cella.testo = testo ? stringhe.value(valore.captured(1).toInt()) : valore.captured(1);
        }
        celle.insert(x.captured(1), cella);
    }
    return celle;
}

QString NomeFoglioXlsx(const QString &archivio)
{
    static const QRegularExpression nome(QStringLiteral("<sheet name=\"([^\"]*)\""));
    return daXml(nome.match(QString::fromUtf8(VoceXlsx(archivio, "xl/workbook.xml"))).captured(1));
}

} // namespace qvr::test
