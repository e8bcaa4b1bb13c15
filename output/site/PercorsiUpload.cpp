/*
 * Cuts, converts and compares paths as plain text. EstraiToken is the base of the rest:
 * Sostituisci loops on it, the two separator conversions call Sostituisci, and PercorsoRelativo
 * consumes both its paths with it, one name at a time.
 */
#include "output/site/PercorsiUpload.h"

namespace qvr::sito {

QString EstraiToken(QString &testo, const QString &separatore)
{
    const qsizetype p = testo.indexOf(separatore);
    if (p < 0) {
        QString tutto = testo;
        testo.clear();
        return tutto;
    }
    QString prima = testo.left(p);
    testo = testo.mid(p + separatore.size());
    return prima;
}

QString Sostituisci(QString testo, const QString &trova, const QString &sostituto)
{
    // An empty text is found everywhere and consumes nothing, so the loop below would never end.
    if (trova.isEmpty())
        return testo;
    QString risultato;
    while (testo.contains(trova)) {
        // The replacement goes to the result and is not searched again, so replacing "a" with "aa"
        // ends too.
        risultato += EstraiToken(testo, trova);
        risultato += sostituto;
    }
    return risultato + testo;
}

QString ConvertiInSlash(const QString &percorso)
{
    return Sostituisci(percorso, QStringLiteral("\\"), QStringLiteral("/"));
}

QString ConvertiInBackslash(const QString &percorso)
{
    return Sostituisci(percorso, QStringLiteral("/"), QStringLiteral("\\"));
}

// From "C:\a\b" to "C:/a/c/d" the names "C:" and "a" match, "b" and "c" differ, and the result is
// "..\c\d".
QString PercorsoRelativo(QString base, QString destinazione)
{
    const QString sep = QStringLiteral("\\");
    base = ConvertiInBackslash(base);
    destinazione = ConvertiInBackslash(destinazione);
    QString nomeBase;
    QString nomeDest;
    for (;;) {
        nomeBase = EstraiToken(base, sep);
        nomeDest = EstraiToken(destinazione, sep);
        if (nomeBase.isEmpty() && nomeDest.isEmpty()) {
            if (base.isEmpty() && destinazione.isEmpty())
                return {};
            continue; // a leading separator on both sides
        }
        if (nomeBase.compare(nomeDest, Qt::CaseInsensitive) != 0)
            break;
    }
    // The names that differed have already been cut off, so they are put back before levels are
    // counted.
    const auto rimetti = [&sep](const QString &nome, QString &resto) {
        if (nome.isEmpty())
            return;
        resto = resto.isEmpty() ? nome.trimmed() : nome.trimmed() + sep + resto;
    };
    rimetti(nomeBase, base);
    rimetti(nomeDest, destinazione);
    QString risultato;
    for (;;) {
        // An empty name ends the count, so a trailing separator on the base adds no extra "..".
        if (EstraiToken(base, sep).isEmpty())
            break;
        risultato += risultato.isEmpty() ? QStringLiteral("..") : sep + QStringLiteral("..");
    }
    if (destinazione.isEmpty())
        return risultato;
    return risultato.isEmpty() ? destinazione : risultato + sep + destinazione;
}

QString BaseRemota(const QString &cartellaFtp)
{
    QString b = ConvertiInBackslash(cartellaFtp.trimmed());
    // Testing after the conversion means "www/" and "www\" both count as already closed.
    if (!b.endsWith(QLatin1Char('\\')))
        b += QLatin1Char('\\');
    return ConvertiInSlash(b);
}

bool NomeCaricabile(const QString &nome)
{
    for (const QChar c : nome) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'\\')
            return false;
    }
    return true;
}

} // namespace qvr::sito
