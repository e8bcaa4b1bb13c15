/*
 * Builds the fixed choices of the options window and maps stored settings back to them. The three
 * compression lists are put together from the same two pieces, livelli and lzma, and
 * PosizioneCodice searches whichever list the caller passes. PresetMP3Corrispondente does the same
 * on the list PresetMP3 builds. No state is kept between calls.
 */
#include "app/ElenchiOpzioni.h"

#include "common/Paths.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The code holds method and level together as base + level: with base 30, level 6 gets code 36 and
// the text "Zip 6 - Standard". `zero` is the ending for level 0, which the lists word differently.
QList<VoceCodice> livelli(const QString &metodo, int base, const QString &zero)
{
    QList<VoceCodice> voci;
    for (int i = 0; i <= 9; ++i) {
        QString testo = metodo + u' ' + QString::number(i);
        if (i == 0)
            testo += zero;
        else if (i == 1)
            testo += QStringLiteral(" - Massima velocità");
        else if (i == 6)
            testo += QStringLiteral(" - Standard");
        else if (i == 9)
            testo += QStringLiteral(" - Massima");
        voci.append({testo, qint16(base + i)});
    }
    return voci;
}

QList<VoceCodice> lzma()
{
    return {{QStringLiteral("LZMA Veloce"), 21}, {QStringLiteral("LZMA Normale"), 25},
            {QStringLiteral("LZMA Massima"), 27}, {QStringLiteral("LZMA Ultra"), 29}};
}

} // namespace THIS_FILE
} // namespace

QList<VoceCodice> VociCompressioneBackup()
{
    return THIS_FILE::livelli(QStringLiteral("ZLib"), 10, QStringLiteral(" - Non comprimere")) + THIS_FILE::lzma();
}

QList<VoceCodice> VociCompressioneEsportazione()
{
    return THIS_FILE::livelli(QStringLiteral("Zip"), 30, QStringLiteral(" - Non comprimere")) + THIS_FILE::lzma();
}

QList<VoceCodice> VociCompressioneAllegati()
{
    // Code 0 takes the first place, so the zip levels sit one further down than in the export
    // list: code 36 is at position 7 here, at 6 there.
    return QList<VoceCodice>{{QStringLiteral("Allega non compressi"), 0}}
           + THIS_FILE::livelli(QStringLiteral("Zip"), 30, QStringLiteral(" - Archivio non compresso")) + THIS_FILE::lzma();
}

int PosizioneCodice(const QList<VoceCodice> &voci, qint16 codice, bool livelliZlibSenzaMetodo)
{
    // A bare 6 becomes 16, found at position 6 of the backup list. For the attachments list the
    // flag must stay off: its own code 0 would become 10, which that list lacks.
    if (livelliZlibSenzaMetodo && codice >= 0 && codice <= 9)
        codice = qint16(codice + 10);
    for (int i = 0; i < voci.size(); ++i)
        if (voci[i].second == codice)
            return i;
    return -1;
}

QList<QPair<QString, QString>> PresetMP3()
{
    const QString file = QStringLiteral(" \"%wav%\" \"%mp3%\"");
    return {{QStringLiteral("ABR 256kbit (Massima qualità)"), QStringLiteral("-b 64 --abr 256 -B 320 -q 0") + file},
            {QStringLiteral("ABR 192kbit"), QStringLiteral("-b 64 --abr 192 -B 256 -q 2") + file},
            {QStringLiteral("ABR 128kbit"), QStringLiteral("-b 32 --abr 128 -B 192 -q 5") + file},
            {QStringLiteral("ABR 64kbit"), QStringLiteral("-b 16 --abr 64 -B 128 -q 7") + file},
            {QStringLiteral("ABR 32kbit (Minima qualità)"), QStringLiteral("-b 16 --abr 32 -B 64 -q 9") + file},
            {QStringLiteral("CBR 256kbit (Massima qualità CBR)"), QStringLiteral("-b 256 -h") + file},
            {QStringLiteral("CBR 192kbit"), QStringLiteral("-b 192 -h") + file},
            {QStringLiteral("CBR 128kbit"), QStringLiteral("-b 128") + file},
            {QStringLiteral("CBR 64kbit"), QStringLiteral("-b 64 -f") + file},
            {QStringLiteral("CBR 32kbit (Minima qualità CBR)"), QStringLiteral("-b 32 -f") + file}};
}

int PresetMP3Corrispondente(const QString &parametri)
{
    const QList<QPair<QString, QString>> preset = PresetMP3();
    // Extra blanks are ignored on both sides, but letter case and the order of the switches count.
    for (qsizetype i = 0; i < preset.size(); ++i)
        if (preset[i].second.simplified() == parametri.simplified())
            return int(i);
    return -1;
}

std::optional<QString> CartellaFuoriDalProgramma(const QString &cartella, const QString &cartellaProgramma,
                                                 const QString &cartellaDati)
{
    const QString pulita = cartella.trimmed();
    // The closing backslash keeps a neighbour such as "C:\App2" from matching "C:\App".
    const QString programma = TerminaConBackslash(cartellaProgramma);
    if (!pulita.contains(programma, Qt::CaseInsensitive))
        return std::nullopt;
    // With "C:\App\" (7 characters) and "C:\App\Mp3\Out" (14), n is 7 and "Mp3\Out" goes under the
    // data folder.
    const qsizetype n = pulita.size() - programma.size();
    return AggiungiBackslash(cartellaDati) + pulita.right(n);
}

} // namespace qvr
