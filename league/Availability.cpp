/*
 * Turns tab-separated availability text into entries and looks codes up in them. Loading hands the
 * stored file's bytes to the parser, and the lookup scans the list that results; the test for a
 * numeric code works on the raw text and builds no entries.
 */
#include "league/Availability.h"

namespace qvr {

// Entries stay in step with the lines: a blank line still gives an entry of 0 and 0.
QList<VoceDisponibilita> LeggiVociDisponibilita(const QByteArray &testo)
{
    const QList<QByteArray> righe = testo.split('\n');
    QList<VoceDisponibilita> voci;
    voci.reserve(righe.size());
    for (QByteArray riga : righe) {
        if (riga.endsWith('\r'))
            riga.chop(1);
        VoceDisponibilita v;
        if (!riga.trimmed().isEmpty()) {
            // A line without a TAB has no second field, and value() then gives an empty one: "12"
            // alone reads as code 12, percent 0.
            const QList<QByteArray> campi = riga.split('\t');
            bool ok = false;
            const qint32 codice = campi.value(0).trimmed().toInt(&ok);
            if (ok)
                v.codice = codice;
            const qint32 percento = campi.value(1).trimmed().toInt(&ok);
            if (ok)
                v.disponibilita = percento;
        }
        voci << v;
    }
    // Text that ends with CR LF has no line after it.
    if (testo.endsWith('\n'))
        voci.removeLast();
    return voci;
}

bool HaRigheDisponibilita(const QByteArray &testo)
{
    for (const QByteArray &riga : testo.split('\n')) {
        bool ok = false;
        riga.split('\t').value(0).trimmed().toInt(&ok);
        if (ok)
            return true;
    }
    return false;
}

// With code 7 listed at 0 and again at 50 the answer is false, as for a code not listed.
bool PossibileReintegro(const QList<VoceDisponibilita> &voci, qint32 codice)
{
    for (const VoceDisponibilita &v : voci)
        if (v.codice == codice)
            return v.disponibilita > 0;
    return false;
}

std::optional<QList<VoceDisponibilita>> CaricaFileDisponibilita(const QString &percorso)
{
    const std::optional<QByteArray> testo = LeggiFileDisponibilita(percorso);
    if (!testo)
        return std::nullopt;
    return LeggiVociDisponibilita(*testo);
}

} // namespace qvr
